/*
 * The tests change the player's record, a module's data and the owed payments, have them saved,
 * and launch again to see what comes back. A witness object counts how often it is encoded, which
 * shows when a save happens. Saves are made within the frame at first; with durableSaves set they
 * are encoded beside it, from the state at the time of the request. A launch without a Quit before
 * it stands for a sudden end, after which only written data is left.
 */
#include "core/hub_scene_test.h"
#include "core/player/owed_payments.h"
#include "platform/device/preference_store.h"
#include "services/modules/base_game_module_controller.h"
#include "services/modules/empty_module.h"

namespace Qelv {
namespace {

/// Counts how often it is written.
struct Witness {
    int writes = 0;

    void Fields(FieldTable& table) {
        // A computed field is evaluated when the object is encoded, so the count rises as a side
        // effect of each write.
        table.AddComputed("writes", [this] { return ++writes; });
    }
};

struct Module : BaseGameModuleController<Empty, _EmptyConfig> {
    std::string KEY_DATA_SAVE() const override { return "Module.DATA_SAVE"; }
};

class SavingTest : public HubSceneTest {
protected:
    SavingTest() {
        Launch();
        // The registration is made on the controller of the current scene, so a test that launches
        // again has to repeat it if it still needs the witness.
        Data().SetAutoSaveObject("witness", witness);
    }
    // Adds another module to the current scene on each call. Called after a Launch, it shows what
    // was read back from storage.
    static Empty& ModuleSave() { return Scene::Create("module").Add<Module>().DataSave(); }

