/*
 * Runs the platform services on temporary data folders and checks what outlives a run, what
 * becomes of damaged or leftover files, and how a failing disk is told. A GameRun installs the
 * services into a world of its own, and the static calls to settings, files and device then work
 * on its folder. Leaving its scope ends the run, and the next one on the same folder reads what it
 * left. Settings are looked for on disk after a step of the world or in a following run. Other
 * tests cover file names, overridden settings, links and crash reports.
 */
#include "platform/services.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/device/app_services.h"
#include "platform/device/crash_reports.h"
#include "platform/device/device.h"
#include "platform/storage/data_files.h"
#include "platform/storage/drafts.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage_trouble.h"
#include "protocol/settings.h"
#include "support/temporary_folder.h"
#include "support/tests_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// One run of the game on a data folder.
struct GameRun {
    // The address is on this machine, so calls to it stay off the network. A link given here is
    // the one that the game was started with.
    explicit GameRun(const fs::path& folder, const std::string& link = {}) {
        world.Install<Services>(Services::Options{folder, "http://127.0.0.1:1", link, true});
    }

    engine::World world;
};

class PlatformServicesTest : public testing::Test {
protected:
    // Declared before `folder`, which is made from its path. The data folder does not exist yet
    // when a test begins: the run creates it, or the test does when it puts files there first.
    TemporaryFolder temporary;
    const fs::path folder = temporary.path / "data";
};

TEST_F(PlatformServicesTest, SettingsAndTheDeviceIdOutliveARunInPrivateFiles) {
    std::string id;
    {
        const GameRun run(folder);
        id = Services::GetDevice().facts.uniqueIdentifier;
        Prefs::SetString("volume", "loud");
        // A key holds one value of one kind: the number replaces the text, and asking for a text
        // afterwards gives the caller's default.
        Prefs::SetInt("volume", 7);
        // 1.1f has no exact decimal form, so the equality in the next run holds only if enough
        // digits are stored.
        Prefs::SetFloat("speed", 1.1f);
        // Quotes, a line break and a letter beyond ASCII all need care on their way through a JSON
        // file.
        Prefs::SetString("name", "Zoë \"Z\"\n");
    }
    {
        const GameRun run(folder);
        EXPECT_EQ(Services::GetDevice().facts.uniqueIdentifier, id);
        EXPECT_EQ(Prefs::GetInt("volume"), 7);
        EXPECT_EQ(Prefs::GetString("volume", "another kind"), "another kind");
        EXPECT_EQ(Prefs::GetFloat("speed"), 1.1f);
        EXPECT_EQ(Prefs::GetString("name"), "Zoë \"Z\"\n");
    }
    for (const fs::path& path : {folder, folder / "prefs.json", folder / "device_id"}) {
        // Masks out the owner's bits; whatever is left would let the group or others in.
        EXPECT_EQ(status(path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;
    }
    // The id belongs to the data folder, not to the machine: another folder is another device,
    // with settings of its own.
    const GameRun elsewhere(temporary.path / "other");
    EXPECT_NE(Services::GetDevice().facts.uniqueIdentifier, id);
    EXPECT_FALSE(Prefs::HasKey("volume"));
}

TEST_F(PlatformServicesTest, ADamagedStoreIsSetAsideAndTheGameStarts) {
    // Broken off after the colon, so the file is not valid JSON as a whole.
    engine::files::Write(folder / "prefs.json", "{\"integers\":{\"coins\":");
    // One set aside before is never overwritten.
    engine::files::Write(folder / "prefs.json.damaged", "older");
    GameRun run(folder);
    EXPECT_EQ(DataFiles::Read("prefs.json.damaged"), "older");
    // The plain name is taken by the older file, so the new one gets a number.
    EXPECT_EQ(DataFiles::Read("prefs.json.damaged.2"), "{\"integers\":{\"coins\":");
    // After the damaged file is set aside, saving under the usual name works again.
    Prefs::SetInt("coins", 3);
    run.world.Step(1);
    EXPECT_THAT(DataFiles::Read("prefs.json").value_or(""), HasSubstr("\"coins\":3"));
}

fs::path Damaged(std::string_view name) {
    return TestsFolder() / "fixtures/damaged" / name;
}

// Text for a real, NaN, 1e999, 2.5 for a whole number, a number for a text: each is dropped, reads
// as its default and is logged, and the rest of the file stays.
TEST_F(PlatformServicesTest, AValueOfTheWrongKindCostsOnlyItself) {
    fs::create_directories(folder);
    fs::copy_file(Damaged("prefs_wrong_types.json"), folder / "prefs.json");
    std::vector<std::string> warnings;
    // Set before the run starts, because the warnings come while the settings are read. It is
    // taken off right afterwards, as it refers to a local vector.
    engine::log::SetListener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    });
    {
        GameRun run(folder);
        engine::log::SetListener({});
        // A file that parses is kept in place, however many of its values are dropped.
        EXPECT_FALSE(DataFiles::Exists("prefs.json.damaged"));
        EXPECT_TRUE(DataFiles::TakeSetAside().empty());
        EXPECT_EQ(Prefs::GetInt("S_MATCHES_WON"), 12);
        EXPECT_EQ(Prefs::GetInt("PREFS_TOTAL_ENERGY"), 4);
        EXPECT_EQ(Prefs::GetFloat("S_MUSIC_VOLUME"), 0.25f);
        EXPECT_EQ(Prefs::GetString("PREFS_SELECTED_STADIUM"), "4");
        EXPECT_EQ(Prefs::GetString("PREFS_STADIUMS_UNLOCKSTATUS"), R"(["4","2",""])");
        for (const char* dropped : {"PREFS_MATCH_OVERS", "TOO_LARGE", "S_SFX_VOLUME", "S_BAT_SPEED",
                                    "S_SWING", "S_SPIN", "S_CUR_PASSWORD", "S_NICK"}) {
            EXPECT_FALSE(Prefs::HasKey(dropped)) << dropped;
            // Exactly one warning names each dropped key, so a player's log shows what was lost
            // without repeats.
            EXPECT_EQ(std::ranges::count_if(
                          warnings,
                          [&](const std::string& line) { return line.find(dropped) != line.npos; }),
                      1)
                << dropped;
        }
        EXPECT_EQ(Prefs::GetInt("PREFS_MATCH_OVERS", 2), 2);
        // Changing one value makes the file be written again. The next run then shows that the
        // good values came through the rewrite and that a dropped one did not return.
        Prefs::SetInt("S_MATCHES_WON", 13);
        run.world.Step(1);
    }
    const GameRun again(folder);
    EXPECT_EQ(Prefs::GetInt("S_MATCHES_WON"), 13);
    EXPECT_EQ(Prefs::GetFloat("S_MUSIC_VOLUME"), 0.25f);
    EXPECT_FALSE(Prefs::HasKey("S_BAT_SPEED"));
}

