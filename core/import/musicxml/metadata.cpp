/*
 * Collects the readable texts of a MusicXML document, partwise or timewise, as one flat list of
 * lines. A path is first read whole into memory, the text is parsed into a tree, and each text
 * found there goes through split_lines, so one element may give several lines or none.
 */
#include "core/import/musicxml/metadata.h"

#include <algorithm>

#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/base/text.h"
#include "core/import/musicxml/dom.h"

using namespace marlo::musicxml;

std::vector<std::string> extract_metadata_from_content(const std::string& content) {
  std::vector<std::string> lines;
  pugi::xml_document document;
  if (!parseDocument(content, document)) return lines;
  Node root = document.child("score-partwise");
  if (!root) root = document.child("score-timewise");

  // pugixml answers a missing child with a null node, so the chained lookups below need no checks
  // on the way.
  const auto append = [&](Node node) {
    for (std::string& line : split_lines(valueText(node))) lines.push_back(std::move(line));
  };
  append(root.child("work").child("work-title"));
  for (const Node credit : root.children("credit")) {
    for (const Node words : credit.children("credit-words")) append(words);
  }
  for (const Node creator : root.child("identification").children("creator")) append(creator);
  return lines;
}

std::vector<std::string> extract_metadata(const std::string& path) {
  return extract_metadata_from_content(read_whole_file(path, marlo::limits::kMaxXmlBytes));
}

std::vector<std::string> split_lines(std::string_view text) {
  std::string unified(text);
  // A CR LF pair turns into two line feeds, and the empty line between them goes with the erase
  // below.
  std::replace(unified.begin(), unified.end(), '\r', '\n');
  std::vector<std::string> lines = split(unified, '\n');
  std::erase(lines, "");
  return lines;
}

std::string read_metadata_file(const std::string& path) {
  return read_whole_file(path, marlo::limits::kMaxXmlBytes);
}
