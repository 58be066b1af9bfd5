#include <filesystem>
#include <fstream>

#include "core/player/owed_payments.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

namespace fs = std::filesystem;
using testing::Contains;

/// What a win changes in the player's record.
struct Paid {
    int levelStuff, gold, hammers, piggyBankCoin, piggyBankCoinTotal, wheelPoints;

    static Paid Now() {
        const PlayerSecret& player = Shared::PlayerData();
        return {.levelStuff = player.levelStuff,
                .gold = player.gold,
                .hammers = player.currentHammer,
                .piggyBankCoin = player.piggyBankCoin,
                .piggyBankCoinTotal = player.piggyBankCoinTotal,
                .wheelPoints = player.luckyWheelItemEatCount};
    }
    bool operator==(const Paid&) const = default;
    friend void PrintTo(const Paid& paid, std::ostream* out) {
        *out << fmt::format("level {}, gold {}, hammers {}, piggy {} of {}, wheel {}", paid.levelStuff, paid.gold,
                            paid.hammers, paid.piggyBankCoin, paid.piggyBankCoinTotal, paid.wheelPoints);
    }
};

/// A sudden end leaves nothing but the files of the data folder, so a kill at any frame is a start on the files as
/// that frame left them. The test plays once, keeps every state of the folder that a frame leaves, and starts on each.
class OwedRewardTest : public LevelFlowTest, public testing::WithParamInterface<std::string> {
protected:
    void TearDown() override {
        LevelFlowTest::TearDown();
        fs::remove_all(KeptRoot());
    }

    /// Runs frames, keeping what each one leaves on disk.
    void PlayFrames(int frames) {
        while (frames-- > 0) {
            game->Frame();
            KeepFiles();
        }
    }
    void PlayUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 60 * 30 && !condition(); ++frame) PlayFrames(1);
        ASSERT_TRUE(condition());
    }
    /// A tap by hand, so that the frames of the press and of the release are kept as well.
    void TapKeeping(const std::string& name) {
        const auto buttons = game->Buttons();
        const auto button = std::ranges::find(buttons, name, &Driver::Reachable::name);
        ASSERT_NE(button, buttons.end()) << name;
        game->Press(button->position);
        KeepFiles();
        game->Release(button->position);
        KeepFiles();
    }

    void KeepFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
            // The journal's shared index is built again by whoever opens the database next.
            if (!entry.is_regular_file() || entry.path().string().ends_with("-shm")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        if (files == m_LastFiles) return;
        m_LastFiles = std::move(files);
        const fs::path copy = KeptRoot() / std::to_string(m_KeptStates.size());
        fs::create_directories(copy);
        fs::copy(dataDir, copy, fs::copy_options::recursive);
        m_KeptStates.push_back({copy, OwedPayments().winReward.has_value()});
    }

    /// Starts on a kept state, as the player would after the kill.
    void StartOn(const fs::path& kept) {
        game.reset();
        for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
        fs::copy(kept, dataDir, fs::copy_options::recursive);
        Start({.scripts = {{"ads", "watched"}}}).Wait(1);
    }

    struct Kept {
        fs::path folder;
        bool isOwed;
    };
    std::vector<Kept> m_KeptStates;

private:
    fs::path KeptRoot() const { return dataDir + "-kept"; }
    std::map<std::string, std::string> m_LastFiles;
};

TEST_P(OwedRewardTest, AKillAtAnyFrameFromTheLastClearOnPaysTheWinOnce) {
    const std::string exit = GetParam() == "Next" ? "btnNext" : "btnGetX2Decor";
    StartAtHome(12);
    Game().isHavePiggyBank = Game().isHaveLuckyWheelStuff = true;
    StartLevel(*game);
    Qelv::StuffMode::Board().LuckyWheelPointEarn = 4;
    const Paid before = Paid::Now();
    PlayMoves(*game, 1000);

    std::optional<WinReward> owed;
    PlayUntil([&] {
        if (!owed) owed = OwedPayments().winReward;
        return game->CanReach(exit);
    });
    ASSERT_TRUE(owed);
    EXPECT_GT(owed->gold, 0);
    EXPECT_EQ(owed->hammers, 1);
    EXPECT_GT(owed->piggyCoins, 0);
    EXPECT_GE(owed->wheelPoints, 4);
    // Until the buttons have flown in.
    PlayFrames(60);
    TapKeeping(exit);
    PlayUntil([&] { return game->IsShowing("ScreenDecoration"); });
    PlayFrames(120);

    const Paid after = Paid::Now();
    Paid unclaimed = after;
    unclaimed.gold = before.gold + owed->gold;
    const Paid paidOnce{before.levelStuff + 1,
                        unclaimed.gold,
                        before.hammers + 1,
                        before.piggyBankCoin + owed->piggyCoins,
                        before.piggyBankCoinTotal + owed->piggyCoins,
                        before.wheelPoints + owed->wheelPoints};
    EXPECT_EQ(unclaimed, paidOnce);
    if (exit == "btnNext") {
        EXPECT_EQ(after, paidOnce);
    } else {
        EXPECT_GT(after.gold, unclaimed.gold);
    }

    ASSERT_GT(std::ranges::count(m_KeptStates, true, &Kept::isOwed), 0);
    for (size_t index = 0; index < m_KeptStates.size(); ++index) {
        SCOPED_TRACE(fmt::format("the {}th state of {}", index, m_KeptStates.size()));
        StartOn(m_KeptStates[index].folder);
        const Paid restarted = Paid::Now();
        EXPECT_THAT((std::vector{before, unclaimed, after}), Contains(restarted));
        EXPECT_FALSE(OwedPayments().winReward);
        game->KillAndRestart();
        game->Wait(1);
        EXPECT_EQ(Paid::Now(), restarted);
    }
}

INSTANTIATE_TEST_SUITE_P(Exits, OwedRewardTest, testing::Values("Next", "Claim"),
                         [](const auto& exit) { return exit.param; });

}  // namespace
}  // namespace Qelv
