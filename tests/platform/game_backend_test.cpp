#include "engine/scene/scene.h"
#include "platform/platform_test.h"
#include "platform/standins/backend_accounts.h"
#include "seed_backend/playfab_server_controller.h"

namespace platform {
namespace {

using namespace testing;

class GameBackendTest : public PlatformTest {
protected:
    void Login() { device->Backend().LoginWithDevice({.deviceId = "phone", .createAccount = true}, {}); }

    std::vector<LeaderboardEntry> Page(int start) {
        std::vector<LeaderboardEntry> page;
        // The callback writes to a local, so the answer has to arrive in the frame run below,
        // before the function returns. Without an answer the page stays empty.
        device->Backend().GetLeaderboard("best_level", start, 100, {[&](const auto& entries) { page = entries; }});
        Frames();
        return page;
    }
};

TEST_F(GameBackendTest, AStatisticEventRanksThePlayerAcrossRestarts) {
    EXPECT_THAT(Page(0), IsEmpty()) << "nobody is logged in";
    Login();
    device->Backend().UpdateDisplayName("Ada", {});
    // The score is meant to beat the rivals, so that the player's place in the list is known: the
    // first.
    device->Backend().WritePlayerEvent("update_statistic", R"({"stat_name":"best_level","value":5000})", {});
    Frames();

    Restart();
    Login();
    const auto first = Page(0);
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(first[0].DisplayName, "Ada");
    EXPECT_TRUE(std::ranges::is_sorted(first, std::greater(), &LeaderboardEntry::StatValue));
    const auto second = Page(100);
    // The board holds the rivals and the one player, and the first page took 100 of them.
    ASSERT_EQ(second.size(), BackendAccounts::kRivalCount + 1u - 100);
    // Positions count from 0, so the second page starts at 100.
    EXPECT_EQ(second[0].Position, 100);
}

// The stand-in reads its players beside the game's frames; what it has to say of a bad row still reaches the log.
TEST_F(GameBackendTest, AnUnreadablePlayerIsSkippedAndSaidSoInTheLog) {
    Login();
    Frames();
    {
        // The inner block closes this store before the restart reads the file again.
        PreferenceStore file(folder.File("backend.db"), Durability::Cached);
        file.SetString("0123456789abcdef", "{not json");
        ASSERT_TRUE(file.Flush());
    }
    Restart();
    bool isLoggedIn = false;
    device->Backend().LoginWithDevice({.deviceId = "phone"}, {[&](const LoginResult&) { isLoggedIn = true; }});
    Frames();
    // The bad row costs only itself: the player who was stored beside it can still log in.
    EXPECT_TRUE(isLoggedIn);
    EXPECT_EQ(LinesWith("skips the unreadable player 0123456789abcdef"), 1);
}

TEST_F(GameBackendTest, ServerCallsNeedTheKey) {
    const auto accepts = [&](const std::string& key) {
        bool accepted = false;
        // Only the success callback is given, so a refusal shows as the flag staying false.
        device->BackendServer().LoginWithCustomId(key, "someone", {[&](const LoginResult&) { accepted = true; }});
        Frames();
        return accepted;
    };
    // No server key has been set in the settings yet. After the restart one is, and just the
    // matching key is accepted.
    EXPECT_FALSE(accepts(""));
    Restart(R"({"backendServerKey": "open sesame"})");
    EXPECT_FALSE(accepts("open barley"));
    EXPECT_TRUE(accepts("open sesame"));
}

TEST_F(GameBackendTest, TheSeederWaitsOutAThrottleAndAddsEveryPlayer) {
    Restart(R"({"backendServerKey": "open sesame"})");
    device->Script("backend", "throttle");
    // The scene owns the seeder, and the frames run by Wait drive it together with the backend.
    auto& seeder = engine::Scene::Create("Seeder").Add<Qelv::PlayfabServerController>();
    seeder.AddFakeUser();
    Wait(1);
    device->Script("backend", "ok");
    Wait(5);
    // Six seconds after the start there is still just the first, throttled attempt; half a second
    // later the same user is tried again.
    EXPECT_EQ(LinesWith("AddNewUser0"), 1);
    Wait(0.5f);
    EXPECT_EQ(LinesWith("AddNewUser0"), 2);
    Wait(180);

    int added = 0;
    // Reads the stored accounts directly. The limit of 5000 leaves room for the rivals, which the
    // name filter then skips.
    for (const auto& entry : BackendAccounts(folder.File("backend.db")).Board("win_streak", 0, 5000)) {
        if (!entry.DisplayName.starts_with("FakePlayer")) continue;
        ++added;
        ASSERT_THAT(entry.DisplayName, MatchesRegex("FakePlayer[0-9a-f]{10,14}"));
        ASSERT_THAT(entry.StatValue, AllOf(Ge(0), Le(998)));
    }
    EXPECT_EQ(added, 1001);
}

}  // namespace
}  // namespace platform
