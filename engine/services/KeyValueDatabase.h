#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/services/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file under the key/value store: one table of typed entries, a write-ahead log
// synced on every commit, one transaction a batch of writes. Floats and doubles are kept as their
// bit patterns, since SQLite turns NaN into NULL and may drop the sign of a negative zero.
class KeyValueDatabase {
 public:
  // Damaged: the file is no database or fails its checks. Failed: anything else (no such
  // folder, disk full...); the file may be fine. ReadOnly (from open): the file can be read but
  // not written, as a backup restored read-only.
  enum class Status { Ok, ReadOnly, Damaged, Failed };

  KeyValueDatabase() = default;
  ~KeyValueDatabase();
  KeyValueDatabase(const KeyValueDatabase&) = delete;
  KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

  // Opens the file (creating it) and checks its integrity; anything but Ok or ReadOnly leaves it
  // closed. Open for reading only, it takes no writes.
  Status open(const std::string& path);
  void close();
  bool isOpen() const { return database_ != nullptr; }

  // Every entry in key order; one of a type this code does not know is skipped with a log line.
  Status readAll(std::vector<StoredValue>& values);
  // All of them or, when any fails, none.
  Status writeAll(std::span<const StoredValue* const> values);

  // Transactions committed to a file since this object was made, every file it opened counted.
  uint64_t commitCount() const { return commits_; }

  // Why the last call that did not give Ok failed.
  const std::string& error() const { return error_; }

 private:
  Status openForReading(const std::string& path);
  Status checkIntegrity();
  // Closes and tells what the SQLite result code means for the file.
  Status fail(int result);
  // A SQLite result code; error_ says why when it is not SQLITE_DONE.
  int insert(const StoredValue& value);
  // Gives up the transaction after the result that stopped it (error_ already says why).
  Status rollBack(int result);

  sqlite3* database_ = nullptr;
  sqlite3_stmt* writeStatement_ = nullptr;
  std::string error_;
  uint64_t commits_ = 0;
};

}  // namespace engine
