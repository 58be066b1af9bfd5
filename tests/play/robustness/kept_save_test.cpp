// What the player has is kept when the save is damaged, cannot be written, or was edited by hand.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/preference_store.h"
#include "platform/device/startup_error.h"
#include "play/robustness/robustness_test.h"
#include "services/hub/services_controller.h"
#include "services/storage/data_controller.h"
#include "services/storage/security_local_prefs.h"
#include "ui/framework/save_watch.h"

namespace Qelv {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class KeptSaveTest : public PlayTest, public Shared {
protected:
    std::vector<std::string> Told() { return Controllers::Get<SaveWatchController>().Told(); }

    /// Waits until the player could have read what the game has to say.
    void ArriveAtHome() {
        ReachLevel(*game);
        game->Wait(1);
    }
};

struct Damaged {
    const char* name;
    /// The copy of the record too.
    bool isCopyDamaged;
};

class DamagedRecordTest : public KeptSaveTest, public testing::WithParamInterface<Damaged> {
protected:
    /// Every record of the game, each saved at least twice, at level 12 and with gold 200 in the player's last two
    /// saves.
    std::vector<std::string> PlayAndSave() {
        Start().SkipToLevel(12);
        ReachLevel(*game);
        PlayerData().gold = 200;
        // This save and the one made on quitting both hold gold 200, so a copy that is one save
        // behind still has it.
        Controllers::Get<DataController>().SaveData();
        std::vector<std::string> keys = Controllers::Get<DataController>().AutoSaveKeys();
        keys.insert(keys.end(), {"ServiceData", "AnalyticEventData"});
        // ChangeALetter needs the names under which records and copies are stored once no game is
        // running, so they are gathered here. It throws for a key that is missing from this map.
        for (const std::string& key : keys) m_Names[key] = SecurityLocalPrefs::EntryName(key);
        for (const std::string& key : keys)
            m_Names[key + ".lastgood"] = SecurityLocalPrefs::EntryName(key + ".lastgood");
        game.reset();
        return keys;
    }

    /// One letter changed in the middle of the entry's text: the database is sound, the entry fails its check.
    std::string ChangeALetter(const std::string& key) {
        // Opens the store directly, past SecurityLocalPrefs, so the changed text gets no new check
        // to match it.
        platform::PreferenceStore prefs(dataDir + "/prefs.db", platform::Durability::Cached);
        std::string text = prefs.GetString(m_Names.at(key));
        if (text.empty()) ADD_FAILURE() << key << " was never saved";
        char& letter = text[text.size() / 2];
        // An 'A' turns into 'B' and any other letter into 'A', so the text does change but keeps
        // its length.
        letter = letter == 'A' ? 'B' : 'A';
        prefs.SetString(m_Names.at(key), text);
        prefs.Flush();
        return text;
    }

private:
    std::map<std::string, std::string> m_Names;
};

TEST_P(DamagedRecordTest, StartsFromItsLastGoodCopyAndSaysSo) {
    const std::vector<std::string> keys = PlayAndSave();
    const TemporaryFolder sound;
    fs::copy(dataDir, sound.Path());
    // One record is damaged per round, each time in a fresh copy of the sound folder, so a
    // complaint can be put down to that key.
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        fs::remove_all(dataDir);
        fs::copy(sound.Path(), dataDir);
        const std::string damaged = ChangeALetter(key);
        // The returned text is dropped here: it is the record's own damaged text, not the copy's,
        // that has to turn up under .unreadable.
        if (GetParam().isCopyDamaged) ChangeALetter(key + ".lastgood");

        Start();
        ArriveAtHome();
        const bool isPlayer = key == DataController::PLAYER_DATA_KEY;
        if (GetParam().isCopyDamaged) {
            EXPECT_THAT(Told(), Contains(HasSubstr("could not be repaired")));
            // The best level is part of the player's record, so only the loss of that record and
            // its copy brings it back to 0.
            if (isPlayer) {
                EXPECT_EQ(PlayerData().bestLevelStuff, 0);
            }
        } else {
            EXPECT_THAT(Told(), Contains(HasSubstr("put back as it was")));
            EXPECT_EQ(PlayerData().levelStuff, 11);
            EXPECT_EQ(PlayerData().gold, 200);
        }
        // The damaged text is kept, and what is played from here on is saved again.
        EXPECT_EQ(Services().DataSecure().GetString(key + ".unreadable", ""), damaged);
        const int gold = ++PlayerData().gold;
        game->Restart();
        EXPECT_EQ(PlayerData().gold, gold);
        // The damage was told at the first start. Hearing of it again would mean that the record
        // saved since is still not sound.
        EXPECT_THAT(Told(), IsEmpty());
        game.reset();
    }
}

