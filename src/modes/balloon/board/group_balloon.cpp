/*
 * Runs a balloon level from its first stage to its win or loss. SetNewLevel resets the state and
 * sends the board down; UnActiveStageBalloon then builds the next stage below the view and
 * ActiveStageBalloon raises it, until no stage is left. A tap goes through ClickBalloon,
 * ChooseSlot, the flight, CheckResultList and ResolveTap, which decides whether the tray is full
 * or the stage is clear. The tray list is kept packed to the left with equal types side by side,
 * and the merge test relies on both. Counters change before the animations end, so callbacks that
 * come later must look at the state again.
 */
#include "modes/balloon/board/group_balloon.h"

#include <ranges>

#include "core/core.h"
#include "core/random/random_utils.h"
#include "modes/balloon/board/balloon.h"
#include "modes/balloon/board/orbital_camera.h"
#include "modes/balloon/screens/popup_continue_balloon.h"
#include "modes/balloon/screens/popup_play_balloon.h"
#include "modes/balloon/screens/screen_in_game_balloon.h"
#include "services/hub/services_controller.h"
#include "tracking/side_mode_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv::MatchBalloon {
namespace {

constexpr float kBoardDown = -15, kBoardUp = 1;
constexpr float kTrayScale = 0.6f;
constexpr float kSliderFirst = 0.26f;
/// Stages of more balloons than this get the wider view.
constexpr int kCloseViewBalloons = 36;
// Taken off the field of view, in degrees: with a default of 62, a stage of 36 balloons or fewer
// is seen at 60.72.
constexpr float kCloserView = 1.28f;
constexpr float kEffectSeconds = 2;

ScreenInGameBalloon& InGame() {
    return Pool::Require<ScreenInGameBalloon>();
}

const LevelConfig& Levels() {
    return Shared::Config().matchBalloonConfig->levelConfig;
}

}  // namespace

void GroupBalloon::LocateGroup() {
    Pool::Set(this);
}

void GroupBalloon::Start() {
    // Prepares one burst ahead of the first merge; without a template there is nothing to prepare,
    // and the merge skips the effect too.
    if (const Template& effect = Shared::Config().matchBalloonConfig->templateEatBalloonFX; effect != Template()) {
        ObjectPool::Prepare(effect, 1);
    }
}

void GroupBalloon::SetGameState(Ref<ScreenUI> screen) {
    GameState = screen;
}

int GroupBalloon::BalloonLevel() const {
    return Pool::Require<PopupPlayBalloon>().BalloonLevel();
}

Qelv::OrbitalCamera& GroupBalloon::OrbitalCamera() const {
    return *m_orbitalCamera;
}

// Covers the current stage alone, since CreatBalloon resets both counts: 9 cleared of 36 gives
// 0.25. The zero case holds before any stage is built.
float GroupBalloon::CompletePercentage() const {
    return numberBalloonTarget == 0 ? 0 : static_cast<float>(numberPointSucces) / numberBalloonTarget;
}

// A request rather than an order: passing true shows only what the board's state allows. PauseGame
// passes true as well, which keeps the board in view and hides just the tray.
void GroupBalloon::ActiveCamera(bool isActive) {
    // An ended level is under its end screen, and a paused one's tray would lie over the popup.
    const bool isShown = isActive && node().ActiveSelf() && !m_IsClosed;
    mainCamera3D->node().SetActive(isShown);
    mainCameraBackground->node().SetActive(isShown);
    mainCameraResult->node().SetActive(isShown && !m_IsPaused);
}

bool GroupBalloon::IsTapOpen() const {
    return m_IsStageUp && mainCamera3D->raycastsColliders;
}

// Closing always works, while opening is refused during a pause or while a paid slot is awaited. A
// refused request is not remembered, so whatever clears one of those flags has to ask again
// afterwards, as ContinueGame and AddSlot do.
void GroupBalloon::SetTapOpen(bool isOpen) {
    mainCamera3D->raycastsColliders = isOpen && !m_IsPaused && !m_IsWaitingForSlot;
}

// numberStage goes up when a stage arrives, so it is the index of the next stage to build and also
// the number of the one in play. With two stages, it is 2 while the second is played, and the test
// holds.
bool GroupBalloon::IsLastStage() const {
    return numberStage >= Levels().GetNumberState(BalloonLevel());
}

