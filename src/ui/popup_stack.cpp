#include "ui/popup_stack.h"

#include <algorithm>

void PopupStack::Opened(const void* owner, std::function<bool()> isOpen,
                        std::function<void()> close) {
  Closed(owner);
  entries_.push_back({owner, std::move(isOpen), std::move(close)});
}

void PopupStack::Closed(const void* owner) {
  std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

void PopupStack::DropClosed() {
  std::erase_if(entries_, [](const Entry& e) { return !e.isOpen(); });
}

bool PopupStack::CloseTop() {
  DropClosed();
  if (entries_.empty()) return false;
  // Closing may open or close others (a group's next window), so the entry leaves first.
  Entry top = entries_.back();
  entries_.pop_back();
  top.close();
  return true;
}

bool PopupStack::AnyOpen() {
  DropClosed();
  return !entries_.empty();
}
