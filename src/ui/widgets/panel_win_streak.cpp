/*
 * Shows the player's win streak as a number and a badge, with optional progress to the next range,
 * and plays two effects. UpdateUI writes the current state at once, while PlayLevelUpEffect sets
 * the panel back by one win and brings in the current streak partway through its sequence.
 */
#include "ui/widgets/panel_win_streak.h"

#include "core/config/win_streak_config.h"
#include "core/core.h"

namespace Qelv {

Sprite PanelWinStreak::BadgeOf(int streak) const {
    return Config().winStreakConfig->GetSpriteByIndex(streak, isHomeIcon);
}

void PanelWinStreak::UpdateUI() {
    // An inactive panel is left as it is, its visibility included.
    if (!isActive) return;
    const int streak = PlayerData().winStreak;
    SetActive(Game().IsHaveWinStreak() && streak > 0);
    ShowStreak(streak);
    if (m_imgView && isHomeIcon && needResize) m_imgView->SetNativeSize();
    if (m_imgViewAdd) m_imgViewAdd->sprite = m_imgView->sprite;
    if (m_imgProgress) ShowProgress(streak);
}

void PanelWinStreak::ShowStreak(int streak) {
    m_txtWinstreak->text = std::to_string(streak);
    if (m_imgView) m_imgView->sprite = BadgeOf(streak);
}

void PanelWinStreak::ShowProgress(int streak) {
    const WinStreakData* next = Config().winStreakConfig->NextRange(streak);
    // The bar counts from zero, not from the start of the current range: a streak of 3 with the
    // next range at 5 fills 0.6. Without a next range it is full.
    m_imgProgress->fillAmount = next ? static_cast<float>(streak) / next->min : 1;
    m_txtProgress->text = next ? fmt::format("{}/{}", streak, next->min) : "MAX";
    m_imgNextBadge->sprite = next ? next->sprHome : Sprite();
}

void PanelWinStreak::PlayAddEffect() {
    if (!m_imgViewAdd) return;
    Node& copy = m_imgViewAdd->node();
    // The position is stored on the first call only, before the copy has moved, so a flight cut
    // short can't shift the start of the next one.
    if (!std::exchange(isGetAddEffectPos, true)) posAddEffect = copy.Position();
    tween::KillTarget(copy.SetActive(true).SetPosition(posAddEffect));
    tween::Move(copy, m_imgView->node().Position(), 1).OnComplete([&copy] { copy.SetActive(false); });
}

void PanelWinStreak::PlayLevelUpEffect() {
    const int streak = PlayerData().winStreak;
    // Kept at zero or above, for a player without a streak.
    const int before = std::max(streak - 1, 0);
    // Ranges are told apart by their badge, so two that share a sprite count as one.
    const bool isNewRange = BadgeOf(streak) != BadgeOf(before);

    m_imgViewFake->sprite = BadgeOf(before);
    m_txtWinstreakFake->text = std::to_string(before);
    m_objFake->node().SetLocalScale(1).SetActive(false);
    m_objFake->alpha = m_objReal->alpha = 1;
    ShowStreak(before);
    m_objReal->node().SetActive(true);
    SetEffectsActive(false, false);

    // The panel swells from 1.1 to 1.6 seconds, changes to the current streak at its largest, and
    // is back to size at 2.1. The effects run from 1.2 to 3, those for rank only with a new badge.
    Sequence(*this)
        .Insert(1.1f, tween::Scale(m_objReal, 1.1f, 0.5f))
        .InsertCallback(1.2f, [this, isNewRange] { SetEffectsActive(true, isNewRange); })
        .InsertCallback(1.6f, [this] { ShowStreak(PlayerData().winStreak); })
        .Insert(1.6f, tween::Scale(m_objReal, 1, 0.5f))
        .InsertCallback(3, [this] { SetEffectsActive(false, false); });
}

void PanelWinStreak::SetEffectsActive(bool isNormal, bool isRank) {
    for (Node& effect : m_effectLevelupNormal) effect.SetActive(isNormal);
    for (Node& effect : m_effectLevelupRank) effect.SetActive(isRank);
}

}  // namespace Qelv
