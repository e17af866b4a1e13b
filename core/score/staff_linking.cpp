// The one walk over a staff that links repeats, endings, wedges, slurs, slides and ties.

#include <map>
#include <utility>

#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/score/staff.h"
#include "core/score/tie_linker.h"

namespace marlo {
namespace {

class RepeatLinker {
 public:
  /// False for a mark that belongs to no repeat.
  bool link(Bar& bar) {
    if (auto* start = bar.as<StartRepeat>()) return linkStart(*start);
    if (auto* end = bar.as<EndRepeat>()) return linkEnd(*end);
    if (auto* ending = bar.as<StartAlternative>()) return openEnding(*ending);
    if (auto* endingEnd = bar.as<EndAlternative>()) return closeEnding(*endingEnd);
    return true;
  }

  void passBeat() {
    // Music after the last ending closes the repeat.
    if (!openEnding_ && endingClosed_) end_ = nullptr;
    beatAfterEnd_ = true;
  }

 private:
  bool linkStart(StartRepeat& start) {
    start.endCount = 0;
    if (end_ && !beatAfterEnd_) start.afterEnd = end_->beforeStart = true;
    *this = {};
    start_ = &start;
    return true;
  }

  bool linkEnd(EndRepeat& end) {
    if (!start_) return false;
    ++start_->endCount;
    end.startRepeat = start_;
    end.clearAlternative();
    end.clearEndAlternative();
    end_ = &end;
    beatAfterEnd_ = false;
    return true;
  }

  bool openEnding(StartAlternative& ending) {
    if (!end_ || openEnding_) return false;
    end_->addAlternative(&ending);
    openEnding_ = &ending;
    return true;
  }

  bool closeEnding(EndAlternative& endingEnd) {
    if (!end_ || !openEnding_) return false;
    end_->addEndAlternative(&endingEnd);
    endingEnd.startAlternative = std::exchange(openEnding_, nullptr);
    endingEnd.startRepeat = start_;
    endingClosed_ = true;
    return true;
  }

  StartRepeat* start_ = nullptr;
  EndRepeat* end_ = nullptr;
  StartAlternative* openEnding_ = nullptr;
  bool endingClosed_ = false;
  bool beatAfterEnd_ = false;
};

/// Wedges, slurs and slides follow the staff in tick order, whatever the voice.
class PhraseLinker {
 public:
  void link(Beat& beat) {
    linkWedge(beat);
    linkSlur(beat);
    if (const Chord* chord = beat.as<Chord>()) linkSlides(chord->getNotes());
  }

  void finish() {
    for (Beat* beat : openSlurs_) beat->slurBegins = false;
  }

 private:
  void linkWedge(Beat& beat) {
    const bool begins = beat.wedgeBegin();
    if (openWedge_ && (begins || beat.wedgeEnd())) std::exchange(openWedge_, nullptr)->wedgeTo(&beat);
    if (begins) openWedge_ = &beat;
  }

  static bool isGrace(const Beat* beat) { return beat && beat->as<Chord>() && beat->as<Chord>()->grace; }

  /// This walk does not meet the grace chords, so a slur that a reader has linked to one stays as it is.
  void linkSlur(Beat& beat) {
    if (!isGrace(beat.getSlurFrom())) endSlur(beat);
    if (isGrace(beat.getSlurTo())) return;
    beat.clearSlurTo();
    if (beat.slurBegins) openSlurs_.push_back(&beat);
  }

  void endSlur(Beat& beat) {
    beat.clearSlurFrom();
    if (openSlurs_.empty()) beat.slurEnds = false;
    if (!beat.slurEnds) return;
    openSlurs_.back()->slurTo(&beat);
    openSlurs_.pop_back();
  }

  void linkSlides(const Chord::Notes& notes) {
    if (notes.size() == 1) {
      for (Note* from : sliding_) notes[0]->slideFrom(from);
    } else if (!sliding_.empty()) {
      slideAlongStrings(notes);
    }
    sliding_.clear();
    for (const auto& note : notes) {
      if (note->getSlide() == SlideType::ToNext) sliding_.push_back(note.get());
    }
  }

  /// Where several notes share a string, a link goes to the last of them.
  void slideAlongStrings(const Chord::Notes& notes) {
    std::map<unsigned, Note*> targets;
    std::map<unsigned, Note*> sources;
    for (const auto& note : notes) targets[note->getString()] = note.get();
    for (Note* from : sliding_) {
      sources[from->getString()] = from;
      if (Note* target = targets[from->getString()]) target->slideFrom(from);
    }
    for (const auto& note : notes) {
      if (Note* from = sources[note->getString()]) note->slideFrom(from);
    }
  }

  Beat* openWedge_ = nullptr;
  std::vector<Beat*> openSlurs_;
  std::vector<Note*> sliding_;
};

}  // namespace

bool Staff::drawables_connect() {
  RepeatLinker repeats;
  PhraseLinker phrases;
  TieLinker ties(resolution_);
  std::vector<const Drawable*> orphans;
  std::vector<Chord*> chords;
  bool hasBeat = false;

  const auto isOrphan = [&](Drawable& element) {
    Bar* bar = element.as<Bar>();
    if (!bar || repeats.link(*bar)) return false;
    orphans.push_back(bar);
    return true;
  };
  const auto linkBeat = [&](Beat& beat) {
    if (Chord* chord = beat.as<Chord>()) {
      for (const auto& note : chord->getNotes()) note->setString(tuning_, capo_);
      chords.push_back(chord);
    }
    repeats.passBeat();
    phrases.link(beat);
    hasBeat = true;
  };
  for (auto next = byTicks_.begin(); next != byTicks_.end();) {
    ByTick& entry = next->second;
    if (entry.hasBar()) entry.eraseIf(isOrphan);
    chords.clear();
    entry.forEach<Beat>(linkBeat);
    ties.link(entry.getTick(), chords);
    // A copy of the staff would not have a tick that set-up has emptied.
    next = entry.getDrawables().empty() ? byTicks_.erase(next) : std::next(next);
  }
  ties.finish();
  phrases.finish();
  retire(std::move(orphans));
  return hasBeat;
}

}  // namespace marlo
