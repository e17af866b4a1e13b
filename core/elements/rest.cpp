/*
 * Copies a rest and writes it as LilyPond text, with r for a visible rest and s for a spacer.
 */
#include "core/elements/rest.h"

namespace marlo {

std::unique_ptr<Drawable> Rest::clone() const {
  auto copy = std::make_unique<Rest>(getDuration(), visible_);
  copy->copyMarksFrom(*this);
  return copy;
}

std::string Rest::lily(bool plain, bool /*tab*/) const {
  return framedLily((visible_ ? "r" : "s") + getDuration().lily(plain), plain);
}

}  // namespace marlo
