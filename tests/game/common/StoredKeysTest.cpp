/*
 * Checks the table of stored keys in two ways: the declared defaults by count, name, type and
 * value, then what a fresh store gives when it is read and written through the keys.
 */
#include "common/StoredKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/services/KeyValueStore.h"
#include "tests/game/support/GameHarness.h"

namespace {

using StoredKeysTest = GameHarness;

TEST_F(StoredKeysTest, TheTableListsEveryKeyOnceWithItsTypeAndDefault) {
  const std::vector<engine::StoredValue> defaults = StoredKeys::defaults();
  std::set<std::string> names;
  for (const engine::StoredValue& value : defaults) {
    EXPECT_TRUE(names.insert(value.key()).second) << value.key() << " twice";
  }
  EXPECT_EQ(defaults.size(), 34u);
  // A missing key is reported as a failure and answered with a false value, so that the remaining
  // lookups still run.
  const auto find = [&](const std::string& key) {
    for (const engine::StoredValue& value : defaults)
      if (value.key() == key) return value;
    ADD_FAILURE() << key << " missing";
    return engine::StoredValue(key, false);
  };
  EXPECT_EQ(find("touchState").data(), engine::StoredValue::Data(true));
  EXPECT_EQ(find("useCase").data(), engine::StoredValue::Data(2));
  EXPECT_EQ(find("load").data(), engine::StoredValue::Data(5));
  EXPECT_EQ(find("show").data(), engine::StoredValue::Data(1));
  EXPECT_EQ(find("laodingImages").type(), engine::StoredValue::Type::Bool);
  EXPECT_EQ(find("rulesMetaResponce").data(), engine::StoredValue::Data(std::string()));
}

TEST_F(StoredKeysTest, AFreshStoreReadsTheDefaultsAndWritesKeepTheirType) {
  for (const engine::StoredValue& value : StoredKeys::currentValues()) {
    // Starts false, so that a current value whose key has no default fails too.
    bool isDefault = false;
    for (const engine::StoredValue& fallback : StoredKeys::defaults())
      if (fallback.key() == value.key()) isDefault = fallback.data() == value.data();
    EXPECT_TRUE(isDefault) << value.key();
  }
  // The packing step reads the cake choices with 1 for a key never written.
  EXPECT_EQ(StoredKeys::kLowerCakeLayer.read(1), 1);
  // The argument of read() counts only while the key is unwritten: once 3 is written, read(1)
  // gives 3 and not 1.
  StoredKeys::kTray.write(3);
  EXPECT_EQ(StoredKeys::kTray.read(1), 3);
  EXPECT_EQ(engine::KeyValueStore::instance().allValues().front().type(),
            engine::StoredValue::Type::Int);
}

}  // namespace
