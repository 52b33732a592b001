/*
 * Sends each request through one process-wide opener function, and logs both outcomes.
 */
#include "platform/url_opener.h"

#include "platform/log.h"

namespace platform {

namespace {

UrlOpener::Opener& Installed() {
  // Built on first use, so Install works even during static initialisation.
  static UrlOpener::Opener opener;
  return opener;
}

}  // namespace

bool UrlOpener::Open(const std::string& url, std::string* error) {
  std::string why;
  bool opened = false;
  if (const Opener& opener = Installed()) {
    opened = opener(url, &why);
  } else {
    why = "no browser in this run";
  }
  if (opened) {
    Log::Info("opened " + url);
  } else {
    Log::Warning("could not open " + url + ": " + why);
  }
  // Written on success too, replacing any older text the caller's string held.
  if (error) *error = why;
  return opened;
}

void UrlOpener::Install(Opener opener) {
  Installed() = std::move(opener);
}

}  // namespace platform