const Damaged kDamages[] = {{"OnlyTheRecord", false}, {"TheRecordAndItsCopy", true}};
INSTANTIATE_TEST_SUITE_P(Damages, DamagedRecordTest, testing::ValuesIn(kDamages), kRowName);

TEST_F(KeptSaveTest, ASaveThatCannotBeWrittenIsToldAndKeptUntilItCan) {
    Start().SkipToLevel(3);
    ArriveAtHome();
    Do("service disk full");
    ASSERT_TRUE(SolveLevel(*game).won);
    ReachLevel(*game);
    // A copy and not a reference: the restart below loads the player again, and the comparison
    // needs the values from before it.
    const PlayerSecret earned = PlayerData();
    EXPECT_THAT(Told(), Contains(HasSubstr("cannot be saved: the disk is full")));
    const std::vector<std::string> told = Told();
    // Saving may fail more than once while the disk is full, but the complaint may stand in the
    // list only once.
    EXPECT_EQ(std::ranges::count_if(told, [](const std::string& line) { return line.find("cannot") != line.npos; }), 1);

    Do("service disk ok");
    // Outlasts kRetrySeconds by a second, so that a retry falls within the wait.
    game->Wait(SaveWatchController::kRetrySeconds + 1);
    EXPECT_THAT(Told(), Contains("Your game is saved again."));
    game->KillAndRestart();
    EXPECT_EQ(PlayerData().levelStuff, earned.levelStuff);
    EXPECT_EQ(PlayerData().gold, earned.gold);
    EXPECT_EQ(PlayerData().currentHammer, earned.currentHammer);
}

// The text breaks off inside a string, so it can't be parsed. The folder holds no save yet, so new
// keys lock nothing away, unlike in the test where the keys are not the save's. The restart at the
// end shows that the newly written settings can be read again.
TEST_F(KeptSaveTest, ADamagedSettingsFileInANewFolderIsSetAsideAndTheGameStarts) {
    platform::WriteFile(dataDir + "/settings.json", "{\"passPhrase1\": \"0123");
    Start();
    ArriveAtHome();
    EXPECT_EQ(platform::ReadFile(dataDir + "/settings.json.damaged"), "{\"passPhrase1\": \"0123");
    EXPECT_THAT(platform::ReadFile(dataDir + "/settings.json").value(), HasSubstr("passPhrase1"));
    game->Restart();
    ArriveAtHome();
}

// The whole folder as file names and contents, so comparing two of these maps shows a file added,
// lost or changed.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const fs::path& file : fs::directory_iterator(folder)) files[file.filename()] = *platform::ReadFile(file);
    return files;
}

/// settings.json with one key given another value of the same form: the file is sound, the save can't be read with it.
std::string WithKey(std::string settings, const std::string& key, bool isWrittenTwice = false) {
    // ordered_json keeps the members in the order of the file, where plain json would sort them by
    // name.
    auto file = nlohmann::ordered_json::parse(settings);
    std::string other = file.at(key).get<std::string>();
    // '1' becomes '2' and anything else becomes '1', so the value differs in one character and
    // keeps its length.
    other[0] = other[0] == '1' ? '2' : '1';
    // A parsed object holds a key only once, so a doubled key has to be put in as text, just
    // before the last brace. The right value stays in the file ahead of the wrong one.
    if (!isWrittenTwice) {
        file[key] = other;
        return file.dump(4);
    }
    // The later of the two is the one read.
    return settings.insert(settings.rfind('}'), fmt::format(",\n    \"{}\": \"{}\"\n", key, other));
}

