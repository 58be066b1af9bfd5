/*
 * Drives the popup between home and a level: when it appears, which boosters it spends, how its
 * tutorials react to a tap and how it closes. The tests set the stocks, open the popup through
 * OpenPopup, tap, and then compare Stocks, the board's flags and the counts of pushed events.
 * Stocks has a fixed order, double gold, added time, super wand, on which the expected lists and
 * the booster indexes rely.
 */
#include "flow/home/screen_decoration.h"
#include "flow/level_start/popup_start_level.h"
#include "play/level_flow/level_flow_test.h"
#include "play/overlaps.h"
#include "ui/kit/motion.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class StartPopupTest : public LevelFlowTest {
protected:
    void OpenPopup() {
        game->TapWhenReady("btnPlay");
        ASSERT_TRUE(Reaches("PopupStartLevel"));
        // Lets the popup settle, so that positions read or tapped next are the final ones.
        game->Wait(0.5f);
    }
    static std::vector<int> Stocks() {
        const PlayerSecret& player = PlayerData();
        return {player.numBoosterX2GoldStuff, player.numBoosterAddTimeStuff, player.numBoosterSuperWand};
    }
    static void SetStocks(int count) {
        PlayerSecret& player = PlayerData();
        player.numBoosterX2GoldStuff = player.numBoosterAddTimeStuff = player.numBoosterSuperWand = count;
    }
};

TEST_F(StartPopupTest, LevelFiveStartsDirectlyAndLevelSixThroughThePopupOnce) {
    StartAtHome(5);
    game->TapWhenReady("btnPlay");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    EXPECT_EQ(Pushed("use_booster"), 0);

    game->SkipToLevel(6);
    OpenPopup();
    EXPECT_FALSE(game->IsShowing("ScreenInGameStuffMode"));
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"Level 6", "LVL 7", "LVL 8"}));
    // Earlier levels in this game have pushed the event too, so only the difference counts.
    const int plays = Pushed("play_level");
    const auto buttons = game->Buttons();
    const Vec2 play = std::ranges::find(buttons, "m_btnPlay", &Driver::Reachable::name)->position;
    // The position is read once beforehand, so the second tap lands on the same spot even if the
    // button is gone by then. It must not start the level again.
    game->TapAt(play);
    game->TapAt(play);
    game->Wait(1);
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenInGameStuffMode"));
    EXPECT_TRUE(Qelv::StuffMode::Board().m_isStartGame);
    EXPECT_EQ(Pushed("play_level"), plays + 1);
    EXPECT_EQ(Pushed("use_booster"), 1);
}

TEST_F(StartPopupTest, OnlyWhatIsSelectedAtPlayIsSpentAndApplied) {
    StartAtHome(12);
    SetStocks(2);
    OpenPopup();
    game->Tap("m_btnState_hammer");
    // Closing drops the selection: the wand picked here is still in stock after the play below.
    game->Tap("btnClose");
    game->Wait(1);

    OpenPopup();
    // Added time is tapped twice, on and off again, so only double gold is selected at play and
    // the stocks go from 2, 2, 2 to 1, 2, 2.
    for (const char* booster : {"m_btnState_x2Gold", "m_btnState_addTime", "m_btnState_addTime"}) game->Tap(booster);
    game->Tap("m_btnPlay");
    game->Wait(3);
    EXPECT_THAT(Stocks(), ElementsAre(1, 2, 2));
    EXPECT_TRUE(Qelv::StuffMode::Board().m_isBoosterx2Gold);
}

TEST_F(StartPopupTest, ABoosterThatHasRunOutIsOfferedForSale) {
    StartAtHome(12);
    SetStocks(0);
    OpenPopup();
    game->Tap("m_btnState_addTime");
    EXPECT_TRUE(game->IsShowing("PopupBuyMoreItem"));
    // Declining stock must not leave the button selected, or play would apply a booster the player
    // does not have.
    EXPECT_FALSE(UI().popups->PopupStartLevel().m_btnState_addTime->IsSelect());
}

TEST_F(StartPopupTest, TheFreeGiftAppliesEvenLockedBoostersAndCostsNone) {
    StartAtHome(6);
    SetStocks(0);
    OpenPopup();
    game->Tap("m_btnFreeGift");
    ASSERT_TRUE(game->WaitUntil([] { return Pushed("use_booster") == 1; }));
    EXPECT_THAT(Stocks(), ElementsAre(0, 0, 0));
    // One item_out for each of the three boosters, although the stocks were and remain at 0.
    EXPECT_EQ(Pushed("item_out"), 3);
    EXPECT_TRUE(Qelv::StuffMode::Board().m_isBoosterx2Gold);
}

TEST_F(StartPopupTest, ATutorialSelectsItsBoosterAndAnyPressPlaysIt) {
    StartAtHome(7);
    SetStocks(2);
    // False means the tutorial has not been seen yet, which makes the popup open with it.
    PlayerData().isShowTutBoosterAddTime = false;
    OpenPopup();
    EXPECT_THAT(game->Texts(), Contains("New booster!"));
    // A spot near the left edge instead of the play button: the tutorial takes a press there as
    // play too.
    game->TapAt({30, 600});
    game->Wait(3);
    EXPECT_TRUE(game->IsShowing("ScreenInGameStuffMode"));
    EXPECT_THAT(Stocks(), ElementsAre(2, 1, 2));

    // Losing leads back to a popup with the boosters, and closing that one leads home.
    RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
    EXPECT_TRUE(Offers("m_btnState_addTime"));
    game->Tap("btnClose");
    EXPECT_TRUE(Reaches("ScreenDecoration"));
}

