#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/allowance.h"
#include "core/base/limits.h"
#include "core/import/musicxml/part_list.h"
#include "core/score/scores.h"

namespace pugi {
class xml_node;
}

namespace marlo::musicxml {
struct ScoreTree;
}

/// Reads one MusicXML document, partwise or timewise, into a song at concert pitch.
class MusicXML {
 public:
  MusicXML();
  /// Loads the file. One that cannot be opened reads as an empty text.
  explicit MusicXML(const char* path);
  ~MusicXML();

  /// Never throws for bad input: what cannot be read is logged and passed over, and a document beyond
  /// the limits is dropped whole.
  void load_from_content(const std::string& content);

  /// The song, set up, with its parts in the order of the document.
  const std::shared_ptr<marlo::Scores>& get_scores();

  /// Whether the song holds any note or rest.
  bool hasMusic() const;

 private:
  using Node = pugi::xml_node;
  using ScoreTree = marlo::musicxml::ScoreTree;

  /// The first pass makes the staves exist, so that the second can put a mark on all of a part's.
  enum class Pass { First, Second };

  void read(Node root, void (MusicXML::*parseLayout)(Node, Pass));
  void parse_partlist(Node list);
  void parse_scorepartwise(Node root, Pass pass);
  void parse_scoretimewise(Node root, Pass pass);
  void parseMeasure(ScoreTree& part, Node measure, Pass pass);
  void parse_element_init(ScoreTree& part, Node measure);
  void parse_element(ScoreTree& part, Node measure);
  void post_process();

  /// The part of an element's "id", made when it is first asked for.
  ScoreTree& get_score_tree(Node element);

  marlo::Allowance elements_{marlo::limits::kMaxXmlElements, "notes and elements"};
  std::vector<std::unique_ptr<ScoreTree>> parts_;
  std::map<std::string, ScoreTree*> partsById_;
  marlo::musicxml::Instruments instruments_;
  std::shared_ptr<marlo::Scores> song_;
};
