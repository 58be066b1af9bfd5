/*
 * Follows daily quests from the draw of a day's tasks to the payment of their rewards, through the
 * controller's saved data and through the popup. Most cases change the pool in the shared config,
 * call ResetTasks() to draw from it, report progress by event and claim by tapping. The order
 * matters, because tasks already drawn don't change with the pool. The fixture keeps a copy of the
 * pool and puts it back, so no case leaks its pool into the next.
 */
#include "features/daily_quests/daily_task_controller.h"
#include "features/daily_quests/popup_daily_task_main_view.h"
#include "flow/rewards/popup_get_reward.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

using DailyTask::DailyTaskConfig;
using DailyTask::DailyTaskController;
using DailyTask::DailyTaskDifficult;
using DailyTask::DailyTasksConfig;
using DailyTask::DailyTaskType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Looked up at each call and not kept, so tests can go on using it after a restart.
DailyTaskController& Quests() {
    return Controllers::Get<DailyTaskController>();
}

// "one" and "two" are the steps the task needs in tiers One and Two. A 0 means that the tier
// doesn't offer it.
DailyTaskConfig PoolTask(std::string id, DailyTaskType type, int one, int two = 0) {
    return {.id = std::move(id), .taskType = type, .desc = "Do it {0} times", .one = one, .two = two};
}

// Keeps the order of the draw, which SlotOf() turns into slot numbers.
std::vector<std::string> DrawnIds() {
    std::vector<std::string> ids;
    for (const DailyTaskConfig& task : Quests().DataSave().currentTasks) ids.push_back(task.id);
    return ids;
}

/// A returning player past the quests' unlock level, with quests on.
class DailyQuestsTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(8);
        ASSERT_TRUE(Game().isHaveDailyQuest);
        // A copy, taken before any test edits the pool in place.
        m_Pool = Quests().DataConfig();
    }
    void TearDown() override {
        // The controller can be reached only while a game exists, so this comes before the base
        // class tears it down.
        if (game) Quests().DataConfig() = m_Pool;
        LevelFlowTest::TearDown();
    }
    /// Four quests of one step each, one of every kind that gameplay reports here, all in tier One.
    void UseOneStepPool() {
        DailyTasksConfig& pool = Quests().DataConfig();
        // Tier One asks for four and the pool offers exactly four, so every quest is drawn, in
        // whatever order. The Complete tier draws none; it only carries the reward for claiming
        // the others.
        pool.taskDiffConfig = {
            {DailyTaskDifficult::One, 4, {{RewardType::Gold, 25}}},
            {DailyTaskDifficult::Complete, 0, {{RewardType::Gold, 300}, {RewardType::HintStuff, 1}}}};
        pool.tasksConfig = {PoolTask("win", DailyTaskType::WinLevel, 1),
                            PoolTask("helper", DailyTaskType::UseHelper, 1),
                            PoolTask("play", DailyTaskType::PlayLevel, 1),
                            PoolTask("boost", DailyTaskType::UseBooster, 1),
                            {.id = "all", .taskType = DailyTaskType::Complete, .desc = "Claim {0}"}};
        // Replaces the tasks that were drawn from the previous pool.
        Quests().ResetTasks();
    }
    void Report(DailyTaskType type) { RaiseEvent(DailyTask::DailyTasksEventList::UPDATE_TASK, {nullptr, type}); }
    int Progress(int slot) { return Quests().DataSave().GetTaskProgress(slot); }
    int SlotOf(const std::string& id) {
        const auto ids = DrawnIds();
        // Slots count from 1: with "play" and "win" drawn in that order, "win" has index 1 and
        // slot 2. Ask only for an id that was drawn, as another gives a slot past the last.
        return static_cast<int>(std::ranges::find(ids, id) - ids.begin()) + 1;
    }
    /// Opens the quest popup from the home icon.
    void OpenQuests() {
        // The home screen may have brought it up by itself, for a quest that has just finished.
        game->Wait(1);
        if (!game->IsShowing("PopupDailyTaskMainView")) game->TapWhenReady("btnDailyQuest");
        ASSERT_TRUE(Reaches("PopupDailyTaskMainView"));
    }
    void ClaimFirstReady() {
        ASSERT_TRUE(Offers("m_btn_claim"));
        game->Tap("m_btn_claim");
        ASSERT_TRUE(Offers("btnClaim"));
        game->Tap("btnClaim");
        // Waits until the reward has gone, so the next claim can't tap the old popup.
        ASSERT_TRUE(game->WaitUntil([] { return !Shared::UI().IsShowing<PopupGetReward>(); }));
    }

