#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The win streak as a number on a badge. It is hidden while there is no streak; the UI root refreshes every one
/// below it when the streak changes.
class PanelWinStreak : public _BaseBehaviour {
public:
    bool isActive = true;
    bool isHomeIcon = false;
    /// A home icon takes its picture's own size.
    bool needResize = true;
    Ref<Text> m_txtWinstreak;
    Ref<Image> m_imgView;
    /// Optional: a copy of the badge that flies onto it.
    Ref<Image> m_imgViewAdd;
    /// The badge as shown, and a stand-by copy for the level-up effect.
    Ref<CanvasGroup> m_objReal, m_objFake;
    Ref<Text> m_txtWinstreakFake;
    Ref<Image> m_imgViewFake;
    /// Shown at every level-up, and at one that enters a new range.
    std::vector<Ref<Node>> m_effectLevelupNormal, m_effectLevelupRank;

    /// Optional: a bar that fills on the way to the next badge, its numbers, and that badge.
    Ref<Image> m_imgProgress, m_imgNextBadge;
    Ref<Text> m_txtProgress;

    void UpdateUI();
    void PlayAddEffect();
    void PlayLevelUpEffect();

private:
    Sprite BadgeOf(int streak) const;
    void ShowStreak(int streak);
    void ShowProgress(int streak);
    void SetEffectsActive(bool isNormal, bool isRank);

    Vec3 posAddEffect{};
    bool isGetAddEffectPos = false;
};

/// Adds a badge of this height. A home icon has the size of its picture instead: 180 by 216, like a side icon.
PanelWinStreak& AddWinStreakBadge(NodeArg parent, bool isHomeIcon, float size = 216);
/// Adds a strip for a dialog: the badge, and the way to the next one.
PanelWinStreak& AddWinStreakStrip(NodeArg parent);

/// Where a badge's number goes, as a point of its picture.
inline constexpr Vec2 kStreakNumberPlace{0.5f, 0.365f};

}  // namespace Qelv
