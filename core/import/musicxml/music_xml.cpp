/*
 * Turns the text of a MusicXML document into a song by walking the same tree twice. The part list
 * comes first, because it fills the instruments that notes look up. The first walk creates staves
 * and looks at repeat marks, the second puts the music on the staves, and post_process then closes
 * the parts and gathers them into the song. Both layouts end in parseMeasure and differ in how
 * parts and measures are nested. A MarloException on the way drops the song and the parts.
 */
#include "core/import/musicxml/music_xml.h"

#include "core/base/error.h"
#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/log_repeats.h"
#include "core/import/musicxml/dom.h"
#include "core/import/musicxml/measure_elements.h"

using namespace marlo;
using namespace marlo::musicxml;

MusicXML::MusicXML() = default;

MusicXML::MusicXML(const char* path) { load_from_content(read_whole_file(path, limits::kMaxXmlBytes)); }

MusicXML::~MusicXML() = default;

void MusicXML::load_from_content(const std::string& content) try {
  const LogRepeats repeats;
  refuse_larger_file(content, limits::kMaxXmlBytes, "MusicXML");
  pugi::xml_document document;
  if (!parseDocument(content, document)) {
    MARLO_WARNING("Error while parsing xml file");
  } else if (const Node partwise = document.child("score-partwise")) {
    if (!partwise.child("part")) MARLO_WARNING("no part found");
    read(partwise, &MusicXML::parse_scorepartwise);
  } else if (const Node timewise = document.child("score-timewise")) {
    if (!timewise.child("measure")) MARLO_WARNING("no measure found");
    read(timewise, &MusicXML::parse_scoretimewise);
  } else {
    MARLO_WARNING("no score-partwise or score-timewise");
  }
} catch (const MarloException& error) {
  MARLO_WARNING(error.what());
  // partsById_ points into parts_, so the two are emptied together. A later get_scores then builds
  // a song without parts.
  song_.reset();
  partsById_.clear();
  parts_.clear();
}

void MusicXML::read(Node root, void (MusicXML::*parseLayout)(Node, Pass)) {
  parse_partlist(root.child("part-list"));
  (this->*parseLayout)(root, Pass::First);
  for (const auto& part : parts_) add_init_repeat(*part);
  (this->*parseLayout)(root, Pass::Second);
  post_process();
}

void MusicXML::parse_partlist(Node list) {
  if (!list) MARLO_WARNING("No part list found");
  for (const Node entry : list.children("score-part")) {
    // Parts are created here first, so the song follows the order of the part list. A part that
    // the list leaves out is added behind them when its music is met.
    parse_partlist_element(*get_score_tree(entry).score, entry, instruments_);
  }
}

void MusicXML::parse_scorepartwise(Node root, Pass pass) {
  for (const Node partNode : root.children("part")) {
    if (!partNode.child("measure")) MARLO_WARNING("no measure found in this track");
    ScoreTree& part = get_score_tree(partNode);
    for (const Node measure : partNode.children("measure")) {
      parseMeasure(part, measure, pass);
      // parseMeasure has already moved the position to the furthest place any voice reached, so
      // the mark stands at the true end of the measure, even after a backup.
      if (pass == Pass::Second) part.addMetaDrawable(EndMesure(), kEveryStaff);
    }
  }
}

void MusicXML::parse_scoretimewise(Node root, Pass pass) {
  for (const Node measure : root.children("measure")) {
    if (!measure.child("part")) MARLO_WARNING("no part found in this measure");
    for (const Node partNode : measure.children("part"))
      parseMeasure(get_score_tree(partNode), partNode, pass);
  }
}

void MusicXML::parseMeasure(ScoreTree& part, Node measure, Pass pass) {
  // The first pass leaves before endMeasure. It is there to prepare the part, not to advance
  // through it.
  if (pass == Pass::First) return parse_element_init(part, measure);
  parse_element(part, measure);
  part.position.endMeasure();
}

void MusicXML::parse_element_init(ScoreTree& part, Node measure) {
  // Asking for the staff is enough to create it. Were it made in the second pass, a staff whose
  // first note comes in measure 5 would lack the marks put on every staff in measures 1 to 4.
  readChildren(measure, on("note", [&](Node note) { part.get_staff_tree(staffOfNote(note)); }),
               on("barline", [&](Node barline) { noteFirstRepeat(part, barline); }), otherwise([](Node) {}));
}

void MusicXML::parse_element(ScoreTree& part, Node measure) {
  readChildren(measure, on("note", [&](Node note) { parse_note(part, note, instruments_); }),
               into(part, "attributes", parse_attributes), into(part, "sound", parse_sound),
               into(part, "barline", parse_barline), into(part, "backup", parse_backup),
               into(part, "direction", parse_direction), into(part, "forward", parse_forward),
               into(part, "harmony", parse_harmony), passOver("print"));
}

void MusicXML::post_process() {
  for (const auto& part : parts_) {
    part->finish();
    // Before the set-up, which chooses the strings and frets.
    guess_tuning(*part->score);
  }
  // Without this, get_scores would answer a song built earlier instead of gathering the parts just
  // read.
  song_.reset();
  get_scores();
}

const std::shared_ptr<Scores>& MusicXML::get_scores() {
  if (song_) return song_;
  song_ = std::make_shared<Scores>(4);
  for (const auto& part : parts_) song_->parts.push_back(part->score);
  song_->init(false, false);
  return song_;
}

bool MusicXML::hasMusic() const { return song_ && !song_->parts.front()->getStaffs().empty(); }

ScoreTree& MusicXML::get_score_tree(Node element) {
  const std::string id = element.attribute("id").value();
  if (const auto known = partsById_.find(id); known != partsById_.end()) return *known->second;
  // Tested after the lookup, so a document that has reached the limit can still go on with the
  // parts it has.
  if (parts_.size() >= limits::kMaxXmlParts) raise_exception("Too many parts");
  // The map and the callers keep plain references, which stay valid as parts_ grows because each
  // tree has its own allocation. All trees spend from the one elements_ allowance, so the limit
  // holds for the document and not for each part.
  return *(partsById_[id] = parts_.emplace_back(std::make_unique<ScoreTree>(elements_)).get());
}
