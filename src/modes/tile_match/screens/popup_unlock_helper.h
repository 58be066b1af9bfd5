#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

enum class HelperType;

/// Announces a helper that has just been unlocked. Claiming it flies its picture down to the helper's button and
/// then hands over to the tooltip that shows the button.
class PopupUnlockHelper : public BasePopup {
public:
    static constexpr float MOVE_DURATION_1 = 0.3f;
    static constexpr float MOVE_DURATION_2 = 0.25f;
    /// Where the picture rests while the popup shows, and comes back to at each showing.
    const Vec2 ORIGINAL_POS{0, -34};

    Ref<Image> m_imgItem;
    Ref<Text> txtName, txtContent;
    /// The buttons the picture flies to, one for each helper.
    Ref<Node> undoPos, shufflePos, hintPos, returnTilesPos;
    Ref<Button> buttonClaim;

    using BasePopup::Show;
    void Show(HelperType helperType, Action onClaimDone);
    HelperType Type() const { return _type; }
    bool HasClaimed() const { return hasClaimed; }

protected:
    void Awake() override;

private:
    void OnClaim();
    /// The button of the helper being unlocked, or none.
    Ref<Node> Target() const;

    HelperType _type{};
    Action _onClaimDone;
    bool hasClaimed = false;
};

void BuildView(PopupUnlockHelper& popup);

}  // namespace Qelv
