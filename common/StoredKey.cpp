/*
 * Passes reads and writes of each key type on to the matching typed call of the one KeyValueStore,
 * with no cache here, so two keys of the same name share one stored value.
 */
#include "common/StoredKey.h"

#include "engine/services/KeyValueStore.h"

namespace {

engine::KeyValueStore& store() {
  return engine::KeyValueStore::instance();
}

}  // namespace

bool BoolKey::read() const {
  return store().boolForKey(name, fallback);
}

void BoolKey::write(bool value) const {
  store().setBoolForKey(name, value);
}

int IntKey::read(int otherFallback) const {
  return store().intForKey(name, otherFallback);
}

void IntKey::write(int value) const {
  store().setIntForKey(name, value);
}

std::string TextKey::read(const char* otherFallback) const {
  return store().stringForKey(name, otherFallback);
}

void TextKey::write(const std::string& value) const {
  store().setStringForKey(name, value);
}
