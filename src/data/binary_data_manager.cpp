/*
 * Moves a record's text between memory and one save file, with a sibling backup as the second
 * chance. Loading goes through TryReadWith, which reads, decodes and parses; LoadWithRecovery
 * applies it to the file, then to the backup, and puts a good backup back in place. Saving goes
 * through WriteText, which checks size and shape before an atomic write. Both sides share the set
 * of protected files: a path enters it when a damaged file cannot be set aside, and writes to it
 * are refused until Reset.
 */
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
  // Paths compare by their elements, not by the file they name, so a lookup must use the same form
  // of path that was inserted.
  static std::set<fs::path> files;
  return files;
}

// Returns a phrase for the caller's log line; when nothing could be set aside it also protects the
// file from later writes.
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
    // Another class could have a member of the same name, so finding the member is not enough to
    // accept the text.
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

std::string BinaryDataManager::TryReadWith(const fs::path& file, const Parse& parse,
                                           std::string* bytes) {
  Storage::ReadResult read = Storage::Read(file, kMaxFileBytes);
  if (!read.ok) return read.error;
  Decoded decoded = Decode(read.bytes);
  if (!decoded.ok) return decoded.error;
  // Notes gather in shared state, so leftovers from earlier parsing are dropped here and those of
  // a failed parse below; the warnings then concern this file only.
  SaveJson::TakeNotes();
  try {
    // A parse reports bad JSON or wrong types by throwing; turning that into text lets the caller
    // go on to the backup.
    parse(decoded.data.St);
  } catch (const std::exception& e) {
    SaveJson::TakeNotes();
    return std::string("the saved text does not load: ") + e.what();
  }
  for (const std::string& note : SaveJson::TakeNotes()) {
    Log::Warning("save " + file.string() + ": " + note);
  }
  if (bytes) *bytes = std::move(read.bytes);
  return "";
}

bool BinaryDataManager::LoadWithRecovery(const fs::path& file, const Parse& parse) {
  const bool hasFile = Storage::Exists(file);
  if (hasFile) {
    std::string problem = TryReadWith(file, parse);
    if (problem.empty()) return true;
    // Building this message is what moves the damaged file: KeepAside must run before the restore
    // below writes to the same path.
    Log::Error("save file " + file.string() + " cannot be read: " + problem + "; " +
               KeepAside(file));
  }

  fs::path backup = Storage::BackupPathFor(file);
  // With neither file present this is an ordinary first start, so it returns without a log line.
  if (!Storage::Exists(backup)) {
    if (hasFile) Log::Warning("no backup save at " + backup.string() + "; starting a new game");
    return false;
  }
  std::string bytes;
  std::string problem = TryReadWith(backup, parse, &bytes);
  if (!problem.empty()) {
    Log::Error("the backup save " + backup.string() + " cannot be read either: " + problem + "; " +
               KeepAside(backup) + "; starting a new game");
    return false;
  }
  // The backup goes back in place before play goes on: a crash before the first autosave must
  // not leave a folder whose only good save is the backup, and the backup itself stays as it is.
  Log::Warning((hasFile ? "loaded the previous save from the backup "
                        : "no save at " + file.string() + ", loaded its backup ") +
               backup.string());
  std::string error;
  if (ProtectedFiles().count(file)) {
    error = "it holds a damaged save that could not be kept elsewhere";
  } else {
    error = Storage::WriteAtomic(file, bytes, /*keepBackup=*/false);
  }
  if (error.empty()) {
    Log::Info("restored " + file.string() + " from the backup");
  } else {
    Log::Error("cannot restore the save " + file.string() + " from the backup: " + error +
               "; the backup stays the save the next start loads");
  }
  // A failed restore still counts as loaded, because the parse has already filled the caller's
  // record from the backup.
  return true;
}

std::string BinaryDataManager::WriteText(const fs::path& file, const std::string& st,
                                         const std::string* knownShape) {
  std::string error;
  std::string bytes =
      NrbfStream::WriteStringObject(LibraryName(), kClassName, kMemberName, st);  // no copy of st
  if (ProtectedFiles().count(file)) {
    // The limit applies to the whole encoded stream, not the text alone. It is 4 << 20 = 4194304
    // bytes: a stream of exactly that size passes, one byte more is refused.
    error = "it holds a damaged save that could not be kept elsewhere";
  } else if (bytes.size() > kMaxFileBytes) {
    // The reader would refuse it: the last good file stays.
    error = "it would be " + std::to_string(bytes.size()) + " bytes, more than a save can be (" +
            std::to_string(kMaxFileBytes) + "); the last good file is kept";
  } else if (std::string shape = knownShape ? *knownShape : JsonTool::CheckShape(st);
             !shape.empty()) {
    error = shape + ", more than a save can hold; the last good file is kept";
  } else {
    // A protected backup holds the only copy of a damaged save, so the write then goes ahead
    // without putting the replaced file in its place.
    error = Storage::WriteAtomic(
        file, bytes, /*keepBackup=*/!ProtectedFiles().count(Storage::BackupPathFor(file)));
  }
  if (!error.empty()) Log::Error("cannot write the save " + file.string() + ": " + error);
  return error;
}

std::string BinaryDataManager::StartOver(const fs::path& file, std::vector<fs::path>* kept) {
  // The save moves first, then the backup, and a failure returns at once; `kept`, which may be
  // null, then still lists what had already moved.
  for (const fs::path& f : {file, Storage::BackupPathFor(file)}) {
    if (!Storage::Exists(f)) continue;
    std::string error;
    fs::path moved = Storage::MoveAside(f, "reset", &error);
    if (moved.empty()) return error;
    Log::Warning("starting over: moved " + f.string() + " to " + moved.string());
    if (kept) kept->push_back(moved);
  }
  return "";
}

void BinaryDataManager::Reset() {
  ProtectedFiles().clear();
}

}  // namespace KVR::BinaryData
