/*
 * Tests the race against four bots, from the draw of the bots to the payment of the result and the
 * lanes that picture it. Bots advance by the time since the race began and the player by wins, so
 * tests move the start time, skip the clock forward or set the progress directly. A finished race
 * leaves a pending result in the save; it comes up at home until it is settled, and it blocks a
 * new race meanwhile. The fixture starts at home on level 20 with the race switched on.
 */
#include "core/player/race_save_data.h"
#include "features/race/popup_level_race.h"
#include "features/race/popup_race_finished.h"
#include "features/race/race_config.h"
#include "features/race/race_controller.h"
#include "features/race/race_end_game.h"
#include "flow/home/screen_decoration.h"
#include "play/level_flow/level_flow_test.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;

class RaceTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(20);
        Arrange();
    }
    // Called again after a restart, so that the race is on and the shops and ads stay out of the
    // way in the new game too.
    void Arrange() {
        Game().isHaveLevelRace = true;
        Game().isHavePiggyBank = Game().isHaveIAPShop = Game().isHaveAdsBreak = false;
        PlayerData().hasRated = true;
    }
    static Race::RaceController& Controller() { return RaceController(); }
    static RaceSaveData& Record() { return *Controller().raceSaveData; }
    static const Race::RaceConfig& Table() { return Race::RaceController::Config(); }
    // Finds the entry by its isBot mark and not by position. The result is dereferenced unchecked,
    // so a race must have been started first.
    static CandidateSave& PlayerEntry() {
        return *std::ranges::find(Record().candicates, false, &CandidateSave::isBot);
    }
    /// A race whose bots all run on one row of the table.
    void StartWithBots(int id) {
        // The start draws its bots at random, so their ids are overwritten afterwards. The speed
        // of every bot is then known, and the tests can reckon with exact minutes.
        Controller().StartRace();
        for (CandidateSave& entry : Record().candicates) {
            if (entry.isBot) entry.id = id;
        }
    }
    void Home() {
        UI().ShowScreen(UI().ScreenDecoration());
        game->Wait(1);
    }
};

TEST_F(RaceTest, TheFastBotsStayOutOfAFirstRaceAndComeFirstInTheDrawWhenLetIn) {
    bool wasLetIn = false;
    for (int draw = 0; draw < 300; ++draw) {
        // Cycles through 1, 2 and 3, giving a hundred draws for each race count.
        const int count = draw % 3 + 1;
        const std::vector<int> bots = Table().GetListBot(count);
        ASSERT_EQ(bots.size(), 4u);
        EXPECT_EQ(std::set<int>(bots.begin(), bots.end()).size(), 4u);
        const auto fast = [](int id) { return id == 1 || id == 2; };
        if (count == 1) {
            EXPECT_FALSE(std::ranges::any_of(bots, fast)) << draw;
        }
        // The two fast bots are optional in later races. When either is drawn it must come first,
        // so looking at the front entry is enough.
        if (std::ranges::any_of(bots, fast)) {
            wasLetIn = true;
            EXPECT_TRUE(fast(bots.front())) << "the gated bot is drawn first";
        }
    }
    // Without this the test would also pass if the fast bots were never drawn, as the check above
    // would not have run once.
    EXPECT_TRUE(wasLetIn);
}

