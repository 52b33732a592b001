/*
 * Leads the player through a tutorial stage with an arrow over a target, an optional spotlight
 * around it and a speech box whose line is typed out. Show and ShowMessage start a stage; from
 * then on LateUpdate calls Retarget, and the arrow, spotlight, camera and box follow the target it
 * picks. A line travels from the localised reference through `textChange` to Say, and Update
 * reveals it. Hide ends the stage but leaves the spotlight's removal to LateUpdate.
 * BuildTutorialGuide creates the objects and wires them together.
 */
#include "progression/tutorial_guide.h"

#include <algorithm>
#include <cmath>

#include "common/animation_spine_controller.h"
#include "floor/animation_type.h"
#include "maps/camera_auto_scale.h"
#include "platform/art_palette.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/screen.h"
#include "platform/skeleton_animation.h"
#include "platform/time.h"
#include "platform/touch_camera.h"
#include "platform/tween.h"
#include "platform/ui_builder.h"
#include "progression/free_lock_hint.h"
#include "progression/un_mask.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/noti.h"
#include "ui/ui_style.h"

namespace ui = platform::ui;
using KVR::Animation::AnimationSpineController;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kArrowSize = 110;
constexpr float kArrowGap = 16;  // screen pixels between the target's top and the arrow's tip

// In UTF-8 the bytes after the first of a character have the top bits 10, that is 0x80 to 0xBF.
// Counting the other bytes counts code points: "ế" has three bytes and counts as one.
bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

size_t CodePoints(const std::string& s) {
  return static_cast<size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

// The first `n` code points of `s` (Vietnamese lines are mostly multi-byte).
std::string Prefix(const std::string& s, size_t n) {
  // `seen` grows only on bytes that start a code point, and the loop stops at the start of number
  // `n`, so a character is not cut in half. For "aếb" and n = 2 it stops at byte 4, the "b". If
  // `n` is not below the count, the whole string comes back.
  size_t i = 0;
  for (size_t seen = 0; i < s.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[i])) && seen++ == n) break;
  }
  return s.substr(0, i);
}

platform::Canvas* ScreenCanvasOf(GameObject* target) {
  auto* canvas = target->GetComponentInParent<platform::Canvas>();
  if (!canvas || canvas->effectiveRenderMode() == platform::RenderMode::WorldSpace) return nullptr;
  return canvas;
}

void PlayFigure(AnimationSpineController* figure, AnimationType type) {
  if (figure) figure->PlayAnimation({AnimationTypeName(type), {}}, true);
}

}  // namespace

Vector3 TutorialGuide::ScreenPointAbove(GameObject* target) {
  const platform::Rect r = UnMask::ScreenRect(target);
  return {r.center().x, r.yMax(), 0};
}

// A target on a screen canvas counts as in view, since moving the camera would not move it; so
// does any target when there is no main camera. For the rest only the object's position is tested,
// not its extent, with the screen's edges included.
bool TutorialGuide::InView(GameObject* target) {
  if (ScreenCanvasOf(target)) return true;
  platform::Camera* cam = platform::Camera::main();
  if (!cam) return true;
  Vector3 p = cam->WorldToScreenPoint(target->transform().position());
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(platform::Screen::width()) &&
         p.y <= static_cast<float>(platform::Screen::height());
}

void TutorialGuide::Awake() {
  instance_ = this;
  GameObject::AddDestroyedObserver(&TutorialGuide::Forget);
}

// Runs for destroyed objects in general, not just targets, and drops the raw pointers the guide
// holds to them. It is static and goes through `instance_`, so it does nothing once OnDestroy has
// cleared that. The next LateUpdate then picks another target.
void TutorialGuide::Forget(GameObject* gone) {
  if (!instance_) return;
  std::erase(instance_->targets_, gone);
  if (instance_->current_ == gone) instance_->current_ = nullptr;
  instance_->lifted_.Forget(gone);
}

// Starts a stage in place of the one before it. The old `onNext_` goes first, so a button cannot
// end a stage that is already replaced. Clearing `current_` makes Retarget treat even the same
// button as newly chosen. An empty key hides the box and stops the typing.
void TutorialGuide::Show(std::vector<GameObject*> targets, const std::string& messageKey,
                         std::optional<float> cameraY, std::optional<float> spotlightRate) {
  onNext_ = nullptr;
  ShowMessageButtons(false);
  targets_ = std::move(targets);
  current_ = nullptr;
  spotlightRate_ = spotlightRate;
  // Cancels the removal a Hide in this frame has queued. A stage with a spotlight then takes over
  // the open hole, and one without closes it now.
  unspotPending_ = false;
  if (!spotlightRate_) Unspot();
  shown_ = true;
  if (pointer) pointer->SetActive(false);  // until a target is chosen
  if (cameraY) EaseCamera(*cameraY);
  if (box) box->SetActive(!messageKey.empty());
  if (!messageKey.empty() && localize) {
    localize->localizedString.SetReference(kMessageTable, messageKey);
    localize->Refresh();
  } else {
    Say("");
  }
  Retarget();
}

