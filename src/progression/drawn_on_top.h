#pragma once
// While the guide points at a world target, the target and what it belongs to (its nearest
// ancestor in the depth order: a machine, a line's board) are drawn in front of the floor, so a
// figure walking past never covers what the player is asked to tap. Their layers and orders are
// put back when the guide moves on.

#include <string>
#include <vector>

namespace platform {
class Canvas;
class GameObject;
class Renderer;
class SkeletonRenderer;
}  // namespace platform

class DrawnOnTop {
 public:
  // In front of the floor's figures, behind the lines' pop-ups (order 100 of this layer).
  static constexpr const char* kLayer = "Foreground";
  static constexpr int kFirstOrder = 20;
  static constexpr int kOrderStep = 3;  // room for a skeleton's parts between two drawables

  // Lifts what `target` belongs to, first giving back what was lifted before. A target on a
  // screen canvas is drawn over the map anyway and is left alone.
  void Lift(platform::GameObject* target);
  void Restore();
  // Drops what belongs to an object being destroyed.
  void Forget(platform::GameObject* gone);
  // The object whose drawables are lifted; null when nothing is.
  platform::GameObject* Owner() const { return owner_; }

 private:
  struct Saved {
    platform::GameObject* object = nullptr;
    platform::Renderer* renderer = nullptr;
    platform::SkeletonRenderer* skeleton = nullptr;
    platform::Canvas* canvas = nullptr;
    std::string layer;
    int order = 0;
  };
  static void Apply(const Saved& s, const std::string& layer, int order);

  platform::GameObject* target_ = nullptr;
  platform::GameObject* owner_ = nullptr;
  std::vector<Saved> saved_;
};
