/*
 * Fills a map with a staged scene: cooks, guests and walking figures, particle effects, coin
 * flights and a talking tutorial guide. BuildDemoEffects creates the objects and hands those the
 * timeline needs to a DemoEffectsDirector. From then on two kinds of routine run side by side: a
 * DemoWalker moves its figure around a loop of points, and the director pays out coins and starts
 * the confetti and fireworks. The gold shown is the director's own running total. The coin
 * template and the AllMagnetControl have to exist before the first payment.
 */
#include "scenes/demo_effects.h"

#include <string>
#include <vector>

#include "common/animation_spine_controller.h"
#include "common/dotween_manager.h"
#include "floor/animation_type.h"
#include "maps/game_layer_update.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/particle_system_renderer.h"
#include "platform/skeleton_animation.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/time.h"
#include "platform/ui_builder.h"
#include "platform/ui_particle.h"
#include "progression/un_mask.h"
#include "ui/all_magnet_control.h"
#include "ui/magnet_coin_control.h"
#include "ui/particle_effects.h"
#include "values/number.h"

namespace {

using KVR::Animation::AnimationSpineController;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
namespace ui = platform::ui;

// Template name that links RegisterCoinIcon with the coin control's prefabs field.
constexpr const char* kCoinIcon = "Demo coin";

// Creates an animated figure at a position local to the parent. The look is a file name:
// "japan_chef" loads skeletons/japan_chef.json. The asset and layer are set before Initialize, and
// the controller is added afterwards so that InitValue finds a finished skeleton.
AnimationSpineController* Figure(GameObject* parent, const std::string& name,
                                 const std::string& look, Vector2 pos, float scale = 1) {
  GameObject* o = platform::CreateGameObject(name, parent);
  o->transform().SetLocalPosition({pos.x, pos.y, 0});
  o->transform().SetLocalScale({scale, scale, 1});
  auto* figure = o->AddComponent<platform::SkeletonAnimation>();
  figure->skeletonDataAsset = "skeletons/" + look + ".json";
  figure->sortingLayerName = "Map";
  figure->Initialize();
  auto* spine = o->AddComponent<AnimationSpineController>();
  spine->InitValue();
  return spine;
}

void Play(AnimationSpineController* figure, AnimationType type) {
  figure->PlayAnimation({AnimationTypeName(type), {}}, true);
}

// Figures take their depth from where they stand, a little in front of what is at their feet.
void Stand(AnimationSpineController* figure, int offset) {
  // Uses the world height, so the result holds for the current position only; a figure that moves
  // needs another call. The offset lifts it within its depth: 3 for walkers, 25 for seated guests.
  float y = figure->transform()->position().y;
  figure->SetAnimOrder("Map", GameLayerUpdate::GetLayerFormY(y) + offset);
}

// Creates a particle effect on the map and starts it at once; the style is set first so that
// playback begins with it. The drawing order comes from the caller and needn't match the effect's
// position.
GameObject* Effect(GameObject* parent, const std::string& name, Vector2 pos,
                   const platform::ParticleStyle& style, int order) {
  GameObject* o = platform::CreateGameObject(name, parent);
  o->transform().SetLocalPosition({pos.x, pos.y, 0});
  auto* system = o->AddComponent<platform::ParticleSystem>();
  system->main = style;
  auto* drawer = o->AddComponent<platform::ParticleSystemRenderer>();
  drawer->sortingLayerName = "Map";
  drawer->sortingOrder = order;
  system->Play();
  return o;
}

// Walks a loop of points: Run_c on the way (the back turned when walking up the map, mirrored
// when walking left), a pause with `restAnim` at each point.
class DemoWalker : public platform::Component {
 public:
  // Has to be set before the first update, together with at least one point: the walk takes the
  // index modulo the number of points.
  AnimationSpineController* figure = nullptr;
  std::vector<Vector3> points;
  // Seconds to wait at the point with the same index. A shorter list is used again from its start,
  // and an empty one gives one second everywhere.
  std::vector<float> rests;
  float speed = 1.6f;
  AnimationType walkAnim = AnimationType::Run_c;
  AnimationType restAnim = AnimationType::Idle;

