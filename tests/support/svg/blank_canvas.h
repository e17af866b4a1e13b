#pragma once

#include "core/canvas/blank_canvas.h"

namespace test {

using marlo::BlankCanvas;

}  // namespace test
