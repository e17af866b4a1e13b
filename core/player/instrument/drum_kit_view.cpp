#include "core/player/instrument/drum_kit_view.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/base/base64.h"
#include "core/base/bzip2.h"
#include "core/canvas/abstract_canvas.h"
#include "core/elements/note.h"

namespace marlo {
namespace {

/// drums.svg in a tar archive, compressed with bzip2, in base64.
constexpr char kPackedPicture[] =
#include "drum_kit_picture.inc"
    ;

/// The room that the picture is given: its 578 x 308 points as pixels.
constexpr float kPictureWidth = 723;
constexpr float kPictureHeight = 385;
constexpr float kRingRadius = 20;

struct Drum {
  float x;
  float y;
  /// General MIDI percussion keys; 0 fills the row.
  std::array<int, 4> keys;
};

constexpr auto kDrums = std::to_array<Drum>({
    {280, 250, {35, 36}},          // bass drum
    {150, 210, {37, 38, 39, 40}},  // snare
    {62, 145, {42, 44, 46}},       // hi-hat
    {130, 40, {49, 54, 55}},       // left crash
    {515, 145, {51, 53, 59}},      // ride
    {450, 40, {52, 57, 58}},       // right crash
    {210, 120, {48, 50}},          // high tom
    {355, 120, {47}},              // middle tom
    {410, 200, {41, 43, 45}},      // floor tom
});

const Drum* drumOf(int key) {
  for (const Drum& drum : kDrums) {
    if (key != 0 && std::find(drum.keys.begin(), drum.keys.end(), key) != drum.keys.end()) return &drum;
  }
  return nullptr;
}

}  // namespace

void DrumKitView::drawDrums(AbstractCanvas& canvas) {
  // The archive is drawn as it is: its header holds no colour, so the canvas passes over it.
  static const std::string archive = decompress_bzip2(base64_decode(kPackedPicture));
  scale_ = std::min(static_cast<float>(canvas.getWidth()) / kPictureWidth,
                    static_cast<float>(canvas.getHeight()) / kPictureHeight);
  canvas.displaySVG(archive, scale_);
}

void DrumKitView::drawDrumsNotes(AbstractCanvas& canvas, const NoteWindow& window) const {
  for (const PlayingNote& playing : window.playing) {
    const Drum* drum = drumOf(playing.event->note->getValue());
    if (!drum || !window.shows(*playing.event)) continue;
    const StyleContainer style(MARLO_QVXBLUE_COLOR, static_cast<float>(1 - window.elapsedShare(playing)));
    canvas.setFillStyle(style);
    canvas.setStrokeStyle(style);
    canvas.cercle(drum->x * scale_, drum->y * scale_, kRingRadius * scale_);
  }
}

}  // namespace marlo
