#pragma once

// The class names of the ten step scenes, in the order of the next buttons. Each step class
// takes its kClassName from here, and the step map and every "next scene" name a step by
// these, so a scene not yet registered is still named once.
namespace StepSceneNames {
inline constexpr const char* kClean = "GamePlaySceneClean";
inline constexpr const char* kCakeMix = "GamePlaySceneCakeMix";
inline constexpr const char* kMixing = "GamePlaySceneMixing";
inline constexpr const char* kBake = "GamePlaySceneBake";
inline constexpr const char* kStrawberry = "GamePlaySceneStrawberry";
inline constexpr const char* kBananaPineApple = "GamePlaySceneBananaPineApple";
inline constexpr const char* kCakeDeco = "GamePlaySceneCakeDeco";
inline constexpr const char* kPacking = "GamePlayScenePacking";
inline constexpr const char* kRoomDeco = "GamePlaySceneRoomDeco";
inline constexpr const char* kEat = "GamePlaySceneEat";
}  // namespace StepSceneNames
