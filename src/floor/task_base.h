#pragma once
// One piece of work in a zone's queue: a small state machine driven by the completion
// callbacks of walks and waits. DoTask starts it with the character that takes it; each step
// keeps the task alive (shared) until its last callback has run.

#include <memory>

class CustomBase;
class CustomStaffBase;
class ProductMachine;
class ProductOrderInfor;

class TaskBase : public std::enable_shared_from_this<TaskBase> {
 public:
  virtual ~TaskBase() = default;
  virtual void DoTask(CustomBase* custombase) = 0;
  // Order tasks jump the queue.
  virtual bool IsOrderTask() const { return false; }
  // A task bound to one character (the conveyor's) rather than to the first free one.
  virtual CustomBase* OwnCustom() const { return nullptr; }

  // The last unit of `order` was handed over: the position is free again and the guest walks
  // out, then home, then waits for its next dispatch.
  static void CompleteOrder(ProductOrderInfor& order);
  // One unit sold: the line's revenue times `seller`'s revenue factor goes to the map's gold
  // (boosters apply), and the table shows the coins and may get a tip.
  static void SettleSale(const CustomStaffBase* seller, ProductOrderInfor& order,
                         const ProductMachine* machine);
};
