#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas/canvas_types.h"
#include "core/canvas/glyph.h"
#include "core/canvas/palette.h"
#include "core/canvas/style.h"

namespace marlo {

/// The one drawing surface of the engine, shaped like the HTML 2D canvas. A platform supplies the pure
/// virtual primitives; the state and all music symbols are built on them here. y grows downwards, angles are
/// in radians, and `s` is the scale (1 is the design size). One thread at a time.
class AbstractCanvas : public std::enable_shared_from_this<AbstractCanvas> {
 public:
  AbstractCanvas(uint32_t width, uint32_t height, std::string id);
  AbstractCanvas(const AbstractCanvas&) = delete;
  AbstractCanvas& operator=(const AbstractCanvas&) = delete;
  virtual ~AbstractCanvas() = default;

  // The surface

  virtual std::string getCanvasId() const = 0;
  uint32_t getWidth() const { return width_; }
  uint32_t getHeight() const { return height_; }
  virtual void changeDimension(uint32_t width, uint32_t height);
  virtual void setNeedsDisplay() {}
  /// Tells a platform that draws in batches that a printed line is complete.
  virtual void flushDraw() {}
  /// Clears the surface and returns to the state of a new canvas.
  virtual void reset();

  // Line width, cap, styles and font. There is one saved set: `save` overwrites it, `restore` applies it.

  virtual void saveWithoutCount() { saved_ = state_; }
  virtual void save() { saveWithoutCount(); }
  virtual void restore();
  /// Sets both styles; a value outside the palette changes nothing.
  virtual void setColor(CANVAS_COLOR color);
  virtual float getLineWidth() const { return state_.lineWidth; }
  virtual void setLineWidth(float width) { state_.lineWidth = width; }
  virtual LineCap getLineCap() const { return state_.lineCap; }
  virtual void setLineCap(LineCap cap) { state_.lineCap = cap; }
  virtual const StyleContainer& getStrokeStyle() const { return state_.strokeStyle; }
  virtual void setStrokeStyle(const StyleContainer& style) { state_.strokeStyle = style; }
  virtual const StyleContainer& getFillStyle() const { return state_.fillStyle; }
  virtual void setFillStyle(const StyleContainer& style) { state_.fillStyle = style; }
  const Font& getFont() const { return state_.font; }
  virtual void setFont(const Font& font) { state_.font = font; }

  // Settings outside the saved set, kept here for a platform to read.

  virtual float getGlobalAlpha() const { return globalAlpha_; }
  virtual void setGlobalAlpha(float alpha) { globalAlpha_ = alpha; }
  virtual CompositeOperation getGlobalCompositeOperation() const { return compositeOperation_; }
  virtual void setGlobalCompositeOperation(CompositeOperation operation) { compositeOperation_ = operation; }
  virtual LineJoin getLineJoin() const { return lineJoin_; }
  virtual void setLineJoin(LineJoin join) { lineJoin_ = join; }
  virtual float getMiterLimit() const { return miterLimit_; }
  virtual void setMiterLimit(float limit) { miterLimit_ = limit; }
  virtual float getShadowOffsetX() const { return shadowOffsetX_; }
  virtual void setShadowOffsetX(float offset) { shadowOffsetX_ = offset; }
  virtual float getShadowOffsetY() const { return shadowOffsetY_; }
  virtual void setShadowOffsetY(float offset) { shadowOffsetY_ = offset; }
  virtual float getShadowBlur() const { return shadowBlur_; }
  virtual void setShadowBlur(float blur) { shadowBlur_ = blur; }
  virtual std::string getShadowColor() const { return shadowColor_; }
  virtual void setShadowColor(const std::string& color) { shadowColor_ = color; }

  // Primitives of the platform

  virtual void scale(float x, float y) = 0;
  virtual void rotate(float angle) = 0;
  virtual void translate(float dx, float dy) = 0;
  virtual void transform(float a, float b, float c, float d, float e, float f) = 0;
  virtual void setTransform(float a, float b, float c, float d, float e, float f) = 0;