// As `echo id > device_id` writes it: the same device, and the same guest. One that is no id at
// all is kept aside for the player to be told, and the device gets a new one.
TEST_F(PlatformServicesTest, ADeviceIdIsReadWithoutTheBlanksAroundIt) {
    fs::create_directories(folder);
    fs::copy_file(Damaged("device_id_with_line_break"), folder / "device_id");
    {
        const GameRun run(folder);
        // The line break in the file is no part of the id, and is no reason to set the file aside.
        EXPECT_EQ(Services::GetDevice().facts.uniqueIdentifier, "0123456789abcdef0123456789abcdef");
        EXPECT_TRUE(DataFiles::TakeSetAside().empty());
    }
    // The file is there from the first half, and `copy_file` fails on an existing target unless
    // told to overwrite.
    fs::copy_file(Damaged("device_id_unreadable"), folder / "device_id",
                  fs::copy_options::overwrite_existing);
    const GameRun run(folder);
    const std::string id = Services::GetDevice().facts.uniqueIdentifier;
    EXPECT_EQ(id.size(), 32u);
    // The new id is written at once and without a line break, so the file equals it exactly.
    EXPECT_EQ(DataFiles::Read("device_id"), id);
    EXPECT_EQ(DataFiles::Read("device_id.damaged"), "my own device\n");
    // Taking the list empties it, so that the player is told of a file once.
    const std::vector<DataFiles::SetAsideFile> setAside = DataFiles::TakeSetAside();
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_EQ(setAside[0].name, "device_id");
    EXPECT_EQ(setAside[0].damagedName, "device_id.damaged");
    EXPECT_TRUE(DataFiles::TakeSetAside().empty());
}

