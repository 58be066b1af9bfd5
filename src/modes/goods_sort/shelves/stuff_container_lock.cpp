// The lock of a shelf: its count, its opening, and the buttons that open it early.

#include "ads/ads_controller.h"
#include "core/core.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/offers/popup_buy_shelf_unlock.h"
#include "modes/goods_sort/shelves/stuff_container.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void StuffContainer::Start() {
    m_btnUnlockByGold->onClick.Add(*this, [this] {
        if (CanBuy()) UI().popups->PopupBuyShelfUnlock().Show(*this);
    });
    m_btnUnlock->onClick.Add(*this, [this] {
        // The ad can outlast the shelf, so WhileAlive ties the reward callback to the shelf's
        // life.
        if (CanBuy()) AdsController().ShowRewardAds(WhileAlive(*this, [this] { OnUnlockAdWatched(); }), {}, true);
    });
}

// Asked at the moment of the press, since the buttons stay on screen while the game is paused or
// the board is busy.
bool StuffContainer::CanBuy() const {
    const Qelv::StuffModeGroup& level = StuffMode::Board();
    return level.m_isStartGame && !level.m_isPauseGame && !level.IsBoardBusy() && !IsClosed();
}

// A daily challenge reports the ad to its chosen day and other modes push their own event; both
// then push the general one. The lock opens whatever its count was.
void StuffContainer::OnUnlockAdWatched() {
    const bool isDaily = Game().gameMode == GameMode::BlindMode;
    if (isDaily) {
        ChosenDay::Current().ReportAd("unlock");
    } else {
        Services().PushEvent(TrackingEvent::SSM_RewardAdsUnlockStuffContainer{});
    }
    Services().PushEvent(TrackingEvent::reward_ads_general{.position = isDaily ? "dailychallenge" : "unlock_shelf"});
    SetLock(false, 0, true);
}

void StuffContainer::SetLock(bool isLock, int numberLock, bool isPlayEffect) {
    // Read before the count changes below, so that unlocking a shelf that wasn't locked plays no
    // opening.
    const bool wasLocked = IsLock();
    m_numberLock = isLock ? numberLock : 0;
    m_txtLockNumber->text = isLock ? std::to_string(numberLock) : "";
    m_btnUnlockByGold->node().SetActive(isLock && Game().isHaveUnlockShelfGold);
    m_btnUnlock->node().SetActive(isLock && !Game().isHaveUnlockShelfGold);

    // The swinging lock shows only while locked. An opening shelf falls back to the still
    // m_LockView, which is the one that PlayOpening fades.
    const bool isSwinging = isLock && Game().isNewAnim;
    m_LockViewAnim->node().SetActive(isSwinging);
    m_LockView->node().SetActive(!isSwinging);
    if (!isLock && wasLocked && isPlayEffect) {
        PlayOpening();
        // Returns with m_ObjLock still active, as hiding it now would cut the opening short;
        // PlayOpening hides it when its sequence completes.
        return;
    }
    m_ObjLock->SetActive(isLock);
    m_LockView->sprite = m_sprLockLock;
}

// Drops and fades the lock while the glass fades, all within the same half second.
void StuffContainer::PlayOpening() {
    constexpr float kSeconds = 0.5f;
    m_UnlockChainEffect->Play();
    m_LockView->sprite = m_sprLockUnlock;
    Sequence(*this)
        .Append(tween::Fade(*m_LockView, 0, kSeconds).SetEase(Ease::InQuad))
        .Join(tween::MoveLocalY(m_LockView, -1, kSeconds).SetRelative().SetEase(Ease::InBack))
        .Join(tween::Fade(*m_LockGlass, 0, kSeconds))
        .OnComplete([this] { m_ObjLock->SetActive(false); });
}

// Takes one off the count: 3 becomes 2 and the shelf stays locked, while 1 unlocks it through
// SetLock, which plays the opening.
void StuffContainer::RemoveLock() {
    SetLock(m_numberLock > 1, m_numberLock - 1, true);
    if (!IsLock()) return;
    m_UnlockChainEffect->Play();
    Node& padlock = *m_LockView->node().Parent();
    // Ends an earlier punch first, so that two quick counts don't both work on the same scale.
    tween::KillTarget(padlock, true);
    tween::Punch(padlock, tween::Property::Scale, Vec3(0.35f), 0.45f, 6);
}

}  // namespace Qelv
