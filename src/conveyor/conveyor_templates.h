#pragma once
// The object templates of the belt ("ConveyorGuest", "ConveyorStaff" and "BeltSlot" in the
// catalogue's body list): the components and child objects the belt logic drives. Registered
// once at start-up (and again after a template reset).

inline constexpr const char* kConveyorGuestTemplate = "ConveyorGuest";
inline constexpr const char* kConveyorStaffTemplate = "ConveyorStaff";
inline constexpr const char* kBeltSlotTemplate = "BeltSlot";

void RegisterConveyorTemplates();
