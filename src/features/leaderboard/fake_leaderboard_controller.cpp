/*
 * Runs the leaderboard season and hands the boards their rows. Waking loads the settings and two
 * saves, and the rest works on the shared dataSave. Both the start of the game and the per-frame
 * check can find a season over; each brings the rivals' scores up to date, then calls EndSeason,
 * which stores the result in RewardData, starts the next season and pays, and ShowResult displays
 * that stored result. Rows of the all-time and streak boards come from the save, or from online
 * statistics when isHaveLeaderboardV3 is set.
 */
#include "features/leaderboard/fake_leaderboard_controller.h"

#include <algorithm>

#include "core/core.h"
#include "core/utils/parse_number.h"
#include "core/utils/string_helper.h"
#include "features/leaderboard/leaderboard_home_button.h"
#include "features/leaderboard/popup_fake_leaderboard.h"
#include "features/leaderboard/popup_fake_leaderboard_result.h"
#include "services/backend/playfab_controller.h"
#include "services/storage/data_controller.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"

namespace Qelv::FakeLeaderboard {
namespace {

using Rows = std::vector<FakeLeaderboardUserData>;

// The row view prints "1000+" past this same number, so the two limits need to move together.
constexpr int kOnlineBoardCap = 1000;
constexpr const char* kConfigPath = "Config/FakeLeaderboardDataConfig";
constexpr const char* kConfigPathV2 = "Config/FakeLeaderboardDataConfigV2";
constexpr int kAvatarCount = 12;
constexpr int kFrameCount = 6;

// Out-of-range indexes take the nearest picture: of 12, index 20 reads the last and -1 the first.
// The empty string is static because a reference to it is returned.
const std::string& Clamped(const std::vector<std::string>& pictures, int index) {
    static const std::string kNone;
    if (pictures.empty()) return kNone;
    return pictures[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(pictures.size()) - 1))];
}

FakeLeaderboardController& Controller() {
    return Controllers::Get<FakeLeaderboardController>();
}

std::optional<std::string> CountryOf(const platform::PlayerProfile& profile) {
    if (profile.Locations.empty()) return std::nullopt;
    return profile.Locations.front().CountryCode;
}

bool IsHomeShowing() {
    return Shared::UI().IsShowing<ScreenDecoration>();
}

}  // namespace

const FakeLeaderboardDataConfig& ActiveSettings() {
    return Controller().dataConfig();
}

// Zero amounts are skipped for items, while gold is added whatever its amount. The save event is
// raised once, after the last addition, so it covers the whole reward.
void GrantRewardItems(const LeaderboardReward& reward, bool isRA) {
    constexpr const char* kAction = "leaderboard";
    PlayerSecret& player = Shared::PlayerData();
    const std::pair<int, RewardType> items[] = {{reward.wand, RewardType::HintStuff},
                                                {reward.clean, RewardType::CleanStuff},
                                                {reward.freeze, RewardType::FreezeStuff},
                                                {reward.rocket, RewardType::RocketStuff},
                                                {reward.x2gold, RewardType::Boosterx2Gold},
                                                {reward.addTime, RewardType::BoosterAddTime},
                                                {reward.superWand, RewardType::BoosterSuperwand},
                                                // Owed until the albums draw them, so a game closed first keeps them.
                                                {reward.card, RewardType::Card}};
    for (const auto& [amount, type] : items) {
        if (amount != 0) player.AddItem(amount, type, kAction, isRA);
    }
    player.AddGold(reward.gold, kAction, isRA);
    RaiseEvent(EventList::SAVE_DATA);
}

// Chosen anew at each call, so a change of isHaveCollection takes effect at once. The lookup
// throws for a path that is not loaded, so BehaviourAwake must have run.
const FakeLeaderboardDataConfig& FakeLeaderboardController::dataConfig() const {
    _dataConfig = m_Configs.at(Game().isHaveCollection ? kConfigPathV2 : kConfigPath);
    return *_dataConfig;
}

DateTime FakeLeaderboardController::EndTime() const {
    return dataSave->startTournamentTime.AddDays(FakeLeaderboardConstants::kSeasonDays);
}

int FakeLeaderboardController::UnlockLevel() const {
    return Game().isHaveEndGameLeaderboardV2 ? FakeLeaderboardDataConfig::LEVEL_UNLOCK_V2
                                             : FakeLeaderboardDataConfig::LEVEL_UNLOCK;
}