// The level played is the one BalloonLevel() reads from the popup; the argument only goes to the
// log.
void GroupBalloon::SetNewLevel(int level) {
    // Only levels from 1 on exist; a lower one means no special level was open.
    if (BalloonLevel() < 1) {
        Log::Error(fmt::format("There is no balloon level {} to play", BalloonLevel()));
        return;
    }
    // On a restart the board is already the level in play, and must not store itself as the one to
    // go back to.
    if (LevelInPlay* before = Pool::Find<LevelInPlay>(); before && before != this) {
        m_LevelBefore = dynamic_cast<IGroup*>(before);
    }
    Pool::SetAs<LevelInPlay>(*this);
    node().SetActive(true);
    m_IsSlotAdded = IsWinFlag = m_IsPaused = m_IsStageEnding = m_IsWaitingForSlot = m_IsClosed = false;
    // The tray has lost a slot, so the stored slot points no longer fit; emptied, they are
    // measured again in OnStageArrived.
    if (InGame().RemoveSlotAdd()) listPointResult.clear();
    Log::Info(fmt::format("On new Level {}", level));
    // Must come before UnActiveStageBalloon starts its own tween, which would otherwise be stopped
    // with the rest.
    tween::KillAll();
    Shared::Game().OnNewLevel();
    Shared::Game().SetTimeStartLevel();
    listBallonClick.clear();
    box->Parent()->SetActive(false);
    stateGamePlay = StateGame::Play;
    Log::Info("numberColorBase:2");
    // Has to be zero before the board goes down, since the completion there asks IsLastStage.
    numberStage = 0;
    InGame().SetStageProgress(kSliderFirst, false);
    Shared::UI().SetActiveGroupGold(false);
    InGame().SetButtonsInteractable(true);
    InGame().UpdateUndo();
    // Works only after the node is active and m_IsClosed is cleared, as ActiveCamera tests both.
    ActiveCamera(true);
    // A time of 0 drops the board at once. No callback is needed, as the first stage is still to
    // come.
    UnActiveStageBalloon({}, 0);
}

// Sends the board down and then either builds the next stage or, when none is left, calls back
// with true. The callback is not called between stages.
void GroupBalloon::UnActiveStageBalloon(std::function<void(bool)> callback, float speedActive) {
    m_IsStageUp = false;
    m_orbitalCamera->Deactivate();
    InGame().ShowStageSlider(Levels().GetNumberState(BalloonLevel()) > 1);
    tween::MoveLocalY(node(), kBoardDown, speedActive)
        .SetEase(Ease::InCirc)
        .OnComplete([this, callback = std::move(callback)] {
            if (IsLastStage()) {
                if (callback) callback(true);
                return;
            }
            ActiveStageBalloon(BalloonLevel());
            // CreatBalloon left picking closed. The balloons still can't be tapped during the
            // rise, because their colliders stay off until OnStageArrived.
            SetTapOpen(true);
        });
}

void GroupBalloon::ActiveStageBalloon(int level) {
    const int index = Levels().IndexLevel(level);
    Log::Info(fmt::format("Level:{}_indexLevel:{}", level, index));
    std::vector<TypeBall> types = Levels().GetInfoLevel(level, numberStage);
    // Seeded with the level number, so the order does not depend on the shared random state,
    // unlike the draw of group children in GiveChildren.
    RandomUtils::ShuffleWithSeed(types, level);
    CreatBalloon(types);
    // Needs the places that CreatBalloon has just stored in listPositionBall.
    CentreView();
    mainCamera3D->fieldOfView =
        numberBalloonTarget > kCloseViewBalloons ? sizeCameraDefault : sizeCameraDefault - kCloserView;
    const StageInfo& stage = Levels().GetStage(level, numberStage);
    // Comes after CreatBalloon, because groups and their children are picked from the balloons
    // already hanging.
    CreatBalloonParent(stage.balloon2, stage.balloon3, stage.balloon4);
    box->Parent()->SetActive(true);
    tween::MoveLocalY(node(), kBoardUp, 1).SetEase(Ease::OutCirc).OnComplete([this] { OnStageArrived(); });
}

