#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

class PanelOffer;
struct EventDisplayInfo;
enum class StuffEventType;

/// A strip under the level-start popup that points to one event or offer the player can still take: the island,
/// the pass, the offer of the player's segment, or the removal of ads. Its button closes the popup and opens it.
class PanelEventDisplay : public _BaseBehaviour {
public:
    Ref<Node> panelMain;
    Ref<Text> textEvent, textDescription, textAction;
    Ref<Image> imgIconEvent;
    Ref<Button> btnAction;
    Ref<PanelOffer> panelOffer;
    /// Set by the condition of the entry chosen last.
    Action OnClick;

    void CheckEventCanShow();
    bool IsCanShow(StuffEventType eventType);
    void SetInfo(const EventDisplayInfo& info);

protected:
    void Awake() override;
    void OnEnable() override;
};

PanelEventDisplay& AddEventDisplay(NodeArg column);

}  // namespace Qelv