void TutorialGuide::ShowMessage(const std::string& messageKey, std::function<void()> onNext) {
  Show({}, messageKey);
  // Set after Show, which clears the callback and hides the message buttons.
  onNext_ = std::move(onNext);
  // Nothing to point at, so the box keeps to the bottom of the screen.
  if (box) ui::Place(box, {0.5f, 0}, {0, 300}, {1000, 300});
  // Must match the placement above, because PlaceBox moves the box only when this flag changes.
  boxAtTop_ = false;
  ShowMessageButtons(true);
}

void TutorialGuide::ShowMessageButtons(bool shown) {
  if (blocker) blocker->SetActive(shown);
  if (skipButton) skipButton->gameObject()->SetActive(shown);
  if (nextButton) nextButton->gameObject()->SetActive(shown);
}

// The first press during typing completes the line; a press after that acts as Next. Update stops
// once `typed_` equals `count_`, so the figure has to be set to idle here.
void TutorialGuide::Skip() {
  if (!shown_) return;
  if (!IsTyping()) {
    PressNext();
    return;
  }
  typed_ = count_;
  if (text) text->SetText(full_);
  PlayFigure(figure, AnimationType::Idle);
}

void TutorialGuide::PressNext() {
  // Taken first: the stage it ends may show the next message at once.
  std::function<void()> next = std::move(onNext_);
  // A moved-from std::function has an unspecified value, so it is emptied outright.
  onNext_ = nullptr;
  if (next) next();
}

void TutorialGuide::Hide() {
  onNext_ = nullptr;
  ShowMessageButtons(false);
  shown_ = false;
  targets_.clear();
  current_ = nullptr;
  lifted_.Restore();
  // Lifted at the end of the frame: a stage chained to this click may point at the same
  // button, and the hole stays open for it.
  unspotPending_ = true;
  if (noti) noti->StopNoti();
  if (pointer) pointer->SetActive(false);
  if (box) box->SetActive(false);
  full_.clear();
  count_ = typed_ = 0;
}

// Restarts the typing with a new line. An empty one leaves `count_` at 0, so Update has nothing to
// reveal and the figure is not set talking.
void TutorialGuide::Say(const std::string& line) {
  full_ = line;
  count_ = CodePoints(full_);
  typed_ = 0;
  typing_ = 0;
  if (text) text->SetText("");
  if (!full_.empty()) PlayFigure(figure, AnimationType::Idle_Talk);
}

// The order of `targets_` is a priority: the first one active in the hierarchy wins. Running again
// each frame lets the arrow move on when a panel opens or closes.
void TutorialGuide::Retarget() {
  GameObject* next = nullptr;
  for (GameObject* t : targets_) {
    if (t && t->activeInHierarchy()) {
      next = t;
      break;
    }
  }
  // A target that went while pointed at leaves current_ empty with the screen still held.
  const bool held = spotlight && spotlight->IsUp() && spotlightRate_;
  // An unchanged target needs no work. When both are null, the method goes on only if the
  // spotlight is still held, so that Spot can lower it.
  if (next == current_ && (current_ || !held)) return;
  current_ = next;
  lifted_.Lift(current_);
  if (pointer) pointer->SetActive(current_ != nullptr);
  Spot();
  // Bounced once shown: the marker hides itself when it first wakes.
  if (current_ && noti && !noti->IsPlay()) noti->PlayNoti();
  // Checked only when the target changes, so the camera is not pulled back on later frames.
  if (current_ && !InView(current_)) EaseCamera(current_->transform().position().y);
}

void TutorialGuide::Spot() {
  if (!spotlight || !spotlightRate_) return;
  if (!current_) {
    Unspot();
    return;
  }
  // A new stage may point at the button already in the hole; Execute is then not started again.
  if (spotlight->IsUp() && spotlight->Target() == current_) return;
  if (platform::Camera* cam = platform::Camera::main()) {
    spotlight->mobileTouchCamera = cam->GetComponent<platform::MobileTouchCamera>();
    spotlight->cameraAutoScale = cam->GetComponent<CameraAutoScale>();
  }
  spotlight->Execute(current_, *spotlightRate_, kSpotlightDelay);
}

