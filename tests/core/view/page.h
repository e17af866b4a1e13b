/*
 * Turns a notation text into a drawn score that a test can query: the text becomes a song, a view
 * opens on its first part, and drawing fills the canvas.
 */
#pragma once

#include <string>
#include <vector>

#include "core/elements/chord.h"
#include "core/io/lily/lily_reader.h"
#include "core/score/scores.h"
#include "tests/support/score_svg/score_svg.h"

namespace test {

/// The first part of a notation text, laid out and drawn.
struct Page {
  explicit Page(const std::string& text, marlo::DisplayMode display = marlo::DisplayMode::StaffOnly,
                int width = 800)
      : song(marlo::convert_from_lily(text, "", 0)),
        options(std::make_shared<marlo::Options>(1.0f, width, 800)),
        view(song->parts.at(0)) {
    options->display = display;
    draw();
  }

  // Call it again after changing options or view, since canvas holds the result of the last call.
  void draw() { canvas = drawOnSvg(view, options); }
  marlo::Line& line(size_t index) const { return *view.getLines().at(index); }
  uint32_t tickAt(double wholeNotes) const { return marlo::toTick(wholeNotes, view.score->getResolution()); }

  /// Those of the first staff, by tick.
  std::vector<marlo::Chord*> chords() const {
    std::vector<marlo::Chord*> all;
    for (const auto& [tick, entry] : view.score->getStaffs().at(0)->getByTicks()) entry.collectChords(all);
    return all;
  }

  // Stays above view, which is initialised later from this song's first part.
  std::shared_ptr<marlo::Scores> song;
  std::shared_ptr<marlo::Options> options;
  marlo::ScoreGui view;
  std::shared_ptr<SvgCanvas> canvas;
};

}  // namespace test