void GroupBalloon::OnStageArrived() {
    // A pause may have begun during the rise; ContinueGame then starts the orbit instead.
    if (!m_IsPaused) m_orbitalCamera->Activate();
    // Measured at the first arrival and reused for later stages, until a slot is added or removed.
    if (listPointResult.empty()) GetPointResult(false);
    m_IsStageEnding = false;
    m_IsStageUp = true;
    SetTapOpen(true);
    // From here on numberStage counts this stage too. GetInfoLevel and GetStage needed it as a
    // zero-based index, so it can't go up any earlier.
    ++numberStage;
    InGame().SetStageProgress(numberStage == 1 ? kSliderFirst : 1, numberStage != 1);
    for (const Ref<Balloon>& balloon : listBalloon) {
        if (balloon) balloon->CapsCollider->SetEnabled(true);
    }
}

// Hangs three balloons for each entry of types: 12 entries make 36 balloons. Since merges also
// take three at a time, numberPointSucces can reach numberBalloonTarget exactly.
void GroupBalloon::CreatBalloon(const std::vector<TypeBall>& types) {
    Log::Info("Create Balloon");
    numberPointSucces = numberBallonResult = 0;
    // One empty entry for each slot. The list keeps this length through the stage, and only
    // AddSlot makes it longer.
    listResultBalloon.assign(InGame().SlotCount(), {});
    for (const Ref<Balloon>& balloon : listBalloon) {
        if (balloon) balloon->node().Destroy();
    }
    listBallonClick.clear();
    listPositionBall =
        Shared::Config().matchBalloonConfig->pointBalloonConfig.GetPointAllBall(3 * static_cast<int>(types.size()));
    listBalloon.clear();
    for (std::size_t i = 0; i < types.size(); ++i) {
        for (int j = 0; j < 3; ++j) {
            // Entry 2 with j = 1 takes place 7, so equal balloons sit at neighbouring indexes.
            const int index = 3 * static_cast<int>(i) + j;
            Node& node = templateBalloon.Instantiate(ballParent.Get());
            node.SetLocalPosition(listPositionBall.at(index)).SetActive(true);
            Balloon& balloon = node.Get<Balloon>();
            balloon.indexBallon = index;
            balloon.homeParent = ballParent;
            balloon.faceCamera = mainCamera3D;
            if (balloon.lineRender) balloon.lineRender->camera = mainCamera3D;
            balloon.InitBalloon(*box, types[i]);
            balloon.SetLockAt(*box);
            // Read after the place is set, and local to ballParent, the node stored as homeParent.
            balloon.SetHomePosition(node.LocalPosition());
            balloon.clickBall = [this](TypeBall type, Balloon& tapped) { ClickBalloon(type, tapped); };
            // Looks the slot up at each call, so the balloon sees the current front even after
            // merges and undos have shifted the tray.
            balloon.firstInTray = [this]() -> Balloon* {
                return listResultBalloon.empty() ? nullptr : listResultBalloon.front().Get();
            };
            balloon.isSecondSlotFilled = [this] { return listResultBalloon.size() > 1 && listResultBalloon[1]; };
            balloon.CapsCollider->SetEnabled(false);
            listBalloon.emplace_back(balloon);
        }
    }
    // Groups and their children are all in listBalloon, so each counts towards the target.
    numberBalloonTarget = static_cast<int>(listBalloon.size());
    SetTapOpen(false);
}

/// A smaller stage hangs its balloons nearer the back of the places, off the box's upright line. The box and the
/// turn of the view move under the middle of this stage's balloons, so that a drag spins the bunch in place instead
/// of swinging it off the screen; the view keeps its distance from the front, so the stage looks as before.
void GroupBalloon::CentreView() {
    // Also keeps the division below from dividing by zero.
    if (listPositionBall.empty()) return;
    Vec3 sum{};
    for (const Vec3& point : listPositionBall) sum += point;
    const Vec3 middle = sum / static_cast<float>(listPositionBall.size());
    box->SetLocalPosition({middle.x, box->LocalPosition().y, middle.z});
    orbitTarget->SetPosition({middle.x, orbitTarget->Position().y, middle.z});
    // With the middle at z = 1.5 the distance becomes 13.5, which makes up for the target having
    // moved back by 1.5.
    OrbitalCamera().settings.distanceToTarget = kViewDistance + middle.z;
    OrbitalCamera().Follow();
}

