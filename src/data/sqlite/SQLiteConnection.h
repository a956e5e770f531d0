#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "data/sqlite/DataTable.h"
#include "data/sqlite/QueryBuilder.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tumble {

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

  explicit SQLiteStatement(sqlite3_stmt* handle) : _handle(handle) {}

  bool Bind(int position, std::string_view attr, const std::string& text);
  DataValue GetColumnValue(int index) const;

  std::unique_ptr<sqlite3_stmt, Finalize> _handle;
};

// An open and keyed database file, closed with the object. These two classes are all that talks to SQLCipher.
class SQLiteConnection {
 public:
  // The library's result code. A wrong passphrase shows only when the first statement fails to compile.
  int Open(const std::filesystem::path& file, const std::string& passphrase);

  std::optional<SQLiteStatement> Prepare(const std::string& query);
  // For a statement whose rows are of no interest.
  bool Execute(const std::string& query);

  bool TransactionStart() { return Execute("BEGIN;"); }
  bool TransactionCommit() { return Execute("COMMIT;"); }
  bool TransactionRollBack() { return Execute("ROLLBACK;"); }

 private:
  struct Close {
    void operator()(sqlite3* handle) const;
  };

  std::unique_ptr<sqlite3, Close> _handle;
};

}  // namespace tumble