TEST_F(RaceTest, AStartPutsThePlayerThirdAndBotsMoveByTheClockReachingALevelAtItsExactMinute) {
    Controller().StartRace();
    const auto& entries = Record().candicates;
    ASSERT_EQ(entries.size(), 5u);
    // The player's entry sits in the middle, and the bots around it are numbered 0 to 3 without a
    // gap.
    EXPECT_THAT(entries, ElementsAre(Field(&CandidateSave::index, 0), Field(&CandidateSave::index, 1),
                                     Field(&CandidateSave::isBot, false), Field(&CandidateSave::index, 2),
                                     Field(&CandidateSave::index, 3)));
    EXPECT_EQ(Record().numPendingOpenEvent, -1);

    // Bot 3: levels 1 to 3 take 10 minutes each, 4 to 10 twenty.
    StartWithBots(3);
    // A level counts from its exact minute: 29.9 gives 2 and 30.0 gives 3. Then 30 + 20 = 50 gives
    // 4, and 30 + 6 × 20 = 150 gives 9, which still holds at 169 because level 10 needs 170.
    for (const auto& [minutes, level] : {std::pair{29.9, 2}, {30.0, 3}, {50.0, 4}, {169.0, 9}}) {
        Record().timeStartRace = Time::Now().AddMinutes(-minutes);
        Controller().UpdateProgressBot();
        EXPECT_EQ(Record().GetProgressCandicate(3), level) << minutes;
    }
    // The last case left the race at 169 minutes, so sixty seconds more bring it to 170 = 30 + 7 ×
    // 20, the minute at which the bots finish. The player's entry gets a rank as well, behind the
    // four of them.
    game->Away(60);
    Controller().UpdateProgressBot();
    EXPECT_THAT(Record().candicates, Each(Field(&CandidateSave::rankFinished, testing::Ne(0))));
    EXPECT_EQ(Record().GetRankFinished(), 5) << "four bots finished, in stored order";
}

TEST_F(RaceTest, TenWinsFinishFirstAndThreeHoursEndARaceAsLast) {
    StartWithBots(10);
    // One level short of ten, so a single win finishes the race before any bot does.
    PlayerEntry().progress = 9;
    Controller().OnWinGame();
    game->Wait(2);
    EXPECT_FALSE(Record().isRaceOn);
    EXPECT_EQ(Record().loseType, "rank");
    EXPECT_EQ(Record().PlaceOfPlayer(), 1);

    // An unsettled result would stop the second race from starting, so it is cleared by hand.
    Record().isPendingEndEvent = false;
    StartWithBots(10);
    // Three hours and one minute, in seconds, which is just past the end of the race.
    game->Away(3 * 3600 + 60);
    game->Wait(1);
    EXPECT_FALSE(Record().isRaceOn);
    EXPECT_EQ(Record().loseType, "time");
    EXPECT_EQ(Record().PlaceOfPlayer(), 5);
    EXPECT_TRUE(Table().RewardsOfPlace(5).empty());
}

TEST_F(RaceTest, AResultIsOwedUntilPaidOnceThroughCrashesAndNoRaceStartsOverIt) {
    StartWithBots(10);
    PlayerEntry().progress = 9;
    Controller().OnWinGame();
    game->Wait(2);
    const int gold = PlayerData().gold;
    // The prize is compared with a change in gold, so the table's first reward for first place has
    // to be gold.
    const int prize = Table().RewardsOfPlace(1).front().quantity;
    ASSERT_TRUE(Record().isPendingEndEvent);

    Controller().StartRace();
    EXPECT_FALSE(Record().isRaceOn) << "a race over an unpaid result";
    // Two restarts without a claim show that seeing the result doesn't settle it: it stays
    // pending, pays nothing yet and comes up again.
    for (int start = 0; start < 2; ++start) {
        game->KillAndRestart();
        Arrange();
        Home();
        ASSERT_TRUE(Reaches("PopupRaceFinished"));
        EXPECT_TRUE(Record().isPendingEndEvent);
        EXPECT_EQ(PlayerData().gold, gold);
    }
    game->TapWhenReady("btnOK");
    game->TapWhenReady("btnClaim");
    ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupRaceFinished"); }, 10));
    EXPECT_EQ(PlayerData().gold, gold + prize);
    EXPECT_EQ(Record().eventWinCount, 1);
    EXPECT_FALSE(Record().isPendingEndEvent);

    // One more restart after the claim checks that both the payment and its settled state were
    // saved.
    game->KillAndRestart();
    Arrange();
    Home();
    EXPECT_FALSE(game->IsShowing("PopupRaceFinished"));
    EXPECT_EQ(PlayerData().gold, gold + prize);
    EXPECT_EQ(Record().eventWinCount, 1);
}

