#pragma once
// The save store: holds the player data for the whole process and writes it to one file.
// Loaded on first use (a new game when there is no file), written every 5 s when something
// changed, at once on every gem change, and whenever the application is paused or quits. The
// autosave and the pause and quit hooks run on the persistent host DDOL, so saving goes on
// across scene loads.

#include <memory>
#include <string>
#include <string_view>

#include "data/local_data_custom.h"

class DDOL;
#include "platform/routine.h"

class DataManager {
 public:
  static constexpr std::string_view kResourceName = "DataManager";
  static constexpr const char* kDefaultFileName = "data.kvr";
  static constexpr float kAutoSaveSeconds = 5.f;

  // Loads the asset "DataManager" and the save on first use.
  static DataManager& Instance();
  static bool HasInstance();
  static void Preload() { Instance(); }
  // Drops the store without saving (tests; the engine reset takes its routine and hooks along).
  static void ResetInstance();
  // The save file's name as the asset sets it, without loading the store.
  static std::string ConfiguredFileName();
  // The same read from the asset, which throws ContentError when the asset is bad (a missing
  // asset gives the default name).
  static std::string ReadFileName();

  // What records call when they change. Both do nothing while no store exists, so a record can
  // be used on its own (the save tools, tests) without loading the player's save.
  static void MarkDataChange();
  static void SaveIfLoaded();

  std::string dataFileName = kDefaultFileName;
  bool isDataChange = false;  // changed since the last write
  LocalDataCustom localData;

  LocalDataCustom& LocalData() { return localData; }
  bool IsDataChange() const { return isDataChange; }
  void SetIsDataChange(bool value) { isDataChange = value; }

  // Writes the player data now. A successful write clears the dirty flag; a failed one sets
  // it, so the autosave tries again.
  void SaveLocalData();
  // Files written by this store so far.
  int WriteCount() const { return writeCount_; }

 private:
  DataManager() = default;
  void Setup();
  // Hooks the autosave, pause and quit onto the current host (again after an engine reset).
  void AttachToHost();
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();
  platform::Routine AutoSave();

  int writeCount_ = 0;
  platform::RoutineHandle autoSave_;
  DDOL* host_ = nullptr;
};
