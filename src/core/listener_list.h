#pragma once
// The ordered listener storage of every channel, copied on write.
//
// Listeners change the list of the channel that is calling them (a tutorial stage removes itself
// from its activation channel while that channel is raised; a listener may register another or
// raise the same channel again). A raise takes a share of the list as it was when the raise
// began and walks that; a change made meanwhile copies the list first, so the walk never sees
// it. A raise with no changes copies nothing.

#include <algorithm>
#include <memory>
#include <vector>

#include "core/listener.h"

template <class... Args>
class ListenerList {
 public:
  using ListenerType = Listener<Args...>;
  using Items = std::vector<ListenerType>;
  // What a raise walks; stays valid and unchanged whatever the listeners do to the list.
  using Snapshot = std::shared_ptr<const Items>;

  const Items& items() const { return items_ ? *items_ : Empty(); }
  bool empty() const { return !items_ || items_->empty(); }
  size_t size() const { return items_ ? items_->size() : 0; }
  Snapshot Share() const { return items_; }

  void Append(const ListenerType& listener) { Mutable().push_back(listener); }

  // Both return whether a registration was found and removed.
  bool RemoveFirst(const ListenerType& listener) {
    if (!items_) return false;
    auto it = std::find(items_->begin(), items_->end(), listener);
    if (it == items_->end()) return false;
    auto index = it - items_->begin();
    Items& items = Mutable();
    items.erase(items.begin() + index);
    return true;
  }
  bool RemoveLast(const ListenerType& listener) {
    if (!items_) return false;
    auto it = std::find(items_->rbegin(), items_->rend(), listener);
    if (it == items_->rend()) return false;
    auto index = items_->rend() - it - 1;
    Items& items = Mutable();
    items.erase(items.begin() + index);
    return true;
  }

  // A raise in progress keeps its own share; the list itself is simply let go.
  void Clear() { items_.reset(); }

 private:
  static const Items& Empty() {
    static const Items empty;
    return empty;
  }
  Items& Mutable() {
    if (!items_) {
      items_ = std::make_shared<Items>();
    } else if (items_.use_count() > 1) {
      items_ = std::make_shared<Items>(*items_);  // a raise is walking the current one
    }
    return *items_;
  }

  std::shared_ptr<Items> items_;
};

// The combined callable of a chain channel: empty, or listeners called in order. A failing
// listener ends the call and the exception reaches the caller.
template <class... Args>
class ListenerChain {
 public:
  using ListenerType = Listener<Args...>;

  bool empty() const { return list_.empty(); }
  size_t size() const { return list_.size(); }
  const std::vector<ListenerType>& listeners() const { return list_.items(); }

  void Add(const ListenerType& listener) { list_.Append(listener); }
  // The most recent occurrence goes, as with a delegate chain.
  void Remove(const ListenerType& listener) { list_.RemoveLast(listener); }
  void Clear() { list_.Clear(); }

  void operator()(Args... args) const {
    auto snapshot = list_.Share();
    if (!snapshot) return;
    for (const ListenerType& l : *snapshot) {
      if (l) l(args...);
    }
  }

 private:
  ListenerList<Args...> list_;
};
