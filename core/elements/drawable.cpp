/*
 * Lets a tablature reuse an element's staff drawing when no staff is shown.
 */
#include "core/elements/drawable.h"

#include "core/layout/options.h"

namespace marlo {

void Drawable::drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  if (!options.showsStaff()) drawAt(canvas, position, box, options);
}

}  // namespace marlo
