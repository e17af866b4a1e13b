/*
 * Writes a model to the log in the order of the file, from the header texts to the notes of each
 * beat. toString drives it and passes each measure, track and pair to its own helper. Values go
 * out as they are stored, without conversion, and optional ones that are unset leave no trace in
 * their line.
 */
#include "core/base/log.h"
#include "core/import/gp4/gp_model.h"

namespace marlo {
namespace {

using std::to_string;

// An unset value gives no label either, so it cannot be mistaken for 0, while a numerator of 3
// gives " numerator : 3".
std::string labelled(const std::string& label, const Nullable<int>& value) {
  return value ? label + to_string(*value) : "";
}

std::string flagged(const char* label, bool flag) { return flag ? label : ""; }

// The number is the index that readBody gave, so the first measure is logged as 0.
void logMeasure(const GPMeasure& measure) {
  MARLO_INFO(to_string(measure.number) + " => " + labelled(" numerator : ", measure.numerator) +
             labelled(" denominator : ", measure.denominator) +
             flagged(" beginRepeat ", measure.beginRepeat) +
             labelled(" numberRepeat : ", measure.numberRepeat) +
             labelled(" numberOfAlternateEnding : ", measure.numberOfAlternateEnding) +
             labelled(" keySignatureKey : ", measure.keySignatureKey) +
             labelled(" keySignatureType : ", measure.keySignatureType));
}

void logTrack(const GPTrack& track) {
  MARLO_INFO(to_string(track.number) + " track name : " + track.name);
  MARLO_INFO("  stringNumber : " + to_string(track.stringNumber));
  // This space and the one before each pitch indent the line by two, like its neighbours.
  std::string tuning = " ";
  for (const int pitch : track.tuning) tuning += " " + to_string(pitch);
  MARLO_INFO(tuning);
  MARLO_INFO("  port : " + to_string(track.port));
  MARLO_INFO("  channel : " + to_string(track.channel));
  MARLO_INFO("  channelE : " + to_string(track.channelE));
  MARLO_INFO("  fretNumber : " + to_string(track.fretNumber));
  MARLO_INFO("  capoHeight : " + to_string(track.capoHeight));
}

// A pair without beats leaves just its heading, with a count of 0.
void logPair(const GPMeasureTrackPair& pair) {
  MARLO_INFO(" measure " + to_string(pair.measure) + " track " + to_string(pair.track) + " beats (" +
             to_string(pair.beats.size()) + ")");
  for (const GPBeat& beat : pair.beats) {
    // The duration is the file's own code, not a note value: -2 is a whole, 0 a quarter and 4 a
    // sixty-fourth.
    MARLO_INFO("duration : " + to_string(beat.duration) + flagged(" dotted ", beat.dotted) +
               flagged(" empty ", beat.empty) + flagged(" rest ", beat.rest) +
               labelled(" tuplet ", beat.tuplet));
    for (const GPNote& note : beat.notes) {
      MARLO_INFO("   string " + to_string(note.string) + labelled(" duration : ", note.duration) +
                 labelled(" ", note.tuplet) + labelled(" fretNumber ", note.fretNumber));
    }
  }
}

}  // namespace

// Returns nothing, despite its name, and leaves the model unchanged.
void GPModel::toString() const {
  // The loop keeps the temporary vector alive until its last line is logged.
  for (const std::string& line :
       std::vector<std::string>{"**Headers", "*Version", "*Information", " title : " + title,
                                " subtitle : " + subtitle, " interpret : " + interpret, " album : " + album,
                                " author : " + author, " copyright : " + copyright, " writer : " + writer,
                                " instructional : " + instructional, " comments : "}) {
    MARLO_INFO(line);
  }
  for (const std::string& comment : comments) MARLO_INFO(comment);
  for (const std::string& line :
       std::vector<std::string>{triplet ? " triplet : 1" : " triplet : 0", "*Lyrics", "*Other Informations",
                                "tempo : " + to_string(tempo), "key : " + to_string(key),
                                "octave : " + to_string(octave), "**Body"}) {
    MARLO_INFO(line);
  }

  MARLO_INFO("*Measures (" + to_string(measures.size()) + ")");
  for (const GPMeasure& measure : measures) logMeasure(measure);
  MARLO_INFO("*Tracks (" + to_string(tracks.size()) + ")");
  for (const GPTrack& track : tracks) logTrack(track);
  // After a full load this count is measures times tracks: 3 measures and 2 tracks give 6 pairs.
  MARLO_INFO("*MeasureTrackPairs (" + to_string(pairs.size()) + ")");
  for (const GPMeasureTrackPair& pair : pairs) logPair(pair);
}

}  // namespace marlo
