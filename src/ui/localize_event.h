#pragma once
// A text bound to a localised string with named variables. Whenever the string changes (a
// Refresh, a language switch, the service finishing its start) the new text goes to
// textChange.
//
// textChange is a setter so any text element can take it; when none is set at registration,
// the Text component of the same object is written.

#include <functional>
#include <string>

#include "core/game_event_base.h"
#include "platform/localization.h"

class LocalizeEvent : public GameEventBase {
 public:
  platform::LocalizedString localizedString;
  std::function<void(const std::string&)> textChange;

  // Set a variable of the string (a nested string, a text or a number); the text is
  // re-rendered by the next Refresh.
  void Add(const std::string& name, const platform::LocalizedString& value);
  void Add(const std::string& name, const std::string& value);
  void Add(const std::string& name, const char* value) { Add(name, std::string(value)); }
  void Add(const std::string& name, int value);
  // Evaluates the string with its variables now and writes it.
  void Refresh();
  // For an entry whose variables the owner sets: keeps the reference but evaluates and writes
  // nothing until the owner's first Refresh, so a template never shows (or warns of) its
  // placeholders before it is bound.
  void SetReferenceWithVariables(const std::string& table, const std::string& entry);

  // The last text written (empty before the first).
  const std::string& text() const { return text_; }

  void OnRegisterEvent() override;

 protected:
  void OnDestroyed() override;

 private:
  void OnStringChanged(const std::string& text);

  void Subscribe();

  std::string text_;
  int handler_ = 0;
  bool registered_ = false;  // OnRegisterEvent has run: the text has somewhere to go
  bool awaitingVariables_ = false;
};
