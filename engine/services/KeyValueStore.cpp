/*
 * Answers all reads from the map values_, filled from the database on first use. A write changes
 * the map at once, notes the key in unsaved_ and asks for one commit at the frame's end; close()
 * runs the same commit early. Whether database_ is open decides the mode: once opened_ is set, a
 * closed database means the values live in memory only. Damage found on opening or on committing
 * leads to startFresh(), which replaces the file and refills it from the map.
 */
#include "engine/services/KeyValueStore.h"

#include <filesystem>

#include "engine/assets/FileSystem.h"
#include "engine/base/FrameEndWork.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Renames the file to the first free "<path>.corrupt-N", and its journal files with it, so
// that the fresh store cannot pick up the old write-ahead log.
bool moveAside(const std::string& path, std::string& movedTo, std::string& error) {
  std::error_code code;
  for (int attempt = 1;; ++attempt) {
    movedTo = path + ".corrupt-" + std::to_string(attempt);
    if (!std::filesystem::exists(movedTo, code)) break;
  }
  // The main file goes first: if it cannot be moved, its journal files stay beside it untouched.
  std::filesystem::rename(path, movedTo, code);
  if (code) {
    error = code.message();
    return false;
  }
  // The suffix goes after the new name, as in "settings.sqlite.corrupt-1-wal", which is where
  // SQLite looks for the log of the moved file.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (std::filesystem::exists(path + suffix, code))
      std::filesystem::rename(path + suffix, movedTo + suffix, code);
  }
  return true;
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
  static KeyValueStore store;
  return store;
}

// The shared pointer holds the store's address, not the store itself, and exists so that a queued
// callback can tell whether the store is still there.
KeyValueStore::KeyValueStore() : lifetime_(std::make_shared<KeyValueStore*>(this)) {}

KeyValueStore::~KeyValueStore() {
  close();
}

// The fallback serves two cases: no such key, or a value that toBool cannot convert. The other
// numeric getters work alike.
bool KeyValueStore::boolForKey(const std::string& key, bool fallback) {
  const StoredValue* value = find(key);
  return value ? value->toBool(fallback) : fallback;
}

int KeyValueStore::intForKey(const std::string& key, int fallback) {
  const StoredValue* value = find(key);
  return value ? value->toInt(fallback) : fallback;
}

float KeyValueStore::floatForKey(const std::string& key, float fallback) {
  const StoredValue* value = find(key);
  return value ? value->toFloat(fallback) : fallback;
}

double KeyValueStore::doubleForKey(const std::string& key, double fallback) {
  const StoredValue* value = find(key);
  return value ? value->toDouble(fallback) : fallback;
}

// Needs the fallback only for a missing key, as toString takes none.
std::string KeyValueStore::stringForKey(const std::string& key, const std::string& fallback) {
  const StoredValue* value = find(key);
  return value ? value->toString() : fallback;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
  write(StoredValue(key, value));
}

void KeyValueStore::setIntForKey(const std::string& key, int value) {
  write(StoredValue(key, value));
}

void KeyValueStore::setFloatForKey(const std::string& key, float value) {
  write(StoredValue(key, value));
}

void KeyValueStore::setDoubleForKey(const std::string& key, double value) {
  write(StoredValue(key, value));
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
  write(StoredValue(key, value));
}

// Hands out copies, so later writes do not change the list. The order comes from the map.
std::vector<StoredValue> KeyValueStore::allValues() {
  ensureOpen();
  std::vector<StoredValue> values;
  values.reserve(values_.size());
  for (const auto& entry : values_) values.push_back(entry.second);
  return values;
}

// Closes first, so that unsaved values still go to the file they were written for.
void KeyValueStore::setFilePath(const std::string& path) {
  close();
  filePath_ = path;
}

std::string KeyValueStore::filePath() const {
  return filePath_.empty() ? FileSystem::instance().writableFolder() + kFileName : filePath_;
}

// The commit must come first, as it needs both the open database and the values in the map. Values
// held only in memory are lost here.
void KeyValueStore::close() {
  commitUnsaved();
  database_.close();
  values_.clear();
  opened_ = false;
}

// Opens the store if need be, since the answer is unknown before that.
bool KeyValueStore::isInMemory() {
  ensureOpen();
  return !database_.isOpen();
}

