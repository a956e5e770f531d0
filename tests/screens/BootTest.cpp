/*
 * Starts the whole app against a hosted or broken setup and checks whether it gets through to the
 * InGame scene or is held in Loading by a popup. Content, time zone and save file have to be in
 * place before Start or Boot, since the boot reads them. Boots within one test share a data
 * directory, so a later one shows what an earlier one saved.
 */
#include <gmock/gmock.h>

#include "engine/core/GameTime.h"
#include "engine/ui/Image.h"
#include "framework/Service.h"
#include "platform/Files.h"
#include "screens/BootScreenTest.h"
#include "screens/popups/CommonPopup.h"
#include "screens/popups/ConfirmationOfTermsPopup.h"
#include "screens/popups/GDPRConfigPopup.h"
#include "support/ContentHost.h"
#include "support/LoggedEvents.h"

namespace tumble {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class BootTest : public BootScreenTest {
 protected:
  // Twenty seconds is far more than the 2.5 in which an unhindered boot gets through, so still
  // being in Loading means that it is held, not slow.
  void ExpectBootHeld() {
    RunSeconds(20);
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
  }

  // The notice has to be the sole popup and must not quit by itself. A failed ASSERT leaves this
  // helper but not the test that called it.
  void ExpectNotice(std::string_view title, std::string_view text) {
    ASSERT_TRUE(RunUntilOpen<CommonPopup>());
    EXPECT_EQ(TextAt("Title/Label"), title);
    EXPECT_EQ(TextAt("Description"), text);
    ExpectBootHeld();
    EXPECT_EQ(Popups().PopupCount(), 1);
    EXPECT_FALSE(HasQuit());
  }
};

TEST_F(BootTest, OnlyAFirstStartGrantsTheSkinAndSetsSoundAndVibration) {
  ContentHost host;
  // Fractions are cut off, so 3.9 gives skin 3. A switch is on for the value 1, so the 2 below
  // leaves vibration off.
  host.Master.SetParameter("default_skin_id", 3.9);
  host.Master.SetParameter("default_sound_enable", 1);
  host.Master.SetParameter("default_vibe_enable", 2);
  host.Publish();
  _options.Desktop.Game.ContentUrl = host.Url();

  ASSERT_TRUE(Boot());
  EXPECT_LT(GameTime::Now(), 2.5);
  EXPECT_EQ(Service::Player()->PlayerSkinId(), 3);
  EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(3));
  EXPECT_TRUE(Service::Player()->Sound());
  EXPECT_FALSE(Service::Player()->Vibe());
  EXPECT_TRUE(Service::Player()->Noti());
  EXPECT_THAT(LoggedEvents(_dataDirectory.Path()), testing::Contains("Connect").Times(2));

  // Changes away from the defaults, which a second boot would undo if it applied them again.
  Service::Player()->SwitchEnableSound();
  Service::Player()->SetPlayerSkinId(1);
  // Outside the region of the consent law this holds nothing up.
  Service::Player()->SetShareMyData(false);
  ASSERT_TRUE(Boot());
  EXPECT_FALSE(Service::Player()->Sound());
  EXPECT_EQ(Service::Player()->PlayerSkinId(), 1);
}

TEST_F(BootTest, InTheConsentRegionTheTermsAreAskedUntilAgreed) {
  _zone.Set("Europe/Berlin");
  Start();
  ASSERT_TRUE(RunUntilOpen<ConfirmationOfTermsPopup>());
  // The first YesBtn comes before agreeing and the second after Agree was switched on and off
  // again, so neither lets the boot go on. TermsBtn is pressed twice but opens its page once.
  for (const char* control : {"YesBtn", "Agree", "Agree", "YesBtn", "TermsBtn", "TermsBtn", "PrivacyBtn"})
    Click(control);
  EXPECT_THAT(_device.OpenedUrls, ElementsAre(EndsWith("/qmz/terms.html"), EndsWith("/qmz/privacy.html")));
  ExpectBootHeld();

  Start();
  ASSERT_TRUE(RunUntilOpen<ConfirmationOfTermsPopup>());
  AgreeToTerms();
  ASSERT_TRUE(RunUntilScene("InGame"));
  // The agreement was saved, so this boot gets through with nobody to answer a popup.
  EXPECT_TRUE(Boot());
}

TEST_F(BootTest, InTheConsentRegionSharingThatIsOffHoldsTheBoot) {
  ASSERT_TRUE(Boot());
  // With the terms already agreed to, sharing is all that can hold the next boot.
  Service::Player()->SetAgreeServiceTerms(true);
  Service::Player()->SetShareMyData(false);
  _zone.Set("Europe/Berlin");
  Start();
  ASSERT_TRUE(RunUntilOpen<GDPRConfigPopup>());
  EXPECT_FALSE(At("YesBtn").IsActive());
  EXPECT_TRUE(At("SharingOff").IsActive());

  const auto& partners = Service::GDPR()->GetGDPRPartnerLinks();
  ASSERT_EQ(At("Content").Children().size(), partners.size());
  Pointer::Click(*At("Content").Children().at(1));
  Click("DeleteBtn");
  ExpectBootHeld();

  Click("Share");
  EXPECT_TRUE(Service::Player()->IsShareMyData());
  Click("DeleteBtn");
  // DeleteBtn was pressed once with sharing off and once with it on, yet a single mail address was
  // opened.
  EXPECT_THAT(_device.OpenedUrls, ElementsAre(partners[1]->Url, StartsWith("mailto:")));
  Click("YesBtn");
  ASSERT_TRUE(RunUntilScene("InGame"));
  EXPECT_EQ(Popups().PopupCount(), 0);
}

TEST_F(BootTest, AnUnreachableHostEndsInANoticeThatQuits) {
  // The temporary host is destroyed at the end of this statement, so nothing answers at its
  // address any more.
  _options.Desktop.Game.ContentUrl = ContentHost().Url();
  Start();
  ExpectNotice("Error", "Network is unstable...");
  EXPECT_LT(Scenes::FindNode("Bar/Fill")->Get<Image>()->Fill(), 1);
  Click("YesBtn");
  EXPECT_TRUE(HasQuit());
}

TEST_F(BootTest, AnUnreadableSaveEndsInANoticeThatQuitsAndIsLeftAlone) {
  const std::string noise(8192, 'x');
  _dataDirectory.Write("tmp.png", noise);
  Start();
  ExpectNotice("Error", "Your saved data could not be read.");
  Click("YesBtn");
  EXPECT_TRUE(HasQuit());
  Stop();
  // Compared after Stop, so that a save made while shutting down would show up too.
  EXPECT_EQ(ReadFile(_dataDirectory.Path() / "tmp.png"), noise);
}

TEST_F(BootTest, AnAppThatIsTooOldStaysAtTheUpdateNotice) {
  ContentHost host;
  host.Master.SetCell("version_info", 1, "min_version_android", R"("99.0.0")");
  host.Master.SetCell("version_info", 1, "force_update_link_android", R"("https://example.com/new")");
  host.Publish();
  _options.Desktop.Game.ContentUrl = host.Url();
  Start();
  ExpectNotice("Notice", "Please update to the latest version from the store");
  Click("YesBtn");
  ExpectBootHeld();
  // The notice stays up after the first press, and this second one opens the link no second time.
  Click("YesBtn");
  EXPECT_THAT(_device.OpenedUrls, ElementsAre("https://example.com/new"));
}

}  // namespace
}  // namespace tumble
