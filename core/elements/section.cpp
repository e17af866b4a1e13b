/*
 * Copies a section and writes its name as a LilyPond mark, escaped because it stands inside
 * quotes.
 */
#include "core/elements/section.h"

#include "core/base/text.h"

namespace marlo {

std::unique_ptr<Drawable> Section::clone() const { return std::make_unique<Section>(*this); }

std::string Section::lily(bool /*plain*/, bool /*tab*/) const {
  return "\\mark \"" + escape_quote(text) + "\"";
}

}  // namespace marlo
