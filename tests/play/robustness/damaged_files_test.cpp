/*
 * Damages a saved game in many ways and checks that the game still starts, can be played and goes
 * on saving. Two suites share one pattern: play until there is a save, close the game, copy the
 * data folder aside, then for each try put that copy back, spoil it and start again. The first
 * takes its damage from a table that pairs a spoiling function with the place it applies to, and
 * draws from a generator with a fixed seed. The second moves one kind of damage through the save
 * file in fifty steps and checks which state came back and what the player was told.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "play/robustness/robustness_test.h"
#include "services/hub/services_controller.h"
#include "services/storage/data_controller.h"
#include "ui/framework/save_watch.h"

namespace Qelv {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

constexpr int kTries = 8;

// The code counts on Range leaving out its upper bound, here and wherever it picks an index
// further down: this makes 1 to 11 flips, and no index lies past the end.
void FlipBytes(std::string& bytes, Generator& chance) {
    // Most of a database is unused and zero; a flip there would prove nothing.
    for (int flips = chance.Range(1, 12); flips > 0 && !bytes.empty();) {
        char& byte = bytes[chance.Range(0, static_cast<int>(bytes.size()))];
        if (byte == 0) continue;
        // The shift is 0 to 7, so exactly one bit changes: 0x41 with a shift of 1 becomes 0x43.
        byte = static_cast<char>(byte ^ (1 << chance.Range(0, 8)));
        --flips;
    }
}

// The new length is below the old one, so at least one byte goes, and a draw of 0 leaves an empty
// file.
void CutShort(std::string& bytes, Generator& chance) {
    bytes.resize(chance.Range(0, static_cast<int>(bytes.size())));
}

/// The player's record as JSON, with each value replaced by what `change` makes of it, and left out if that is empty.
std::string RecordWith(const std::function<std::string(std::string)>& change) {
    // Built from the live player data and not from a text passed in, so a game must be running.
    // Collecting the members before joining them leaves no stray comma where one is dropped.
    std::vector<std::string> members;
    for (const Field& field : FieldsOf(Shared::PlayerData()).fields) {
        const std::string value = change(field.ToJson());
        if (!value.empty()) members.push_back(fmt::format("\"{}\":{}", field.name, value));
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

// The incoming text is only overwritten, as RecordWith reads the running game. Range(0, 3) gives
// 0, 1 or 2, so about one field in three is lost.
void LoseFields(std::string& record, Generator& chance) {
    record = RecordWith([&](std::string value) { return chance.Range(0, 3) == 0 ? "" : value; });
}

// About one field in sixty gets a value from the list, so an attempt can leave the record
// unchanged. A value may also happen to fit its field, such as true for a flag.
void MistypeFields(std::string& record, Generator& chance) {
    static constexpr const char* kValues[] = {"null", "\"text\"", "[[]]", "{}", "true", "1.5", "1e40", "[null]"};
    record =
        RecordWith([&](std::string value) { return chance.Range(0, 60) == 0 ? kValues[chance.Range(0, 8)] : value; });
}

/// Each member of a feature's record, at every depth, is left out now and then.
void LoseMembers(nlohmann::json& value, Generator& chance) {
    if (value.is_object()) {
        for (auto member = value.begin(); member != value.end();) {
            // erase returns the member after the erased one, so only the branch that keeps a
            // member steps on; stepping in both would pass one over. A lost member takes
            // everything inside it along.
            chance.Range(0, 4) == 0 ? member = value.erase(member) : (LoseMembers(*member, chance), ++member);
        }
    } else if (value.is_array()) {
        // Items of an array are searched but not removed, so a list keeps its length.
        for (nlohmann::json& item : value) LoseMembers(item, chance);
    }
}

/// Or given a value of the wrong type.
void MistypeMembers(nlohmann::json& value, Generator& chance) {
    static constexpr const char* kValues[] = {"null", "\"text\"", "[[]]", "{}", "true", "1.5", "1e40", "-1"};
    // The loop gives the values of an object and the items of an array alike. A replaced member is
    // not entered, so the odd value put there stays whole.
    for (nlohmann::json& member : value) {
        if (chance.Range(0, 12) == 0) {
            member = nlohmann::json::parse(kValues[chance.Range(0, 8)]);
        } else if (member.is_structured()) {
            MistypeMembers(member, chance);
        }
    }
}

// Turns a function that spoils parsed JSON into one with the signature that Damage::spoil needs. A
// plain function pointer carries no state, so the function to call is a template argument and each
// one makes an instance of its own. The record passed in has to parse.
template <void (*Spoil)(nlohmann::json&, Generator&)>
void SpoilRecord(std::string& record, Generator& chance) {
    nlohmann::json parsed = nlohmann::json::parse(record);
    Spoil(parsed, chance);
    record = parsed.dump();
}

// Ignores the text it is given, which is why SpoilEntries can pass an empty one. The two long
// numbers are the ends of the signed 64-bit range and don't fit an int.
void Garble(std::string& value, Generator& chance) {
    static constexpr const char* kValues[] = {"", "x", "-1", "9223372036854775807", "-9223372036854775808", "{}"};
    value = kValues[chance.Range(0, 6)];
}

// One row of the damage table. `where` decides what `spoil` is handed: the bytes of a file, the
// JSON of a record or the text of an entry. The two must suit each other: LoseFields rebuilds the
// player's record, so it belongs with kPlayerRecord.
struct Damage {
    const char* name;
    enum Where { kSaveFile, kOtherFiles, kPlayerRecord, kFeatureRecords, kEntries } where;
    void (*spoil)(std::string&, Generator&);
};

// PlayAWhile leaves a save and no running game. Spoil then works on the files in dataDir, and
// starts and closes a game of its own where the damage has to go through the game's storage.
class DamagedSaveTest : public RobustnessTest<Damage> {
protected:
    /// A save with something in most of its parts.
    void PlayAWhile() {
        Start().SkipToLevel(Level());
        PlayerData().currentHammer = 9;
        game->TapWhenReady("btnBuild");
        game->TapWhenReady("btnBuildSunbed");
        // Far enough on, and with every feature, for each to have a record of its own.
        if (GetParam().where == Damage::kFeatureRecords) {
            for (const char* feature : {"isHaveLevelRace", "isHaveMasterPass", "isHaveTreasureIsland",
                                        "isHaveEndlessTreasure", "isHaveLeaderboard", "isHaveDailyQuest",
                                        "isHaveLuckyWheel", "isHaveCollection", "isHaveDailyRewardV2"}) {
                Do(fmt::format("set game.{} true", feature));
            }
            Do("raise GamePlay.SHOW_DECO");
        }
        ExpectPlayable();
        // The test copies the data folder next, so the game must have closed and stopped writing
        // to it.
        game.reset();
    }

    int Level() const { return GetParam().where == Damage::kFeatureRecords ? 30 : 12; }

    void Spoil() {
        const Damage::Where where = GetParam().where;
        if (where == Damage::kPlayerRecord) return SpoilRecord();
        if (where == Damage::kFeatureRecords) return SpoilFeatureRecords();
        if (where == Damage::kEntries) return SpoilEntries();
        // A file is passed over when being prefs.db and wanting prefs.db disagree: kSaveFile
        // spoils prefs.db alone, kOtherFiles everything but it, and settings.json stays whole in
        // both cases.
        for (const fs::path& file : fs::directory_iterator(dataDir)) {
            // Without its keys a save can't be read, and the game says so rather than start over it.
            if (file.filename() == "settings.json" || (file.filename() == "prefs.db") != (where == Damage::kSaveFile))
                continue;
            platform::WriteFile(file, Spoilt(platform::ReadFile(file).value()));
        }
    }

    std::string Spoilt(std::string bytes) {
        GetParam().spoil(bytes, m_Chance);
        return bytes;
    }

private:
    void SpoilRecord() {
        Start();
        // Stored through the game's own storage, so the text still passes its check and the damage
        // is met only by the code that reads the fields.
        Services().DataSecure().SetString(DataController::PLAYER_DATA_KEY, Spoilt(ToJson(PlayerData())));
        Services().DataSecure().Save();
        // Or quitting would put the sound record back.
        Game().isDebugReset = true;
        game.reset();
    }

    /// Every record but the player's, each still passing its check.
    void SpoilFeatureRecords() {
        Start();
        const DataController& data = Controllers::Get<DataController>();
        int changed = 0;
        for (const std::string& key : data.AutoSaveKeys()) {
            if (key == DataController::PLAYER_DATA_KEY) continue;
            if (const std::optional<std::string> record = data.RecordJson(key)) {
                const std::string spoilt = Spoilt(*record);
                changed += spoilt != *record;
                Services().DataSecure().SetString(key, spoilt);
            }
        }
        EXPECT_GE(changed, 5) << "hardly a record was damaged";
        Services().DataSecure().Save();
        // As in SpoilRecord, this keeps quitting from writing the sound records over the spoilt
        // ones.
        Game().isDebugReset = true;
        game.reset();
    }

    void SpoilEntries() {
        static constexpr int kNumbers[] = {-1, 7, std::numeric_limits<int>::min()};
        platform::PreferenceStore prefs(dataDir + "/prefs.db", platform::Durability::Cached);
        // Loops over a copy of the entries, since the body writes to the store they come from.
        for (const auto& [name, value] : std::map(prefs.Entries())) {
            // Nine equal chances: 0 to 2 store a number and also choose which one, 3 to 5 leave
            // the entry alone, 6 to 8 store a text. Neither write looks at the type the entry had.
            const int draw = m_Chance.Range(0, 9);
            if (draw < 3) prefs.SetInt(name, kNumbers[draw]);
            if (draw > 5) prefs.SetString(name, Spoilt({}));
        }
        prefs.Flush();
    }

    // Drawn from through all the attempts of a test, so each attempt continues the series with
    // other damage, while a new run repeats the same series.
    Generator m_Chance{1};
};

TEST_P(DamagedSaveTest, StillStartsTheGame) {
    PlayAWhile();
    const TemporaryFolder sound;
    fs::copy(dataDir, sound.Path());
    for (int attempt = 0; attempt < kTries; ++attempt) {
        SCOPED_TRACE(attempt);
        // Each attempt begins with the same sound files, so damage doesn't add up. Removing the
        // folder first also clears away files that the last attempt made.
        fs::remove_all(dataDir);
        fs::copy(sound.Path(), dataDir);
        Spoil();
        ReachLevel(Start());
        // These two kinds of damage leave the player's record alone. With the others the level may
        // be lost, and the game need only be playable.
        if (GetParam().where == Damage::kOtherFiles || GetParam().where == Damage::kFeatureRecords) {
            EXPECT_EQ(PlayerData().levelStuff, Level());
        }

        // What is played from here on is kept again.
        const int gold = ++PlayerData().gold;
        game->Restart();
        EXPECT_EQ(PlayerData().gold, gold);
        game.reset();
    }
}

const Damage kDamages[] = {
    {"BytesFlipped", Damage::kSaveFile, FlipBytes},
    {"CutShort", Damage::kSaveFile, CutShort},
    {"BytesFlippedInTheOtherFiles", Damage::kOtherFiles, FlipBytes},
    {"TheOtherFilesCutShort", Damage::kOtherFiles, CutShort},
    {"FieldsMissing", Damage::kPlayerRecord, LoseFields},
    {"FieldsOfTheWrongType", Damage::kPlayerRecord, MistypeFields},
    {"FeatureRecordMembersMissing", Damage::kFeatureRecords, SpoilRecord<LoseMembers>},
    {"FeatureRecordMembersOfTheWrongType", Damage::kFeatureRecords, SpoilRecord<MistypeMembers>},
    {"EntriesOfTheWrongType", Damage::kEntries, Garble},
};
INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest, testing::ValuesIn(kDamages), kRowName);

/// The save file damaged at one place after another, from its first byte to its last, as a failing disk or a lost
/// write would leave it.
struct Sweep {
    const char* name;
    /// Damages the file at `place`, from 0 (its start) to 1 (its end).
    void (*spoil)(std::string& bytes, double place, int step);
};

constexpr int kPlaces = 50;

// Place 0 leaves nothing and 0.5 leaves half. The product is rounded down.
void CutAt(std::string& bytes, double place, int /*step*/) {
    bytes.resize(static_cast<std::size_t>(place * static_cast<double>(bytes.size())));
}

