#pragma once

#include <string>
#include <string_view>

// The binary dump: one part with its staves and every element. It is written in the current layout,
// which lists a staff tick by tick; the older one, which lists it voice by voice, is still read.
namespace marlo {

class Score;

/// How every dump begins.
inline constexpr std::string_view kDumpSignature = "###";

/// The dump of a part that is set up. Raises MarloException for one that is not, and for a count that
/// does not fit its field.
std::string memdump(const Score& part);
std::string memdump64(const Score& part);

/// Replaces the staves of the part, which is then still to be set up. Answers true for the older layout,
/// which has no end-of-measure marks. A faulty dump raises MarloException and leaves the part empty.
bool loadMemdump(Score& part, std::string_view bytes);
bool loadMemdumpFromb64(Score& part, std::string_view text);

}  // namespace marlo
