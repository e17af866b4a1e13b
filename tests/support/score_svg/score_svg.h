#pragma once

#include <memory>

#include "core/layout/options.h"
#include "core/view/score_gui.h"
#include "tests/support/svg/svg_canvas.h"

namespace test {

/// Lays the view out and draws it on a new canvas that just holds it.
std::shared_ptr<SvgCanvas> drawOnSvg(marlo::ScoreGui& view, const std::shared_ptr<marlo::Options>& options);

/// The SVG document of a part, 800 units wide.
std::string scoreSvg(std::shared_ptr<marlo::Score> part, marlo::DisplayMode display);

}  // namespace test
