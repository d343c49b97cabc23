#pragma once
#include <string>
#include <vector>

// The scenes the game is built with, in build order.
namespace ScenePaths {

inline constexpr const char* kStart = "Scenes/Start";
inline constexpr const char* kLoading = "Scenes/Loading";
inline constexpr const char* kMainScene = "Scenes/MainScene";
inline constexpr const char* kPuzzleStage = "Scenes/PuzzleStage";
inline constexpr const char* kGallery = "Scenes/Gallery";

inline std::vector<std::string> BuildOrder() { return {kStart, kLoading, kMainScene, kPuzzleStage, kGallery}; }

}  // namespace ScenePaths
