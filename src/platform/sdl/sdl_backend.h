#pragma once
// The SDL2 backend as the game binary and the tests see it: no SDL types here.
//  - Offscreen: the software renderer on a memory surface; works without a display.
//  - Window: a resizable portrait window that keeps the phone's 9:16 screen with bars on the
//    sides (or top and bottom), drawn at the window's full pixel density; mouse and touch both
//    drive the one pointer.

#include <memory>
#include <string>

#include "platform/glyph_rasterizer.h"
#include "platform/render_device.h"

namespace platform::sdl {

std::unique_ptr<RenderDevice> CreateOffscreenDevice(int width, int height,
                                                    std::string* error = nullptr);
std::unique_ptr<GlyphRasterizer> CreateGlyphRasterizer(const std::string& fontDir = "");
bool SavePng(const PixelImage& image, const std::string& path, std::string* error = nullptr);

// Installs Graphics on an offscreen device of this size; the screen is the whole target.
bool InstallOffscreen(int width, int height, std::string* error = nullptr,
                      const std::string& fontDir = "");
// Reads the last frame back and writes it as PNG.
bool SaveScreenshot(const std::string& path, std::string* error = nullptr);

class GameWindow {
 public:
  static std::unique_ptr<GameWindow> Open(int width, int height, const std::string& title,
                                          std::string* error = nullptr);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Installs Graphics on the window's renderer (call once after Open).
  void InstallGraphics(const std::string& fontDir = "");
  // Handles window and input events; false once the player closed the window.
  bool PumpEvents();
  // Seconds since the previous call (the first call gives one 60 Hz frame).
  float FrameSeconds();
  // Back from the taskbar and in front of the other windows, with the focus if the desktop
  // gives it.
  void Raise();

 private:
  struct Impl;
  explicit GameWindow(std::unique_ptr<Impl> impl);
  void UpdateViewport();
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
