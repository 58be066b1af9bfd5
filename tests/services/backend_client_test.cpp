/*
 * Drives the leaderboard client against a local account store and checks when it loads, what it
 * holds and what it leaves in the player's cache. Each run begins with StartRun, which carries
 * that cache over from the run before; Wait then lets time pass so that the loads can finish.
 */
#include "core/core.h"
#include "platform/platform_test.h"
#include "platform/standins/backend_accounts.h"
#include "services/backend/playfab_controller.h"

namespace Qelv {
namespace {

using Client = PlayfabController;
constexpr size_t kRivals = platform::BackendAccounts::kRivalCount;

class BackendClientTest : public platform::PlatformTest {
protected:
    /// A run that finds the cache which the last one left, as after a save.
    void StartRun(bool hasOnlineBoards, DateTime now = {2026, 3, 10, 1}) {
        // The cache has to be read before the new player replaces the old one. A first run finds
        // no player and starts from null.
        const std::string cache = Pool::Find<PlayerSecret>() ? ToJson(Shared::PlayerData().playfabSaveData) : "null";
        clock.local = now;
        Restart();
        log.clear();
        Pool::Set(std::make_shared<PlayerSecret>());
        ReadJson(cache, Shared::PlayerData().playfabSaveData);
        Shared::PlayerData().levelStuff = 5000;
        Shared::Game().isHaveLeaderboardV3 = hasOnlineBoards;
        client = Scene::Create("Client").Add<Client>();
        client->BehaviourStart();
    }

    static size_t Held() { return Client::GetLeaderboard("best_level").size(); }
    static size_t Cached() { return Shared::PlayerData().playfabSaveData->LeaderboardData->at("best_level").size(); }

    Ref<Client> client;
};

TEST_F(BackendClientTest, WithTheFlagOffItLoadsAfterTenSecondsAndSendsNothing) {
    StartRun(false);
    Wait(9.9f);
    EXPECT_FALSE(Client::IsLoggedIn());
    Wait(0.5f);
    EXPECT_TRUE(Client::IsLeaderboardsLoaded());
    EXPECT_EQ(Held(), kRivals);
    EXPECT_EQ(Cached(), kRivals) << "the second page has to reach the cache too";
}

TEST_F(BackendClientTest, TheCacheServesUntilTheNextQuarterOfTheDay) {
    // The day is split at 6-hour marks: 05:30 still falls in the quarter of the 01:00 load and
    // loads nothing, while 06:01 starts the next one. The same time a day later loads again, so
    // the date counts too.
    const std::pair<DateTime, int> starts[] = {
        {{2026, 3, 10, 1}, 1}, {{2026, 3, 10, 5, 30}, 0}, {{2026, 3, 10, 6, 1}, 1}, {{2026, 3, 11, 6, 1}, 1}};
    for (const auto& [now, loads] : starts) {
        StartRun(true, now);
        Wait(1);
        EXPECT_EQ(LinesWith("Processing..."), loads) << now.ToIso();
        ASSERT_TRUE(Client::IsLeaderboardsLoaded());
        EXPECT_EQ(Client::GetLeaderboard("best_level").at(0).PlayerId, Client::PlayerPlayfabData()->PlayerId);
    }
}

TEST_F(BackendClientTest, OverlappingLoadsDoNotDoubleRows) {
    StartRun(true);
    Frames();
    Client::LoadLeaderboards();
    Client::LoadLeaderboards();
    Wait(1);
    // One row more than the rivals, the player's own; overlapping loads that appended their rows
    // would give a multiple.
    EXPECT_EQ(Held(), kRivals + 1);
}

TEST_F(BackendClientTest, AFailedLoadKeepsTheOldBoardsAndIsTriedAgain) {
    StartRun(false);
    Wait(11);
    StartRun(true, {2026, 3, 11});
    device->Script("backend", "fail-board win_streak");
    Wait(1);
    EXPECT_FALSE(Client::IsLeaderboardsLoaded());
    EXPECT_EQ(Held(), kRivals);
    EXPECT_EQ(Client::GetLeaderboard("win_streak").size(), kRivals);

    device->Script("backend", "ok");
    Wait(10);
    EXPECT_EQ(Cached(), kRivals + 1);
}

TEST_F(BackendClientTest, ALongBoardStopsAtAThousand) {
    {
        // The inner block destroys this store before the run starts.
        platform::BackendAccounts accounts(folder.File("backend.db"));
        for (int i = 0; i < 1000; ++i) accounts.Store({{std::to_string(i)}, {{"best_level", i}}});
    }
    StartRun(true);
    Wait(1);
    EXPECT_EQ(Held(), 1000u);
}

TEST_F(BackendClientTest, ATesterSeesAPaddedCopyAndAReloadStartsEmpty) {
    StartRun(true);
    Wait(1);
    Shared::Game().isLeaderboardV3CheatUser = true;
    // Index 999 exists only in the padded copy; the cache checked below keeps its real size.
    EXPECT_THAT(Client::GetLeaderboard("best_level").at(999).DisplayName, testing::MatchesRegex("FakeData .{5}"));
    EXPECT_EQ(Cached(), kRivals + 1);

    client->ReloadNewData();
    EXPECT_EQ(Held(), 0u);
    Wait(1);
    EXPECT_EQ(Cached(), kRivals + 1);
}

}  // namespace
}  // namespace Qelv