  virtual void drawImg(const std::string& /*name*/, float /*x*/, float /*y*/, float /*scale*/) {}
  virtual void drawImage(const AbstractCanvas& source, float x, float y) = 0;
  virtual void drawImage(const AbstractCanvas& source, float x, float y, float width, float height) = 0;
  virtual void drawImage(const AbstractCanvas& source, float sourceX, float sourceY, float sourceWidth,
                         float sourceHeight, float x, float y, float width, float height) = 0;

  /// Sends what is drawn until `stopCaching` into a picture, and returns the picture's handle.
  virtual int startCaching(const GlyphSize& size) = 0;
  virtual void stopCaching(int handle) = 0;
  virtual void drawCache(int handle, float x, float y) = 0;

  virtual void beginPath() = 0;
  virtual void closePath() = 0;
  virtual void fill() = 0;
  virtual void stroke() = 0;
  virtual void clip() = 0;
  virtual void moveTo(float x, float y) = 0;
  virtual void lineTo(float x, float y) = 0;
  virtual void quadraticCurveTo(float controlX, float controlY, float x, float y) = 0;
  virtual void bezierCurveTo(float x1, float y1, float x2, float y2, float x, float y) = 0;
  virtual void arcTo(float x1, float y1, float x2, float y2, float radius) = 0;
  virtual void arc(float x, float y, float radius, float startAngle, float endAngle, bool anticlockwise) = 0;
  virtual void rect(float x, float y, float width, float height) = 0;
  virtual bool isPointInPath(float x, float y) const = 0;

  virtual void fillText(const std::string& text, float x, float y) = 0;
  virtual void fillText(const std::string& text, float x, float y, float maxWidth) = 0;
  virtual void strokeText(const std::string& text, float x, float y) = 0;
  virtual void strokeText(const std::string& text, float x, float y, float maxWidth) = 0;
  virtual void clearRect(float x, float y, float width, float height) = 0;
  virtual void fillRect(float x, float y, float width, float height) = 0;
  virtual void strokeRect(float x, float y, float width, float height) = 0;

  // Shapes

  /// An estimate of a text's width; the platform is not asked.
  static float measureText(std::string_view text, float fontSize);
  /// A filled circle.
  virtual void disque(float x, float y, float radius);
  /// An outlined circle.
  virtual void cercle(float x, float y, float radius);
  /// Begins the path of an ellipse with the half-axis `width` along `angle` and `height` across it.
  virtual void moveToEllipse(float x, float y, float width, float height, float angle);
  virtual void fillEllipse(float x, float y, float width, float height, float angle);
  virtual void strokeEllipse(float x, float y, float width, float height, float angle);
  /// Fills the paths of a small SVG text: each "#" colour is followed by its path of absolute M, L and C.
  virtual void displaySVG(std::string_view svg, double scale);

  // Outlines

  void drawPaths(Outline outline, float x, float y, float s);
  virtual void strokePaths(Outline outline, float x, float y, float s);
  /// Fills a glyph, through the platform's pictures when the cache is switched on.
  virtual void drawWithCache(Outline outline, const GlyphSize& size, float x, float y, ElementId id, float s);
  /// A built-in glyph with the corner of its box at (x, y).
  void drawGlyph(ElementId id, float x, float y, float s);

  // The staff. A staff at y has its five lines from y + 2 to y + 6 spacings.

  void drawStaff(float x, float y, float s, int width);
  /// Ledger lines: below the staff for a positive count, above it for a negative one.
  void drawStaffExtender(float x, float y, int count, float s, float staffScale);
  void drawSeparator(float x, float y, float s, float height);
  void drawLargeSeparator(float x, float y, float s, float height);
  void drawAlternative(float startX, float endX, float y, int number, bool startBar, bool endBar, float s);

  // Clefs, accidentals and time signatures

  void drawClefTreble(float x, float y, float s);
  void drawClefFrench(float x, float y, float s);
  void drawClefBass(float x, float y, float s);
  void drawClefAlto(float x, float y, float s);
  void drawClefTenor(float x, float y, float s);
  void drawClefTab(float x, float y, float s);
  void drawClefPercussion(float x, float y, float s);
  void drawClefTransposition(float x, float y, float s, unsigned number);
  void drawAccidentalSharp(float x, float y, float s);
  void drawAccidentalFlat(float x, float y, float s);
  void drawAccidentalNatural(float x, float y, float s);
  void drawTimeCutCommon(float x, float y, float s);
  void drawTimeCommon(float x, float y, float s);
  /// A number above 9 draws nothing, here and in `drawTabN`.
  void drawTimeN(unsigned digit, float x, float y, float s);

