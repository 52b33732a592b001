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
  localizedString.RefreshString();
}

void LocalizeEvent::OnRegisterEvent() {
  if (handler_) return;
  if (!textChange) {
    if (auto* own = GetComponent<platform::Text>()) {
      // Same object: the text goes with this component, never before it.
      textChange = [own](const std::string& text) { own->SetText(text); };
    }
  }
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
