/*
 * Picks the open strings for an instrument from shared lists.
 */
#include "core/layout/instrument_type.h"

#include "core/base/tunings.h"

namespace marlo {

const std::vector<int>& getTuning(INSTRUMENT_TYPE type) {
  // Static, because the caller receives a reference that must outlive the call.
  static const std::vector<int> kNoStrings;
  if (type == INSTRUMENT_TYPE::None) return kNoStrings;
  return type == INSTRUMENT_TYPE::Ukulele ? DEFAULT_UKULELE_TUNING : DEFAULT_GUITAR_TUNING;
}

}  // namespace marlo