private:
    DailyTasksConfig m_Pool;
};

TEST_F(DailyQuestsTest, ADayDrawsEachTierFromItsColumnWithoutRepeatsAndWhatATierLacksIsLeftOut) {
    DailyTasksConfig& pool = Quests().DataConfig();
    pool.taskDiffConfig = {{DailyTaskDifficult::One, 2, {{RewardType::BoosterRandom, 2}}},
                           {DailyTaskDifficult::Two, 3, {{RewardType::Gold, 80}}},
                           {DailyTaskDifficult::Complete, 0, {{RewardType::Gold, 300}}}};
    // Tier One can offer only "a" and "b" and takes both. Tier Two could offer "a" and "c", but
    // "a" is taken, so it gets "c" alone.
    pool.tasksConfig = {PoolTask("a", DailyTaskType::WinLevel, 2, 5),
                        PoolTask("b", DailyTaskType::PlayLevel, 3),
                        PoolTask("c", DailyTaskType::WatchAds, 0, 4),
                        {.id = "all", .taskType = DailyTaskType::Complete, .desc = "Claim {0}"}};
    // The event count at this point; later checks compare against it.
    const int draws = Pushed("dailyquest_generate");
    // Several days, since a single random draw could come out right by luck.
    for (int day = 0; day < 6; ++day) {
        Quests().ResetTasks();
        const auto& drawn = Quests().DataSave().currentTasks;
        // Tier Two asks for three but only "c" and what tier One left are offered.
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_THAT(DrawnIds(), UnorderedElementsAre("a", "b", "c"));
        for (const DailyTaskConfig& task : drawn) {
            // The task carries the steps of the tier that drew it: "a" needs 2 in tier One, though
            // it would need 5 in tier Two.
            EXPECT_EQ(task.count, task.GetTaskDiffValue(task.taskDiff)) << task.id;
            if (task.taskDiff != DailyTaskDifficult::One) continue;
            ASSERT_EQ(task.rewards.size(), 1u);
            // The draw has already turned the random booster into a definite one and kept its
            // quantity of 2.
            EXPECT_THAT(
                (std::vector{RewardType::BoosterAddTime, RewardType::BoosterSuperwand, RewardType::Boosterx2Gold}),
                Contains(task.rewards[0].type));
            EXPECT_EQ(task.rewards[0].quantity, 2);
        }
    }

    // A pool with nothing to offer leaves the day empty, and looking at it draws no more.
    pool.tasksConfig = {{.id = "all", .taskType = DailyTaskType::Complete, .desc = "Claim {0}"}};
    Quests().ResetTasks();
    EXPECT_TRUE(DrawnIds().empty());
    OpenQuests();
    // What is left is the complete-all task, which is listed although it is never drawn.
    EXPECT_EQ(Quests().GetAllCurrentTask().size(), 1u);
    // Six days and the empty one make seven; opening the popup added none.
    EXPECT_EQ(Pushed("dailyquest_generate"), draws + 7);
}

