/*
 * Decides from the device's time zone whether the player counts as being under the GDPR, and opens
 * the mail program for support and data-deletion requests. The zone is checked once, in the
 * constructor, so a later change of zone goes unnoticed. Both mails take their texts from the
 * master data and go through OpenMailer, which fills in the device details and passes a mailto URL
 * to the platform.
 */
#include "ads/GDPRService.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/master/DBModel.h"
#include "framework/DeviceBridge.h"
#include "framework/LQUtil.h"
#include "framework/Service.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

// A zone has to match an entry exactly, case included; an empty or unlisted name counts as
// outside.
constexpr auto GdprTimeZoneNames = std::to_array<std::string_view>({
    "Europe/Vienna",    "Europe/Brussels",   "Europe/Sofia",      "Europe/Zagreb",      "Asia/Famagusta",
    "Asia/Nicosia",     "Europe/Prague",     "Europe/Copenhagen", "Europe/Tallinn",     "Europe/Helsinki",
    "Europe/Paris",     "Europe/Berlin",     "Europe/Athens",     "Europe/Budapest",    "Europe/Dublin",
    "Europe/Rome",      "Europe/Riga",       "Europe/Vilnius",    "Europe/Luxembourg",  "Europe/Malta",
    "Europe/Amsterdam", "Europe/Warsaw",     "Europe/Lisbon",     "Atlantic/Azores",    "Atlantic/Madeira",
    "Europe/Bucharest", "Europe/Bratislava", "Europe/Ljubljana",  "Europe/Madrid",      "Atlantic/Canary",
    "Africa/Ceuta",     "Europe/Stockholm",  "Europe/Vaduz",      "Atlantic/Reykjavik", "Europe/Oslo",
    "Europe/London",    "Europe/Zurich",
});

// The search resumes behind the inserted value, so a value that contains the placeholder is not
// replaced again and the loop ends. The placeholder must not be empty.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

// An address keeps its own punctuation, but nothing with which it could add a field such as "bcc".
std::string EscapeAddress(std::string_view address) {
  // Everything is encoded first and three characters are then turned back. A literal "%40" in the
  // input becomes "%2540", so it is not taken for an encoded at sign.
  std::string escaped = LQUtil::GetUrlEncodedText(address);
  for (const std::string_view kept : {"@", "+", ","})
    ReplaceAll(escaped, LQUtil::GetUrlEncodedText(kept), kept);
  return escaped;
}

void OpenMailer(const std::string& mailAdress, const std::string& subject, std::string body) {
  // The placeholders are filled in before the body is encoded, because encoding would change their
  // braces and they would no longer be found. It also means that the inserted values get encoded.
  // The subject has no placeholders filled in.
  ReplaceAll(body, "{os_name}", Platform::Current().Device->OperatingSystem());
  ReplaceAll(body, "{app_version}", LQAppVersion::GetAppVersion());
  ReplaceAll(body, "{model}", Platform::Current().Device->Model());
  ReplaceAll(body, "{idfa}", CommonNativePlugin::GetAndroidADID());

  Platform::Current().Urls->Open(fmt::format("mailto:{}?subject={}&body={}", EscapeAddress(mailAdress),
                                             LQUtil::GetUrlEncodedText(subject),
                                             LQUtil::GetUrlEncodedText(body)));
}

}  // namespace

GDPRService::GDPRService() {
  const std::string zone = CommonNativePlugin::GetTimeZoneNeme();
  Platform::Current().Log->Write(LogLevel::Information, "timeZoneName[" + zone + "]");
  _isGDPRTimeZone = std::ranges::find(GdprTimeZoneNames, zone) != GdprTimeZoneNames.end();
}

// Hands out the list by reference, so a caller that needs it beyond a reload of the master data
// has to copy it.
const std::vector<Record<GdprPartnerLinkDTO>>& GDPRService::GetGDPRPartnerLinks() const {
  return DBModel::I().Game.GdprPartnerLink.Values();
}

void GDPRService::OpenContactUsMailer() const {
  const WordService& words = *Service::Word();
  OpenMailer(words.GetWord("cs_mail_adress"), words.GetWord("cs_mail_subject"),
             words.GetWord("cs_mail_body"));
}

// Differs from the contact mail only in its three words, so the same placeholders work in this
// body.
void GDPRService::OpenDeleteAllMyDataMailer() const {
  const WordService& words = *Service::Word();
  OpenMailer(words.GetWord("delete_all_my_data_mail_adress"),
             words.GetWord("delete_all_my_data_mail_subject"), words.GetWord("delete_all_my_data_mail_body"));
}

}  // namespace tumble
