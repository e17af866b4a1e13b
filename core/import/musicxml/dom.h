#pragma once

// How the MusicXML reader gets at a document. Only the reader's own sources include this.

#include <pugixml.hpp>
#include <string_view>

namespace marlo::musicxml {

using Node = pugi::xml_node;

/// Parses the text; when that fails, once more without its NUL bytes. A text above the size limit is not
/// parsed at all.
bool parseDocument(std::string_view text, pugi::xml_document& document);

/// The text of the child "value", or else the element's own.
const char* valueText(Node node);

/// A leading integer, or a sum such as "3+2". Other text gives -1.
int get_inner_int_field(Node node);
/// Warns of a text that is no plain decimal number.
double get_inner_double_field(Node node);

/// The number that the text begins with, whatever the locale; 0 when there is none.
double leadingNumber(std::string_view text);

/// The staff that a "number" attribute names, or kEveryStaff.
int staffNumberOf(Node node);

/// The semitone of a step letter above C.
int8_t parse_charpitch(char step);

/// The names of the children that make up a pitch. Empty for one that the element cannot have.
struct PitchChildren {
  std::string_view step;
  std::string_view alter;
  std::string_view octave;
};

struct Pitch {
  int midi;
  bool flat;
};

/// Without a step or an octave the result lies far beyond the MIDI numbers.
Pitch parse_pitch(Node node, const PitchChildren& names = {"step", "alter", "octave"});

// Rules for readChildren. Each answers whether it has dealt with the element.

template <typename Handler>
auto on(std::string_view wanted, Handler handle) {
  return [=](std::string_view name, Node child) {
    if (name == wanted) handle(child);
    return name == wanted;
  };
}

inline auto intInto(std::string_view wanted, int& value) {
  return on(wanted, [&value](Node child) { value = get_inner_int_field(child); });
}

inline auto flagInto(std::string_view wanted, bool& flag) {
  return on(wanted, [&flag](Node) { flag = true; });
}

template <typename... Names>
auto passOver(Names... names) {
  return [=](std::string_view name, Node) { return ((name == names) || ...); };
}

template <typename Handler>
auto otherwise(Handler handle) {
  return [=](std::string_view, Node child) {
    handle(child);
    return true;
  };
}

void warnUnhandled(std::string_view detail = {});

/// Hands each child element to the first rule that takes it, and warns of those that none takes.
template <typename... Rules>
void readChildren(Node parent, const Rules&... rules) {
  for (Node child = parent.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const std::string_view name = child.name();
    if (!(rules(name, child) || ...)) warnUnhandled();
  }
}

inline std::string_view typeOf(Node node) { return node.attribute("type").value(); }

}  // namespace marlo::musicxml
