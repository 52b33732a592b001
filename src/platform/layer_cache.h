#pragma once
// The bottom of the last frame kept as a picture. A frame is recorded as the geometry it hands
// the device (texture and its version, clip, vertices, indices); while a new frame repeats the
// last one, nothing is drawn. Where it first departs, the device either puts the kept picture
// back and draws from there, or draws again from the start and keeps the new common part. What
// moves ends the kept part, so no object has to be marked static: the ground, floor and walls
// below the first walking figure stay cached until one of them changes, the camera moves or the
// screen is resized, and the pixels are the same as drawing everything.
//
// A device whose output still holds the last frame (offscreen: the memory surface) can be
// patched instead: only the pixels under pieces that changed are drawn again, from the kept
// picture up. Each piece is blended pixel by pixel, so a pixel no changed piece covers gets the
// same pieces in the same order as last frame, and keeps its colour. The pieces over a changed
// area are drawn whole (a clip would move the scaled copies' sampling), and what they spill
// outside it is put back.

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

  // Frames shown so far; with `HoldsLastFrame`, the output still holds the last one shown
  // until the next frame draws on it.
  virtual int framesPresented() const { return 0; }
  virtual bool HoldsLastFrame() const { return false; }
  // A patch of the shown frame: keeps the output's pixels in `touched` and puts the kept
  // picture in `area` (inside `touched`); the end puts back what was drawn in `touched` outside
  // `area`.
  // While a patch is in hand, the device clips the quads of `LayerCommand::fillsOnly` pieces
  // to `area`.
  virtual void BeginPatch(RectInt /*area*/, RectInt /*touched*/) {}
  virtual void EndPatch() {}
};

struct LayerCommand {
  TextureId texture;
  uint32_t textureVersion;
  bool clipped;
  RectInt clip;
  int firstVertex, vertexCount, firstIndex, indexCount;
  // The output pixels it may touch (a pixel of margin around its geometry, inside its clip and
  // the output); empty when it touches none.
  RectInt bounds;
  // Untextured axis-aligned quads of one colour each: the device fills them as rectangles,
  // which a clip cuts without changing a pixel, so a patch clips them to its area.
  bool fillsOnly = false;
};

// Whether `idx[0..5]` are a quad in the order the batcher gives them (a, a+1, a+2, a, a+2, a+3;
// corners bottom-left, top-left, top-right, bottom-right).
bool IsQuad(const int* idx);
// Whether the quad's corners and uv are axis-aligned and its corners share one colour.
bool IsAlignedOneColour(const RenderVertex* q);

bool RectsOverlap(const RectInt& a, const RectInt& b);
RectInt RectUnion(const RectInt& a, const RectInt& b);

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

  // The areas whose pixels differ from the last frame's, when only commands after the first
  // `from` of either frame changed: the bounds of the commands of either frame left over when
  // the two lists are matched in order, merged where they overlap. False when they cover more
  // than `most` of the output (drawing it all is as cheap).
  bool ChangedAreas(int from, float most, std::vector<RectInt>& areas) const;
  // Whether commands `i` of this frame and `j` of the last one draw the same.
  bool Same(int i, int j) const;
  // The device's frame count when the last frame was drawn (-1: not known).
  int lastPresented() const { return lastPresented_; }
  void SetLastPresented(int n) { lastPresented_ = n; }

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
    int framesPatched = 0;   // only the changed areas drawn
  };
  Stats& stats() { return stats_; }

 private:
  Recording current_, last_;
  int kept_ = 0;
  int lastPresented_ = -1;
  Stats stats_;
};

}  // namespace platform