void GroupBalloon::CreatBalloonParent(int balloon2, int balloon3, int balloon4) {
    const int groupCount = balloon2 + balloon3 + balloon4;
    if (groupCount <= 0) return;
    Log::Info(fmt::format("Balloon Group:{}__{}__{}", balloon2, balloon3, balloon4));
    std::vector<int> pool;
    for (int i = 0; i < static_cast<int>(listBalloon.size()); ++i) pool.push_back(i);
    std::vector<Ref<Balloon>> groups;
    for (const Ref<Balloon>& balloon : listBalloon) {
        // Takes the first balloons that may be groups, in list order. All groups are marked before
        // any child is drawn, so no group can end up inside another.
        if (static_cast<int>(groups.size()) >= groupCount) break;
        if (!CanBeGroup(balloon->typeBalloon) || balloon->stateBalloon == StateBalloon::IsBalloonGroup) continue;
        balloon->stateBalloon = StateBalloon::IsBalloonGroup;
        balloon->node().name += "_Group";
        groups.push_back(balloon);
    }
    // A group's own index stays in the pool; the draw passes over it like any other taken one.
    GiveChildren(groups, balloon2, 2, pool);
    GiveChildren(groups, balloon3, 3, pool);
    GiveChildren(groups, balloon4, 4, pool);
}

// Fills the next groupCount groups that are still empty. The three calls share one list and pass
// over groups filled before: with one pair and two triples, the first group gets 2 children and
// the next two get 3 each.
void GroupBalloon::GiveChildren(std::vector<Ref<Balloon>>& groups, int groupCount, int childCount,
                                std::vector<int>& pool) {
    int given = 0;
    for (const Ref<Balloon>& group : groups) {
        if (given >= groupCount) break;
        if (!group->balloonsChild.empty()) continue;
        ++given;
        while (static_cast<int>(group->balloonsChild.size()) < childCount) {
            // The load refuses stages without enough free balloons, so this draw ends.
            const int at = Random::Range(0, static_cast<int>(pool.size()));
            // The draw is a position in the pool, and the pool holds indexes into listBalloon. The
            // two differ as soon as one entry has been erased.
            Balloon& candidate = *listBalloon.at(pool.at(at));
            if (candidate.stateBalloon == StateBalloon::IsBalloonGroup ||
                candidate.stateBalloon == StateBalloon::IsBalloonChild) {
                // Draws again without adding to the group, so the loop still ends with exactly
                // childCount children.
                continue;
            }
            candidate.stateBalloon = StateBalloon::IsBalloonChild;
            group->balloonsChild.emplace_back(candidate);
            pool.erase(pool.begin() + at);
        }
        // Runs once the group has all its children, never on a partly filled one.
        group->CombinationBalloon();
        group->CacheMaterial();
    }
}

// Carries each slot from the interface camera to the screen, from there into the tray camera's
// world, and then into groupResult's local space, where the balloons are tweened. Stored points
// are kept unless isReload asks for new ones.
void GroupBalloon::GetPointResult(bool isReload) {
    if (!listPointResult.empty() && !isReload) return;
    listPointResult.clear();
    const Camera& uiCamera = Shared::UI().canvas->RootCamera();
    for (int i = 0; i < InGame().SlotCount(); ++i) {
        const Vec3 screenPoint = uiCamera.WorldToScreen(InGame().SlotWorldPosition(i));
        // The 10 is the tray camera's distance from the tray's plane, so the points land on it.
        const Vec3 world = mainCameraResult->ScreenToWorld({screenPoint.x, screenPoint.y, 10});
        listPointResult.push_back(groupResult->ToLocal(world));
    }
}

// Finds the tray point that covers the same spot on the screen as the balloon does on the board,
// so that changing cameras does not make it jump.
Vec3 GroupBalloon::TrayPointOf(const Node& balloon) const {
    const Vec3 screenPoint = mainCamera3D->WorldToScreen(balloon.Position());
    return groupResult->ToLocal(mainCameraResult->ScreenToWorld({screenPoint.x, screenPoint.y, 10}));
}

