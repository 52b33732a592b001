#pragma once
// The open popups in the order they were opened, so the back key closes the one opened last:
// windows (PopupAnimationBase) join when shown, a line's small panels (HideOnOutsideTap) when
// switched on. An entry whose owner has closed by other means is skipped and dropped.

#include <functional>
#include <vector>

class PopupStack {
 public:
  // Puts `owner` on top (moving it there when it is in already). `isOpen` tells whether it is
  // still open, `close` closes it.
  static void Opened(const void* owner, std::function<bool()> isOpen, std::function<void()> close);
  static void Closed(const void* owner);
  // Closes the popup on top that is still open; false when none is.
  static bool CloseTop();
  static bool AnyOpen();
  static void Reset() { entries_.clear(); }

 private:
  struct Entry {
    const void* owner;
    std::function<bool()> isOpen;
    std::function<void()> close;
  };
  static void DropClosed();
  static inline std::vector<Entry> entries_;
};
