#pragma once
// One place for one guest: where the guest stands and where the staff member stands to take
// the order and hand products over. A single position (a counter seat) or a seat of a table
// group; a merged seat shows its sales and tips on the group's table.

#include "floor/table_info_base.h"
#include "maps/position_stats.h"

class OrderPos : public TableInfoBase {
 public:
  platform::GameObject* orderPos = nullptr;         // the guest's standing point
  platform::GameObject* requestOrderPos = nullptr;  // the staff member's standing point
  Face orderPosFace = Face::UP;
  FaceTarget faceTarget = FaceTarget::LEFT;
  bool _isUnlock = false;
  bool _isInfoMerge = false;
  bool _isGroup = false;
  TableInfoBase* baseInfo = nullptr;  // where sales and tips show

  platform::GameObject* Orderpos() const { return orderPos; }
  platform::GameObject* RequestOrderPos() const { return requestOrderPos; }
  bool IsUnLock() const { return _isUnlock; }
  bool IsInfoMerge() const { return _isInfoMerge; }
  bool IsGroup() const { return _isGroup; }
  TableInfoBase* BaseInfo() const { return baseInfo; }

  void InitBase() override;
  GridObject* GetOrderPos() const;
  GridObject* GetRequestOrderPos() const;
  void Unlock(bool isUlock) { _isUnlock = isUlock; }
  // Only merged seats take the group's table.
  void ChangeTableInfo(TableInfoBase* tableInfoBase);
  void InitInfoTable() { baseInfo = this; }
};

// The cell under a standing point, its end position set to the exact point.
GridObject* StandingCell(const platform::GameObject* point);
