#pragma once
// One piece of work in a zone's queue: a small state machine driven by the completion
// callbacks of walks and waits. DoTask starts it with the character that takes it; each step
// keeps the task alive (shared) until its last callback has run. What the serving tasks share
// (cooking, the hand-over, the sale) is in product_hand_over.h.

#include <memory>

class CustomBase;

class TaskBase : public std::enable_shared_from_this<TaskBase> {
 public:
  virtual ~TaskBase() = default;
  virtual void DoTask(CustomBase* custombase) = 0;
  // Order tasks jump the queue.
  virtual bool IsOrderTask() const { return false; }
  // A task bound to one character (the conveyor's) rather than to the first free one.
  virtual CustomBase* OwnCustom() const { return nullptr; }
};
