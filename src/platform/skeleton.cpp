/*
 * Plays animations on tracks and turns their current times into part poses. Update advances the
 * tracks and collects notifications in one pending list, which Drain delivers once the tracks have
 * settled; Apply then reads the tracks and writes the skeleton, without moving time. A caller
 * therefore runs Update before Apply each frame. Skeleton keeps only the resulting pose and
 * resolves shown entries to sprites through its current skin.
 */
#include "platform/skeleton.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log.h"

namespace platform {

// --- Skeleton ---

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  poses_.resize(data_->parts.size());
  // The skin must be chosen before the setup pose, which takes the draw order from it.
  skin_ = data_->FindSkin(data_->defaultSkin);
  SetToSetupPose();
}

bool Skeleton::SetSkin(const std::string& skinName) {
  const SkinData* s = data_->FindSkin(skinName);
  if (!s) return false;
  // Only the sprite lookup changes here; the new skin's own draw order takes effect at the next
  // SetSlotsToSetupPose.
  skin_ = s;
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (size_t i = 0; i < poses_.size(); ++i) {
    const PartData& p = data_->parts[i];
    poses_[i].position = p.position;
    poses_[i].rotation = p.rotation;
    poses_[i].scale = p.scale;
    poses_[i].alpha = 1;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  // A part shows the entry bearing its own name until an attachment key replaces it.
  for (size_t i = 0; i < poses_.size(); ++i) poses_[i].attachment = data_->parts[i].name;
  if (skin_ && !skin_->drawOrder.empty()) {
    drawOrder_ = skin_->drawOrder;
  } else {
    drawOrder_.resize(poses_.size());
    for (size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i] = static_cast<int>(i);
  }
}

std::string Skeleton::SpriteOf(int part) const {
  if (!skin_ || part < 0 || part >= static_cast<int>(poses_.size())) return {};
  auto it = skin_->sprites.find(poses_[static_cast<size_t>(part)].attachment);
  return it == skin_->sprites.end() ? std::string() : it->second;
}

// --- Track entries ---

float TrackEntry::AnimationTime() const {
  float d = animation->duration;
  // With a duration of 2, a trackTime of 5 gives 1 when looping and 2 when not. The zero check
  // keeps fmod from returning NaN.
  if (loop) return d > 0 ? std::fmod(trackTime, d) : 0.f;
  return std::min(trackTime, d);
}

bool TrackEntry::IsComplete() const {
  return trackTime >= animation->duration;
}

// --- Animation state ---

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& animationName,
                                                      bool loop) {
  const AnimationData* anim = data_->FindAnimation(animationName);
  if (!anim) {
    Log::Warning("look " + data_->name + " has no animation \"" + animationName + "\"");
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->animation = anim;
  entry->trackIndex = track;
  entry->loop = loop;
  return entry;
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& animationName, bool loop) {
  if (track < 0) return nullptr;
  // The entry is made before the track is touched, so an unknown name leaves the current animation
  // and its queue as they were.
  auto entry = MakeEntry(track, animationName, loop);
  if (!entry) return nullptr;
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
  // Waiting entries are dropped without notifications, as they never started.
  tracks_[static_cast<size_t>(track)].queue.clear();
  Begin(track, entry);
  Drain();
  // The pointer does not own the entry; the track's shared pointer keeps it alive.
  return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& animationName, bool loop,
                                         float delay) {
  if (track < 0) return nullptr;
  auto entry = MakeEntry(track, animationName, loop);
  if (!entry) return nullptr;
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
  Track& t = tracks_[static_cast<size_t>(track)];
  entry->delay = delay;
  // An idle track has nothing to wait for, so the delay is stored but has no effect.
  if (!t.current) {
    Begin(track, entry);
    Drain();
  } else {
    t.queue.push_back(entry);
  }
  return entry.get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[static_cast<size_t>(track)].current.get();
}

// Only queues the notifications; the caller must drain afterwards. The old entry is queued before
// current is overwritten, and the pending list's shared pointers keep it alive until its End has
// been delivered.
void AnimationState::Begin(int track, std::shared_ptr<TrackEntry> entry) {
  Track& t = tracks_[static_cast<size_t>(track)];
  if (t.current) {
    Queue(Kind::Interrupt, t.current);
    Queue(Kind::End, t.current);
  }
  t.current = entry;
  Queue(Kind::Start, std::move(entry));
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Track& t = tracks_[static_cast<size_t>(track)];
  t.queue.clear();
  // Clearing ends the entry without an Interrupt, which is kept for replacement by another
  // animation.
  if (t.current) Queue(Kind::End, std::move(t.current));
  t.current.reset();
  Drain();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
    Track& t = tracks_[static_cast<size_t>(i)];
    t.queue.clear();
    if (t.current) Queue(Kind::End, std::move(t.current));
    t.current.reset();
  }
  // Delivery waits until every track is empty, so a listener that starts an animation here does
  // not have it cleared by this loop.
  Drain();
}

