/*
 * Offers a way on after a loss while a count runs down. The offer is open as long as m_isShow is
 * set, and the count, the close buttons and the advert's reward each check it before acting.
 * Whichever ends the offer clears it first, so a level is either lost or continued, not both.
 */
#include "modes/tile_match/screens/popup_continue_return_tiles.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "modes/tile_match/screens/screen_in_game.h"
#include "services/hub/services_controller.h"
#include "tracking/side_mode_events.h"

namespace Qelv {

void PopupContinueReturnTiles::Awake() {
    BasePopup::Awake();
    SetEvent(btnContinue, [this] { OnContinueClick(); });
    SetEvent(btnclose, [this] { GiveUp(); });
}

void PopupContinueReturnTiles::Show() {
    BasePopup::Show();
    m_isContinueSuccess = m_isPressContinue = false;
    m_isShow = true;
    m_count = TIME;
    const auto* board = Pool::Find<TileMatchGroup>();
    // Without a board, or with nothing hidden on it, the text offers only the return of tiles.
    const bool hasHidden = Game().isBlindLevel() && board && board->IsHaveHiddenTile();
    txtContent->text = hasHidden ? "Reveal hidden tiles and continue?" : "Return tiles and continue?";
    m_txtLeaderboard->node().SetActive(Game().isHaveLeaderboard && !Game().IsInDailyMode());
}

void PopupContinueReturnTiles::Update() {
    if (!m_isShow || (m_isPressContinue && m_isContinueSuccess)) return;
    // The count starts at 11 and the bar covers the ten seconds from 11 to 1, so at 6 it is half
    // full. The number is cut to a whole one: 10.98 reads 10, and 0 shows only from just under 1
    // to 0.95, where the offer ends.
    if (m_count >= 0.95f) {
        txtCount->text = std::to_string(static_cast<int>(m_count));
        m_count -= Time::Delta();
        imgProgress->fillAmount = std::max(0.0f, (m_count - 1) / 10);
        return;
    }
    GiveUp();
}

void PopupContinueReturnTiles::GiveUp() {
    // Closing stops the count first, so that the level is lost once, not again when the count runs out.
    if (!std::exchange(m_isShow, false)) return;
    Hide();
    RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
    Services().PushEvent(TrackingEvent::RewardAdsContinue{true, false});
}

void PopupContinueReturnTiles::OnContinueClick() {
    if (!m_isShow) return;
    m_isPressContinue = true;
    AdsController().ShowRewardAds(WhileAlive(*this,
                                             [this] {
                                                 // An advert that pays after the offer has ended changes nothing.
                                                 if (!m_isShow) return;
                                                 // If no tiles could be returned, the offer stays
                                                 // open: the count goes on and the button can be
                                                 // pressed again.
                                                 if (!Pool::Require<ScreenInGame>().OnClickTileReturn(true)) return;
                                                 // Cleared before hiding, so that neither the count
                                                 // nor a close can still lose the level.
                                                 m_isShow = false;
                                                 m_isContinueSuccess = true;
                                                 Hide();
                                                 auto& board = Pool::Require<TileMatchGroup>();
                                                 if (Game().isBlindLevel()) board.BlindModeReveal();
                                                 board.ContinuePlay();
                                                 ++Game().numUseContinue;
                                                 Services().PushEvent(TrackingEvent::RewardAdsContinue{true, true});
                                             }),
                                  WhileAlive(*this, [this] { m_isPressContinue = false; }));
}

}  // namespace Qelv
