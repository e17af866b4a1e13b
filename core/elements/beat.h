#pragma once

#include <memory>
#include <vector>

#include "core/elements/drawable.h"
#include "core/elements/note_duration.h"
#include "core/elements/tuplet.h"
#include "core/layout/beat_position.h"

namespace marlo {

/// What chords and rests share: a note value, a voice, and the grace chords and directions attached.
class Beat : public Drawable {
 public:
  Beat(const Beat&) = delete;
  Beat& operator=(const Beat&) = delete;

  static bool matches(const Drawable& element) { return element.isBeat(); }

  const NoteDuration& getDuration() const { return duration_; }
  NoteDuration& getDuration() { return duration_; }
  void setDuration(const NoteDuration& duration) { duration_ = duration; }
  /// Switches the note value to its virtual form.
  void setTicks(unsigned ticks, unsigned resolution) { duration_.setTicks(ticks, resolution); }
  double getTicks() const override { return duration_.getTicks(1); }
  unsigned getMinResolution() const override { return duration_.getMinResolution(); }

  /// Attaches a grace chord or a direction.
  void addDrawable(std::unique_ptr<Drawable> element) { attached_.push_back(std::move(element)); }
  const std::vector<std::unique_ptr<Drawable>>& getDrawables() const { return attached_; }
  std::vector<std::unique_ptr<Drawable>>& getDrawables() { return attached_; }

  /// Links a slur from this beat to `other` and marks both of its ends.
  void slurTo(Beat* other);
  /// Forget one link; the mark stays.
  void clearSlurFrom() { slurFrom_ = nullptr; }
  void clearSlurTo() { slurTo_ = nullptr; }
  Beat* getSlurFrom() const { return slurFrom_; }
  Beat* getSlurTo() const { return slurTo_; }

  void wedgeTo(Beat* other);
  Beat* getWedgeFrom() const { return wedgeFrom_; }
  Beat* getWedgeTo() const { return wedgeTo_; }
  /// Whether an attached direction starts a wedge.
  bool wedgeBegin() const;
  /// Whether an attached direction ends a wedge.
  bool wedgeEnd() const;

  /// Whether a prall, prallup or pralldown is attached, which is played as vibrato.
  bool has_vibrato() const;

  /// The bracket of the group that ends on this beat.
  void setTuplet(std::unique_ptr<Tuplet> tuplet) { tuplet_ = std::move(tuplet); }
  const Tuplet* getTuplet() const { return tuplet_.get(); }

  /// The text of the attached grace chords.
  std::string drawables_pre_lily(bool plain) const;
  /// The text of the slur's ends and of the attached marks.
  std::string drawables_post_lily(bool plain) const;

  // These three handle the tuplet and the attached elements; chords and rests add their own figure.
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  void drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;

  unsigned voice = 0;  ///< 0 until a reader or the staff's set-up gives one.
  bool cadenza = false;
  bool slurBegins = false;
  bool slurEnds = false;
  BeatPosition drawn;  ///< Where the beat was last drawn.

 protected:
  Beat() = default;
  explicit Beat(const NoteDuration& duration) : duration_(duration) {}

  /// Takes the voice, the flags and copies of the attached elements.
  void copyMarksFrom(const Beat& other);
  /// The text of a chord or rest with its marks, inside its cadenza and tuplet.
  std::string framedLily(const std::string& body, bool plain) const;

 private:
  NoteDuration duration_{4, 0};
  std::vector<std::unique_ptr<Drawable>> attached_;
  Beat* slurFrom_ = nullptr;
  Beat* slurTo_ = nullptr;
  Beat* wedgeFrom_ = nullptr;
  Beat* wedgeTo_ = nullptr;
  std::unique_ptr<Tuplet> tuplet_;
};

}  // namespace marlo
