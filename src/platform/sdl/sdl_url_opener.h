#pragma once
// The browser behind platform::UrlOpener on a desktop: SDL hands the page to xdg-open.

namespace platform::sdl {

void InstallUrlOpener();

}  // namespace platform::sdl
