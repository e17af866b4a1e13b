/*
 * Links beats by slurs and wedges, answers questions about the marks attached to a beat, and wraps
 * its LilyPond text. framedLily is the meeting point for the text: it puts the marks after the
 * body it is given, then the tuplet around both, then the cadenza around everything. The links are
 * plain pointers written on both beats at once and own nothing, so both beats have to live as long
 * as a link is followed.
 */
#include "core/elements/beat.h"

#include <algorithm>

#include "core/elements/direction.h"
#include "core/layout/dimensions.h"

namespace marlo {
namespace {

// Attached elements of another kind, such as grace chords, give null from the cast and are passed
// over. Without attached elements the answer is false.
template <typename Predicate>
bool hasDirection(const Beat& beat, Predicate wanted) {
  const auto& attached = beat.getDrawables();
  return std::any_of(attached.begin(), attached.end(), [&](const std::unique_ptr<Drawable>& element) {
    const Direction* direction = element->as<Direction>();
    return direction && wanted(*direction);
  });
}

}  // namespace

// The slur and wedge links and the tuplet stay behind, since they belong to the place of `other`
// among its neighbours. The slur flags do come along, so a copy still writes its parentheses.
// Copies are appended to whatever is attached already.
void Beat::copyMarksFrom(const Beat& other) {
  voice = other.voice;
  cadenza = other.cadenza;
  slurBegins = other.slurBegins;
  slurEnds = other.slurEnds;
  for (const auto& element : other.attached_) addDrawable(element->clone());
}

// With null the beat still counts as the start of a slur and writes "( ", but there is no partner
// to lead to.
void Beat::slurTo(Beat* other) {
  slurTo_ = other;
  slurBegins = true;
  if (!other) return;
  other->slurFrom_ = this;
  other->slurEnds = true;
}

// Sets no flags, unlike slurTo: wedgeBegin and wedgeEnd look at the attached directions instead.
void Beat::wedgeTo(Beat* other) {
  wedgeTo_ = other;
  if (other) other->wedgeFrom_ = this;
}

bool Beat::wedgeBegin() const {
  return hasDirection(*this,
                      [](const Direction& mark) { return mark.type == DirectionType::Wedge && mark.flag; });
}

bool Beat::wedgeEnd() const {
  return hasDirection(*this,
                      [](const Direction& mark) { return mark.type == DirectionType::Wedge && !mark.flag; });
}

bool Beat::has_vibrato() const {
  return hasDirection(*this, [](const Direction& mark) {
    return mark.is(ORNAMENT_TYPE::Prall) || mark.is(ORNAMENT_TYPE::PrallUp) ||
           mark.is(ORNAMENT_TYPE::PrallDown);
  });
}

std::string Beat::drawables_pre_lily(bool plain) const {
  std::string text;
  for (const auto& element : attached_) {
    if (element->whoAmI() == ElementKind::Chord) text += element->lily(plain, false);
  }
  return text;
}

std::string Beat::drawables_post_lily(bool plain) const {
  std::string text;
  // The end comes before the beginning, so a beat between two slurs writes ") ( " and closes the
  // first before it opens the second.
  if (slurEnds) text += ") ";
  if (slurBegins) text += "( ";
  for (const auto& element : attached_) {
    const ElementKind kind = element->whoAmI();
    if (kind == ElementKind::Direction || kind == ElementKind::Lyrics || kind == ElementKind::FretDiagram) {
      text += element->lily(plain, false);
    }
  }
  return text;
}

// A denominator of 0 means that there is no tuplet. With times of 2 and 3, a text T becomes
// "\times 2/3 {T }", and a cadenza then encloses that whole group.
std::string Beat::framedLily(const std::string& body, bool plain) const {
  std::string text = body + drawables_post_lily(plain);
  if (const DurationTimes times = duration_.getTimes(); times.denominator != 0) {
    text = "\\times " + std::to_string(times.numerator) + "/" + std::to_string(times.denominator) + " {" +
           text + " }";
  }
  return cadenza ? " \\cadenzaOn " + text + " \\cadenzaOff " : text;
}

void Beat::setDimension(Dimensions& box, Options& options) {
  for (const auto& element : attached_) {
    // A fresh box for each element keeps it from overwriting what has been measured so far.
    Dimensions own;
    element->setDimension(own, options);
    box.addForTick(own);
  }
}

void Beat::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  if (tuplet_) tuplet_->drawAt(canvas, options);
  for (const auto& element : attached_) element->drawAt(canvas, position, box, options);
}

void Beat::drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  for (const auto& element : attached_) element->drawTabAt(canvas, position, box, options);
}

}  // namespace marlo