    std::shared_ptr<Witness> witness = std::make_shared<Witness>();
};

TEST_F(SavingTest, TheRequestsOfOneFrameWriteOnceAndOnlyAPauseWritesUnasked) {
    for (int i = 0; i < 3; ++i) RaiseEvent(EventList::SAVE_DATA);
    // A request writes nothing by itself. The three are answered by one write in the frames that
    // follow, and the remaining frames add none.
    EXPECT_EQ(witness->writes, 0);
    Frames(5);
    EXPECT_EQ(witness->writes, 1);
    // The pause writes at once, with no frame in between, as the app may not get another one.
    // Coming back writes nothing.
    runtime->SetPaused(true);
    EXPECT_EQ(witness->writes, 2);
    runtime->SetPaused(false);
    EXPECT_EQ(witness->writes, 2);
}

TEST_F(SavingTest, ARestartFindsEverythingAsItWas) {
    EXPECT_EQ(PlayerData().session, 1);
    EXPECT_EQ(LinesWith("AB Test: "), 1);
    PlayerData().AddGold(120);
    PlayerData().AddItem(-2, RewardType::HintStuff);
    PlayerData().SetMusicState(false);
    ModuleSave().emptyData = 5;
    runtime->Quit();
    // Copied before the launch replaces the record. The launch itself counts a session, so that is
    // the one field expected to differ.
    PlayerSecret expected = PlayerData();
    expected.session = 2;
    const std::string flags = ToJson(Game());

    Launch();
    EXPECT_EQ(ToJson(PlayerData()), ToJson(expected));
    EXPECT_EQ(PlayerData().numHintStuff, 1);
    EXPECT_EQ(ToJson(Game()), flags);
    EXPECT_EQ(ModuleSave().emptyData, 5);
    EXPECT_EQ(LinesWith("AB Test: "), 1);
}

TEST_F(SavingTest, AResetIsNotWrittenOverByTheRunningGame) {
    PlayerData().gold = 50;
    ModuleSave().emptyData = 5;
    Data().SaveData();
    // Both the request and the Quit below would otherwise write the running game's 50 gold over
    // the emptied record. The flag has to be set before either of them.
    Game().isDebugReset = true;
    Services().DataSecure().SetObject(DataController::PLAYER_DATA_KEY, std::string());
    Data().ClearAllAutoSaveObject();
    RaiseEvent(EventList::SAVE_DATA);
    Frames();
    runtime->Quit();

    Launch();
    EXPECT_EQ(PlayerData().gold, 0);
    EXPECT_EQ(PlayerData().session, 1);
    EXPECT_EQ(ModuleSave().emptyData, 0);
}

TEST_F(SavingTest, WhatIsOwedIsKeptBesideThePlayersRecordWhereOlderSavesHadTheScene) {
    // Here the scene is still part of the player's record. The launch has to move it to the owed
    // payments, and the next save must no longer write it with the player.
    Services().DataSecure().SetString(DataController::PLAYER_DATA_KEY,
                                      R"({"gold":70,"unpaidDecorationScene":"Autumn","levelStuff":4})");
    Services().SaveData();
    Launch();
    EXPECT_EQ(PlayerData().gold, 70);
    EXPECT_EQ(OwedPayments().unpaidDecorationScene, DecorationScene::Autumn);

    OwedPayments().winReward = WinReward{.gold = 25, .goldAction = "endgame", .hammers = 1};
    RaiseEvent(EventList::SAVE_DATA);
    Frames();
    EXPECT_THAT(Services().DataSecure().GetString(DataController::PLAYER_DATA_KEY, ""),
                testing::Not(testing::HasSubstr("unpaidDecorationScene")));
    // A sudden end: only what was written remains.
    Launch();
    EXPECT_EQ(OwedPayments().unpaidDecorationScene, DecorationScene::Autumn);
    EXPECT_EQ(ToJson(OwedPayments().winReward), R"({"gold":25,"goldAction":"endgame","hammers":1,"piggyCoins":0,)"
                                                R"("wheelPoints":0,"eventWins":0,"treasureWins":0})");

    OwedPayments().unpaidDecorationScene.reset();
    // Drops the win reward although it had already been written. The player's gold has a key of
    // its own and stays.
    Data().ClearAllAutoSaveObject();
    Launch();
    EXPECT_FALSE(OwedPayments().winReward);
    EXPECT_EQ(PlayerData().gold, 70);
}

TEST_F(SavingTest, ASaveBesideTheFrameKeepsEveryRecordAsItStoodWhenAsked) {
    // The fixture has already launched without this setting, so the scene is made again under it
    // and the witness registered anew.
    durableSaves = true;
    Launch();
    Data().SetAutoSaveObject("witness", witness);
    Empty& module = ModuleSave();
    PlayerData().gold = 40;
    module.emptyData = 5;
    RaiseEvent(EventList::SAVE_DATA);
    Frames();
    // Changed while the records are encoded: this belongs to the next save.
    PlayerData().gold = 60;
    module.emptyData = 7;
    Data().FinishSaveBesideTheFrame(true);
    EXPECT_EQ(witness->writes, 0) << "the frame encoded a copy, not the record itself";
    // The finished save still has to get from the store to the disk, or the launch below would not
    // find it.
    ASSERT_TRUE(platform::Platform::Current().Prefs().Flush());

    // A sudden end: what was asked for is on the disk, the player's record and the features' together.
    Launch();
    EXPECT_EQ(PlayerData().gold, 40);
    EXPECT_EQ(ModuleSave().emptyData, 5);
}

TEST_F(SavingTest, SavesBesideTheFrameKeepThePerLevelCountersAsTheyStoodWhenAsked) {
    using enum HelperType;
    using AddType = PlayerSecret::AddType;
    durableSaves = true;
    Launch();
    PlayerSecret& player = PlayerData();
    const auto use = [&](HelperType helper, int level) {
        player.AddLevelTrackingData(GameType::Stuff, helper, level, -1, -1, AddType::useHelper);
    };
    for (int level = 1; level <= 30; ++level) use(StuffHint, level);
    // Each round changes the counters in its own way before the save is asked for, and once more while it is encoded.
    const std::vector<std::pair<const char*, Action>> rounds{
        {"the first save of the run", [] {}},
        {"a count added to a level", [&] { use(StuffFreeze, 12); }},
        {"a new level", [&] { use(StuffAddTime, 31); }},
        {"a count changed through the entry",
         [&] { ++player.GetLevelTrackingData(GameType::Stuff, 5, -1, -1).playTime; }},
        {"a count edited field by field",
         [&] {
             // Goes through the field table before the entry is changed directly, so no counter
             // method is told of the change. The next save has to contain it all the same.
             FieldsOf(player);
             player.LevelTrackingDatas->begin()->second.playTime = 9;
         }},
        {"a record copied over the player's",
         [&] {
             PlayerSecret other = player;
             other.LevelTrackingDatas->erase(other.LevelTrackingDatas->begin());
             player = other;
         }},
        {"nothing but the gold", [&] { ++player.gold; }},
    };
    for (const auto& [change, apply] : rounds) {
        SCOPED_TRACE(change);
        apply();
        Data().SaveBesideTheFrame();
        // Taken before the extra use of level 3, so the stored text must equal it without that
        // use. The use belongs to the save of the next round.
        const std::string asked = ToJson(player.Snapshot());
        use(StuffHint, 3);
        Data().FinishSaveBesideTheFrame(true);
        EXPECT_EQ(Services().DataSecure().GetString(DataController::PLAYER_DATA_KEY, ""), asked);
    }
    ASSERT_TRUE(platform::Platform::Current().Prefs().Flush());
    const auto expected = player.LevelTrackingDatas;
    // One use from filling the 30 levels and one from each of the seven rounds.
    ASSERT_EQ(expected->at(LevelKey{GameType::Stuff, 3, -1, -1}.ToString()).useHelperNumber.at(StuffHint), 1 + 7);

    // The extra use of the last round came after its save was asked for, so it takes one more save
    // to bring it to the disk.
    RaiseEvent(EventList::SAVE_DATA);
    Frames();
    Data().FinishSaveBesideTheFrame(true);
    ASSERT_TRUE(platform::Platform::Current().Prefs().Flush());
    Launch();
    EXPECT_EQ(PlayerData().LevelTrackingDatas, expected);
}

TEST_F(SavingTest, ASaveOfTheWrongShapeIsSetAsideAndNotHalfRead) {
    // The gold is readable and the lives are not. The record is refused as a whole, so the gold is
    // 0 and not 900, and the text is kept under a second key.
    const std::string broken = R"({"gold":900,"lives":"many"})";
    Services().DataSecure().SetString(DataController::PLAYER_DATA_KEY, broken);
    Services().SaveData();

    Launch();
    EXPECT_EQ(PlayerData().gold, 0);
    EXPECT_EQ(Services().DataSecure().GetString("PlayerData.unreadable", ""), broken);
}

}  // namespace
}  // namespace Qelv
