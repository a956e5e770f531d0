#include "engine/audio/AudioClip.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Template.h"
#include "platform/desktop/PackageDirectory.h"
#include "support/GameTest.h"

namespace tumble {
namespace {

using ResourceFilesTest = GameTest;

bool Loads(std::string_view path, std::string_view ending) {
  if (ending == Template::Extension) return Resources::Load<Template>(path) != nullptr;
  if (ending == Material::Extension) return Resources::Load<Material>(path) != nullptr;
  if (ending == Mesh::Extension) return Resources::Load<Mesh>(path) != nullptr;
  if (ending == AnimatorController::Extension) return Resources::Load<AnimatorController>(path) != nullptr;
  if (ending == AudioClip::Extension) return Resources::Load<AudioClip>(path) != nullptr;
  return Resources::Load<Sprite>(path) != nullptr;
}

// The game reads a file only when it needs it, so a slip could otherwise wait for the player of a late level.
TEST_F(ResourceFilesTest, EveryShippedFileLoads) {
  // The house ads' components are registered during the boot.
  ASSERT_TRUE(Boot());
  const std::filesystem::path root = PackageDirectory() / "resources";
  for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
    if (!file.is_regular_file() || file.path().filename().string().starts_with('.')) continue;
    const std::string name = file.path().lexically_relative(root);
    const size_t dot = name.find('.');
    try {
      EXPECT_TRUE(dot != name.npos && Loads(name.substr(0, dot), name.substr(dot))) << name;
    } catch (const DataError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
}  // namespace tumble
