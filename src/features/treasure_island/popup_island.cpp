/*
 * Drives the island event's popup by the saved islandStep: 0 is the intro, 1 the search for
 * players, 2 the island and 3 the win. Show opens the panel for the step; when islandIsUpdate
 * marks a level result not yet shown, IEDoUpdateWinCount plays the win or the loss. IEDoMatching
 * starts the run and moves it from step 1 to 2, and the last win moves it to 3, where PayShare
 * pays and ends it. Both routines are kept in handles that Show and Hide stop, so a closed popup
 * is not changed behind the player's back.
 */
#include "features/treasure_island/popup_island.h"

#include <algorithm>

#include "ads/ads_controller.h"
#include "core/core.h"
#include "core/random/random_utils.h"
#include "engine/input/input.h"
#include "features/daily_quests/daily_tasks_config.h"
#include "features/treasure_island/island_home_icon.h"
#include "features/treasure_island/treasure_island_config.h"
#include "features/treasure_island/treasure_island_controller.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "tracking/contest_events.h"
#include "ui/effects/confetti_group.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/kit/tutorial_steps.h"

namespace Qelv {

namespace {

// Nineteen random rises and a last jump to 100, each after a tenth of a second, make the search
// last about two seconds.
constexpr int kMatchingSteps = 20;
constexpr float kMatchingStep = 0.1f;
/// Design pixels around a point: the crowd at the start, and the followers at each step.
constexpr float kCrowdSpread = 70, kStepSpread = 60;
constexpr float kMoveSeconds = 1;

// Goes by the number of runs won so far, so the value changes as soon as PayShare counts a win.
int Prize() {
    return Shared::Config().treasureIslandConfig->TotalRewardAmount(Shared::PlayerData().islandWinEventCount);
}

void RefreshHomeIcon() {
    if (IslandHomeIcon* icon = TreasureIslandController::IslandHomeIcon()) icon->UpdateState();
}

// A random spot in a square reaching the spread to each side of the point, at the point's own
// depth.
Vec3 Around(const Node& point, float spread) {
    const Vec3 at = point.LocalPosition();
    return {at.x + Random::Range(-spread, spread), at.y + Random::Range(-spread, spread), at.z};
}

void Save() {
    RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace

void PopupIsland::Awake() {
    BasePopup::Awake();
    SetEvent(m_btnCloseIntro, [this] { OnHideClick(); });
    for (const Ref<Button>& button : m_btnTuts) SetEvent(button, [this] { ShowTut(true); });
    SetEvent(m_btnIntroStart, [this] { StartIntro(); });
    SetEvent(m_btnPlay, [this] {
        // One button has two faces: with the level face showing it starts a level, otherwise it
        // just closes the popup. IEDoUpdateWinCount picks the face.
        if (!m_objPlayLevel->ActiveSelf()) return OnHideClick();
        Hide();
        RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME);
    });
    SetEvent(m_btnLose, [this] {
        PlayerData().islandIsJoinedEvent = false;
        Save();
        RefreshHomeIcon();
        OnHideClick();
    });
    SetEvent(m_btnWinNext, [this] {
        // No gold is added here: PayShare paid the share when the panel opened, so this only puts
        // the header back, closes and reports.
        RestoreHeader();
        OnHideClick();
        Services().PushEvent(TrackingEvent::treasure_island_complete{m_goldEarn, false});
    });
    SetEvent(m_btnWinx2, [this] { AdsController().ShowRewardAds(WhileAlive(*this, [this] { OnAdWatched(); })); });
}

void PopupIsland::Show() {
    BasePopup::Show();
    // Paired with the release in Hide.
    m_levelHold.Hold();
    PlayerSecret& player = PlayerData();
    Qelv::TreasureIslandController& island = TreasureIslandController();
    // With no run joined, whatever the last one left is closed before islandStep is read below.
    if (!player.islandIsJoinedEvent) island.EndCurrentEvent();
    m_matching.Stop();
    m_updating.Stop();
    m_goldEarn = 0;

    PlaceAvatars(*m_PointStart, kCrowdSpread);
    m_txtLevel->text = fmt::format("Level {}", player.levelStuff + 1);
    m_textIntroPrize->text = m_txtPrize->text = std::to_string(Prize());
    // A seventh win is paid whatever happened since: a close, a crash, the end of the day or a level lost after it.
    const bool isWinWaiting = TreasureIslandController::IsWinWaiting(player);
    // With the last move already shown, the popup goes straight to the payment. While
    // islandIsUpdate is still set, the step stays as it is and the routine reaches 3 itself after
    // the animation.
    if (isWinWaiting && !player.islandIsUpdate) player.islandStep = 3;
    ShowStep(player.islandStep);
    SetActive(m_objPlayLevel, true);
    SetActive(m_objNextToHome, false);
    // ShowStep has already paid and filled the win panel; going on would start the island
    // animation over it.
    if (player.islandStep == 3) return;

    if (player.islandIsUpdate) {
        Services().PushEvent(TrackingEvent::treasure_island_gameover{});
        // A pending quit turns a won level into a loss, except when the seventh win is already
        // waiting.
        UpdateWinCount(isWinWaiting || (player.islandLastGameResult && !player.islandIsPendingQuitEvent), true);
    } else {
        UpdateWinCount(player.islandLastGameResult, false);
    }
}

void PopupIsland::Hide() {
    isClickFromHome = false;
    m_matching.Stop();
    // Stopping before the win has been shown leaves islandIsUpdate set, so the next Show plays the
    // move again.
    m_updating.Stop();
    m_levelHold.Release();
    BasePopup::Hide();
    UI().PanelHeader().UpdateGoldAdd();
    UI().PanelHeader().SetOverridePanel(HeaderType::Gold, false, 1);
    // PayShare hides the title for the win panel; it comes back here, whichever way the popup
    // closes.
    m_title->SetActive(true);
}

void PopupIsland::OnDisable() {
    BasePopup::OnDisable();
    isClickFromHome = false;
}

void PopupIsland::Update() {
    std::string remain;
    // Once no time is left, the label keeps its last text.
    if (TreasureIslandController().GetEndTime(remain) > 0 && m_textTime->text != remain) m_textTime->text = remain;
    if (m_panelTut->ActiveInHierarchy() && m_tutShown.IsClosingPress()) m_panelTut->SetActive(false);
}

void PopupIsland::StartIntro() {
    // Not saved at this point; IEDoMatching saves when it has reached step 2.
    PlayerData().islandStep = 1;
    ShowStep(1);
}

void PopupIsland::ShowStep(int step) {
    for (const Ref<Node>& panel : {m_panelIntro, m_panelMatchingAndIsland, m_panelIsland, m_panelMatching, m_panelWin,
                                   m_panelLose, m_panelTut}) {
        // Everything is hidden first, so each case below names just what it shows, and an unknown
        // step leaves no panel open.
        SetActive(panel, false);
    }
    SetActive(btnClose->node(), false);
    for (const Ref<Node>& bar : {m_panelTime, m_panelLevel, m_panelPlayer}) SetActive(bar, true);
    switch (step) {
        case 0:
            SetActive(m_panelIntro, true);
            m_textTime->text = "24:00:00";
            // What a new run starts from, not the counts the last one ended on.
            for (const Ref<Text>& text : m_txtPlayerCount) {
                text->text = fmt::format("{}/100", TreasureIslandController::kPlayers);
            }
            for (const Ref<Text>& text : m_txtLevelCount) text->text = "0/7";
            SetActive(btnClose->node(), true);
            btnClose->interactable = true;
            break;
        case 1:
            SetActive(m_panelMatchingAndIsland, true);
            SetActive(m_panelMatching, true);
            SetActive(btnClose->node(), true);
            // Visible but dead during the search, so the player cannot close the popup halfway
            // through; step 2 makes it work again.
            btnClose->interactable = false;
            m_matching.Stop();
            m_matching = StartRoutine(IEDoMatching());
            break;
        case 2:
            SetActive(m_panelMatchingAndIsland, true);
            SetActive(m_panelIsland, true);
            SetActive(btnClose->node(), true);
            btnClose->interactable = true;
            RefreshCounts();
            break;
        case 3:
            SetActive(m_panelMatchingAndIsland, true);
            SetActive(m_panelIsland, true);
            // The run's own counts, read before the payment ends it, whenever the win panel opens.
            RefreshCounts();
            PayShare();
            break;
        default:
            break;
    }
}

void PopupIsland::RefreshCounts() {
    const int players = TreasureIslandController().PlayerNumberRemain();
    for (const Ref<Text>& text : m_txtPlayerCount) text->text = fmt::format("{}/100", players);
    for (const Ref<Text>& text : m_txtLevelCount) text->text = fmt::format("{}/7", PlayerData().islandWinCount);
}

/// Pays the share, counts the run as completed and ends it, all in one save.
void PopupIsland::PayShare() {
    Pool::Get<ConfettiGroup>().ShowConfetti();
    SetActive(m_panelWin, true);
    SetActive(m_btnWinNext->node(), true);
    SetActive(m_btnWinx2->node(), true);
    PlayerSecret& player = PlayerData();
    // The share, the remaining players and the prize are all read before the count of won runs
    // goes up and EndCurrentEvent closes the run they belong to.
    m_goldEarn = TreasureIslandController().WinReward();
    m_txtGoldEarn->text = fmt::format("x{}", m_goldEarn);
    m_txtGoldEarnx2->text = std::to_string(m_goldEarn * 2);
    const auto& list = player.islandPlayerRemainList;
    // The last entry is the number of players left at the end; a missing or empty list shows 0.
    const std::string last = list && !list->empty() ? std::to_string(list->back()) : "0";
    m_txtPlayerIntro->text = fmt::format("{}/{} players", Prize(), last);

    PanelHeader& header = UI().PanelHeader();
    // Taken before the header is changed, so RestoreHeader can load this state again.
    header.SaveStatus();
    header.SetActiveSettingPanel(false);
    header.SetOverridePanel(HeaderType::Gold, true, 1);
    m_title->SetActive(false);
    // The gold is added before the effect is raised, so closing the popup during the coins costs
    // the player nothing.
    player.AddGold(m_goldEarn, "event_island");
    ++player.islandWinEventCount;
    RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, m_goldEarn});
    TreasureIslandController().EndCurrentEvent();
    // After the run has ended, so the icon shows the next prize and not the clock.
    RefreshHomeIcon();
}

