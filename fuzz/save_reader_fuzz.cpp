// Feeds one file to the save reader, as the outer binary stream and, so the fuzzer reaches the
// record reader without first building a stream, as the JSON text inside. A file may be refused
// only with the reader's own error; what loads must write back to a file that loads again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "data/binary_data_manager.h"
#include "data/json_tool.h"
#include "data/local_data_custom.h"

namespace {

using KVR::BinaryData::BinaryDataManager;

void ReadRecord(std::string_view text) {
  LocalDataCustom data;
  try {
    data = JsonTool::DeserializeObject<LocalDataCustom>(text);
  } catch (const std::exception&) {
    return;  // the store sets the file aside with this message
  }
  data.InitData();  // what the store does to every record it loads
  const std::string written = BinaryDataManager::Encode({JsonTool::SerializeObject(data)});
  const BinaryDataManager::Decoded again = BinaryDataManager::Decode(written);
  if (!again.ok) {
    std::fprintf(stderr, "a loaded save wrote back unreadable: %s\n", again.error.c_str());
    std::abort();
  }
  try {
    JsonTool::DeserializeObject<LocalDataCustom>(again.data.St);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a loaded save wrote back a record that does not load: %s\n", e.what());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const BinaryDataManager::Decoded decoded = BinaryDataManager::Decode(bytes);
  if (decoded.ok) ReadRecord(decoded.data.St);
  ReadRecord(bytes);
  return 0;
}