void TutorialGuide::Unspot() {
  // Only a spotlight that is up gives the camera back: panning may be held off for another
  // reason.
  if (spotlight && spotlight->IsUp()) spotlight->RemoveUnmask();
}

// Moves the camera in y only: x and z are read afresh at each step. With pan limits, a request for
// y 12 that ClampToBoundary cuts to 9 eases to 9.
void TutorialGuide::EaseCamera(float y) {
  platform::Camera* cam = platform::Camera::main();
  if (!cam) return;
  platform::Transform* t = cam->transform();
  auto* touch = cam->GetComponent<platform::MobileTouchCamera>();
  const Vector3 from = t->position();
  if (touch) {  // ease to where the pan limits let the camera rest, so nothing snaps after
    t->SetPosition({from.x, y, from.z});
    touch->ClampToBoundary();
    y = t->position().y;
    t->SetPosition(from);
  }
  const bool panning = touch && touch->enabled();
  if (touch) touch->SetEnabled(false);
  platform::Tween::KillTweensOf(this);
  platform::Tween::Float(from.y, y, kCameraMoveSeconds,
                         [t](float v) {
                           Vector3 p = t->position();
                           t->SetPosition({p.x, v, p.z});
                         })
      .SetEase(platform::Ease::OutQuad)
      .SetTarget(this)
      .SetLink(gameObject())
      .OnComplete([this, touch, panning] {
        // Under the spotlight the camera stays put until the stage is done.
        const bool spotlit = spotlight && spotlight->IsUp();
        if (touch && panning && !spotlit) touch->SetEnabled(true);
      });
}

// The target's top edge decides: on a screen 1920 high, a top at 600 is below 960, so the box goes
// up. The flag saves placing it again each frame.
void TutorialGuide::PlaceBox() {
  if (!box || !current_) return;
  // The box sits on the half of the screen the target is not on.
  const bool top = ScreenPointAbove(current_).y < platform::Screen::height() * 0.5f;
  if (top == boxAtTop_) return;
  boxAtTop_ = top;
  if (top) {
    ui::Place(box, {0.5f, 1}, {0, -240}, {1000, 300});
  } else {
    ui::Place(box, {0.5f, 0}, {0, 300}, {1000, 300});
  }
}

// A line takes `typeSeconds` whatever its length. With 40 code points and 2 seconds, 0.5 seconds
// gives a share of 0.25 and 10 code points. Rounding up shows the first one as soon as time has
// passed; a `typeSeconds` of 0 shows the whole line at once.
void TutorialGuide::Update() {
  if (!shown_ || typed_ >= count_) return;
  typing_ += platform::Time::deltaTime();
  const float share = typeSeconds > 0 ? std::min(1.f, typing_ / typeSeconds) : 1.f;
  const auto n = static_cast<size_t>(std::ceil(share * static_cast<float>(count_)));
  if (n == typed_) return;
  typed_ = n;
  if (text) text->SetText(Prefix(full_, typed_));
  if (typed_ >= count_) PlayFigure(figure, AnimationType::Idle);
}

void TutorialGuide::LateUpdate() {
  // Stands before the `shown_` test, because Hide has already cleared that flag.
  if (unspotPending_) {
    unspotPending_ = false;
    Unspot();
  }
  if (!shown_) return;
  Retarget();
  if (!current_ || !pointer) return;
  Vector3 p = ScreenPointAbove(current_);
  // Scales the arrow's offset with its canvas: at a scale factor of 2 its middle stands (16 + 55)
  // * 2 = 142 pixels above the target's top.
  float k = 1;
  if (auto* canvas = pointer->GetComponentInParent<platform::Canvas>()) k = canvas->scaleFactor();
  // The arrow's pivot is its middle: lift it by half its height over the target's top.
  pointer->transform().SetPosition({p.x, p.y + (kArrowGap + kArrowSize * 0.5f) * k, 0});
  PlaceBox();
}

// The camera tween's callback uses this object, so it is stopped here. The instance is cleared
// only if it is still this one, which keeps a newer guide in place.
void TutorialGuide::OnDestroy() {
  platform::Tween::KillTweensOf(this);
  if (instance_ == this) instance_ = nullptr;
}