// Goes through the three tutorials with the tap on the play button, on the hint's words and on a
// booster's button. The wand's button is the one that would otherwise toggle the selection. The
// last row repeats an earlier level with a press that lasts longer than a frame.
TEST_F(StartPopupTest, AnyTapDuringABoosterTutorialPlaysWithThatBooster) {
    struct Case {
        int level;
        // A pointer to the flag in the player's record, so that each row can clear its own
        // tutorial's.
        bool PlayerSecret::*hasSeenTutorial;
        /// Of the boosters double gold, added time and the super wand.
        int booster;
        Node& (*target)(PopupStartLevel&);
        /// As a quick mouse click in a window is, with the press and release in one frame.
        bool isOneFrame;
    };
    const auto play = [](PopupStartLevel& popup) -> Node& { return popup.m_btnPlay->node(); };
    const auto hint = [](PopupStartLevel& popup) -> Node& { return popup.m_txtTutHint->node(); };
    const auto booster = [](PopupStartLevel& popup) -> Node& { return popup.m_btnState_hammer->node(); };
    for (const Case& row : {Case{6, &PlayerSecret::isShowTutBoosterx2Gold, 0, play, true},
                            {7, &PlayerSecret::isShowTutBoosterAddTime, 1, hint, true},
                            {8, &PlayerSecret::isShowTutBoosterSuperWand, 2, booster, true},
                            {7, &PlayerSecret::isShowTutBoosterAddTime, 1, play, false}}) {
        StartAtHome(row.level);
        SetStocks(2);
        PlayerData().*row.hasSeenTutorial = false;
        OpenPopup();
        ASSERT_THAT(game->Texts(), Contains("Tap to play")) << "level " << row.level;
        const Vec2 pixel = PixelOf(row.target(UI().popups->PopupStartLevel()));
        row.isOneFrame ? game->ClickAt(pixel) : game->TapAt(pixel);
        game->Wait(3);

        EXPECT_TRUE(game->IsShowing("ScreenInGameStuffMode")) << "level " << row.level;
        std::vector<int> stocks{2, 2, 2};
        // Only the tutorial's booster is spent: index 1 turns 2, 2, 2 into 2, 1, 2.
        --stocks[row.booster];
        EXPECT_EQ(Stocks(), stocks) << "level " << row.level;
    }
}

// The tutorial's card covers the dialog where it lies; its words and its bobbing arrow keep clear of every text,
// its own and those of the dimmed dialog around it.
TEST_F(StartPopupTest, ABoosterTutorialsWordsAndArrowLieClearOfEveryText) {
    for (const Vec2 size : {Vec2{540, 1170}, Vec2{768, 1024}}) {
        for (const auto& [level, hasSeenTutorial] : {std::pair{6, &PlayerSecret::isShowTutBoosterx2Gold},
                                                     {7, &PlayerSecret::isShowTutBoosterAddTime},
                                                     {8, &PlayerSecret::isShowTutBoosterSuperWand}}) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, size.x, size.y));
            // The screen's size is given at the start, so each combination needs a new game.
            game.reset();
            Start({.size = size}).SkipToLevel(level);
            PlayerData().*hasSeenTutorial = false;
            OpenPopup();
            const PopupStartLevel& popup = UI().popups->PopupStartLevel();
            const Node& card = popup.m_rectTutCard;
            const Node& arrow = popup.m_rectTutPoint->FindAllBelow<kit::Bob>().at(0)->node();
            const Rect paper = card.WorldRect();
            std::vector<const Node*> texts = VisibleTexts(popup.node());
            for (const Node* text : texts) {
                const Rect area = AreaOf(*text);
                // With both corners inside the card the whole rectangle is.
                const bool isCovered = paper.Contains(area.min) && paper.Contains(area.max);
                // A text may belong to the card, lie wholly under it or lie wholly outside it.
                // What is left is a text that the card's edge cuts through.
                EXPECT_TRUE(text->IsInside(card) || isCovered || !area.Overlaps(paper))
                    << NameOf(*text) << " is cut by the card";
            }
            // Texts hidden under the card cannot clash with what is drawn on it, so they are
            // dropped before the comparison. The first loop has to see them before that.
            std::erase_if(texts,
                          [&](const Node* text) { return !text->IsInside(card) && AreaOf(*text).Overlaps(paper); });
            std::vector<const Node*> over = {&arrow};
            for (const Node* text : texts) {
                if (text->Find<Text>()->text == "Tap to play") over.push_back(text);
            }
            // The arrow and exactly one hint. Without this check a changed wording would leave the
            // hint out unnoticed.
            ASSERT_EQ(over.size(), 2);
            // Ten looks 0.08 seconds apart follow the arrow through 0.8 seconds of its bobbing, as
            // it may touch a text at one end only.
            for (int step = 0; step < 10; ++step) {
                EXPECT_THAT(Clashes(over, texts), IsEmpty());
                game->Wait(0.08f);
            }
        }
    }
}

TEST_F(StartPopupTest, HoweverThePopupClosesLevelAnswersAgain) {
    StartAtHome(12);
    // Looks the popup up at each call instead of holding a pointer to it across the rounds.
    const auto popup = [] { return &UI().popups->PopupStartLevel(); };
    const std::pair<const char*, std::function<void()>> kWays[] = {
        {"its close button", [&] { game->Tap("btnClose"); }},
        {"a plain hide", [&] { popup()->OnHideClick(); }},
        {"from outside", [&] { popup()->HideManual(); }},
    };
    for (const auto& [way, close] : kWays) {
        OpenPopup();
        close();
        game->Wait(1);
        ASSERT_THAT(game->Showing(), ElementsAre("ScreenDecoration")) << way;
        // The next round needs this button as well, since OpenPopup goes through it.
        EXPECT_TRUE(UI().ScreenDecoration().BtnPlay().IsEnabled()) << way;
    }
}

}  // namespace
}  // namespace Qelv