bool FakeLeaderboardController::IsUnlock() const {
    return Game().isHaveLeaderboard && PlayerData().levelStuff >= UnlockLevel();
}

// The chosen popup must already exist. The cast to a reference throws if the screen is not a
// PopupFakeLeaderboard, so the V2 popup has to derive from it.
PopupFakeLeaderboard& FakeLeaderboardController::PopupMain() const {
    ScreenUI* popup = Game().isHaveLeaderboardV3 ? UI().FindScreen<PopupFakeLeaderboardV2>()
                                                 : UI().FindScreen<PopupFakeLeaderboard>();
    return dynamic_cast<PopupFakeLeaderboard&>(*popup);
}

const std::string& FakeLeaderboardController::AvatarOf(int avatar) const {
    return Clamped(sprAvatars, avatar);
}

const std::string& FakeLeaderboardController::FrameOf(int frame) const {
    return Clamped(sprFrames, frame);
}

// A saved frame beyond the list reads as the last one: with six frames, a saved 9 gives 5. Zero is
// the empty frame.
int FakeLeaderboardController::PlayerFrame() const {
    if (!profileSave || sprFrames.empty()) return 0;
    return std::clamp(profileSave->frame, 0, static_cast<int>(sprFrames.size()) - 1);
}

std::string FakeLeaderboardController::FramePicture() const {
    return FrameOf(PlayerFrame());
}

// This getter and the two below answer with zero or an empty string until the save and its user
// row exist, so other screens can ask early.
int FakeLeaderboardController::Trophies() const {
    return dataSave && dataSave->userData ? dataSave->userData->star : 0;
}

std::string FakeLeaderboardController::AvatarPicture() const {
    return dataSave && dataSave->userData ? AvatarOf(dataSave->userData->avatar) : std::string();
}

std::string FakeLeaderboardController::PlayerName() const {
    return dataSave && dataSave->userData ? dataSave->userData->name : std::string();
}

void FakeLeaderboardController::BehaviourAwake() {
    Pool::SetAs<ILeaderboardBadge>(*this);
    Pool::SetAs<IBackendProfileOwner>(*this);
    for (int i = 0; i < kAvatarCount; ++i) sprAvatars.push_back(fmt::format("avatar_{}", i));
    // Index 0 is an empty name, which the row view takes as no frame; frame_1 to frame_5 follow,
    // six entries in all. Saved indexes point into this order, so new frames belong at the end.
    sprFrames.emplace_back();
    for (int i = 1; i < kFrameCount; ++i) sprFrames.push_back(fmt::format("frame_{}", i));
    for (const std::string path : {kConfigPath, kConfigPathV2}) {
        // "Config/FakeLeaderboardDataConfig" is the file config/FakeLeaderboardDataConfig.json of the assets.
        auto& settings = m_Configs[path];
        LoadShared(settings, "config" + path.substr(path.find('/')) + ".json");
        settings->Check();
    }
    InitDataOnStartApp();
}

void FakeLeaderboardController::InitDataOnStartApp() {
    auto& data = Controllers::Get<DataController>();
    dataSave = data.LoadData<FakeLeaderboardDataSave>(FakeLeaderboardConstants::FAKE_LB_DATA_SAVE);
    // Registered under the key it was loaded from; the two must match for the next start to find
    // what was saved.
    data.SetAutoSaveObject(FakeLeaderboardConstants::FAKE_LB_DATA_SAVE, dataSave);
    profileSave = data.LoadData<FakeLeaderboardProfileSave>(FakeLeaderboardProfileSave::KEY);
    data.SetAutoSaveObject(FakeLeaderboardProfileSave::KEY, profileSave);
    if (!dataSave->userData) dataSave->userData = FakeLeaderboardDataSave::NewPlayerRow();
    dataSave->TopPlayersInit();
    dataSave->WeeklyPlayersInit(false);
    dataSave->TopPlayersWinStreakInit();
}

void FakeLeaderboardController::BehaviourStart() {
    // A cup that was owed to the home button at the last game is not played again.
    dataSave->isShowClaimHome = false;
    if (!Game().isHaveLeaderboard) return;
    InitDataOnNewDay();
    // InitDataOnNewDay just above sets this flag when it ends a season, so the popup waits until
    // the new state is in place.
    if (m_isNeedShowResult) ShowResult();
}

