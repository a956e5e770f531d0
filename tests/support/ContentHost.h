#pragma once

#include <string>

#include "platform/desktop/ContentServer.h"
#include "platform/desktop/TempDirectory.h"

namespace tumble {

// A copy of the shipped master tables for a test to edit. Values and rows are JSON texts.
class MasterCopy {
 public:
  MasterCopy();

  const std::filesystem::path& Path() const { return _folder.Path(); }

  // Replaces the data rows: R"([[1, "Sky"], [2, "Night"]])".
  void SetRows(const std::string& table, std::string_view rows);
  // The data rows in the same form.
  std::string Rows(const std::string& table) const;
  // Gives the stage that many course rows, its first one over and over, ahead of the other stages' rows.
  void SetCourseLength(int stageId, size_t rows);
  // Rows count from 1.
  void SetCell(const std::string& table, int row, const std::string& column, std::string_view value);
  void SetParameter(const std::string& keyword, double number);

 private:
  TempDirectory _folder;
};

// A real content host on loopback, which starts out with the shipped data. Give the game its Url() as the
// content address.
class ContentHost {
 public:
  ContentHost();

  const std::string& Url() const { return _server.Url(); }

  // Serves `Master` as it now stands, unchecked. An installed game takes it only with a raised master
  // version.
  void Publish();
  // Paths lie below the address: "remote-config.json".
  void Put(const std::string& path, std::string_view bytes) { _served.Write(path, bytes); }
  void Remove(const std::string& path) { remove(_served.Path() / path); }

  MasterCopy Master;

 private:
  TempDirectory _served;
  ContentServer _server;
};

}  // namespace tumble
