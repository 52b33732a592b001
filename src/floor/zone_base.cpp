#include "floor/zone_base.h"

#include <algorithm>

#include "floor/custom_base.h"
#include "floor/task_base.h"
#include "platform/game_object.h"

void ZoneBase::UpdateBase() {
  if (tasks.empty() || customAvailables.empty()) return;
  std::shared_ptr<TaskBase> task = tasks.front();
  if (CustomBase* own = task->OwnCustom()) return DoTask(task, own);
  CustomBase* custom = customAvailables.front();
  // An inactive free character holds the queue until it is shown again.
  if (custom->gameObject()->activeInHierarchy()) DoTask(task, custom);
}

void ZoneBase::AddTask(std::shared_ptr<TaskBase> taskBase) {
  if (taskBase->IsOrderTask()) {
    tasks.insert(tasks.begin(), std::move(taskBase));
  } else {
    tasks.push_back(std::move(taskBase));
  }
}

void ZoneBase::RemoveTask(const TaskBase* task) {
  auto it = std::find_if(tasks.begin(), tasks.end(),
                         [task](const std::shared_ptr<TaskBase>& t) { return t.get() == task; });
  if (it != tasks.end()) tasks.erase(it);
}

void ZoneBase::RemoveCustomAvailable(const CustomBase* custom) {
  auto it = std::find(customAvailables.begin(), customAvailables.end(), custom);
  if (it != customAvailables.end()) customAvailables.erase(it);
}

CustomBase* ZoneBase::GetCustomAvailable() const {
  return customAvailables.empty() ? nullptr : customAvailables.front();
}

void ZoneBase::DoTask(std::shared_ptr<TaskBase> task, CustomBase* custombase) {
  // Lists first: the task may finish at once (a walk to the cell it stands on) and put the
  // character back before this returns. The task stays alive through its own callbacks.
  RemoveCustomAvailable(custombase);
  RemoveTask(task.get());
  task->DoTask(custombase);
}