  // Notes and rests

  void drawNoteWhole(float x, float y, float s);
  void drawNoteDead(float x, float y, float s);
  void drawNoteTriangle(float x, float y, float s);
  void drawNoteHarmonic(float x, float y, float s);
  void drawNoteHeadHalf(float x, float y, float s);
  void drawNoteHead(float x, float y, float s);
  void drawDot(float x, float y, float s);
  void drawNoteSingleFlagDown(float x, float y, float s);
  void drawNoteSingleFlagUp(float x, float y, float s);
  void drawNoteDoubleFlagDown(float x, float y, float s);
  void drawNoteDoubleFlagUp(float x, float y, float s);
  /// The stem of the head at (x, y), longer than the standard one by `length` design units.
  void drawRightStem(float x, float y, float s, float length);
  void drawLeftStem(float x, float y, float s, float length);
  /// `offset`, in design units, moves a beam towards the heads.
  void drawTopBeam(float startX, float startY, float endX, float endY, float s, unsigned offset);
  void drawBottomBeam(float startX, float startY, float endX, float endY, float s, unsigned offset);
  void drawTopTremolo(float x, float y, float s, uint8_t count);
  void drawBottomTremolo(float x, float y, float s, uint8_t count);
  void drawTopTuplet(float startX, float startY, float endX, float endY, int number, float s);
  void drawBottomTuplet(float startX, float startY, float endX, float endY, int number, float s);
  void drawRestWhole(float x, float y, bool ledger, float s);
  void drawRest2(float x, float y, bool ledger, float s);
  void drawRest4(float x, float y, float s);
  void drawRest8(float x, float y, float s);
  void drawRest16(float x, float y, float s);
  void drawRest32(float x, float y, float s);
  void drawRest64(float x, float y, float s);
  void drawRest128(float x, float y, float s);

  // Articulations, ornaments and playing marks

  void drawNoteFermata(float x, float y, float s);
  void drawNoteAccent(float x, float y, float s);
  void drawNoteBreathe(float x, float y, float s);
  void drawNoteMarcatoUp(float x, float y, float s);
  void drawNoteMarcatoDown(float x, float y, float s);
  void drawNoteStaccatissimoUp(float x, float y, float s);
  void drawNoteStaccatissimoDown(float x, float y, float s);
  void drawNoteEspressivo(float x, float y, float s);
  void drawNoteTenuto(float x, float y, float s);
  void drawNoteStaccato(float x, float y, float s);
  void drawNotePortatoUp(float x, float y, float s);
  void drawNotePortatoDown(float x, float y, float s);
  void drawOrnementPrall(float x, float y, float s);
  void drawOrnementPrallUp(float x, float y, float s);
  void drawOrnementPrallDown(float x, float y, float s);
  void drawOrnementUpPrall(float x, float y, float s);
  void drawOrnementDownPrall(float x, float y, float s);
  void drawOrnementPrallPrall(float x, float y, float s);
  void drawOrnementLinePrall(float x, float y, float s);
  void drawOrnementPrallMordent(float x, float y, float s);
  void drawOrnementMordent(float x, float y, float s);
  void drawOrnementUpMordent(float x, float y, float s);
  void drawOrnementDownMordent(float x, float y, float s);
  void drawOrnementTrill(float x, float y, float s);
  void drawOrnementTurn(float x, float y, float s);
  void drawOrnementReverseTurn(float x, float y, float s);
  void drawInstrumentSpecificUpbow(float x, float y, float s);
  void drawInstrumentSpecificDownbow(float x, float y, float s);
  void drawInstrumentSpecificFlageolet(float x, float y, float s);
  void drawInstrumentSpecificSnappizzicato(float x, float y, float s);
  void drawInstrumentSpecificOpen(float x, float y, float s);
  void drawInstrumentSpecificHalfOpen(float x, float y, float s);
  void drawInstrumentSpecificLheel(float x, float y, float s);
  void drawInstrumentSpecificRheel(float x, float y, float s);
  void drawInstrumentSpecificLtoe(float x, float y, float s);
  void drawInstrumentSpecificRtoe(float x, float y, float s);
  void drawInstrumentSpecificPedalOn(float x, float y, float s);
  void drawInstrumentSpecificPedalOff(float x, float y, float s);

