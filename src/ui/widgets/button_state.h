#pragma once

#include <optional>

#include "core/base_behaviour.h"

namespace Qelv {

enum class HelperType;

/// The look of one helper or booster button: how many the player owns, or that a tap buys one, its lock, and the
/// marks for free, selected and hinted. It decides nothing; its screen binds the click and pushes the state in.
class ButtonState : public _BaseBehaviour {
public:
    HelperType type{};
    /// The pictures that turn grey while the button is blocked.
    std::vector<Ref<Image>> blockMat;
    Ref<Button> button;
    Ref<Node> adsGroup, countGroup, lockGroup, iconUnlock, iconLock;
    Ref<Node> freeGroup, selectObj, goldUnlockGroup;
    Ref<Text> textCount, textLevelUnlock, textGold;
    Ref<Node> activeGroup, disableGroup;
    Ref<Canvas> canvas;
    /// The nodes whose button and picture SetInteractable switches.
    std::vector<Ref<Node>> elements;
    Color normalColor, disableColor{0.55f, 0.55f, 0.55f, 1};
    Ref<Image> animTransitionCircle, adsIcon;
    Sprite adsSprite, addSprite, addSpritev3;
    Ref<Image> btnbackground;
    Sprite sprbackgroundSelect, sprbackgroundDisSelect;
    Ref<Node> objHighlight;
    bool IsFree = false;

    bool IsSelect() const { return selectObj && selectObj->ActiveSelf(); }
    bool IsLock() const { return lockGroup->ActiveSelf(); }

    /// Adds a click listener; those added before stay.
    void SetEvent(Action action);
    void UpdateState(int count);
    void UpdateLevelUnlock(int levelUnlock);
    void SetLock(bool isLock);
    void Active(bool isActive);
    void ActiveBlock(bool isBlock);
    void SetInteractable(bool isInteractable);
    void SetFree(bool isFree);
    void SetLayer(int layer);
    void SetSelect(bool isSelect);
    void ActiveHighlight(bool isShow);
    void CheckGold();

    void ShowAnimTransition();
    void ShowAdIcon();
    void HandleAnimationTransition();
    void HandleFreeAnimation();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Update() override;
    void ShowBuyIcon(bool isShow);
    std::optional<int> GoldPrice() const;

    Vec3 _originalCountGroup{1}, _originalAdGroup{1}, _originalFreeGroup{1}, _originalCircle{1};
};

/// What differs between the helper buttons of different screens.
struct ButtonStateLook {
    HelperType type{};
    /// The name of its picture.
    std::string icon;
    float size = 200;
    /// Whether the price in gold is shown while none is owned.
    bool showsPrice = false;
};

/// Adds a whole helper button. The node that takes the taps gets `name`.
ButtonState& AddButtonState(Node& parent, const std::string& name, const ButtonStateLook& look);

}  // namespace Qelv
