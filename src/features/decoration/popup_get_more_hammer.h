#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Tells a player who has run out of hammers that levels give more, and offers the next one.
class PopupGetMoreHammer : public BasePopup {
public:
    Ref<Button> btnPlay, btnPlayBalloon;
    Ref<Text> textLevel, textBalloonLevel, textHammer;
    Ref<Node> objTut;

    void Show() override;
    void Hide() override;
    /// Finds the balloon level to offer.
    void CheckBalloonLevel();

protected:
    void Awake() override;

private:
    int LevelOffered() const;
    void OnPlay();
    void OnPlayBalloon();

    /// 0 while none is open.
    int _balloonLevel = 0;
};

void BuildView(PopupGetMoreHammer& popup);

}  // namespace Qelv
