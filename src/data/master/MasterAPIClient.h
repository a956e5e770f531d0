#pragma once

#include "data/master/BaseAPIClient.h"
#include "data/tables/MasterPayload.h"

namespace tumble {

using PayloadCallback = std::function<void(const MasterPayload&)>;

// Downloads one master file and unwraps it.
class MasterAPIClient : public BaseAPIClient {
 public:
  Routine Get(std::string url, PayloadCallback onSuccess, Action onFail);

  // The JSON text in a master file; empty when the file cannot be unwrapped.
  static std::string GetUnzipData(std::string_view bytes);

 private:
  void OnSuccess(const HttpResponse& handler) override;
  void OnError(const std::string& /*msg*/) override { _onFail(); }

  PayloadCallback _onSuccess;
  Action _onFail;
};

// Reads a master from a plain text resource instead, for working without a content host.
class MasterDataMockClient {
 public:
  static constexpr std::string_view MOCK_JSON_PATH = "Json/MasterData";

  static void Get(std::string type, const PayloadCallback& onSuccess, const Action& onFail);
};

}  // namespace tumble
