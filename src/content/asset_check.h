#pragma once
// The content check of the assets beside the maps: the event registry (game_manager.json), the
// save file's name (data_manager.json) and the language tables, each read with the loader the
// game uses, so whatever the game would refuse or fall back from is a problem with its file and
// field.

#include "content/content_check.h"

// Every language file loads, holds the same tables and keys as the others, and has
// every tutorial text the catalogue and the layouts name (none when the catalogue is null: it
// did not load).
void CheckLanguageTables(const MapManager* catalogue, ContentCheckReport& report);

// The event registry and the save file's name, then the language tables.
void CheckGameAssets(const MapManager* catalogue, ContentCheckReport& report);
