/*
 * Runs the introduction of a newly unlocked helper as a chain of steps. CheckTutHelper finds the
 * lesson that is due and opens its panel, Claim shrinks the panel, and FlyIcons sends the owned
 * helpers to their button. After that the level resumes, except for the hint, where PointAtHint
 * leaves a hand on the button. The tweens of this class share one id, so PutAway can cancel
 * whichever step is pending.
 */
#include "modes/goods_sort/screens/tut_helper_group.h"

#include "core/core.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/helpers/helper_kinds.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "ui/framework/ui_group.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

struct Lesson {
    HelperType type;
    bool PlayerSecret::*wasShown;
    std::string_view text;
};

// The order must match `iconSprites`, because a position in this list serves as the index into it.
constexpr std::array kLessons{
    Lesson{HelperType::StuffHint, &PlayerSecret::isUnlockedStuffHint, "Collect 3 objects"},
    Lesson{HelperType::StuffFreeze, &PlayerSecret::isUnlockedStuffFreeze, "Freeze time for 30s"},
    Lesson{HelperType::StuffCleanUp, &PlayerSecret::isUnlockedStuffClean, "Make 9 items the same"},
    Lesson{HelperType::StuffRocket, &PlayerSecret::isUnlockedStuffRocket, "Collect 9 objects"},
};

constexpr float kPanelSeconds = 0.5f;
constexpr std::string_view kStepId = "HelperTutorial";

}  // namespace

void TutHelperGroup::Awake() {
    buttonClaim->onClick.Add(*this, [this] { Claim(); });
    buttonHideTut->onClick.Add(*this, [this] { HideTut(); });
}

// A helper with unlock level 5 is due while `levelStuff` is 4. The lesson counts as shown once its
// panel opens, not once it is claimed, so a later call skips it even if the player never claimed.
void TutHelperGroup::CheckTutHelper() {
    PutAway();
    if (!Game().isHelperV2) return;
    PlayerSecret& player = PlayerData();
    const auto due = std::ranges::find_if(kLessons, [&](const Lesson& lesson) {
        return StuffMode::UnlockLevelOf(lesson.type) == player.levelStuff + 1 && !(player.*lesson.wasShown);
    });
    if (due == kLessons.end()) return;
    helperType = static_cast<int>(due - kLessons.begin());
    Show();
    SetTutHelper(due->type);
    player.*due->wasShown = true;
}

void TutHelperGroup::SetTutHelper(HelperType type) {
    const auto lesson = std::ranges::find(kLessons, type, &Lesson::type);
    if (lesson == kLessons.end()) return;
    iconHelper->sprite = iconSprites.at(lesson - kLessons.begin());
    textHelper->text = lesson->text;
}

// PutAway only clears the tutorial from the screen; the level was paused by Show and has to be
// resumed here.
void TutHelperGroup::HideTut() {
    if (!isTut) return;
    PutAway();
    StuffMode::Board().OnPauseGame(false);
}

void TutHelperGroup::Show() {
    // The pause waits 0.6 s, a little longer than the 0.5 s in which the panel grows. PutAway
    // cancels it if it is still pending.
    AsStep(tween::Delay(*this, 0.6f, [] { StuffMode::Board().OnPauseGame(true); }));
    buttonClaim->interactable = true;
    panelUnlock->SetActive(true);
    panelMain->SetActive(true).SetLocalScale(0);
    AsStep(tween::Scale(panelMain, 1, kPanelSeconds)).SetEase(Ease::OutBack).SetUnscaled();
}

void TutHelperGroup::Claim() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    isTut = true;
    buttonClaim->interactable = false;
    m_shield->SetActive(true);
    // The panel may still be growing, and that tween would fight the shrinking one over the same
    // scale.
    tween::KillTarget(*panelMain);
    AsStep(tween::Scale(panelMain, 0, kPanelSeconds)).SetEase(Ease::InBack).OnComplete([this] { FlyIcons(); });
}

void TutHelperGroup::FlyIcons() {
    panelMain->SetActive(false);
    panelUnlock->SetActive(false);
    const StuffMode::HelperKind& kind = StuffMode::KindOf(kLessons.at(helperType).type);
    const bool isHint = kind.type == HelperType::StuffHint;
    // Passing the whole owned count makes the button start from 0: with 3 owned it counts 1, 2, 3
    // as they land. With none owned the callback runs at once.
    UI().ScreenInGameStuffMode().PlayEatItemFakeEffect(kind.reward, kind.Owned(),
                                                       [this, isHint] { isHint ? PointAtHint() : HideTut(); });
}

void TutHelperGroup::PointAtHint() {
    ButtonState& hint = UI().ScreenInGameStuffMode().btnHintState();
    // Lifts the button just above the backdrop that dims the screen; PutAway sets it back to layer
    // 0.
    hint.SetLayer(canvasCurrent->sortingOrder + 1);
    m_shield->SetActive(false);
    // Brings back the backdrop and the hand's parent, but not the panel, which FlyIcons
    // deactivated separately. A tap on the backdrop now ends the tutorial, since `isTut` is set.
    panelUnlock->SetActive(true);
    hand->SetActive(true).SetPosition(hint.node().Position() + Vec3{0.7f, -0.7f, 0});
    AsStep(tween::MoveLocal(hand, {-30, 30, 0}, 0.85f))
        .SetRelative()
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void TutHelperGroup::PutAway() {
    isTut = false;
    tween::Kill(tween::Id(kStepId, node()));
    for (const auto& part : {panelUnlock, hand, m_shield}) part->SetActive(false);
    for (ButtonState& button : UI().ScreenInGameStuffMode().HelperButtons()) {
        if (button.canvas) button.SetLayer(0);
    }
}

Tween TutHelperGroup::AsStep(const Tween& step) const {
    return step.SetId(tween::Id(kStepId, node())).SurviveKillAll();
}

}  // namespace Qelv
