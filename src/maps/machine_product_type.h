#pragma once
// The products of the game. LVm_Mk is product k of map level m; the values are what saved
// records and content store, so they must not change.

enum class MachineProductType : int {
  None = -1,
  LV1_M1 = 0,
  LV2_M1 = 1,
  LV2_M2 = 2,
  LV3_M1 = 3,
  LV3_M2 = 4,
  LV3_M3 = 5,
  LV4_M1 = 6,
  LV4_M2 = 7,
  LV4_M3 = 8,
  LV4_M4 = 9,
  LV5_M1 = 10,
  LV5_M2 = 11,
  LV5_M3 = 12,
  LV5_M4 = 13,
  LV5_M5 = 14,
  LV6_M1 = 15,
  LV6_M2 = 16,
  LV6_M3 = 17,
  LV6_M4 = 18,
  LV6_M5 = 19,
  LV6_M6 = 20,
  LV7_M1 = 21,
  LV7_M2 = 22,
  LV7_M3 = 23,
  LV7_M4 = 24,
  LV7_M5 = 25,
  LV7_M6 = 26,
  LV7_M7 = 27,
};
inline constexpr int kMachineProductTypeCount = 28;  // None has no product
