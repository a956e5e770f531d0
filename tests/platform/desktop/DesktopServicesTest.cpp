/*
 * Checks the desktop's stores, time zone name, log and address opener as the game reaches them.
 * Most tests run in a game started empty by the fixture, and a second StartEmpty on the same data
 * directory plays the part of a restart. The opener test needs no game: it puts a script named
 * xdg-open on the PATH and compares what the script was handed with what the table allows.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "framework/DeviceBridge.h"
#include "framework/LQAdvancedDebugLog.h"
#include "platform/Files.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"

namespace tumble {
namespace {

class DesktopServicesTest : public GameTest {
 protected:
  DesktopServicesTest() { StartEmpty(); }

  // Asked anew on each call, so that after a restart the tests reach the current platform's store
  // and not the one from before.
  static SaveFileStore& Store() { return *Platform::Current().SaveFiles; }
  static Preferences& Prefs() { return *Platform::Current().Preferences; }
};

TEST_F(DesktopServicesTest, StoredValuesKeepTheirTypesAcrossARestart) {
  // An address is a file, "?tag=" and a key. The file's own name contains "?tag=" here, so only
  // the last one may divide the two.
  const std::string tagged = (_dataDirectory.Path() / "odd?tag=name").string() + "?tag=count";
  EXPECT_TRUE(Store().Save(tagged, "雪"));
  EXPECT_TRUE(Store().Save("count", INT64_MIN));
  EXPECT_TRUE(Store().Save("flag", false));
  Prefs().SetInt("count", -3);
  Prefs().SetString("name", "dev");
  const std::string advertisingId = CommonNativePlugin::GetAndroidADID();

  StartEmpty();
  EXPECT_EQ(Store().Load<std::string>(tagged), "雪");
  EXPECT_EQ(Store().Load<int64_t>("count"), INT64_MIN);
  EXPECT_EQ(Store().Load<bool>("flag"), false);
  // A value loads only as the type it was saved with. Preferences are a separate store: their
  // "name" does not exist in this one, and their "count" has its own value.
  EXPECT_FALSE(Store().Load<bool>("count"));
  EXPECT_FALSE(Store().Exists("name"));
  EXPECT_EQ(Prefs().GetInt("count", 0), -3);
  EXPECT_EQ(Prefs().GetInt("name", 7), 7);
  EXPECT_EQ(Prefs().GetString("name", ""), "dev");
  EXPECT_EQ(CommonNativePlugin::GetAndroidADID(), advertisingId);
}

TEST_F(DesktopServicesTest, AFileThatCannotBeReadOrReplacedStaysAsItIs) {
  const auto file = _dataDirectory.Path() / "store";
  const std::string address = file.string() + "?tag=b";
  // Cut-off JSON, an empty file and JSON that is no object. Saving into any of them is refused, so
  // that the bytes stay there to be rescued.
  for (const std::string damaged : {R"({"a": 1)", "", "[1]"}) {
    _dataDirectory.Write("store", damaged);
    EXPECT_FALSE(Store().Exists(address));
    EXPECT_FALSE(Store().Save(address, true));
    EXPECT_EQ(ReadFile(file), damaged);
  }

  // The draft meets a full disk.
  _dataDirectory.Write("store", R"({"b": false})");
  // A save first writes a draft beside the file, with ".new" added to its name. Linux answers
  // every write to /dev/full with "no space left", so the draft fails and the old value must
  // remain.
  std::filesystem::create_symlink("/dev/full", file.string() + ".new");
  EXPECT_FALSE(Store().Save(address, true));
  EXPECT_EQ(Store().Load<bool>(address), false);
}

TEST_F(DesktopServicesTest, NamesTheZoneInEveryFormOfTz) {
  // A leading colon, the path of the zone folder and the "posix" and "right" branches all fall
  // away.
  for (const char* form : {"Europe/Berlin", ":Europe/Berlin", "/usr/share/zoneinfo/Europe/Berlin",
                           "posix/Europe/Berlin", "/usr/share/zoneinfo/right/Europe/Berlin"}) {
    _zone.Set(form);
    EXPECT_EQ(CommonNativePlugin::GetTimeZoneNeme(), "Europe/Berlin") << form;
  }
  // Here the zone's name appears only in the target of the link, which has to be followed.
  std::filesystem::create_symlink("/usr/share/zoneinfo/Europe/Rome", _dataDirectory.Path() / "localtime");
  _zone.Set(":" + (_dataDirectory.Path() / "localtime").string());
  EXPECT_EQ(CommonNativePlugin::GetTimeZoneNeme(), "Europe/Rome");
}

TEST_F(DesktopServicesTest, OnlyReportsPassALogThatIsSwitchedOff) {
  LQAdvancedDebugLog::LogWarning(42, &Node::Create("Door"));
  Platform::Current().Log->IsEnabled = false;
  LQAdvancedDebugLog::LogError("unheard");
  // A report gets through even while the log is off, unlike the error before it.
  Platform::Current().Log->Report("damaged");
  EXPECT_THAT(_device.LogLines, testing::ElementsAre("Door: 42", "damaged"));
}

TEST(DesktopUrlOpenerTest, HandsOnlyWebMailAndStoreAddressesToTheOpenerAndOnlyTheMailsFieldsOfALetter) {
  const TempDirectory folder;
  // Writes each argument on its own line into a log beside the script, so a split or additional
  // argument shows up as one more line.
  folder.Write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n");
  permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
  // With this folder alone on the PATH, the desktop's real opener cannot start. The script manages
  // without more, as /bin/sh has its full path and printf is built into the shell.
  const ScopedVariable path("PATH", folder.Path().string());

  // An empty Opened means that the address is refused and nothing is started.
  struct Case {
    std::string Url;
    std::optional<std::string> Opened;
  };
  const std::string mail = "mailto:a@example.com";
  // Raw control characters refuse any address, while the escaped line break in a web address
  // passes unchanged. Of a letter's fields, only some are handed on: "attach" goes, also when
  // written as "%61ttach", and so does "bcc", while the rest keep their order and spelling.
  // Escaped line breaks may stand in the body, but in the recipient, subject or cc they refuse the
  // whole letter, as an escaped zero does even in the body.
  const Case cases[] = {
      {""},
      {"file:///etc/passwd"},
      {"/bin/sh"},
      {"--help"},
      {" https://example.com"},
      {"https://example.com/\nfile:///etc/passwd"},
      {"https://example.com/\r"},
      {"https://example.com/\x7f"},
      {mail + "\t"},
      {mail + "?body=a\nb"},
      {"https://example.com/a%0Ab", "https://example.com/a%0Ab"},
      {"market://details?id=tumble", "market://details?id=tumble"},
      {"MailTo:a@example.com", "MailTo:a@example.com"},
      {mail + "?body=$(id); 'b c'", mail + "?body=$(id); 'b c'"},
      {mail + "?subject=Hi%20there&body=One%0D%0ATwo%09three",
       mail + "?subject=Hi%20there&body=One%0D%0ATwo%09three"},
      {mail + "?attach=/home/player/.ssh/id_rsa&subject=Hi", mail + "?subject=Hi"},
      {mail + "?Subject=Hi&ATTACH=x&%61ttach=y&bcc=b@example.com&In-Reply-To=%3Cx%3E&Cc=c@example.com&attach",
       mail + "?Subject=Hi&Cc=c@example.com"},
      {"mailto:?to=a@example.com&&body=Hi&to=b@example.com",
       "mailto:?to=a@example.com&body=Hi&to=b@example.com"},
      {mail + "%0A"},
      {mail + "?subject=Hi%0D%0ABcc:%20b@example.com"},
      {mail + "?cc=b@example.com%0aattach=x"},
      {mail + "?body=%00"},
  };

  DesktopUrlOpener opener;
  std::vector<std::string> opened;
  for (const auto& [url, expected] : cases) {
    EXPECT_EQ(opener.Open(url), expected.has_value()) << url;
    if (expected) opened.push_back(*expected);
  }
  // Each opener runs on its own, so they may finish in any order.
  const auto logged = [&] {
    std::vector<std::string> lines;
    // The file is missing until the first opener has written, which counts as no lines yet.
    std::istringstream log(ReadFile(folder.Path() / "xdg-open.log").value_or(""));
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
  };
  // Waits for at least as many lines as expected; the comparison after it then also catches
  // surplus ones.
  EXPECT_TRUE(Eventually([&] { return logged().size() >= opened.size(); }));
  EXPECT_THAT(logged(), testing::UnorderedElementsAreArray(opened));
}

}  // namespace
}  // namespace tumble