// Sibling order matters: later children draw over earlier ones, so the speech box and its buttons
// stay above the blocker. The callbacks capture `guide` as a raw pointer and sit on children of
// the overlay that carries it.
TutorialGuide* BuildTutorialGuide() {
  GameObject* overlay = ui::ScreenCanvas("TutorialCanvas", 10);
  auto* guide = overlay->AddComponent<TutorialGuide>();
  overlay->AddComponent<FreeLockHint>();

  GameObject* dim = ui::Object("Spotlight", overlay);
  ui::Rect(dim)->Stretch();
  auto* dimGroup = dim->AddComponent<platform::CanvasGroup>();
  GameObject* hole = ui::Place(ui::Object("Hole", dim), {0.5f, 0.5f}, {0, 0}, {100, 100});
  guide->spotlight = dim->AddComponent<UnMask>();
  guide->spotlight->mask = ui::Rect(hole);
  guide->spotlight->maskImage = ui::AddImage(hole, "spot_hole");
  guide->spotlight->canvasGroup = dimGroup;
  guide->spotlight->rateStartDistance = 4;
  guide->spotlight->speed = 0.35f;
  guide->spotlight->BuildPanels(platform::Palette::kSpotlight, nullptr);
  guide->spotlight->RemoveUnmask();  // hidden, letting taps through, until a stage points

  GameObject* holder = ui::Place(ui::Object("PointerHolder", overlay), {0.5f, 0.5f}, {0, 0},
                                 {kArrowSize, kArrowSize});
  GameObject* arrow =
      ui::Place(ui::Object("Pointer", holder), {0.5f, 0.5f}, {0, 0}, {kArrowSize, kArrowSize});
  // Lets taps through to the target under the arrow.
  ui::AddImage(arrow, "arrow_down")->raycastTarget = false;
  auto* arrowGroup = arrow->AddComponent<platform::CanvasGroup>();
  guide->noti = arrow->AddComponent<Noti>();
  guide->noti->canvasGroup = arrowGroup;
  guide->pointer = holder;  // the holder follows the target, the arrow bounces inside it
  holder->SetActive(false);

  // Under the box, catching the taps beside it while a message stage talks.
  GameObject* blocker = ui::Object("MessageBlocker", overlay);
  ui::Rect(blocker)->Stretch();
  ui::AddImage(blocker, "", platform::Color{0, 0, 0, 0});
  blocker->SetActive(false);
  guide->blocker = blocker;

  GameObject* box = ui::Place(ui::Object("SpeechBox", overlay), {0.5f, 0}, {0, 300}, {1000, 300});
  GameObject* body = ui::Place(ui::Object("Guide", box), {0, 0}, {130, -40}, {10, 10});
  body->transform().SetLocalScale({130, 130, 1});
  auto* skeleton = body->AddComponent<platform::SkeletonGraphic>();
  skeleton->skeletonDataAsset = "skeletons/guide.json";
  skeleton->Initialize();
  guide->figure = body->AddComponent<AnimationSpineController>();
  guide->figure->InitValue();
  GameObject* bubble = ui::Place(ui::Object("Say", box), {1, 0.5f}, {0, 10}, {720, 200});
  ui::AddImage(bubble, "panel", platform::Color::white(), platform::ImageType::Sliced)
      ->raycastTarget = false;
  GameObject* line = ui::Place(ui::Object("Text", bubble), {0.5f, 0.5f}, {0, 0}, {660, 170});
  guide->text = ui::AddText(line, "", 38, platform::Color{0.36f, 0.23f, 0.14f, 1},
                            platform::FontFace::Regular);
  guide->localize = line->AddComponent<LocalizeEvent>();
  // The resolved line goes to Say and not straight to the label, which would show it whole at
  // once.
  guide->localize->textChange = [guide](const std::string& s) { guide->Say(s); };
  guide->skipButton = ui_style::Button<ButtonAnimationClick>(bubble, "Skip", "button_blue", {1, 1},
                                                             {-80, 10}, {170, 76});
  ui_style::Caption(guide->skipButton->gameObject(), "tutorial_skip", 34, {0.5f, 0.5f}, {0, 2},
                    {160, 64});
  guide->skipButton->onButtonClick.AddListener([guide] { guide->Skip(); });
  guide->nextButton = ui_style::Button<SpringyButtonAnimation>(bubble, "Next", "button_green",
                                                               {1, 0}, {-80, -10}, {170, 76});
  GameObject* nextLabel = ui_style::Caption(guide->nextButton->gameObject(), "tutorial_next", 34,
                                            {0.5f, 0.5f}, {0, 2}, {160, 64})
                              ->gameObject();
  // Unlike Skip, Next moves on even while the line is still being typed.
  guide->nextButton->onButtonClick.AddListener([guide] { guide->PressNext(); });
  // The label nudges the player on, to the right and back.
  platform::Tween::LocalMoveX(&nextLabel->transform(), 14, 0.4f)
      .SetLoops(-1, platform::LoopType::Yoyo)
      .SetLink(nextLabel);
  guide->skipButton->gameObject()->SetActive(false);
  guide->nextButton->gameObject()->SetActive(false);
  box->SetActive(false);
  guide->box = box;
  return guide;
}