TEST_F(KeptSaveTest, KeysThatAreNotTheSavesRefuseTheStartNamingTheFileAndTouchNothing) {
    Start().SkipToLevel(12);
    ArriveAtHome();
    const int level = PlayerData().levelStuff;
    game.reset();
    const std::string path = dataDir + "/settings.json";
    const std::string good = platform::ReadFile(path).value();
    const std::pair<const char*, std::string> kChanges[] = {
        {"another salt", WithKey(good, "salt")},
        {"another first pass phrase", WithKey(good, "passPhrase1")},
        {"another second pass phrase", WithKey(good, "passPhrase2")},
        {"a salt written twice", WithKey(good, "salt", true)},
    };
    for (const auto& [name, settings] : kChanges) {
        SCOPED_TRACE(name);
        platform::WriteFile(path, settings);
        // Taken after the changed settings are written, so any difference found later is the doing
        // of the refused start.
        const auto before = FilesIn(dataDir);
        EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<platform::StartupError>(
                                          AllOf(HasSubstr(path), HasSubstr("do not open the saved game"),
                                                HasSubstr("restore settings.json"), Not(HasSubstr("\n")))));
        // EXPECT_EQ would print the contents of every file on a failure; this prints none.
        EXPECT_TRUE(FilesIn(dataDir) == before);
    }

    // With its own keys back, the save opens at the level it had, so the refused starts have cost
    // nothing.
    platform::WriteFile(path, good);
    Start();
    EXPECT_EQ(PlayerData().levelStuff, level);
}

// `stored` is put into the JSON as it stands; `loaded` is the number expected after the next
// start.
struct HandEdited {
    const char* field;
    const char* stored;
    int loaded;
};

TEST_F(KeptSaveTest, CountsEditedByHandAreClampedWhenTheRecordLoads) {
    constexpr int kMax = PlayerSecret::kMaxCount, kMaxLevel = PlayerSecret::kMaxLevel;
    // Too high a count comes back as its upper limit and too low a one as its field's lower limit,
    // which is 1 for level and -1 for the last row. session is expected one above kMax, as it goes
    // up by one more after the clamp.
    const HandEdited kEdits[] = {
        {"currentHammer", "2147483647", kMax},
        {"session", "2147483647", kMax + 1},
        {"gold", "2147483647", kMax},
        {"numHintStuff", "-5", 0},
        {"lives", "-3", 0},
        {"numFreezeStuff", "-1", 0},
        {"numRocketStuff", "-2147483648", 0},
        {"levelStuff", "2147483647", kMaxLevel},
        {"bestLevelStuff", "2147483647", kMaxLevel},
        {"level", "-4", 1},
        {"winStreakBest", "-2", 0},
        {"lastLevelMidgameSegmentShowRemoveAds", "-9", -1},
    };
    Start().SkipToLevel(20);
    // As the player would edit it: in the stored text, so that the record's check still holds.
    std::string record = ToJson(PlayerData());
    for (const auto& [field, stored, loaded] : kEdits) {
        // The quotes and the colon are part of the search, so that level does not match
        // levelStuff. The value runs up to the next comma or brace, which suits plain numbers
        // only: "gold":200, becomes "gold":2147483647, with the comma kept.
        const std::string member = fmt::format("\"{}\":", field);
        const std::size_t start = record.find(member) + member.size();
        record.replace(start, record.find_first_of(",}", start) - start, stored);
    }
    Services().DataSecure().SetString(DataController::PLAYER_DATA_KEY, record);
    Services().DataSecure().Save();
    // Keeps the running game from saving its own sound record over the edited one.
    Game().isDebugReset = true;

    game->KillAndRestart();
    const FieldTable fields = FieldsOf(PlayerData());
    for (const auto& [field, stored, loaded] : kEdits) {
        SCOPED_TRACE(field);
        EXPECT_EQ(fields.Find(field)->ToJson(), std::to_string(loaded));
    }
    // A win adds to the highest of them.
    ReachLevel(*game);
    ASSERT_TRUE(SolveLevel(*game).won);
    ReachLevel(*game);
    // The clamp works on loading and not during play, so a win may still go past the limits. A
    // limit below the largest int is what leaves room for that, since 2147483647 + 1 would
    // overflow.
    EXPECT_EQ(PlayerData().levelStuff, kMaxLevel + 1);
    EXPECT_EQ(PlayerData().currentHammer, kMax + 1);
}

}  // namespace
}  // namespace Qelv
