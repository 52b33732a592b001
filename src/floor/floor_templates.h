#pragma once
// The object templates the floor's characters and places are spawned from ("Guest", "Staff",
// "PartTimeStaff", "OrderPos", "TableGroup", "PassTable" and "Cashier" in the catalogue's body
// list): the components and child objects the floor logic drives. Registered once at start-up
// (and again after a template reset).

inline constexpr const char* kGuestTemplate = "Guest";
inline constexpr const char* kStaffTemplate = "Staff";
inline constexpr const char* kPartTimeStaffTemplate = "PartTimeStaff";
inline constexpr const char* kOrderPosTemplate = "OrderPos";
inline constexpr const char* kTableGroupTemplate = "TableGroup";
inline constexpr const char* kPassTableTemplate = "PassTable";
inline constexpr const char* kCashierTemplate = "Cashier";

void RegisterFloorTemplates();
