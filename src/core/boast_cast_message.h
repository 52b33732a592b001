#pragma once
// A banner message shown across the top of the screen by the broadcast banner.

#include <string>

struct BoastCastMessage {
  std::string message;  // the text shown; may carry rich-text markup
};
