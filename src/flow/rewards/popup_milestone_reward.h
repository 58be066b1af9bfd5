#pragma once

#include "ui/framework/base_popup.h"

namespace engine {
class LayoutGroup;
}

namespace Qelv {

/// The chest of a milestone level, which opens between the win and the win screen. Its contents cost a rewarded ad;
/// a chest that is skipped stays uncollected, and opens again when its level is won again.
class PopupMilestoneReward : public BasePopup {
public:
    Ref<Node> chestOpen;
    Ref<Button> collectBtn, btnSkip;
    Ref<LayoutGroup> layoutGroup;
    /// Each has a CanvasGroup.
    std::vector<Ref<Node>> itemsAnim;
    /// Where collected items fly to.
    Ref<Node> posAnim;
    std::string m_boxAnimName;
    Ref<ClipPlayer> m_boxAnim;

    void Show() override;

protected:
    void Awake() override;

private:
    void RememberPlaces();
    void ShowContents();
    void OnCollected();
    void OnSkipClick();
    void SetButtonsEnabled(bool isEnabled);

    /// Where the items rest.
    std::vector<Vec2> m_pos;
    /// Shows the contents and then each button in turn.
    Tween m_Reveal;
};

void BuildView(PopupMilestoneReward& popup);

}  // namespace Qelv
