#pragma once
// A designer-style notification: callbacks added in configuration or code, run in order.

#include <functional>
#include <vector>

template <class... Args>
class UiEvent {
 public:
  using Callback = std::function<void(Args...)>;
  void AddListener(Callback callback) { callbacks_.push_back(std::move(callback)); }
  void RemoveAllListeners() { callbacks_.clear(); }
  bool empty() const { return callbacks_.empty(); }
  void Invoke(Args... args) const {
    auto callbacks = callbacks_;  // a callback may add another
    for (const Callback& c : callbacks) {
      if (c) c(args...);
    }
  }

 private:
  std::vector<Callback> callbacks_;
};
