#pragma once
// Base of every channel asset, so the registry and the asset store can hold "a channel of any
// kind". A channel is named after its asset; the name is what configuration refers to.

#include <optional>
#include <string>
#include <string_view>

enum class ChannelKind {
  Void,
  Bool,
  Int,
  String,
  BoastCastMessage,
  PopupShow,
  AudioPlay,
  VoidSO,
  BoolSO,
  IntSO,
};

// The class name of a kind ("VoidEventChannel"), as configuration writes it.
const char* ChannelKindName(ChannelKind kind);
std::optional<ChannelKind> ChannelKindFromName(std::string_view name);

class EventChannelBase {
 public:
  explicit EventChannelBase(std::string name) : name_(std::move(name)) {}
  EventChannelBase(const EventChannelBase&) = delete;
  EventChannelBase& operator=(const EventChannelBase&) = delete;
  virtual ~EventChannelBase() = default;

  const std::string& name() const { return name_; }
  virtual ChannelKind Kind() const = 0;

 protected:
  // Writes a listener's failure to the log with the channel and the bound object.
  void LogListenerFailure(const void* target, const char* what) const;

 private:
  std::string name_;
};
