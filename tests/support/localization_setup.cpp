/*
 * Points the shared localisation service at a folder and a language before any loading, so that
 * InitializeNow works with both; without `initialize` the service is returned unloaded.
 */
#include "support/localization_setup.h"

namespace testing_support {

std::filesystem::path ShippedTextTables() {
  return std::filesystem::path(SNACKBAR_TEST_ASSETS) / "localization";
}

platform::Localization& SetUpLocalization(const std::filesystem::path& folder,
                                          const std::string& language, bool initialize) {
  platform::Localization& texts = platform::Localization::Instance();
  texts.SetFolder(folder.string());
  texts.SetSystemLanguage(language);
  if (initialize) texts.InitializeNow();
  return texts;
}

}  // namespace testing_support