void PopupIsland::OnAdWatched() {
    Services().PushEvent(TrackingEvent::reward_ads_general{"treasureisland"});
    // Both buttons go away until the coins land, so the share cannot be doubled twice or the popup
    // closed midway.
    SetActive(m_btnWinNext->node(), false);
    SetActive(m_btnWinx2->node(), false);
    // A copy, because Show sets m_goldEarn back to 0 and the callback needs the amount later.
    const int share = m_goldEarn;
    // Adds one more share on top of the one PayShare paid: with a share of 100, the player gets
    // 100 there and 100 here, and the event reports 200.
    PlayerData().AddGold(share, "event_island", true);
    Save();
    // Closing waits for the end of the effect, so the header stays in place while the coins fly to
    // it.
    const Action onLanded = WhileAlive(*this, [this, share] {
        RestoreHeader();
        OnHideClick();
        Services().PushEvent(TrackingEvent::treasure_island_complete{share * 2, true});
        SetActive(m_btnWinNext->node(), true);
        SetActive(m_btnWinx2->node(), true);
    });
    RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, share, onLanded});
}

void PopupIsland::RestoreHeader() {
    PanelHeader& header = UI().PanelHeader();
    // Needs the SaveStatus made in PayShare; both ways out of the win panel come through here.
    header.LoadStatus();
    header.SetCanvasTop(false);
    header.SetActiveGroupHammer(true);
    header.SetActiveSettingPanel(true);
}