// Running out of time means fifth place, which has no rewards and thus no claim to make. The OK
// button alone must clear the result, and it must not count as a win; the intro's start button
// then shows that a new race is possible.
TEST_F(RaceTest, AResultThatPaysNothingIsSettledByItsClose) {
    StartWithBots(10);
    game->Away(3 * 3600 + 60);
    Home();
    game->TapWhenReady("btnOK");
    EXPECT_FALSE(Record().isPendingEndEvent);
    EXPECT_EQ(Record().eventWinCount, 0);
    game->TapWhenReady("btnLevelRace");
    EXPECT_TRUE(Offers("m_btnIntroStart", 3));
}

TEST_F(RaceTest, EveryEighthWinOutsideARaceOffersOneAtHome) {
    std::vector<int> counts;
    for (int win = 0; win < 8; ++win) {
        Controller().OnWinGame();
        counts.push_back(Record().numPendingOpenEvent);
    }
    // The count falls from 8 and goes from 1 straight to -2, the value that makes home offer a
    // race. Showing the offer sets it back to 8.
    EXPECT_THAT(counts, ElementsAre(7, 6, 5, 4, 3, 2, 1, -2));
    Home();
    EXPECT_TRUE(Reaches("PopupLevelRace"));
    EXPECT_EQ(Record().numPendingOpenEvent, 8);

    // A started race holds the counter at -1, and wins must leave it there.
    Record().numPendingOpenEvent = -1;
    Controller().OnWinGame();
    EXPECT_EQ(Record().numPendingOpenEvent, -1);
}

TEST_F(RaceTest, ANewDayDuringARaceOpensItsPopupOverALevelThatWaits) {
    StartWithBots(10);
    StartLevel(*game);
    // Makes the stored day yesterday's, so the running game sees a new day in the middle of a
    // level.
    Record().saveData = Time::Now().AddDays(-1);
    const float clock = StuffMode::Board().m_timePlay;
    ASSERT_TRUE(Reaches("PopupLevelRace"));
    game->Wait(3);
    EXPECT_NEAR(StuffMode::Board().m_timePlay, clock, 1.5f);
}

TEST_F(RaceTest, AQuickClickOpensTheTutorialAndAPlacesPrizesAndTheNextOneClosesThem) {
    Controller().StartRace();
    Home();
    game->TapWhenReady("btnLevelRace");
    ASSERT_TRUE(Offers("noThanks", 3));
    PopupLevelRace& popup = UI().popups->PopupLevelRace();
    // Each sheet is opened and closed by clicks whose press and release fall in one frame, as a mouse's often do.
    const std::pair<Node*, Node*> kSheets[] = {{&popup.m_btnTuts.front()->node(), &*popup.m_panelTut},
                                               {&popup.m_btnRanks.front()->node(), &*popup.m_panelTooltip}};
    for (const auto& [button, sheet] : kSheets) {
        game->ClickAt(PixelOf(*button));
        game->Wait(0.5f);
        EXPECT_TRUE(sheet->ActiveInHierarchy()) << sheet->name;
        // The race's clock text lies outside both sheets, so a click on it stands for a click
        // anywhere else in the popup.
        game->ClickAt(PixelOf(popup.timeRemainTxt->node()));
        game->Wait(0.5f);
        EXPECT_FALSE(sheet->ActiveInHierarchy()) << sheet->name;
    }
}

