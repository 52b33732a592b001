/*
 * Finds the data folder and does crash-resistant file work in it with POSIX calls. Failures come
 * back as text or an empty path, not as exceptions thrown on purpose. Writing fills a temporary
 * file, flushes it, links the old file to its backup name, renames the new one into place and then
 * syncs the folder; that order is what keeps a complete file under the target name. The folder
 * override is process-wide state that path building consults on each call.
 */
#include "platform/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#include "platform/clock.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& OverrideFolder() {
  static std::optional<fs::path> folder;
  return folder;
}

// An empty variable counts as unset. With neither variable usable the folder is relative to the
// working directory.
fs::path DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return fs::path(xdg) / "snackbar";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / "snackbar";
  }
  return fs::path("snackbar-data");
}

std::string Errno(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// write() may take only part of the buffer, so the loop advances by what was accepted and retries
// when a signal interrupts it. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A rename is only durable once the folder's entry list is on disk too.
void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which open() would reject, so "." stands in for it.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Makes `to` a second name of `from` (or a copy where hard links are not possible), replacing
// whatever `to` was, without `from` ever being absent.
std::string CopyOver(const fs::path& from, const fs::path& to) {
  // link() cannot replace an existing name, so the new name is made beside the target and renamed
  // over it. A leftover staging file is removed first for the same reason.
  fs::path staging = to;
  staging += ".tmp";
  ::unlink(staging.c_str());
  if (::link(from.c_str(), staging.c_str()) != 0) {
    std::error_code ec;
    fs::copy_file(from, staging, fs::copy_options::overwrite_existing, ec);
    if (ec) return "cannot copy " + from.string() + ": " + ec.message();
  }
  if (::rename(staging.c_str(), to.c_str()) != 0) {
    // The message is built before unlink(), which could overwrite errno.
    std::string error = Errno(("cannot rename " + staging.string()).c_str());
    ::unlink(staging.c_str());
    return error;
  }
  return "";
}

std::string TimeStamp() {
  const Clock& clock = Clock::Current();
  // The clock's offset is added by hand and the sum formatted as if it were UTC, so the machine's
  // own time zone plays no part. At 10:00 UTC with an offset of 120 minutes the stamp reads 12:00.
  auto local = clock.UtcNow() + std::chrono::minutes(clock.UtcOffsetMinutes());
  std::time_t t = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(local));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
  return buffer;
}

}  // namespace

const fs::path& Storage::DataFolder() {
  static fs::path defaultFolder;
  if (OverrideFolder()) return *OverrideFolder();
  // The environment is consulted once; later changes to it do not move the default folder. The
  // override is checked first, so it can be set or reset at any time.
  if (defaultFolder.empty()) defaultFolder = DefaultFolder();
  return defaultFolder;
}

void Storage::SetDataFolder(fs::path folder) {
  OverrideFolder() = std::move(folder);
}

void Storage::ResetDataFolder() {
  OverrideFolder().reset();
}

fs::path Storage::PathFor(const std::string& fileName) {
  return DataFolder() / fileName;
}

fs::path Storage::BackupPathFor(const fs::path& file) {
  fs::path backup = file;
  // Appends to the whole name instead of replacing the extension: save.json becomes save.json.bak.
  backup += ".bak";
  return backup;
}

bool Storage::Exists(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

Storage::ReadResult Storage::Read(const fs::path& file, uint64_t maxBytes) {
  ReadResult result;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = Errno("cannot open");
    return result;
  }
  struct stat st {};
  // Checks the opened descriptor, not the path, so the type and size belong to the very file being
  // read even if the name is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result.error = "not a regular file";
    ::close(fd);
    return result;
  }
  // This comes before the resize, so an oversized file costs no memory.
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    result.error = "file is " + std::to_string(st.st_size) + " bytes, more than a save can be (" +
                   std::to_string(maxBytes) + ")";
    ::close(fd);
    return result;
  }
  result.bytes.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  // read() may return fewer bytes than asked, so the loop continues at the offset reached. Bytes
  // appended after fstat() are not picked up.
  while (got < result.bytes.size()) {
    ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = Errno("cannot read");
      ::close(fd);
      return result;
    }
    if (n == 0) break;  // shrank while reading: take what is there
    got += static_cast<size_t>(n);
  }
  result.bytes.resize(got);
  ::close(fd);
  result.ok = true;
  return result;
}

std::string Storage::WriteAtomic(const fs::path& file, const std::string& bytes, bool keepBackup) {
  std::error_code ec;
  if (file.has_parent_path()) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create folder " + file.parent_path().string() + ": " + ec.message();
  }
  fs::path temp = file;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Errno(("cannot create " + temp.string()).c_str());
  bool written = WriteAll(fd, bytes);
  // close() and unlink() below can change errno, so the cause of the failed write or flush is kept
  // here and restored for the message.
  int saved = errno;
  bool synced = written && ::fsync(fd) == 0;
  if (written && !synced) saved = errno;
  ::close(fd);
  if (!synced) {
    ::unlink(temp.c_str());
    errno = saved;
    return Errno(("cannot write " + temp.string()).c_str());
  }
  // The backup is made only once the new bytes are on disk. If it fails, the temporary file is
  // dropped and the save is abandoned, so the target is not replaced without the requested backup.
  if (keepBackup && Exists(file)) {
    std::string error = CopyOver(file, BackupPathFor(file));
    if (!error.empty()) {
      ::unlink(temp.c_str());
      return error;
    }
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    std::string error = Errno(("cannot rename " + temp.string()).c_str());
    ::unlink(temp.c_str());
    return error;
  }
  SyncFolder(file.parent_path());
  return "";
}

fs::path Storage::MoveAside(const fs::path& file, const std::string& tag, std::string* error) {
  std::string base = file.filename().string() + "." + tag + "-" + TimeStamp();
  // The first candidate has no number; later ones end in -2 up to -999, for moves with the same
  // tag within one second.
  for (int n = 1; n < 1000; ++n) {
    fs::path target = file.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
    // link() refuses an existing name, so a kept copy is never replaced.
    if (::link(file.c_str(), target.c_str()) == 0) {
      ::unlink(file.c_str());
      SyncFolder(file.parent_path());
      return target;
    }
    if (errno == EEXIST) continue;
    // No hard links on this file system: rename, after checking the name is free.
    if (Exists(target)) continue;
    if (::rename(file.c_str(), target.c_str()) == 0) {
      SyncFolder(file.parent_path());
      return target;
    }
    if (error) *error = Errno(("cannot move " + file.string()).c_str());
    return {};
  }
  if (error) *error = "no free name to move " + file.string() + " to";
  return {};
}

}  // namespace platform
