#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// Offers an ad break to a player who comes back after half a minute or more, and who has played for a minute since
/// the last one. The first break of a run needs no such minute. Nothing of this is saved.
class AdsBreakController : public _BaseBehaviour {
public:
    /// Opens the break, and runs the action when it is over.
    std::function<void(Action onDone)> showAdBreak = ShowPopup;

    void DoCheckAdsBreak(bool focus);

protected:
    void OnApplicationFocus(bool focus) override;

private:
    static void ShowPopup(Action onDone);
    static bool CouldShowAd();
    Routine CheckAfterReturn();
    void OnLeave();
    void OnReturn();

    DateTime m_tmp_timePause;
    /// Where the stretch of play that is being counted began.
    DateTime m_tmp_timeShowAdsBreak;
    double secFromLastAdsBreak = 0;
};

}  // namespace Qelv
