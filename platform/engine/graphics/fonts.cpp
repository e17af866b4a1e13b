/*
 * Measures and renders lines of text with SDL_ttf, keeping opened faces by file and size. The
 * public methods fetch a face first and turn a missing one into a zero measure or an empty bitmap.
 * Measuring and rendering cut a long line at the same byte, so that both treat the same text.
 */
#include "platform/engine/graphics/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "platform/log/log.h"

namespace engine {
namespace {

// Sizes are whole points, so a quarter of the usual 72 dots an inch gives quarter-pixel steps.
constexpr int kStepsPerPixel = 4;
constexpr int kDotsPerInch = 72 / kStepsPerPixel;
constexpr float kLargestSize = 1000;
constexpr std::size_t kMostFaces = 64;

// Far more than a screen can show. Lines may come from a server.
constexpr std::size_t kLongestLineBytes = 400;

}  // namespace

class Fonts::Faces {
 public:
  explicit Faces(const Files& files) : files_(files) { TTF_Init(); }

  // The faces have to be closed while SDL_ttf is still running, and members are destroyed only
  // after this body.
  ~Faces() {
    open_.clear();
    TTF_Quit();
  }

  /// Null when the file is no font. Good until the next call.
  TTF_Font* get(const Font& font) {
    // A size of 10.3 becomes 41 steps, which is 10.25 pixels. Sizes that round to the same step
    // share a face.
    const int steps =
        static_cast<int>(std::lround(std::clamp(font.size, 1.0f, kLargestSize) * kStepsPerPixel));
    if (const auto found = open_.find({font.file, steps}); found != open_.end()) return found->second.get();
    // Remembered by file alone, so a bad font is neither opened nor logged again at another size.
    if (unreadable_.contains(font.file)) return nullptr;

    Face face(TTF_OpenFontDPI(files_.assetPath(font.file).c_str(), steps, kDotsPerInch, kDotsPerInch),
              TTF_CloseFont);
    if (!face) {
      logging::warning("engine", "cannot read the font " + font.file);
      unreadable_.insert(font.file);
      return nullptr;
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
    // Clearing before the insertion keeps the new face alive, but closes those handed out earlier.
    if (open_.size() == kMostFaces) open_.clear();
    return open_.emplace(std::pair(font.file, steps), std::move(face)).first->second.get();
  }

 private:
  using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  const Files& files_;
  std::map<std::pair<std::string, int>, Face> open_;
  std::set<std::string> unreadable_;
};

Fonts::Fonts(const Files& files) : faces_(std::make_unique<Faces>(files)) {}

Fonts::~Fonts() = default;

float Fonts::lineHeight(const Font& font) {
  TTF_Font* face = faces_->get(font);
  return face ? static_cast<float>(TTF_FontHeight(face)) : 0;
}

float Fonts::width(const std::string& line, const Font& font) {
  int pixels = 0;
  TTF_Font* face = faces_->get(font);
  if (face) TTF_SizeUTF8(face, line.substr(0, kLongestLineBytes).c_str(), &pixels, nullptr);
  return static_cast<float>(pixels);
}

Bitmap Fonts::render(const std::string& line, const Font& font) {
  TTF_Font* face = faces_->get(font);
  if (!face) return {};
  // `Bitmap::from` frees the rendered surface, and makes a failed rendering an empty bitmap.
  return Bitmap::from(
      TTF_RenderUTF8_Blended(face, line.substr(0, kLongestLineBytes).c_str(), {255, 255, 255, 255}));
}

}  // namespace engine
