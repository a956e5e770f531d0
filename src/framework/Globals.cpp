/*
 * Reads the attribution key and the policy pages' base address from the platform's settings anew
 * at each call.
 */
#include "framework/Globals.h"

#include "platform/Platform.h"

namespace tumble {

std::string GlobalWord::TENJIN_API_KEY() { return Platform::Current().Settings.AttributionKey; }
std::string GlobalWord::TermsURL() { return Platform::Current().Settings.PolicyUrl + "/qmz/terms.html"; }
std::string GlobalWord::PrivacyPolicyURL() {
  return Platform::Current().Settings.PolicyUrl + "/qmz/privacy.html";
}

}  // namespace tumble
