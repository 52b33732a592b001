#pragma once
// A part of the floor with its own characters and task queue. Once per frame after the game
// starts it hands the task at the head of the queue to the character that became free first;
// there is no distance rule. Queues and free lists are built at load and never saved.

#include <memory>
#include <vector>

#include "core/game_event_base.h"

class CustomBase;
class TaskBase;

class ZoneBase : public GameEventBase {
 public:
  std::vector<std::shared_ptr<TaskBase>> tasks;  // the head is index 0
  std::vector<CustomBase*> customBases;          // spawn order
  std::vector<CustomBase*> customAvailables;     // free, first-free first

  const std::vector<CustomBase*>& CustomBases() const { return customBases; }
  const std::vector<CustomBase*>& CustomAvailables() const { return customAvailables; }

  virtual void OnGameInit() {}
  virtual void UpdateBase();
  virtual void OnDestroyBase() {}

  // Order tasks go to the head (the newest first), every other task to the end.
  void AddTask(std::shared_ptr<TaskBase> taskBase);
  void RemoveTask(const TaskBase* task);
  void AddCustom(CustomBase* custom) { customBases.push_back(custom); }
  // No check for an entry already present.
  void AddCustomAvailable(CustomBase* custom) { customAvailables.push_back(custom); }
  void RemoveCustomAvailable(const CustomBase* custom);
  CustomBase* GetCustomAvailable() const;
  // Starts the task with the character and takes both out of their lists.
  virtual void DoTask(std::shared_ptr<TaskBase> task, CustomBase* custombase);

  void Update() override {
    if (isGameStart) UpdateBase();
  }

 protected:
  void OnAwake() override { OnGameInit(); }
  void OnDestroyed() override { OnDestroyBase(); }
};
