/*
 * Sets up drawing, text and input on SDL2, either on a memory surface or in a real window. For a
 * window, Open creates the window and its renderer, InstallGraphics hands the renderer to a render
 * device and computes the letterboxed viewport, and PumpEvents then uses that viewport to turn
 * mouse and touch positions into game screen points. The offscreen route builds the device on a
 * surface and makes the screen the whole target. Screenshots read back whichever device is
 * installed. The window must outlive the device, so its destructor resets Graphics first.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/letterbox.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_glyph_rasterizer.h"
#include "platform/sdl/sdl_render_device.h"

namespace platform::sdl {
namespace {
void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}
}  // namespace

std::unique_ptr<RenderDevice> CreateOffscreenDevice(int width, int height, std::string* error) {
  // Asks for linear filtering. The hint is read when a texture is created, so it has to be set
  // before any texture is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SetError(error, std::string("cannot make an offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  // The renderer draws straight into the surface's memory, so the surface has to stay alive as
  // long as the renderer. The device takes both and releases them in that order.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SetError(error, std::string("cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<SdlRenderDevice>(renderer, surface, true);
}

std::unique_ptr<GlyphRasterizer> CreateGlyphRasterizer(const std::string& fontDir) {
  return std::make_unique<SdlGlyphRasterizer>(fontDir);
}

bool SavePng(const PixelImage& image, const std::string& path, std::string* error) {
  // The surface borrows the image's pixels without copying. The const_cast is there because SDL
  // takes a plain pointer; saving just reads them, and freeing the surface leaves them alone.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    SetError(error, SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) SetError(error, std::string("cannot write ") + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

bool InstallOffscreen(int width, int height, std::string* error, const std::string& fontDir) {
  auto device = CreateOffscreenDevice(width, height, error);
  // A failure returns before Graphics or Screen is touched, so whatever was installed earlier
  // stays in use.
  if (!device) return false;
  Graphics::Install(std::move(device), CreateGlyphRasterizer(fontDir));
  Screen::SetSize(width, height);
  Graphics::SetViewport({0, 0, width, height});
  return true;
}

bool SaveScreenshot(const std::string& path, std::string* error) {
  PixelImage frame;
  if (!Graphics::device() || !Graphics::device()->ReadPixels(frame)) {
    SetError(error, "the frame could not be read back");
    return false;
  }
  return SavePng(frame, path, error);
}

struct GameWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // owned by the device once graphics are installed
  bool software = false;
  // pointerDown (mouse) and fingerDown (touch) are never both true: a press of either kind is
  // accepted only while both the other kind is up and the game's single pointer is free. A release
  // counts only if its press was accepted.
  bool pointerDown = false;
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  uint64_t lastCounter = 0;
};

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<GameWindow> GameWindow::Open(int width, int height, const std::string& title,
                                             std::string* error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Touches arrive as touches and the mouse as the mouse; no synthetic copies of either.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    SetError(error, std::string("no display: ") + SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    SetError(error, std::string("cannot open the window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(impl->window, 270, 480);
  impl->renderer =
      SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the window falls back to SDL's software one. The flag is
  // passed on to the device, which then draws quads by a different route.
  if (!impl->renderer) {
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    impl->software = true;
  }
  if (!impl->renderer) {
    // The message is taken before the clean-up calls, which could overwrite SDL's last error.
    SetError(error, std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_DestroyWindow(impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

void GameWindow::Raise() {
  SDL_RestoreWindow(impl_->window);
  SDL_RaiseWindow(impl_->window);
}

GameWindow::~GameWindow() {
  // The device owns the renderer; it must go before the window.
  Graphics::Reset();
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::InstallGraphics(const std::string& fontDir) {
  // A null surface tells the device that it draws to a window. From here on the device destroys
  // the renderer, so a second call would give one renderer two owners.
  Graphics::Install(std::make_unique<SdlRenderDevice>(impl_->renderer, nullptr, impl_->software),
                    CreateGlyphRasterizer(fontDir));
  UpdateViewport();
}

void GameWindow::UpdateViewport() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  // With no drawable area the previous screen size and viewport stay in force, so nothing is
  // computed from a zero size.
  if (w <= 0 || h <= 0) return;
  RectInt vp = LetterboxViewport(w, h);
  Screen::SetSize(vp.width, vp.height);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  // Density follows the ratio of pixels to window points, with 160 as the base: 1080 pixels across
  // a 540 point window give 320, and a plain display gives 160.
  Screen::SetDpi(ww > 0 ? 160.f * w / ww : 160.f);
  Graphics::SetViewport(vp);
}

bool GameWindow::PumpEvents() {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  SDL_GetRendererOutputSize(impl_->renderer, &dw, &dh);
  RectInt vp = Graphics::viewport();
  // Window points -> device pixels -> game screen (bottom-left origin).
  auto toScreen = [&](float wx, float wy) {
    // On a window 540 points wide with 1080 pixels, a click at x 270 becomes device pixel 540. The
    // viewport's offset and the upward y axis are dealt with in the next call. The max keeps a
    // zero window size from dividing.
    Vector2 device{wx * dw / std::max(1, ww), wy * dh / std::max(1, wh)};
    return DeviceToScreenPoint(device, vp, Screen::width(), Screen::height());
  };
  SDL_Event e;
  bool running = true;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // The loop goes on after a quit, so events already queued are still delivered before the
        // caller hears of it.
        running = false;
        break;
      // The GPU lost its targets: the next frame draws its bottom again.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The cast gives null when no device is installed or it is of another kind; then there is
        // no layer to forget.
        if (auto* device = dynamic_cast<SdlRenderDevice*>(Graphics::device()))
          device->ForgetLayer();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateViewport();
            break;
          // Like a phone sending the game to the background: the game saves.
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            // Minimizing usually also takes the focus away, so Pause(true) can arrive twice in a
            // row, and Pause(false) likewise on the way back.
            Application::Pause(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
            Application::Pause(false);
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        // Holding the key down sends repeats; skipping them makes one press one step back.
        if (!e.key.repeat &&
            (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
          Input::PushBack();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_X1) {
          Input::PushBack();  // a mouse's back button
          break;
        }
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
            !impl_->fingerDown) {
          impl_->pointerDown = true;
          Input::PushPointerDown(toScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
            impl_->pointerDown) {
          impl_->pointerDown = false;
          Input::PushPointerUp(toScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        // Moves are passed on with no button held as well, so the pointer can hover, but not while
        // a finger is in charge.
        if (e.motion.which != SDL_TOUCH_MOUSEID && !impl_->fingerDown) {
          Input::PushPointerMove(toScreen(e.motion.x, e.motion.y));
        }
        break;
      case SDL_FINGERDOWN:
        // Only the first finger plays; others are ignored until it lifts.
        if (!impl_->fingerDown && !impl_->pointerDown) {
          impl_->fingerDown = true;
          impl_->finger = e.tfinger.fingerId;
          // SDL gives finger positions as fractions from 0 to 1 of the window. Multiplying by the
          // window size turns them into points, so 0.5 on a 540 point window is 270, and toScreen
          // serves mouse and touch alike.
          Input::PushPointerDown(toScreen(e.tfinger.x * ww, e.tfinger.y * wh));
        }
        break;
      case SDL_FINGERMOTION:
        if (impl_->fingerDown && e.tfinger.fingerId == impl_->finger) {
          Input::PushPointerMove(toScreen(e.tfinger.x * ww, e.tfinger.y * wh));
        }
        break;
      case SDL_FINGERUP:
        if (impl_->fingerDown && e.tfinger.fingerId == impl_->finger) {
          impl_->fingerDown = false;
          Input::PushPointerUp(toScreen(e.tfinger.x * ww, e.tfinger.y * wh));
        }
        break;
      default:
        break;
    }
  }
  return running;
}

float GameWindow::FrameSeconds() {
  uint64_t now = SDL_GetPerformanceCounter();
  float dt = 1.f / 60.f;
  // A zero counter marks the first call, which has nothing to measure from and keeps the 1/60
  // second default.
  if (impl_->lastCounter) {
    // The division is done in double because a float would lose precision on large tick counts.
    dt = static_cast<float>(static_cast<double>(now - impl_->lastCounter) /
                            SDL_GetPerformanceFrequency());
  }
  impl_->lastCounter = now;
  // A stall (a dragged window, a debugger) must not become one giant step.
  return std::clamp(dt, 0.f, 0.1f);
}

}  // namespace platform::sdl
