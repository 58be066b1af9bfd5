/*
 * Takes a list of rewards from the reveal to the caller's callback. Show resets the popup and
 * schedules OpenRewards, which grants and displays the rewards and then brings up the buttons; the
 * card layout goes straight to the buttons. A claim, with or without doubling, passes through
 * HandleClaim, whose flight ends in ReportClaimed. Entry i of m_rewards belongs to view i of the
 * grid throughout, and m_Options picks the branch at most steps.
 */
#include "flow/rewards/popup_get_reward.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "engine/canvas/layout.h"
#include "features/albums/collection_controller.h"
#include "flow/common/figures.h"
#include "modes/balloon/levels/match_balloon_config.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "tracking/home_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

namespace Events = EventList::GamePlay;

// Falls between the burst of the chest clip at 1.42 s and its end at 1.8 s, so the items come out
// of an open chest. Change it together with the clip.
constexpr float kChestSeconds = 1.7f;
constexpr float kPassSeconds = 0.5f;
constexpr float kArriveSeconds = 0.3f;
/// How long the doubled amounts stay to be admired.
constexpr float kDoubledSeconds = 1.5f;

}  // namespace

void PopupGetReward::Awake() {
    BasePopup::Awake();
    SetEvent(btnClaim, [this] { OnClaimClick(); });
    SetEvent(btnClaimMasterPass, [this] { OnClaimClick(); });
    SetEvent(btnGetX2, [this] { OnGetX2Click(); });
    // OpenRewards moves the container, so its starting place is kept here and restored for the
    // next showing.
    m_originalPos = containerItem->AnchoredPosition();
}

void PopupGetReward::Show(std::vector<Reward> data, ClaimDone OnClaimDoneEvent, GetRewardOptions options) {
    BasePopup::Show();
    // Comes before the new data is stored: a callback left over from the last showing would
    // otherwise act on the new rewards.
    tween::Kill(tween::Id("Timeline", *this));
    m_rewards = std::move(data);
    m_Options = std::move(options);
    m_OnClaimDoneEvent = std::move(OnClaimDoneEvent);
    OnGrantedEvent = {};
    // Read before anything is granted, because a reward may itself change the lives. HandleClaim
    // sends it with the tracking event.
    if (Game().isHaveLive) is_unlimited_lives_last = PlayerData().isLiveUnlimit();
    ArrangeLayout();

    // Nothing to show or grant: the callback runs at once, inside Show, and hears that nothing was
    // doubled.
    if (m_rewards.empty()) return ReportClaimed(false);
    if (m_Options.isLuckyWheel) return OpenRewards();
    if (m_Options.isCard) {
        FlipCard();
    } else if (!m_Options.isMasterPass) {
        PlayThenIdle(chestAnim, animation);
    }
    // The card layout waits the same 1.7 s, which outlasts its flip of 0.5 + 0.5 + 0.5 = 1.5 s, so
    // the buttons come after the card has been filled in.
    NewTimeline().InsertCallback(m_Options.isMasterPass ? kPassSeconds : kChestSeconds, [this] { OpenRewards(); });
}

void PopupGetReward::Hide() {
    BasePopup::Hide();
    UI().PanelHeader().UpdateGoldAdd();
}

/// The next Show cancels what is on it, and nothing else does: a reward must arrive even if the popup is put away.
Sequence PopupGetReward::NewTimeline() {
    const Sequence timeline(*this);
    timeline.SetId(tween::Id("Timeline", *this)).SurviveKillAll();
    return timeline;
}

void PopupGetReward::ArrangeLayout() {
    const bool hasOwnTitle = m_Options.isMasterPass || m_Options.isLuckyWheel;
    panelMasterPass->SetActive(m_Options.isMasterPass);
    panelLuckyWheelTitle->SetActive(m_Options.isLuckyWheel);
    // Stays on for the pass and the lucky wheel too, because the item container lives inside this
    // panel. For those two only the chest itself is hidden, below.
    panelChest->SetActive(!m_Options.isCard);
    panelCard->SetActive(m_Options.isCard);
    chestAnim->node().SetActive(!hasOwnTitle);
    txtClaimText->text = hasOwnTitle ? "" : "You got";
    for (RewardItem& view : rewards) view.SetActive(false);
    HideClaimButtons();
    // HideClaimButtons leaves this button alone, so it is hidden separately.
    SetActive(btnClaimMasterPass, false);
    SetButtonsInteractable(true);
}

// Turns the card in two quarter turns. At 90 degrees it stands edge-on, so the cover can vanish
// there without being seen to. At 180 degrees the rotation is reset before the reward is filled
// in, as the face would otherwise appear mirrored.
void PopupGetReward::FlipCard() {
    cardCover->SetActive(true);
    card->node().SetLocalRotation(kNoRotation);
    card->SetHide(true);
    NewTimeline()
        .AppendInterval(0.5f)
        .Append(tween::RotateLocal(card, {0, 90, 0}, 0.5f))
        .AppendCallback([this] { cardCover->SetActive(false); })
        .Append(tween::RotateLocal(card, {0, 180, 0}, 0.5f))
        .AppendCallback([this] {
            card->node().SetLocalRotation(kNoRotation);
            card->SetHide(false);
            card->SetReward(m_rewards.front());
            // Follows SetReward so that this sprite is the one that stays.
            card->Icon().sprite = RewardIcon(card->type, true);
        });
}