TEST_F(DailyQuestsTest, GameplayAdvancesQuestsAndTheFourthClaimOpensTheCompleteAllRewardWithItsDoubling) {
    UseOneStepPool();
    Game().isHavePiggyBank = false;
    Win(40);
    ASSERT_TRUE(Offers("btnNext"));
    game->Tap("btnNext");
    ASSERT_TRUE(Reaches("ScreenDecoration"));
    // One win moves two quests, as a won level is also a played one.
    EXPECT_EQ(Progress(SlotOf("win")), 1);
    EXPECT_EQ(Progress(SlotOf("play")), 1);
    Report(DailyTaskType::UseHelper);
    Report(DailyTaskType::UseBooster);
    Report(DailyTaskType::UseBooster);
    // Reported twice, but progress stops at the one step the quest needs.
    EXPECT_EQ(Progress(SlotOf("boost")), 1);
    EXPECT_EQ(Quests().IsHaveTaskNeedClaim(), 4);

    OpenQuests();
    // Read after the win, so that only the claims below change it.
    const int gold = PlayerData().gold;
    // 600 under the balanced economy.
    const int allGold = Quests().CompleteTask().rewards.at(0).quantity;
    for (int claim = 1; claim <= 3; ++claim) ClaimFirstReady();
    EXPECT_EQ(PlayerData().gold, gold + 3 * 25);
    // This slot counts quests claimed and not quests finished: all four are finished here, but it
    // stands at 3.
    EXPECT_EQ(Progress(DailyTaskController::SAVE_SLOT_COMPLETE), 3);
    EXPECT_FALSE(Shared::UI().IsShowing<PopupGetReward>());

    // Done by hand, because ClaimFirstReady() waits until no reward shows, and here the
    // complete-all reward follows the fourth.
    game->Tap("m_btn_claim");
    ASSERT_TRUE(Offers("btnClaim"));
    game->Tap("btnClaim");
    // The complete-all bar fills after the fourth reward has gone, and its own reward follows with the doubling.
    ASSERT_TRUE(Offers("btnGetX2"));
    // The complete-all reward is paid before its popup is answered. With 600 that is 100 + 600 =
    // 700 more than at the start, and the doubling then adds another 600.
    EXPECT_EQ(PlayerData().gold, gold + 4 * 25 + allGold);
    EXPECT_TRUE(Quests().IsTaskClaimed(DailyTaskController::SAVE_SLOT_COMPLETE));
    game->Tap("btnGetX2");
    ASSERT_TRUE(game->WaitUntil([] { return !Shared::UI().IsShowing<PopupGetReward>(); }));
    EXPECT_EQ(PlayerData().gold, gold + 4 * 25 + 2 * allGold);
    EXPECT_EQ(PlayerData().timeDailyQuestComplete, 1);
    EXPECT_EQ(Pushed("dailyquest_all_complete"), 1);
    EXPECT_EQ(Quests().IsHaveTaskNeedClaim(), 0);
}

TEST_F(DailyQuestsTest, AFullCompleteAllIsClaimedOnlyWhileThePopupShows) {
    UseOneStepPool();
    // The first progress of a run used to claim it from the hidden popup, in the middle of a level.
    Quests().DataSave().taskProgress[DailyTaskController::SAVE_SLOT_COMPLETE] = 4;
    StartLevel(*game);
    game->Wait(2);
    EXPECT_FALSE(Shared::UI().IsShowing<PopupGetReward>());
    EXPECT_FALSE(Quests().IsTaskClaimed(DailyTaskController::SAVE_SLOT_COMPLETE));

    Shared::UI().popups->PopupDailyTaskMainView().Show();
    ASSERT_TRUE(Offers("btnClaim"));
    // Showing the popup is enough to claim it; nothing has been tapped yet.
    EXPECT_TRUE(Quests().IsTaskClaimed(DailyTaskController::SAVE_SLOT_COMPLETE));
}

TEST_F(DailyQuestsTest, LocalMidnightDrawsOnceAndARestartKeepsTheDay) {
    UseOneStepPool();
    Report(DailyTaskType::WinLevel);
    const int draws = Pushed("dailyquest_generate");
    game->Restart();
    game->Wait(1);
    EXPECT_EQ(Progress(SlotOf("win")), 1);
    // A restart on the same day must load the saved tasks and not draw new ones.
    EXPECT_EQ(Pushed("dailyquest_generate"), draws);

    // It is 15:00: ten hours on is past the next midnight.
    game->Away(10 * 3600);
    game->Wait(2);
    EXPECT_EQ(Pushed("dailyquest_generate"), draws + 1);
    EXPECT_EQ(Progress(SlotOf(DrawnIds().front())), 0);
    EXPECT_FALSE(Quests().DataSave().isOpenToday);
}

/// A game that ends anywhere between a claim's tap and the end of its reward has paid it and recorded it, or neither.
TEST_F(DailyQuestsTest, AKillAtAnyMomentOfAClaimPaysItOnce) {
    UseOneStepPool();
    Report(DailyTaskType::WinLevel);
    const std::string key{DailyTask::DailyTaskConstants::PLAYER_DATA_DAILYTASK_KEY};
    // An orderly restart first, so the quest's progress is in the save before the kills begin.
    game->Restart();
    game->Wait(1);
    const int gold = PlayerData().gold;
    const int slot = SlotOf("win");
    // The counts rise, so each round ends the game later in the claim. They lie closest from 100
    // to 105, to catch a change that falls between two frames.
    for (const int frames : {0, 1, 30, 60, 90, 100, 101, 102, 103, 104, 105, 110, 120, 200}) {
        SCOPED_TRACE(fmt::format("killed {} frames after the tap", frames));
        OpenQuests();
        ASSERT_TRUE(Offers("m_btn_claim"));
        game->Tap("m_btn_claim");
        for (int frame = 0; frame < frames; ++frame) game->Frame();
        game->KillAndRestart();
        game->Wait(1);
        const bool isClaimed = Quests().IsTaskClaimed(slot);
        // Gold and claim mark have to agree after each kill: 25 more with the mark, nothing
        // without it.
        EXPECT_EQ(PlayerData().gold, isClaimed ? gold + 25 : gold);
        // After a recorded claim there is no button left to tap, so the later counts can't be
        // tried.
        if (isClaimed) return;
    }
    // Without this the test would pass even if the claim were never saved.
    FAIL() << "no claim reached the save";
}