void FlipAt(std::string& bytes, double place, int step) {
    // At the first byte there that isn't zero: most of a database is unused and zero.
    std::size_t at = static_cast<std::size_t>(place * static_cast<double>(bytes.size()));
    while (bytes[at] == 0) at = (at + 1) % bytes.size();
    // % binds tighter than <<, so successive steps take bits 0 to 7 in turn: step 10 flips bit 2,
    // a mask of 4.
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << step % 8));
}

class DamagedStoreTest : public RobustnessTest<Sweep> {
protected:
    /// Started last at a level, and then played one level further.
    void PlayPastTheLastStart() {
        // The restart sets the state that a backup should hold, and the win after it takes the
        // current save one level on. That level tells the two apart later: m_LastStart + 1 is the
        // latest save, m_LastStart an older one.
        Start().SkipToLevel(12);
        game->Restart();
        m_LastStart = PlayerData().levelStuff;
        ReachLevel(*game);
        ASSERT_TRUE(SolveLevel(*game).won);
        ReachLevel(*game);
        ASSERT_EQ(PlayerData().levelStuff, m_LastStart + 1);
        game.reset();
    }

    // levelStuff as read right after the restart, and the lowest level the test accepts from a
    // damaged file.
    int m_LastStart = 0;

    std::vector<std::string> Told() { return Controllers::Get<SaveWatchController>().Told(); }
};

