#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/base_config.h"
#include "core/engine.h"
#include "core/registry/shared.h"
#include "core/state/game_enums.h"

namespace Qelv {
struct SheetTable;
}

namespace Qelv::FakeLeaderboard {

struct FakeLeaderboardConstants {
    static constexpr const char* FAKE_LB_DATA_SAVE = "FakeLeaderboardController.FAKE_LB_DATA_SAVE";
    /// Hours between two daily steps of the rivals.
    static constexpr int TIME_REFRESH_SCORE = 24;
    static constexpr int kTopCount = 50;
    static constexpr int kWeeklyRivals = 199;
    static constexpr int kSeasonDays = 7;
};

/// One row of a board: a rival made on the device, a player of the online boards, or the player.
struct FakeLeaderboardUserData {
    /// Place in the weekly view, 1 at the top.
    int index = 0;
    /// Place in the all-time or win-streak view, 1 at the top.
    int indexTop = 0;
    bool isMyUser = false;
    /// Shown as it came, never as markup: rivals of the online boards and the player type their own.
    std::string name;
    int star = 0;
    int winStreak = 0;
    int bestLevel = 0;
    bool hasAddedStar = false;
    bool hasUpdatedStarInDay = false;
    /// Empty offline.
    std::optional<std::string> countryCode;
    int avatar = 0;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, index, indexTop, isMyUser, name, star, winStreak, bestLevel, hasAddedStar,
                      hasUpdatedStarInDay, countryCode, avatar);
    }
};

/// What a place pays at a season's end. `rank` is the first and the last place it covers, joined by "-".
struct LeaderboardReward {
    int index = 0;
    std::string rank;
    int gold = 0, wand = 0, clean = 0, freeze = 0, rocket = 0, x2gold = 0, addTime = 0, superWand = 0, card = 0;

    bool isInRank(int place) const;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, index, rank, gold, wand, clean, freeze, rocket, x2gold, addTime, superWand, card);
        table.Limit(index, AtLeast(0)).Limit(gold, AtLeast(0)).Limit(card, AtLeast(0));
    }
};

/// The ending season's result, handed from the controller to the result popup.
struct FakeLeaderboardRewardData {
    DateTime rewardTime;
    int rank = 0;
    int star = 0;
    std::optional<LeaderboardReward> reward;
};

/// Three columns of name parts: a rival's name is one of each, from three rows drawn apart.
struct LeaderboardNameData {
    std::string name, mix, number;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, name, mix, number); }
};

/// The four weekly pictures of a month.
struct EventPictures {
    std::vector<std::string> pics;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, pics); }
};

/// The names, rewards and pictures of the weekly board.
class FakeLeaderboardDataConfig : public BaseConfig {
public:
    static constexpr int LEVEL_UNLOCK = 15;
    static constexpr int LEVEL_UNLOCK_V2 = 1;
    /// A name that is taken is drawn again, but not for ever: a short list can run out of names.
    static constexpr int kMaxNameDraws = 50;

    /// The badges of places 1 to 3.
    std::vector<std::string> m_sprRanks;
    std::vector<std::string> m_chestClose, m_chestCloseReward, m_chestOpen;
    std::vector<EventPictures> eventsPictures, eventsPicturesReward;
    std::vector<LeaderboardNameData> nameData;
    std::vector<LeaderboardReward> rewardData;
    std::string googleDocnamesDatasUrl, googleDocRewardDatasUrl;

    void Fields(FieldTable& table);
    /// Throws when the lists can't serve every row and place that they are asked for.
    void Check() const;

    std::string GeneratorNewName(const std::vector<FakeLeaderboardUserData>* otherPlayers) const;
    const LeaderboardReward* GetRewardByRank(int rank) const;
    const EventPictures& GetEventPictures(int month) const;
    const EventPictures& GetEventPicturesReward(int month) const;
    /// The sprite of a reward row's closed chest, or of the first when the row has none.
    const std::string& ChestOf(const std::vector<std::string>& chests, int index) const;