void FakeLeaderboardController::InitDataOnNewDay() {
    if (!Game().isHaveLeaderboard) return;
    const bool caughtUp = dataSave->IsNeedUpdateScore();
    // The rivals must be caught up before EndSeason reads the player's rank. caughtUp remembers
    // that it was done, so the step runs once even when both conditions hold.
    if (caughtUp) dataSave->UpdateOtherPlayerScoreOffline();
    m_isNeedShowResult = false;
    if (dataSave->IsNeedShowResult()) {
        if (!caughtUp) dataSave->UpdateOtherPlayerScoreOffline();
        Log::Error("PopupFakeLeaderboardResult Show");
        EndSeason();
        // The saga map reads the badge of the new season when it next shows.
    }
    // Stamped after the checks above, so this function does not move the time before they have
    // run.
    dataSave->lastTime = Time::Now();
    RaiseEvent(EventList::SAVE_DATA);
}

void FakeLeaderboardController::Update() {
    if (!Game().isHaveLeaderboard) return;
    UpdateHomeButton();
    CheckEndTournament();
}

/// The home button plays the cup of a won trophy; without the button, the tab bar plays it.
void FakeLeaderboardController::UpdateHomeButton() {
    if (auto* button = Pool::Find<LeaderboardHomeButton>()) return button->UpdateUI();
    // The flag stays set until the home screen shows with no popup over it, so a trophy won
    // elsewhere still gets its effect later. It is cleared before the effect plays, which keeps it
    // from starting again on the next frame.
    if (!dataSave->isShowClaimHome || !IsHomeShowing() || UI().IsShowPopups()) return;
    dataSave->isShowClaimHome = false;
    if (Game().isHaveNavigation) UI().PanelNavigation().PlayAddEffect();
}

void FakeLeaderboardController::CheckEndTournament() {
    // Ends a season that runs out while the game is open, but waits for the home screen. It runs
    // each frame and relies on EndSeason making IsNeedShowResult false; otherwise the next frame
    // would end another season.
    if (Game().isHaveLeaderboardV3 || !dataSave->IsNeedShowResult() || !IsHomeShowing()) return;
    if (ScreenUI* popup = UI().FindScreen<PopupFakeLeaderboard>(); popup && popup->IsShow) popup->Hide();
    dataSave->UpdateOtherPlayerScoreOffline();
    EndSeason();
    ShowResult();
}

void FakeLeaderboardController::EndSeason() {
    m_isNeedShowResult = true;
    // The result is taken before StartNewSeason below, while the finished season's standings are
    // still in the save.
    RewardData = dataSave->GetReward();
    if (const LeaderboardReward* reward = dataConfig().GetRewardByRank(RewardData->rank)) RewardData->reward = *reward;
    dataSave->StartNewSeason(true, dataSave->isLastTimeFromOtherMonth());
    // Paid with the season's end, in one save: a game that ends before the popup is seen has still been paid once.
    if (RewardData->reward) GrantRewardItems(*RewardData->reward, false);
    // Raised here too because a rank without a reward never reaches the event inside
    // GrantRewardItems.
    RaiseEvent(EventList::SAVE_DATA);
}

void FakeLeaderboardController::ShowResult() {
    auto* popup = dynamic_cast<PopupFakeLeaderboardResult*>(UI().FindScreen<PopupFakeLeaderboardResult>());
    // Nothing is shown before a season has ended. The reward was paid in EndSeason, so a missing
    // popup costs the player the display and not the prize.
    if (!popup || !RewardData) return;
    popup->RewardData = RewardData;
    popup->Show();
}

void FakeLeaderboardController::UpdateUsername(const std::string& userName) {
    if (!dataSave->userData) dataSave->userData = FakeLeaderboardDataSave::NewPlayerRow();
    // A blank name leaves the saved one as it was.
    if (!StringHelper::IsBlank(userName)) dataSave->userData->name = userName;
    RaiseEvent(EventList::SAVE_DATA);
    if (!Game().isHaveLeaderboardV3) return;
    PlayfabController::SetPlayerName(userName);
    // The profile in memory is changed as well, because LoadCurrentUserData copies its DisplayName
    // back over the saved row and would bring the old name back.
    if (platform::PlayerProfile* profile = PlayfabController::PlayerPlayfabData()) profile->DisplayName = userName;
}

