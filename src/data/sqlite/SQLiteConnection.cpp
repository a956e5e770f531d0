#include "data/sqlite/SQLiteConnection.h"

#include <cerrno>
#include <cstring>

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include "framework/NumberText.h"

namespace tumble {
namespace {

// Stands in for a function that must not run, and fails the statement that calls it.
void RefuseCall(sqlite3_context* context, int, sqlite3_value**) {
  sqlite3_result_error(context, "not allowed in this game's save", -1);
}

// A save may have passed through other hands, and its schema may hold SQL of its own: a trigger, or an
// expression in a table's definition. The game makes tables only and calls no function that changes anything
// beside its result, so on its connections no trigger fires, and such a function cannot be called at all.
// This version of the library has no switch for the second: extensions and custom tokenizers are switched
// off, and the one function that writes, the cipher's export into another database, is replaced by one that
// refuses.
bool KeepSchemaInert(sqlite3* handle) {
  for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION,
                           SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER}) {
    int isOn = 1;
    if (sqlite3_db_config(handle, option, 0, &isOn) != SQLITE_OK || isOn != 0) return false;
  }
  // It takes the name of the database to write to.
  constexpr int ExportArguments = 1;
  return sqlite3_create_function_v2(handle, "sqlcipher_export", ExportArguments, SQLITE_UTF8, nullptr,
                                    RefuseCall, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

void SQLiteStatement::Finalize::operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }

SQLiteStatement::Step SQLiteStatement::ExecuteSQL() {
  switch (sqlite3_step(_handle.get())) {
    case SQLITE_ROW: return Step::Row;
    case SQLITE_DONE: return Step::Done;
    default: _connection->NoteFailure(); return Step::Error;
  }
}

std::optional<DataTable> SQLiteStatement::CreateDataTable() {
  DataTable table;
  for (int i = 0; i < ColumnCount(); ++i) table.Columns.push_back(GetColumnName(i));

  Step step;
  while ((step = ExecuteSQL()) == Step::Row) {
    std::vector<DataValue> values;
    for (int i = 0; i < ColumnCount(); ++i) values.push_back(GetColumnValue(i));
    table.AddRow(std::move(values));
  }
  if (step == Step::Error) return std::nullopt;
  return table;
}

bool SQLiteStatement::ParameterBinding(const ColumnList& columns, const QueryBuilder::DataList& dataList) {
  const size_t recordCount = dataList.empty() ? 0 : dataList.front().size();
  for (size_t record = 0; record < recordCount; ++record) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (!Bind(static_cast<int>(i) + 1, columns[i].Attr(), dataList[i][record])) return false;
    }
    if (ExecuteSQL() == Step::Error || !ExecuteReset() || !ExecuteBindingClear()) return false;
  }
  return true;
}

int SQLiteStatement::ColumnCount() const { return sqlite3_column_count(_handle.get()); }

bool SQLiteStatement::Bind(int position, std::string_view attr, const std::string& text) {
  if (attr == AttrType::Text) {
    const int size = static_cast<int>(text.size());
    return sqlite3_bind_text(_handle.get(), position, text.data(), size, SQLITE_TRANSIENT) == SQLITE_OK;
  }
  if (attr == AttrType::Real) {
    const auto number = ParseNumber<double>(text);
    return number && sqlite3_bind_double(_handle.get(), position, *number) == SQLITE_OK;
  }
  const auto number = ParseNumber<int64_t>(text == "True" ? "1" : text == "False" ? "0" : text);
  return number && sqlite3_bind_int64(_handle.get(), position, *number) == SQLITE_OK;
}

bool SQLiteStatement::ExecuteReset() { return sqlite3_reset(_handle.get()) == SQLITE_OK; }

bool SQLiteStatement::ExecuteBindingClear() { return sqlite3_clear_bindings(_handle.get()) == SQLITE_OK; }

std::string SQLiteStatement::GetColumnName(int index) const {
  return sqlite3_column_name(_handle.get(), index);
}

DataValue SQLiteStatement::GetColumnValue(int index) const {
  sqlite3_stmt* handle = _handle.get();
  switch (sqlite3_column_type(handle, index)) {
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(handle, index));
    case SQLITE_FLOAT: return sqlite3_column_double(handle, index);
    case SQLITE_TEXT: {
      const unsigned char* text = sqlite3_column_text(handle, index);
      return std::string(text, text + sqlite3_column_bytes(handle, index));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(handle, index));
      return Blob(bytes, bytes + sqlite3_column_bytes(handle, index));
    }
    default: return {};
  }
}

void SQLiteConnection::Close::operator()(sqlite3* handle) const { sqlite3_close(handle); }

int SQLiteConnection::Open(const std::filesystem::path& file, const std::string& passphrase,
                           std::chrono::milliseconds lockWait, Access access) {
  // Without a passphrase SQLCipher would write the file in the clear.
  if (passphrase.empty()) {
    _failure = "no key";
    return SQLITE_ERROR;
  }

  sqlite3* handle = nullptr;
  const int flags =
      access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
  _handle.reset(handle);
  if (result != SQLITE_OK) {
    NoteFailure();
    return result;
  }
  sqlite3_busy_timeout(handle, static_cast<int>(lockWait.count()));
  const int keyed = sqlite3_key(handle, passphrase.data(), static_cast<int>(passphrase.size()));
  // After the key, which brings the cipher's functions along.
  if (!KeepSchemaInert(handle)) {
    _failure = "the save's own SQL could not be switched off";
    return SQLITE_ERROR;
  }
  return keyed;
}

size_t SQLiteConnection::LongestPath() {
  constexpr std::string_view JournalSuffix = "-journal";
  return static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - JournalSuffix.size();
}

std::optional<SQLiteStatement> SQLiteConnection::Prepare(const std::string& query) {
  sqlite3_stmt* handle = nullptr;
  sqlite3_prepare_v2(_handle.get(), query.data(), static_cast<int>(query.size()), &handle, nullptr);
  if (!handle) {
    NoteFailure();
    return std::nullopt;
  }
  return SQLiteStatement(handle, *this);
}

bool SQLiteConnection::HasChangedRows() const { return _handle && sqlite3_total_changes(_handle.get()) > 0; }

void SQLiteConnection::NoteFailure() {
  _failure = _handle ? sqlite3_errmsg(_handle.get()) : "out of memory";
  // The library calls a write past the file-size limit an I/O error, which would hide the cause.
  if (_handle && sqlite3_system_errno(_handle.get()) == EFBIG) _failure = std::strerror(EFBIG);
  const int code = _handle ? sqlite3_errcode(_handle.get()) : SQLITE_NOMEM;
  _isLockedOut = code == SQLITE_BUSY;
  _isReadOnly = code == SQLITE_READONLY;
  _mayPassOff = code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL || code == SQLITE_IOERR ||
                code == SQLITE_NOMEM || code == SQLITE_INTERRUPT || code == SQLITE_CANTOPEN;
}

bool SQLiteConnection::TransactionRollBack() {
  // After some failures, such as a full disk, the library has rolled back by itself, and a rollback would
  // only fail again, with "no transaction is active".
  if (!_handle || sqlite3_get_autocommit(_handle.get()) != 0) return true;
  return Execute("ROLLBACK;");
}

bool SQLiteConnection::Execute(const std::string& query) {
  auto statement = Prepare(query);
  return statement && statement->ExecuteSQL() != SQLiteStatement::Step::Error;
}

}  // namespace tumble
