/*
 * Names each theme's music channel and builds the track list by counting up from the theme's own
 * number and wrapping at the theme count, so no theme is repeated.
 */
#include "maps/theme_music.h"

#include "core/audio_play_event_channel.h"
#include "core/channel_assets.h"

std::string ThemeMusicChannel(ThemeType theme) {
  switch (theme) {
    case ThemeType::THEME_JAPAN:
      return "Music Japan";
    case ThemeType::THEME_NORWAY:
      return "Music Norway";
    case ThemeType::THEME_OUR_TOWN:
      break;
  }
  return "Music Our Town";
}

std::vector<AudioPlayEventChannel*> ThemeMusic(ThemeType theme) {
  std::vector<AudioPlayEventChannel*> tracks;
  const int own = static_cast<int>(theme);
  for (int k = 0; k < kThemeTypeCount; ++k) {
    // With a count of three, starting at 1 gives 1, 2, 0.
    const auto next = static_cast<ThemeType>((own + k) % kThemeTypeCount);
    tracks.push_back(&ChannelAssets::Get<AudioPlayEventChannel>(ThemeMusicChannel(next)));
  }
  return tracks;
}
