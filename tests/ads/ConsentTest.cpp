/*
 * Checks the consent steps around the services: which time zones count as the GDPR region, how the
 * support mails turn into mailto links, and how the tracking step lives across scenes.
 */
#include "ads/AttManager.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

using ConsentTest = ServicesTest;

TEST_F(ConsentTest, TheRegionIsTheListedZonesOnly) {
  // The name's prefix does not decide: Moscow and Belgrade are outside despite "Europe/", and the
  // Canary zone is inside without it.
  const std::pair<const char*, bool> cases[] = {{"Europe/London", true},    {"Atlantic/Canary", true},
                                                {"Europe/Zurich", true},    {"Europe/Moscow", false},
                                                {"Europe/Belgrade", false}, {"Asia/Tokyo", false}};
  for (const auto& [zone, isInRegion] : cases) {
    _zone.Set(zone);
    StartFirstWave();
    EXPECT_EQ(Service::GDPR()->IsGDPRTimeZone(), isInRegion) << zone;
  }
}

TEST_F(ConsentTest, MailsAreFilledInAndEscaped) {
  _options.Desktop.AppVersion = "1.2.3";
  StartServices();
  // The version is filled into the body, at both places, but not into the subject, whose braces
  // are escaped. In an address + and @ stay, while ?, &, = and % are escaped, so "?bcc=" cannot
  // add a field to the link. A missing subject gives an empty one.
  SetTable(Masters().Word, R"("id", "keyword", "text")", R"(
      [1, "cs_mail_adress", "help+game@example.com"], [2, "cs_mail_subject", "Q & A {app_version}"],
      [3, "cs_mail_body", "{app_version}\né {app_version}"],
      [4, "delete_all_my_data_mail_adress", "a@example.com?bcc=b@example.com&x=%0A"],
      [5, "delete_all_my_data_mail_body", "{idfa}"])");

  Service::GDPR()->OpenContactUsMailer();
  Service::GDPR()->OpenDeleteAllMyDataMailer();
  EXPECT_EQ(
      _device.OpenedUrls,
      (std::vector<std::string>{
          "mailto:help+game@example.com?subject=Q%20%26%20A%20%7Bapp_version%7D&body=1.2.3%0A%C3%A9%201.2.3",
          "mailto:a@example.com%3Fbcc%3Db@example.com%26x%3D%250A?subject=&body=" +
              Platform::Current().Device->AdvertisingId()}));
}

TEST_F(ConsentTest, TheTrackingStepMakesItselfOnceAndTakesOneFrame) {
  StartRoot();
  const Ref<AttManager> manager = AttManager::I();
  ASSERT_TRUE(manager);
  EXPECT_NEAR(RunToEnd(manager->ShowAttPopup()), FrameTime, 1e-4);

  // A second manager removes itself within the next frames, and the first outlives a scene change.
  const Ref<Node> duplicate = manager->GetNode().Clone();
  RunFrames();
  EXPECT_FALSE(duplicate);
  Scenes::Load("Empty");
  RunFrames();
  EXPECT_TRUE(manager);
}

}  // namespace
}  // namespace tumble
