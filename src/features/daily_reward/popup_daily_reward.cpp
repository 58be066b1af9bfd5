/*
 * Runs the first daily reward's board of face-down cards and its home button. Show renews the day
 * if the last claim was on another date, then ReloadUI derives the board from the saved player
 * record. A tap goes to TurnCard, which draws, pays and saves before the reward popup opens; that
 * popup calls back OnClaimed, which records a doubling and reloads the board. The day's first turn
 * is free, and each later one needs a rewarded ad through OnOpenNowClick. Update drives the
 * countdown, the idle hint and the glow.
 */
#include "features/daily_reward/popup_daily_reward.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "engine/input/input.h"
#include "features/daily_reward/daily_reward_config.h"
#include "flow/rewards/popup_get_reward.h"
#include "services/hub/services_controller.h"
#include "services/reminders/notification_controller.h"
#include "tracking/ad_events.h"
#include "tracking/daily_events.h"
#include "ui/framework/ui_group.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

constexpr float kGlowSeconds = 0.3f;
const Vec2 kIconPlace{0, 27};
constexpr Color kDoubledInk = Color::Rgb(0xffeb04);

std::string AmountText(const Reward& reward) {
    return reward.type == RewardType::Live ? fmt::format("{}m", reward.quantity) : fmt::format("x{}", reward.quantity);
}

bool IsToday(std::int64_t ticks) {
    return DateTime::Clamped(ticks).Date() == Time::Today();
}

}  // namespace

// The card

void ItemDailyReward::Init(Action OnClickEvent) {
    // Clearing first lets Init run again without one tap calling two handlers.
    m_btnClick->onClick.Clear();
    m_btnClick->onClick.Add(*this, std::move(OnClickEvent));
}

void ItemDailyReward::LoadRewardFake() {
    m_txtItemQuatity->text.clear();
    m_imgItemView->node().SetActive(false);
}

void ItemDailyReward::LoadReward(const Reward& reward) {
    m_txtItemQuatity->text = AmountText(reward);
    // A flight still running would go on moving the icon after it is placed.
    tween::KillTarget(m_imgItemView->node());
    m_imgItemView->node().SetActive(true);
    m_imgItemView->node().SetAnchoredPosition(kIconPlace);
    m_imgItemView->sprite = RewardIcon(reward.type, true);
    m_imgItemView->color = Color::White();
    m_txtItemQuatity->color = Color::White();
}

void ItemDailyReward::SetQuantity(int value) {
    m_txtItemQuatity->text = fmt::format("x{}", value);
}

void ItemDailyReward::SetQuantity(std::string value) {
    m_txtItemQuatity->text = std::move(value);
}

void ItemDailyReward::SetCanOpen(bool isCanOpen) {
    m_btnClick->interactable = isCanOpen;
}

void ItemDailyReward::ShowHide(bool isHide) {
    m_panelHide->SetActive(isHide);
}

void ItemDailyReward::ShowGlow(bool isShowGlow) {
    m_objCardGlow->SetActive(isShowGlow);
}

void ItemDailyReward::PlayClaimEffect(Action onDone) {
    constexpr float kSeconds = 0.2f;
    m_txtItemQuatity->text.clear();
    Image& icon = m_imgItemView;
    tween::Fade(icon, 0, kSeconds);
    tween::MoveY(icon.node(), 2, kSeconds).SetRelative().OnComplete([this, onDone = std::move(onDone)] {
        Invoke(onDone);
        m_imgItemView->node().SetAnchoredPosition(kIconPlace);
        m_txtItemQuatity->color = Color::White();
    });
}

void ItemDailyReward::PlayX2Effect(Action onDone) {
    m_txtItemQuatity->color = kDoubledInk;
    // The effect node is optional; without it the callback still runs, at once.
    if (!m_effectX2) return Invoke(onDone);
    m_effectX2->SetActive(true);
    tween::KillTarget(*m_effectX2);
    m_effectX2->SetLocalScale(0);
    tween::Scale(m_effectX2, 1, 0.2f).OnComplete([this, onDone = std::move(onDone)] {
        m_effectX2->SetActive(false);
        Invoke(onDone);
    });
}

// The board

const std::vector<Ref<ItemDailyReward>>& PopupDailyReward::DailyRewards() {
    // Searched once and kept. The position in this list is the index saved with each claim, so
    // reordering the cards in the tree would move past claims to other cards.
    if (m_dailyRewards.empty()) m_dailyRewards = m_panelButtons->FindAllBelow<ItemDailyReward>(Search::IncludeInactive);
    return m_dailyRewards;
}