TEST_F(RaceTest, TheIntroTellsTheRacesThreeHoursInTheClearAndTheRaceCountsThemDown) {
    Home();
    game->TapWhenReady("btnLevelRace");
    ASSERT_TRUE(Offers("m_btnIntroStart", 3));
    PopupLevelRace& popup = UI().popups->PopupLevelRace();
    EXPECT_THAT(game->Texts(), Contains("03:00:00"));
    // The parent's rectangle is measured because it covers the clock with its surround, not just
    // the digits. Inactive children of the intro may overlap it, as they aren't drawn.
    const Rect clock = popup.timeRemainTxt->node().Parent()->WorldRect();
    for (const Ref<Node>& below : popup.m_panelIntro->Children()) {
        EXPECT_FALSE(below->ActiveSelf() && clock.Overlaps(below->WorldRect())) << below->name;
    }
    EXPECT_FALSE(clock.Overlaps(popup.m_btnTuts.front()->node().WorldRect()));

    game->Tap("m_btnIntroStart");
    ASSERT_TRUE(Offers("noThanks", 5));
    game->Wait(2);
    // Two seconds into the race the rest is just under three hours, and the display has changed
    // from seconds to hours and minutes, rounded down.
    EXPECT_THAT(game->Texts(), Contains("02h 59m"));
}

TEST_F(RaceTest, TheLanesPlaceEachRunnerByItsLevelsAndDriveOnToWhereItStandsNow) {
    StartWithBots(10);
    const std::vector<int> levels{3, 0, 4, 10, 7};
    for (std::size_t i = 0; i < levels.size(); ++i) Record().candicates.at(i).progress = levels[i];
    RaceEndGame& lanes = AddRaceEndGame(UI().ScreenDecoration().node());
    game->Wait(0.1f);
    const auto markers = [&lanes] {
        std::vector<float> x;
        for (const Ref<PlayerRace>& lane : lanes.playerRaces) x.push_back(lane->boder->node().AnchoredPosition().x);
        return x;
    };
    // A level is worth 67 units of the lane: 3 × 67 = 201, 4 × 67 = 268, 7 × 67 = 469 and 10 × 67
    // = 670. The slider follows the player, the third entry, so 4 of 10 levels fill 0.4 of it.
    const std::vector<float> placed{201, 0, 268, 670, 469};

    lanes.SetupRace();
    EXPECT_THAT(markers(), testing::Pointwise(testing::FloatEq(), placed));
    EXPECT_FLOAT_EQ(lanes.slider->fillAmount, 0.4f);
    const std::vector<std::string>& avatars = UI().popups->PopupLevelRace().listSprAvatar;
    for (int i : {0, 1, 3, 4}) {
        const PlayerRace& lane = *lanes.playerRaces[i];
        EXPECT_FALSE(lane.playerObj->ActiveSelf()) << i;
        // The picture goes by the entry's stored index and not by its lane: lane 3 holds the bot
        // with index 2, since the player stands between the bots.
        EXPECT_EQ(lane.imgIcon->sprite, Sprite(avatars.at(Record().candicates[i].index))) << i;
    }
    EXPECT_TRUE(lanes.playerRaces[2]->playerObj->ActiveSelf());
    EXPECT_EQ(lanes.playerRaces[2]->imgIcon->sprite, Sprite(Table().sprPlayer));

    // Both steps measure the lane alike, so an update with nothing new moves nobody.
    lanes.UpdateRace();
    game->Wait(1.1f);
    EXPECT_THAT(markers(), testing::Pointwise(testing::FloatEq(), placed));

    // One level more moves the marker from 268 to 335. After half a second it must be somewhere
    // between, and after 1.1 seconds exactly on its new place.
    PlayerEntry().progress = 5;
    lanes.UpdateRace();
    game->Wait(0.5f);
    EXPECT_GT(markers()[2], 268);
    EXPECT_LT(markers()[2], 335);
    game->Wait(0.6f);
    EXPECT_FLOAT_EQ(markers()[2], 335);
    EXPECT_FLOAT_EQ(lanes.slider->fillAmount, 0.5f);
}

}  // namespace
}  // namespace Qelv
