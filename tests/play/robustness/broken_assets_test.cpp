#include <filesystem>
#include <regex>

#include "engine/base/assets.h"
#include "platform/device/files.h"
#include "play/play_test.h"

namespace Qelv {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// A broken asset stops the game at start with one line that names it, before anything of the player's is touched.
/// The game runs on assets of its own: the configuration and the levels are copied, the pictures and sounds are
/// linked one by one, and a file that a test changes is replaced rather than written through.
class BrokenAssetsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        for (const fs::path& entry : fs::directory_iterator(Assets::Path(""))) {
            const fs::path own = Root() / entry.filename();
            if (entry.filename() == "config" || entry.filename() == "levels") {
                fs::copy(entry, own, fs::copy_options::recursive);
            } else if (entry.filename() == "art" || entry.filename() == "sound") {
                fs::create_directory(own);
                for (const fs::path& inner : fs::directory_iterator(entry))
                    fs::create_symlink(inner, own / inner.filename());
            } else {
                fs::create_symlink(entry, own);
            }
        }
    }

    /// Every configuration and level file.
    std::vector<std::string> TextAssets() const {
        std::vector<std::string> files;
        for (const char* folder : {"config", "levels"}) {
            for (const fs::path& file : fs::recursive_directory_iterator(Root() / folder)) {
                if (file.extension() == ".json") files.push_back(fs::relative(file, Root()).string());
            }
        }
        std::ranges::sort(files);
        return files;
    }

    std::string Read(const std::string& asset) const { return platform::ReadFile(Root() / asset).value(); }

    /// What the game says when it starts with `asset` holding `broken`; "none" when it starts.
    std::string ComplaintAbout(const std::string& asset, const std::string& broken) {
        const fs::path file = Root() / asset;
        const std::string sound = Read(asset);
        fs::remove(file);
        platform::WriteFile(file, broken);
        std::string complaint = "none";
        try {
            Assets::SetRoot(m_Assets.Path());
            Start().Wait(1);
        } catch (const FatalError& error) {
            complaint = error.what();
        }
        game.reset();
        platform::WriteFile(file, sound);
        return complaint;
    }

    fs::path Root() const { return m_Assets.Path(); }

private:
    TemporaryFolder m_Assets;
};

/// A line that names the file and the field, and nothing more.
auto NamesFileAndField(const std::string& asset, const std::string& field) {
    return AllOf(HasSubstr(asset), HasSubstr(field), Not(HasSubstr("\n")));
}

TEST_F(BrokenAssetsTest, EveryConfigurationAndLevelFileIsCheckedAtStart) {
    const std::vector<std::string> files = TextAssets();
    ASSERT_THAT(files, testing::Contains("levels/goods_sort/set_covered.json"));
    for (const std::string& asset : files) {
        // The debug panel's list of devices may be missing or unreadable: it only ever opens the panel.
        if (asset == "config/PrebuildData.json") continue;
        // The designers' balloon limits are read by no part of the game; their own test loads them strictly.
        if (asset == "config/balloon_timer.json") continue;
        // The last field, which lies deepest, is given again with a value that fits none.
        std::string text = Read(asset);
        const std::size_t keyEnd = text.rfind("\":"), keyStart = text.rfind('"', keyEnd - 1) + 1;
        const std::string field = text.substr(keyStart, keyEnd - keyStart);
        text.insert(text.find('}', keyEnd), fmt::format(",\"{}\":[[[true]]]", field));
        EXPECT_THAT(ComplaintAbout(asset, text), NamesFileAndField(asset, field));
    }
    EXPECT_THAT(ComplaintAbout("config/lives.json", "{\n\"LiveMax\": 5,\n"),
                NamesFileAndField("config/lives.json", "line 3"));
}

