#pragma once

#include "core/base_behaviour.h"

namespace Qelv::FakeLeaderboard {

/// The home screen's way to the board when there is no tab bar: the season's countdown, and a cup that flies in
/// after a win has earned a trophy.
class LeaderboardHomeButton : public _BaseBehaviour {
public:
    Ref<Button> btnLeaderboard;
    Ref<Text> textTime;
    Ref<Node> transCup;
    /// What takes the button's room in the home screen's column: hidden with the button, so the column closes up.
    Ref<Node> layoutElement;

    /// Shown without the tab bar, from the unlock level on.
    void CheckState();
    /// Every frame, from the controller.
    void UpdateUI();

protected:
    void Awake() override;

private:
    void FlyCup();
    Vec3 m_CupRest{};
};

/// Builds the button, hidden, into a column of the home screen.
LeaderboardHomeButton& AddLeaderboardHomeButton(NodeArg parent);

}  // namespace Qelv::FakeLeaderboard
