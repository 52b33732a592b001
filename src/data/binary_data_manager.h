#pragma once
// The binary store: a root record saved as the pretty-printed JSON text inside a one-string
// record of the [MS-NRBF] binary format (the class KVR.BinaryData.BinaryDataManager+StringData
// of the game's main library), one file in the persistent data folder.
//
// What happens to a file that cannot be read (cut short, damaged, another format, JSON that
// does not parse or holds the wrong types): it is never overwritten or deleted but moved aside
// to `<name>.damaged-<date>-<time>`; the previous good save (`<name>.bak`, kept by every write)
// is loaded when it reads and written back as the save at once, otherwise a new game starts. A
// missing save beside a good backup loads the backup the same way. The log says which file,
// what was wrong and where the damaged copy went.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/binary_data.h"
#include "data/json_tool.h"

namespace KVR::BinaryData {

class BinaryDataManager {
 public:
  struct StringData {
    std::string St;  // the JSON text of the stored root record
  };

  static constexpr std::string_view kClassName = "KVR.BinaryData.BinaryDataManager+StringData";
  static constexpr std::string_view kMemberName = "St";
  // Larger files are refused unread, and no larger file is written. A late game with every
  // map's record filled is about 95 KB; at this size the worst file's load stays within about
  // 100 MB and well under a second.
  static constexpr uint64_t kMaxFileBytes = 4ull << 20;

  // "<library>, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"; the library name is a
  // build setting (SNACKBAR_SAVE_LIBRARY_NAME).
  static std::string LibraryName();

  static std::filesystem::path PathFile(const std::string& fileName);

  // The whole file for a record's text, and back. Decode stops at the stream's end record.
  static std::string Encode(const StringData& data);
  struct Decoded {
    bool ok = false;
    StringData data;
    std::string error;
  };
  static Decoded Decode(std::string_view bytes);
  // Reads and decodes a file without changing anything on disk.
  static Decoded ReadFile(const std::filesystem::path& file);

  // Reads a record from a file, changing nothing on disk; returns "" or what is wrong.
  template <class T>
  static std::string TryReadData(const std::filesystem::path& file, T& out) {
    return TryReadWith(file,
                       [&](std::string_view st) { out = JsonTool::DeserializeObject<T>(st); });
  }

  // The stored record; a new default one (written at once) when there is no file or neither
  // the file nor its backup can be read.
  template <class T>
  static T LoadData(const std::string& fileName) {
    static_assert(std::is_base_of_v<BinaryData, T> && std::is_default_constructible_v<T>);
    T data;
    bool loaded = LoadWithRecovery(PathFile(fileName), [&](std::string_view st) {
      data = JsonTool::DeserializeObject<T>(st);
    });
    return loaded ? data : SetupDefaultData<T>(fileName);
  }

  // Writes atomically, keeping the replaced file as the backup. Returns "" or what went wrong
  // (also logged); the file on disk is then the previous one.
  template <class T>
  static std::string SaveData(const T& data, const std::string& fileName) {
    std::string shape;
    const std::string st = JsonTool::SerializeObject(data, shape);
    return WriteText(PathFile(fileName), st, &shape);
  }

  template <class T>
  static T SetupDefaultData(const std::string& fileName) {
    T data;
    data.SetupDefault();
    SaveData(data, fileName);
    return data;
  }

  // `shape`: CheckShape's answer for `st` when the caller already has it.
  static std::string WriteText(const std::filesystem::path& file, const std::string& st,
                               const std::string* shape = nullptr);

  // Starting over: the save and its backup are moved aside to `<name>.reset-<date>-<time>`
  // (never deleted), so the next start is a new game. Returns "" or what could not be moved;
  // `kept` lists where the files went.
  static std::string StartOver(const std::filesystem::path& file,
                               std::vector<std::filesystem::path>* kept);

  // Forgets files it refused to write over (tests).
  static void Reset();

 private:
  using Parse = std::function<void(std::string_view st)>;
  // With `bytes`, the file's bytes are handed back when it reads.
  static std::string TryReadWith(const std::filesystem::path& file, const Parse& parse,
                                 std::string* bytes = nullptr);
  // True when the file or its backup was read; false means a new game. A backup that reads is
  // loaded whether the file is damaged or missing, and is written back as the file at once.
  // Starting over is the explicit `save reset`, never an absent file.
  static bool LoadWithRecovery(const std::filesystem::path& file, const Parse& parse);
};

}  // namespace KVR::BinaryData
