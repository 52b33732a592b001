#pragma once
// The persistent data folder and the file operations the save store needs. The folder is a
// per-user one by default ($XDG_DATA_HOME/snackbar, else ~/.local/share/snackbar); --data-dir
// replaces it.
//
// WriteAtomic never leaves a half-written file behind: the bytes go to a temporary file that is
// flushed to disk and then renamed over the target, so a crash leaves either the old file or the
// new one. With keepBackup the file being replaced stays reachable as `<name>.bak`.

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

class Storage {
 public:
  static const std::filesystem::path& DataFolder();
  static void SetDataFolder(std::filesystem::path folder);
  // Back to the per-user default (tests).
  static void ResetDataFolder();

  // The folder + "/" + name, as the game names its files.
  static std::filesystem::path PathFor(const std::string& fileName);
  static std::filesystem::path BackupPathFor(const std::filesystem::path& file);

  static bool Exists(const std::filesystem::path& file);

  struct ReadResult {
    bool ok = false;
    std::string bytes;
    std::string error;  // why the file could not be read
  };
  // Refuses files larger than maxBytes without reading them.
  static ReadResult Read(const std::filesystem::path& file, uint64_t maxBytes);

  // Returns an empty string on success, else what went wrong; the old file is then untouched.
  static std::string WriteAtomic(const std::filesystem::path& file, const std::string& bytes,
                                 bool keepBackup);

  // Moves a file aside to `<name>.<tag>-YYYYMMDD-HHMMSS` (local time of the game clock), never
  // replacing an existing file. Returns the new path, or an empty path when it could not move.
  static std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& tag,
                                         std::string* error = nullptr);
};

}  // namespace platform
