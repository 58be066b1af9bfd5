/*
 * Drives the in-game debug panel as a tester would, by taps, typing and drags, and checks who may
 * open it and what its rows do to the running game. The fixture starts a developer, for whom the
 * panel can be opened at once, or a player, who meets a prompt after eight corner taps and needs
 * the day's code or a listed device. Rows are then pressed by their labels, and the effect is read
 * from the player's data, the game parameters or the screens. Several tests restart or reload
 * midway, since what outlives that differs: the unlock does not, a chosen test variant does.
 */
#include <filesystem>

#include "core/cheats/cheat_code.h"
#include "core/cheats/daily_code.h"
#include "core/cheats/debug_gui.h"
#include "core/cheats/show_fps.h"
#include "core/core.h"
#include "core/player/race_save_data.h"
#include "debug_panel_bot.h"
#include "engine/base/assets.h"
#include "engine/input/input.h"
#include "modes/tile_match/drive/tile_match_bot.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "platform/device/files.h"
#include "platform/device/http_client.h"
#include "platform/loopback_server.h"
#include "play/play_test.h"
#include "services/hub/services_controller.h"
#include "services/interfaces/data_service.h"
#include "temporary_folder.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

using enum ShowCheatCodeState;
using testing::Contains;
namespace fs = std::filesystem;

// Stands both in the settings the game reads and in the codes the tests compute; the two must be
// the same for a code to be accepted.
constexpr const char* kSecret = "open sesame";

// The panel and its bot are asked for at each use and not stored, because tests restart the game
// or reload its interface midway and a kept reference could outlive its object.
class DebugPanelTest : public PlayTest, public Shared {
protected:
    void StartAtHome(bool developer) {
        Start({.developer = developer, .scripts = {{"ads", "watched"}}}).SkipToLevel(12);
    }
    void StartOpen() {
        StartAtHome(true);
        Tester().Open();
    }
    void StartWithSecret() {
        // Written before the start, so that the game finds the secret when it comes up. The
        // doubled braces are fmt's way to write one, giving {"debugSecret": "open sesame"}.
        platform::WriteFile(dataDir + "/settings.json", fmt::format(R"({{"debugSecret": "{}"}})", kSecret));
        StartAtHome(false);
    }
    DebugPanelBot Tester() { return DebugPanelBot(*game); }
    static CheatCode& Panel() { return DebugPanelBot::Panel(); }
    static ShowCheatCodeState State() { return Panel().showCheatCodeState(); }
    static int Pushed(const std::string& eventName) { return Services().GetEventCount(eventName); }
    // Holds only what the search field lets through at the moment, so a row can drop out merely
    // because its label changed.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& item : Panel().VisibleItems()) labels.push_back(item->buttonText);
        return labels;
    }
    // Names what a tap could hit now, which makes it the measure of whether the panel covers the
    // game.
    std::vector<std::string> Reachable() const {
        std::vector<std::string> names;
        for (const auto& button : game->Buttons()) names.push_back(button.name);
        return names;
    }
    bool Reaches(const std::string& screen) {
        return game->WaitUntil([&] { return game->IsShowing(screen); });
    }
};

TEST(DailyCodeTest, IsSixDigitsOfTheKeyedHashOfTheUtcDate) {
    // The first and the last second of a day give the same code, so the time of day plays no part.
    // The code is text, which keeps its leading zero.
    EXPECT_EQ(GetOTPPassword(kSecret, {2026, 3, 10, 0, 0, 0}), "035838");
    EXPECT_EQ(GetOTPPassword(kSecret, {2026, 3, 10, 23, 59, 59}), "035838");
    EXPECT_FALSE(IsDailyCode("035838", "another secret", {2026, 3, 10, 12, 0, 0}));
}

