#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/io/lily/scanner.h"

namespace marlo {

/// The language of the pitch names.
enum class LANGUAGE : uint32_t {
  Nederlands = 0,
  Catalan = 1,
  Deutsch = 2,
  English = 3,
  Espanol = 4,
  Italiano = 5,
  Norsk = 6,
  Portugues = 7,
  Suomi = 8,
  Svenska = 9,
  Vlaams = 10,
};

/// The language that a word selects. An unknown word is logged and gives German.
LANGUAGE language_switch(std::string_view word);

/// The language that one of LilyPond's own pitch-name files, such as "english.ly", selects; none for any
/// other file name.
std::optional<LANGUAGE> language_of_file(std::string_view file);

/// Reads a note name: sets the step (0 is C) and, for the German "b", the accidental.
bool internal_base(Scanner& in, LANGUAGE language, int& step, int& accidental);

/// Reads one accidental suffix and adds its semitones. In a language whose suffixes are not known it
/// warns and reads nothing.
bool internal_accidental(Scanner& in, LANGUAGE language, int& accidental);

}  // namespace marlo
