#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "data/sqlite/DataTable.h"
#include "data/sqlite/QueryBuilder.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tumble {

class SQLiteConnection;

// A compiled statement, finalized with the object.
class SQLiteStatement {
 public:
  enum class Step { Row, Done, Error };

  Step ExecuteSQL();
  bool ExecuteReset();
  bool ExecuteBindingClear();
  // Steps through all rows. Nothing when a step fails.
  std::optional<DataTable> CreateDataTable();
  // Runs the statement once for each record of the value lists.
  bool ParameterBinding(const ColumnList& columns, const QueryBuilder::DataList& dataList);
  int ColumnCount() const;
  std::string GetColumnName(int index) const;

 private:
  friend class SQLiteConnection;
  struct Finalize {
    void operator()(sqlite3_stmt* handle) const;
  };

  SQLiteStatement(sqlite3_stmt* handle, SQLiteConnection& connection)
      : _handle(handle), _connection(&connection) {}

  bool Bind(int position, std::string_view attr, const std::string& text);
  DataValue GetColumnValue(int index) const;

  std::unique_ptr<sqlite3_stmt, Finalize> _handle;
  // Which keeps the record of what went wrong.
  SQLiteConnection* _connection;
};

// An open and keyed database file, closed with the object. These two classes are all that talks to SQLCipher.
class SQLiteConnection {
 public:
  enum class Access { ReadWrite, ReadOnly };

  // The library's result code. A wrong passphrase shows only when the first statement fails to compile. A
  // lock that another program holds on the file is waited for, up to `lockWait` for each statement. Read
  // only, nothing is ever written, not even to roll back what a killed program left unfinished.
  int Open(const std::filesystem::path& file, const std::string& passphrase,
           std::chrono::milliseconds lockWait, Access access = Access::ReadWrite);

  // The longest path of a file that the library opens as a database, in bytes: it keeps room beside it for
  // the name of the file's journal.
  static size_t LongestPath();

  std::optional<SQLiteStatement> Prepare(const std::string& query);
  // For a statement whose rows are of no interest.
  bool Execute(const std::string& query);

  bool TransactionStart() { return Execute("BEGIN;"); }
  bool TransactionCommit() { return Execute("COMMIT;"); }
  // What went wrong before stays on record, unless the rollback fails itself.
  bool TransactionRollBack();

  // The library's words for the last thing that failed here, such as "database is locked"; empty while
  // nothing has. They never hold the passphrase.
  const std::string& Failure() const { return _failure; }
  // Whether that was another program's lock that outlasted the wait.
  bool IsLockedOut() const { return _isLockedOut; }
  // Whether it was a write to a file that may only be read.
  bool IsReadOnly() const { return _isReadOnly; }
  // Whether it may pass off, as a full disk, a failing device, a lock or a want of descriptors may; unlike a
  // table that turns the row away, or a file that may only be read.
  bool MayPassOff() const { return _mayPassOff; }
  // Whether a statement has changed a row since the file was opened.
  bool HasChangedRows() const;

 private:
  friend class SQLiteStatement;
  struct Close {
    void operator()(sqlite3* handle) const;
  };

  void NoteFailure();

  std::unique_ptr<sqlite3, Close> _handle;
  std::string _failure;
  bool _isLockedOut = false;
  bool _isReadOnly = false;
  bool _mayPassOff = false;
};

}  // namespace tumble
