#pragma once
// The bottom of the last frame kept as a picture. A frame is recorded as the geometry it hands
// the device (texture and its version, clip, vertices, indices); while a new frame repeats the
// last one, nothing is drawn. Where it first departs, the device either puts the kept picture
// back and draws from there, or draws again from the start and keeps the new common part. What
// moves ends the kept part, so no object has to be marked static: the ground, floor and walls
// below the first walking figure stay cached until one of them changes, the camera moves or the
// screen is resized, and the pixels are the same as drawing everything.

#include <vector>

#include "platform/render_device.h"

namespace platform {

// A device that keeps a picture of its whole output for the unchanged bottom of a frame.
class LayerTarget {
 public:
  virtual ~LayerTarget() = default;
  // Changes with every update of the texture's pixels.
  virtual uint32_t textureVersion(TextureId texture) const = 0;
  // Sends what follows into the picture (false: not now).
  virtual bool BeginLayer() = 0;
  // Puts the picture on the output and keeps it.
  virtual void EndLayer() = 0;
  // Puts the kept picture on the output again (false: none is kept).
  virtual bool RestoreLayer() = 0;
};

struct LayerCommand {
  TextureId texture;
  uint32_t textureVersion;
  bool clipped;
  RectInt clip;
  int firstVertex, vertexCount, firstIndex, indexCount;
};

class LayerCache {
 public:
  struct Recording {
    Color clearColor{};
    int width = 0, height = 0;
    std::vector<LayerCommand> commands;
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;

    void Reset(Color clear, int w, int h);
    // Appends one piece of geometry, its indices relative to its own first vertex.
    void Add(const LayerCommand& head, const RenderVertex* v, const int* idx);
  };

  // Starts recording a frame; false when its output differs from the last one (nothing kept
  // can be reused).
  bool BeginFrame(Color clear, int width, int height);
  Recording& current() { return current_; }
  // Whether command `i` of this frame repeats command `i` of the last one.
  bool RepeatsLast(int i) const;
  // This frame becomes the last one.
  void EndFrame();

  // Commands of the last frame, and of them those the device's kept picture holds (0: none).
  int lastCount() const { return static_cast<int>(last_.commands.size()); }
  int keptCount() const { return kept_; }
  void SetKept(int count) { kept_ = count; }

  // Whether frames are drawn through the cache (on by default; the pixels are the same
  // either way), and the one the frames use (null until a frame on a device that keeps
  // layers). Graphics resets both with the device.
  static void SetEnabled(bool on);
  static bool enabled();
  static LayerCache* Current();
  static LayerCache& ForFrame();
  static void Drop();

  // What the cache did, for tests and benchmarks.
  struct Stats {
    int framesRestored = 0;  // the kept picture put back
    int layersKept = 0;      // a new picture kept
  };
  Stats& stats() { return stats_; }

 private:
  Recording current_, last_;
  int kept_ = 0;
  Stats stats_;
};

}  // namespace platform
