/*
 * Starts a Platform on a scratch data folder and checks what a start makes of settings.json,
 * prefs.db and a folder already in use. A test puts a file into the folder, constructs a Platform
 * from the shared options, then looks at the settings it answers and at the files left on disk.
 * Many of these Platforms are temporaries that end with their statement, because a living one
 * holds the folder and makes the next start fail. Whether damage is refused or repaired depends on
 * whether a save exists and on which setting is damaged.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/device/guid_source.h"
#include "platform/device/preference_store.h"
#include "platform/device/settings.h"
#include "platform/device/startup_error.h"
#include "platform/platform.h"
#include "platform/scratch_folder.h"

namespace platform {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

class StartTest : public Test {
protected:
    // The local Platform is destroyed on return, so the folder is free again and holds both a save
    // and a settings file with freshly drawn keys.
    void Save() {
        Platform device(options);
        device.Prefs().SetInt("gold", 5);
        device.Prefs().Flush();
    }
    // Compares the folder's contents before and after, so a refused start may not create, change
    // or remove a file. The message must also fit on one line.
    void ExpectRefusal(const Matcher<std::string>& message) {
        const auto before = Contents();
        EXPECT_THAT([&] { Platform device(options); },
                    ThrowsMessage<StartupError>(AllOf(message, Not(HasSubstr("\n")))));
        EXPECT_TRUE(Contents() == before);
    }
    // Maps each path to its bytes. The iterator doesn't descend, and the dereference needs every
    // entry to be a readable file.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> files;
        for (const auto& file : fs::directory_iterator(folder.path)) files[file.path()] = *ReadFile(file.path());
        return files;
    }

    // Must stay the first member: settingsPath and options are initialised from it, in order of
    // declaration.
    ScratchFolder folder;
    std::string settingsPath = folder.File("settings.json");
    PlatformOptions options{.dataDir = folder.path, .headless = true};
};

TEST_F(StartTest, MissingKeysAreDrawnOnceAndTheRestOfTheFileIsKept) {
    WriteFile(settingsPath, R"({"salt": "0102030405060708", "iosPaths": true, "note": "mine"})");
    const Settings first = Platform(options).Settings();
    EXPECT_EQ(first.salt, "0102030405060708");
    EXPECT_TRUE(first.iosPaths);
    EXPECT_NE(first.passPhrase1, first.passPhrase2);
    // The first start has written what it drew, so a second one reads the same phrase instead of
    // drawing again.
    EXPECT_EQ(Platform(options).Settings().passPhrase1, first.passPhrase1);
    EXPECT_THAT(*ReadFile(settingsPath), HasSubstr("mine"));
    // The file holds the keys, so no group or other permission bits may be set.
    EXPECT_EQ(fs::status(settingsPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const ScratchFolder other;
    // Another folder draws other keys, which rules out a built-in constant.
    EXPECT_NE(Platform({.dataDir = other.path, .headless = true}).Settings().passPhrase1, first.passPhrase1);
}

TEST_F(StartTest, ASaveWithoutItsKeysRefusesTheStartAndTouchesNothing) {
    Save();
    const std::string good = *ReadFile(settingsPath);
    const std::string secret = Platform(options).Settings().passPhrase2;
    // Changes the first occurrence of a text in a copy of the sound file. The text must occur in
    // it, otherwise replace throws.
    const auto with = [&](const std::string& from, const std::string& to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    // One fault a case: a renamed key, a phrase one character too long, a number in place of a
    // string, and a file cut off before the phrase's closing quote, which no longer parses.
    const std::pair<std::string, const char*> cases[] = {
        {with("\"salt\"", "\"pepper\""), "\"salt\" is missing"},
        {with(secret, secret + "0"), "\"passPhrase2\" must be 32"},
        {with('"' + secret + '"', "7"), "\"passPhrase2\" must be 32"},
        {good.substr(0, good.find(secret) + secret.size()), "not a JSON object"},
    };
    for (const auto& [settings, reason] : cases) {
        WriteFile(settingsPath, settings);
        ExpectRefusal(AllOf(HasSubstr(reason), HasSubstr("restore settings.json"), Not(HasSubstr(secret))));
    }
    fs::remove(settingsPath);
    ExpectRefusal(HasSubstr("is missing"));

    // With the old keys back in place the save opens again, so the refused starts cost the player
    // nothing.
    WriteFile(settingsPath, good);
    EXPECT_EQ(Platform(options).Prefs().GetInt("gold"), 5);
}

TEST_F(StartTest, WithASaveAnythingButItsKeysIsRepairedAndTheOldFileKeptAside) {
    Save();
    const Settings sound = Platform(options).Settings();
    Json file = Json::parse(*ReadFile(settingsPath));
    file["supportKey"] = 12;
    file["gameApiHost"] = nullptr;
    file["iosPaths"] = "yes";
    const std::string damaged = file.dump();
    WriteFile(settingsPath, damaged);

    Platform device(options);
    EXPECT_EQ(device.Settings().passPhrase2, sound.passPhrase2);
    // A host or flag of the wrong type falls back to its default, while the support key is drawn
    // anew.
    EXPECT_EQ(device.Settings().gameApiHost, "");
    EXPECT_FALSE(device.Settings().iosPaths);
    EXPECT_THAT(device.Settings().supportKey, SizeIs(32));
    EXPECT_EQ(device.Prefs().GetInt("gold"), 5);
    EXPECT_EQ(ReadFile(settingsPath + ".damaged"), damaged);
    // The new key has to reach the disk too, or the next start would draw yet another.
    EXPECT_EQ(Json::parse(*ReadFile(settingsPath))["supportKey"], device.Settings().supportKey);
}

TEST_F(StartTest, WithoutASaveADamagedFileIsSetAsideAndNewKeysDrawn) {
    for (const char* damaged : {"{\"passPhrase1\": \"01", "[1, 2]", R"({"salt": "xyz", "note": "mine"})"}) {
        SCOPED_TRACE(damaged);
        // Empties the folder for each round, so a .damaged file found below comes from this round.
        fs::remove_all(folder.path);
        fs::create_directory(folder.path);
        WriteFile(settingsPath, damaged);
        const Settings drawn = Platform(options).Settings();
        EXPECT_THAT(drawn.salt, SizeIs(16));
        EXPECT_EQ(ReadFile(settingsPath + ".damaged"), damaged);
        EXPECT_EQ(Platform(options).Settings().passPhrase1, drawn.passPhrase1);
    }
    // The folder still holds the last round, whose file did parse: its bad salt was replaced, but
    // the unrelated note was carried over.
    EXPECT_THAT(*ReadFile(settingsPath), HasSubstr("mine"));
}

TEST_F(StartTest, TheToolsReadTheFileAsItStandsAndNeverWriteIt) {
    const std::string text = R"({"salt": "xyz", "debugSecret": "abc", "gameApiHost": 5, "iosPaths": "yes"})";
    WriteFile(settingsPath, text);
    const Settings read = Settings::Peek(settingsPath);
    EXPECT_EQ(read.debugSecret, "abc");
    // Handed over as it stands, although a start would replace a salt like this.
    EXPECT_EQ(read.salt, "xyz");
    EXPECT_EQ(read.gameApiHost, "");
    EXPECT_FALSE(read.iosPaths);
    EXPECT_EQ(ReadFile(settingsPath), text);
    EXPECT_FALSE(fs::exists(settingsPath + ".damaged"));

    for (const char* broken : {"", "[1, 2]"}) {
        WriteFile(settingsPath, broken);
        EXPECT_THROW(Settings::Peek(settingsPath), StartupError);
    }
    fs::remove(settingsPath);
    EXPECT_THROW(Settings::Peek(settingsPath), StartupError);
}

TEST_F(StartTest, OneFolderServesOneGame) {
    // Named, so that it lives until the end of the test and keeps the folder occupied.
    const Platform first(options);
    ExpectRefusal(HasSubstr("already running"));
    EXPECT_EQ(&Platform::Current(), &first);

    // Points the data folder at a plain file, the settings file that the first Platform wrote.
    options.dataDir = settingsPath;
    ExpectRefusal(HasSubstr("Cannot use the data folder"));
}

TEST_F(StartTest, ThePlayerIsToldOfADamagedSaveOnce) {
    Save();
    WriteFile(folder.File("prefs.db"), "Nothing but scribbles in here.");
    EXPECT_THAT(Platform(options).StartupNotice(), HasSubstr("prefs.db.damaged"));
    // The first start has already moved the file aside, so the second has nothing to report.
    EXPECT_EQ(Platform(options).StartupNotice(), "");
}

TEST_F(StartTest, GuidsFollowTheSeedOnlyWithoutAWindow) {
    // Each call builds its own Platform, so the answer is the first GUID of a fresh source.
    const auto firstGuid = [&](bool headless, uint64_t seed) {
        return Platform({.dataDir = folder.path, .headless = headless, .seed = seed}).Guids().Next();
    };
    EXPECT_THAT(firstGuid(true, 1),
                MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(firstGuid(true, 1), firstGuid(true, 1));
    EXPECT_NE(firstGuid(true, 1), firstGuid(true, 2));
    // With a window the seed has no effect: two starts with seed 1 differ.
    EXPECT_NE(firstGuid(false, 1), firstGuid(false, 1));
}

}  // namespace
}  // namespace platform
