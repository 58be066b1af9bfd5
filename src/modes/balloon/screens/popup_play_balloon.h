#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// The start of a special level: it turns the saga level into its balloon level, and Play, for a rewarded ad, starts
/// it.
class PopupPlayBalloon : public BasePopup {
public:
    Ref<Button> btnPlay, btnLater;
    Ref<Text> textLevel;
    Ref<Node> adIcon;

    /// With no `onLater`, Later just closes the popup.
    void Show(int level, Action onLater = {});
    int TileLevel() const { return _level; }
    int BalloonLevel() const { return _balloonLevel; }
    void SetBalloonLevel(int balloonLevel) { _balloonLevel = balloonLevel; }

protected:
    void Awake() override;

private:
    using BasePopup::Show;
    void OnPlay();
    void Open(Action onLater);

    int _level = 0;
    int _balloonLevel = 0;
};

void BuildView(PopupPlayBalloon& popup);

}  // namespace Qelv
