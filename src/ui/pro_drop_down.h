#pragma once
// A simple drop-down: a label with the chosen item, and a list that opens and closes on a
// press. At creation one element per item is built from the element template.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/pointer_events.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "ui/ui_event.h"

class DropDownElement : public platform::Component, public platform::IPointerClickHandler {
 public:
  platform::GameObject* checkMask = nullptr;
  platform::Text* itemLabel = nullptr;
  UiEvent<int> OnSelect;
  int itemIndex = 0;

  void OnPointerClick(platform::PointerEventData& data) override;
};

class ProDropDown : public platform::Component, public platform::IPointerClickHandler {
 public:
  platform::Text* labelText = nullptr;
  std::vector<std::string> Items;
  platform::GameObject* dropDownParent = nullptr;   // the open list
  platform::GameObject* dropDownContent = nullptr;  // where the elements go
  platform::Templates::Builder dropDownPrefab;      // builds one element (with a DropDownElement)
  UiEvent<int> OnSelectItem;
  int itemsSelected = 0;

  void SetSelectItem(int index);
  void SetStatusDropDown(bool open);
  bool isOpen() const { return dropDownParent && dropDownParent->activeSelf(); }
  const std::vector<DropDownElement*>& elements() const { return elements_; }

  // Builds the elements; call again after changing Items.
  void BuildElements();
  // Before the first frame, so code that builds the drop-down can fill it in first.
  void Start() override { BuildElements(); }
  void OnPointerClick(platform::PointerEventData& data) override;

 private:
  std::vector<DropDownElement*> elements_;
};
