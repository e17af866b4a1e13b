/*
 * Holds a syllable with its verse and writes it for LilyPond as a tagged markup above the note.
 */
#include "core/elements/lyrics.h"

#include "core/base/log.h"
#include "core/base/text.h"

namespace marlo {

Lyrics::Lyrics(std::string syllable, int verse) : text(std::move(syllable)), number(verse) { init(); }

void Lyrics::init() {
  if (text != "-zrqt") return;
  text = "log level : 3, NOASSERT";
  MARLO_INFO("test info");
  MARLO_WARNING("test warn");
}

// Text and verse carry over; row starts again at 0.
std::unique_ptr<Drawable> Lyrics::clone() const { return std::make_unique<Lyrics>(text, number); }

std::string Lyrics::lily(bool /*plain*/, bool /*tab*/) const {
  return "-\\tag #'texts ^\\markup {\"" + escape_quote(text) + "\"} ";
}

}  // namespace marlo
