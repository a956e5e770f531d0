/*
 * Checks the decisions that depend on version numbers: downloading the game master, forcing an app
 * update and allowing another review. The app always runs as 1.2.10, and the tests vary the stored
 * record and the version tables around it. Its two-digit last part matters, because comparing
 * versions as text would put 1.2.9 above it.
 */
#include <fmt/format.h>

#include "services/PlayerRecord.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

class VersionServiceTest : public ServicesTest {
 protected:
  VersionServiceTest() {
    // The version has to be in the options before the services start with them.
    _options.Desktop.AppVersion = "1.2.10";
    StartFirstWave();
  }

  static void SetVersionInfo(std::string_view minimum, int everyTimeUpdate) {
    SetTable(DBModel::I().Version.VersionInfo, R"("id", "min_version_android", "every_time_update")",
             fmt::format(R"([1, "{}", {}])", minimum, everyTimeUpdate));
  }

  static void SetReleases(std::string_view rows) {
    SetTable(DBModel::I().Version.ReleasedMaster, R"("id", "app_version", "android_master_version")", rows);
  }
};

TEST_F(VersionServiceTest, DownloadsTheGameMasterOnlyWithAReason) {
  const struct {
    const char* LastAppVersion;
    int EveryTimeUpdate;
    const char* Releases;
    bool Downloads;
  } cases[] = {{"1.2.10", 0, R"([1, "1.2.10", 4], [2, "1.3.0", 9])", false},
               {"1.2.9", 0, R"([1, "1.2.10", 4])", true},
               {"1.2.10", 1, R"([1, "1.2.10", 4])", true},
               {"1.2.10", 0, R"([1, "1.2.10", 5])", true},
               {"1.2.10", 0, R"([2, "1.0.0", 4], [1, "1.1.0", 5])", true},
               {"1.2.10", 0, R"([2, "1.0.0", 5], [1, "1.1.0", 3])", false}};
  // The record holds master version 4. A release row for the app's own version decides, so the 9
  // of 1.3.0 is ignored. Without such a row the 1.1.0 one counts and not 1.0.0: its 5 is newer
  // than 4 and downloads, its 3 is not.
  PlayerRecord().GameVersion = 4;
  for (const auto& row : cases) {
    PlayerRecord().OldAppVersion = row.LastAppVersion;
    SetVersionInfo("0", row.EveryTimeUpdate);
    SetReleases(row.Releases);
    EXPECT_EQ(Service::Version()->ShouldUpdateGameMaster(), row.Downloads) << "case " << &row - cases;
  }
}

TEST_F(VersionServiceTest, ForcesAnUpdateOnlyBelowAReadableMinimum) {
  // Parts are compared as numbers, so 1.10.0 lies above 1.2.10. A minimum that cannot be read,
  // such as 9.x.9, must not lock players out.
  const std::pair<const char*, bool> cases[] = {{"1.2.9", false}, {"1.2.10", false}, {"1.2.11", true},
                                                {"1.10.0", true}, {"0", false},      {"null", false},
                                                {"", false},      {"9.x.9", false}};
  for (const auto& [minimum, isForced] : cases) {
    SetVersionInfo(minimum, 0);
    EXPECT_EQ(Service::Version()->IsForceUpdateAppVersion(), isForced) << minimum;
  }
}

TEST_F(VersionServiceTest, ANewVersionAllowsOneMoreReview) {
  Service::Version()->RefreshAppVersion();
  // The flag is cleared while it is read, so the second refresh, at an unchanged version, would be
  // caught setting it again.
  EXPECT_TRUE(std::exchange(PlayerRecord().EnableReview, false));
  Service::Version()->RefreshAppVersion();
  EXPECT_FALSE(PlayerRecord().EnableReview);
}

}  // namespace
}  // namespace tumble
