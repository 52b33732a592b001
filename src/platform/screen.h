#pragma once
// The game's screen: the phone-shaped area the game draws into, in device pixels, origin at the
// bottom-left, y up. In a window this is the 9:16 area inside the bars; offscreen it is the
// whole target. The backend sets it; tests may set it directly.

namespace platform {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }
  static void SetSize(int width, int height) { width_ = width, height_ = height; }
  static void SetDpi(float dpi) { dpi_ = dpi; }
  static void Reset() { width_ = 1080, height_ = 1920, dpi_ = 160; }

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
  static inline float dpi_ = 160;
};

}  // namespace platform
