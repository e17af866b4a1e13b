#pragma once

#include <vector>

namespace marlo {

/// The instrument whose tuning and fingering diagrams apply.
enum class INSTRUMENT_TYPE { None = 0, Guitar = 1, Ukulele = 2, Piano = 3 };

/// The open strings, first string first: none for None, the ukulele's for Ukulele, else the guitar's.
const std::vector<int>& getTuning(INSTRUMENT_TYPE type);

}  // namespace marlo
