#pragma once
// The localisation service as a test wants it: the tables of `folder` (the shipped ones unless
// told), `language` as the device's language and, with `initialize`, loaded at once rather than
// by the next frame.

#include <filesystem>
#include <string>

#include "platform/localization.h"

namespace testing_support {

std::filesystem::path ShippedTextTables();

platform::Localization& SetUpLocalization(const std::filesystem::path& folder = ShippedTextTables(),
                                          const std::string& language = "en",
                                          bool initialize = true);

}  // namespace testing_support
