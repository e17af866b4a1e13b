/*
 * Looks up where a percussion sound is written and with which note head. The table is dense and
 * starts at kFirstDrum, so a lookup is a range check and one index.
 */
#include "core/elements/drum_map.h"

#include <array>

namespace marlo {
namespace {

using enum HeadForm;

constexpr unsigned kFirstDrum = 31;

// clang-format off
constexpr auto kDrums = std::to_array<DrumNotation>({
    /* 31 */ {12, Filled},  {12, Diamond}, {11, Cross},   {11, Diamond},
    /* 35 */ {11, Filled},  {10, Filled},  {6, Cross},    {6, Filled},   {10, Cross},
    /* 40 */ {6, Filled},   {9, Filled},   {2, Cross},    {8, Filled},   {12, Cross},
    /* 45 */ {7, Filled},   {2, Diamond},  {5, Filled},   {4, Filled},   {1, Cross},
    /* 50 */ {3, Filled},   {3, Cross},    {-1, Cross},   {3, Diamond},  {7, Triangle},
    /* 55 */ {0, Cross},    {4, Triangle}, {-3, Cross},   {10, Diamond}, {-2, Cross},
    /* 60 */ {9, Cross},    {9, Diamond},  {8, Cross},    {8, Diamond},  {7, Cross},
    /* 65 */ {7, Diamond},  {6, Diamond},  {5, Cross},    {5, Diamond},  {4, Cross},
    /* 70 */ {4, Diamond},  {2, Filled},   {1, Filled},   {1, Diamond},  {0, Filled},
    /* 75 */ {0, Diamond},  {5, Triangle}, {6, Triangle}, {-1, Filled},  {-1, Diamond},
    /* 80 */ {-2, Filled},  {-2, Diamond}, {-3, Filled},
});
// clang-format on

}  // namespace

// The lower bound is tested first because the unsigned subtraction would wrap below 31. The 52
// entries cover 31 to 82: 38 reads entry 7, a filled head at position 6, while 83 gives nothing.
std::optional<DrumNotation> findDrum(unsigned midi) {
  if (midi < kFirstDrum || midi - kFirstDrum >= kDrums.size()) return std::nullopt;
  return kDrums[midi - kFirstDrum];
}

}  // namespace marlo