TEST_F(DebugPanelTest, EightCornerTapsInARowOpenThePrompt) {
    StartAtHome(false);
    // Each round stops one tap short and then taps somewhere else, which must break the series. If
    // taps merely added up, the second round would already open the prompt.
    for (const Vec2 elsewhere : {Vec2(1, 1), Vec2(539, 1169), Vec2(1, 600)}) {
        Tester().TapCorner(7);
        game->TapAt(elsewhere);
    }
    Tester().TapCorner(7);
    EXPECT_EQ(State(), Hide);
    // The eighth tap in a row, made by hand at the very edge of the corner.
    game->TapAt({539, 1});
    game->Wait(1);
    EXPECT_EQ(State(), ShowPasswordInput) << "and with no secret, the empty field is no code";
    EXPECT_EQ(Pushed("open_cheat"), 1);
    EXPECT_THAT(Reachable(), testing::ElementsAre("Code", "Send", "Outside")) << "and nothing of the game under it";

    Tester().TapCorner(1);
    EXPECT_EQ(State(), Hide);
    Tester().TapCorner(7);
    EXPECT_EQ(State(), ShowPasswordInput) << "the tap that closed it was the first of the next series";
    // Sending the empty field closes the prompt without unlocking anything.
    Tester().Tap("Send");
    EXPECT_EQ(State(), Hide);
    EXPECT_FALSE(UI().isDebugUnlocked);
}

TEST_F(DebugPanelTest, OnlyTodaysCodeUnlocksItAndOnlyUntilTheGameEnds) {
    StartWithSecret();
    Tester().TapCorner(8);
    // Yesterday's code, made with the right secret, so only the date can be the reason for
    // refusing it.
    game->Type(GetOTPPassword(kSecret, Time::UtcNow().AddDays(-1)));
    EXPECT_EQ(State(), ShowPasswordInput);
    Tester().Tap("Outside");

    Tester().TapCorner(8);
    // The code is taken as soon as it is complete, without a press on Send, and the leading space
    // does no harm.
    game->Type(" " + GetOTPPassword(kSecret, Time::UtcNow()));
    ASSERT_EQ(State(), ShowCheatCode);
    EXPECT_TRUE(UI().isDebugUnlocked);
    EXPECT_EQ(Pushed("unlock_cheat"), 1);
    game->Wait(0.5f);
    Tester().Tap("Close");
    Tester().Open();

    // The unlock ends with the run: three taps bring up nothing, and the next five complete the
    // eight that lead back to the prompt.
    game->Restart();
    Tester().TapCorner(3);
    EXPECT_EQ(State(), Hide);
    Tester().TapCorner(5);
    EXPECT_EQ(State(), ShowPasswordInput);
}

TEST_F(DebugPanelTest, AFetchedAllowListSkipsRowsThatCannotBeUsed) {
    StartAtHome(false);
    // The rows are compared with the device's id, so it has to be requested before any list is
    // judged.
    Services().RequestUserIdfa();
    // Hands the routine a reply that is already complete, so the state can be read straight after
    // the call without a wait or a network.
    const auto opensWith = [&](const std::string& body) {
        const auto sheet = std::make_shared<platform::HttpReply>(platform::HttpReply{true, "", 200, body});
        Panel().StartRoutine(Panel().GetIDFAListTask(sheet));
        return State() == ShowCheatCode;
    };
    const std::string& id = Services().UserIDFA();
    EXPECT_FALSE(opensWith("<html>"));
    // Four unusable rows: an empty one, one that holds the id but is too short, one with a blank
    // name, and one with a name but no id.
    EXPECT_FALSE(opensWith(fmt::format(R"([[], ["{0}"], [" ", "", "", "{0}"], ["Bo", "", "", ""]])", id)));
    // The short row must not keep the good one after it from being read. This case stands last
    // because an opened panel would turn the later answers true as well.
    EXPECT_TRUE(opensWith(fmt::format(R"([["short"], ["Ann", "", "", "{}"]])", id)));
}

TEST_F(DebugPanelTest, TheGameNeverFetchesTheAllowListThroughTheProxy) {
    platform::LoopbackServer proxy;
    StartAtHome(false);
    Services().RequestUserIdfa();
    // The address points at the local server, so a fetch that did go out would show up in its
    // request count.
    Panel().StartRoutine(Panel().GetIDFAListTask(proxy.host + "/spreadsheets/d/IDS/edit"));
    game->Wait(1);
    EXPECT_EQ(proxy.RequestCount(), 0);
    EXPECT_NE(State(), ShowCheatCode);
}

