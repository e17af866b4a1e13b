/*
 * Connects the engine to SDL: it opens the window, has a painter draw into it, and translates
 * SDL's events into touches, keys, text and changes between background and foreground.
 * handleEvents drains the queue and handle sorts the events by type. Mouse and fingers meet in
 * touch, which converts window coordinates into those of the visible design. A Display has to
 * exist before a Window is made and must outlive it.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/log/log.h"

namespace desktop {
namespace {

using engine::Key;
using engine::TouchPhase;

/// Leaves room for the title bar and for panels that the desktop does not report.
constexpr float kShareOfScreen = 0.9f;
constexpr int kSmallestSide = 100;
// Real fingers are numbered from one up, so the mouse never shares a number with them.
constexpr std::int64_t kMouseFinger = 0;

// The lanes go by the keys' places, so they lie under the same fingers in any keyboard layout.
constexpr auto kKeys = std::to_array<std::pair<SDL_Scancode, Key>>({
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_J, Key::J},
    {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
});

engine::Size fittedToScreen(engine::Size visible) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  return engine::Viewport({usable.w * kShareOfScreen, usable.h * kShareOfScreen}, visible).size;
}

// SDL reads these attributes while it creates an OpenGL window, so they have to be set before
// that.
void requestFormat(const engine::SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

SDL_Window* openWindow(const std::string& title, engine::Size size) {
  const auto open = [&](Uint32 more) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.width), static_cast<int>(size.height),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | more);
  };
  // When no OpenGL window can be had, for instance in the requested format, a plain one still lets
  // SDL choose another renderer.
  SDL_Window* window = open(SDL_WINDOW_OPENGL);
  return window ? window : open(0);
}

class DesktopDevice : public engine::Device {
 public:
  void vibrate(float /*seconds*/) override {}

  void openUrl(const std::string& url) override {
    logging::info("desktop", "opening " + url);
    if (SDL_OpenURL(url.c_str()) != 0) logging::warning("desktop", "no browser opens " + url);
  }

  void copyToClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

}  // namespace

Display::Display() {
  // Otherwise SDL would report a finger a second time as a mouse, and one tap would count as two
  // touches. Like the hint for the driver, this is set before the video starts.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that brings the window to the front also reach the game as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Keeps SDL from asking the window manager to switch off compositing for this window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left alone, SDL would fall back on a driver that shows nothing. The environment still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("there is no display to open a window on (" + std::string(SDL_GetError()) + ")");
  }
}

Display::~Display() { SDL_Quit(); }

Window::Window(engine::Engine& engine, std::optional<engine::Size> size)
    : engine_(engine), window_(nullptr, SDL_DestroyWindow), renderer_(nullptr, SDL_DestroyRenderer) {
  const engine::Director& director = engine.director();
  requestFormat(director.surfaceFormat());
  // A failed window leaves the renderer null as well, so the one check below covers both failures.
  window_.reset(openWindow(director.viewTitle(), size ? *size : fittedToScreen(director.visibleSize())));
  // Presenting then waits for the display where the driver supports it, and that paces the loop
  // along with FrameClock.
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) throw std::runtime_error("cannot open a window: " + std::string(SDL_GetError()));
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
  painter_.emplace(engine, renderer_.get());
}

void Window::present() { SDL_RenderPresent(renderer_.get()); }

void Window::handleEvents() {
  // An input method may swallow letters, so it is on only while they are text.
  const bool typing = engine_.input().isTyping();
  // Compares first, so that SDL is told about a change and not on each frame.
  if (typing != static_cast<bool>(SDL_IsTextInputActive()))
    (typing ? SDL_StartTextInput : SDL_StopTextInput)();
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Sets a flag; the frame loop finishes its pass before it sees it.
      return engine_.director().quit();
    case SDL_WINDOWEVENT:
      return handleWindowChange(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return handleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                         event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return handleFinger(TouchPhase::Began, event);
    case SDL_FINGERMOTION:
      return handleFinger(TouchPhase::Moved, event);
    case SDL_FINGERUP:
      return handleFinger(TouchPhase::Ended, event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event);
    case SDL_TEXTINPUT:
      return engine_.input().text(event.text.text);
    case SDL_RENDER_DEVICE_RESET:
      // A reset device has lost its textures, so the painter is built anew on the same renderer.
      painter_.emplace(engine_, renderer_.get());
      return;
  }
}

// One change of the window can bring several of these events, such as shown and restored. The
// engine ignores a repeated call, so they need no filtering here.
void Window::handleWindowChange(int change) {
  if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) {
    engine_.enterBackground();
  } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
             change == SDL_WINDOWEVENT_SHOWN) {
    engine_.enterForeground();
  }
}

// Half a unit more aims at the middle of the pixel: a click on pixel 0 lies at 0.5.
void Window::handleMouse(TouchPhase phase, int x, int y) { touch(phase, kMouseFinger, {x + 0.5, y + 0.5}); }

void Window::handleFinger(TouchPhase phase, const SDL_Event& event) {
  // A touch pad moves the mouse, and its fingers are not on the screen.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Keeps the low 32 bits of SDL's number and adds one, so finger 0 becomes 1 and the mouse's 0
  // stays free.
  const std::int64_t finger = kMouseFinger + 1 + static_cast<std::uint32_t>(event.tfinger.fingerId);
  // SDL gives finger positions as shares of the window: 0.5 in a window 600 wide is 300.
  touch(phase, finger, {event.tfinger.x * size().width, event.tfinger.y * size().height});
}

// Keys that are not in the table are ignored. A held key arrives as further key-downs, which are
// passed on marked as repeats.
void Window::handleKey(const SDL_Event& event) {
  for (const auto& [scancode, key] : kKeys) {
    if (scancode != event.key.keysym.scancode) continue;
    if (event.type == SDL_KEYUP) return engine_.input().keyUp(key);
    return engine_.input().keyDown(key, event.key.repeat != 0);
  }
}

void Window::touch(TouchPhase phase, std::int64_t finger, engine::Point pixel) {
  const engine::Viewport viewport(size(), engine_.director().visibleSize());
  const engine::Point inView = pixel - viewport.corner;
  // The bars beside the picture hide what has scrolled out of it.
  const bool onBar =
      inView.x < 0 || inView.y < 0 || inView.x > viewport.size.width || inView.y > viewport.size.height;
  // Just the start of a touch is refused on a bar; a drag that leaves the picture must still
  // report its moves and its end. With the corner at x 200, a press at 150 gives -50 and is
  // dropped.
  if (phase != TouchPhase::Began || !onBar) engine_.input().touch(phase, finger, viewport.fromWindow(pixel));
}

// Measured in window units, like the mouse's coordinates, and not in drawable pixels, which can be
// more numerous on a high-density screen.
engine::Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

std::shared_ptr<engine::Device> makeDevice() { return std::make_shared<DesktopDevice>(); }

}  // namespace desktop
