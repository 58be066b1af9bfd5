#pragma once

#include "core/registry/controllers.h"
#include "core/registry/pool.h"
#include "core/state/game_enums.h"

namespace Qelv {

class AdsController;
class CollectionController;
class DailyChallengeController;
class DailyRewardV2Controller;
class DataController;
class EndlessTreasureController;
class Game;
class GameConfig;
class GamePlayGroup;
class GoodSortGroup;
class InAppPurchaseController;
class LevelController;
class LevelInPlay;
class LiveController;
class MasterPassController;
class OwedPayments;
class NotificationController;
class PiggyBankController;
class PlayerSecret;
class PlayerSecretDailyChallenge;
class PlayfabController;
class ServicesController;
class ShopConfig;
class ShopController;
class SoundController;
class TreasureIslandController;
class UIGroup;
class UserSegmentController;
namespace DailyTask {
class DailyTaskController;
}
namespace FakeLeaderboard {
class FakeLeaderboardController;
}
namespace Race {
class RaceController;
}

/// The shared objects and feature controllers by name. Behaviours inherit these accessors; any other class may derive
/// from this one too, or write `Shared::Game()`. Each throws when the thing is missing: to test for that, use
/// `Controllers::Find<Qelv::X>()` or `Pool::Find<Qelv::X>()`. Where an accessor hides its type's name, the type is
/// spelled with its namespace.
struct Shared {
    static Qelv::Game& Game();
    static PlayerSecret& PlayerData();
    /// Saved with the player's record.
    static Qelv::OwedPayments& OwedPayments();
    static GameConfig& Config();
    static ShopConfig& ShopConfigWCP();
    static PlayerSecretDailyChallenge& DataDailyChallenge();

    static UIGroup& UI();
    static GamePlayGroup& GamePlay();
    /// The level in play, whatever its mode. Throws when there is no board.
    static LevelInPlay& Level();
    /// A mode's board that is not the one kept in the pool: Level() prefers the board that plays the current mode.
    static void AddLevel(LevelInPlay& level);
    /// The same, or null when the mode being played has no board here.
    static LevelInPlay* LevelOfMode();
    /// The board that plays that mode, whichever is played now; null when there is none.
    static LevelInPlay* LevelOfMode(GameMode mode);
    static Qelv::GoodSortGroup& GoodSortGroup();

    static ServicesController& Services();
    static Qelv::AdsController& AdsController();
    static Qelv::CollectionController& CollectionController();
    static DailyChallengeController& DailyChallenge();
    static Qelv::DailyRewardV2Controller& DailyRewardV2Controller();
    static DailyTask::DailyTaskController& DailyTaskController();
    static Qelv::EndlessTreasureController& EndlessTreasureController();
    static FakeLeaderboard::FakeLeaderboardController& FakeLeaderboardController();
    static Qelv::InAppPurchaseController& InAppPurchaseController();
    static Qelv::LevelController& LevelController();
    static Qelv::LiveController& LiveController();
    static Qelv::MasterPassController& MasterPassController();
    static Qelv::NotificationController& NotificationController();
    static Qelv::PiggyBankController& PiggyBankController();
    static Qelv::PlayfabController& PlayfabController();
    static Race::RaceController& RaceController();
    static Qelv::ShopController& ShopController();
    static Qelv::SoundController& SoundController();
    static Qelv::TreasureIslandController& TreasureIslandController();
    static Qelv::UserSegmentController& UserSegmentController();
};

/// Marks the plain data objects.
struct IData {};
/// The accessors, under the name by which data objects know them.
using IDataExt = Shared;

}  // namespace Qelv