  // Spans and dynamics. Ties and slurs take their end first.

  void drawArpeggio(float x, float top, float bottom, bool topEnd, bool bottomEnd, float s);
  void drawTie(float endX, float startX, float y, float s);
  void drawSlur(float endX, float endY, float startX, float startY, bool above, float s);
  void drawWedge(bool crescendo, float startX, float endX, float y, float s);
  /// Knows the letters f, m, p, r, z and s; any other is logged and left out.
  void drawDynamics(std::string_view text, float x, float y, float s);
  /// The size of a dynamics text at scale 1.
  static void calculDimensionDynamics(std::string_view text, float& width, float& height);

  // Tablature

  void drawTabN(unsigned digit, float x, float y, float s);
  void drawVibrato(float x, float y, float s);
  void drawTabLeftBracket(float x, float y, float s);
  void drawTabRightBracket(float x, float y, float s);
  void drawTabStem(float x, float y, float width, float height);
  void drawSlurTab(float endX, float startX, float y, bool hammer, float s);
  void drawSlide(float startX, float startY, float endX, float endY, float lineWidth);
  void drawLetRing(float x, float endX, float y, bool end, float s);
  void drawPalmMute(float x, float endX, float y, bool end, float s);
  void drawHarmonic(float x, float endX, float y, bool end, float s);
  /// `amount` counts quarters of a whole tone.
  void drawBendUp(float x, float y, float amount, float length, float s);
  void drawBendDown(float x, float y, float amount, float length, float s);
  void drawBendVertical(float x, float y, float amount, float s);

  // Fingering diagrams and the menu box

  /// One entry a string, from the left. Fret -1 is not played, 0 is open; fingers run from 0 (thumb) to 4.
  void drawChordDiagram(const std::vector<int>& frets, const std::vector<int>& fingers, float x, float y,
                        float s, CANVAS_COLOR color = DIAGRAM);
  /// Only builds the path; the caller fills or strokes it.
  void drawChordBarre(float x, float y, float height, float width);
  void drawHand(float x, float y, float s, CANVAS_COLOR color);
  /// Two octaves from C with the keys 0 to 23; other notes are left out.
  void drawPianoDiagram(const std::vector<uint8_t>& notes, int x, int y, float s);
  void drawWhiteNote(int x, int y, int note, int width, int height, int blackWidth, int blackHeight);
  void openMenu(const std::string& title, float x, float y, float width, float height, float s);
  void addBouton(float x, float y, float width, float height);

 protected:
  const std::string& id() const { return id_; }
  /// For a platform that can keep pictures. Off in a new canvas.
  void setCaching(bool on) { caching_ = on; }
  /// Forgets the handles, for a platform that has dropped its pictures.
  void clearCaches() { caches_.clear(); }

 private:
  struct State {
    float lineWidth = 1;
    LineCap lineCap = LineCap::Butt;
    StyleContainer strokeStyle{BLACK, 1};
    StyleContainer fillStyle{BLACK, 1};
    Font font;
  };

  void apply(const State& state);

  std::string id_;
  uint32_t width_;
  uint32_t height_;
  State state_;
  State saved_;

  float globalAlpha_ = 1;
  CompositeOperation compositeOperation_ = CompositeOperation::SourceOver;
  LineJoin lineJoin_ = LineJoin::Miter;
  float miterLimit_ = 10;
  float shadowOffsetX_ = 0;
  float shadowOffsetY_ = 0;
  float shadowBlur_ = 0;
  std::string shadowColor_ = "transparent black";

  bool caching_ = false;
  /// Handles by fill hash, stroke hash, glyph and scale step. Per canvas: they mean nothing to another one.
  std::map<std::array<int32_t, 4>, int> caches_;
};

}  // namespace marlo
