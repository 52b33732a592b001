#pragma once
// Base of the root records the binary store can hold.

namespace KVR::BinaryData {

class BinaryData {
 public:
  virtual ~BinaryData() = default;
  // Fills a newly made record with its first-run defaults (only for a save that does not exist).
  virtual void SetupDefault() = 0;

  bool operator==(const BinaryData&) const = default;
};

}  // namespace KVR::BinaryData
