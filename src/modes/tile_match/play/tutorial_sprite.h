#pragma once

#include <vector>

#include "core/base_behaviour.h"

namespace Qelv {

class TileMatchGroup;

/// One step of the first-level tutorial: the tile it makes tappable and the hand that points at it. The hand is
/// the first sprite below the step; without both hand points it bobs where it stands, with them it slides from the
/// first to the second.
class TutorialStep : public _BaseBehaviour {
public:
    Ref<Node> handPositionStart, handPositionEnd;
    /// The running slide.
    Tween sequence;
    int row = 0, col = 0, layer = 0;
    /// The hand's local position when the step was made.
    Vec3 originPos{};

    /// Remembers where the hand rests; call once the hand is in place.
    void OnInit();
    SpriteRenderer* TutorialHand();
    /// Asks the board to let this step's tile, and no other, take a tap.
    void SetActiveTile();
    void TweenHand();
};

/// One tutorial version: its steps, in their order below it.
class TutorialLevel : public _BaseBehaviour {
public:
    /// Every step below, hidden ones too; found once and kept.
    const std::vector<Ref<TutorialStep>>& ListStep();
    /// Shows the version with only step `step`, or runs `onDoneTutorial` when every step has been done.
    void StartTutorial(int step, const Action& onDoneTutorial);
    void StopTutorial();
    /// Replaces the steps: one for each tile, its hand over the tile's resting place.
    struct StepPlace {
        int row = 0, col = 0, layer = 0;
        Vec3 position{};
    };
    void SetSteps(const std::vector<StepPlace>& steps);

private:
    std::vector<Ref<TutorialStep>> m_ListStep;
    bool m_isListBuilt = false;
};

/// The first-level tutorial's driver on the board: it starts a version, moves it on a step at every tutorial tap,
/// and stops it when a level is set up.
class TutorialSprite : public _BaseBehaviour {
public:
    /// Version v is entry v - 1.
    std::vector<Ref<TutorialLevel>> listTutorial;
    int currentTutorialLevel = 0;
    int currentTutorialStep = 0;
    /// The level's buttons that step aside while a tutorial runs; they come back when it ends, and a while after
    /// any stop.
    std::vector<Ref<Node>> m_buttonsToDisable;
    Action onDoneTutorial;

    /// Seconds after a stop until `m_buttonsToDisable` come back.
    static constexpr float kButtonsBackDelay = 3;

    void StartTutorial(int level, int step, Action onDone);
    /// The tapped tile was the step's: the next step, or the end.
    void IncreaseTutorialStep();
    void StopTutorial();
    /// Hides every version.
    void StopTut();
    /// At once, in place of a call still waiting.
    void DoActiveButtons(bool isActive);
    TutorialLevel* CurrentLevel() const;

private:
    /// After `delay` seconds of real time, replacing a call still waiting.
    void ActiveButtons(bool isActive, float delay);
};

/// Builds the driver and its two versions under `parent`.
TutorialSprite& BuildTutorialSprite(Node& parent);

}  // namespace Qelv