    /// The settings file at `path` as the sheet import fills its names and its rewards; the whole file is checked as
    /// the game loads it.
    static SheetTable NameSheet(const std::string& path);
    static SheetTable RewardSheet(const std::string& path);
    /// Fill the names and the rewards of the file at `path` from the two sheets that the settings link to. They
    /// run at edit time, in the sheet import tool; in the game they only log that.
    void SetNameDatasFromGoogleDoc(const std::string& path) const;
    void SetRewardDatasFromGoogleDoc(const std::string& path) const;
    /// Numbers the reward rows of the file at `path` 0, 1, 2 and on, in their order. Edit time only, too.
    static void SetRewardDatasFromGoogleDoc1(const std::string& path);
};

struct FakeLeaderboardExtenstion {
    /// The seven-day block of the month: days 1-7 are 1, and 29 to the month's end 5.
    static int WeekIndex(DateTime time);
    static std::string StringMonth(DateTime time);
    /// "2D 05:03:09".
    static std::string StringToDeadline(DateTime time, DateTime deadline);
    /// "2d 05h" above a day, "05:03" above an hour, "03:09" below; a passed end reads as zero.
    static std::string StringRemain(TimeSpan left);
};

/// The weekly board's record: three lists of rivals, the player's row and the season's clock. Lists are held from the
/// last place to the first.
class FakeLeaderboardDataSave : public IData {
public:
    bool isShowTut = false;
    bool isHaveNewEvent = false;
    bool isShowClaimHome = false;
    std::optional<std::vector<FakeLeaderboardUserData>> topPlayers;
    std::optional<std::vector<FakeLeaderboardUserData>> weeklyPlayers;
    std::optional<std::vector<FakeLeaderboardUserData>> topWinstreakPlayers;
    DateTime lastTime;
    DateTime startTournamentTime;
    bool isJoinedTournament = false;
    bool hasShowedFindingUser = false;
    std::optional<FakeLeaderboardUserData> userData;
    DateTime lastTimeUpdateTopPlayer;
    DateTime lastTimeUpdateTopWinStreakPlayer;
    bool isEditName = false;
    std::optional<std::vector<DateTime>> pictures;

    void Fields(FieldTable& table);

    void TopPlayersInit();
    void WeeklyPlayersInit(bool isNewSeason);
    void TopPlayersWinStreakInit();
    void ResetTournamentPlayers();
    void UpdateOtherPlayerScore(bool updateTopPlayer, bool updateWeekPlayer);
    void UpdateTopPlayersScore();
    void UpdateTopWinstreakPlayersScore();
    void UpdateOtherPlayerScoreOffline();
    bool IsNeedUpdateScore();
    bool IsNeedShowResult() const;
    bool isLastTimeFromOtherMonth() const;
    void StartNewSeason(bool updateLoginTime, bool resetTopPlayer);
    void InitSeason();
    FakeLeaderboardRewardData GetReward();
    void UpdateLastTime();
    bool AddStar(GameType gameType, bool addStar);
    int AddStar(int starAdd);

    std::optional<std::vector<FakeLeaderboardUserData*>> PlayersWeeklyContainPlayer();
    /// Copies of the weekly view, from the last place to the first, as it stands with the player holding
    /// `playerStar` trophies. The record is left as it is; empty without a season.
    std::vector<FakeLeaderboardUserData> WeeklyViewWithStars(int playerStar) const;
    std::optional<std::vector<FakeLeaderboardUserData>> PlayersTopContainPlayer();
    std::optional<std::vector<FakeLeaderboardUserData>> PlayersTopWinStreakContainPlayer();
    int CurrentRank();
    int IndexOfPlayer();
    int RealCurrentRank() const;

    std::vector<DateTime>& Pictures();
    bool PictureIsClaimed(int month, int year, int index);
    void PictureClaim(DateTime time);

    /// A row for the player, named "Player" and six letters or digits.
    static FakeLeaderboardUserData NewPlayerRow();

private:
    std::vector<FakeLeaderboardUserData> NewRivals(int count, const std::vector<FakeLeaderboardUserData>* against);
};

/// The frame the player chose for the avatar. Saved under a key of its own, in the same write as the board's record,
/// so that the board's record keeps its members as they were.
class FakeLeaderboardProfileSave : public IData {
public:
    static constexpr const char* KEY = "FakeLeaderboardController.FAKE_LB_PROFILE_SAVE";
    /// 0 is no frame.
    int frame = 0;

    void Fields(FieldTable& table);
};

/// The settings in force; the controller supplies them.
const FakeLeaderboardDataConfig& ActiveSettings();

}  // namespace Qelv::FakeLeaderboard
