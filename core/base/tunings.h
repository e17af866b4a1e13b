#pragma once

#include <vector>

// Open strings as MIDI numbers, first string first.
inline const std::vector<int> DEFAULT_GUITAR_TUNING = {64, 59, 55, 50, 45, 40};
inline const std::vector<int> DEFAULT_UKULELE_TUNING = {69, 64, 60, 67};
inline const std::vector<int> DEFAULT_BASS_TUNING = {43, 38, 33, 28};
