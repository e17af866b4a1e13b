#pragma once

#include "core/dump/fields.h"
#include "core/elements/drawable.h"

namespace marlo::dump {

/// Writes the element's kind byte and its body, in the current layout.
void writeElement(FieldWriter& out, const Drawable& element);

}  // namespace marlo::dump
