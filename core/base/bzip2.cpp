#include "core/base/bzip2.h"

#include <bzlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/base/limits.h"

namespace {

constexpr int kBlockSize100k = 1;
constexpr int kQuiet = 0;
/// The output starts with this room and doubles it whenever it is full.
constexpr size_t kFirstRoom = size_t{64} << 10;
/// The library counts bytes in unsigned ints, so a longer input or output goes through it in pieces.
constexpr size_t kLargestPiece = size_t{1} << 30;

/// Ends the library's work on a stream however the unpacking ends.
class Decompression {
 public:
  Decompression() { ready_ = BZ2_bzDecompressInit(&state_, kQuiet, /*small=*/0) == BZ_OK; }
  ~Decompression() {
    if (ready_) BZ2_bzDecompressEnd(&state_);
  }
  Decompression(const Decompression&) = delete;
  Decompression& operator=(const Decompression&) = delete;

  bool ready() const { return ready_; }
  bz_stream& state() { return state_; }

 private:
  bz_stream state_{};
  bool ready_ = false;
};

}  // namespace

std::string compress_bzip2(const std::string& bytes) {
  if (bytes.size() > marlo::limits::kMaxUnpackedBytes) return {};
  auto room = static_cast<unsigned>(
      std::min<uint64_t>(uint64_t{100} * bytes.size() + 49, marlo::limits::kMaxUnpackedBytes));
  const auto output = std::make_unique_for_overwrite<char[]>(room);
  // The library only reads its input, but does not declare it const.
  const int status = BZ2_bzBuffToBuffCompress(output.get(), &room, const_cast<char*>(bytes.data()),
                                              static_cast<unsigned>(bytes.size()), kBlockSize100k, kQuiet,
                                              /*workFactor=*/0);
  return status == BZ_OK ? std::string(output.get(), room) : std::string();
}

Bzip2Text unpack_bzip2(const std::string& stream, size_t most) {
  Bzip2Text text;
  Decompression decompression;
  if (!decompression.ready()) return {{}, Bzip2Failure::Damaged};
  bz_stream& state = decompression.state();
  size_t fed = 0;
  // Once the output is as long as it may be, one byte more tells whether the stream goes on.
  char beyond = 0;
  for (;;) {
    if (state.avail_in == 0 && fed < stream.size()) {
      const size_t piece = std::min(stream.size() - fed, kLargestPiece);
      state.next_in = const_cast<char*>(stream.data() + fed);
      state.avail_in = static_cast<unsigned>(piece);
      fed += piece;
    }
    const size_t used = text.bytes.size();
    const bool full = used == most;
    const size_t room = full ? 1 : std::min({std::max(used, kFirstRoom), most - used, kLargestPiece});
    if (!full) text.bytes.resize(used + room);
    state.next_out = full ? &beyond : text.bytes.data() + used;
    state.avail_out = static_cast<unsigned>(room);
    const unsigned inputBefore = state.avail_in;
    const int status = BZ2_bzDecompress(&state);
    const size_t written = room - state.avail_out;
    if (!full) text.bytes.resize(used + written);

    if (full && written > 0) {
      text.failure = Bzip2Failure::TooLarge;
    } else if (status == BZ_STREAM_END) {
      return text;
    } else if (status != BZ_OK) {
      text.failure = Bzip2Failure::Damaged;
    } else if (written == 0 && state.avail_in == inputBefore && fed == stream.size()) {
      // The library leaves room unused only when the input has run out.
      text.failure = Bzip2Failure::CutShort;
    }
    if (text.failure != Bzip2Failure::None) return text;
  }
}

std::string decompress_bzip2(const std::string& stream) {
  Bzip2Text text = unpack_bzip2(stream);
  return text.failure == Bzip2Failure::None ? std::move(text.bytes) : std::string();
}