void PopupIsland::ShowTut(bool isShow) {
    if (isShow) m_tutShown.Note();
    kit::ShowTutorialSteps(*m_panelTut, m_objTuts, isShow);
}

void PopupIsland::TestUpdateWin() {
    ++PlayerData().islandWinCount;
    UpdateWinCount(true, true);
}

void PopupIsland::TestReset() {
    PlayerSecret& player = PlayerData();
    // Only the fields change: nothing is saved, and an open panel stays as it is until the next
    // Show.
    player.islandIsUpdate = false;
    player.islandWinCount = 0;
    player.islandStep = 0;
}

Routine PopupIsland::IEDoMatching() {
    int found = 1;
    // The run starts before the count is played, so the search is only for show and its numbers
    // decide nothing.
    TreasureIslandController().StartNewEvent();
    RaiseEvent(EventList::DailyTask::UPDATE_TASK, {this, DailyTask::DailyTaskType::JoinEvent});
    for (const Ref<Text>& text : m_txtPlayerCount) text->text = "0/100";
    for (const Ref<Text>& text : m_txtLevelCount) text->text = "0/7";
    PlaceAvatars(*m_PointStart, kCrowdSpread);
    m_textFinding->text = fmt::format("{}/100", found);
    for (int step = 1; step < kMatchingSteps; ++step) {
        co_await Seconds(kMatchingStep);
        // Each rise is 1 to 9, so nineteen of them end anywhere from 20 up and could pass 100
        // without the cap. The last step below sets the full count whatever was reached.
        found = std::min(found + Random::Range(1, 10), TreasureIslandController::kPlayers);
        m_textFinding->text = fmt::format("{}/100", found);
    }
    co_await Seconds(kMatchingStep);
    m_textFinding->text = "100/100";
    PlayerSecret& player = PlayerData();
    // The step is saved before the island opens, so a restart from here on returns to the island
    // and not to the search.
    player.islandStep = 2;
    Save();
    ShowStep(2);
    btnClose->interactable = true;
    // Without the animation the first argument has no effect; the call just places the avatars and
    // brings up the play button.
    UpdateWinCount(false, false);
}

