#pragma once
// The character runtime: a Skeleton is one figure's current pose (per part: placement, opacity,
// shown skin entry, and the draw order), an AnimationState plays named animations of the look
// on numbered tracks and poses the skeleton. Higher tracks override the properties they animate.
//
// Notifications, in the order they happen: start (an entry begins), event (a timed event of
// the animation is passed), complete (the end of every loop), interrupt (another animation
// replaced it), end (the entry is gone: replaced, cleared or its track cleared). Listeners may
// start or clear animations; the notifications they cause are delivered after theirs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton_data.h"

namespace platform {

struct PartPose {
  Vector3 position;
  float rotation = 0;
  Vector2 scale{1, 1};
  float alpha = 1;
  std::string attachment;  // skin entry shown on the part
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  const SkinData* skin() const { return skin_; }
  // False (and nothing changes) for a skin the look does not have.
  bool SetSkin(const std::string& skinName);

  void SetToSetupPose();
  void SetBonesToSetupPose();  // placement and opacity
  void SetSlotsToSetupPose();  // shown entries and draw order

  std::vector<PartPose>& poses() { return poses_; }
  const std::vector<PartPose>& poses() const { return poses_; }
  // Part indices, drawn first to last.
  const std::vector<int>& drawOrder() const { return drawOrder_; }
  void SetDrawOrder(std::vector<int> order) { drawOrder_ = std::move(order); }
  // The sprite the current skin gives the part's shown entry; empty draws nothing.
  std::string SpriteOf(int part) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  const SkinData* skin_ = nullptr;
  std::vector<PartPose> poses_;
  std::vector<int> drawOrder_;
};

struct TrackEntry {
  const AnimationData* animation = nullptr;
  int trackIndex = 0;
  bool loop = false;
  float trackTime = 0;  // seconds played, speed applied
  float timeScale = 1;  // on top of the animation's own speed
  float delay = 0;      // queued entries: seconds after the previous one started

  // Time within the animation: wraps when looping, holds at the end otherwise.
  float AnimationTime() const;
  bool IsComplete() const;  // at least one loop played
  const std::string& name() const { return animation->name; }
};

class AnimationState {
 public:
  using EntryListener = std::function<void(TrackEntry&)>;
  using EventListener = std::function<void(TrackEntry&, const EventData&)>;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  float timeScale = 1;

  // Replaces the track's animation (the old one is interrupted and ends). Null with a warning
  // when the look has no such animation.
  TrackEntry* SetAnimation(int track, const std::string& animationName, bool loop);
  // Plays after the track's current entry: `delay` seconds after it started, or when its
  // first loop completes for delay <= 0. Starts at once on an empty track.
  TrackEntry* AddAnimation(int track, const std::string& animationName, bool loop, float delay);
  TrackEntry* GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();
  int TrackCount() const { return static_cast<int>(tracks_.size()); }

  void Update(float delta);
  // Poses `skeleton`: placement from the setup pose plus every animated offset.
  void Apply(Skeleton& skeleton) const;

  int AddStartListener(EntryListener listener);
  int AddInterruptListener(EntryListener listener);
  int AddEndListener(EntryListener listener);
  int AddCompleteListener(EntryListener listener);
  int AddEventListener(EventListener listener);
  void RemoveListener(int id);

 private:
  enum class Kind { Start, Interrupt, End, Complete, Event };
  struct Pending {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    const EventData* event = nullptr;
  };
  struct Listener {
    int id;
    Kind kind;
    EntryListener entry;
    EventListener event;
  };
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };

  std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& animationName, bool loop);
  void Begin(int track, std::shared_ptr<TrackEntry> entry);
  void Finish(std::shared_ptr<TrackEntry> entry, bool interrupted);
  void Queue(Kind kind, std::shared_ptr<TrackEntry> entry, const EventData* event = nullptr);
  void Drain();
  void AdvanceTrack(int track, float delta);
  int AddListener(Listener listener);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<Listener> listeners_;
  std::vector<Pending> pending_;
  int nextListenerId_ = 1;
  bool draining_ = false;
};

}  // namespace platform
