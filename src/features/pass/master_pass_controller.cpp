/*
 * Runs the pass from joining to its deadline on one shared save object. A win goes through
 * OnWinLevel to AddMasterPass, which counts the key, and on to RecalculateMasterPass, which turns
 * keys into levels and bonus gold. ClaimReward pays one track of one level, while BehaviourUpdate
 * watches the deadline and has EndPass pay the rest. Purchases arrive in OnIAPMasterPass and
 * unlock the paid track. Rewards are granted before a popup shows them, and the popup is told so
 * through isGranted.
 */
#include "features/pass/master_pass_controller.h"

#include <algorithm>

#include "core/core.h"
#include "features/albums/collection_controller.h"
#include "features/lives/live_controller.h"
#include "features/pass/master_pass_config.h"
#include "features/pass/master_pass_data_save.h"
#include "features/pass/master_pass_home_button.h"
#include "features/pass/popup_master_pass.h"
#include "features/pass/popup_master_pass_purchase.h"
#include "flow/rewards/popup_get_reward.h"
#include "services/hub/services_controller.h"
#include "services/modules/base_game_module_utilities.h"
#include "services/storage/data_controller.h"
#include "shop/catalogue/shop_config.h"
#include "tracking/contest_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

class ScreenDecoration;

namespace {

constexpr const char* kAction = "masterpass";

void Save() {
    RaiseEvent(EventList::SAVE_DATA);
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Keeps one entry per type: 100 gold and then 50 gold become a single entry of 150. Only type and
// quantity are carried over.
void AddTo(std::vector<Reward>& totals, const Reward& reward) {
    const auto same = std::ranges::find(totals, reward.type, &Reward::type);
    if (same == totals.end()) return totals.push_back({reward.type, reward.quantity, {}});
    same->quantity += reward.quantity;
}

}  // namespace

MasterPassDataSave& MasterPassController::dataSave() {
    if (!_dataSave) InitDataOnStartApp();
    return *_dataSave;
}

// Chosen anew at each call, so a change of the flag takes effect at once. The game config keeps
// ownership of the table.
const MasterPassDataConfig* MasterPassController::FindDataConfig() {
    const GameConfig& config = Shared::Config();
    return (Game().isHaveCollection ? config.masterPassDataConfigV2 : config.masterPassDataConfig).get();
}

const MasterPassDataConfig& MasterPassController::dataConfig() {
    const MasterPassDataConfig* table = FindDataConfig();
    if (!table) Fail("The pass's table is not loaded");
    return *table;
}

bool MasterPassController::IsUnlock() {
    // With an unlockLevel of 8, a best level of 7 is enough. The flag comes first, so that a game
    // without the pass never reaches dataConfig(), which fails when the table is missing.
    return Game().isHaveMasterPass && PlayerData().bestLevelStuff >= dataConfig().unlockLevel - 1;
}

MasterPassHomeButton* MasterPassController::homeButton() {
    // Inactive buttons must be found too, because UpdateHomeUI switches the button off and later
    // has to switch it on again.
    return Scene::Find<MasterPassHomeButton>(Search::IncludeInactive);
}

void MasterPassController::InitDataOnStartApp() {
    // A second load would replace the object that already holds this session's changes.
    if (_dataSave) return;
    Log::Error("master pass check");
    DataController& data = Controllers::Get<DataController>();
    _dataSave = data.LoadData<MasterPassDataSave>(MasterPassConstants::DATA_SAVE);
    data.SetAutoSaveObject(MasterPassConstants::DATA_SAVE, _dataSave);
}

void MasterPassController::BehaviourStart() {
    InitDataOnStartApp();
}

void MasterPassController::BehaviourUpdate(float /*deltaTime*/) {
    // Waits until the player's data is in the pool, since ending the pass pays into it.
    if (!Game().isHaveMasterPass || !Pool::Find<PlayerSecret>()) return;
    Guard("the pass's frame", [this] {
        MasterPassDataSave& save = dataSave();
        // EndPass clears isJoin, so this runs once per pass. It also clears isHaveAddMasterPass,
        // so no key effect plays after the end.
        if (save.isJoin && Time::Now().Ticks() >= save.deadlineDate.Ticks()) EndPass();
        if (save.isHaveAddMasterPass && UI().IsShowing<ScreenDecoration>() && !UI().IsShowPopups()) {
            Log::Warning("Claim all gift PlayAddEffect");
            if (MasterPassHomeButton* button = homeButton(); button && button->node().ActiveInHierarchy()) {
                button->PlayAddEffect();
            }
            // Cleared even when the button is missing or inactive: the effect is then dropped, not
            // kept for later.
            save.isHaveAddMasterPass = false;
        }
    });
}

/// Everything the deadline changes is in one save; the reward popup that follows only shows what was paid.
void MasterPassController::EndPass() {
    MasterPassDataSave& save = dataSave();
    Log::Warning("Claim all gift ");
    std::vector<Reward> paid = ClaimAllGifts();
    Log::Warning("Claim all gift done ");
    // Has to be set before UpdateHomeUI, which hides the button while this count is above 0.
    save.numPendingOpenEvent = MasterPassConstants::WINS_BEFORE_REOPEN;
    PlayerData().isUpgradeLive = false;
    // Comes after the upgrade flag is cleared, so that the maximum is read for a player without
    // the upgrade.
    LowerLivesToMax();
    RaiseEvent(EventList::GamePlay::UPDATE_LIVES);
    Save();
    Log::Warning("Claim all gift Update UI");
    UpdateHomeUI();
    // ClaimAllGifts leaves the level and the join count alone, so the event still reports the pass
    // that ended.
    Services().PushEvent(
        TrackingEvent::masterpass_end{save.levelMasterPass, save.numMasterPassJointTotal, save.isPurchase});
    UI().HideIfShowing<PopupMasterPassPurchase>();
    UI().HideIfShowing<PopupMasterPass>();
    ShowEndRewards(std::move(paid));
}

void MasterPassController::LowerLivesToMax() {
    auto* lives = Controllers::Find<Qelv::LiveController>();
    if (!lives) return;
    PlayerSecret& player = PlayerData();
    // Lives are only ever lowered: with a maximum of 5, 8 become 5 and 3 stay 3.
    if (player.lives >= lives->LiveMax()) player.lives = lives->LiveMax();
}

void MasterPassController::ShowEndRewards(std::vector<Reward> rewards) {
    if (rewards.empty()) return;
    Guard("the pass's end rewards", [this, &rewards] {
        // Held until the popup's callback releases it.
        m_endHold.Hold();
        PopupGetReward& popup = UI().popups->PopupGetReward();
        popup.Show(std::move(rewards),
                   WhileAlive(*this,
                              [this, &popup](bool) {
                                  popup.Hide();
                                  m_endHold.Release();
                              }),
                   {.position = kAction, .isHavex2 = false, .isMasterPass = true, .isGranted = true});
    });
}

std::vector<Reward> MasterPassController::UnclaimedRewards() {
    const MasterPassDataSave& save = dataSave();
    Log::Warning(fmt::format("ClaimAllGifts {}", save.levelMasterPass));
    std::vector<Reward> totals;
    // Level 0 counts as reached from the start, so a pass at level 2 covers three levels.
    for (int level = 0; level <= save.levelMasterPass; ++level) {
        const MasterPassDayData* row = dataConfig().MasterPassDayDataByLevelIndex(level);
        // Premium levels can carry the count past the last row, where there is nothing to pay.
        if (!row) continue;
        if (!save.isClaimedLevel(level, false)) {
            for (const Reward& reward : row->freeRewards) AddTo(totals, reward);
        }
        if (save.isMasterPassBonusUnlocked && !save.isClaimedLevel(level, true)) {
            for (const Reward& reward : row->passRewards) AddTo(totals, reward);
        }
    }
    // Joins the gold from the levels in one entry. Without the paid track the bonus lapses.
    if (save.isMasterPassBonusUnlocked && save.goldBonusMasterPass > 0) {
        AddTo(totals, {RewardType::Gold, save.goldBonusMasterPass, {}});
    }
    return totals;
}

std::vector<Reward> MasterPassController::ClaimAllGifts() {
    std::vector<Reward> paid;
    if (!_dataSave || !FindDataConfig()) {
        Log::Error("dataSave null or dataConfig null.try to load");
        InitDataOnStartApp();
    }
    // Without the table nothing can be counted; the pass still closes, as after any failure here.
    if (!FindDataConfig()) {
        Log::Error("dataSave null or dataConfig null.cant not load");
    } else {
        try {
            paid = UnclaimedRewards();
        } catch (const std::exception& failure) {
            // The failure is logged and not passed on: `paid` stays empty and the pass is still
            // closed below. Otherwise isJoin would stay set and every frame would try again.
            Log::Error(failure.what());
        }
    }
    // The rewards are counted in full before the first is granted, and the claims are cleared only
    // afterwards, because UnclaimedRewards reads them.
    for (const Reward& reward : paid) PlayerData().GetRewards(reward, kAction);
    MasterPassDataSave& save = dataSave();
    save.ClaimClearDatas();
    save.isJoin = false;
    save.isMasterPassBonusUnlocked = false;
    save.isHaveAddMasterPass = false;
    return paid;
}

void MasterPassController::OnWinLevel() {
    if (!Game().isHaveMasterPass) return;
    MasterPassDataSave& save = dataSave();
    // A count of 3 takes three wins to reach 0; the fourth win is the first to get to
    // AddMasterPass.
    if (save.numPendingOpenEvent < 1) {
        AddMasterPass();
    } else {
        --save.numPendingOpenEvent;
    }
    Save();
}

void MasterPassController::AddMasterPass() {
    MasterPassDataSave& save = dataSave();
    if (!IsUnlock() || !save.isJoin) return;
    // Three counts of the same key: the first is spent on levels, the second keeps the total since
    // joining, and the third runs towards the next bonus step.
    ++save.numMasterPass;
    ++save.numMasterPassTotal;
    ++save.numMasterPassBonus;
    save.isHaveAddMasterPass = true;
    RecalculateMasterPass();
    UpdateHomeUI();
}

/// Keys left over after a level-up open the next level only when they would have paid for the one just opened; the
/// rest waits for the next count. Past the last row the keys keep counting.
void MasterPassController::RecalculateMasterPass() {
    MasterPassDataSave& save = dataSave();
    while (const MasterPassDayData* next = dataConfig().MasterPassDayDataByLevelIndex(save.levelMasterPass + 1)) {
        if (save.numMasterPass < next->passKeyRequire) break;
        ++save.levelMasterPass;
        save.numMasterPass -= next->passKeyRequire;
        // Compares with the cost of the level just opened. If level 1 costs 5 and level 2 costs 3,
        // 9 keys open level 1 and leave 4; as 4 is below 5, level 2 waits for the next key.
        if (save.numMasterPass < next->passKeyRequire) break;
    }
    if (save.numMasterPassBonus >= MasterPassConstants::NUMBER_MAX_BONUS) {
        // 23 bonus keys make 2 steps, so 2000 gold is added and 3 keys remain.
        const int steps = save.numMasterPassBonus / MasterPassConstants::NUMBER_MAX_BONUS;
        save.goldBonusMasterPass += steps * MasterPassConstants::NUMBER_ADDGOLD_BONUS;
        save.numMasterPassBonus %= MasterPassConstants::NUMBER_MAX_BONUS;
        Log::Error(fmt::format("Master pass bonus {}", save.goldBonusMasterPass));
    }
}

void MasterPassController::ClaimReward(const MasterPassDayData& levelData, bool isBonus, Action OnClaimDone) {
    MasterPassDataSave& save = dataSave();
    const int level = levelData.passLevel;
    // These checks also stop a second tap from paying twice, since the first one has marked the
    // level as claimed.
    const bool isOpen = save.isJoin && level <= save.levelMasterPass && !save.isClaimedLevel(level, isBonus);
    if (!isOpen || (isBonus && !save.isMasterPassBonusUnlocked)) return;

    const std::vector<Reward>& list = isBonus ? levelData.passRewards : levelData.freeRewards;
    // Several rewards are shown as a pack, which needs a product id; the configured gift pack
    // stands in when no purchase has left one.
    if (list.size() > 1 && IsBlank(save.lastIAPPack)) save.lastIAPPack = Config().shopConfig().passGiftPack.inappID;
    for (const Reward& reward : list) PlayerData().GetRewards(reward, kAction, false, isBonus, save.lastIAPPack);
    save.ClaimLevel(level, isBonus);
    // Grant and mark go into the same save, ahead of any popup, so closing the game while it shows
    // neither loses nor repeats the reward.
    Save();
    Services().PushEvent(TrackingEvent::masterpass_claim{level, isBonus});

    if (list.size() > 1) {
        PopupGetReward& popup = UI().popups->PopupGetReward();
        popup.Show(
            list,
            [&popup, done = std::move(OnClaimDone)](bool) {
                popup.Hide();
                Invoke(done);
            },
            {.position = kAction, .isHavex2 = false, .isIAP = isBonus, .iapID = save.lastIAPPack, .isGranted = true});
        return;
    }
    // A single reward opens no reward popup here; cards go to the collection instead, and
    // OnClaimDone follows directly.
    if (!list.empty() && list.front().type == RewardType::Card) {
        CollectionController().CollectNewCards(list.front().quantity, {}, kAction);
    }
    Invoke(OnClaimDone);
}

void MasterPassController::OnIAPMasterPass(bool isPremiumPass, const std::string& iapID) {
    UI().HideIfShowing<PopupMasterPassPurchase>();
    MasterPassDataSave& save = dataSave();
    // Joining must come first: JointEvent sets the level to 0 and would wipe out the levels added
    // below.
    if (isPremiumPass && !save.isJoin) JoinAndReport();
    save.lastIAPPack = iapID;
    save.isMasterPassBonusUnlocked = true;
    // Raises the level without touching the keys: level 4 becomes 7, and the three levels' rewards
    // can be claimed.
    if (isPremiumPass) save.levelMasterPass += MasterPassConstants::PREMIUM_LEVELS;
    if (!UI().IsShowing<PopupMasterPass>()) return;
    PopupMasterPass& popup = UI().popups->PopupMasterPass();
    popup.InitUI();
    popup.ReloadScroll();
}

void MasterPassController::JointEvent() {
    MasterPassDataSave& save = dataSave();
    save.deadlineDate = Time::Now().AddDays(MasterPassConstants::DAYS_OF_PASS);
    save.isJoin = true;
    // Leftovers of the previous pass are still in the save, as ClaimAllGifts resets neither keys
    // nor level.
    save.numMasterPass = save.numMasterPassTotal = save.levelMasterPass = 0;
    save.goldBonusMasterPass = save.numMasterPassBonus = 0;
    save.isPurchase = false;
    ++save.numMasterPassJointTotal;
    save.ClaimClearDatas();
    if (MasterPassHomeButton* button = homeButton()) button->UpdateUI();
}

void MasterPassController::JoinAndReport() {
    JointEvent();
    Save();
    Services().PushEvent(TrackingEvent::masterpass_start{dataSave().numMasterPassJointTotal});
}

void MasterPassController::UpdateHomeUI() {
    MasterPassHomeButton* button = homeButton();
    if (!button) return;
    const bool isUnlock = IsUnlock();
    // Hidden until the wins to wait have run out, even when the pass is unlocked.
    button->node().SetActive(isUnlock && dataSave().numPendingOpenEvent <= 0);
    if (isUnlock) button->UpdateUI();
}

std::string MasterPassController::GetDeadlineTime() {
    const MasterPassDataSave& save = dataSave();
    if (!save.isJoin) return "";
    // Between the deadline and the frame that ends the pass the difference is negative, so it is
    // held at zero.
    return BaseGameModuleUtilities::GetDeadlineTime(std::max(save.deadlineDate - Time::Now(), TimeSpan{}));
}

}  // namespace Qelv