void PopupIsland::UpdateWinCount(bool isWin, bool isShowAnim) {
    // The routine moves the same avatars and buttons throughout, so an older one has to stop
    // before a new one starts.
    m_updating.Stop();
    m_updating = StartRoutine(IEDoUpdateWinCount(isWin, isShowAnim));
}

void PopupIsland::PlaceAvatars(const Node& point, float spread) {
    for (const Ref<Node>& avatar : m_avatarOtherPlayer) {
        // A move or fall left from the last showing would drag the avatar off its new place.
        // Active state and scale are reset too, since a fall shrinks the avatar to 0.
        tween::KillTarget(*avatar);
        avatar->SetActive(true);
        avatar->SetLocalPosition(Around(point, spread));
        avatar->SetLocalScale(Vec3(1));
    }
    tween::KillTarget(*m_avatarPlayer);
    m_avatarPlayer->SetActive(true);
    m_avatarPlayer->SetLocalPosition(point.LocalPosition());
    m_avatarPlayer->SetLocalScale(Vec3(1));
    m_avatarPlayer->SetAsLastSibling();
}

Routine PopupIsland::IEDoUpdateWinCount(bool isWin, bool isShowAnim) {
    PlayerSecret& player = PlayerData();
    const bool isLossShown = isShowAnim && !isWin;
    if (isLossShown) SetActive(btnClose->node(), false);
    SetActive(m_btnPlay->node(), false);
    m_avatarPlayer->SetAsLastSibling();
    co_await EndOfFrame();
    co_await EndOfFrame();

    for (const Ref<Node>& downer : m_objDowners) SetActive(downer, false);
    // Kept within the steps that exist, since it picks the points below.
    const int c = std::clamp(player.islandWinCount, 0, StepCount());
    // Right after a level the button leads home; before the first win, or when opened from home,
    // it starts a level.
    const bool isPlayFace = c == 0 || isClickFromHome;
    SetActive(m_objPlayLevel, isPlayFace);
    SetActive(m_objNextToHome, !isPlayFace);
    SetActive(btnClose->node(), !isLossShown);
    // With 3 wins the move goes from point index 1 to 2, and with 1 win from the start to index 0.
    // With none, both ends are the start.
    const Node& from = c <= 1 ? *m_PointStart : *m_PointSteps.at(c - 2);
    const Node& to = c == 0 ? *m_PointStart : *m_PointSteps.at(c - 1);
    PlaceAvatars(from, kStepSpread);
    // Nothing new to show, so everyone is put at the end point directly.
    if (!isShowAnim) {
        SetActive(m_btnPlay->node(), true);
        PlaceAvatars(to, kStepSpread);
        co_return;
    }

    // After the last win there is no way to close until the win panel has opened and paid.
    if (player.islandWinCount >= TreasureIslandController::kRounds) SetActive(btnClose->node(), false);
    co_await Seconds(1);
    if (isWin) {
        PlayWin(to);
        co_await Seconds(kMoveSeconds);
        RefreshCounts();
        if (player.islandWinCount >= TreasureIslandController::kRounds) {
            co_await Seconds(1);
            Log::Error("Win");
            player.islandStep = 3;
            ShowStep(3);
            co_return;
        }
        // The win has been shown: only now may a close leave it behind.
        player.islandIsUpdate = false;
        Save();
        SetActive(m_btnPlay->node(), true);
        co_return;
    }
    PlayLoss();
    // PlayLoss moves in two legs of kMoveSeconds each, so the lose panel comes up as the second
    // one ends.
    co_await Seconds(2 * kMoveSeconds);
    SetActive(btnClose->node(), false);
    SetActive(m_panelLose, true);
    // Settled only after the fall has been played; a popup closed before this keeps the quit and
    // the run, and the loss is shown at the next opening.
    player.islandIsPendingQuitEvent = false;
    TreasureIslandController().EndCurrentEvent();
    RefreshHomeIcon();
}