TEST_P(DamagedStoreTest, NeverStartsANewPlayerAndSaysWhatCameBack) {
    PlayPastTheLastStart();
    const TemporaryFolder sound;
    fs::copy(dataDir, sound.Path());
    int restored = 0;
    for (int step = 0; step < kPlaces; ++step) {
        // Cuts go from 0, the empty file, to 0.98; flips take the middle of each fiftieth, from
        // 0.01 to 0.99. Step 25 cuts at 0.5 and flips at 0.51.
        const double place = (step + (GetParam().spoil == CutAt ? 0.0 : 0.5)) / kPlaces;
        SCOPED_TRACE(fmt::format("at {:.0f}% of the file", place * 100));
        fs::remove_all(dataDir);
        fs::copy(sound.Path(), dataDir);
        std::string bytes = platform::ReadFile(dataDir + "/prefs.db").value();
        GetParam().spoil(bytes, place, step);
        platform::WriteFile(dataDir + "/prefs.db", bytes);

        Start().Wait(2);
        const int level = PlayerData().levelStuff;
        EXPECT_GE(level, m_LastStart) << "a new player";
        // Three outcomes are accepted. If the backup was used, the level is exactly that of the
        // last start and the player is told so. If it was not, but the level isn't the latest, the
        // player must be told that something was put back. With the latest level, no message is
        // required.
        if (platform::Platform::Current().Prefs().IsRestoredFromBackup()) {
            ++restored;
            EXPECT_EQ(level, m_LastStart);
            EXPECT_THAT(Told(), Contains(HasSubstr("put back as it was when the game last started")));
        } else if (level != m_LastStart + 1) {
            EXPECT_THAT(Told(), Contains(HasSubstr("put back as it was")));
        }
        ReachLevel(*game);
        game.reset();
    }
    // The count is only printed; the test demands no particular number of restored places.
    std::printf("%s: %d of %d places came back from the backup\n", GetParam().name, restored, kPlaces);
}

const Sweep kSweeps[] = {{"CutShort", CutAt}, {"ByteFlipped", FlipAt}};
INSTANTIATE_TEST_SUITE_P(Sweeps, DamagedStoreTest, testing::ValuesIn(kSweeps), kRowName);

}  // namespace
}  // namespace Qelv
