/*
 * Checks the helpers that turn bytes into other forms and back: Base64, MD5, bzip2, whole files
 * and the byte reader. Many of the tests use everyByte, whose zero byte and values above 127 would
 * expose code that treats its input as C text or as signed numbers. Besides the round trips they
 * pin down what happens at limits and on failure: an empty result, a failure code, a logged
 * warning or a MarloException.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>

#include "core/base/base64.h"
#include "core/base/byte_reader.h"
#include "core/base/bzip2.h"
#include "core/base/error.h"
#include "core/base/files.h"
#include "core/base/md5.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

std::string everyByte() {
  std::string bytes;
  for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
  return bytes;
}

TEST(Base64, PadsAndStopsAtTheFirstForeignCharacter) {
  EXPECT_EQ(base64_encode("M") + base64_encode("Ma") + base64_encode("Man"), "TQ==TWE=TWFu");
  EXPECT_EQ(base64_decode(base64_encode(everyByte())), everyByte());
  // A lone T carries 6 bits, too few for a byte, while TQ carries 12 and gives M even without
  // padding. The line break and the = end the decoding, so the second TWFu is lost in both texts.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"T", ""}, {"TQ", "M"}, {"TWFu\nTWFu", "Man"}, {"TWE=TWFu", "Ma"}};
  for (const auto& [text, bytes] : cases) EXPECT_EQ(base64_decode(text), bytes) << text;
}

TEST(Md5, GivesTheKnownDigestsOnBothSidesOfABlockEnd) {
  EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  // MD5 adds one marker byte and eight bytes of length: 55 + 9 = 64 just fills a block, while 56
  // needs a second one.
  EXPECT_EQ(md5(std::string(55, 'a')), "ef1772b6dff9a122358552954ad0df65");
  EXPECT_EQ(md5(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
  EXPECT_EQ(md5(everyByte()), "e2c865db4162bed963bfaa9ef6ac18f0");
  EXPECT_EQ(md5sum6("abc"), "k1isYo");
}

TEST(Bzip2, UnpacksWholeStreamsHoweverMuchTheyGrowUpToTheirBound) {
  const std::string stream = compress_bzip2(everyByte());
  EXPECT_EQ(decompress_bzip2(stream), everyByte());
  EXPECT_EQ(decompress_bzip2(stream + "after the stream"), everyByte());
  // Runs unpack to thousands of times their length, and need the room to grow many times over.
  const std::string runs(300'000, 'a');
  const std::string packedRuns = compress_bzip2(runs);
  EXPECT_EQ(decompress_bzip2(packedRuns), runs);
  // A bound equal to the unpacked size is still enough; one byte less is TooLarge below.
  EXPECT_EQ(unpack_bzip2(packedRuns, runs.size()).bytes, runs);

  std::string damaged = stream;
  damaged[damaged.size() / 2] ^= 0x55;
  const struct {
    std::string stream;
    size_t most;
    Bzip2Failure failure;
  } cases[] = {
      {stream.substr(0, stream.size() - 5), 1000, Bzip2Failure::CutShort},
      {"", 1000, Bzip2Failure::CutShort},
      {"not bzip2", 1000, Bzip2Failure::Damaged},
      {damaged, 1000, Bzip2Failure::Damaged},
      {packedRuns, runs.size() - 1, Bzip2Failure::TooLarge},
      {stream, 255, Bzip2Failure::TooLarge},
  };
  for (const auto& unpackable : cases) {
    SCOPED_TRACE(unpackable.stream.size());
    const Bzip2Text text = unpack_bzip2(unpackable.stream, unpackable.most);
    EXPECT_EQ(text.failure, unpackable.failure);
    // The bound holds for the bytes of a failed attempt too.
    EXPECT_LE(text.bytes.size(), unpackable.most);
  }
  EXPECT_EQ(decompress_bzip2(stream.substr(0, stream.size() - 5)), "");
}

TEST(Files, KeepEveryByteAndReportEveryFailure) {
  const test::TempFolder folder;
  const test::LogCapture log;
  EXPECT_TRUE(save_whole_file(folder / "bytes", everyByte()));
  EXPECT_EQ(read_whole_file(folder / "bytes"), everyByte());
  EXPECT_EQ(read_whole_file(folder / "missing"), "");
  EXPECT_EQ(read_whole_file(folder.path()), "");
  // A file too long for its reader is read only far enough to be refused; this one holds no disk blocks.
  std::filesystem::resize_file(folder / "bytes", std::uintmax_t{8} << 30);
  // One byte more than the limit comes back, 256 + 45 = 301, which lets the caller tell a file
  // that is too long from one that just fits.
  EXPECT_EQ(read_whole_file(folder / "bytes", 300), everyByte() + std::string(45, '\0'));
  EXPECT_EQ(read_whole_file(folder / "bytes", 9), everyByte().substr(0, 10));

  EXPECT_FALSE(save_whole_file(folder / "no/folder", "x"));
  // /dev/full can be opened, but writing to it fails for lack of space, so success must not be
  // judged by the opening alone.
  EXPECT_FALSE(save_whole_file("/dev/full", "x"));
  // Just the two failed saves are logged; the reads of a missing file and of a folder gave an
  // empty string without a warning.
  EXPECT_THAT(log.warnings(),
              ElementsAre(EndsWith("File fail " + folder / "no/folder"), EndsWith("File fail /dev/full")));
}

TEST(ByteReader, ReadsBothByteOrdersAndNeverBeyondTheEnd) {
  marlo::ByteReader reader("\x01\x02\xff\xfe\x07", "cut short");
  EXPECT_EQ(reader.littleEndian<uint16_t>(), 0x0201);
  EXPECT_EQ(reader.bigEndian<int16_t>(), -2);
  // The check must not overflow when it adds this length to the position. The failed skip leaves
  // the position alone, so the 7 is still there to read.
  EXPECT_THROW(reader.skip(SIZE_MAX), MarloException);
  EXPECT_EQ(reader.byte(), 7);
  EXPECT_THROW(reader.byte(), MarloException);
}

}  // namespace
