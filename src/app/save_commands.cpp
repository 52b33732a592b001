/*
 * Carries out the save subcommands. RunSaveCommand picks dump, check or reset by the first word
 * and the argument count, and a mismatch prints the usage and returns 2. Dump and Check only read
 * the file, while StartOver has BinaryDataManager move files aside. Reset, and dump without a
 * name, work on the configured save file.
 */
#include "app/save_commands.h"

#include <filesystem>
#include <ostream>

#include "data/binary_data_manager.h"
#include "data/data_manager.h"
#include "data/local_data_custom.h"

namespace {

using KVR::BinaryData::BinaryDataManager;

int Usage(std::ostream& err) {
  err << "usage: snackbar save dump [FILE]   print the JSON inside a save (default: the current "
         "one)\n"
         "       snackbar save check FILE    tell whether a save loads, and if not, why\n"
         "       snackbar save reset         start over: move the save and its backup aside\n";
  return 2;
}

int Dump(const std::string& file, std::ostream& out, std::ostream& err) {
  // Decodes without going through TryReadData, so the text can be printed without loading it as
  // game data.
  BinaryDataManager::Decoded decoded = BinaryDataManager::ReadFile(file);
  if (!decoded.ok) {
    err << file << ": cannot be read: " << decoded.error << "\n";
    return 1;
  }
  out << decoded.data.St << "\n";
  return 0;
}

int Check(const std::string& file, std::ostream& out) {
  LocalDataCustom data;
  // The answer is the reason for a failure; an empty string means data is filled and can be
  // described.
  std::string problem = BinaryDataManager::TryReadData(file, data);
  if (!problem.empty()) {
    out << file << ": does not load: " << problem << "\n";
    return 1;
  }
  out << file << ": loads (" << data.levelDatas.size() << " maps, current map " << data.mapCurrentId
      << ", " << data.GetDiamond() << " gems)\n";
  return 0;
}

// Starting over is explicit: a missing save beside a good backup loads the backup.
int StartOver(std::ostream& out, std::ostream& err) {
  std::filesystem::path file = BinaryDataManager::PathFile(DataManager::ConfiguredFileName());
  std::vector<std::filesystem::path> kept;
  std::string error = BinaryDataManager::StartOver(file, &kept);
  // Printed before the error is looked at, so files already moved are named even when the reset
  // then fails.
  for (const auto& k : kept) out << "kept " << k.string() << "\n";
  if (!error.empty()) {
    err << file.string() << ": cannot start over: " << error << "\n";
    return 1;
  }
  // No error and nothing kept means there was no save to move, which still counts as success.
  if (kept.empty()) {
    out << "no save at " << file.string() << "; the next start is a new game\n";
  } else {
    out << "the next start is a new game (the kept files can be renamed back)\n";
  }
  return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err);
  if (args[0] == "dump" && args.size() <= 2) {
    std::string file =
        args.size() == 2 ? args[1]
                         : BinaryDataManager::PathFile(DataManager::ConfiguredFileName()).string();
    return Dump(file, out, err);
  }
  if (args[0] == "check" && args.size() == 2) return Check(args[1], out);
  if (args[0] == "reset" && args.size() == 1) return StartOver(out, err);
  return Usage(err);
}