/// Some files are read side by side; with two broken, the one that comes first in the game's reading order is named.
TEST_F(BrokenAssetsTest, OfTwoBrokenFilesTheFirstInReadingOrderIsNamed) {
    const struct {
        const char *first, *later;
    } kPairs[] = {
        {"levels/tile_match/v6.json", "config/special_levels.json"},
        {"config/rewards.json", "levels/tile_match/v7.json"},
        {"config/match_balloon.json", "config/special_levels.json"},
    };
    for (const auto& [first, later] : kPairs) {
        const std::string kept = Read(later);
        fs::remove(Root() / later);
        platform::WriteFile(Root() / later, "{");
        EXPECT_THAT(ComplaintAbout(first, "{"), AllOf(HasSubstr(first), Not(HasSubstr(later)))) << first;
        platform::WriteFile(Root() / later, kept);
    }
}

struct OutOfRange {
    const char* asset;
    /// The first number given for this field is replaced.
    const char* field;
    const char* value;
};

/// One value in each row that no player should meet: a reward of nothing, a clock that never runs, an unlock before
/// the first level. Zero stays legitimate where it means "free" or "none", so those rows go below it.
constexpr OutOfRange kOutOfRange[] = {
    {"config/shop_normal.json", "quantity", "-1000"},
    {"config/shop_segment.json", "quantity", "0"},
    {"config/shop_normal.json", "price", "-1.99"},
    {"config/shop_normal.json", "buyLimit", "-1"},
    {"config/helper_items.json", "goldPrice", "-100"},
    {"config/lives.json", "TimeToAddLive", "0"},
    {"config/lives_v2.json", "LiveMax", "-1"},
    {"config/lives.json", "GoldFullLive", "-1600"},
    {"config/piggy_bank.json", "unlockLevel", "0"},
    {"config/piggy_bank.json", "goldPiggyPerlevel", "0"},
    {"config/piggy_bank.json", "goldPiggySteps", "-3000"},
    {"config/decoration.json", "requireHammer", "0"},
    {"config/decoration_economic.json", "quantity", "-5"},
    {"config/decoration_collection.json", "levelUnlock", "0"},
    {"config/game.json", "ratingInterval", "0"},
    {"config/game.json", "homeAnimDuration", "-0.5"},
    {"config/stuff_mode.json", "outOfTimeAddTime", "0"},
    {"config/stuff_mode.json", "helperFreezeTime", "-30"},
    {"config/stuff_mode.json", "time", "0"},
    {"config/user_segments.json", "trigerPercent", "101"},
    {"config/user_segments.json", "SFADelayTime", "-1"},
    {"config/treasure_island.json", "timeAdd", "-10"},
    {"config/themes.json", "loopLevelInterval", "0"},
    {"config/ab_tests.json", "ListRandomRatio", "-1"},
    {"config/NotificationData.json", "time", "-1"},
    {"levels/goods_sort/authored.json", "time", "0"},
    {"levels/goods_sort/authored.json", "board", "7"},
    {"levels/goods_sort/set_covered.json", "itemsTripleGroup", "0"},
    {"levels/goods_sort/set_main.json", "levelStartChange", "0"},
    {"levels/goods_sort/set_still.json", "time", "-160"},
    {"levels/goods_sort/set_daily.json", "blind_percent", "101"},
    {"levels/goods_sort/blind_calendar.json", "unlockLevel", "0"},
    {"config/CollectionConfig.json", "levelUnlock", "0"},
    {"config/EndlessTreasureConfig.json", "unlockLevel", "0"},
    {"config/lucky_wheel.json", "spinTime", "0"},
    {"config/lucky_wheel.json", "rate", "-20"},
    {"config/good_sort.json", "playGold", "-300"},
    {"config/good_sort.json", "addTimeGold", "-600"},
    {"config/good_sort.json", "unlockShelfGold", "-900"},
    {"config/race.json", "unlockLevel", "0"},
    {"config/race.json", "minPerLevel", "0"},
    {"config/master_pass.json", "unlockLevel", "0"},
    {"config/master_pass.json", "quantity", "-100"},
    {"config/FakeLeaderboardDataConfig.json", "gold", "-1000"},
    {"config/match_balloon.json", "btnTweenDuration", "-0.2"},
};

