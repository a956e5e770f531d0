#include <set>
#include <string>

#include "autoplay/SkinWatch.h"
#include "support/ScreensTest.h"

namespace tumble {
namespace {

using SkinWatchTest = ScreensTest;
using Names = std::set<std::string>;

// A skin counts once it is on the screen, as a racer's model or as a thumbnail of the collection.
TEST_F(SkinWatchTest, NotesTheWornModelAndTheThumbnailsInView) {
  // A model is known by its name, which is its skin's, as for every shipped skin.
  _resources.Write("BuildIn/Prefabs/Skin/Skin12.json",
                   R"({"name": "Skin12", "base": "BuildIn/Prefabs/Skin/Default"})");
  Service::Skin()->CreatePlayerSkin(12);
  Service::Player()->SetPlayerSkinId(12);
  GoHome();
  SkinWatch watch;
  watch.Watch();
  EXPECT_EQ(watch.Seen(), Names{"Skin12"});

  // The collection opens on the page of the worn skin.
  Tap("HomePanel/SkinBtn");
  watch.Watch();
  EXPECT_EQ(watch.Seen(), (Names{"Skin7", "Skin8", "Skin9", "Skin10", "Skin11", "Skin12"}));
}

}  // namespace
}  // namespace tumble
