/*
 * Turns the names of musical marks into small codes, and the codes back into LilyPond commands.
 * The constructor looks a name up in the table for its type and keeps only the index; lily reads
 * the same table at that index, so a MusicXML name comes out as its LilyPond counterpart. Pedals,
 * dynamics and texts skip the tables and keep the name itself, though a pedal prints from its flag
 * alone.
 */
#include "core/elements/direction.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/base/log.h"
#include "core/base/text.h"

namespace marlo {
namespace {

using Names = std::span<const std::string_view>;

// The LilyPond names, by code.
constexpr auto kArticulations =
    std::to_array<std::string_view>({"accent", "breathe", "fermata", "marcato", "portato", "staccatissimo",
                                     "staccato", "tenuto", "espressivo"});
constexpr auto kOrnaments = std::to_array<std::string_view>(
    {"prall", "prallup", "pralldown", "upprall", "downprall", "prallprall", "lineprall", "prallmordent",
     "mordent", "upmordent", "downmordent", "trill", "turn", "reverseturn"});
// The order must match TechniqueType, because the index is the stored code: "open" at 4 is
// TechniqueType::Open. A name put in the middle would shift the codes after it.
constexpr auto kTechniques =
    std::to_array<std::string_view>({"upbow", "downbow", "flageolet", "snappizzicato", "open", "halfopen",
                                     "stopped", "lheel", "rheel", "ltoe", "rtoe"});
constexpr auto kArpeggios =
    std::to_array<std::string_view>({"arpeggioNormal", "arpeggioArrowUp", "arpeggioArrowDown"});

struct Alias {
  std::string_view musicXml;
  std::string_view lily;
};

constexpr auto kAliases = std::to_array<Alias>({
    {"spiccato", "staccatissimo"},
    {"strong-accent", "accent"},
    {"breath-mark", "breathe"},
    {"caesura", "breathe"},
    {"delayed-turn", "turn"},
    {"inverted-mordent", "mordent"},
    {"trill-mark", "trill"},
    {"wavy-line", "trill"},
    {"inverted-turn", "reverseturn"},
});

// The alias is resolved first, then the position in the table becomes the code: "delayed-turn"
// becomes "turn", which is 12 among the ornaments. A name in neither list is logged as it was
// given and yields the fallback.
template <typename Code>
uint8_t codeOf(std::string_view name, Names names, std::string_view what, Code fallback) {
  const auto alias = std::find_if(kAliases.begin(), kAliases.end(),
                                  [&](const Alias& entry) { return entry.musicXml == name; });
  const auto found = std::find(names.begin(), names.end(), alias == kAliases.end() ? name : alias->lily);
  if (found != names.end()) return static_cast<uint8_t>(found - names.begin());
  MARLO_WARNING("Unhandled " + std::string(what) + std::string(name));
  return static_cast<uint8_t>(fallback);
}

/// Nothing for a code without a name.
std::string commandOf(Names names, uint8_t code) {
  // The value is a public field and can hold any byte, so the bound keeps the read inside the
  // table.
  return code < names.size() ? "\\" + std::string(names[code]) : "";
}

std::string wedgeText(const Direction& wedge) {
  // The end of a wedge looks the same for both kinds, so the flag is tested before the value.
  if (!wedge.flag) return "\\!";
  if (wedge.is(WedgeType::Crescendo)) return "\\<";
  if (wedge.is(WedgeType::Diminuendo)) return "\\>";
  MARLO_WARNING("UNHANDLED DIRECTION WEDGE");
  return {};
}

}  // namespace

Direction::Direction(DirectionType directionType, bool on, std::string_view name, uint8_t code)
    : type(directionType), flag(on), value(code) {
  switch (type) {
    case DirectionType::Wedge:
      // Any name other than "crescendo" makes a diminuendo, even an empty one.
      value = static_cast<uint8_t>(name == "crescendo" ? WedgeType::Crescendo : WedgeType::Diminuendo);
      break;
    case DirectionType::Articulation:
      value = codeOf(name, kArticulations, "articulation", ArticulationType::Staccato);
      break;
    case DirectionType::Ornament:
      value = codeOf(name, kOrnaments, "ornament", ORNAMENT_TYPE::Prall);
      break;
    case DirectionType::Technique:
      // The one technique that prints no sign.
      value = codeOf(name, kTechniques, "technique", TechniqueType::Stopped);
      break;
    case DirectionType::Arpeggio:
      // With any other name the code passed in stays as the value.
      if (name == "up") value = static_cast<uint8_t>(ARPEGGIO_MODE::Up);
      if (name == "down") value = static_cast<uint8_t>(ARPEGGIO_MODE::Down);
      break;
    default:
      text = name;
  }
}

bool Direction::operator==(const Direction& other) const {
  if (type != other.type) return false;
  // The flag is left out, so the start and the end of a crescendo compare equal.
  if (type == DirectionType::Wedge) return value == other.value;
  if (type == DirectionType::Dynamic) return text == other.text;
  return value == other.value && text == other.text && flag == other.flag;
}

std::unique_ptr<Drawable> Direction::clone() const { return std::make_unique<Direction>(*this); }

std::string Direction::lily(bool plain, bool /*tab*/) const {
  switch (type) {
    case DirectionType::Pedal:
      return flag ? "\\sustainOn" : "\\sustainOff";
    case DirectionType::Dynamic:
      return "\\" + text;
    case DirectionType::Wedge:
      return wedgeText(*this);
    case DirectionType::Articulation:
      return commandOf(kArticulations, value);
    case DirectionType::Ornament:
      return commandOf(kOrnaments, value);
    case DirectionType::Technique:
      return commandOf(kTechniques, value);
    case DirectionType::Text:
      return "^\"" + escape_quote(text) + "\"";
    case DirectionType::Arpeggio:
      // For a value of 1 this gives "\arpeggioArrowUp \arpeggio"; plain output drops the first
      // command and so loses the direction.
      return (plain ? "" : commandOf(kArpeggios, value)) + " \\arpeggio";
  }
  // Reached only when the type holds a number without an enumerator, such as 3 or 4.
  return {};
}

}  // namespace marlo
