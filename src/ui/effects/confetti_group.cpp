/*
 * Plays the confetti of a win in one of two ways: timed bursts run by a routine, or a shower that
 * is switched on and off through its nodes. ShowConfetti chooses between them, and
 * m_IsShowingEffect follows the shower alone.
 */
#include "ui/effects/confetti_group.h"

#include <algorithm>

#include "core/state/game.h"
#include "engine/render/particles.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void ConfettiGroup::LocateGroup() {
    Pool::Set(this);
}

void ConfettiGroup::ShowConfetti() {
    if (Game().isHaveNewFlowEndGame && UI().IsShowing<ScreenInGameStuffMode>()) {
        ShowWinConfettiNew(Game().isHaveNewFlowEndGameV2);
    } else {
        StartRoutine(PlayWinBursts());
    }
}

void ConfettiGroup::ShowWinConfettiNew(bool isV2) {
    m_IsShowingEffect = true;
    for (Particles& effect : isV2 ? newWinEffectV2 : newWinEffect) effect.node().SetActive(true);
}

void ConfettiGroup::HideWinConfettiNew() {
    m_IsShowingEffect = false;
    for (Particles& effect : newWinEffect) effect.node().SetActive(false);
    // Both sets are switched off, since it is not recorded which one was shown.
    for (Particles& effect : newWinEffectV2) effect.node().SetActive(false);
}

void ConfettiGroup::StopConfetti() {
    // The routines go first, so that none of them can start another burst after the effects have
    // been stopped.
    StopAllRoutines();
    for (Particles& effect : node().FindAllBelow<Particles>()) effect.Stop();
}

Routine ConfettiGroup::PlayWinBursts() {
    co_await Seconds(0.8f);
    for (const auto& burst : winEffect) {
        burst->Play();
        co_await Seconds(0.4f);
    }
}

Routine ConfettiGroup::IEShowConfetti() {
    std::vector<Vec3> used;
    for (const auto& burst : winEffect) {
        used.push_back(FreeSpot(used));
        burst->node().SetLocalPosition(used.back());
        burst->Play();
        co_await Seconds(0.5f);
    }
}

Vec3 ConfettiGroup::FreeSpot(const std::vector<Vec3>& used) const {
    constexpr int kTries = 10;
    Vec3 spot{};
    for (int i = 0; i < kTries; ++i) {
        spot = {Random::Cosmetic().Range(areaX.x, areaX.y), Random::Cosmetic().Range(areaY.x, areaY.y), 5};
        // If all ten tries lie too close to an earlier burst, the last one is used anyway, so a
        // crowded area cannot hang the loop.
        if (std::ranges::none_of(used, [&](Vec3 other) { return glm::distance(spot, other) < radiusNoOverlap; })) break;
    }
    return spot;
}

}  // namespace Qelv
