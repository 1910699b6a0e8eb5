/*
 * Wraps one SQLite connection and one prepared insert statement, both owned here and released by
 * close(). open() sets up the connection, checks the file, creates the table and prepares the
 * statement, in that order; readAll() and writeAll() need it to have succeeded. Errors in opening
 * and reading go through fail(), which closes the file, while errors in writing go through
 * rollBack(), which leaves it open so that a later batch can be tried. Either way error_ is filled
 * before the next SQLite call can replace the message.
 */
#include "engine/services/KeyValueDatabase.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <optional>

#include "engine/base/Log.h"

namespace engine {

namespace {

// A writer of another process waits this long for the lock before the write fails.
constexpr int kBusyTimeoutMilliseconds = 200;

// The text is fetched before its size, since sqlite3_column_bytes then counts the bytes of the
// UTF-8 form. Using that count keeps embedded zero bytes. SQL NULL gives an empty string.
std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

// The inverse of bindValue, chosen by the type column. An unknown name gives nullopt, so the
// caller can skip the row.
std::optional<StoredValue::Data> decode(const std::string& type, sqlite3_stmt* row, int column) {
  const sqlite3_int64 number = sqlite3_column_int64(row, column);
  if (type == "bool") return StoredValue::Data(number != 0);
  if (type == "int") return StoredValue::Data(static_cast<int>(number));
  // The low 32 bits are the float's pattern: 1.0f is stored as 1065353216 (0x3F800000).
  if (type == "float")
    return StoredValue::Data(std::bit_cast<float>(static_cast<uint32_t>(number)));
  if (type == "double") return StoredValue::Data(std::bit_cast<double>(number));
  if (type == "string") return StoredValue::Data(columnText(row, column));
  return std::nullopt;
}

// Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
KeyValueDatabase::Status statusOf(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? KeyValueDatabase::Status::Damaged
                                                               : KeyValueDatabase::Status::Failed;
}

// The value must outlive the statement's run, because SQLITE_STATIC tells SQLite to use the
// string's bytes in place without copying them.
int bindValue(sqlite3_stmt* statement, int parameter, const StoredValue& value) {
  switch (value.type()) {
    case StoredValue::Type::Bool:
      return sqlite3_bind_int64(statement, parameter, std::get<bool>(value.data()) ? 1 : 0);
    case StoredValue::Type::Int:
      return sqlite3_bind_int64(statement, parameter, std::get<int>(value.data()));
    case StoredValue::Type::Float:
      // Going through uint32_t keeps the stored number non-negative: -0.0f is written as
      // 2147483648.
      return sqlite3_bind_int64(statement, parameter,
                                std::bit_cast<uint32_t>(std::get<float>(value.data())));
    case StoredValue::Type::Double:
      return sqlite3_bind_int64(statement, parameter,
                                std::bit_cast<sqlite3_int64>(std::get<double>(value.data())));
    case StoredValue::Type::String:
      break;
  }
  const std::string& text = std::get<std::string>(value.data());
  return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

// The file as an SQLite URI that opens it without locks, as a file that nothing changes.
std::string immutableFileUri(const std::string& path) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string uri = "file:";
  for (const char c : path) {
    // These three have a meaning of their own in a URI, so a name like "a?b" must become "a%3fb",
    // or SQLite would take the rest for parameters.
    if (c == '%' || c == '?' || c == '#') {
      uri += {'%', kHex[(c >> 4) & 0xf], kHex[c & 0xf]};
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

KeyValueDatabase::~KeyValueDatabase() {
  close();
}

KeyValueDatabase::Status KeyValueDatabase::open(const std::string& path) {
  // Makes open() usable on an object that already has a file open.
  close();
  int result = sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr);
  if (result != SQLITE_OK) return fail(result);
  // SQLite falls back to reading a file it may not write; the settings in it still count.
  if (sqlite3_db_readonly(database_, "main") == 1) return openForReading(path);
  sqlite3_busy_timeout(database_, kBusyTimeoutMilliseconds);
  // A full sync of the log on every commit is what makes a write survive a power cut.
  for (const char* setting : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
    result = sqlite3_exec(database_, setting, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return fail(result);
  }

  // On failure checkIntegrity has already closed the file and set error_.
  if (const Status integrity = checkIntegrity(); integrity != Status::Ok) return integrity;

  // The value column has no declared type, so SQLite converts nothing on the way in: the text "12"
  // stays text and the numbers stay integers.
  result = sqlite3_exec(database_,
                        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, "
                        "type TEXT NOT NULL, value) WITHOUT ROWID",
                        nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) return fail(result);
  // Compiled once and reused for every row. It must come after the table exists, or compiling it
  // would fail.
  result = sqlite3_prepare_v3(database_,
                              "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?, ?, ?)",
                              -1, SQLITE_PREPARE_PERSISTENT, &writeStatement_, nullptr);
  if (result != SQLITE_OK) return fail(result);
  return Status::Ok;
}

// Creates no table and prepares no insert, so writeStatement_ stays null. When both attempts fail,
// the result and the error are those of the second.
KeyValueDatabase::Status KeyValueDatabase::openForReading(const std::string& path) {
  // Plainly first, which also reads a write-ahead log left behind; where not even SQLite's
  // shared-memory file can be made (a read-only folder), as a file nothing changes.
  Status status = Status::Failed;
  for (const std::string& name : {path, immutableFileUri(path)}) {
    close();
    const int result =
        sqlite3_open_v2(name.c_str(), &database_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    status = result == SQLITE_OK ? checkIntegrity() : fail(result);
    if (status == Status::Ok) return Status::ReadOnly;
  }
  return status;
}

// Reads only the first row, which is "ok" for a sound file and otherwise describes a problem. An
// SQLite error while checking is reported by its own code instead.
KeyValueDatabase::Status KeyValueDatabase::checkIntegrity() {
  sqlite3_stmt* check = nullptr;
  int result = sqlite3_prepare_v2(database_, "PRAGMA integrity_check", -1, &check, nullptr);
  if (result == SQLITE_OK) result = sqlite3_step(check);
  // Copied out before the finalize, which frees the row's text.
  const std::string verdict = result == SQLITE_ROW ? columnText(check, 0) : std::string();
  sqlite3_finalize(check);
  if (result != SQLITE_ROW) return fail(result);
  if (verdict != "ok") {
    close();
    // Set by hand because the query itself succeeded, so SQLite has no error message to give.
    error_ = "integrity check: " + verdict;
    return Status::Damaged;
  }
  return Status::Ok;
}

// Can be called repeatedly: SQLite ignores null pointers in both calls. The statement is finalized
// first because it belongs to the connection.
void KeyValueDatabase::close() {
  sqlite3_finalize(writeStatement_);
  writeStatement_ = nullptr;
  sqlite3_close_v2(database_);
  database_ = nullptr;
}

// Appends to the vector. When a later row fails, the rows before it are already in there, so the
// caller should use them only on Ok.
KeyValueDatabase::Status KeyValueDatabase::readAll(std::vector<StoredValue>& values) {
  sqlite3_stmt* query = nullptr;
  int result = sqlite3_prepare_v2(database_, "SELECT key, type, value FROM entries ORDER BY key",
                                  -1, &query, nullptr);
  // A failed prepare skips the loop and reaches the same check as a failed step; SQLITE_DONE is
  // the one good way out.
  while (result == SQLITE_OK || result == SQLITE_ROW) {
    result = sqlite3_step(query);
    if (result != SQLITE_ROW) break;
    std::string key = columnText(query, 0);
    const std::string type = columnText(query, 1);
    if (auto data = decode(type, query, 2)) {
      values.emplace_back(std::move(key), std::move(*data));
    } else {
      logMessage(LogPriority::Warn, "store", "skipping %s of unknown type \"%s\"", key.c_str(),
                 type.c_str());
    }
  }
  sqlite3_finalize(query);
  if (result != SQLITE_DONE) return fail(result);
  return Status::Ok;
}

// Once a bind fails, the remaining steps are skipped and that first error code is returned.
int KeyValueDatabase::insert(const StoredValue& value) {
  const std::string& key = value.key();
  const char* type = value.typeName();
  int result =
      sqlite3_bind_text64(writeStatement_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (result == SQLITE_OK) result = sqlite3_bind_text(writeStatement_, 2, type, -1, SQLITE_STATIC);
  if (result == SQLITE_OK) result = bindValue(writeStatement_, 3, value);
  if (result == SQLITE_OK) result = sqlite3_step(writeStatement_);
  if (result != SQLITE_DONE) error_ = sqlite3_errmsg(database_);
  // The reset lets the statement run again for the next row. Clearing the bindings drops the
  // pointers to the caller's strings, which may not live much longer.
  sqlite3_reset(writeStatement_);
  sqlite3_clear_bindings(writeStatement_);
  return result;
}

KeyValueDatabase::Status KeyValueDatabase::writeAll(std::span<const StoredValue* const> values) {
  // No transaction, so no sync and no change in commitCount().
  if (values.empty()) return Status::Ok;
  // IMMEDIATE takes the write lock at once, so another writer shows up here, after the busy
  // timeout, rather than in the middle of the batch. No transaction has started when this fails,
  // so there is nothing to roll back.
  int result = sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) {
    error_ = sqlite3_errmsg(database_);
    return statusOf(result);
  }
  for (const StoredValue* value : values) {
    result = insert(*value);
    if (result != SQLITE_DONE) return rollBack(result);
  }
  result = sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) {
    // Saved before rollBack, whose own statement would replace the message.
    error_ = sqlite3_errmsg(database_);
    return rollBack(result);
  }
  ++commits_;
  return Status::Ok;
}

KeyValueDatabase::Status KeyValueDatabase::rollBack(int result) {
  // The result is ignored: after some errors SQLite has already rolled back by itself, and this
  // then merely reports that no transaction is active.
  sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
  return statusOf(result);
}

KeyValueDatabase::Status KeyValueDatabase::fail(int result) {
  // The message belongs to the connection, so it is copied before close(). Without a connection,
  // the code's general text has to do.
  error_ = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(result);
  close();
  return statusOf(result);
}

}  // namespace engine
