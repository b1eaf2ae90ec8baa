// The game's scenes, and the order in which its canvases are stacked.
#pragma once

#include <string_view>

namespace pellido {

inline constexpr int kSplashScene = 0;
inline constexpr int kStartupScene = 1;
inline constexpr int kMainScene = 2;
inline constexpr std::string_view kMainSceneName = "2_Ingame";
inline constexpr std::string_view kStorySceneName = "3_Scenario";

inline constexpr int kFrameRate = 60;

namespace CanvasOrder {
inline constexpr int Panels = 0;
inline constexpr int NetworkCover = 100;
inline constexpr int TutorialHighlight = 200;
inline constexpr int Speech = 300;
inline constexpr int StoryStage = 400;
inline constexpr int Toast = 500;
inline constexpr int ScreenCover = 600;
// What a phone would draw over the game: adverts, the account picker, the review prompt.
inline constexpr int System = 700;
inline constexpr int Splash = 800;
}  // namespace CanvasOrder

}  // namespace pellido
