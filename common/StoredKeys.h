#pragma once

#include <vector>

#include "common/StoredKey.h"
#include "engine/services/StoredValue.h"

// Every stored setting of the game, the only state that outlives a run. The names are the
// ones already on players' devices, odd spellings ("laodingImages", "rulesMetaResponce")
// and mixed initial capitals ("KSound", "kCap", "Ktray") included, so they never change.
struct StoredKeys {
  // Sound: the player's switch, and two mute keys that nothing writes.
  static constexpr BoolKey kSound{"KSound", false};
  static constexpr BoolKey kIsMuteOnOff{"isMuteOnOff", false};
  static constexpr BoolKey kIsSoundMute{"isSoundMute", false};
  static constexpr BoolKey kTouchState{"touchState", true};

  static constexpr IntKey kTotalCoins{"totalCoins", 0};
  static constexpr IntKey kCurrentLevel{"currentLevel", 0};

  // Choices of the steps, as the chosen item's tag + 1; 0 means nothing chosen.
  static constexpr IntKey kCap{"kCap", 0};
  static constexpr IntKey kUpper{"kUpper", 0};
  static constexpr IntKey kTray{"Ktray", 0};
  static constexpr IntKey kLowerCakeLayer{"KLowerCakeLayer", 0};
  static constexpr IntKey kUpperCakeLayer{"KUpperCakeLayer", 0};
  static constexpr IntKey kCandle{"KCandle", 0};
  static constexpr IntKey kBg{"KBg", 0};
  static constexpr IntKey kTable{"KTable", 0};
  static constexpr IntKey kBalloon{"KBalloon", 0};
  static constexpr IntKey kFlag{"KFlag", 0};

  // Screens and advertising.
  static constexpr BoolKey kIsOnMain{"isOnMain", false};
  static constexpr BoolKey kIsAdShowing{"isAdShowing", false};
  static constexpr BoolKey kBannerAllowed{"bannerAllowed", false};
  static constexpr BoolKey kScaleY{"scaleY", false};
  static constexpr IntKey kAdData{"adData", 0};
  static constexpr BoolKey kIsOnLoading{"isOnLoading", false};
  static constexpr IntKey kUseCase{"useCase", 2};
  static constexpr IntKey kLoad{"load", 5};
  static constexpr IntKey kShow{"show", 1};

  // Promotion fetch; kNothingReceived in a text means nothing was received.
  static constexpr const char* kNothingReceived = "NULL";
  static constexpr BoolKey kLaodingImages{"laodingImages", false};
  static constexpr BoolKey kDownloadAdImageComplete{"downloadAdImageComplete", false};
  static constexpr BoolKey kDownloadExitImageComplete{"downloadExitImageComplete", false};
  static constexpr BoolKey kDownloadThumbImageComplete{"downloadThumbImageComplete", false};
  static constexpr TextKey kRulesMetaResponce{"rulesMetaResponce", ""};
  static constexpr TextKey kRulesExitMetaResponce{"rulesExitMetaResponce", ""};
  static constexpr TextKey kAdImagePath{"adImagePath", ""};
  static constexpr TextKey kExitImagePath{"exitImagePath", ""};
  static constexpr TextKey kNewImagePath{"newImagePath", ""};

  // Every key above with its type and default, in the order above (for the runner's dump).
  static std::vector<engine::StoredValue> defaults();
  // Every key above read now, with its type and default.
  static std::vector<engine::StoredValue> currentValues();
};
