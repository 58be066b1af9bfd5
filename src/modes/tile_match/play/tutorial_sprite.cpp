/*
 * Runs the first-level tutorial in three layers: the driver picks a version, the version shows one
 * of its steps, and the step limits taps to its tile and animates its hand. Moving on is a fresh
 * start with the step number one higher, so each advance hides every version and then shows the
 * current one again. The driver keeps the done callback between steps and hands it to the version,
 * which runs it once the step number reaches the number of steps. The builder makes versions
 * without steps, so SetSteps has to fill one before it is started, or the start counts as finished
 * at once.
 */
#include "modes/tile_match/play/tutorial_sprite.h"

#include "core/core.h"
#include "engine/render/sprite_renderer.h"
#include "modes/tile_match/play/tile_match_group.h"

namespace Qelv {
namespace {

/// The finger's tip lies at the picture's upper left, so the picture sits below and right of the tile's middle.
constexpr Vec3 kHandOffset{0.35f, -0.45f, 0};
/// In front of the tray and every layer, as the board's camera sees them.
constexpr float kHandZ = -60;
constexpr float kBobHeight = 0.3f;
constexpr float kBobTime = 0.5f;

}  // namespace

// --- A step

void TutorialStep::OnInit() {
    if (SpriteRenderer* hand = TutorialHand()) originPos = hand->node().LocalPosition();
}

SpriteRenderer* TutorialStep::TutorialHand() {
    return SingleGetChild<SpriteRenderer>(true);
}

void TutorialStep::SetActiveTile() {
    if (TileMatchGroup* board = Pool::Find<TileMatchGroup>()) board->SetActiveTile(row, col, layer);
}

void TutorialStep::TweenHand() {
    SpriteRenderer* hand = TutorialHand();
    if (!hand) return;
    Node& finger = hand->node();
    sequence.Kill(true);
    // A step shown again starts its bob afresh rather than adding a second one.
    tween::KillTarget(finger);
    // Back to rest once the old tweens are gone. A bob cut off 0.2 up would otherwise swing only
    // between 0.2 and 0.3 from then on.
    finger.SetLocalPosition(originPos);
    if (!handPositionStart || !handPositionEnd) {
        // With the hand resting at y -0.45, it rises to -0.15 in half a second and comes back
        // down, without end.
        tween::MoveLocalY(finger, originPos.y + kBobHeight, kBobTime).SetLoops(Tween::kEndless, LoopType::Yoyo);
        return;
    }
    finger.SetLocalPosition(handPositionStart->LocalPosition());
    sequence = Sequence(finger)
                   .Append(tween::MoveLocal(finger, handPositionEnd->LocalPosition(), 1))
                   .AppendInterval(0.5f)
                   .SetLoops(Tween::kEndless);
}

// --- A version

const std::vector<Ref<TutorialStep>>& TutorialLevel::ListStep() {
    // A flag rather than a test for an empty list, so that a version without steps is searched
    // only once.
    if (!m_isListBuilt) {
        m_ListStep = node().FindAllBelow<TutorialStep>(Search::IncludeInactive);
        m_isListBuilt = true;
    }
    return m_ListStep;
}

void TutorialLevel::StartTutorial(int step, const Action& onDoneTutorial) {
    node().SetActive(true);
    const auto& steps = ListStep();
    for (const auto& each : steps) each->node().SetActive(false);
    // Steps count from 0. With two steps, 0 and 1 show a hand, and 2 shows none and runs the
    // callback.
    if (step < std::ssize(steps)) {
        TutorialStep& current = *steps[step];
        current.SetActiveTile();
        current.TweenHand();
        current.node().SetActive(true);
    } else if (onDoneTutorial) {
        onDoneTutorial();
    }
}

void TutorialLevel::StopTutorial() {
    node().SetActive(false);
}

void TutorialLevel::SetSteps(const std::vector<StepPlace>& steps) {
    for (const auto& old : ListStep()) {
        // The bob and the slide loop without end, so they are stopped while their nodes still
        // exist.
        tween::KillTarget(old->node());
        old->sequence.Kill();
        if (SpriteRenderer* hand = old->TutorialHand()) tween::KillTarget(hand->node());
    }
    node().DestroyChildren();
    m_ListStep.clear();
    // Lowered so that the next ListStep searches again and finds the new steps.
    m_isListBuilt = false;
    for (int k = 0; k < std::ssize(steps); ++k) {
        const StepPlace& place = steps[k];
        Node& stepNode = node().AddChild("Step " + std::to_string(k)).SetActive(false);
        stepNode.SetPosition(place.position + Vec3{0, 0, kHandZ});
        Node& finger = stepNode.AddChild("TutorialHand").SetLocalPosition(kHandOffset);
        finger.Add<SpriteRenderer>(Sprite("hand"), 9000).size = {1.1f, 1.1f};
        auto& step = stepNode.Add<TutorialStep>();
        step.row = place.row;
        step.col = place.col;
        step.layer = place.layer;
        // Called only after the finger has its offset; earlier, the remembered rest position would
        // be zero and the hand would jump to it.
        step.OnInit();
    }
}

// --- The driver

TutorialLevel* TutorialSprite::CurrentLevel() const {
    // Versions count from 1. The initial 0 gives index -1 and so no version, as does 3 when there
    // are two.
    const int index = currentTutorialLevel - 1;
    if (index < 0 || index >= std::ssize(listTutorial)) return nullptr;
    return listTutorial[index].Get();
}

void TutorialSprite::StartTutorial(int level, int step, Action onDone) {
    // The game keeps the step counted from 1, as 0 is what StopTutorial writes when no tutorial
    // runs.
    Game().tutorialStep = step + 1;
    onDoneTutorial = std::move(onDone);
    currentTutorialLevel = level;
    currentTutorialStep = step;
    node().SetActive(true);
    StopTut();
    TutorialLevel* variant = CurrentLevel();
    if (!variant) {
        Log::Warning(fmt::format("no tutorial version {}", level));
        return;
    }
    variant->StartTutorial(step, onDoneTutorial);
}

void TutorialSprite::IncreaseTutorialStep() {
    // The callback is taken by value, so a copy is made before StartTutorial moves it back into
    // the same field.
    StartTutorial(currentTutorialLevel, currentTutorialStep + 1, onDoneTutorial);
}

void TutorialSprite::StopTutorial() {
    ActiveButtons(true, kButtonsBackDelay);
    node().SetActive(false);
    StopTut();
    Game().tutorialStep = 0;
}

// Leaves the buttons, the driver's node and the game's step number alone, so StartTutorial can
// call it between steps.
void TutorialSprite::StopTut() {
    for (const auto& level : listTutorial) {
        if (level) level->StopTutorial();
    }
}

void TutorialSprite::ActiveButtons(bool isActive, float delay) {
    const std::string id = tween::Id("TweenActiveButton", node());
    // The id belongs to this node, and the latest request wins: hiding the buttons within three
    // seconds of a stop also cancels their return.
    tween::Kill(id);
    tween::Delay(node(), delay,
                 [this, isActive] {
                     for (const auto& button : m_buttonsToDisable) SetActive(button, isActive);
                 })
        .SetUnscaled()
        .SetId(id);
}

void TutorialSprite::DoActiveButtons(bool isActive) {
    // At once, in place of a call still waiting.
    tween::Kill(tween::Id("TweenActiveButton", node()));
    for (const auto& button : m_buttonsToDisable) SetActive(button, isActive);
}

TutorialSprite& BuildTutorialSprite(Node& parent) {
    Node& node = parent.AddChild("tutorial").SetActive(false);
    auto& tutorial = node.Add<TutorialSprite>();
    for (int version = 1; version <= 2; ++version) {
        Node& level = node.AddChild("Tutorial " + std::to_string(version)).SetActive(false);
        tutorial.listTutorial.emplace_back(level.Add<TutorialLevel>());
    }
    return tutorial;
}

}  // namespace Qelv