TEST_F(DebugPanelTest, AListedDeviceNeedsNoCodeButAnUnknownIdMatchesNothing) {
    // On assets of its own, in which the list of devices can be changed.
    TemporaryFolder assets;
    for (const fs::path& entry : fs::directory_iterator(Assets::Path(""))) {
        const fs::path own = assets.Path() / entry.filename();
        // Only config is copied, so the list written below never touches the real assets;
        // everything else is merely linked. Without a recursive option, copy takes the files
        // directly inside config and not those of its subfolders.
        entry.filename() == "config" ? fs::copy(entry, own) : fs::create_symlink(entry, own);
    }
    const auto opensWith = [&](const char* idService, const std::string& list) {
        // The order matters: the id that fills the list is known only once the game has started,
        // and the list must be in place before the taps, after which the panel consults it.
        Start({.scripts = {{"advertising-id", idService}}}).SkipToLevel(12);
        Assets::SetRoot(assets.Path());
        const std::string text = fmt::format(fmt::runtime(list), Services().UserIDFA());
        platform::WriteFile(assets.Path() + "/config/PrebuildData.json", text);
        Tester().TapCorner(8);
        return State() == ShowCheatCode;
    };
    EXPECT_TRUE(opensWith("ok", R"(["someone", "{}"])"));
    EXPECT_FALSE(opensWith("ok", R"(["someone"])"));
    EXPECT_FALSE(opensWith("ok", R"({{"{}": true}})")) << "an unreadable list is no list";
    // With no id the placeholder becomes an empty string and the list ["someone", ""]. A plain
    // comparison would find the empty id in it, so it must be ruled out before the list is
    // searched.
    EXPECT_FALSE(opensWith("fail", R"(["someone", "{}"])")) << "an unknown id is empty, and matches nothing";
    EXPECT_EQ(State(), ShowPasswordInput);
}

TEST_F(DebugPanelTest, SetLevelOpensThatLevelAndAForcedWinLeadsToTheWinScreen) {
    StartOpen();
    Tester().Press("Set Level", "25");
    Tester().Tap("Close");
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanReach("m_btnPlay"); }));
    EXPECT_TRUE(game->IsShowing("PopupStartLevel"));
    EXPECT_THAT(game->Texts(), Contains("Level 25"));
    game->TapWhenReady("m_btnPlay");
    game->Wait(3);
    ASSERT_TRUE(game->IsShowing("ScreenInGameStuffMode"));

    Tester().Open();
    Tester().Press("Set LEVEL_WIN");
    Tester().Tap("Close");
    EXPECT_TRUE(Reaches("ScreenLevelWin"));
    EXPECT_EQ(PlayerData().levelStuff, 25);
    // Long enough for the level's clock to run out if the win had not stopped it.
    game->Wait(400);
    EXPECT_FALSE(game->IsShowing("PopupOutOfTime")) << "the level's clock has stopped";
}

