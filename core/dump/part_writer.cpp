/*
 * Writes a part as bytes in the current layout, in the field order that the reader follows. Staves
 * are written from their entries by tick, which set-up must have filled. Each list is preceded by
 * its count, and a count too large for its field raises an exception.
 */
#include <algorithm>

#include "core/base/base64.h"
#include "core/dump/dump.h"
#include "core/dump/element_writer.h"
#include "core/dump/format.h"
#include "core/elements/beat.h"
#include "core/score/score.h"

namespace marlo {
namespace {

using dump::FieldWriter;

/// The marks of the tick, then its beats voice by voice.
void writeTick(FieldWriter& out, const ByTick& entry) {
  // Elements that are not beats rank below any voice: voice 2, voice 1 and a bar line are written
  // as bar line, voice 1, voice 2. Sorting a copy leaves the entry's own order alone.
  const auto rank = [](const Drawable* element) {
    const Beat* beat = element->as<Beat>();
    return beat ? int64_t{beat->voice} : -1;
  };
  std::vector<Drawable*> elements = entry.getDrawables();
  std::stable_sort(elements.begin(), elements.end(),
                   [&](const Drawable* a, const Drawable* b) { return rank(a) < rank(b); });
  out.word32(entry.getTick());
  out.count<uint8_t>(elements.size(), "elements at one tick");
  for (const Drawable* element : elements) dump::writeElement(out, *element);
}

void writeStaff(FieldWriter& out, const Staff& staff) {
  // Without this check, a staff that has elements but no ticks yet would be written as an empty
  // one.
  raise_exception("A part must be set up before its memdump",
                  staff.getByTicks().empty() && !staff.getDrawables().empty());
  out.byte(0);  // In place of the staff's id, which means nothing to another process.
  out.word32(staff.getCapo());
  out.word32(staff.getTranspo());
  out.count<uint8_t>(staff.getTuning().size(), "strings");
  for (const int openString : staff.getTuning()) out.byte(openString);
  // At least 1, since the reader refuses a resolution of zero.
  out.word32(std::max(staff.getResolution(), 1u));
  out.count<uint32_t>(staff.getByTicks().size(), "ticks");
  for (const auto& [tick, entry] : staff.getByTicks()) writeTick(out, entry);
}

}  // namespace

std::string memdump(const Score& part) {
  FieldWriter out;
  for (const char c : kDumpSignature) out.byte(c);
  out.word32(dump::kCurrentLayoutMarker);
  out.word32(part.getResolution());
  out.block("");  // Reserved.
  out.byte(part.solo);
  out.byte(part.mute);
  out.word32(part.volume);
  out.word32(0);  // Reserved.
  out.count<uint8_t>(part.getStaffs().size(), "staves");
  for (const auto& staff : part.getStaffs()) writeStaff(out, *staff);
  return out.bytes();
}

std::string memdump64(const Score& part) { return base64_encode(memdump(part)); }

}  // namespace marlo