// Puts the balloon right after the last one of its type, or else in the first empty slot. Red
// tapped onto red, blue, empty gives red, red, blue and returns slot 1. The balloons pushed along
// are moved on screen later, by ResetPointResult.
int GroupBalloon::ChooseSlot(Balloon& balloon) {
    for (int i = static_cast<int>(listResultBalloon.size()) - 1; i >= 0; --i) {
        const Ref<Balloon>& held = listResultBalloon[i];
        if (held && held->typeBalloon == balloon.typeBalloon) {
            listResultBalloon.insert(listResultBalloon.begin() + i + 1, balloon);
            // Restores the length after the insert. It drops the last entry, which has to be
            // empty, or a balloon would be lost from the tray.
            listResultBalloon.pop_back();
            return i + 1;
        }
    }
    for (std::size_t i = 0; i < listResultBalloon.size(); ++i) {
        if (!listResultBalloon[i]) {
            listResultBalloon[i] = balloon;
            return static_cast<int>(i);
        }
    }
    // Taps are held whenever the tray is full, so this is a fault of the rules.
    Fail("A balloon was tapped with no slot free");
}

void GroupBalloon::ClickBalloon(TypeBall /*balloon*/, Balloon& balloonClick) {
    listBallonClick.emplace_back(balloonClick);
    // Read before the parent changes, while the balloon still has its place on the board.
    const Vec3 trayPoint = TrayPointOf(balloonClick.node());
    balloonClick.node().SetParent(groupResult.Get(), true);
    balloonClick.node().SetLocalPosition(trayPoint).SetLayer(kTrayLayer);
    balloonClick.faceCamera = mainCameraResult;
    balloonClick.stateBalloon = StateBalloon::InListResult;
    // No second tap may choose a slot until this balloon has landed; CheckResultList or ResolveTap
    // opens picking again.
    SetTapOpen(false);
    const int slot = ChooseSlot(balloonClick);
    InGame().SetUndoInteractable(false);
    // Finds the winning tap before it lands. With 33 of 36 cleared and two balloons in the tray,
    // this one is the last. The count is still 2 here because it goes up below. IsWin() then
    // answers true while stateGamePlay is still Play.
    if (numberBalloonTarget - numberPointSucces <= 3 && numberBallonResult == 2 && IsLastStage()) {
        IsWinFlag = true;
        InGame().SetButtonsInteractable(false);
    }
    balloonClick.MoveToTarget(speedMove, listPointResult.at(slot),
                              [this] { CheckResultList([this] { ResolveTap(); }); });
    // Counts from the tap, not from the landing.
    ++numberBallonResult;
}

// Merges the first three alike, if there are any, and calls resolved once: at once without a
// merge, or after the merge animation.
void GroupBalloon::CheckResultList(Action resolved) {
    // The tray is packed to the left, so an empty third slot means fewer than three balloons.
    if (listResultBalloon.size() < 3 || !listResultBalloon[2]) return resolved();
    for (std::size_t i = 0; i + 2 < listResultBalloon.size(); ++i) {
        const Ref<Balloon>& first = listResultBalloon[i];
        const Ref<Balloon>& third = listResultBalloon[i + 2];
        // Comparing the two ends is enough: ChooseSlot keeps equal types together, so the one
        // between matches as well.
        if (!first || !third || first->typeBalloon != third->typeBalloon) continue;
        // Copies the references, because the slots are emptied below while the animation still
        // needs the balloons.
        const std::array<Ref<Balloon>, 3> merged{first, listResultBalloon[i + 1], third};
        numberPointSucces += 3;
        numberBallonResult -= 3;
        // Makes Undo refuse these balloons, which stay active and in listBallonClick until the
        // merge ends.
        for (const Ref<Balloon>& balloon : merged) balloon->IsMoving = true;
        m_EffectPoint = merged[1]->node().Position();
        const Vec3 middle = merged[1]->node().LocalPosition();
        for (std::size_t k = i; k < i + 3; ++k) listResultBalloon[k] = {};
        SortResultAt(0);
        // Taps open while the three still fly together, so another merge can start before this one
        // has ended.
        SetTapOpen(true);
        tween::MoveLocal(merged[0]->node(), middle, speedMerge);
        // Both outer balloons take the same time to reach the middle one, so a single completion
        // serves for both.
        tween::MoveLocal(merged[2]->node(), middle, speedMerge).OnComplete([this, merged, resolved] {
            const Template& effect = Shared::Config().matchBalloonConfig->templateEatBalloonFX;
            if (effect != Template()) {
                Node& burst = ObjectPool::Take(effect, groupResult.Get());
                burst.SetPosition(m_EffectPoint).SetLayer(kTrayLayer).SetActive(true);
                tween::Delay(*this, kEffectSeconds, [&burst] { ObjectPool::Return(burst); });
            }
            for (const Ref<Balloon>& balloon : merged) {
                if (!balloon) continue;
                balloon->IsMoving = false;
                balloon->clickBall = {};
                // Switched off rather than destroyed, which is how Undo knows to pass over them.
                // CreatBalloon destroys them when it hangs the next stage.
                balloon->node().SetActive(false);
            }
            SortResultAt(0);
            resolved();
        });
        return;
    }
    resolved();
}

