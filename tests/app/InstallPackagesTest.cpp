#include <gmock/gmock.h>
#include <unistd.h>

#include "support/ChildProcess.h"
#include "support/ScopedVariable.h"

namespace tumble {
namespace {

using testing::HasSubstr;

// The script that ./play and ./check start, run by someone who is not root on a system without sudo.
TEST(InstallPackagesTest, SaysWhatToDoInsteadWhereThereIsNoSudo) {
  const std::filesystem::path source = std::filesystem::path(TUMBLE_MASTER_DIR).parent_path();
  const TempDirectory tree;
  tree.Write("apt-packages.txt", "# Build\ng++\n\ntumble-no-such-package\n");
  create_directory(tree.Path() / "tools");
  copy(source / "tools/install-packages", tree.Path() / "tools");
  permissions(tree.Path(), std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
              std::filesystem::perm_options::add);

  // Only what the script needs to get as far as sudo.
  const TempDirectory tools;
  for (const char* tool : {"bash", "dirname", "dpkg-query", "grep", "setpriv"})
    create_symlink("/usr/bin/" + std::string(tool), tools.Path() / tool);
  permissions(tools.Path(), std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
              std::filesystem::perm_options::add);
  const ScopedVariable path("PATH", tools.Path().string());

  std::vector<std::string> command{tree.Path() / "tools/install-packages"};
  constexpr const char* Nobody = "65534";
  if (geteuid() == 0) {
    command.insert(command.begin(), {"setpriv", std::string("--reuid=") + Nobody,
                                     std::string("--regid=") + Nobody, "--clear-groups"});
  }
  ChildProcess script(command);
  EXPECT_EQ(script.Wait(), EXIT_FAILURE);
  EXPECT_THAT(script.Errors(), HasSubstr("apt-get install --no-install-recommends tumble-no-such-package\n"));
  EXPECT_EQ(std::ranges::count(script.Errors(), '\n'), 1) << script.Errors();
}

}  // namespace
}  // namespace tumble