void PopupDailyReward::Awake() {
    BasePopup::Awake();
    SetEvent(m_btnOpenNow, [this] { OnOpenNowClick(); });
    SetEvent(m_btnCloseRemind, [this] { OnCloseRemindClick(); });
    for (std::size_t i = 0; i < DailyRewards().size(); ++i) {
        DailyRewards()[i]->Init([this, i] { TurnCard(static_cast<int>(i)); });
    }
}

void PopupDailyReward::Show() {
    BasePopup::Show();
    m_panelBG->SetActive(true);
    m_panelGift->SetActive(true);
    PlayerSecret& player = PlayerData();
    if (!player.dailyRewardClaimed) player.dailyRewardClaimed.emplace();
    m_timeIdle = TIME_TUT_IDLE;
    m_panelTut_remind->SetActive(false);

    // The day is renewed here only: a board left open past midnight stays yesterday's.
    if (IsToday(player.lastTimeClaimDailyReward)) {
        Log::Info("[Daily]Claimed today");
    } else {
        Log::Info("[Daily]not claimed today");
        // Only the day's values restart; timeClaimDailyReward counts on across days, and GetReward
        // uses it to spot the first claim of all.
        player.timeClaimDailyRewardToday = 0;
        player.isRADailyRewardToday = false;
        player.dailyRewardClaimed->clear();
        RaiseEvent(EventList::SAVE_DATA);
    }
    ReloadUI();
    HandleOpenAnimation();
}

void PopupDailyReward::ReloadUI() {
    const PlayerSecret& player = PlayerData();
    m_isGlowing = false;
    for (ItemDailyReward& card : DailyRewards()) card.ShowGlow(false);
    Log::Info(fmt::format("[Daily]REloadUI {},isRA {}", player.timeClaimDailyRewardToday, player.isRADailyRewardToday));
    m_isNeedUpdateTime = false;

    // A table smaller than the board runs out before the nine: the day then ends as if all were turned.
    const bool isDayDone = player.timeClaimDailyRewardToday >= kCardsPerDay || !GetReward();
    // A turn is open at count 0 or after an ad. After the free turn the count is 1 and the flag
    // false, so the cards lock; an ad sets the flag, and the next turn clears it. GetReward is
    // called above only to learn whether anything is left; TurnCard makes its own draw.
    const bool canTurn = (player.timeClaimDailyRewardToday == 0 || player.isRADailyRewardToday) && !isDayDone;
    for (ItemDailyReward& card : DailyRewards()) {
        card.ShowHide(true);
        card.SetCanOpen(canTurn);
        card.LoadRewardFake();
    }
    m_txtComback->node().SetActive(true);
    if (canTurn) {
        m_btnOpenNow->node().SetActive(false);
        m_txtComback->text = "Pick a card to get your reward";
    } else {
        m_btnOpenNow->node().SetActive(!isDayDone);
        m_isNeedUpdateTime = true;
        UpdateNextRewardTime();
    }
    // Runs after the loop that turns the whole board face down, or the claimed cards would be
    // covered again. An index beyond the present board is skipped.
    for (const RewardClaimedData& claimed : player.dailyRewardClaimed.value_or(std::vector<RewardClaimedData>{})) {
        if (claimed.index < 0 || static_cast<std::size_t>(claimed.index) >= DailyRewards().size()) continue;
        ItemDailyReward& card = DailyRewards()[claimed.index];
        card.LoadReward(claimed.reward);
        card.ShowHide(false);
        card.SetCanOpen(false);
    }
    // Comes last, because the glow goes by which cards can be turned.
    PlayGlowEffect();
}

void PopupDailyReward::PlayGlowEffect() {
    for (ItemDailyReward& card : DailyRewards()) card.ShowGlow(false);
    m_glowIndex = -1;
    m_glowTime = 0;
    m_isGlowing = true;
}

/// Each card that can be turned glows alone for a moment, in order, round and round while there is one.
void PopupDailyReward::StepGlow(float deltaTime) {
    if (!m_isGlowing || (m_glowTime -= deltaTime) > 0) return;
    const auto& cards = DailyRewards();
    const int count = static_cast<int>(cards.size());
    if (m_glowIndex >= 0 && m_glowIndex < count) cards[m_glowIndex]->ShowGlow(false);
    for (int step = 1; step <= count; ++step) {
        // Wraps round: with nine cards, an index of -1 leads to 0 at the first step, and so does
        // 8. The last step comes back to the present card, so a sole open card keeps glowing.
        const int next = (m_glowIndex + step + count) % count;
        if (!cards[next]->IsCanOpen()) continue;
        m_glowIndex = next;
        cards[next]->ShowGlow(true);
        m_glowTime = kGlowSeconds;
        return;
    }
    m_isGlowing = false;
}

