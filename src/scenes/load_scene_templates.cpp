/*
 * Builds the scene loader's canvas and three full-screen covers for the change between scenes.
 * Registration only files each builder under a name; the objects are made when that template is
 * spawned. Each cover has its transition component on the root and the visuals below it, and hands
 * the component references to the parts it drives. The covers start out of sight, by zero alpha or
 * an inactive panel, so spawning one does not yet hide the scene.
 */
#include "scenes/load_scene_templates.h"

#include <cmath>

#include "common/load_scene_manager.h"
#include "core/channel_assets.h"
#include "platform/art_palette.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "ui/clound_ui.h"
#include "ui/load_scene_anims.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;

using ui_style::kCenter;
constexpr Color kSky = Color::FromBytes(0xBF, 0xE4, 0xFA);

// With the anchors on the parent's opposite corners, the size delta is measured against the
// parent's size, so zero means an exact fit at any resolution.
GameObject* FullScreen(const char* name, GameObject* parent) {
  GameObject* o = ui::Object(name, parent);
  platform::RectTransform* r = ui::Rect(o);
  r->SetAnchorMin({0, 0});
  r->SetAnchorMax({1, 1});
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
  return o;
}

GameObject* BuildCanvas(GameObject* parent) {
  GameObject* root = ui::Object(KVR::Common::LoadSceneManager::kCanvasTemplate, parent);
  // Higher than the popup canvases at 10 and the development panel at 20, so a transition covers
  // them.
  root->AddComponent<platform::Canvas>()->sortingOrder = 1000;
  root->AddComponent<KVR::Common::LoadSceneManager>();
  return root;
}

// Where the clouds sit when the curtain is closed (canvas units from the screen's centre) and
// how big each is. They overlap so that no sky shows through the middle.
struct CloudSpot {
  Vector2 at;
  float width;
};
constexpr CloudSpot kCloudSpots[] = {
    {{-330, 760}, 820},  {{330, 620}, 860},  {{-260, 300}, 900},  {{360, 120}, 880},
    {{-360, -140}, 860}, {{250, -420}, 920}, {{-300, -700}, 880}, {{340, -860}, 820},
    {{0, 460}, 760},     {{20, -260}, 800},  {{-40, 960}, 780},   {{0, -1000}, 820},
};

GameObject* BuildCloud(GameObject* parent) {
  GameObject* root = FullScreen(kCloudTransition, parent);
  auto* transition = root->AddComponent<KVR::Common::LoadSceneCloud>();
  transition->cloudAudio = &ChannelAssets::Get<AudioPlayEventChannel>("Sound cloud whoosh");
  GameObject* curtain = FullScreen("CloundUI", root);
  auto* group = curtain->AddComponent<platform::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  ui::AddImage(FullScreen("Sky", curtain), "", kSky);
  auto* clouds = curtain->AddComponent<CloundUI>();
  clouds->canvasGroup = group;
  clouds->cloundMoveTime = 0.3f;
  // The curtain opens only when the load is done, never on a stray tap or a close-all.
  clouds->disableAutoHide = true;
  clouds->disableAllAutoHide = true;
  int k = 0;
  for (const CloudSpot& spot : kCloudSpots) {
    // Each cloud's closed place is its slot's origin; it waits at its mark, off screen in the
    // direction it drifts away to, until the curtain first closes.
    GameObject* slot =
        ui::Place(ui::Object("Cloud" + std::to_string(k), curtain), kCenter, spot.at, {0, 0});
    // The floor of 1 keeps a spot at the exact centre from dividing by zero.
    const float len = std::max(1.f, std::sqrt(spot.at.x * spot.at.x + spot.at.y * spot.at.y));
    // A spot on the centre line, such as {0, 460}, counts as right, so it still leaves sideways.
    const float side = spot.at.x < 0 ? -1.f : 1.f;
    // This offset is relative to the slot: mostly sideways, plus a push outward from the screen's
    // centre. For {-260, 300} the length is about 397, which gives roughly {-1381, 378}.
    const Vector2 away{side * 1250.f + spot.at.x / len * 200.f, spot.at.y / len * 500.f};
    GameObject* mark = ui::Place(ui::Object("MovePoint", slot), kCenter, away, {0, 0});
    // The icon starts exactly on its mark, and its height keeps a 360 by 220 shape: 900 wide gives
    // 550 tall.
    GameObject* icon = ui::Place(ui::Object("Icon", slot), kCenter, away,
                                 {spot.width, spot.width * 220.f / 360.f});
    ui::AddImage(icon, "cloud")->raycastTarget = false;
    clouds->clounds.push_back(Clound{icon, mark, {}});
    ++k;
  }
  transition->cloundUI = clouds;
  return root;
}

GameObject* BuildLoading(GameObject* parent) {
  GameObject* root = FullScreen(kLoadingTransition, parent);
  auto* transition = root->AddComponent<KVR::Common::LoadSceneLoading>();
  auto* group = root->AddComponent<platform::CanvasGroup>();
  group->alpha = 0;
  ui::AddImage(FullScreen("Cover", root), "", P::kBackdrop);
  GameObject* label = ui::Place(ui::Object("Text", root), kCenter, {0, 0}, {900, 120});
  ui_style::Localize(ui::AddText(label, "", 64, P::kCream, platform::FontFace::Bold), "UI",
                     "loading");
  transition->canvasGroup = group;
  return root;
}

GameObject* BuildDemo(GameObject* parent) {
  GameObject* root = FullScreen(kDemoTransition, parent);
  auto* transition = root->AddComponent<KVR::Common::AnimLoadSceneDemo>();
  // The group and the inactive state belong to this child panel, not the root, so the transition
  // component's own object stays active while nothing shows.
  GameObject* panel = FullScreen("Panel", root);
  auto* group = panel->AddComponent<platform::CanvasGroup>();
  ui::AddImage(FullScreen("Cover", panel), "", P::kCream);
  GameObject* label = ui::Place(ui::Object("SceneName", panel), kCenter, {0, 0}, {900, 120});
  transition->sceneText = ui::AddText(label, "", 72, P::kInk, platform::FontFace::Bold);
  transition->panelCanvas = group;
  panel->SetActive(false);
  return root;
}

}  // namespace

// The builders name their root objects with these same constants, so a template and its object
// keep one name.
void RegisterLoadSceneTemplates() {
  platform::Templates::Register(KVR::Common::LoadSceneManager::kCanvasTemplate, BuildCanvas);
  platform::Templates::Register(kCloudTransition, BuildCloud);
  platform::Templates::Register(kLoadingTransition, BuildLoading);
  platform::Templates::Register(kDemoTransition, BuildDemo);
}