TEST_F(BrokenAssetsTest, ANumberOutsideItsFieldsRangeIsRefusedAtStart) {
    ASSERT_EQ(ComplaintAbout("config/game.json", Read("config/game.json")), "none") << "nothing shipped is refused";
    for (const auto& [asset, field, value] : kOutOfRange) {
        SCOPED_TRACE(fmt::format("{} {} {}", asset, field, value));
        const std::string text = Read(asset);
        std::smatch number;
        ASSERT_TRUE(std::regex_search(text, number, std::regex(fmt::format(R"(("{}"\s*:\s*\[?\s*)-?[0-9.]+)", field))));
        const std::string broken = number.prefix().str() + number[1].str() + value + number.suffix().str();
        EXPECT_THAT(ComplaintAbout(asset, broken), AllOf(NamesFileAndField(asset, field), HasSubstr(": must")));
    }
}

TEST_F(BrokenAssetsTest, APictureOrSoundThatWouldFailWhenFirstUsedIsRefusedAtStart) {
    // The index promises a page a row longer than its file holds.
    const std::string index = Read("art/index.txt");
    const std::smatch page = [&] {
        std::smatch found;
        std::regex_search(index, found, std::regex(R"(page (\S+) (\d+) (\d+))"));
        return found;
    }();
    const std::string taller = fmt::format("page {} {} {}", page[1].str(), page[2].str(), std::stoi(page[3]) + 1);
    EXPECT_THAT(ComplaintAbout("art/index.txt", page.prefix().str() + taller + page.suffix().str()),
                AllOf(HasSubstr(page[1].str()), HasSubstr("damaged")));

    // A sound whose header is cut off can't be measured, which the game does when it first plays it.
    EXPECT_THAT(ComplaintAbout("sound/win.wav", Read("sound/win.wav").substr(0, 12)),
                AllOf(HasSubstr("sound/win.wav"), HasSubstr("damaged")));
}

struct Mangled {
    const char* asset;
    /// The first match of this pattern is replaced.
    const char* pattern;
    const char* replacement;
    const char* field;
};

/// Tables that read well field by field and still can't be played: a card drawn from nothing, an album that can
/// never be full, a wheel whose segments don't match its rows.
constexpr Mangled kMangled[] = {
    {"config/CollectionConfig.json", R"("albumDatas": \[[\s\S]*\])", R"("albumDatas": [])", "albumDatas"},
    {"config/CollectionConfig.json", R"(, "album_garden_9")", "", "albumSpriteDatas"},
    {"config/lucky_wheel.json", R"("position": 1,)", R"("position": 2,)", "position"},
    {"config/lucky_wheel.json", R"("rate": 20)", R"("rate": 25)", "rate"},
    {"config/EndlessTreasureConfig.json", R"("endlessTreasureDatas": \[[\s\S]*\],)", R"("endlessTreasureDatas": [],)",
     "endlessTreasureDatas"},
    {"config/EndlessTreasureConfig.json", R"("inappID": "endless_step_1")", R"("inappID": " ")",
     "endlessTreasureDatas"},
    {"config/EndlessTreasureConfig.json", R"("gold": 150, "hint": 0)", R"("gold": 160, "hint": 0)",
     "endlessTreasureDatas"},
    {"config/EndlessTreasureConfig.json", R"("inappID": "endless_step_2")", R"("inappID": "endless_step_1")",
     "endlessTreasureDatas"},
};

TEST_F(BrokenAssetsTest, AlbumsShortOfPicturesAndWheelsOffTheirSegmentsAreRefusedAtStart) {
    for (const auto& [asset, pattern, replacement, field] : kMangled) {
        SCOPED_TRACE(fmt::format("{}: {}", asset, replacement));
        const std::string text = Read(asset);
        const std::regex found(pattern);
        ASSERT_TRUE(std::regex_search(text, found));
        const std::string broken =
            std::regex_replace(text, found, replacement, std::regex_constants::format_first_only);
        EXPECT_THAT(ComplaintAbout(asset, broken), NamesFileAndField(asset, field));
    }
}

}  // namespace
}  // namespace Qelv
