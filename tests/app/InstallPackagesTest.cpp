#include <gmock/gmock.h>
#include <unistd.h>

#include "support/ChildProcess.h"
#include "support/ScopedVariable.h"

namespace tumble {
namespace {

using testing::EndsWith;

// The script that ./play and ./check start, run by someone who is not root on a system without sudo or whose
// sudo refuses them. It names only what is missing, the tests' packages only for ./check, and the command to
// run again afterwards.
TEST(InstallPackagesTest, SaysWhatToDoInsteadWhereSudoIsNoneOrRefuses) {
  const std::filesystem::path source = std::filesystem::path(TUMBLE_MASTER_DIR).parent_path();
  const TempDirectory tree;
  tree.Write("apt-packages.txt",
             "# Build\ng++\n\ntumble-no-such-package\n#: tests\ntumble-no-such-test-tool\n");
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
  // A sudo that refuses this user, in sudo's words.
  const auto refusingSudo = [&] {
    tools.Write("sudo",
                "#!/usr/bin/bash\necho \"Sorry, user nobody may not run sudo on this host.\" >&2\nexit 1\n");
    permissions(tools.Path() / "sudo", std::filesystem::perms::all);
  };

  struct Case {
    std::vector<std::string> Options;
    bool HasSudo = false;
    std::string Says;
  };
  const Case cases[] = {
      {.Options = {},
       .Says = "there is no sudo; as root, run 'apt-get update && apt-get install --no-install-recommends "
               "tumble-no-such-package', then ./play again\n"},
      {.Options = {"--tests"},
       .Says = "there is no sudo; as root, run 'apt-get update && apt-get install --no-install-recommends "
               "tumble-no-such-package tumble-no-such-test-tool', then ./check again\n"},
      {.Options = {},
       .HasSudo = true,
       .Says = "sudo refused; as root, run 'apt-get update && apt-get install --no-install-recommends "
               "tumble-no-such-package', then ./play again\n"}};
  for (const Case& c : cases) {
    if (c.HasSudo) refusingSudo();
    std::vector<std::string> command{tree.Path() / "tools/install-packages"};
    command.insert(command.end(), c.Options.begin(), c.Options.end());
    constexpr const char* Nobody = "65534";
    if (geteuid() == 0) {
      command.insert(command.begin(), {"setpriv", std::string("--reuid=") + Nobody,
                                       std::string("--regid=") + Nobody, "--clear-groups"});
    }
    ChildProcess script(command);
    EXPECT_EQ(script.Wait(), EXIT_FAILURE);
    EXPECT_THAT(script.Errors(), EndsWith(c.Says));
    // Nothing but sudo's own refusal comes before it.
    EXPECT_EQ(std::ranges::count(script.Errors(), '\n'), c.HasSudo ? 2 : 1) << script.Errors();
  }
}

}  // namespace
}  // namespace tumble