void KeyValueStore::ensureOpen() {
  if (opened_) return;
  // Set before trying, so a file that cannot be opened is tried once and not again on each access;
  // close() allows another try.
  opened_ = true;
  // Kept for startFresh(), which must move the file that was really opened.
  openedPath_ = filePath();
  std::error_code ignored;
  // A failure here is not reported by itself, as opening the database then fails and gives the
  // reason.
  std::filesystem::create_directories(std::filesystem::path(openedPath_).parent_path(), ignored);
  std::vector<StoredValue> loaded;
  const KeyValueDatabase::Status opened = database_.open(openedPath_);
  KeyValueDatabase::Status status = opened;
  if (opened == KeyValueDatabase::Status::Ok || opened == KeyValueDatabase::Status::ReadOnly)
    status = database_.readAll(loaded);
  // Brings back ReadOnly, which a successful readAll has overwritten with Ok. A failed open or
  // read keeps its own status.
  if (status == KeyValueDatabase::Status::Ok) status = opened;
  switch (status) {
    case KeyValueDatabase::Status::Ok:
    case KeyValueDatabase::Status::ReadOnly:
      // Reached only when the whole read succeeded; rows read before an error stay in loaded and
      // are dropped.
      for (StoredValue& value : loaded) values_.insert_or_assign(value.key(), std::move(value));
      if (status == KeyValueDatabase::Status::Ok) return;
      // With the database closed, write() changes only the map and queues nothing.
      database_.close();
      logMessage(LogPriority::Warn, "store",
                 "%s cannot be written: its settings are read, but changes are not kept after "
                 "the game ends",
                 openedPath_.c_str());
      return;
    case KeyValueDatabase::Status::Damaged:
      startFresh(database_.error());
      return;
    case KeyValueDatabase::Status::Failed:
      logMessage(LogPriority::Error, "store",
                 "cannot open %s (%s); settings are kept in memory until the game ends",
                 openedPath_.c_str(), database_.error().c_str());
      return;
  }
}

// The pointer leads into the map, so it holds until the store is closed; a new write to the key
// changes the value behind it.
const StoredValue* KeyValueStore::find(const std::string& key) {
  ensureOpen();
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void KeyValueStore::write(StoredValue value) {
  // Must come before the insert, or loading the file would overwrite the new value with the stored
  // one.
  ensureOpen();
  traceEvent("store", {{"key", value.key()}, {"value", value.traceValue()}});
  // Copied because the next line moves the value away, and the key is needed after that.
  const std::string key = value.key();
  values_.insert_or_assign(key, std::move(value));
  if (!database_.isOpen()) return;
  // Being a set, it holds a key once however often it is written: three writes in a frame become
  // one row with the last value.
  unsaved_.insert(key);
  // One callback serves the whole batch.
  if (commitAsked_) return;
  commitAsked_ = true;
  FrameEndWork::instance().add([store = std::weak_ptr<KeyValueStore*>(lifetime_)] {
    if (auto alive = store.lock()) (*alive)->commitUnsaved();
  });
}

void KeyValueStore::commitUnsaved() {
  // Reset even when there is nothing to save, so that the next write asks for a commit again.
  commitAsked_ = false;
  if (unsaved_.empty() || !database_.isOpen()) return;
  std::vector<const StoredValue*> batch;
  batch.reserve(unsaved_.size());
  // Every key in unsaved_ was put into values_ first, so at() finds it. The batch points into the
  // map, which must not lose entries until writeAll returns.
  for (const std::string& key : unsaved_) batch.push_back(&values_.at(key));
  // The count and the first key are taken for the log line before the set is cleared.
  const size_t count = unsaved_.size();
  const std::string firstKey = *unsaved_.begin();
  unsaved_.clear();
  switch (database_.writeAll(batch)) {
    case KeyValueDatabase::Status::Ok:
      return;
    case KeyValueDatabase::Status::Damaged:
      // The batch needs no queueing again, because startFresh saves the whole map, these values
      // included.
      startFresh(database_.error());
      return;
    // writeAll never gives ReadOnly; it is listed to complete the switch. After Failed the
    // database stays open, so later writes are tried again.
    case KeyValueDatabase::Status::ReadOnly:
    case KeyValueDatabase::Status::Failed:
      logMessage(LogPriority::Error, "store", "cannot save %zu settings (%s first): %s", count,
                 firstKey.c_str(), database_.error().c_str());
      return;
  }
}

void KeyValueStore::startFresh(const std::string& damage) {
  // The connection has to let go of the file before it is renamed.
  database_.close();
  const char* path = openedPath_.c_str();
  std::string movedTo;
  std::string error;
  if (!moveAside(openedPath_, movedTo, error)) {
    logMessage(LogPriority::Error, "store",
               "%s is damaged (%s) and cannot be moved aside (%s); settings are kept in memory "
               "until the game ends",
               path, damage.c_str(), error.c_str());
    // The database is still closed at this point, which is what puts the store in memory mode.
    return;
  }
  if (database_.open(openedPath_) != KeyValueDatabase::Status::Ok) {
    logMessage(LogPriority::Error, "store",
               "%s was damaged (%s) and moved to %s, but no fresh store can be made there (%s); "
               "settings are kept in memory until the game ends",
               path, damage.c_str(), movedTo.c_str(), database_.error().c_str());
    return;
  }
  logMessage(LogPriority::Error, "store", "%s was damaged (%s); moved it to %s, starting afresh",
             path, damage.c_str(), movedTo.c_str());
  // What this run has read or written so far goes into the fresh file.
  std::vector<const StoredValue*> all;
  all.reserve(values_.size());
  for (const auto& entry : values_) all.push_back(&entry.second);
  // When the damage was found on opening, the map is still empty, and an empty batch counts as Ok.
  if (database_.writeAll(all) != KeyValueDatabase::Status::Ok) {
    logMessage(LogPriority::Error, "store",
               "cannot save the settings in the fresh store (%s); settings are kept in memory "
               "until the game ends",
               database_.error().c_str());
    // A failed writeAll leaves the database open, so it is closed here to switch to memory mode.
    database_.close();
  }
}

}  // namespace engine
