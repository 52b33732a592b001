/*
 * Keeps a text in step with a localized string through one subscription, whose id is handler_,
 * with 0 for none. Subscribing needs both registration and no awaited variables, so whichever of
 * OnRegisterEvent and Refresh comes last does it. For an entry with variables the order is
 * SetReferenceWithVariables, Add, then Refresh.
 */
#include "ui/localize_event.h"

#include "platform/text.h"

void LocalizeEvent::Add(const std::string& name, const platform::LocalizedString& value) {
  localizedString.Add(name, value);
}

void LocalizeEvent::Add(const std::string& name, const std::string& value) {
  localizedString.Add(name, value);
}

void LocalizeEvent::Add(const std::string& name, int value) {
  localizedString.Add(name, value);
}

void LocalizeEvent::Refresh() {
  if (awaitingVariables_) {
    awaitingVariables_ = false;
    // Subscribing evaluates and writes the text; before registration there is nowhere to
    // write it, and registration subscribes.
    if (registered_) Subscribe();
    return;
  }
  localizedString.RefreshString();
}

void LocalizeEvent::SetReferenceWithVariables(const std::string& table, const std::string& entry) {
  // Dropped before the reference changes, so the new entry is not written out while its variables
  // are still unset.
  if (handler_) localizedString.RemoveStringChanged(handler_);
  handler_ = 0;
  awaitingVariables_ = true;
  localizedString.SetReference(table, entry);
}

void LocalizeEvent::OnRegisterEvent() {
  if (registered_) return;
  registered_ = true;
  if (!textChange) {
    if (auto* own = GetComponent<platform::Text>()) {
      // Same object: the text goes with this component, never before it.
      textChange = [own](const std::string& text) { own->SetText(text); };
    }
  }
  if (!awaitingVariables_) Subscribe();
}

void LocalizeEvent::Subscribe() {
  // Keeps a repeated call from adding a second handler and losing the first one's id.
  if (handler_) return;
  handler_ =
      localizedString.AddStringChanged([this](const std::string& text) { OnStringChanged(text); });
}

void LocalizeEvent::OnDestroyed() {
  if (handler_) localizedString.RemoveStringChanged(handler_);
  handler_ = 0;
}

void LocalizeEvent::OnStringChanged(const std::string& text) {
  text_ = text;
  if (textChange) textChange(text);
}
