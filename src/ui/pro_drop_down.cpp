/*
 * Turns Items into clickable elements and keeps the label, the check marks and the chosen index in
 * step. A click on an element travels through its OnSelect to SetSelectItem, which closes the list
 * and then raises OnSelectItem; a click on the drop-down itself toggles the list.
 */
#include "ui/pro_drop_down.h"

#include "platform/engine.h"
#include "platform/log.h"

void DropDownElement::OnPointerClick(platform::PointerEventData&) {
  OnSelect.Invoke(itemIndex);
}

void ProDropDown::BuildElements() {
  for (DropDownElement* e : elements_) platform::Destroy(e->gameObject());
  elements_.clear();
  if (!dropDownContent || !dropDownPrefab) return;
  for (size_t i = 0; i < Items.size(); ++i) {
    platform::GameObject* o = platform::Instantiate(dropDownPrefab, dropDownContent);
    auto* e = o ? o->GetComponent<DropDownElement>() : nullptr;
    if (!e) {
      platform::Log::Error("drop-down element template has no DropDownElement");
      continue;
    }
    // The index is the place in Items, not in elements_, so it stays right even when a failed
    // element was skipped.
    e->itemIndex = static_cast<int>(i);
    if (e->itemLabel) e->itemLabel->text = Items[i];
    if (e->checkMask) e->checkMask->SetActive(static_cast<int>(i) == itemsSelected);
    e->OnSelect.AddListener([this](int index) { SetSelectItem(index); });
    elements_.push_back(e);
  }
  if (labelText && itemsSelected >= 0 && itemsSelected < static_cast<int>(Items.size())) {
    labelText->text = Items[static_cast<size_t>(itemsSelected)];
  }
}

void ProDropDown::SetSelectItem(int index) {
  // An index out of range changes nothing: the list stays as it is and no event is raised.
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  itemsSelected = index;
  SetStatusDropDown(false);
  if (labelText) labelText->text = Items[static_cast<size_t>(index)];
  for (DropDownElement* e : elements_) {
    if (e->checkMask) e->checkMask->SetActive(e->itemIndex == index);
  }
  // Raised last, so listeners see the new state, and raised even when the same item is chosen
  // again.
  OnSelectItem.Invoke(index);
}

void ProDropDown::SetStatusDropDown(bool open) {
  if (dropDownParent) dropDownParent->SetActive(open);
}

void ProDropDown::OnPointerClick(platform::PointerEventData& data) {
  // A click inside the open list belongs to its element.
  for (platform::GameObject* o = data.pointerPress; o && dropDownParent; o = o->parent()) {
    if (o == dropDownParent) return;
  }
  SetStatusDropDown(!isOpen());
}
