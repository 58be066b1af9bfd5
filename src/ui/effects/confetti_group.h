#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The confetti of a win: bursts one after another, or the shower that lasts through the end-of-level intro.
class ConfettiGroup : public _BaseBehaviour, public IGroup {
public:
    // Where IEShowConfetti places bursts: the ranges of x and y, and the least distance between two.
    Vec2 areaX{-350, 350}, areaY{-300, 700};
    float radiusNoOverlap = 250;
    std::vector<Ref<Particles>> winEffect, newWinEffect, newWinEffectV2;

    void LocateGroup() override;
    void ShowConfetti();
    void HideWinConfettiNew();
    void StopConfetti();
    /// While the shower lasts, the header's and the level's buttons ignore clicks.
    bool IsShowingEffect() const { return m_IsShowingEffect; }
    /// Plays each burst at a random spot.
    Routine IEShowConfetti();

private:
    void ShowWinConfettiNew(bool isV2);
    Routine PlayWinBursts();
    Vec3 FreeSpot(const std::vector<Vec3>& used) const;

    bool m_IsShowingEffect = false;
};

void BuildView(ConfettiGroup& group);

}  // namespace Qelv
