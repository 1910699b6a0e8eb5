/*
 * Turns the declared keys into one uniform list of named values for a dump. Both functions walk
 * the same table, so their results line up entry by entry, one with the defaults and the other
 * with what the store holds now.
 */
#include "common/StoredKeys.h"

#include <string>
#include <variant>

namespace {

using Key = std::variant<BoolKey, IntKey, TextKey>;

const std::vector<Key>& allKeys() {
  using K = StoredKeys;
  // A key declared in the header appears in neither list until it is added here too, at its place
  // in the header's order.
  static const std::vector<Key> keys = {
      K::kSound,
      K::kIsMuteOnOff,
      K::kIsSoundMute,
      K::kTouchState,
      K::kTotalCoins,
      K::kCurrentLevel,
      K::kCap,
      K::kUpper,
      K::kTray,
      K::kLowerCakeLayer,
      K::kUpperCakeLayer,
      K::kCandle,
      K::kBg,
      K::kTable,
      K::kBalloon,
      K::kFlag,
      K::kIsOnMain,
      K::kIsAdShowing,
      K::kBannerAllowed,
      K::kScaleY,
      K::kAdData,
      K::kIsOnLoading,
      K::kUseCase,
      K::kLoad,
      K::kShow,
      K::kLaodingImages,
      K::kDownloadAdImageComplete,
      K::kDownloadExitImageComplete,
      K::kDownloadThumbImageComplete,
      K::kRulesMetaResponce,
      K::kRulesExitMetaResponce,
      K::kAdImagePath,
      K::kExitImagePath,
      K::kNewImagePath,
  };
  return keys;
}

}  // namespace

std::vector<engine::StoredValue> StoredKeys::defaults() {
  std::vector<engine::StoredValue> values;
  for (const Key& key : allKeys()) {
    std::visit(
        [&](const auto& typed) {
          using Value = decltype(typed.read());
          // Value is what read() returns, so a text default becomes a std::string instead of
          // staying a const char*, and both lists carry the same types.
          values.emplace_back(typed.name, engine::StoredValue::Data(Value(typed.fallback)));
        },
        key);
  }
  return values;
}

std::vector<engine::StoredValue> StoredKeys::currentValues() {
  std::vector<engine::StoredValue> values;
  for (const Key& key : allKeys()) {
    std::visit(
        [&](const auto& typed) {
          values.emplace_back(typed.name, engine::StoredValue::Data(typed.read()));
        },
        key);
  }
  return values;
}
