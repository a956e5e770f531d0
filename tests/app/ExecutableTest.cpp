#include <csignal>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "data/sqlite/SQLiteHelper.h"
#include "data/sqlite/SaveFileUtility.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/JsonSaveFileStore.h"
#include "platform/desktop/PackageDirectory.h"
#include "support/LoggedEvents.h"
#include "support/VirtualDisplay.h"

namespace tumble {
namespace {

using testing::HasSubstr;

constexpr std::array EndingSignals = {SIGINT, SIGTERM, SIGHUP};

// What a file that the game reads as data may be instead.
enum class Misfit { Pipe, Device, Folder, Oversized };

void MakeMisfit(const std::filesystem::path& file, Misfit kind, uintmax_t maxBytes) {
  create_directories(file.parent_path());
  switch (kind) {
    case Misfit::Pipe: ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); break;
    case Misfit::Device: create_symlink("/dev/zero", file); break;
    case Misfit::Folder: create_directory(file); break;
    case Misfit::Oversized:
      std::ofstream{file}.close();
      resize_file(file, maxBytes + 1);
      break;
  }
}

// The real executable, as a player starts it. Without a display unless a test makes one.
class ExecutableTest : public testing::Test {
 protected:
  std::vector<std::string> Command(std::vector<std::string> options = {}) const {
    options.insert(options.begin(), _program);
    return options;
  }

