/*
 * Owns the one live player record and decides when it reaches the disk. The first Instance call
 * reads the file name, then Setup loads and normalises the record and attaches the store to the
 * DDOL host. From then on the host's pause and quit events save at once, while the AutoSave
 * routine writes only when isDataChange is set. If the host is replaced, the next Instance call
 * attaches the same record to the new one.
 */
#include "data/data_manager.h"

#include "core/ddol.h"
#include "data/binary_data_manager.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

std::unique_ptr<DataManager>& Store() {
  static std::unique_ptr<DataManager> store;
  return store;
}

std::string FileNameFromAsset() {
  try {
    // A ContentError becomes a log line and the default name, so a faulty asset does not keep the
    // store from being created.
    return DataManager::ReadFileName();
  } catch (const platform::ContentError& e) {
    platform::Log::Error(std::string(e.what()) + "; saving to " + DataManager::kDefaultFileName);
    return DataManager::kDefaultFileName;
  }
}

}  // namespace

// The name is joined to the data folder, so anything that could leave it is refused.
std::string DataManager::ReadFileName() {
  if (!platform::Resources::Exists(kResourceName)) return kDefaultFileName;
  platform::Json json = platform::Resources::LoadJson(kResourceName);
  platform::ContentReader reader(json, platform::Resources::FileNameFor(kResourceName));
  std::string name = reader.Get<std::string>("dataFileName", kDefaultFileName);
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of("/\\") != std::string::npos) {
    reader.Fail("dataFileName", "expected a plain file name, found '" + name + "'");
  }
  return name;
}

DataManager& DataManager::Instance() {
  if (!Store()) {
    Store().reset(new DataManager());
    // The name must be set before Setup, which loads the record from that file.
    Store()->dataFileName = FileNameFromAsset();
    Store()->Setup();
  } else if (!DDOL::HasInstance() || &DDOL::Instance() != Store()->host_) {
    // A new host has neither this store's listeners nor its autosave routine; the record in memory
    // is kept, not loaded again.
    Store()->AttachToHost();
  }
  return *Store();
}

std::string DataManager::ConfiguredFileName() {
  return FileNameFromAsset();
}

bool DataManager::HasInstance() {
  return Store() != nullptr;
}

void DataManager::ResetInstance() {
  // The host is touched only if it exists and is the one attached to. The listeners and the
  // routine refer to the store, so they must go before it is destroyed.
  if (Store() && DDOL::HasInstance() && &DDOL::Instance() == Store()->host_) {
    DDOL& host = DDOL::Instance();
    host.OnApplicationPauseE.Remove(
        Listener<bool>(Store().get(), &DataManager::OnApplicationPause));
    host.OnApplicationQuitE.Remove(Listener<>(Store().get(), &DataManager::OnApplicationQuit));
    host.StopRoutine(Store()->autoSave_);
  }
  Store().reset();
}

void DataManager::MarkDataChange() {
  // Before the store exists this does nothing, rather than creating it and so loading the save.
  if (Store()) Store()->isDataChange = true;
}

void DataManager::SaveIfLoaded() {
  if (Store()) Store()->SaveLocalData();
}

void DataManager::Setup() {
  localData = KVR::BinaryData::BinaryDataManager::LoadData<LocalDataCustom>(dataFileName);
  std::vector<std::string> notes = localData.Normalise();
  for (const std::string& note : notes) {
    platform::Log::Warning("save " +
                           KVR::BinaryData::BinaryDataManager::PathFile(dataFileName).string() +
                           ": " + note);
  }
  localData.InitData();
  // What was left out goes from the file too at the next autosave.
  if (!notes.empty()) isDataChange = true;
  AttachToHost();
}

void DataManager::AttachToHost() {
  DDOL& host = DDOL::Instance();
  host_ = &host;
  host.OnApplicationPauseE.Add(Listener<bool>(this, &DataManager::OnApplicationPause));
  host.OnApplicationQuitE.Add(Listener<>(this, &DataManager::OnApplicationQuit));
  autoSave_ = host.StartRoutine(AutoSave());
}

void DataManager::SaveLocalData() {
  std::string error = KVR::BinaryData::BinaryDataManager::SaveData(localData, dataFileName);
  // What is in memory is either on disk now, or still waiting for the next autosave.
  isDataChange = !error.empty();
  if (error.empty()) ++writeCount_;
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused) SaveLocalData();
}

void DataManager::OnApplicationQuit() {
  SaveLocalData();
}

platform::Routine DataManager::AutoSave() {
  // The loop has no end of its own; ResetInstance stops it through autoSave_.
  for (;;) {
    co_await platform::WaitForSeconds(kAutoSaveSeconds);
    if (isDataChange) {
      // If the write fails, SaveLocalData sets the flag again, so the next pass retries after
      // another kAutoSaveSeconds.
      isDataChange = false;
      SaveLocalData();
    }
  }
}