TEST_F(DebugPanelTest, TheTileRowsCountTheLevelInPlayWhenPressed) {
    StartOpen();
    EXPECT_THAT(Labels(), testing::IsSupersetOf({"Layer: 0", "Tile Type: 0", "Tile Level Count: 0"}))
        << "no tile level yet";
    Tester().Tap("Close");
    PlayerData().level = 60;
    DealNextStartAsFirstPlay();
    RaiseEvent(EventList::GamePlay::NEW_GAME);
    ASSERT_TRUE(game->WaitUntil([] { return IsTileLevelShown() && Pool::Require<TileMatchGroup>().isPlaying; }, 5));
    const TileMatchGroup& board = Pool::Require<TileMatchGroup>();
    // Tiles that share a face share an id, so the size of the set is the number of types and not
    // of tiles.
    std::set<int> faces;
    for (const auto& tile : board.Plan().tiles) faces.insert(tile.id);

    Tester().Open();
    // The expected numbers come from the board in play and not from constants, so the test holds
    // for whatever level is dealt.
    const std::pair<std::string, std::string> kRows[] = {
        {"Layer: 0", fmt::format("Layer: {}", board.Plan().TotalLayer)},
        {"Tile Type: 0", fmt::format("Tile Type: {}", faces.size())},
        {"Tile Level Count: 0", fmt::format("Tile Level Count: {}", board.Board()->Board().size())},
        {"Tile Stack Count: 0", "Tile Stack Count: 0"},
    };
    for (const auto& [before, after] : kRows) {
        Tester().Press(before);
        // Found again by its new label; pressing it once more counts the same.
        Tester().Press(after);
        EXPECT_THAT(Labels(), Contains(after));
    }
}

TEST_F(DebugPanelTest, AnInputThatIsRefusedChangesNothing) {
    StartOpen();
    // Gold is brought below zero first, so that adding -2147483648 further down would go past the
    // lowest 32-bit number.
    Tester().Press("Add Gold", "-1000000");
    EXPECT_LT(PlayerData().gold, 0);
    // One picture of everything the rows below could touch, with the game parameters as JSON so
    // that a change to any written field shows.
    const auto everything = [&] {
        return std::tuple(PlayerData().levelStuff, PlayerData().gold, ToJson(Game()), Time::Scale(), game->Showing());
    };
    const auto before = everything();
    // The refusals differ in kind: text that is no number or only begins as one, a level below the
    // first, a fraction where a whole number is due, and numbers out of range. 9999999999 does not
    // fit 32 bits and 1e300 does not fit a float, while 1e30 would fit one and is still no time
    // scale.
    const std::pair<const char*, const char*> cases[] = {
        {"Set Level", "abc"},
        {"Set Level", "0"},
        {"Set Level", "25x"},
        {"Set Level", "2.5"},
        {"Time Scale", "-1"},
        {"Time Scale", "nan"},
        {"Time Scale", "1e30"},
        {"Add Gold", "-2147483648"},
        {"Game/goldReward", "1.5"},
        {"Game/goldReward", "9999999999"},
        {"Game/moveSpeedItem", "1e300"},
    };
    for (const auto& [label, typed] : cases) {
        Tester().Press(label, typed);
        EXPECT_TRUE(everything() == before) << label << " " << typed;
    }
}

TEST_F(DebugPanelTest, AFlippedFlagHoldsFromItsNextReading) {
    StartOpen();
    // The label is searched for in order to be pressed and stays in the search field; once the
    // flag flips, the label ends in False and the list is empty.
    Tester().Press("Game/isHaveStartLevelPopup: True");
    EXPECT_THAT(Labels(), testing::IsEmpty()) << "it no longer matches the search";
    Tester().Press("Game/movingShelfSpeed", "0.25");
    EXPECT_EQ(Game().movingShelfSpeed, 0.25f);
    // With the flag off, the chosen level must open directly, where it would otherwise stop at the
    // start popup.
    Tester().Press("Set Level", "25");
    Tester().Tap("Close");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    game->Wait(3);
    EXPECT_FALSE(game->IsShowing("PopupStartLevel"));
}

TEST_F(DebugPanelTest, ChoosingATestAndAVersionGivesThatVariantsFlags) {
    StartOpen();
    Tester().Choose("AB Test Config", "AB_20241111");
    Tester().Choose("AB Test Version", "AB_20241111_v1");
    EXPECT_FALSE(Game().isHaveLuckyWheelStuff);
    Tester().Choose("AB Test Version", "AB_20241111_v2");
    EXPECT_TRUE(Game().isHaveLuckyWheelStuff);

    // The editor was built before Game was replaced.
    Tester().Press("Game/isHaveLuckyWheelStuff: True");
    EXPECT_FALSE(Game().isHaveLuckyWheelStuff);
    // The chosen variant outlives the restart and sets the flag to true again; the flip made by
    // hand does not.
    game->Restart();
    EXPECT_TRUE(Game().isHaveLuckyWheelStuff);
}

