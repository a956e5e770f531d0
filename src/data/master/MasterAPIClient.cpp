/*
 * Fetches a master file, unwraps it to JSON text and hands the parsed payload to the caller. The
 * network client and the mock both end in Deliver, so a text that does not parse takes the failure
 * path in either.
 */
#include "data/master/MasterAPIClient.h"

#include <cctype>

#include "data/master/MasterArchive.h"
#include "framework/LQResource.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

void Deliver(std::string_view text, const PayloadCallback& onSuccess, const Action& onFail) {
  const auto payload = MasterPayload::Parse(text);
  if (!payload) return onFail();
  if (onSuccess) onSuccess(*payload);
}

}  // namespace

Routine MasterAPIClient::Get(std::string url, PayloadCallback onSuccess, Action onFail) {
  // The answer is handled in OnSuccess and OnError, which find the callbacks here. A second Get on
  // the same client replaces them, so start it only after the first has ended.
  _onSuccess = std::move(onSuccess);
  _onFail = std::move(onFail);
  return BaseAPIClient::Get(std::move(url), nullptr, nullptr);
}

std::string MasterAPIClient::GetUnzipData(std::string_view bytes) {
  const auto entry = MasterArchive::UnzipFirstEntry(bytes);
  if (!entry) return {};
  return MasterArchive::Scramble(*entry, Platform::Current().Settings.ScrambleByte).value_or("");
}

void MasterAPIClient::OnSuccess(const HttpResponse& handler) {
  Deliver(GetUnzipData(handler.Body), _onSuccess, _onFail);
}

void MasterDataMockClient::Get(std::string type, const PayloadCallback& onSuccess, const Action& onFail) {
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast.
  for (char& letter : type) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const auto asset =
      LQResource::LoadTextAsset(JoinPath(MOCK_JSON_PATH, type), LQResource::LoadType::WorkSpace);
  Deliver(asset ? asset->Text : "", onSuccess, onFail);
}

}  // namespace tumble