/// The player and a few others go on; the rest fall into the sea.
void PopupIsland::PlayWin(const Node& to) {
    // The caller waits just for this move. The others start later and may still be moving when the
    // play button returns; PlaceAvatars stops them at the next showing.
    tween::MoveLocal(m_avatarPlayer, to.LocalPosition(), kMoveSeconds);
    std::vector<Ref<Node>> others = m_avatarOtherPlayer;
    // Shuffled, so it is not the same avatars that go on each time.
    RandomUtils::ShuffleWithSeed(others, Random::Range(0, 100));
    const int count = static_cast<int>(others.size());
    // With 10 others, 3 to 6 go on and at least 4 fall. The clamp keeps the count within the list
    // when there are too few avatars for that range.
    const int followers = std::clamp(Random::Range(3, count - 3), 0, count);
    float delay = 0;
    for (int k = 0; k < followers; ++k) {
        delay += 0.1f;
        tween::MoveLocal(others[followers - 1 - k], Around(to, kStepSpread), kMoveSeconds).SetDelay(delay);
    }
    others.erase(others.begin(), others.begin() + followers);
    bool isFirst = true;
    for (const Ref<Node>& faller : others) {
        // The delay runs on from the followers: after four of them the first faller starts at 0.5
        // seconds, so the falls come once the others have set off.
        delay += 0.1f;
        auto fall = tween::MoveLocal(faller, Around(*m_downerPos_0, kStepSpread), kMoveSeconds).SetDelay(delay);
        // The flag is captured by value, so clearing it below does not change what the first
        // faller's callback sees. That one has the shortest delay, so m_objDowners appear as it
        // lands.
        fall.OnComplete([this, faller, isFirst] {
            if (isFirst) {
                for (const Ref<Node>& downer : m_objDowners) SetActive(downer, true);
            }
            // The avatar may be gone by the time its move completes.
            if (!faller) return;
            tween::MoveLocal(faller, Around(*m_downerPos_1, kStepSpread), kMoveSeconds);
            tween::Scale(faller, 0, kMoveSeconds).SetDelay(0.1f);
        });
        isFirst = false;
    }
}

void PopupIsland::PlayLoss() {
    SetActive(btnClose->node(), false);
    // The second leg starts from the first one's completion, so the player reaches m_downerPos_0
    // before sinking and shrinking towards m_downerPos_1.
    tween::MoveLocal(m_avatarPlayer, m_downerPos_0->LocalPosition(), kMoveSeconds).OnComplete([this] {
        for (const Ref<Node>& downer : m_objDowners) SetActive(downer, true);
        tween::MoveLocal(m_avatarPlayer, m_downerPos_1->LocalPosition(), kMoveSeconds);
        tween::Scale(m_avatarPlayer, 0, kMoveSeconds).SetDelay(0.1f);
    });
}

}  // namespace Qelv
