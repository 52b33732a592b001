/*
 * Holds compile-time colour constants, one name per role or material, so a change here recolours
 * each place that uses the name after a rebuild. Nothing runs and no state is shared:
 * namespace-scope constexpr values have internal linkage, so many source files can include the
 * header without duplicate definitions. Base colours often come with Light or Dark partners that
 * must be tuned together to keep their contrast.
 */
#pragma once
// The one palette of the game's art: warm cream panels, brown ink, candy-coloured buttons and
// wood-and-tile floors. Procedural sprites and the demo scene take every colour from here.

#include "platform/math.h"

namespace platform::Palette {

// Red exceeds green and green exceeds blue throughout this group, which keeps panels and text
// warm. The outline, at 74, 44, 24, is darker than body ink at 91, 58, 36.
constexpr Color kCream = Color::FromBytes(0xFF, 0xF6, 0xE6);
constexpr Color kCreamDark = Color::FromBytes(0xF3, 0xE1, 0xC4);
constexpr Color kPanelEdge = Color::FromBytes(0xE2, 0xB9, 0x86);
constexpr Color kInk = Color::FromBytes(0x5B, 0x3A, 0x24);       // body text
constexpr Color kInkSoft = Color::FromBytes(0x9A, 0x72, 0x52);   // secondary text
constexpr Color kOutline = Color::FromBytes(0x4A, 0x2C, 0x18);   // text outlines on buttons
constexpr Color kBackdrop = Color::FromBytes(0x3A, 0x2A, 0x22);  // letterbox bars

// In these pairs the Dark shade is lower in all three channels; green drops from 124, 203, 74 to
// 70, 147, 44. Keep that order when retuning, or the two shades swap roles.
constexpr Color kGreen = Color::FromBytes(0x7C, 0xCB, 0x4A);
constexpr Color kGreenDark = Color::FromBytes(0x46, 0x93, 0x2C);
constexpr Color kOrange = Color::FromBytes(0xFF, 0xA8, 0x3C);
constexpr Color kOrangeDark = Color::FromBytes(0xD2, 0x6E, 0x17);
constexpr Color kBlue = Color::FromBytes(0x52, 0xB8, 0xF2);
constexpr Color kBlueDark = Color::FromBytes(0x2A, 0x7F, 0xC4);
constexpr Color kRed = Color::FromBytes(0xF4, 0x62, 0x58);
constexpr Color kRedDark = Color::FromBytes(0xBE, 0x36, 0x36);
constexpr Color kGray = Color::FromBytes(0xC4, 0xBC, 0xB4);
constexpr Color kGrayDark = Color::FromBytes(0x8E, 0x84, 0x7C);
constexpr Color kYellow = Color::FromBytes(0xFF, 0xD5, 0x4A);
constexpr Color kYellowDark = Color::FromBytes(0xE0, 0x9A, 0x12);

// Gold and gem have three steps, light, base and dark, while the star has just two.
constexpr Color kGold = Color::FromBytes(0xFF, 0xCE, 0x3A);
constexpr Color kGoldLight = Color::FromBytes(0xFF, 0xE8, 0x8A);
constexpr Color kGoldDark = Color::FromBytes(0xD9, 0x8E, 0x0E);
constexpr Color kGem = Color::FromBytes(0x5C, 0xE0, 0xF0);
constexpr Color kGemLight = Color::FromBytes(0xC8, 0xFA, 0xFF);
constexpr Color kGemDark = Color::FromBytes(0x23, 0x9A, 0xD6);
constexpr Color kStar = Color::FromBytes(0xFF, 0xD0, 0x2E);
constexpr Color kStarDark = Color::FromBytes(0xE8, 0x8A, 0x10);

constexpr Color kBarTrack = Color::FromBytes(0x5E, 0x41, 0x2C);
// The fourth byte is alpha: 0x50 is 80 of 255, about 31 percent opaque.
constexpr Color kShadow = Color::FromBytes(0x2A, 0x18, 0x0C, 0x50);
// Much denser than the shadow: 0xB8 is 184 of 255, about 72 percent, so what lies beneath still
// shows faintly.
constexpr Color kSpotlight = Color::FromBytes(0x1C, 0x10, 0x08, 0xB8);

// The two tiles differ by only 10, 17 and 28 per channel, a quiet contrast.
constexpr Color kTileLight = Color::FromBytes(0xF6, 0xE7, 0xCC);
constexpr Color kTileDark = Color::FromBytes(0xEC, 0xD6, 0xB0);
constexpr Color kWood = Color::FromBytes(0xE2, 0xAE, 0x72);
constexpr Color kWoodDark = Color::FromBytes(0xBF, 0x84, 0x4C);
constexpr Color kMarble = Color::FromBytes(0xFC, 0xF8, 0xF2);
constexpr Color kCounterFront = Color::FromBytes(0xD7, 0x7C, 0x4C);
constexpr Color kCounterTrim = Color::FromBytes(0xA9, 0x55, 0x30);
constexpr Color kChair = Color::FromBytes(0xF0, 0x78, 0x55);
constexpr Color kChairDark = Color::FromBytes(0xC0, 0x52, 0x38);
constexpr Color kWall = Color::FromBytes(0xFF, 0xD9, 0xB0);
constexpr Color kWallTrim = Color::FromBytes(0xD9, 0x9A, 0x66);
constexpr Color kBelt = Color::FromBytes(0x6D, 0x6A, 0x72);
constexpr Color kBeltLight = Color::FromBytes(0x9C, 0x99, 0xA2);

// Map materials of the three themes: street, walls and floors.
constexpr Color kPavement = Color::FromBytes(0xDD, 0xD5, 0xCA);
// Darker than the slab it separates, whereas the mortar below is lighter than its brick.
constexpr Color kPavementJoint = Color::FromBytes(0xB4, 0xA9, 0x9C);
constexpr Color kBrick = Color::FromBytes(0xC9, 0x6A, 0x4E);
constexpr Color kMortar = Color::FromBytes(0xEE, 0xDF, 0xCB);
constexpr Color kCoping = Color::FromBytes(0xE9, 0xDD, 0xCC);
constexpr Color kGrass = Color::FromBytes(0xA6, 0xD2, 0x80);
constexpr Color kGrassDark = Color::FromBytes(0x84, 0xB8, 0x64);
constexpr Color kTatami = Color::FromBytes(0xDC, 0xD6, 0x9A);
constexpr Color kTatamiEdge = Color::FromBytes(0x56, 0x62, 0x44);
constexpr Color kGravel = Color::FromBytes(0xE6, 0xE1, 0xD6);
constexpr Color kStone = Color::FromBytes(0xB9, 0xB4, 0xAC);
constexpr Color kPaper = Color::FromBytes(0xFD, 0xF8, 0xEC);
constexpr Color kDarkWood = Color::FromBytes(0x7E, 0x50, 0x32);
constexpr Color kBamboo = Color::FromBytes(0xB8, 0xC9, 0x6A);
constexpr Color kBambooDark = Color::FromBytes(0x7F, 0x95, 0x3C);
constexpr Color kPine = Color::FromBytes(0xEC, 0xC6, 0x8E);
constexpr Color kPineDark = Color::FromBytes(0xD8, 0xA8, 0x6C);
constexpr Color kLog = Color::FromBytes(0xB5, 0x7A, 0x48);
constexpr Color kSlate = Color::FromBytes(0x9C, 0xA5, 0xAC);
// Blue is the highest channel in both snow tones, unlike the cream and paper whites, where red
// leads.
constexpr Color kSnow = Color::FromBytes(0xF5, 0xF9, 0xFD);
constexpr Color kSnowShade = Color::FromBytes(0xD6, 0xE4, 0xF0);
constexpr Color kChalkboard = Color::FromBytes(0x3E, 0x5A, 0x4C);
constexpr Color kCushion = Color::FromBytes(0x6E, 0x5C, 0xA0);

}  // namespace platform::Palette