  // The routine starts here and not on creation, because BuildDemoEffects fills the fields after
  // adding the component.
  void Start() override { StartRoutine(Walk()); }
  // Walking up or down the map changes the depth, so the drawing order is renewed each frame.
  void LateUpdate() override { Stand(figure, 3); }

 private:
  platform::Routine Walk() {
    auto& tweens = KVR::Common::DOTweenManager::Instance();
    // Endless on purpose: with four points the index runs 0, 1, 2, 3 and then 0 again.
    for (size_t i = 0;; i = (i + 1) % points.size()) {
      // The start of a leg is read from where the figure stands, so the first leg works from any
      // starting place.
      Vector3 from = transform()->position(), to = points[i];
      float dx = to.x - from.x, dy = to.y - from.y;
      // A rise of more than 0.3 shows the back. From y 2.0 to 4.35 the rise is 2.35, so Back; on
      // the way down it is negative, so Front.
      figure->SetSkin(dy > 0.3f ? "Back" : "Front");
      Vector3 s = transform()->localScale();
      // A nearly vertical leg keeps the last facing. Otherwise the sign of the x scale is set from
      // the direction and its size kept: moving by -4.6 turns 1 into -1, and a later move to the
      // right gives 1 again.
      if (dx < -0.05f || dx > 0.05f)
        transform()->SetLocalScale({dx < 0 ? -std::abs(s.x) : std::abs(s.x), s.y, 1});
      Play(figure, walkAnim);
      // Linear easing keeps the speed even for the whole leg, to suit a looping walk animation.
      platform::Tween move =
          tweens.TweenMoveVelocity(transform(), to, speed).SetEase(platform::Ease::Linear);
      platform::WaitUntil arrived{[move] { return !move.IsActive(); }};  // named: see WaitUntil
      co_await arrived;
      // The figure turns to the front for the pause, even when it arrived with its back shown.
      figure->SetSkin("Front");
      Play(figure, restAnim);
      co_await platform::WaitForSeconds{rests.empty() ? 1.f : rests[i % rests.size()]};
    }
  }
};

// The show's timeline: the tutorial spotlight first, then coins fly in from the tips and the
// counter order, confetti falls and fireworks go up over the dining room.
class DemoEffectsDirector : public platform::Component {
 public:
  // World objects whose positions the payments start from. BuildDemoEffects fills these fields
  // before Start; the texts, effects and guide may be null, but startPoint has to be set.
  GameObject* tips = nullptr;
  GameObject* order = nullptr;
  platform::Text* goldText = nullptr;
  platform::ParticleSystem* confetti = nullptr;
  platform::ParticleSystem* fireworks = nullptr;
  GameObject* startPoint = nullptr;
  GameObject* guide = nullptr;

  void Start() override { StartRoutine(Show()); }

 private:
  // A world point as a point of the screen canvases (their units are screen pixels).
  void PlaceAtWorld(GameObject* world) {
    // Without a camera or a world object the start point stays where the last payment left it.
    platform::Camera* cam = platform::Camera::main();
    if (!cam || !world) return;
    Vector3 s = cam->WorldToScreenPoint(world->transform().position());
    startPoint->transform().SetPosition({s.x, s.y, 0});
  }

  // Starts a coin flight from a world object to the gold counter. The total isn't raised here: the
  // credit callback is handed to the magnet control, and the gold changes when that calls it. With
  // no AllMagnetControl there is neither a flight nor a credit.
  void Pay(int amount, const std::string& info, GameObject* from, bool animated) {
    PlaceAtWorld(from);
    // Runs after Pay has returned, so the amount is captured by value.
    auto credit = [this, amount] {
      Number add;
      add.SetupData(amount);
      gold_.AddNumberSelf(add);
      if (goldText) goldText->SetText("<b>" + gold_.DisplayNumber() + "</b>");
    };
    AllMagnetControl* all = AllMagnetControl::Instance();
    if (!all) return;
    if (animated) {
      all->StartMagnetControl(MagnetType::COIN, info, &startPoint->transform(), credit);
    } else {
      all->StartMagnetControlNoAnimtion(MagnetType::COIN, info, &startPoint->transform(), credit);
    }
  }

