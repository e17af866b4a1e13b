// Writes the source file behind core/chords/diagram_table.h. Every record carries its text form as a
// comment, so that the file can be read as a chord book.

#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "core/chords/chord_name.h"
#include "tools/diagram_generator/tables.h"

namespace diagram_generator {
namespace {

// Each value is narrowed to a byte and written as an octal escape, so x32010 becomes
// \377\3\2\0\1\0, the muted string's -1 being stored as 255. A short escape cannot swallow what
// follows it, because the next character is a backslash or the closing quote.
void writeBytes(std::ostream& out, const std::vector<int>& values) {
  // std::oct stays set on the stream, and writeTable prints codes and sizes in decimal there.
  for (const int value : values) out << '\\' << std::oct << int{static_cast<uint8_t>(value)} << std::dec;
}

void writeTable(std::ostream& out, std::string_view function, const Table& table) {
  out << "std::span<const marlo::ChordRecords> marlo::" << function << "() {\n"
      << "  static constexpr ChordRecords kChords[] = {\n";
  for (const TableEntry& entry : table) {
    out << "    {" << entry.code << ", " << entry.voicings.size() << ",  // "
        << marlo::ChordName(entry.code).toString() << '\n';
    // No commas separate the literals, so the compiler joins an entry's voicings into one string:
    // on six strings, twelve bytes each.
    for (const Voicing& voicing : entry.voicings) {
      out << "     \"";
      writeBytes(out, voicing.frets);
      writeBytes(out, voicing.fingers);
      out << "\"  // " << voicing.toText() << '\n';
    }
    out << "    },\n";
  }
  out << "  };\n  return kChords;\n}\n\n";
}

std::string sourceText() {
  std::ostringstream out;
  out << "// Written by diagram-generator.\n#include \"core/chords/diagram_table.h\"\n\n";
  writeTable(out, "guitarRecords", guitarTable());
  writeTable(out, "ukuleleRecords", ukuleleTable());
  return out.str();
}

}  // namespace
}  // namespace diagram_generator

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: diagram-generator OUTPUT.cpp\n";
    return 2;
  }
  try {
    // The whole text is built before the file is opened, so an exception from the tables leaves an
    // existing output untouched.
    const std::string source = diagram_generator::sourceText();
    // The flush makes a failed write of buffered text show in the tested stream state.
    if (std::ofstream(argv[1]) << source << std::flush) return 0;
    std::cerr << "diagram-generator: cannot write " << argv[1] << '\n';
  } catch (const std::exception& error) {
    std::cerr << "diagram-generator: " << error.what() << '\n';
  }
  return 1;
}
