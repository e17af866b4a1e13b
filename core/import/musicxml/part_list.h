#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace marlo {
class Score;
}

namespace marlo::musicxml {

struct InstrumentXML {
  int program = 0;
  /// The MIDI key of a percussion instrument.
  int unpitchedKey = 0;
  int volume = 127;
};

/// By instrument id.
using Instruments = std::map<std::string, InstrumentXML, std::less<>>;

/// Gives the part the name, the program and the volume of a "score-part", and files its instruments.
void parse_partlist_element(Score& part, pugi::xml_node scorePart, Instruments& instruments);

/// The General MIDI program of a sound such as "strings.violin"; 0, with a warning, for an unknown one.
int parse_instrument_sound(std::string_view sound);

/// Gives a guitar or a bass its usual strings, on the staves that name none.
void guess_tuning(Score& part);

}  // namespace marlo::musicxml
