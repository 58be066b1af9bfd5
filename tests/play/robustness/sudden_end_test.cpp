#include "core/config/decoration_config.h"
#include "core/player/owed_payments.h"
#include "core/player/race_save_data.h"
#include "features/albums/collection_controller.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "features/race/race_controller.h"
#include "play/robustness/robustness_test.h"
#include "shop/catalogue/product_rules.h"
#include "shop/catalogue/shop_config.h"

namespace Qelv {
namespace {

/// A stretch of play is cut into equal shares, and each test kills the game at a random frame of its own share.
constexpr int kShares = 8;

class SuddenEndTest : public PlayTest, public Shared, public testing::WithParamInterface<int> {
protected:
    /// Plays for a random part of `seconds`, tapping each of the buttons in turn as soon as it can be reached.
    void PlayPartOf(float seconds, std::vector<std::string> buttons) {
        const float share = (static_cast<float>(GetParam()) + game->Chance().Value()) / kShares;
        // Squared, since the most happens in the first frames.
        const double end = Time::RealSinceStart() + seconds * share * share;
        for (auto next = buttons.begin(); Time::RealSinceStart() < end;) {
            if (next == buttons.end() || !game->CanReach(*next)) {
                game->Frame();
            } else {
                game->TapWhenReady(*next++);
            }
        }
    }

    void StartAtHome(int level) {
        Start({.seed = static_cast<std::uint64_t>(GetParam()), .scripts = {{"ads", "watched"}}}).SkipToLevel(level);
    }
};

TEST_P(SuddenEndTest, InAWinLosesNeitherTheLevelNorItsGold) {
    StartAtHome(7);
    ReachLevel(*game);
    PlayMoves(*game, 1000);
    PlayPartOf(14, {GetParam() % 2 ? "btnGetX2Decor" : "btnNext"});
    const PlayerSecret before = PlayerData();
    // What the win screen had not paid yet is paid by the next start.
    const WinReward owed = OwedPayments().winReward.value_or(WinReward{});

    game->KillAndRestart();
    ReachLevel(*game);
    EXPECT_EQ(PlayerData().levelStuff, before.levelStuff);
    EXPECT_EQ(PlayerData().gold, before.gold + owed.gold);
    EXPECT_EQ(PlayerData().currentHammer, before.currentHammer + owed.hammers);
    EXPECT_EQ(PlayerData().lives, before.lives);
}

/// What a win counts towards: the race's levels and the pass's keys.
std::pair<int, int> EventCounts() {
    const RaceSaveData& race = *Shared::RaceController().raceSaveData;
    const auto player = std::ranges::find(race.candicates, false, &CandidateSave::isBot);
    return {player == race.candicates.end() ? 0 : player->progress,
            Shared::MasterPassController().dataSave().numMasterPassTotal};
}

TEST_P(SuddenEndTest, InAWinLosesNoneOfItsCountTowardsTheEvents) {
    StartAtHome(30);
    ASSERT_TRUE(Game().isHaveLevelRace && Game().isHaveMasterPass);
    RaceController().StartRace();
    MasterPassController().JointEvent();
    RaiseEvent(EventList::SAVE_DATA);
    const auto [race, keys] = EventCounts();
    const int level = PlayerData().levelStuff;
    ReachLevel(*game);
    PlayMoves(*game, 1000);
    PlayPartOf(6, {"btnNext"});

    for (int start = 0; start < 2; ++start) {
        game->KillAndRestart();
        game->Wait(2);
        // Killed before the win was saved, the level is played again.
        if (PlayerData().levelStuff == level) return ReachLevel(*game);
        EXPECT_EQ(EventCounts(), std::pair(race + 1, keys + 1));
    }
    ReachLevel(*game);
}

TEST_P(SuddenEndTest, InTheLastBuildOfASceneCostsAndPaysOnce) {
    StartAtHome(7);
    const DecorationConfig& table = Config().decorationConfig();
    const auto payout = table.GetPayout(DecorationScene::Beach, 0);
    const int gold = PlayerData().gold + std::ranges::find(payout, RewardType::Gold, &Reward::type)->quantity;
    const auto cards = std::ranges::find(payout, RewardType::Card, &Reward::type);
    const int cardCount = cards == payout.end() ? 0 : cards->quantity;
    const auto pictures = [] { return std::ssize(Shared::CollectionController().DataSave().claimedPicture); };
    const auto picturesBefore = pictures();
    for (const DecorType type : table.GetListDecors(DecorationScene::Beach)) PlayerData().builtDecoration[type] = 3;
    PlayerData().builtDecoration[DecorType::Sunbed] = 2;
    PlayerData().currentHammer = table.GetRequireHammer(DecorationScene::Beach, 0);
    game->Restart();
    game->TapWhenReady("btnBuild");
    game->TapWhenReady("btnBuildSunbed");
    PlayPartOf(9, {"btnNext", "btnClaim"});

    game->KillAndRestart();
    game->Wait(1);
    // A step whose hammer was still in the air may be undone, with the hammer given back.
    if (PlayerData().currentHammer > 0) {
        game->TapWhenReady("btnBuild");
        game->TapWhenReady("btnBuildSunbed");
    }
    ReachLevel(*game);
    EXPECT_EQ(PlayerData().currentDecorationScene, DecorationScene::Desert);
    EXPECT_EQ(PlayerData().currentHammer, 0);
    // The scene's cards go into the albums, and each one drawn again pays its gold.
    const auto duplicates = cardCount - (pictures() - picturesBefore);
    EXPECT_EQ(PlayerData().gold, gold + duplicates * CollectionController::GOLD_PER_DUPLICATE);
}

TEST_P(SuddenEndTest, InAPurchaseDeliversTheGoodsOnce) {
    StartAtHome(7);
    game->TapWhenReady("m_btnShop");
    game->TapWhenReady("m_btnBuys");
    const int goldBefore = PlayerData().gold;
    game->TapWhenReady("btnStoreBuy");
    PlayPartOf(0.5f, {});

    for (int start = 0; start < 2; ++start) {
        game->KillAndRestart();
        game->Wait(1);
        ASSERT_THAT(OrEmpty(PlayerData().IAPPackHistory), testing::SizeIs(1));
        const auto product = Config().shopConfig().FindProduct(PlayerData().IAPPackHistory->front());
        EXPECT_EQ(PlayerData().gold, goldBefore + GetRewardData(product.value(), RewardType::Gold).value().quantity);
    }
    ReachLevel(*game);
}

INSTANTIATE_TEST_SUITE_P(Shares, SuddenEndTest, testing::Range(0, kShares));

}  // namespace
}  // namespace Qelv