/// The id of a process that has ended.
pid_t EndedProcess() {
    // `_exit` ends the child without running the exit handlers and flushing the buffers that it
    // inherited from the test. Waiting matters too: until its parent has waited for it, an ended
    // child keeps its process id and would still seem to be there.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(PlatformServicesTest, AStartClearsTheDraftsOfGamesThatStoppedAndOnlyThose) {
    const pid_t ended = EndedProcess();
    // A draft carries the id of the process that writes it: prefs.json written by process 4321
    // gives "prefs.json.4321.new".
    const auto draft = [&](const std::string& name, pid_t pid) {
        return folder / fmt::format("{}.{}.new", name, pid);
    };
    const std::vector<fs::path> leftOver = {draft("prefs.json", ended),
                                            draft("teams/squad.json", ended),
                                            draft("cache/bundles/Stadiums-5e1f", ended)};
    // This game's, another running one's, and files that only look like drafts.
    const std::vector<fs::path> kept = {draft("myps.xml", getpid()), draft("device_id", 1),
                                        folder / "notes.new",        folder / "prefs.json.damaged",
                                        folder / "x.12ab.new",       folder / "x.007.new"};
    // Files, and a bundle's folder with what it was unpacking.
    engine::files::Write(leftOver[0], "draft");
    engine::files::Write(leftOver[1], "draft");
    // A draft may be a folder that is not empty, and has to go with its contents.
    engine::files::Write(leftOver[2] / "scenes/Ground.xml", "<Scene");
    for (const fs::path& path : kept) engine::files::Write(path, "kept");
    const GameRun run(folder);
    for (const fs::path& path : leftOver) EXPECT_FALSE(exists(path)) << path;
    for (const fs::path& path : kept) EXPECT_TRUE(exists(path)) << path;
    // The draft is removed, but not the folders that led to it.
    EXPECT_TRUE(is_directory(folder / "cache/bundles"));
}

TEST_F(PlatformServicesTest, ASaveOnAFullDiskIsToldOnceAndMadeWhenThereIsRoomAgain) {
    GameRun run(folder);
    Prefs::SetInt("difficulty", 2);
    // Puts a first version on disk, so that the failed save below has an old file to leave intact.
    run.world.Step(1);
    // Takes an errno value; writes fail with it until it is set back to 0.
    DataFiles::SimulateFailingDisk(ENOSPC);
    Prefs::SetInt("difficulty", 3);
    // Several steps give the pending save several tries.
    for (int second = 0; second < 3; ++second) run.world.Step(1);
    // The old file stands, and the failure is told once, however often the save is tried.
    EXPECT_THAT(DataFiles::Read("prefs.json").value_or(""), HasSubstr("\"difficulty\":2"));
    const std::vector<DataFiles::FailedSave> failed = DataFiles::TakeFailedSaves();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].name, "prefs.json");
    EXPECT_TRUE(StorageTrouble::IsFull(failed[0].error));
    // The setting is not changed again: the save that failed is still owed, and the next step
    // makes it.
    DataFiles::SimulateFailingDisk(0);
    run.world.Step(1);
    EXPECT_THAT(DataFiles::Read("prefs.json").value_or(""), HasSubstr("\"difficulty\":3"));
    // Once saved, a file that fails again is told again.
    DataFiles::SimulateFailingDisk(EROFS);
    // Written directly, the failure comes back as false, not as an exception. The success in
    // between is what lets the same name be told a second time.
    EXPECT_FALSE(DataFiles::Write("prefs.json", "{}"));
    EXPECT_EQ(DataFiles::TakeFailedSaves().size(), 1u);
    DataFiles::SimulateFailingDisk(0);
}

TEST_F(PlatformServicesTest, AFolderThatCannotKeepFilesSaysWhy) {
    // A plain file where the last case needs a folder, which makes creating "a file/data" fail
    // without any simulation.
    engine::files::Write(temporary.path / "a file", "");
    const struct {
        fs::path folder;
        int simulated;
        std::optional<StorageTrouble::Kind> kind;
    } cases[] = {
        {folder, 0, std::nullopt},
        {folder / "made/on/the/way", 0, std::nullopt},
        {folder, ENOSPC, StorageTrouble::Kind::Full},
        {folder, EROFS, StorageTrouble::Kind::Unwritable},
        {temporary.path / "a file/data", 0, StorageTrouble::Kind::Unwritable},
    };
    for (const auto& [where, simulated, kind] : cases) {
        DataFiles::SimulateFailingDisk(simulated);
        const std::optional<StorageTrouble> trouble = StorageTrouble::Of(where);
        // Switched off before the checks, because a failed ASSERT leaves the test at once and the
        // simulated error would stay on for the tests that follow.
        DataFiles::SimulateFailingDisk(0);
        // Both have a value or neither has, which the code below relies on when it reads `*kind`.
        ASSERT_EQ(trouble.has_value(), kind.has_value()) << where << " " << simulated;
        if (!trouble) continue;
        EXPECT_EQ(trouble->kind, *kind) << where;
        EXPECT_EQ(trouble->folder, where);
        EXPECT_FALSE(trouble->reason.empty());
    }
    EXPECT_EQ(drafts::ClearLeftOver(temporary.path), 0) << "the probe is never left";
}