void PopupDailyReward::Update() {
    const float deltaTime = Time::UnscaledDelta();
    if (m_isNeedUpdateTime) UpdateNextRewardTime();
    if (Input::WasPointerPressed()) {
        m_timeIdle = TIME_TUT_IDLE;
        ActiveTutIdle(false);
    }
    // Counts only before the day's first turn. Once the time drops below zero and the hint is
    // shown, it stays there until a press starts it anew.
    if (!m_panelTut_Idle->ActiveSelf() && PlayerData().timeClaimDailyRewardToday == 0 && m_timeIdle >= 0) {
        m_timeIdle -= deltaTime;
        if (m_timeIdle <= 0) ActiveTutIdle(true);
    }
    StepGlow(deltaTime);
}

void PopupDailyReward::UpdateNextRewardTime() {
    // Runs to the coming midnight: at 21:30:05 the text shows 02:29:55.
    const TimeSpan left = Time::Today().AddDays(1) - Time::Now();
    m_txtComback->text = fmt::format("Comeback tomorrow for a new reward {:02}:{:02}:{:02}", left.Hours(),
                                     left.Minutes(), left.Seconds());
}

std::optional<Reward> PopupDailyReward::GetReward() {
    const std::vector<Reward> table = Config().DailyRewardConfig().Rewards();
    const PlayerSecret& player = PlayerData();
    // The first claim of all gives the RocketStuff entry if the table has one; otherwise it is
    // drawn like the rest.
    if (player.timeClaimDailyReward == 0) {
        const auto rocket = std::ranges::find(table, RewardType::RocketStuff, &Reward::type);
        if (rocket != table.end()) return *rocket;
    }
    const auto& claimed = player.dailyRewardClaimed.value_or(std::vector<RewardClaimedData>{});
    std::vector<Reward> untaken;
    for (const Reward& entry : table) {
        // Entries are told apart by tracking id alone, so two entries with one id are both gone
        // after either is taken. With ids a, b and c and b claimed, the draw is between a and c.
        const auto sameId = [&](const RewardClaimedData& taken) { return taken.reward.trackingId == entry.trackingId; };
        if (std::ranges::none_of(claimed, sameId)) untaken.push_back(entry);
    }
    if (untaken.empty()) return std::nullopt;
    return untaken.at(Random::Range(0, static_cast<int>(untaken.size())));
}

void PopupDailyReward::TurnCard(int index) {
    // Locks the board before anything else, so a second tap can't draw again while the reward
    // popup is up. The tapped index only says where the pick is shown; the draw decides what it
    // is.
    for (ItemDailyReward& card : DailyRewards()) card.SetCanOpen(false);
    const std::optional<Reward> drawn = GetReward();
    if (!drawn) return ReloadUI();

    // The pick, what it pays and the day's count go into one save.
    PlayerSecret& player = PlayerData();
    const Reward pick{drawn->type, drawn->quantity, drawn->trackingId};
    // Kept now, because the flag is cleared below and OnClaimed needs it later.
    const bool isRA = player.isRADailyRewardToday;
    if (!player.dailyRewardClaimed) player.dailyRewardClaimed.emplace();
    player.dailyRewardClaimed->push_back({pick, index});
    player.GetRewards(pick, "dailyreward", isRA);
    player.lastTimeClaimDailyReward = Time::Now().Ticks();
    ++player.timeClaimDailyRewardToday;
    ++player.timeClaimDailyReward;
    player.isRADailyRewardToday = false;
    RaiseEvent(EventList::SAVE_DATA);

    m_isGlowing = false;
    DailyRewards()[index]->ShowGlow(false);
    UI().popups->PopupGetReward().Show({pick}, [this, isRA](bool isX2) { OnClaimed(isRA, isX2); },
                                       {.isCard = true, .position = {}, .isHavex2 = true});
}

void PopupDailyReward::OnClaimed(bool isRA, bool isX2) {
    PlayerSecret& player = PlayerData();
    // The reward popup doubled its own copy of the pick; the board shows what was paid.
    if (isX2 && player.dailyRewardClaimed && !player.dailyRewardClaimed->empty()) {
        // The last claim is this pick, as the cards have stayed locked since it was drawn. A pick
        // of 50 is shown as 100 from now on.
        player.dailyRewardClaimed->back().reward.quantity *= 2;
        RaiseEvent(EventList::SAVE_DATA);
    }
    const std::string trackingId = player.dailyRewardClaimed && !player.dailyRewardClaimed->empty()
                                       ? player.dailyRewardClaimed->back().reward.trackingId
                                       : "";
    Services().PushEvent(TrackingEvent::DailyRewardClaim{isRA, isX2, trackingId});
    UI().popups->PopupGetReward().Hide();
    ReloadUI();
    if (!player.isShowDailyRewardRemindTutorial) ShowRemindTutorial(true);
}