  platform::Routine Show() {
    // The counter's text isn't touched until the first credit, which makes the total 12500 + 340 =
    // 12840.
    gold_.SetupData(12500);
    co_await platform::WaitForSeconds{0.6f};
    Pay(340, "+340", tips, true);
    co_await platform::WaitForSeconds{0.9f};
    // Spotlight, guide and marker go together, 0.6 + 0.9 = 1.5 seconds into the show.
    if (UnMask* unmask = UnMask::Instance()) unmask->RemoveUnmask();
    if (guide) guide->SetActive(false);
    // Found by its path in the active scene; a scene without the marker just carries on.
    if (GameObject* marker =
            platform::Engine::Instance().activeScene().Find("TutorialCanvas/Marker")) {
      marker->SetActive(false);
    }
    if (confetti) confetti->Play();
    if (fireworks) fireworks->Play();
    // A round lasts 1.4 + 1.6 = 3 seconds and pays 120 from the order and 560 from the tips, 680
    // in all.
    for (int round = 0;; ++round) {
      co_await platform::WaitForSeconds{1.4f};
      Pay(120, "", order, false);
      co_await platform::WaitForSeconds{1.6f};
      Pay(560, "+560", tips, true);
      // True for rounds 2, 5, 8 and so on, so the confetti returns about every 9 seconds. The
      // fireworks are not restarted.
      if (round % 3 == 2 && confetti) confetti->Play();
    }
  }

  Number gold_;
};

// Registers the flying coin once; later calls find the name and return.
void RegisterCoinIcon() {
  if (platform::Templates::Has(kCoinIcon)) return;
  platform::Templates::Register(kCoinIcon, [](GameObject* parent) {
    GameObject* icon = ui::Place(ui::Object("Coin", parent), {0.5f, 0.5f}, {0, 0}, {40, 40});
    auto* img = ui::AddImage(icon, "coin");
    img->raycastTarget = false;
    GameObject* label = ui::Place(ui::Object("Amount", icon), {0.5f, 0.5f}, {0, 26}, {140, 32});
    auto* text = ui::AddText(label, "", 20, platform::Color::white(), platform::FontFace::Bold);
    text->outlineColor = platform::Color{0.29f, 0.17f, 0.09f, 1};
    text->outlineWidth = 0.3f;
    // Coin and label both start hidden, so a new instance stays unseen until it is switched on.
    label->SetActive(false);
    icon->SetActive(false);
    return icon;
  });
}

}  // namespace

