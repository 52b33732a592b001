#pragma once
// The moving half of the widget showcase: figures cooking, waiting and walking on the floor,
// smoke and sparkles on the map, coins flying into the gold counter, confetti and fireworks.

namespace platform {
class GameObject;
class Text;
}  // namespace platform

// `map` is the world root, `goldIcon` and `goldText` the HUD's gold counter, `overlay` a
// screen canvas above the HUD (below the tutorial).
void BuildDemoEffects(platform::GameObject* map, platform::GameObject* goldIcon,
                      platform::Text* goldText, platform::GameObject* overlay);
