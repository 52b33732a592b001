#pragma once

// Shown by --version and written into the log at start.
const char* GameVersion();