void GroupBalloon::ResolveTap() {
    ResetPointResult(0.25f);
    SetTapOpen(true);
    // Merged balloons have left the count by now: a seventh balloon that completes three leaves 4,
    // and play goes on. The limit is the number of slot points, 7 or, with the added slot, 8.
    if (numberBallonResult >= static_cast<int>(listPointResult.size()) && stateGamePlay == StateGame::Play) {
        // The extra slot comes once a level, so a second full tray loses instead of offering a
        // continue.
        if (m_IsSlotAdded) {
            stateGamePlay = StateGame::Lose;
            IsWinFlag = false;
            RaiseEvent(EventList::GamePlay::LEVEL_LOSE_BALLOON);
        } else {
            Pool::Require<PopupContinueBalloon>().Show(LoseReason::Slots);
        }
    }
    // Two merges can end after the stage's last tap; only the first to find it clear ends it.
    if (numberPointSucces == numberBalloonTarget && !m_IsStageEnding && stateGamePlay == StateGame::Play) {
        m_IsStageEnding = true;
        SetTapOpen(false);
        // The callback runs only when this was the last stage; otherwise the next one comes up and
        // the state stays Play.
        UnActiveStageBalloon(
            [this](bool) {
                stateGamePlay = StateGame::Win;
                IsWinFlag = true;
                RaiseEvent(EventList::GamePlay::LEVEL_WIN_BALLOON);
            },
            1);
    }
    // Undo comes back when the 0.25 second slide of the tray is over, and only if the level is
    // still being played. Unscaled time keeps this going when game time is slowed or stopped.
    tween::Delay(*this, 0.25f, [this] {
        if (stateGamePlay == StateGame::Play) InGame().SetUndoInteractable(true);
    }).SetUnscaled();
}

// Closes the gaps from atindex on and keeps the order: red, empty, blue, empty, green becomes red,
// blue, green, empty, empty. Keeping the order is what leaves equal types side by side. Only the
// list changes; ResetPointResult moves the balloons.
void GroupBalloon::SortResultAt(int atindex) {
    const int count = static_cast<int>(listResultBalloon.size());
    for (int a = atindex; a < count - 1; ++a) {
        for (int b = a + 1; b < count; ++b) {
            if (listResultBalloon[b] && !listResultBalloon[a]) std::swap(listResultBalloon[a], listResultBalloon[b]);
        }
    }
}

void GroupBalloon::ResetPointResult(float speed) {
    for (std::size_t i = 0; i < listResultBalloon.size() && i < listPointResult.size(); ++i) {
        // A balloon still in motion is left to its own tween.
        if (const Ref<Balloon>& balloon = listResultBalloon[i]; balloon && !balloon->IsMoving) {
            tween::Scale(balloon->node(), kTrayScale, speed);
            tween::MoveLocal(balloon->node(), listPointResult[i], speed);
        }
    }
}

bool GroupBalloon::CanUndo() const {
    // The tray is packed, so the front slot alone tells whether it holds anything.
    return !listBallonClick.empty() && !listResultBalloon.empty() && listResultBalloon.front();
}