TEST(DailyTasksConfigTest, APoolThatCantBeDrawnOrClaimedIsRefused) {
    // The tiers and the pool are kept apart, so a broken text can join one good half to a bad one.
    const std::string tiers =
        R"("taskDiffConfig": [{"taskDiff": "One", "missionPerDay": 1, "rewards": [{"type": "Gold", "quantity": 5}]},
                                                   {"taskDiff": "Complete", "rewards": [{"type": "Gold", "quantity": 50}]}])";
    const std::string pool = R"("tasksConfig": [{"id": "a", "taskType": "WinLevel", "one": 1},
                                               {"id": "all", "taskType": "Complete"}])";
    // Returns the error's message, or "none" when the text is accepted, so both outcomes can be
    // compared as strings.
    const auto read = [](const std::string& text) {
        try {
            FromJson<DailyTasksConfig>(text, ReadMode::Strict);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("none");
    };
    EXPECT_EQ(read("{" + tiers + "," + pool + "}"), "none");
    // Each text is paired with a word its error must contain. In order: no task of type Complete,
    // no Complete tier, a tier without rewards, and one id used twice.
    const std::pair<std::string, std::string> broken[] = {
        {"{" + tiers + R"(, "tasksConfig": [{"id": "a", "taskType": "WinLevel", "one": 1}]})", "Complete"},
        {R"({"taskDiffConfig": [{"taskDiff": "One", "rewards": [{"type": "Gold", "quantity": 5}]}],)" + pool + "}",
         "tier Complete"},
        {R"({"taskDiffConfig": [{"taskDiff": "One"}, {"taskDiff": "Complete", "rewards": [{"type": "Gold", "quantity": 5}]}],)" +
             pool + "}",
         "reward"},
        {"{" + tiers +
             R"(, "tasksConfig": [{"id": "a", "taskType": "WinLevel"}, {"id": "a", "taskType": "Complete"}]})",
         "unique"},
    };
    for (const auto& [text, complaint] : broken) EXPECT_THAT(read(text), HasSubstr(complaint)) << text;
}

TEST_F(DailyQuestsTest, TheShippedPoolsFillADayWithAPictureForEveryTier) {
    const GameConfig& config = Config();
    for (const auto& table : {config.dailyTasksConfig, config.dailyTasksConfigV2, config.dailyTasksConfigV3}) {
        int perDay = 0;
        for (const auto& tier : table->taskDiffConfig) {
            if (tier.taskDiff == DailyTaskDifficult::Complete) {
                for (const Reward& reward : tier.rewards) {
                    // Random rewards are refused for this tier in every table.
                    EXPECT_NE(reward.type, RewardType::BoosterRandom);
                    EXPECT_NE(reward.type, RewardType::HelperRandom);
                }
                continue;
            }
            EXPECT_LE(static_cast<int>(tier.taskDiff), static_cast<int>(DailyTaskDifficult::Three));
            const auto offered = std::ranges::count_if(table->tasksConfig, [&](const DailyTaskConfig& task) {
                // The same rule as in the draw: a task belongs to a tier only if its step count
                // there is above 0.
                return task.taskType != DailyTaskType::Complete && task.GetTaskDiffValue(tier.taskDiff) > 0;
            });
            EXPECT_GE(offered, tier.missionPerDay);
            perDay += tier.missionPerDay;
        }
        // The complete-all reward needs four claims, so a day with fewer quests could never reach
        // it.
        EXPECT_GE(perDay, 4);
        for (const auto& task : table->tasksConfig) EXPECT_NE(task.taskType, DailyTaskType::JoinEvent) << task.id;
        const bool hasCards = std::ranges::any_of(table->taskDiffConfig, [](const auto& tier) {
            return std::ranges::count(tier.rewards, RewardType::Card, &Reward::type) > 0;
        });
        // Compares which table this is and not its contents: cards must be among the rewards of V3
        // and of no other.
        EXPECT_EQ(hasCards, table == config.dailyTasksConfigV3);
    }
}

}  // namespace
}  // namespace Qelv
