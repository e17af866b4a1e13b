/*
 * Lays a part out, draws it on an SVG canvas as high as the layout turned out, and returns the
 * document's text.
 */
#include "tests/support/score_svg/score_svg.h"

#include <algorithm>

#include "core/base/log_repeats.h"

namespace test {

std::shared_ptr<SvgCanvas> drawOnSvg(marlo::ScoreGui& view, const std::shared_ptr<marlo::Options>& options) {
  const marlo::LogRepeats repeats;
  // The canvas needs the height, which is known only after the layout; the lower limit of 1 keeps
  // it from being 0.
  const double height = std::max(view.prepareDrawing(options), 1.0);
  const auto canvas = std::make_shared<SvgCanvas>(options->marginLeft + options->width + options->marginRight,
                                                  marlo::truncated<uint32_t>(height));
  view.drawLines(canvas, nullptr, nullptr);
  return canvas;
}

std::string scoreSvg(std::shared_ptr<marlo::Score> part, marlo::DisplayMode display) {
  constexpr int kPageSize = 800;
  const auto options = std::make_shared<marlo::Options>(1.0f, kPageSize, kPageSize);
  options->display = display;
  if (!part->isPercussion()) {
    // A capo or a transposing instrument moves the written notes.
    for (const auto& staff : part->getStaffs()) staff->tunePitch(0);
  }
  // The part is given away here, so its staffs have to be tuned before.
  marlo::ScoreGui view(std::move(part));
  return drawOnSvg(view, options)->svg();
}

}  // namespace test
