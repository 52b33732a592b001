/*
 * Supplies the version text as a string literal, valid for the whole run.
 */
#include "core/version.h"

const char* GameVersion() { return "0.1.0"; }