void PopupGetReward::OpenRewards() {
    if (m_Options.position.empty()) m_Options.position = m_Options.isCard ? "dailyreward" : "decoration";
    // The caller has granted a card's reward already, so both the grant and the grid are skipped.
    if (m_Options.isCard) return ShowButtons();

    GrantRewards();
    ShowViews();
    // The start of the flight: back at the chest and at a fifth of full size, whatever the last
    // showing left behind.
    containerItem->SetAnchoredPosition(m_originalPos).SetLocalScale(0.2f);
    NewTimeline()
        .Append(tween::MoveAnchored(containerItem, RestingPlace().AnchoredPosition(), kArriveSeconds))
        .Join(tween::Scale(containerItem, 1, kArriveSeconds).SetEase(Ease::OutBack))
        .AppendCallback([this] { ShowButtons(); });
}

void PopupGetReward::GrantRewards() {
    // With isGranted the loop runs over an empty list, but the event and the save below still
    // follow.
    for (const Reward& reward : m_Options.isGranted ? std::vector<Reward>{} : m_rewards) {
        PlayerData().GetRewards(reward, m_Options.position, false, m_Options.isIAP, m_Options.iapID);
        Log::Error("=>" + EnumName(reward.type));
    }
    // Emptied before it is called, so one handler runs at most once.
    Invoke(std::exchange(OnGrantedEvent, {}));
    RaiseEvent(EventList::SAVE_DATA);
}

void PopupGetReward::ShowViews() {
    // HandleClaim switches the grid off for the flight, so it has to come back on here.
    rewardLayout->SetEnabled(true);
    rewardLayout->spacing = {HorizontalSpacing(), 80};
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        RewardItem& view = ViewAt(i);
        view.node().SetActive(true).SetLocalScale(m_Options.isLuckyWheel ? 1.5f : 1);
        // Undoes FlyAway, which hides the text of a view that is used again.
        view.SetActiveText(true);
        view.SetReward(m_rewards[i]);
    }
}

// Adds views until the index exists: with one view present, index 3 adds three. New views start
// hidden, which keeps those made for the card layout out of sight. The result refers to the item
// and not to its slot in the vector, so it stays valid when the vector grows.
RewardItem& PopupGetReward::ViewAt(std::size_t index) {
    while (rewards.size() <= index) {
        rewards.push_back(templateItem.Instantiate(rewardContainer.Get()).SetActive(false).Get<RewardItem>());
    }
    return rewards[index];
}

float PopupGetReward::HorizontalSpacing() const {
    const bool isRoomy =
        m_Options.isMasterPass || m_Options.isBigLayout ? m_rewards.size() <= 6 : m_rewards.size() == 2;
    return isRoomy ? 100 : 18.87f;
}

Node& PopupGetReward::RestingPlace() const {
    if (m_Options.isLuckyWheel) return posItemLucky;
    return m_Options.isMasterPass ? posItemMasterPass : posItem;
}

void PopupGetReward::ShowButtons() {
    const MatchBalloon::MatchBalloonConfig& look = *Config().matchBalloonConfig;
    ShowButtonEffect(m_Options.isMasterPass ? btnClaimMasterPass : btnClaim, look.btnTweenDuration, look.btnTweenCurve);
    // isHavex2 is on by default, so the pass layout offers doubling as well unless the caller
    // turns it off.
    if (m_Options.isHavex2) ShowButtonEffect(btnGetX2, look.btnTweenDuration, look.btnTweenCurve);
}

void PopupGetReward::HideClaimButtons() {
    SetActive(btnClaim, false);
    SetActive(btnGetX2, false);
}

void PopupGetReward::SetButtonsInteractable(bool isInteractable) {
    btnClaim->interactable = btnGetX2->interactable = btnClaimMasterPass->interactable = isInteractable;
}

void PopupGetReward::OnClaimClick() {
    RaiseEvent(Events::ON_CLICK_BUTTON);
    HideClaimButtons();
    // Comes before any branch, so a second press cannot start another claim while an ad or the
    // flight is running.
    SetButtonsInteractable(false);
    const Action finish = [this] { HandleClaim(false); };
    // A gold card loses just its number and stays in view, since HandleClaim sends the coins out
    // from it. Other cards leave through ClaimCard.
    if (m_Options.isCard && m_rewards.front().type == RewardType::Gold) {
        card->textQuantity->text.clear();
        finish();
    } else if (m_Options.isCard) {
        ClaimCard(false);
    } else if (m_Options.showFAOnClaim) {
        AdsController().ShowFullAdsWithTime(Game().timeDelayFullAds, WhileAlive(*this, finish), {}, "decor_claim");
    } else {
        finish();
    }
}

