/*
 * Takes the popup from the season's result through the chest to the claim, and then on to the
 * leaderboard. RewardData has to be set before Show; LoadReward then fills the prize views and
 * keeps the row and its gold for the claim methods, which run later. ShowChallenge is a second way
 * in, for the month's pictures, and it joins the same chest and claim steps. Those steps tell the
 * two apart by m_isInChallenge, while m_isClaiming stops a second claim from starting. A smaller
 * popup at the end invites the player to the board.
 */
#include "features/leaderboard/popup_fake_leaderboard_result.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/layout.h"
#include "features/albums/collection_controller.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/popup_fake_leaderboard.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "tracking/contest_events.h"
#include "ui/effects/confetti_group.h"
#include "ui/framework/popup_stack.h"
#include "ui/framework/ui_group.h"

namespace Qelv::FakeLeaderboard {
namespace {

constexpr int kTopPlaces = 3;
// A little longer than the opening clip, whose last key lies at 1.9 seconds, so the prizes appear
// after the lid has settled.
constexpr float kChestSeconds = 2;
constexpr float kFlightSeconds = 1;
constexpr int kMonthPictures = 4;
/// The settings' row of place 0 is the month's prize.
constexpr int kMonthRank = 0;

FakeLeaderboardController& Controller() {
    return Controllers::Get<FakeLeaderboardController>();
}

// Gold alone decides whether there is a chest to open. A row with items but 0 gold counts as no
// prize here, so the button reads "Next" and leads straight to the board.
bool HasGold(const std::optional<FakeLeaderboardRewardData>& data) {
    return data && data->reward && data->reward->gold > 0;
}

}  // namespace

void PopupFakeLeaderboardResult::Awake() {
    BasePopup::Awake();
    m_btnConfirmResultWeek->onClick.Add(*this, [this] { OnConfirmResult(); });
    m_btnConfirmChestOpen->onClick.Add(*this, [this] { OnClaim(); });
    m_btnGetX2->onClick.Add(*this, [this] { OnClaimTwice(); });
    m_btnConfirmChallenge->onClick.Add(*this, [this] { OnConfirmChallenge(); });
}

engine::ClipPlayer& PopupFakeLeaderboardResult::ChestAnimationData() const {
    return *m_boxAnim;
}

void PopupFakeLeaderboardResult::Show() {
    // Checked before the base class shows anything, so without a result the popup stays closed.
    if (!RewardData) return;
    UI().UpdateGold();
    BasePopup::Show();
    // Has to come before LoadReward: it switches the gold view on whatever the prize, and
    // LoadReward then hides it again when the row has no gold.
    ResetUI();
    m_isClaiming = false;
    m_isInChallenge = false;
    if (auto* confetti = Pool::Find<ConfettiGroup>()) confetti->ShowConfetti();
    m_txtTitleWeek->text = "Week's end";
    m_panelResultWeek->SetActive(true);
    m_panelChestAll->SetActive(false);
    m_panelChallenge->SetActive(false);

    const int rank = RewardData->rank;
    m_txtStar->text = std::to_string(RewardData->star);
    m_txtRankOther->text = m_txtRankOther2->text = "#" + std::to_string(rank);
    // Places 1 to 3 use badges 0 to 2 of the settings, so place 2 takes m_sprRanks[1]. Place 4
    // shows "#4" instead, and a place of 0 or less also counts as not top, which keeps the index
    // from going negative.
    const bool isTop = rank >= 1 && rank <= kTopPlaces;
    if (isTop) m_imgRankTop->sprite = Sprite(Controller().dataConfig().m_sprRanks.at(rank - 1));
    m_panelRankTop->SetActive(isTop);
    m_panelRankOther->SetActive(!isTop);

    const bool hasGold = HasGold(RewardData);
    m_obj_weekReceived->SetActive(hasGold);
    m_obj_weekNextTime->SetActive(!hasGold);
    LoadReward(RewardData->reward);
    m_txtBtnClaim->text = hasGold ? "Claim" : "Next";
    Services().PushEvent(TrackingEvent::LdbTournament{.cup = RewardData->star, .rank = rank});
}

void PopupFakeLeaderboardResult::Hide() {
    BasePopup::Hide();
}

// Keeps the row for the claim and shows what it holds. Without a row it stops after clearing the
// stored one; on the weekly path HasGold is then false too, so the chest is not opened.
void PopupFakeLeaderboardResult::LoadReward(const std::optional<LeaderboardReward>& reward) {
    m_currentLeaderboardReward = reward;
    Log::Error(fmt::format("Leaderboard reward {}", reward ? reward->rank : std::string("none")));
    if (!reward) return;
    // The table points at the members instead of copying them. A count of 3 shows its view with
    // "x3", and a count of 0 hides it.
    const std::pair<const Ref<Node>*, int> views[] = {
        {&m_rwWand, reward->wand},           {&m_rwClean, reward->clean},   {&m_rwFreeze, reward->freeze},
        {&m_rwRocket, reward->rocket},       {&m_rwX2Gold, reward->x2gold}, {&m_rwAddTime, reward->addTime},
        {&m_rwSuperWand, reward->superWand}, {&m_rwCard, reward->card},     {&m_rwGold, reward->gold}};
    for (const auto& [view, count] : views) {
        (*view)->SetActive(count > 0);
        // The line above may just have hidden this view, so the search has to include inactive
        // nodes.
        if (Text* amount = (*view)->FindBelow<Text>(Search::IncludeInactive)) amount->text = fmt::format("x{}", count);
    }
    m_goldAdd = reward->gold;
    const FakeLeaderboardDataConfig& settings = Controller().dataConfig();
    m_imgChestClaim->sprite = m_imgChestClose->sprite = Sprite(settings.ChestOf(settings.m_chestClose, reward->index));
    m_imgChestOpen->sprite = Sprite(settings.ChestOf(settings.m_chestOpen, reward->index));
    engine::ClipPlayer& chest = ChestAnimationData();
    // The index is clamped to the list: with seven skins, 5 gives the sixth and 9 gives the
    // seventh. The check for an empty list comes first because the upper bound would otherwise be
    // -1, below the lower one.
    if (!m_boxAnim_skins.empty()) {
        chest.SetSkin(m_boxAnim_skins.at(
            static_cast<std::size_t>(std::clamp(reward->index, 0, static_cast<int>(m_boxAnim_skins.size()) - 1))));
    }
    chest.Stop();
}

// Undoes what PlayAnimClaimItem leaves behind: the layout switched off, the gold view hidden and
// the other views shrunk to nothing at the flight's target.
void PopupFakeLeaderboardResult::ResetUI() {
    m_itemsGold->SetActive(true);
    m_layoutGroup->SetEnabled(true);
    // The resting positions are recorded once, on the first reset, before a claim has moved
    // anything. Later resets reuse them by index, so m_itemsAnim must keep its order and size
    // after that.
    if (m_itemsPos.empty()) {
        for (const Ref<Node>& item : m_itemsAnim) m_itemsPos.push_back(item->LocalPosition());
    }
    for (std::size_t i = 0; i < m_itemsAnim.size(); ++i) {
        Node& item = *m_itemsAnim[i];
        // A flight still running has to end first, or it would go on pulling the view away from
        // the place restored below.
        tween::KillTarget(item);
        item.SetLocalPosition(m_itemsPos[i]).SetLocalScale(1);
        if (auto* group = item.Find<CanvasGroup>()) group->alpha = 1;
    }
    if (m_panelChestOpen) m_panelChestOpen->SetActive(false);
}

void PopupFakeLeaderboardResult::OnConfirmResult() {
    if (!RewardData) return Hide();
    if (HasGold(RewardData)) {
        StartRoutine(IEOpenChest());
        return;
    }
    ShowLeaderboard();
}

// Hides the other panels, plays the clip, and brings in the prizes and claim buttons only after
// the wait. The month's picture accompanies the chest only in the challenge.
Routine PopupFakeLeaderboardResult::IEOpenChest() {
    Log::Error("Open chest");
    m_panelChallenge->SetActive(false);
    m_panelResultWeek->SetActive(false);
    m_panelChestOpen->SetActive(false);
    m_panelChestAll->SetActive(true);
    m_imgChestPicture->node().SetActive(m_isInChallenge);
    ChestAnimationData().Play(m_boxAnim_AnimName);
    co_await Seconds(kChestSeconds);
    m_panelChestOpen->SetActive(true);
    tween::Scale(m_panelChestOpen->SetLocalScale(0.6f), 1, 0.35f).SetEase(Ease::OutBack);
}

// Needs no RewardData. If the popup is already up, it changes over to the challenge in place.
void PopupFakeLeaderboardResult::ShowChallenge() {
    if (!IsShow) BasePopup::Show();
    m_isClaiming = false;
    // A chest opening that is still waiting would otherwise raise its prize panel over the
    // challenge.
    StopAllRoutines();
    StartRoutine(IEOpenChallenge());
}

Routine PopupFakeLeaderboardResult::IEOpenChallenge() {
    ResetUI();
    co_await NextFrame();
    m_isInChallenge = true;
    m_picClaimed = 0;
    const DateTime now = Time::Now();
    FakeLeaderboardDataSave& save = *Controller().dataSave;
    const EventPictures& pictures = Controller().dataConfig().GetEventPictures(now.Month());
    // Weeks count from 1 in the save and from 0 in the lists, so week 1 uses slot 0. The loop is
    // bounded by m_imgPics alone, so m_imgChecks must be at least as long.
    for (int i = 1; i <= kMonthPictures && i <= static_cast<int>(m_imgPics.size()); ++i) {
        const bool claimed = save.PictureIsClaimed(now.Month(), now.Year(), i);
        Image& picture = *m_imgPics[static_cast<std::size_t>(i - 1)];
        if (i <= static_cast<int>(pictures.pics.size())) picture.sprite = Sprite(pictures.pics[i - 1]);
        picture.color = claimed ? Color::White() : Color(0.5f, 0.5f, 0.5f, 1);
        m_imgChecks[static_cast<std::size_t>(i - 1)]->sprite = Sprite(claimed ? m_sprcheckOn : m_sprCheckOff);
        if (claimed) ++m_picClaimed;
    }
    const EventPictures& prize = Controller().dataConfig().GetEventPicturesReward(now.Month());
    if (!prize.pics.empty()) m_imgChestPicture->sprite = Sprite(prize.pics.back());

    m_txtTitleWeek->text = "Monthly prize";
    m_txtTitleChallenge->text = FakeLeaderboardExtenstion::StringMonth(now) + " pictures";
    m_panelResultWeek->SetActive(false);
    m_panelChestAll->SetActive(false);
    m_panelChallenge->SetActive(true);
    // With three pictures claimed this is false, the button reads "Okey" and the routine ends
    // before any reward is loaded. With four, the button reads "Claim" and the month's row is
    // loaded and paid.
    const bool isComplete = m_picClaimed == kMonthPictures;
    m_imgTile->sprite = Sprite(isComplete ? m_imgTileSuccess : m_imgTileFail);
    m_objChallengeRewardGot->SetActive(isComplete);
    m_objChallengeRewardNextTime->SetActive(!isComplete);
    m_txtBtnChallengeClaim->text = m_picClaimed > 3 ? "Claim" : "Okey";
    if (m_picClaimed <= 3) co_return;
    const LeaderboardReward* monthly = Controller().dataConfig().GetRewardByRank(kMonthRank);
    LoadReward(monthly ? std::optional(*monthly) : std::nullopt);
    // Paid as it shows, in one save with its cards owed: a game closed before the chest opens keeps it.
    if (monthly) GrantRewardItems(*monthly, false);
}

// Short of four pictures there is no chest, and the popup just closes without going on to the
// board.
void PopupFakeLeaderboardResult::OnConfirmChallenge() {
    if (m_picClaimed < kMonthPictures) return Hide();
    StartRoutine(IEOpenChest());
}

// Pays nothing itself, since the row was paid earlier; it plays the flight, then reports the claim
// and moves on to the board.
void PopupFakeLeaderboardResult::OnClaim() {
    if (m_isClaiming) return;
    m_isClaiming = true;
    m_isX2 = false;
    const int rank = RewardData ? RewardData->rank : 0;
    PlayAnimClaimItem([this, rank] {
        Services().PushEvent(TrackingEvent::LdbTournamentReward{.rank = rank, .is_ra = false});
        ShowLeaderboard();
    });
}

// The claiming flag is set when the ad pays out, not when the button is tapped, so an ad that
// brings no reward leaves the plain claim usable. The flag is tested again in the callback in case
// a claim began in the meantime.
void PopupFakeLeaderboardResult::OnClaimTwice() {
    if (m_isClaiming || !m_currentLeaderboardReward) return;
    AdsController().ShowRewardAds(WhileAlive(*this, [this] {
        if (m_isClaiming) return;
        m_isClaiming = true;
        m_isX2 = true;
        // The second payment is saved as the ad is watched, before anything flies.
        GrantRewardItems(*m_currentLeaderboardReward, true);
        const int rank = m_isInChallenge || !RewardData ? kMonthRank : RewardData->rank;
        Services().PushEvent(TrackingEvent::reward_ads_general{.position = "leaderboard"});
        Services().PushEvent(TrackingEvent::LdbTournamentReward{.rank = rank, .is_ra = true});
        PlayAnimClaimItem([this] { ShowLeaderboard(); });
    }));
}

// Sends the items to m_posAnim, then chains the coins, the cards and OnDoneAction in that order.
void PopupFakeLeaderboardResult::PlayAnimClaimItem(Action OnDoneAction) {
    // An active layout could put the views back in their cells while they fly.
    m_layoutGroup->SetEnabled(false);
    const Vec3 target = m_posAnim->Position();
    for (const Ref<Node>& each : m_itemsAnim) {
        Node& item = *each;
        // The gold view does not fly as an item; it is handed to the coin effect below as the
        // starting point.
        if (each == m_itemsGold || !item.ActiveSelf()) continue;
        tween::KillTarget(item);
        tween::Move(item, target, kFlightSeconds);
        tween::Scale(item, 0, kFlightSeconds);
    }
    // Read now and captured by value, so the callback does not depend on the stored row later. A
    // row with 3 cards draws 3, or 6 after the ad.
    const int cards = m_currentLeaderboardReward ? m_currentLeaderboardReward->card : 0;
    Action afterCoins = WhileAlive(*this, [this, cards, done = std::move(OnDoneAction)] {
        // The cards were owed with the rest of the row; drawing them here settles that.
        if (cards > 0) return CollectionController().CollectNewCards(m_isX2 ? 2 * cards : cards, done, "leaderboard");
        Invoke(done);
    });
    m_itemsGold->SetActive(false);
    // With no gold there is no coin effect to call back, so the next step runs at once, without
    // waiting for the items to land.
    if (m_goldAdd <= 0) return Invoke(afterCoins);
    RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, m_goldAdd, afterCoins, m_itemsGold});
}

void PopupFakeLeaderboardResult::ShowLeaderboard() {
    // The ranks follow the result at once; the home's queue waits for both.
    const PopupStack::Hold handOver(UI().popups->PopupStack());
    Hide();
    // The month's chest leaves a season's result that waits as it was.
    if (!m_isInChallenge) {
        // Both are cleared, so this popup's Show returns at its first check until a new result is
        // set.
        RewardData.reset();
        Controller().RewardData.reset();
    }
    Controller().PopupMain().Show();
}

// --- The unlock popup

void PopupPlayLeaderboard::Awake() {
    BasePopup::Awake();
    // Goes to the board itself, so unlike OnHideClick it does not call GoHomeFromOver.
    SetEvent(btnPlay, [this] {
        Hide();
        Controller().PopupMain().Show();
    });
}

void PopupPlayLeaderboard::Show() {
    BasePopup::Show();
    UI().SetActiveGroupGold(false);
}

void PopupPlayLeaderboard::OnHideClick() {
    Hide();
    GoHomeFromOver();
}

}  // namespace Qelv::FakeLeaderboard
