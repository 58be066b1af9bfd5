#include "features/leaderboard/popup_fake_leaderboard_result.h"

#include "ads/ads_controller.h"
#include "core/core.h"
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
constexpr float kChestSeconds = 2;
constexpr float kFlightSeconds = 1;

FakeLeaderboardController& Controller() {
    return Controllers::Get<FakeLeaderboardController>();
}

bool HasGold(const std::optional<FakeLeaderboardRewardData>& data) {
    return data && data->reward && data->reward->gold > 0;
}

}  // namespace

void PopupFakeLeaderboardResult::Awake() {
    BasePopup::Awake();
    m_btnConfirmResultWeek->onClick.Add(*this, [this] { OnConfirmResult(); });
    m_btnConfirmChestOpen->onClick.Add(*this, [this] { OnClaim(); });
    m_btnGetX2->onClick.Add(*this, [this] { OnClaimTwice(); });
}

void PopupFakeLeaderboardResult::Show() {
    if (!RewardData) return;
    UI().UpdateGold();
    BasePopup::Show();
    ResetUI();
    m_isClaiming = false;
    if (auto* confetti = Pool::Find<ConfettiGroup>()) confetti->ShowConfetti();
    m_panelResultWeek->SetActive(true);
    m_panelChestAll->SetActive(false);

    const int rank = RewardData->rank;
    m_txtStar->text = std::to_string(RewardData->star);
    m_txtRankOther->text = m_txtRankOther2->text = "#" + std::to_string(rank);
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

void PopupFakeLeaderboardResult::LoadReward(const std::optional<LeaderboardReward>& reward) {
    m_currentLeaderboardReward = reward;
    Log::Error(fmt::format("Leaderboard reward {}", reward ? reward->rank : std::string("none")));
    if (!reward) return;
    const int counts[] = {reward->gold,   reward->wand,    reward->clean,     reward->freeze, reward->rocket,
                          reward->x2gold, reward->addTime, reward->superWand, reward->card};
    for (std::size_t i = 0; i < m_itemsAnim.size() && i < std::size(counts); ++i) {
        m_itemsAnim[i]->SetActive(counts[i] > 0);
        if (Text* amount = m_itemsAnim[i]->FindBelow<Text>(Search::IncludeInactive)) {
            amount->text = fmt::format("x{}", counts[i]);
        }
    }
    m_goldAdd = reward->gold;
    const FakeLeaderboardDataConfig& settings = Controller().dataConfig();
    m_imgChestClaim->sprite = m_imgChestClose->sprite = Sprite(settings.ChestOf(settings.m_chestClose, reward->index));
    m_imgChestOpen->sprite = Sprite(settings.ChestOf(settings.m_chestOpen, reward->index));
}

void PopupFakeLeaderboardResult::ResetUI() {
    if (m_itemsPos.empty()) {
        for (const Ref<Node>& item : m_itemsAnim) m_itemsPos.push_back(item->LocalPosition());
    }
    for (std::size_t i = 0; i < m_itemsAnim.size(); ++i) {
        Node& item = *m_itemsAnim[i];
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

Routine PopupFakeLeaderboardResult::IEOpenChest() {
    Log::Error("Open chest");
    m_panelResultWeek->SetActive(false);
    m_panelChestOpen->SetActive(false);
    m_panelChestAll->SetActive(true);
    m_imgChestClose->node().SetActive(true);
    m_imgChestOpen->node().SetActive(false);
    tween::Punch(m_imgChestClose->node(), tween::Property::Scale, Vec3(0.12f), kChestSeconds * 0.8f, 6);
    co_await Seconds(kChestSeconds);
    m_imgChestClose->node().SetActive(false);
    m_imgChestOpen->node().SetActive(true);
    m_panelChestOpen->SetActive(true);
    tween::Scale(m_panelChestOpen->SetLocalScale(0.6f), 1, 0.35f).SetEase(Ease::OutBack);
}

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

void PopupFakeLeaderboardResult::OnClaimTwice() {
    if (m_isClaiming || !RewardData || !RewardData->reward) return;
    AdsController().ShowRewardAds(WhileAlive(*this, [this] {
        if (m_isClaiming) return;
        m_isClaiming = true;
        m_isX2 = true;
        // The second payment is saved as the ad is watched, before anything flies.
        GrantRewardItems(*RewardData->reward, true);
        const int rank = RewardData->rank;
        Services().PushEvent(TrackingEvent::reward_ads_general{.position = "leaderboard"});
        Services().PushEvent(TrackingEvent::LdbTournamentReward{.rank = rank, .is_ra = true});
        PlayAnimClaimItem([this] { ShowLeaderboard(); });
    }));
}

void PopupFakeLeaderboardResult::PlayAnimClaimItem(Action OnDoneAction) {
    const Vec3 target = m_posAnim->Position();
    for (std::size_t i = 1; i < m_itemsAnim.size(); ++i) {
        Node& item = *m_itemsAnim[i];
        if (!item.ActiveSelf()) continue;
        tween::KillTarget(item);
        tween::Move(item, target, kFlightSeconds);
        tween::Scale(item, 0, kFlightSeconds);
    }
    if (!m_itemsAnim.empty()) m_itemsAnim.front()->SetActive(false);
    const int cards = m_currentLeaderboardReward ? m_currentLeaderboardReward->card : 0;
    Action afterCoins = WhileAlive(*this, [this, cards, done = std::move(OnDoneAction)] {
        // The cards were owed with the rest of the row; drawing them here settles that.
        if (cards > 0) return CollectionController().CollectNewCards(m_isX2 ? 2 * cards : cards, done, "leaderboard");
        Invoke(done);
    });
    if (m_goldAdd <= 0) return Invoke(afterCoins);
    RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, m_goldAdd, afterCoins, m_itemsAnim.front()});
}

void PopupFakeLeaderboardResult::ShowLeaderboard() {
    // The ranks follow the result at once; the home's queue waits for both.
    const PopupStack::Hold handOver(UI().popups->PopupStack());
    Hide();
    RewardData.reset();
    Controller().RewardData.reset();
    Controller().PopupMain().Show();
}

// --- The unlock popup

void PopupPlayLeaderboard::Awake() {
    BasePopup::Awake();
    SetEvent(btnPlay, [this] {
        Hide();
        Controller().PopupMain().Show();
    });
}

void PopupPlayLeaderboard::Show() {
    BasePopup::Show();
    UI().SetActiveGroupGold(false);
}

}  // namespace Qelv::FakeLeaderboard
