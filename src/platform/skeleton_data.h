#pragma once
// A character look: its parts (body, head, held item, ...), the sprites each skin ("Front",
// "Back") puts on them, and its named animations as procedural motion. Loaded from a JSON
// asset; looks that share their motion name a shared set with "motions" and may override
// single animations.
//
//   {"parts": [{"name": "body", "position": [0, 0.35]}, ...],
//    "skins": {"Front": {"sprites": {"body": "guest_body_front", "head_sad": "..."},
//                        "drawOrder": ["item", "body", "head"]}},
//    "motions": "skeletons/human_motions.json",
//    "animations": {"Run_c": {"duration": 0.5, "loop": true, "speed": 1,
//        "motions": [{"part": "body", "property": "y", "wave": "bounce", "amplitude": 0.06,
//                     "cycles": 2}],
//        "attachments": [{"part": "head", "keys": [{"time": 0, "name": "head_talk"}]}],
//        "events": [{"name": "step", "time": 0.25}],
//        "drawOrder": ["body", "head", "item"]}}}

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_curve.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace platform {

struct PartData {
  std::string name;
  Vector3 position;  // setup pose, local to the figure
  float rotation = 0;
  Vector2 scale{1, 1};
};

enum class MotionProperty { X, Y, Rotation, ScaleX, ScaleY, Alpha };
enum class MotionWave {
  Constant,  // offset
  Sine,      // offset + amplitude * sin(2 pi u)
  Bounce,    // offset + amplitude * |sin(pi u)|: a hop per cycle, never below the offset
  Curve,     // offset + curve(time in seconds)
};

// One animated property of one part, added to its setup value.
struct MotionChannel {
  int part = 0;
  MotionProperty property = MotionProperty::Y;
  MotionWave wave = MotionWave::Constant;
  float amplitude = 0;
  float cycles = 1;  // waves per animation length; u = cycles * time / duration + phase
  float phase = 0;   // in cycles
  float offset = 0;
  AnimationCurve curve;

  float Evaluate(float time, float duration) const;
};

// Shows the skin entry `name` on the part from `time` on.
struct AttachmentKey {
  float time = 0;
  std::string name;
};

struct AttachmentTimeline {
  int part = 0;
  std::vector<AttachmentKey> keys;  // time order
};

struct EventData {
  std::string name;
  float time = 0;
};

struct AnimationData {
  std::string name;
  float duration = 1;
  bool loop = true;  // the look's suggestion; whoever plays it decides
  float speed = 1;
  std::vector<MotionChannel> channels;
  std::vector<AttachmentTimeline> attachments;
  std::vector<EventData> events;  // time order
  std::vector<int> drawOrder;     // part indices back to front; empty keeps the current order
};

struct SkinData {
  std::string name;
  // Entry name -> sprite name. A part shows the entry named like itself in the setup pose; an
  // empty sprite or a missing entry draws nothing.
  std::map<std::string, std::string> sprites;
  std::vector<int> drawOrder;  // empty: the parts' order
};

class SkeletonData {
 public:
  std::string name;
  std::vector<PartData> parts;
  std::vector<SkinData> skins;
  std::vector<AnimationData> animations;
  std::string defaultSkin;

  // Cached per resource name for the process; throws ContentError naming file and field.
  static std::shared_ptr<const SkeletonData> Load(std::string_view resourceName);
  static SkeletonData Parse(const Json& json, const std::string& file);

  int FindPart(std::string_view partName) const;  // -1 when absent
  const AnimationData* FindAnimation(std::string_view animationName) const;
  const SkinData* FindSkin(std::string_view skinName) const;

 private:
  void ReadAnimations(const ContentReader& reader, const std::string& key);
};

}  // namespace platform