void GroupBalloon::Undo(Action onDone) {
    // Searches from the latest tap back and skips merged balloons, which are inactive.
    const auto shown = std::ranges::find_if(listBallonClick | std::views::reverse, [](const Ref<Balloon>& balloon) {
        return balloon && balloon->node().ActiveSelf();
    });
    if (shown == (listBallonClick | std::views::reverse).end()) return;
    Balloon& balloon = **shown;
    // Leaves before anything is spent or changed.
    if (balloon.IsMoving) return;
    PlayerSecret& player = Shared::PlayerData();
    --player.numUndo;
    InGame().UpdateUndo();
    std::erase_if(listBallonClick, [&balloon](const Ref<Balloon>& tapped) { return tapped.Get() == &balloon; });
    --numberBallonResult;
    for (Ref<Balloon>& slot : listResultBalloon) {
        if (slot.Get() == &balloon) slot = {};
    }
    // Closes the gap in the list first, so that the slide below sends each balloon to its new
    // slot.
    SortResultAt(0);
    ResetPointResult(0.25f);
    balloon.faceCamera = mainCamera3D;
    balloon.ToStart([this, onDone] {
        SetTapOpen(true);
        if (onDone) onDone();
    });
    // Counted before the event is sent, so the reported number includes this undo.
    player.IncreaseUndo(BalloonLevel());
    Shared::Services().PushEvent(
        TrackingEvent::BalloonModeUseHelper{.helper = 1, .helperCount = player.GetBalloonUndoCount(BalloonLevel())});
    RaiseEvent(EventList::SAVE_DATA);
}

void GroupBalloon::AddSlot() {
    m_IsSlotAdded = true;
    InGame().AppendSlotAdd();
    tween::Delay(*this, 0.1f, [this] {
        // Measures all slots again, since the new one may shift the others. Points and entries
        // then both grow by one and keep matching.
        GetPointResult(true);
        listResultBalloon.emplace_back();
        ResetPointResult(0.1f);
        // Cleared before SetTapOpen, which would otherwise refuse to open.
        m_IsWaitingForSlot = false;
        SetTapOpen(true);
    }).SetUnscaled();
}

void GroupBalloon::HoldTapsForSlot() {
    m_IsWaitingForSlot = true;
    SetTapOpen(false);
}

void GroupBalloon::PauseGame() {
    m_IsPaused = true;
    SetTapOpen(false);
    m_orbitalCamera->Deactivate();
    // The tray is drawn over the interface, so a popup would have balloons on it.
    ActiveCamera(true);
}

void GroupBalloon::ContinueGame() {
    // Cleared first, because SetTapOpen and ActiveCamera both read it. Taps still stay closed if a
    // paid slot has not arrived.
    m_IsPaused = false;
    SetTapOpen(true);
    m_orbitalCamera->Activate();
    ActiveCamera(true);
}

void GroupBalloon::UpdateButtons() {
    InGame().UpdateUndo();
}

void GroupBalloon::OnPauseGame(bool isPause) {
    // Once the level is won or lost, the settings popup must not start the clock or the board
    // again.
    if (stateGamePlay != StateGame::Play) return;
    if (isPause) {
        InGame().Stop();
        PauseGame();
    } else {
        InGame().Resume();
        ContinueGame();
    }
}

void GroupBalloon::PutAway() {
    Hide();
    // Hands over only if no other level has taken the place since, and only if there was one
    // before.
    if (Pool::Find<LevelInPlay>() == this && m_LevelBefore) m_LevelBefore->LocateGroup();
}

void GroupBalloon::Hide() {
    node().SetActive(false);
    ActiveCamera(false);
    for (Node& child : ballParent->Children()) child.SetActive(false);
    // The tray hangs beside the board's node rather than under it, so switching that node off does
    // not reach these balloons.
    for (Node& child : groupResult->Children()) child.SetActive(false);
}

void GroupBalloon::EndGame(bool isWin) {
    // A level ends once, whichever way comes first.
    if (stateGamePlay != StateGame::Play) return;
    // Both fields are set before the event is raised, so its listeners already see the result.
    IsWinFlag = isWin;
    stateGamePlay = isWin ? StateGame::Win : StateGame::Lose;
    RaiseEvent(isWin ? EventList::GamePlay::LEVEL_WIN_BALLOON : EventList::GamePlay::LEVEL_LOSE_BALLOON);
}

// Only freezes the board; the result is set before this, by EndGame or ResolveTap.
void GroupBalloon::OnGameOver(bool /*isWin*/) {
    PauseGame();
}

}  // namespace Qelv::MatchBalloon
