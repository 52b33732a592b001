#pragma once
// A scratch data folder of this bench process: the name and the process id, so two bench runs
// at once (a side-by-side comparison of two builds) never share or delete each other's saves.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

inline std::filesystem::path ScratchFolder(const std::string& name) {
  std::error_code ec;
  return std::filesystem::temp_directory_path(ec) / (name + "-" + std::to_string(::getpid()));
}
