/*
 * Gives named access to the run's objects by forwarding to Pool and Controllers, and holds no
 * copies, so a replaced object is seen at the next call. Only the choice of a level has logic of
 * its own: FindLevel() tries the boards added for modes, then the pool, then the scene, and both
 * Level() and LevelOfMode() build on it.
 */
#include "core/registry/shared.h"

#include "core/config/game_config.h"
#include "core/level/level_in_play.h"
#include "core/player/owed_payments.h"
#include "core/player/player_secret.h"
#include "core/state/game.h"
#include "engine/base/run_local.h"

namespace Qelv {

Game& Shared::Game() {
    return Pool::Get<Qelv::Game>();
}

PlayerSecret& Shared::PlayerData() {
    return Pool::Get<PlayerSecret>();
}

OwedPayments& Shared::OwedPayments() {
    return Pool::Get<Qelv::OwedPayments>();
}

GameConfig& Shared::Config() {
    return Pool::Get<GameConfig>();
}

ShopConfig& Shared::ShopConfigWCP() {
    // Goes through Config() each time, so the shop part always belongs to the configuration now in
    // the pool.
    return Config().shopConfig();
}

PlayerSecretDailyChallenge& Shared::DataDailyChallenge() {
    // Require needs its type only declared. Get, used above, checks the type's base class and may
    // construct it, so those types need their full headers.
    return Pool::Require<PlayerSecretDailyChallenge>();
}

UIGroup& Shared::UI() {
    return Pool::Require<UIGroup>();
}

GamePlayGroup& Shared::GamePlay() {
    return Pool::Require<GamePlayGroup>();
}

namespace {

// Boards added for particular modes, in the order they were added. They are held as Refs, so the
// list doesn't keep a board in use after the scene drops it.
struct ModeBoards {
    std::vector<Ref<LevelInPlay>> boards;
};

LevelInPlay* FindLevel() {
    auto& boards = RunLocal<ModeBoards>().boards;
    // Empty refs must go first, since the loop below calls through each one.
    std::erase_if(boards, [](const Ref<LevelInPlay>& board) { return !board; });
    for (const auto& board : boards) {
        // If two boards play the current mode, the one added first wins.
        if (board->PlaysMode(Shared::Game().gameMode)) return board.Get();
    }
    // This fallback takes the pool's board without asking for its mode.
    if (auto* level = Pool::Find<LevelInPlay>()) return level;
    // The last resort, for a level that was never registered. The result isn't stored, so the
    // scene is searched again at each call that gets this far.
    return Scene::Find<LevelInPlay>();
}

}  // namespace

void Shared::AddLevel(LevelInPlay& level) {
    // Nothing checks for duplicates, and no removal is needed: FindLevel() drops boards that are
    // gone.
    RunLocal<ModeBoards>().boards.emplace_back(level);
}

LevelInPlay& Shared::Level() {
    if (LevelInPlay* level = FindLevel()) return *level;
    // Reached once the pool and the scene have both come up empty, so that the caller gets the
    // error naming the type.
    return Pool::Require<LevelInPlay>();
}

LevelInPlay* Shared::LevelOfMode() {
    LevelInPlay* level = FindLevel();
    // The mode is checked again because FindLevel() may have fallen back to a board of another
    // mode. Level() would return that board, while this gives null.
    return level && level->PlaysMode(Game().gameMode) ? level : nullptr;
}

GoodSortGroup& Shared::GoodSortGroup() {
    // The gameplay root's board, which registers itself as it is built.
    return Pool::Require<Qelv::GoodSortGroup>();
}

ServicesController& Shared::Services() {
    // This and the accessors below read the controllers' registry, where a missing or destroyed
    // controller throws. The lookup needs only a declaration, so no controller header is included
    // here.
    return Controllers::Get<ServicesController>();
}

AdsController& Shared::AdsController() {
    return Controllers::Get<Qelv::AdsController>();
}

CollectionController& Shared::CollectionController() {
    return Controllers::Get<Qelv::CollectionController>();
}

DailyChallengeController& Shared::DailyChallenge() {
    return Controllers::Get<DailyChallengeController>();
}

DailyRewardV2Controller& Shared::DailyRewardV2Controller() {
    return Controllers::Get<Qelv::DailyRewardV2Controller>();
}

DailyTask::DailyTaskController& Shared::DailyTaskController() {
    return Controllers::Get<DailyTask::DailyTaskController>();
}

EndlessTreasureController& Shared::EndlessTreasureController() {
    return Controllers::Get<Qelv::EndlessTreasureController>();
}

FakeLeaderboard::FakeLeaderboardController& Shared::FakeLeaderboardController() {
    return Controllers::Get<FakeLeaderboard::FakeLeaderboardController>();
}

InAppPurchaseController& Shared::InAppPurchaseController() {
    return Controllers::Get<Qelv::InAppPurchaseController>();
}

LevelController& Shared::LevelController() {
    // The key is the type named when the controller was added. One added under a derived type
    // isn't found under its base unless AddAs stored it so.
    return Controllers::Get<Qelv::LevelController>();
}

LiveController& Shared::LiveController() {
    return Controllers::Get<Qelv::LiveController>();
}

MasterPassController& Shared::MasterPassController() {
    return Controllers::Get<Qelv::MasterPassController>();
}

NotificationController& Shared::NotificationController() {
    return Controllers::Get<Qelv::NotificationController>();
}

PiggyBankController& Shared::PiggyBankController() {
    return Controllers::Get<Qelv::PiggyBankController>();
}

PlayfabController& Shared::PlayfabController() {
    return Controllers::Get<Qelv::PlayfabController>();
}

Race::RaceController& Shared::RaceController() {
    return Controllers::Get<Race::RaceController>();
}

ShopController& Shared::ShopController() {
    return Controllers::Get<Qelv::ShopController>();
}

SoundController& Shared::SoundController() {
    return Controllers::Get<Qelv::SoundController>();
}

TreasureIslandController& Shared::TreasureIslandController() {
    return Controllers::Get<Qelv::TreasureIslandController>();
}

UserSegmentController& Shared::UserSegmentController() {
    return Controllers::Get<Qelv::UserSegmentController>();
}

}  // namespace Qelv
