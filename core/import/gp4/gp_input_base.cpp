/*
 * Guards the cursor that all reads of a Guitar Pro file share. Each read passes through reader,
 * which refuses a negative count or one beyond the end, so lengths from the file need no check of
 * their own. init_content must come first.
 */
#include "core/import/gp4/gp_input_base.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "core/base/error.h"
#include "core/base/log.h"

namespace marlo {
namespace {

constexpr const char* kBeyondTheEnd = "index";
constexpr size_t kVersionSize = 30;
constexpr size_t kDebugReach = 10;

/// In the order of the version numbers.
constexpr auto kVersions = std::to_array<std::string_view>(
    {"FICHIER GUITAR PRO v4.00", "FICHIER GUITAR PRO v4.06", "FICHIER GUITAR PRO L4.06"});

}  // namespace

void GpInputBase::fail(const std::string& reason) {
  MARLO_WARNING(reason);
  raise_exception(reason);
}

void GpInputBase::init_content(const std::string& content) {
  content_ = content;
  in_ = ByteReader(content_, kBeyondTheEnd);
}

ByteReader& GpInputBase::reader(int64_t count) {
  if (count < 0 || std::cmp_greater(count, in_.remaining())) fail(kBeyondTheEnd);
  return in_;
}

std::string GpInputBase::readStringWithDefinedSize(size_t size) {
  const uint8_t length = readFlags();
  // The whole field is consumed whatever the length says: size 30 with length 24 moves the cursor
  // 31 bytes and returns 24.
  return std::string(take(static_cast<int64_t>(size)).substr(0, length));
}

std::string GpInputBase::readStringInteger() {
  // Held in 64 bits, so that length - 1 cannot overflow even for the lowest int.
  const int64_t length = readInt();
  skip(1);
  return readString(length - 1);
}

void GpInputBase::readVersion() {
  const std::string text = readStringWithDefinedSize(kVersionSize);
  // The index found is the enum's value, and a text not in the list gives 3, Unknown.
  version = static_cast<Version>(std::find(kVersions.begin(), kVersions.end(), text) - kVersions.begin());
  if (version == Version::Unknown) MARLO_WARNING("not find version for : " + text);
  MARLO_INFO(text);
  debug();
}

void GpInputBase::debug() const {
  const size_t end = std::min(position() + kDebugReach, content_.size());
  // Taking the maximum first keeps the unsigned subtraction from wrapping: position 31 starts at
  // 21, position 4 at 1.
  for (size_t at = std::max(position(), kDebugReach + 1) - kDebugReach; at < end; ++at) {
    const auto byte = static_cast<uint8_t>(content_[at]);
    MARLO_INFO((at == position() ? "** " : "") + std::to_string(at) + " => " + std::to_string(byte) + " " +
               (std::isprint(byte) ? content_[at] : '.'));
  }
}

}  // namespace marlo
