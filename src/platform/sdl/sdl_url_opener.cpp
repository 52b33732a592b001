/*
 * Hands URLs to SDL_OpenURL; a failure returns false and copies SDL's error text when the caller
 * wants it.
 */
#include "platform/sdl/sdl_url_opener.h"

#include <SDL2/SDL.h>

#include "platform/url_opener.h"

namespace platform::sdl {

void InstallUrlOpener() {
  UrlOpener::Install([](const std::string& url, std::string* error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
  });
}

}  // namespace platform::sdl