// Offline this does no more than make sure a row exists. Online it refreshes the saved row itself,
// name and country from the profile and scores from the player's data, so the boards show the
// latest local progress.
void FakeLeaderboardController::LoadCurrentUserData() {
    if (!dataSave->userData) dataSave->userData = FakeLeaderboardUserData{};
    if (!Game().isHaveLeaderboardV3) return;
    FakeLeaderboardUserData& row = *dataSave->userData;
    if (const platform::PlayerProfile* profile = PlayfabController::PlayerPlayfabData()) {
        row.name = profile->DisplayName;
        row.countryCode = CountryOf(*profile);
    }
    if (StringHelper::IsBlank(row.name)) {
        static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        row.name = "Player";
        // The alphabet has 62 characters, indexes 0 to 61, so this relies on Range leaving out its
        // upper bound.
        for (int i = 0; i < 6; ++i) row.name += kLetters[static_cast<std::size_t>(Random::Range(0, 62))];
    }
    row.bestLevel = PlayerData().levelStuff;
    row.winStreak = PlayerData().winStreakBest;
    row.isMyUser = true;
}

Rows FakeLeaderboardController::GetTopPLayersContainPlayer(bool getLocal) {
    // Offline rows ignore getLocal, and a save with no view to give yields an empty board.
    if (!Game().isHaveLeaderboardV3) return dataSave->PlayersTopContainPlayer().value_or(Rows{});
    return OnlineBoard(PlayfabController::STATISTIC_BEST_LEVEL, &FakeLeaderboardUserData::bestLevel, getLocal);
}

Rows FakeLeaderboardController::GetTopWinStreakPLayersContainPlayer(bool getLocal) {
    if (!Game().isHaveLeaderboardV3) return dataSave->PlayersTopWinStreakContainPlayer().value_or(Rows{});
    return OnlineBoard(PlayfabController::STATISTIC_WIN_STREAK, &FakeLeaderboardUserData::winStreak, getLocal);
}

// The member pointer names the field that both receives the statistic and orders the rows, so one
// body serves best levels and win streaks.
Rows FakeLeaderboardController::OnlineBoard(const char* statistic, int FakeLeaderboardUserData::*score, bool getLocal) {
    LoadCurrentUserData();
    const platform::PlayerProfile* mine = PlayfabController::PlayerPlayfabData();
    Rows rows;
    for (const platform::LeaderboardEntry& entry : PlayfabController::GetLeaderboard(statistic)) {
        // The backend's entry for the player is dropped because the fresher local row is added
        // below; keeping both would list the player twice. Without a profile no entry can be
        // matched.
        if (mine && entry.PlayerId == mine->PlayerId) continue;
        // Positions count from 0 and places from 1. An avatar text that is not a whole number
        // falls back to picture 0.
        FakeLeaderboardUserData row{.index = entry.Position + 1,
                                    .indexTop = entry.Position + 1,
                                    .name = entry.DisplayName,
                                    .countryCode = CountryOf(entry.Profile),
                                    .avatar = ParseWholeText<int>(entry.Profile.AvatarUrl).value_or(0)};
        row.*score = entry.StatValue;
        rows.push_back(std::move(row));
    }
    FakeLeaderboardUserData me = *dataSave->userData;
    me.isMyUser = true;
    rows.push_back(me);
    // Filtering comes before the places are counted, so a local board is numbered within the
    // country. Two missing countries compare equal, so a player without one sees the rivals
    // without one.
    if (getLocal) std::erase_if(rows, [&](const auto& row) { return row.countryCode != me.countryCode; });
    // Lowest score first, as the board panels expect. The player was added last and the sort is
    // stable, so a tie puts the player above equal rivals: rivals 30, 20, 20 and a player on 20
    // give the player place 2.
    std::ranges::stable_sort(rows, {}, score);
    // Places count the whole board, so a player below the rows that are kept still reads as below them.
    const int count = static_cast<int>(rows.size());
    // The last row gets place 1. Rivals keep the backend's place in `index`, even on a local
    // board.
    for (int i = 0; i < count; ++i) rows[i].indexTop = count - i;
    // Past the cap the lowest rivals go; the player's row stays.
    while (static_cast<int>(rows.size()) > kOnlineBoardCap) {
        // The first row that is not the player's is the lowest rival left. With 1003 rows and the
        // player last, three rivals go and the player keeps indexTop 1003.
        rows.erase(std::ranges::find_if(rows, [](const auto& row) { return !row.isMyUser; }));
    }
    return rows;
}

}  // namespace Qelv::FakeLeaderboard
