#include "production/product_templates.h"

#include "common/animation_spine_controller.h"
#include "platform/collider_2d.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "production/box.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/upgrade_machine_btn.h"
#include "ui/bar_image_animation.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"

namespace {

using platform::GameObject;

GameObject* Child(GameObject* parent, const char* name, bool active = true) {
  GameObject* child = platform::CreateGameObject(name, parent);
  child->SetActive(active);
  return child;
}

template <class T>
T* ChildWith(GameObject* parent, const char* name, bool active = true) {
  return Child(parent, name, active)->AddComponent<T>();
}

LocalizeEvent* LocalizedText(GameObject* parent, const char* name) {
  GameObject* object = Child(parent, name);
  auto* text = object->AddComponent<platform::Text>();
  auto* localize = object->AddComponent<LocalizeEvent>();
  localize->textChange = [text](const std::string& s) { text->SetText(s); };
  return localize;
}

template <class Button>
Button* TapButton(GameObject* parent, const char* name, platform::Vector2 size) {
  GameObject* object = Child(parent, name);
  object->AddComponent<platform::BoxCollider2D>()->size = size;
  return object->AddComponent<Button>();
}

// A pop-up's button takes touches before whatever of the floor lies under it (a machine, a
// character): its renderer, which draws nothing, sorts it with the interface.
template <class Button>
Button* PopupButton(GameObject* parent, const char* name, platform::Vector2 size) {
  Button* button = TapButton<Button>(parent, name, size);
  button->gameObject()->template AddComponent<platform::SpriteRenderer>()->sortingLayerName = "UI";
  return button;
}

// The pop-ups stand above the line's body, clear of its open buttons: a tap on a pop-up's button
// must not land on the button that toggles the pop-up.
constexpr platform::Vector3 kPopupPlace{0, 1.2f, 0};

GameObject* BuildProductLine(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("ProductLine", parent);
  root->AddComponent<platform::SpriteRenderer>();
  auto* line = root->AddComponent<ProductMachineLevel>();

  // The upgrade pop-up: name, level, revenue, cooking time, star progress, level-up button.
  line->content = Child(root, "Content", false);
  line->content->transform().SetLocalPosition(kPopupPlace);
  line->productNameTxt = ChildWith<platform::Text>(line->content, "Name");
  line->productLevelTxt = LocalizedText(line->content, "Level");
  line->productLevelTxt->localizedString = platform::LocalizedString("UI", "level_value");
  line->productGoldReward = ChildWith<platform::Text>(line->content, "Revenue");
  line->productCooldownMake = ChildWith<platform::Text>(line->content, "Cooldown");
  line->productIcon = ChildWith<platform::Image>(line->content, "Icon");
  line->productFillMax = ChildWith<platform::Image>(line->content, "Max");
  line->diamondIcon = ChildWith<platform::Image>(line->content, "Diamond");
  GameObject* bar = Child(line->content, "BarExp");
  auto* barImage = bar->AddComponent<platform::Image>();
  line->barExp = bar->AddComponent<BarImageAnimation>();
  line->barExp->black = barImage;
  line->barExp->icon = ChildWith<platform::Image>(bar, "Rest");
  line->levelUpBtn = PopupButton<UpgradeMachineBtn>(line->content, "LevelUp", {1.6f, 0.6f});
  line->levelUpBtn->btnIcon = line->levelUpBtn->gameObject()->AddComponent<platform::Image>();
  line->productGoldUpgradeTxt = LocalizedText(line->levelUpBtn->gameObject(), "Price");
  line->productGoldUpgradeTxt->localizedString = platform::LocalizedString("UI", "price_label");
  line->costUpgradeLocalized = platform::LocalizedString("UI", "cost_upgrade");
  line->maxLocalized = platform::LocalizedString("UI", "max");

  // The buy pop-up of a locked line.
  line->contentBuyMachine = Child(root, "ContentBuyMachine", false);
  line->contentBuyMachine->transform().SetLocalPosition(kPopupPlace);
  line->openMachineBtn =
      PopupButton<SpringyButtonAnimation>(line->contentBuyMachine, "Buy", {1.6f, 0.6f});
  line->productNewOpenTxt = LocalizedText(line->openMachineBtn->gameObject(), "Price");
  line->productNewOpenTxt->localizedString = platform::LocalizedString("UI", "price_label");
  line->freeLocalized = platform::LocalizedString("UI", "free");
  line->costLocalized = platform::LocalizedString("UI", "cost");
  line->unlockReward = Child(line->contentBuyMachine, "UnlockReward", false);

  line->openContentButton = TapButton<ButtonAnimationClick>(root, "OpenContent", {1.f, 1.f});
  line->openNewContentButton = TapButton<ButtonAnimationClick>(root, "OpenNewContent", {1.f, 1.f});
  line->arrowUp = ChildWith<platform::Image>(line->openContentButton->gameObject(), "Arrow");
  line->popupWorktop = Child(root, "PopupWorktop", false);
  line->popupRevenue = Child(root, "PopupRevenue", false);
  line->levelUpParticle = Child(root, "LevelUpParticle", false);
  line->starFirework = Child(root, "StarFirework", false);
  return root;
}

GameObject* BuildMachine(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("Machine", parent);
  root->AddComponent<platform::SpriteRenderer>();
  auto* machine = root->AddComponent<ProductMachine>();
  machine->machineIcon = ChildWith<platform::SpriteRenderer>(root, "MachineIcon");
  machine->itemMakeIcon = ChildWith<platform::SpriteRenderer>(root, "ItemMake");
  machine->makeProductPos = Child(root, "MakeProductPos");
  machine->openUpgradeBtn = TapButton<ButtonAnimationClick>(root, "OpenUpgrade", {1.f, 1.f});
  for (const char* name : {"Smoke", "Water", "Cut"}) {
    machine->machineMakeParticle.push_back(Child(root, name, false));
  }

  GameObject* boxObject = Child(root, "Box");
  auto* skeleton = boxObject->AddComponent<platform::SkeletonAnimation>();
  skeleton->skeletonDataAsset = "skeletons/box.json";
  auto* box = boxObject->AddComponent<Box>();
  box->animationSpine = boxObject->AddComponent<KVR::Animation::AnimationSpineController>();
  boxObject->AddComponent<platform::BoxCollider2D>()->size = {1.f, 1.f};
  boxObject->AddComponent<SpringyButtonAnimation>();
  machine->boxAnimation = box;
  return root;
}

}  // namespace

void RegisterProductTemplates() {
  platform::Templates::Register(kProductLineTemplate, BuildProductLine);
  platform::Templates::Register(kMachineTemplate, BuildMachine);
}
