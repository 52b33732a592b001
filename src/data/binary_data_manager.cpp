#include "data/binary_data_manager.h"

#include <set>

#include "data/nrbf_stream.h"
#include "platform/log.h"
#include "platform/storage.h"

#ifndef SNACKBAR_SAVE_LIBRARY_NAME
#define SNACKBAR_SAVE_LIBRARY_NAME "snackbar"
#endif

namespace KVR::BinaryData {
namespace fs = std::filesystem;
using platform::Log;
using platform::Storage;

namespace {

// Damaged files that could be neither moved nor copied aside: writing over them would destroy
// the only copy, so the store leaves them alone.
std::set<fs::path>& ProtectedFiles() {
  static std::set<fs::path> files;
  return files;
}

std::string KeepAside(const fs::path& file) {
  std::string error;
  fs::path kept = Storage::MoveAside(file, "damaged", &error);
  if (!kept.empty()) return "kept it as " + kept.string();
  ProtectedFiles().insert(file);
  return "could not keep a copy (" + error + "), so the game will not write over it";
}

}  // namespace

std::string BinaryDataManager::LibraryName() {
  return std::string(SNACKBAR_SAVE_LIBRARY_NAME) +
         ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

fs::path BinaryDataManager::PathFile(const std::string& fileName) {
  return Storage::PathFor(fileName);
}

std::string BinaryDataManager::Encode(const StringData& data) {
  return NrbfStream::WriteStringObject(LibraryName(), kClassName, kMemberName, data.St);
}

BinaryDataManager::Decoded BinaryDataManager::Decode(std::string_view bytes) {
  Decoded decoded;
  NrbfStream::ReadResult r = NrbfStream::ReadStringMember(bytes, kMemberName);
  if (!r.ok) {
    decoded.error = r.error;
  } else if (r.className != kClassName) {
    decoded.error = "the stream holds a " + r.className + ", not a save record";
  } else {
    decoded.ok = true;
    decoded.data.St = std::move(r.value);
  }
  return decoded;
}

BinaryDataManager::Decoded BinaryDataManager::ReadFile(const fs::path& file) {
  Storage::ReadResult read = Storage::Read(file, kMaxFileBytes);
  if (!read.ok) {
    Decoded d;
    d.error = read.error;
    return d;
  }
  return Decode(read.bytes);
}

std::string BinaryDataManager::TryReadWith(const fs::path& file, const Parse& parse) {
  Decoded decoded = ReadFile(file);
  if (!decoded.ok) return decoded.error;
  try {
    parse(decoded.data.St);
  } catch (const std::exception& e) {
    return std::string("the saved text does not load: ") + e.what();
  }
  return "";
}

bool BinaryDataManager::LoadWithRecovery(const fs::path& file, const Parse& parse) {
  if (!Storage::Exists(file)) return false;
  std::string problem = TryReadWith(file, parse);
  if (problem.empty()) return true;
  Log::Error("save file " + file.string() + " cannot be read: " + problem + "; " + KeepAside(file));

  fs::path backup = Storage::BackupPathFor(file);
  if (!Storage::Exists(backup)) {
    Log::Warning("no backup save at " + backup.string() + "; starting a new game");
    return false;
  }
  problem = TryReadWith(backup, parse);
  if (problem.empty()) {
    Log::Warning("loaded the previous save from the backup " + backup.string());
    return true;
  }
  Log::Error("the backup save " + backup.string() + " cannot be read either: " + problem + "; " +
             KeepAside(backup) + "; starting a new game");
  return false;
}

std::string BinaryDataManager::WriteText(const fs::path& file, const std::string& st) {
  std::string error;
  if (ProtectedFiles().count(file)) {
    error = "it holds a damaged save that could not be kept elsewhere";
  } else {
    error = Storage::WriteAtomic(
        file, Encode({st}), /*keepBackup=*/!ProtectedFiles().count(Storage::BackupPathFor(file)));
  }
  if (!error.empty()) Log::Error("cannot write the save " + file.string() + ": " + error);
  return error;
}

void BinaryDataManager::Reset() {
  ProtectedFiles().clear();
}

}  // namespace KVR::BinaryData
