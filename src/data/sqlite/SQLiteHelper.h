#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "data/sqlite/SQLiteConnection.h"
#include "framework/Singleton.h"

namespace tumble {

// The operations on the encrypted database. Each opens and keys the file, does its work and closes the file
// again, so there is nothing to shut down and nothing to lose when the process is killed.
class SQLiteHelper : public Singleton<SQLiteHelper> {
 public:
  struct Define {
    static constexpr std::string_view DB_NAME = "tmp.png";
    // Where the library keeps what a transaction overwrites, beside the file, so that it can be undone.
    static constexpr std::string_view JOURNAL_SUFFIX = "-journal";
    // A save holds some 40 KiB, and every start reads the whole file to check it. A file that is a thousand
    // times larger is not this game's.
    static constexpr uintmax_t MaxFileBytes = uintmax_t{64} << 20;
    static constexpr int SQLITE_OK = 0;
    static constexpr int SQLITE_ERROR = 1;
    static constexpr int SQLITE_ROW = 100;
    static constexpr int SQLITE_DONE = 101;
    // How a value is stored.
    static constexpr int SQLITE_INTEGER = 1;
    static constexpr int SQLITE_FLOAT = 2;
    static constexpr int SQLITE_TEXT = 3;
    static constexpr int SQLITE_BLOB = 4;
    static constexpr int SQLITE_NULL = 5;
    // How long a statement waits for a lock that another program holds on the file, such as a player who
    // looks inside with the sqlcipher shell and leaves a transaction open. The game has one thread, so the
    // wait freezes its picture: long enough for a query or two typed by hand, and short of the five seconds
    // after which a desktop offers to end a program that does not answer.
    static constexpr std::chrono::milliseconds LockWait{3000};
    // A lock that has outlasted that is probably held for good, and waiting as long at every later write
    // would freeze the game again and again. Until a write gets through, each operation waits this long:
    // enough for a lock of a single statement, two frames at most.
    static constexpr std::chrono::milliseconds LockWaitWhileLockedOut{50};
    static std::filesystem::path DatabasePath();
  };

  enum class TableState { NOT_EXIST_TABLE, EXIST_TABLE, ERROR_PREPARE_SQL, ERROR_EXECUTE_SQL, ERROR_UNKNOWN };

  // Opens and keys the file. Operations share that connection until Close; without it each opens its own.
  int Open();
  void Close() { DatabasePtr.reset(); }

  // Creates the table, or gives an existing one the trailing columns that it lacks.
  int CreateTable(std::string_view tableName, const ColumnList& columns);
  TableState IsExistTable(std::string_view tableName);
  // True when the table's columns differ in number from the list's; it is then given those that it lacks.
  bool IsLackingForColumns(std::string_view tableName, const ColumnList& columns);
  // Adds the columns from position `prevCnt` on. False at the first that fails.
  bool AlterTable(size_t prevCnt, std::string_view tableName, const ColumnList& columns);
  // True when there was such a table and it is gone.
  bool DropTable(std::string_view tableName);

  // Replaces the rows that have the records' ids, all or none.
  int InsertData(std::string_view tableName, const ColumnList& columns, const RecordList& dtoList);
  // Gives an empty table the row with id 1 and all defaults.
  int InsertInitData(std::string_view tableName);
  int ExecuteWithTransaction(const std::string& query);
  // Makes the operations inside `work` one transaction, which is kept only when `work` returns true.
  int RunInTransaction(const std::function<bool()>& work);
  // The same, waiting the full time for another program's lock even after one has kept an operation out,
  // unless an operation further out has opened the file already.
  int RunInTransactionWaitingFully(const std::function<bool()>& work);
  // Runs `work` in a transaction that is always rolled back, to learn whether its writes would go through
  // without changing the file. Unlike a commit, that rollback does not wait for another program's shared
  // lock. Not inside another transaction.
  int RunAndUndo(const std::function<bool()>& work);

  // Drops every trigger, view and index: the game makes none of them, so they came from elsewhere, and would
  // run SQL that the game does not know. Tables and their rows stay, whoever made them. What was dropped, as
  // "trigger name"; nothing when a drop failed.
  std::optional<std::vector<std::string>> DropForeignObjects();

  DataTable GetAllData(std::string_view tableName);
  DataTable ExecuteQuery(const std::string& query);
  // 0 on any failure.
  int CountAllData(std::string_view tableName);
  // Reads every page. A file that does not exist yet, or is empty, is intact.
  bool IsIntact();
  int CountTables();
  // Whether the file opens with this passphrase, found without changing it in any way.
  bool IsReadableWith(const std::string& passphrase);
  // Nothing has been written yet: there is no file, or a first start was ended before its first write.
  static bool IsFileEmpty();
  // What the library said of the last operation that failed, for a report.
  const std::string& LastFailure() const { return _lastFailure; }
  // Whether it was a write to a file that this user may only read.
  bool WasReadOnly() const { return _wasReadOnly; }
  // Whether it may pass off, as a full disk or another program's lock may.
  bool MayFailurePassOff() const { return _mayFailurePassOff; }

 private:
  // Opens the file for `work`, unless an operation further out has it open already.
  int Run(const std::function<bool()>& work);
  std::chrono::milliseconds LockWait() const;
  // 0 on any failure.
  size_t CountColumns(std::string_view tableName, const ColumnList& columns);

  std::unique_ptr<SQLiteConnection> DatabasePtr;
  bool _isInTransaction = false;
  bool _isLockedOut = false;
  bool _isWaitingFully = false;
  bool _wasReadOnly = false;
  bool _mayFailurePassOff = false;
  std::string _lastFailure;
};

}  // namespace tumble
