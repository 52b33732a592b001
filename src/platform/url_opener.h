#pragma once
// Opens a web page in the user's browser. The window backend installs the real opener; without
// one (headless runs, tests) the request is logged and reported as not opened.

#include <functional>
#include <string>

namespace platform {

class UrlOpener {
 public:
  // True when the page was handed to the browser; else `error` says why.
  using Opener = std::function<bool(const std::string& url, std::string* error)>;

  static bool Open(const std::string& url, std::string* error = nullptr);
  // An empty opener puts the logging one back.
  static void Install(Opener opener);
};

}  // namespace platform