TEST_F(DebugPanelTest, AFullResetLeavesANewInstall) {
    StartOpen();
    // Like a feature that saves on its way out without asking.
    struct LateSaver : Component {
        void OnApplicationQuit() override { Services().DataSecure().SetInt("Late", 1); }
    };
    // Has to be in the scene before the reset, so that its save on quitting competes with the
    // clearing. The missing key at the end shows that the clearing had the last word.
    Scene::Create("LateSaver").Add<LateSaver>();
    Tester().Press("RESET Player Data!!!!!");

    EXPECT_TRUE(game->WaitUntil([&] { return game->CanReach("btnAccept"); }));
    game->AcceptConsent();
    EXPECT_EQ(PlayerData().session, 1);
    EXPECT_EQ(PlayerData().levelStuff, 0);
    EXPECT_TRUE(Services().IsNewInstall());
    EXPECT_FALSE(Services().DataSecure().HasKey("Late"));
}

TEST_F(DebugPanelTest, TheOtherResetKeepsTheAbTestAndClearsEvenRecordsThatWereNotLoaded) {
    StartOpen();
    // Put straight into storage, past the object that normally loads it, so a reset that clears
    // only loaded records would leave the 5 behind.
    Services().DataSecure().SetString("RACE_DATA_SECRET", R"({"raceCount": 5})");
    Tester().Choose("AB Test Config", "AB_20241216");
    Tester().Choose("AB Test Version", "AB_20241216_v2");
    Tester().Press("RESET Player Data but same AB test");

    EXPECT_FALSE(game->CanReach("btnAccept"));
    EXPECT_EQ(PlayerData().session, 1);
    EXPECT_EQ(PlayerData().levelStuff, 0);
    // The race has started afresh, and may have written its new record already.
    EXPECT_EQ(Pool::Require<RaceSaveData>().raceCount, 0);
    // This flag comes from the variant chosen above, so it shows that the test group was kept
    // while the progress went.
    EXPECT_TRUE(Game().isHaveLeaderboardV3);
}

TEST_F(DebugPanelTest, ReopeningAndReloadingPileNothingUp) {
    StartOpen();
    const size_t count = Labels().size();
    Tester().Press("Game/isTestTimeOut: False");
    Tester().Press("Toggle NoAds");
    Tester().Press("Toggle Game Params");
    Tester().TypeInto("Search", "\b");
    EXPECT_THAT(Labels(), Contains("Toggle Game Params: False"));
    EXPECT_THAT(Labels(), testing::Not(Contains(testing::StartsWith("Game/"))));
    Tester().Tap("Close");

    // This handle turns false once its object is destroyed, which is how the test knows that the
    // space bar really reloaded the interface.
    const Ref<UIGroup> oldUi = UI();
    game->Type(" ");
    game->Wait(2);
    ASSERT_FALSE(oldUi);
    // Read after the reload and before the panel opens, so that exactly one more push is due, not
    // one for each panel there has been.
    const int pushes = Pushed("unlock_cheat");
    Tester().Open();
    // An equal count means both that no row was added twice and that the rows hidden before the
    // reload are back.
    EXPECT_EQ(Labels().size(), count);
    EXPECT_EQ(Pushed("unlock_cheat"), pushes + 1);
    EXPECT_TRUE(UI().isDebugUnlocked);
}

TEST_F(DebugPanelTest, SpaceReloadsNeitherForAPlayerNorWhileTyping) {
    StartAtHome(false);
    Ref<UIGroup> ui = UI();
    game->Type(" ");
    EXPECT_TRUE(ui);

    StartOpen();
    // A second game was started, so the handle is taken again; the old one belonged to the first.
    ui = UI();
    // The space in this text would reload the interface if the key reached the game while the
    // field is being typed into. The mixed case shows that the search ignores case.
    Tester().TypeInto("Search", "ReSeT p");
    EXPECT_TRUE(ui);
    EXPECT_THAT(Labels(), testing::ElementsAre("RESET Player Data!!!!!", "RESET Player Data but same AB test"));
}

