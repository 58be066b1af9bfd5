#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/base_behaviour.h"
#include "features/leaderboard/fake_leaderboard_data.h"
#include "services/backend/playfab_controller.h"
#include "ui/framework/ui_doors.h"

namespace Qelv::FakeLeaderboard {

class PopupFakeLeaderboard;

/// The weekly trophy board: it loads the record at wake-up, steps the rivals once a day, ends a joined season after
/// seven days and pays its place, and, with the online boards on, builds the all-time and win-streak views from the
/// backend's boards in place of the rivals made here.
class FakeLeaderboardController : public BaseController<FakeLeaderboardController>,
                                  public IEventAwake,
                                  public IEventStart,
                                  public ILeaderboardBadge,
                                  public IBackendProfileOwner {
public:
    std::shared_ptr<FakeLeaderboardDataSave> dataSave;
    std::shared_ptr<FakeLeaderboardProfileSave> profileSave;
    /// Pictures of the avatars; a row's `avatar` is an index into them.
    std::vector<std::string> sprAvatars;
    /// Pictures of the frames around an avatar, by the profile's `frame`; the first is none.
    std::vector<std::string> sprFrames;
    bool m_isNeedShowResult = false;

    bool IsActive() const override { return true; }

    /// The settings in force: the second set while albums are on.
    const FakeLeaderboardDataConfig& dataConfig() const;
    DateTime EndTime() const;
    int UnlockLevel() const;
    /// The board is on and the player has reached it.
    bool IsUnlock() const override;
    PopupFakeLeaderboard& PopupMain() const;
    /// The avatar picture of a row, clamped into the list.
    const std::string& AvatarOf(int avatar) const;
    /// The frame picture of a choice, clamped into the list; empty for none.
    const std::string& FrameOf(int frame) const;
    /// The player's chosen frame, clamped into the list.
    int PlayerFrame() const;

    void BehaviourAwake() override;
    void BehaviourStart() override;
    void InitDataOnStartApp();
    void InitDataOnNewDay();
    /// Ends a joined season that is over while the home screen shows.
    void CheckEndTournament();
    /// A blank name keeps the old one.
    void UpdateUsername(const std::string& userName) override;
    void LoadCurrentUserData() override;
    std::string PlayerName() const override;
    std::vector<FakeLeaderboardUserData> GetTopPLayersContainPlayer(bool getLocal);
    std::vector<FakeLeaderboardUserData> GetTopWinStreakPLayersContainPlayer(bool getLocal);

    /// The result that the result popup shows, until it is claimed.
    std::optional<FakeLeaderboardRewardData> RewardData;

    int Trophies() const override;
    std::string AvatarPicture() const override;
    std::string FramePicture() const override;

private:
    void Update() override;
    /// Closes the season and pays its gold and items in the same save; its cards are owed there and drawn at the result
    /// popup's claim, or at the next start.
    void EndSeason();
    void UpdateHomeButton();
    void ShowResult();
    std::vector<FakeLeaderboardUserData> OnlineBoard(const char* statistic, int FakeLeaderboardUserData::*score,
                                                     bool getLocal);

    /// The settings by the path they are asked for.
    std::map<std::string, std::shared_ptr<FakeLeaderboardDataConfig>> m_Configs;
    /// The settings that the last read gave.
    mutable std::shared_ptr<FakeLeaderboardDataConfig> _dataConfig;
};

/// Pays a reward row's gold and items, the goods-sort helpers and boosters, through the player's record.
void GrantRewardItems(const LeaderboardReward& reward, bool isRA);

}  // namespace Qelv::FakeLeaderboard