void BuildDemoEffects(GameObject* map, GameObject* goldIcon, platform::Text* goldText,
                      GameObject* overlay) {
  // Behind the counters: a chef at each stove stirring, the waiter between them chatting.
  const char* looks[] = {"our_town_chef", "our_town_waiter_1", "japan_chef"};
  for (int i = 0; i < 3; ++i) {
    // Gives x positions -3.4, 0 and 3.4; the middle figure is the waiter.
    float x = -3.4f + 3.4f * i;
    auto* figure = Figure(map, i == 1 ? "Waiter" : "Chef", looks[i], {x, 7.15f}, 1.0f);
    Play(figure, i == 1 ? AnimationType::Idle_Talk : AnimationType::Idle_Cook1);
    // Behind the counter (drawn after the wall, before the counter in front).
    figure->SetAnimOrder("Map", GameLayerUpdate::GetLayerFormY(7.8f));
  }
  // The smoke rises at y 7.35 but is sorted as if it stood at y 5, apart from the cooks' own
  // depth. The second one below does the same.
  Effect(map, "Smoke", {-3.25f, 7.35f}, ParticleEffects::Smoke(),
         GameLayerUpdate::GetLayerFormY(5.f));
  Effect(map, "Smoke", {3.55f, 7.35f}, ParticleEffects::Smoke(),
         GameLayerUpdate::GetLayerFormY(5.f));

  // Seated guests, one of them sulking.
  struct Seat {
    float x, y;
    const char* look;
    AnimationType anim;
  };
  const Seat seats[] = {{-3.75f, 3.5f, "our_town_guest_1", AnimationType::Idle},
                        {1.45f, 3.5f, "our_town_guest_4", AnimationType::Sad},
                        {-3.75f, 0.8f, "our_town_guest_3", AnimationType::Idle}};
  for (const Seat& s : seats) {
    auto* figure = Figure(map, "Guest", s.look, {s.x, s.y}, 0.9f);
    Play(figure, s.anim);
    // These guests don't move, so one call is enough.
    Stand(figure, 25);
  }

  // A guest walking in from the door to the counter and away again; a waiter carrying food.
  auto* walker = Figure(map, "Walking guest", "our_town_guest_2", {-4.6f, 2.0f});
  auto* walk = walker->gameObject()->AddComponent<DemoWalker>();
  walk->figure = walker;
  // The last point is where the guest was placed, so the loop closes without a jump. Its longest
  // rest, 1.6 seconds, falls on the second point, at the counter.
  walk->points = {{0.0f, 2.0f, 0}, {0.0f, 4.35f, 0}, {0.0f, 2.0f, 0}, {-4.6f, 2.0f, 0}};
  walk->rests = {0.2f, 1.6f, 0.2f, 0.8f};
  auto* carrier = Figure(map, "Carrying waiter", "our_town_waiter_2", {1.6f, 5.0f});
  auto* carry = carrier->gameObject()->AddComponent<DemoWalker>();
  carry->figure = carrier;
  carry->walkAnim = AnimationType::Run_CarryFood;
  // Ends at the waiter's starting place too; the corner at (4.0, 4.3) is passed twice with a rest
  // of just 0.1 seconds.
  carry->points = {{4.0f, 4.3f, 0}, {4.0f, 2.0f, 0}, {4.0f, 4.3f, 0}, {1.6f, 5.0f, 0}};
  carry->rests = {0.1f, 1.0f, 0.1f, 0.6f};
  carry->speed = 1.9f;

  // Tips glint on their table.
  GameObject* tips = Effect(map, "Tip sparkles", {2.6f, 3.75f}, ParticleEffects::Sparkles(0.4f),
                            GameLayerUpdate::GetLayerFormY(3.3f) + 10);
  // An empty object that marks where the counter's payments start; the tip sparkles serve the
  // other payments the same way.
  GameObject* order = platform::CreateGameObject("Order point", map);
  order->transform().SetLocalPosition({0.2f, 5.2f, 0});

  // The reward fly-in into the gold counter, on the HUD's canvas.
  RegisterCoinIcon();
  // Climbs from the gold icon to the object without a parent, so the caller needn't pass the
  // canvas.
  GameObject* canvasRoot = goldIcon;
  while (canvasRoot->transform().parent())
    canvasRoot = canvasRoot->transform().parent()->gameObject();
  GameObject* fly = ui::Object("CoinFly", canvasRoot);
  auto* control = fly->AddComponent<MagnetCoinControl>();
  // A template name and not an object, so RegisterCoinIcon has to come first.
  control->prefabs = kCoinIcon;
  control->magnetTrans = goldIcon;
  // Ten coins at 30 per second leave within about a third of a second.
  control->totalEmission = 10;
  control->emissionsPerSecond = 30;
  // The curve here falls from 1 to 0.1 and the next one rises from 0.3 to 1: the coins slow down
  // as they burst out, then pick up speed towards the counter.
  control->explodeSession = {0.35f, 0.9f, platform::AnimationCurve::Linear(0, 1, 1, 0.1f)};
  control->magnetSession = {0.6f, 5.5f, platform::AnimationCurve::Linear(0, 0.3f, 1, 1.f)};
  control->minDistance = 0.4f;
  control->isRotate = false;
  GameObject* start = ui::Object("Start", canvasRoot);
  auto* all = canvasRoot->AddComponent<AllMagnetControl>();
  // Slots are indexed by MagnetType. Only COIN is filled below; the others keep their default
  // values.
  all->magnetObjects.resize(5);
  GameObject* ring = ui::Place(ui::Object("Coin ring", goldIcon), {0.5f, 0.5f}, {0, 0}, {10, 10});
  // Lets the particles be drawn as part of the canvas; the confetti and fireworks get the same
  // component.
  ring->AddComponent<platform::UIParticle>();
  auto* ringBurst = ring->AddComponent<platform::ParticleSystem>();
  ringBurst->main = ParticleEffects::StarBurst(100);
  all->magnetObjects[static_cast<int>(MagnetType::COIN)] = {MagnetType::COIN, control, ringBurst,
                                                            nullptr};

  // Confetti over the whole screen and fireworks over the dining room, on the overlay.
  GameObject* rain = ui::Place(ui::Object("Confetti", overlay), {0.5f, 1}, {0, 40}, {10, 10});
  // The emitter sits 40 above the middle of the top edge, so pieces come in from outside the
  // screen.
  rain->AddComponent<platform::UIParticle>();
  auto* confetti = rain->AddComponent<platform::ParticleSystem>();
  confetti->main = ParticleEffects::Confetti(1100, 2.2f, 100);
  GameObject* show = ui::Place(ui::Object("Fireworks", overlay), {0.5f, 0.5f}, {0, -120}, {10, 10});
  show->AddComponent<platform::UIParticle>();
  auto* fireworks = show->AddComponent<platform::ParticleSystem>();
  fireworks->main = ParticleEffects::Fireworks(700, 100);
  // One run of six bursts, started by the director. The last burst is at 2.9 seconds, inside the
  // duration of 3.5; a later one would need a longer duration.
  fireworks->main.loop = false;
  fireworks->main.duration = 3.5f;
  fireworks->main.bursts = {{0, 1}, {0.5f, 1}, {0.9f, 1}, {1.6f, 1}, {2.1f, 1}, {2.9f, 1}};

  // The tutorial guide talks over the spotlight: an interface figure with a speech bubble.
  GameObject* tutorial = platform::Engine::Instance().activeScene().Find("TutorialCanvas");
  // Stays null in a scene without a TutorialCanvas, and the director then has no guide to hide.
  GameObject* guide = nullptr;
  if (tutorial) {
    guide = ui::Place(ui::Object("Guide", tutorial), {0, 0}, {0, 0}, {10, 10});
    GameObject* body = ui::Place(ui::Object("Figure", guide), {0, 0}, {150, 1000}, {10, 10});
    // Canvas units are pixels, so a figure drawn at map scale would be tiny without this
    // enlargement.
    body->transform().SetLocalScale({150, 150, 1});
    // The canvas version of the skeleton, set up in the same order as in Figure: asset,
    // Initialize, then the controller.
    auto* figure = body->AddComponent<platform::SkeletonGraphic>();
    figure->skeletonDataAsset = "skeletons/guide.json";
    figure->Initialize();
    auto* talk = body->AddComponent<AnimationSpineController>();
    talk->InitValue();
    Play(talk, AnimationType::Idle_Talk);
    GameObject* bubble = ui::Place(ui::Object("Say", guide), {0, 0}, {440, 1170}, {400, 140});
    ui::AddImage(bubble, "panel", platform::Color::white(), platform::ImageType::Sliced)
        ->raycastTarget = false;
    ui::AddText(bubble, "Tap <color=#E07F1E><b>Upgrade</b></color>\nto earn more!", 38,
                platform::Color{0.36f, 0.23f, 0.14f, 1}, platform::FontFace::Regular);
  }

  // Created last, when the objects it drives exist. It has no parent, so hiding the map or a
  // canvas doesn't stop the timeline.
  auto* director =
      platform::CreateGameObject("Effects director")->AddComponent<DemoEffectsDirector>();
  director->tips = tips;
  director->order = order;
  director->goldText = goldText;
  director->confetti = confetti;
  director->fireworks = fireworks;
  director->startPoint = start;
  director->guide = guide;
}