TEST_F(DebugPanelTest, ADragScrollsWithoutPressingAndClosingLiftsNobodyElsesBlock) {
    StartOpen();
    // The drag begins on the row that would wipe everything, so counting it as a press could not
    // go unnoticed.
    const Vec2 from = gui::PlaceOf("RESET Player Data!!!!!").value();
    game->Drag(from, from - Vec2(0, 500));
    game->Wait(0.5f);
    EXPECT_EQ(State(), ShowCheatCode);
    EXPECT_FALSE(gui::PlaceOf("Show Reporter"));

    // A second block, held by the interface itself. Closing the panel may lift only the panel's
    // own, so nothing can be reached until this one is lifted too.
    Input::SetBlocked(UI(), true);
    Tester().Tap("Close");
    EXPECT_THAT(game->Buttons(), testing::IsEmpty());
    Input::SetBlocked(UI(), false);
    EXPECT_THAT(game->Buttons(), testing::Not(testing::IsEmpty()));
}

TEST_F(DebugPanelTest, WhileItShowsTheDriverSeesAndTapsItsWidgetsByName) {
    StartOpen();
    EXPECT_THAT(Reachable(), testing::IsSupersetOf({"Close", "Search", "Show Reporter"}));
    EXPECT_THAT(Reachable(), testing::Not(Contains("btnPlay")));
    const auto buttons = game->Buttons();
    const auto close = std::ranges::find(buttons, "Close", &Driver::Reachable::name);
    ASSERT_NE(close, buttons.end());
    // A finger-sized button in the top left of the window, with the panel's width of 1080 over the window's 540.
    EXPECT_EQ(close->size, Vec2(gui::kCloseWidth, gui::kRowHeight) / 2.0f);
    // The window is 540 wide, so 270 is its middle.
    EXPECT_LT(close->position.x, 270);
    EXPECT_THAT(Do("ui"), testing::HasSubstr(R"({"name":"Close",)"));

    Do("tap Close");
    game->Wait(0.5f);
    EXPECT_EQ(State(), Hide);
    EXPECT_TRUE(game->CanReach("btnPlay"));
}

TEST_F(DebugPanelTest, EveryItemCanBePressedAsItStands) {
    StartOpen();
    EXPECT_EQ(Panel().showFps->Line(), "0.0 ms (0 fps)");
    // A dropdown without a single choice; pressing it must do no harm.
    Panel().AddCheatCodeButtonWithDropdown("Empty");
    for (const auto& item : Panel().VisibleItems()) {
        // A copy, because pressing an item may change its label.
        const std::string label = item->buttonText;
        // The resets would start the game over in the middle of the loop.
        if (label.starts_with("RESET") || label.starts_with("Game/")) continue;
        if (item->type == CheatCodeType::ButtonWithDropdown && label != "Empty") continue;
        Tester().Press(label);
        if (State() != Hide) continue;
        Tester().Tap("Close");  // the log viewer's
        Tester().Open();
    }
    // One second over 60 frames is 16.7 ms. The time scale is 2 by now, so a line worked out from
    // scaled time would show other numbers.
    EXPECT_EQ(Panel().showFps->Line(), "16.7 ms (60 fps)") << "whatever the time scale";
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_TRUE(Services().IsNoAds());
}

TEST_F(DebugPanelTest, ATrialErrorIsCaughtAndThePanelGoesOn) {
    StartOpen();
    // The errors are provoked on purpose, so their log lines are dropped.
    Log::SetSink([](LogLevel, const std::string&) {});
    for (const char* kind : {"Exception", "OutOfRange", "Null"}) Tester().Choose("Create Exception!!!!!", kind);
    EXPECT_EQ(CaughtFailures(), 3);
    // The panel must still answer a tap after the third error.
    Tester().Tap("Close");
    EXPECT_EQ(State(), Hide);
}

}  // namespace
}  // namespace Qelv