TEST_F(PlatformServicesTest, WithoutHomeTheUsersOwnHomeIsUsed) {
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user && user->pw_dir);
    // With both variables gone, the user database is what is left to name the home folder.
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Services::DefaultDataFolder(),
              fs::path(user->pw_dir) / ".local/share/orvanta-cricket");
    // This variable stands for the whole ".local/share" part, so the game's folder comes directly
    // below it.
    setenv("XDG_DATA_HOME", (temporary.path / "shared").c_str(), 1);
    EXPECT_EQ(Services::DefaultDataFolder(), temporary.path / "shared/orvanta-cricket");
}

TEST_F(PlatformServicesTest, ANameCannotLeaveTheDataFolder) {
    const GameRun run(folder);
    EXPECT_TRUE(DataFiles::Write("images/card", "png"));
    // Climbing, climbing after going down, an absolute path, nothing, the folder itself, and a
    // zero byte at which a C call would stop reading and see "x". The data folder is "data" in the
    // temporary one, so the first three all lead to the "x" checked below.
    for (const std::string& name : std::vector<std::string>{
             "../x", "images/../../x", temporary.path / "x", "", ".", {"x\0y", 3}}) {
        EXPECT_FALSE(DataFiles::Write(name, "evil")) << name;
        EXPECT_FALSE(DataFiles::Remove(name)) << name;
    }
    EXPECT_FALSE(exists(temporary.path / "x"));
    EXPECT_EQ(DataFiles::Read("images/card"), "png");
}

TEST_F(PlatformServicesTest, TheDataFolderOverridesOnlyTheSettingsThatItNames) {
    // Names one setting. The API address still comes from the run's options, with a slash added,
    // and the key from the settings that `Load` gives.
    engine::files::Write(folder / "settings.json", R"({"imageApiUrl": "https://img.example/"})");
    {
        const GameRun run(folder);
        const protocol::Settings& settings = protocol::Settings::Current();
        EXPECT_EQ(settings.imageApiUrl, "https://img.example/");
        EXPECT_EQ(settings.apiUrl, "http://127.0.0.1:1/");
        EXPECT_EQ(settings.beforeLoginKey, protocol::Settings::Load().beforeLoginKey);
    }
    // Broken JSON and a key that is too short. Unlike damaged preferences, which are set aside,
    // unsound settings stop the start, and the message names the file to look at.
    for (const char* unsound : {"{", R"({"beforeLoginKey": "short"})"}) {
        engine::files::Write(folder / "settings.json", unsound);
        EXPECT_THAT([&] { GameRun run(folder); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")));
    }
}

TEST_F(PlatformServicesTest, OnlyWebAndMailAddressesAreOpened) {
    const GameRun run(folder);
    Device& device = Services::GetDevice();
    // Refused are other schemes, something a command line would take for an option, nothing at
    // all, and a line break. A scheme in capitals is accepted, and a blank in the address is
    // escaped as %20.
    for (const char* url : {"file:///etc/passwd", "--help", "", "javascript:x", "http://a\nb",
                            "HTTPS://a.example/b c", "mailto:a@b.example"}) {
        device.OpenUrl(url);
    }
    EXPECT_THAT(device.OpenedUrls(),
                testing::ElementsAre("HTTPS://a.example/b%20c", "mailto:a@b.example"));
}

TEST_F(PlatformServicesTest, TheStartingLinkWaitsForASubscriberAndComesOnce) {
    const std::string target = "https://site.example/?0,pot,A&B";
    // The target holds a question mark, commas and an ampersand, which must come back unchanged
    // after being wrapped in another link.
    GameRun run(folder, AppServices::LongLink("https://link.example", target, "app", "fallback"));
    // A step with nobody subscribed must not use the link up. Of the two steps after subscribing,
    // the second would show a repeat.
    run.world.Step(1);
    std::vector<std::string> received;
    Services::App().linkReceived.Add([&](const std::string& link) { received.push_back(link); });
    run.world.Step(1);
    run.world.Step(1);
    EXPECT_THAT(received, testing::ElementsAre(target));
}

TEST_F(PlatformServicesTest, ACrashLeavesAReportAndStillEndsTheProcess) {
    const fs::path report = temporary.path / "crashes.txt";
    // The statement runs in a child process, so the abort does not end the tests, and the report
    // is read back from disk. The inner parentheses join the two calls into one macro argument.
    // The exit must still be by SIGABRT, so collecting the report may not swallow the signal.
    EXPECT_EXIT((CollectCrashReports(report), std::abort()), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(engine::files::Read(report).value_or(""), HasSubstr("Crash: abort"));
}

}  // namespace
}  // namespace platform