void PopupDailyReward::OnOpenNowClick() {
    AdsController().ShowRewardAds(WhileAlive(*this, [this] {
        Services().PushEvent(TrackingEvent::reward_ads_general{"dailyreward"});
        m_btnOpenNow->node().SetActive(false);
        m_txtComback->node().SetActive(false);
        // The turn is saved as earned before it is used, so reopening the board on the same day
        // still offers it.
        PlayerData().isRADailyRewardToday = true;
        RaiseEvent(EventList::SAVE_DATA);
        ReloadUI();
    }));
}

void PopupDailyReward::OnHideClick() {
    if (!PlayerData().isShowDailyRewardRemindTutorial) return ShowRemindTutorial(true);
    Hide();
}

void PopupDailyReward::ShowRemindTutorial(bool isShowGift) {
    // Show must come first, since it turns on the two panels that are switched off below.
    if (!node().ActiveSelf()) Show();
    if (!isShowGift) {
        m_panelBG->SetActive(false);
        m_panelGift->SetActive(false);
    }
    m_panelTut_remind->SetActive(true);
}

void PopupDailyReward::ActiveTutIdle(bool isActive) {
    m_panelTut_Idle->SetActive(isActive);
}

void PopupDailyReward::OnCloseRemindClick() {
    PlayerSecret& player = PlayerData();
    // Tested before the flag is set, so the request is made only on the first dismissal.
    if (!player.isShowDailyRewardRemindTutorial) Controllers::Get<Qelv::NotificationController>().RequestNotification();
    player.isShowDailyRewardRemindTutorial = true;
    RaiseEvent(EventList::SAVE_DATA);
    m_panelTut_remind->SetActive(false);
    // Without the gift panel the reminder was all there was to see, so the popup closes with it.
    if (!m_panelGift->ActiveSelf()) Hide();
}

void PopupDailyReward::HandleOpenAnimation() {
    const float depth = 1.2f * 2 * 5;
    const auto& cards = DailyRewards();
    btnClose->node().SetLocalScale(0);
    m_btnOpenNow->node().SetLocalScale(0);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Node& face = cards[i]->m_face;
        tween::KillTarget(face);
        face.SetLocalPosition({0, -depth, 0});
        // The cards rise one after another, 0.1 s apart. With nine, the last starts at 0.8 s and
        // lands at 1.45 s, and just that one brings in the two buttons.
        const Tween flight = tween::MoveLocal(face, Vec3{}, 0.65f).SetEase(Ease::OutBack).SetDelay(0.1f * i);
        if (i + 1 < cards.size()) continue;
        flight.OnComplete([this] {
            tween::Scale(btnClose, 1, 0.2f).SetEase(Ease::OutBack);
            tween::Scale(m_btnOpenNow, 1, 0.2f).SetEase(Ease::OutBack);
        });
    }
}

void DailyRewardHomeButton::CheckState() {
    objHandTut->SetActive(false);
    PopupDailyReward& popup = UI().popups->PopupDailyReward();
    // The second version of the reward takes the place of this one when both are on.
    const bool isShown = Game().isHaveDailyReward && !Game().isHaveDailyRewardV2 &&
                         PlayerData().levelStuff >= Config().DailyRewardConfig().levelUnlock;
    node().SetActive(isShown);
    popup.ActiveTutIdle(false);
    CheckIconNoti();
    if (!isShown || PlayerData().isShowDailyRewardTutorial) return;
    objHandTut->SetActive(true);
    popup.ActiveTutIdle(true);
    // Saved at once, so the hand and the hint are started from here just one time.
    PlayerData().isShowDailyRewardTutorial = true;
    RaiseEvent(EventList::SAVE_DATA);
}

void DailyRewardHomeButton::CheckIconNoti() {
    if (!IsActive()) return;
    // Compares dates, not hours passed: after a claim at 23:50 the badge is back at 00:00.
    const DateTime last = DateTime::Clamped(PlayerData().lastTimeClaimDailyReward);
    objNoti->SetActive(last.Date() != Time::Today());
}

}  // namespace Qelv