void AnimationState::Update(float delta) {
  // All tracks advance before any listener runs, so callbacks cannot resize tracks_ while
  // AdvanceTrack holds a reference into it.
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) AdvanceTrack(i, delta * timeScale);
  Drain();
}

void AnimationState::AdvanceTrack(int track, float delta) {
  std::shared_ptr<TrackEntry> e = tracks_[static_cast<size_t>(track)].current;
  if (!e) return;
  const AnimationData& a = *e->animation;
  float before = e->trackTime;
  float after = before + delta * e->timeScale * a.speed;
  e->trackTime = after;
  float d = a.duration;

  // Events and loop ends in (before, after]; the very start counts on the first step.
  auto passed = [&](float at) { return (at > before || (before == 0 && at == 0)) && at <= after; };
  // Each k is one pass of the animation, starting at k * d. With d = 2, a looping step from 1.5 to
  // 4.5 covers passes 0 to 2: Complete fires at 2 and 4, and an event at 0.5 fires at 2.5 and 4.5.
  int firstLoop = static_cast<int>(std::floor(before / d));
  // Without looping only pass 0 counts. Once before reaches d, firstLoop exceeds lastLoop and a
  // finished entry reports nothing more.
  int lastLoop = e->loop ? static_cast<int>(std::floor(after / d)) : 0;
  firstLoop = std::max(firstLoop, lastLoop - 8);  // a huge step reports only its last loops
  for (int k = firstLoop; k <= lastLoop; ++k) {
    float base = static_cast<float>(k) * d;
    for (const EventData& ev : a.events) {
      if (passed(base + ev.time)) Queue(Kind::Event, e, &ev);
    }
    if (passed(base + d) && (e->loop || k == 0)) Queue(Kind::Complete, e);
  }

  Track& t = tracks_[static_cast<size_t>(track)];
  if (!t.queue.empty()) {
    const auto& next = t.queue.front();
    // A positive delay is compared with the current entry's own trackTime, so that entry's speed
    // affects the wait. The successor begins at time 0, and at most one queued entry starts per
    // track in an update.
    if (next->delay > 0 ? after >= next->delay : e->IsComplete()) {
      // Copied first, because next refers to the element about to be erased.
      auto n = next;
      t.queue.erase(t.queue.begin());
      Begin(track, std::move(n));
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Placement and opacity restart from setup each time, so offsets do not build up over frames.
  // Shown entries and draw order are not reset: they persist after the animation that set them,
  // until SetSlotsToSetupPose.
  skeleton.SetBonesToSetupPose();
  const size_t parts = skeleton.poses().size();
  constexpr size_t kProps = 6;
  std::vector<std::array<float, kProps>> offsets(parts, std::array<float, kProps>{});
  const std::vector<int>* order = nullptr;
  for (const Track& t : tracks_) {
    const TrackEntry* e = t.current.get();
    if (!e) continue;
    const AnimationData& a = *e->animation;
    float time = e->AnimationTime();
    // A higher track replaces what a lower one did to the same property.
    for (const MotionChannel& c : a.channels) {
      // The cast turns a negative part index into a huge one, so this single test rejects both
      // ends.
      if (static_cast<size_t>(c.part) < parts) {
        offsets[static_cast<size_t>(c.part)][static_cast<size_t>(c.property)] =
            c.Evaluate(time, a.duration);
      }
    }
    for (const AttachmentTimeline& tl : a.attachments) {
      const AttachmentKey* shown = nullptr;
      for (const AttachmentKey& k : tl.keys) {
        // The last listed key at or before the current time wins; ahead of the first key the part
        // keeps what it already shows.
        if (k.time <= time) shown = &k;
      }
      if (shown && static_cast<size_t>(tl.part) < parts) {
        skeleton.poses()[static_cast<size_t>(tl.part)].attachment = shown->name;
      }
    }
    // Tracks are visited in ascending order, so the highest one with a draw order decides it.
    if (!a.drawOrder.empty()) order = &a.drawOrder;
  }
  for (size_t i = 0; i < parts; ++i) {
    PartPose& p = skeleton.poses()[i];
    const auto& o = offsets[i];
    p.position.x += o[static_cast<size_t>(MotionProperty::X)];
    p.position.y += o[static_cast<size_t>(MotionProperty::Y)];
    p.rotation += o[static_cast<size_t>(MotionProperty::Rotation)];
    // Scale is an added offset, not a factor: setup 1 with offset 0.2 gives 1.2.
    p.scale.x += o[static_cast<size_t>(MotionProperty::ScaleX)];
    p.scale.y += o[static_cast<size_t>(MotionProperty::ScaleY)];
    p.alpha = Clamp01(p.alpha + o[static_cast<size_t>(MotionProperty::Alpha)]);
  }
  if (order) skeleton.SetDrawOrder(*order);
}

void AnimationState::Queue(Kind kind, std::shared_ptr<TrackEntry> entry, const EventData* event) {
  pending_.push_back({kind, std::move(entry), event});
}

void AnimationState::Drain() {
  if (draining_) return;  // the outer drain delivers what listeners cause
  draining_ = true;
  // Callbacks can append to pending_, so the loop rechecks its size and works on a copy of the
  // item, which a reallocation would otherwise invalidate.
  for (size_t i = 0; i < pending_.size(); ++i) {
    Pending p = pending_[i];
    // The copy lets callbacks add or remove listeners. Such a change applies from the next
    // notification; a listener removed during this one may still receive it.
    auto listeners = listeners_;
    for (const Listener& l : listeners) {
      if (l.kind != p.kind) continue;
      if (p.kind == Kind::Event) {
        if (l.event) l.event(*p.entry, *p.event);
      } else if (l.entry) {
        l.entry(*p.entry);
      }
    }
  }
  pending_.clear();
  draining_ = false;
}

int AnimationState::AddListener(Listener listener) {
  // Overwrites the 0 passed by the Add methods below; ids are not reused after removal.
  listener.id = nextListenerId_++;
  listeners_.push_back(std::move(listener));
  return listeners_.back().id;
}

int AnimationState::AddStartListener(EntryListener l) {
  return AddListener({0, Kind::Start, std::move(l), nullptr});
}
int AnimationState::AddInterruptListener(EntryListener l) {
  return AddListener({0, Kind::Interrupt, std::move(l), nullptr});
}
int AnimationState::AddEndListener(EntryListener l) {
  return AddListener({0, Kind::End, std::move(l), nullptr});
}
int AnimationState::AddCompleteListener(EntryListener l) {
  return AddListener({0, Kind::Complete, std::move(l), nullptr});
}
int AnimationState::AddEventListener(EventListener l) {
  return AddListener({0, Kind::Event, nullptr, std::move(l)});
}

void AnimationState::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace platform
