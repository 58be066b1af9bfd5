/*
 * Opens the reward popup directly with given rewards and options, presses one of its buttons and
 * compares the player's record and the callback's answers with what was expected. Show installs a
 * callback that notes each answer and hides the popup, so the length of `answers` is the number of
 * calls. A last test checks the text of an amount without starting a game.
 */
#include "flow/rewards/popup_get_reward.h"
#include "play/level_flow/level_flow_test.h"
#include "ui/header/panel_header.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

using enum RewardType;
using testing::Contains;
using testing::ElementsAre;

class RewardPopupTest : public LevelFlowTest {
protected:
    void Show(const std::vector<Reward>& rewards, const GetRewardOptions& options = {}) {
        const auto done = [this](bool isGetX2) {
            answers.push_back(isGetX2);
            UI().popups->PopupGetReward().Hide();
        };
        UI().popups->PopupGetReward().Show(rewards, done, options);
    }

    std::vector<bool> answers;
};

TEST_F(RewardPopupTest, EveryLayoutGrantsOnceOrTwiceAndCallsBackOnce) {
    struct Case {
        GetRewardOptions options;
        std::string button;
        int times;
    };
    // `times` is how often the popup itself adds the list: with 2, the player ends at 100 gold and
    // 4 wands.
    const Case cases[] = {
        {{}, "btnClaim", 1},
        {{}, "btnGetX2", 2},
        {{.showFAOnClaim = true}, "btnClaim", 1},
        {{.isMasterPass = true}, "btnClaimMasterPass", 1},
        {{.isLuckyWheel = true}, "btnGetX2", 2},
        // The daily reward grants a card's first share itself.
        {{.isCard = true}, "btnClaim", 0},
        {{.isCard = true}, "btnGetX2", 1},
    };
    StartAtHome(12);
    for (const auto& [options, button, times] : cases) {
        SCOPED_TRACE(fmt::format("{} x{}", button, times));
        PlayerData().gold = PlayerData().numHintStuff = 0;
        answers.clear();
        Show({{HintStuff, 2}, {Gold, 50}}, options);
        game->TapWhenReady(button);
        ASSERT_TRUE(game->WaitUntil([&] { return !answers.empty(); }));
        // Leaves time for a second answer or a late payment to show up in the checks below.
        game->Wait(3);
        EXPECT_THAT(answers, ElementsAre(button == "btnGetX2"));
        EXPECT_EQ(PlayerData().gold, 50 * times);
        EXPECT_EQ(PlayerData().numHintStuff, 2 * times);
        EXPECT_FALSE(UI().PanelHeader().GetCanvasTop());
    }
}

TEST_F(RewardPopupTest, AShorterListShowsNoneOfTheLastAndAnEmptyOneAnswersAtOnce) {
    StartAtHome(12);
    // Three items first, so that leftovers of the second and third would be seen beside the single
    // one shown next.
    Show({{HintStuff, 11}, {FreezeStuff, 12}, {RocketStuff, 13}});
    game->TapWhenReady("btnClaim");
    game->Wait(1);
    Show({{Live, 45}});
    ASSERT_TRUE(Offers("btnClaim"));
    EXPECT_THAT(game->Texts(), Contains("45m"));
    EXPECT_THAT(game->Texts(), testing::Not(Contains("x12")));

    answers.clear();
    // No frame runs between the call and the check: an empty list has to answer within Show.
    Show({}, {.isCard = true});
    EXPECT_THAT(answers, ElementsAre(false));
    game->Wait(3);
}

TEST(RewardAmountTest, UnlimitedLivesAreATimeAndAllElseACount) {
    EXPECT_EQ(RewardAmountText(Gold, 50), "x50");
    EXPECT_EQ(RewardAmountText(Gold, 50, true, true), "50");
    EXPECT_EQ(RewardAmountText(Live, 90), "90m");
    EXPECT_EQ(RewardAmountText(Live, 59, true), "59m");
    EXPECT_EQ(RewardAmountText(Live, 60, true), "1h");
    // From 60 minutes on the short form counts hours, 90 / 60 = 1.5; without the flag 90 stays in
    // minutes.
    EXPECT_EQ(RewardAmountText(Live, 90, true), "1.5h");
}

}  // namespace
}  // namespace Qelv