  // On a display the game also tells the player in a box, and waits until they close it. Whatever the reason,
  // the refused start leaves the folders as they were.
  void ExpectRefusal(const std::vector<std::string>& options, const std::string& reason,
                     size_t longest = LongestRefusal) const {
    const auto before = FilesIn(_home.Path());
    ChildProcess game(Command(options));
    if (std::getenv("DISPLAY")) {
      SCOPED_TRACE(reason);
      CloseNoticeBox(game);
    }
    EXPECT_EQ(game.Wait(), EXIT_FAILURE) << reason;
    EXPECT_THAT(game.Errors(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    EXPECT_LE(game.Errors().size(), longest);
    EXPECT_EQ(FilesIn(_home.Path()), before) << reason;
  }

  static constexpr size_t LongestRefusal = 300;

  // Each with its kind, so that a pipe which became a regular file shows.
  static std::set<std::pair<std::string, std::filesystem::file_type>> FilesIn(
      const std::filesystem::path& folder) {
    std::set<std::pair<std::string, std::filesystem::file_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      files.emplace(relative(entry.path(), folder), entry.symlink_status().type());
    return files;
  }

  // Waits for the box, and closes it.
  static void CloseNoticeBox(ChildProcess& game) {
    std::string box;
    ASSERT_TRUE(Eventually([&] { return !(box = NoticeBox()).empty() || !game.IsRunning(); }));
    ASSERT_NE(box, "") << "no box: " << game.Errors();
    VirtualDisplay::Do({"key", "--window", box, "Return"});
  }

  // The box bears the game's name and, unlike its window, no class. xdotool cannot read a name of its kind.
  static std::string NoticeBox() {
    ChildProcess list({"xwininfo", "-root", "-children"});
    list.Wait();
    const std::string windows = list.Output();
    std::smatch box;
    const std::regex pattern(R"((0x[0-9a-f]+) "Tumble Trek": \(\))");
    return std::regex_search(windows, box, pattern) ? box[1].str() : "";
  }

  std::string _program = BuiltProgram("tumble-trek");
  TempDirectory _home;
  ScopedVariable _dataHome{"XDG_DATA_HOME", _home.Path().string()};
  ScopedVariable _audio{"SDL_AUDIODRIVER", "none-such"};
  ScopedVariable _zone{"TZ", "Asia/Tokyo"};
  // Nor on the desktop of whoever runs the tests, where a box would wait for them.
  ScopedVariable _x11{"DISPLAY", std::nullopt};
  ScopedVariable _wayland{"WAYLAND_DISPLAY", std::nullopt};
  ScopedVariable _runtime{"XDG_RUNTIME_DIR", std::nullopt};
};

TEST_F(ExecutableTest, AnswersHelpAndVersion) {
  for (const auto& [option, answer] :
       {std::pair{"--help", "--data-dir DIR"}, {"--version", "Tumble Trek "}}) {
    ChildProcess game(Command({option}));
    EXPECT_EQ(game.Wait(), EXIT_SUCCESS);
    EXPECT_THAT(game.Output(), HasSubstr(answer));
  }
}

TEST_F(ExecutableTest, RefusesABadOptionInOneLine) {
  const std::vector<std::string> cases[] = {{"--fly"},
                                            {"--seed"},
                                            {"--seed", "-1"},
                                            {"--scramble-byte", "256"},
                                            {"--window", "540"},
                                            {"--window", "0x960"},
                                            {"--ads", "many"},
                                            {"--content-url", "http://example.com"},
                                            {"--content-url", "http://127.0.0.1:80@example.com"},
                                            {"--policy-url", "file:///etc"}};
  for (const auto& options : cases) ExpectRefusal(options, options[0]);

  _home.Write("typo.ini", "sead = 1\n");
  ExpectRefusal({"--config", _home.Path() / "typo.ini"}, "sead");
  ExpectRefusal({"--config", "absent.ini"}, "absent.ini");

  // A line that cannot be taken is repeated in the refusal, so it must be short.
  _home.Write("long.ini", "ads = none\n" + std::string(10'000, 's') + "\n");
  ExpectRefusal({"--config", _home.Path() / "long.ini"}, "line 2 of");
  for (const Misfit kind : {Misfit::Pipe, Misfit::Device, Misfit::Folder, Misfit::Oversized}) {
    const auto file = _home.Path() / "settings" / "game.ini";
    MakeMisfit(file, kind, 10 << 20);
    ExpectRefusal({"--config", file}, "--config: " + file.string() + " is");
    remove_all(file.parent_path());
  }
}

TEST_F(ExecutableTest, RefusesADataFolderFileThatIsNoRegularFileOfASaneSize) {
  const std::pair<std::string, uintmax_t> files[] = {{"tmp.png", SQLiteHelper::Define::MaxFileBytes},
                                                     {"tmp.png-journal", SQLiteHelper::Define::MaxFileBytes},
                                                     {"Data.bytes", SaveFileUtility::KeyFileMaxBytes},
                                                     {"preferences.json", JsonSaveFileStore::MaxFileBytes},
                                                     {"entries.json", JsonSaveFileStore::MaxFileBytes},
                                                     {"device.json", JsonSaveFileStore::MaxFileBytes},
                                                     // Never read, so of any size.
                                                     {"lock", UINTMAX_MAX}};
  const auto save = _home.Path() / "save";
  for (const auto& [name, maxBytes] : files) {
    for (const Misfit kind : {Misfit::Pipe, Misfit::Device, Misfit::Folder, Misfit::Oversized}) {
      if (kind == Misfit::Oversized && maxBytes == UINTMAX_MAX) continue;
      MakeMisfit(save / name, kind, maxBytes);
      ExpectRefusal({"--data-dir", save},
                    "cannot use the data folder " + save.string() + ": its " + name + " is");
      remove_all(save);
    }
  }

  // A link that a player made to a file of the right kind is followed, as far as the missing display.
  for (const auto& [name, maxBytes] : files) {
    _home.Write("elsewhere" / std::filesystem::path(name), "");
    create_directories(save);
    create_symlink(_home.Path() / "elsewhere" / name, save / name);
  }
  ExpectRefusal({"--data-dir", save}, "no display");
}

TEST_F(ExecutableTest, PlaysOnWithoutTheEventLogWhenEitherOfItsFilesIsNoRegularFile) {
  for (const char* name : {"events.jsonl", "events.old.jsonl"}) {
    const auto save = _home.Path() / name;
    MakeMisfit(save / name, Misfit::Pipe, 0);
    ChildProcess game({BuiltProgram("tumble-autoplay"), "--data-dir", save, "--races", "0"});
    EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << game.Errors();
    EXPECT_EQ(game.Errors(), "error: no event is written down, since " + (save / name).string() +
                                 " is a named pipe, not a regular file\n");
    EXPECT_EQ(status(save / name).type(), std::filesystem::file_type::fifo);
  }
}

TEST_F(ExecutableTest, RefusesADataFolderThatItCannotHaveAndSaysSoAlsoOnADisplay) {
  _home.Write("file", "");
  MakeMisfit(_home.Path() / "piped/Data.bytes", Misfit::Pipe, 0);
  for (const bool isOnDisplay : {false, true}) {
    std::optional<VirtualDisplay> display;
    if (isOnDisplay) display.emplace();
    ExpectRefusal({"--data-dir", _home.Path() / "file/save"}, "cannot write to the data folder");
    ExpectRefusal({"--data-dir", _home.Path() / "piped"}, "its Data.bytes is a named pipe");

    const DataFolder perUser({});
    ExpectRefusal({}, "in use");
  }
}

TEST_F(ExecutableTest, RefusesASaveThatItCannotWriteOrWhosePathIsTooLongForTheDatabase) {
  const VirtualDisplay display;
  const auto save = _home.Path() / "save";
  ChildProcess first({BuiltProgram("tumble-autoplay"), "--data-dir", save, "--races", "0"});
  ASSERT_EQ(first.Wait(), EXIT_SUCCESS) << first.Errors();
  // A newer build's table, with a column that this one cannot fill, as the sqlcipher shell makes it.
  const std::string key = nlohmann::json::parse(std::ifstream(save / SaveFileUtility::KeyFileName))["DBKey"];
  ChildProcess shell(
      {"sqlcipher", "-bail", "-cmd", "PRAGMA key = \"" + key + "\";", (save / "tmp.png").string(),
       "CREATE TABLE newer (id INTEGER PRIMARY KEY NOT NULL, in_game_play_count INTEGER NOT NULL, "
       "out_game_start_up_count INTEGER NOT NULL, out_game_skin_unlock_count INTEGER NOT NULL, "
       "app_start_count INTEGER NOT NULL, field INTEGER NOT NULL); "
       "INSERT INTO newer SELECT *, 7 FROM player_analytics; DROP TABLE player_analytics; "
       "ALTER TABLE newer RENAME TO player_analytics;"});
  ASSERT_EQ(shell.Wait(), EXIT_SUCCESS) << shell.Errors();
  ExpectRefusal({"--data-dir", save}, "cannot write to the saved data " + (save / "tmp.png").string() +
                                          ": NOT NULL constraint failed: player_analytics.field");

  // The library keeps room beside the file for its journal's name.
  auto deep = _home.Path() / "deep";
  while (deep.native().size() + 1 + 100 < 497) deep /= std::string(100, 'd');
  const auto tooDeep = deep / std::string(497 - deep.native().size() - 1, 'd');
  const auto deepEnough = deep / std::string(496 - deep.native().size() - 1, 'd');
  ASSERT_EQ(tooDeep.native().size(), 497u);
  ExpectRefusal({"--data-dir", tooDeep},
                "cannot use the data folder " + tooDeep.string() + ": its path is too long for the database",
                2 * tooDeep.native().size());
  ChildProcess fits({BuiltProgram("tumble-autoplay"), "--data-dir", deepEnough, "--races", "0"});
  EXPECT_EQ(fits.Wait(), EXIT_SUCCESS) << fits.Errors();
}

TEST_F(ExecutableTest, TakesAnEmptyOrRelativeDataHomeForNone) {
  const ScopedVariable home("HOME", _home.Path().string());
  const auto perUser = _home.Path() / ".local/share/tumble-trek";
  for (const char* value : {"", "relative"}) {
    _dataHome.Set(value);
    const DataFolder taken({});
    EXPECT_EQ(taken.Path(), perUser);
    ExpectRefusal({}, "the data folder " + perUser.string() + " is in use");
  }
}

TEST_F(ExecutableTest, RefusesToRunUnseen) {
  ExpectRefusal({}, "no display");
  ExpectRefusal({"--data-dir", _home.Path() / "new/save"}, "no display");
  _home.Write("save/preferences.json", "{}");
  ExpectRefusal({"--data-dir", _home.Path() / "save"}, "no display");
}

TEST_F(ExecutableTest, NamesTheFileAndFieldOfAMalformedScene) {
  const VirtualDisplay display;
  const auto package = _home.Path() / "share/tumble-trek";
  _home.Write(package / "resources/Scenes/Loading.json", R"({"children": [{"position": "here"}]})");
  for (const auto& entry : std::filesystem::directory_iterator(PackageDirectory())) {
    if (entry.path().filename() != "resources")
      create_symlink(entry.path(), package / entry.path().filename());
  }
  std::filesystem::copy(_program, _home.Path() / "game");
  _program = _home.Path() / "game";
  ExpectRefusal({}, "Scenes/Loading.json: children[0].position");
}

TEST_F(ExecutableTest, EndsCleanlyOnASignalAndNeedsNoAudioDevice) {
  const VirtualDisplay display;
  for (const int signal : EndingSignals) {
    ChildProcess game(Command());
    ASSERT_NE(VirtualDisplay::Do({"search", "--sync", "--onlyvisible", "--name", "Tumble Trek"}), "")
        << game.Errors();
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), EXIT_SUCCESS);
    EXPECT_EQ(game.Errors(), "");
  }
}

// Each signal ends the game after its last save, and a second one closes the notice that says that the save
// failed, with all that shows it.
TEST_F(ExecutableTest, EndsInAFailureWhenItsLastSaveFails) {
  const VirtualDisplay display;
  for (const int signal : EndingSignals) {
    SCOPED_TRACE(signal);
    const auto save = _home.Path() / "save";
    ChildProcess game(Command({"--data-dir", save}));
    // The boot is over once the attribution service is connected; only then does leaving save.
    ASSERT_TRUE(Eventually([&] { return std::ranges::count(LoggedEvents(save), "Connect") > 0; }))
        << game.Errors();
    // The library cannot put its journal where a folder stands. Until it has taken away that of a save which
    // is under way, the folder cannot be made.
    ASSERT_TRUE(Eventually([&] {
      std::error_code error;
      return create_directory(save / "tmp.png-journal", error);
    }));
    game.Signal(signal);
    ASSERT_TRUE(Eventually([] { return !NoticeBox().empty(); })) << game.Errors();
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    EXPECT_THAT(game.Errors(), HasSubstr("the game could not save the player's progress"));
    EXPECT_TRUE(Eventually([] { return NoticeBox().empty(); }));
    remove_all(save);
  }
}

// A write past the limit fails as on a full disk: the game plays on, or ends, naming the cause, and the save
// is whole again once the limit is lifted. Below the size of a whole save, a first start stores no master,
// and a start with a whole save may fail to save the player or leave the save to be put right once the limit
// is lifted.
TEST_F(ExecutableTest, PlaysPastAFileSizeLimitAsOnAFullDisk) {
  const auto save = _home.Path() / "save";
  size_t namedFailures = 0;
  const auto play = [&](std::optional<uintmax_t> kibibytes) {
    std::vector<std::string> command = {BuiltProgram("tumble-autoplay"), "--data-dir", save, "--races", "1"};
    if (kibibytes) command.insert(command.begin(), {"prlimit", fmt::format("--fsize={}", *kibibytes << 10)});
    ChildProcess game(command);
    const std::optional<int> status = game.Wait();
    std::istringstream errors(game.Errors());
    for (std::string line; std::getline(errors, line);) {
      EXPECT_THAT(line, testing::AnyOf(HasSubstr("(File too large)"),
                                       "tumble-autoplay: the game could not save the player's progress"));
      namedFailures += line.find("(File too large)") != std::string::npos;
    }
    return status;
  };
  for (const uintmax_t kibibytes : {8, 20, 38, 40, 60000}) {
    SCOPED_TRACE(kibibytes);
    remove_all(save);
    EXPECT_EQ(play(kibibytes), EXIT_SUCCESS);
    EXPECT_EQ(play(std::nullopt), EXIT_SUCCESS);
    EXPECT_THAT(play(kibibytes), testing::AnyOf(EXIT_SUCCESS, EXIT_FAILURE));
    EXPECT_FALSE(exists(save / "tmp.png-journal"));
    EXPECT_EQ(play(std::nullopt), EXIT_SUCCESS);
  }
  EXPECT_GT(namedFailures, 0);
}

// Near the least that can start at all, the notice names the file that could not be opened, and why.
TEST_F(ExecutableTest, NamesWhatItCannotOpenForWantOfFileDescriptors) {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizers need descriptors of their own to look at memory, and take every object for a broken one
  // without them.
  GTEST_SKIP() << "the sanitizers cannot work with so few descriptors";
#endif
  const VirtualDisplay display;
  for (const int descriptors : {8, 9, 10, 11}) {
    SCOPED_TRACE(descriptors);
    ChildProcess game({"prlimit", fmt::format("--nofile={}", descriptors), _program});
    // Where even the graphics driver finds no descriptor, the display's library may end the game before the
    // box can show, as on a bare system, while the driver's own line names the failed open.
    std::string box;
    ASSERT_TRUE(Eventually([&] { return !(box = NoticeBox()).empty() || !game.IsRunning(); }));
    if (!box.empty()) VirtualDisplay::Do({"key", "--window", box, "Return"});
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    EXPECT_THAT(game.Errors(), HasSubstr("Too many open files"));
  }
}

}  // namespace
}  // namespace tumble
