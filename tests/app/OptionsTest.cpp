/*
 * Checks that ParseOptions merges the file named by --config with the command line. The seed
 * stands in both places and must come out as the command line's; the file alone supplies the ads,
 * the developer flag and the content address.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "platform/desktop/TempDirectory.h"

namespace tumble {
namespace {

TEST(OptionsTest, TheCommandLineOverridesTheSettingsFile) {
  const TempDirectory folder;
  folder.Write("game.ini",
               "ads = none\ndeveloper = true\nseed = 1\ncontent-url = \"https://example.com/game/\"\n");
  const std::string file = folder.Path() / "game.ini";
  const std::vector arguments{"game",
                              "--config",
                              file.c_str(),
                              "--seed",
                              "18446744073709551615",
                              "--window",
                              "360x780",
                              "--scramble-byte",
                              "7",
                              "--policy-url",
                              "http://127.0.0.1:8000",
                              "--attribution-key",
                              "KEY"};

  const Options options = ParseOptions(arguments).value();
  const Settings& game = options.Desktop.Game;
  // 18446744073709551615 is 2^64 - 1, the largest seed, which a signed or floating-point step in
  // the parsing would lose.
  EXPECT_EQ(options.Seed, UINT64_MAX);
  EXPECT_EQ(std::pair(options.Window.Width, options.Window.Height), std::pair(360, 780));
  // The file's address ends in a slash, which the parsed one no longer has.
  EXPECT_EQ(game.ContentUrl, "https://example.com/game");
  EXPECT_EQ(game.PolicyUrl, "http://127.0.0.1:8000");
  EXPECT_EQ(game.ScrambleByte, 7);
  EXPECT_EQ(game.AttributionKey, "KEY");
  EXPECT_EQ(game.Ads, AdsKind::None);
  EXPECT_TRUE(game.IsDeveloper);
}

}  // namespace
}  // namespace tumble