void PopupGetReward::OnGetX2Click() {
    RaiseEvent(Events::ON_CLICK_BUTTON);
    // The buttons are hidden in DoubleRewards and not here, so an ad that does not call back
    // leaves the player the plain claim.
    AdsController().ShowRewardAds(WhileAlive(*this, [this] { DoubleRewards(); }));
}

void PopupGetReward::DoubleRewards() {
    Services().PushEvent(TrackingEvent::reward_ads_general{m_Options.position});
    HideClaimButtons();
    SetButtonsInteractable(false);
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        Reward& reward = m_rewards[i];
        // Pays the single amount a second time and doubles the stored quantity afterwards. For 50
        // gold, 50 came with the first grant, 50 more come here and the view shows 100; doubling
        // first would pay 150 in total.
        PlayerData().GetRewards(reward, m_Options.position, true, m_Options.isIAP);
        reward.quantity *= 2;
        // The card is not one of the grid's views, so its text and effect are handled after the
        // loop.
        if (m_Options.isCard) continue;
        ViewAt(i).SetQuantity(reward.quantity);
        ViewAt(i).PlayEffectX2();
    }
    if (m_Options.isCard) {
        card->textQuantity->text = fmt::format("x{}", m_rewards.front().quantity);
        card->PlayEffectX2();
    }
    RaiseEvent(EventList::SAVE_DATA);
    NewTimeline().InsertCallback(kDoubledSeconds, [this] { m_Options.isCard ? ClaimCard(true) : HandleClaim(true); });
}

void PopupGetReward::ClaimCard(bool isGetX2) {
    card->PlayClaimEffect(UI().PanelEffect);
    card->SetHide(true);
    HandleClaim(isGetX2);
}

void PopupGetReward::HandleClaim(bool isGetX2) {
    // An enabled grid would go on placing the views while the tweens move them.
    rewardLayout->SetEnabled(false);
    const Sequence flight = NewTimeline();
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        // The card layout flies its views too, unseen: they time the callback.
        RewardItem& view = ViewAt(i);
        Node& source = m_Options.isCard ? card->node() : view.node();
        if (m_rewards[i].type == RewardType::Gold) ShowClaimGold(m_rewards[i].quantity, source);
        // Starts are 0.1 s apart and each flight lasts 0.2 s, so three rewards are gone after 0.4
        // s, and then the callback runs.
        FlyAway(flight, view, 0.1f * i);
    }
    flight.OnComplete([this, isGetX2] { ReportClaimed(isGetX2); });
    if (!m_Options.isCard) Services().PushEvent(TrackingEvent::DecorReward{isGetX2, is_unlimited_lives_last});
}

void PopupGetReward::FlyAway(const Sequence& flight, RewardItem& view, float delay) {
    constexpr float kSeconds = 0.2f;
    view.SetActiveText(false);
    flight.Insert(delay, tween::MoveY(view, 1, kSeconds).SetRelative().SetEase(Ease::Linear));
    flight.Insert(delay, tween::Scale(view, 0.7f, kSeconds));
    for (Image* picture : {&view.Icon(), &view.node().Get<Image>()}) {
        // The fade fills the second half of the move, and covers both the icon and the picture on
        // the item's own node.
        flight.Insert(delay + kSeconds / 2, tween::Fade(*picture, 0, kSeconds / 2));
    }
    flight.InsertCallback(delay + kSeconds, [&view] { view.SetActive(false); });
}

void PopupGetReward::ReportClaimed(bool isGetX2) {
    // Read before the callback, which may show this popup again.
    const auto card = std::ranges::find(m_rewards, RewardType::Card, &Reward::type);
    const std::optional<int> cards = card == m_rewards.end() ? std::nullopt : std::optional(card->quantity);
    const std::string position = m_Options.position;
    // Taken out of the field first, so it runs once, and a Show made inside it can store a new
    // callback that is not wiped afterwards.
    if (const ClaimDone done = std::exchange(m_OnClaimDoneEvent, {})) done(isGetX2);
    // Comes after the feature's callback and counts the first Card entry alone, with its quantity
    // already doubled if the player chose that.
    if (cards) CollectionController().CollectNewCards(*cards, {}, position);
}

void PopupGetReward::ShowClaimGold(int quantity, Node& customStartPos) {
    UI().PanelHeader().SetCanvasTop(true);
    UI().SetActiveGroupGold(true);
    // Captures nothing, so it does not depend on this popup still being there when the coins land.
    const Action onLanded = [] {
        UI().PanelHeader().SetCanvasTop(false);
        // A shop that was opened meanwhile shows the gold above itself.
        if (UI().IsShowing<PopupShop>()) return UI().PanelHeader().SetCanvasTop(true);
        if (!UI().IsShowing<ScreenDecoration>()) UI().SetActiveGroupGold(false);
    };
    RaiseEvent(Events::FAKE_EFFECT_ADD_GOLD, {this, quantity, onLanded, customStartPos});
}

}  // namespace Qelv
