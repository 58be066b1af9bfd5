#include "modes/balloon/levels/create_board.h"

#include <cmath>

#include "modes/balloon/levels/match_balloon_config.h"

namespace Qelv::MatchBalloon {

void CreateBoard::CreatBoardCircle() {
    pointsRoot = pointStart->Position();
    // A short generation sweeps again from the first ring; an area that no ring fits, or a count that the box can't
    // hold, ends after a bounded number of sweeps instead of looping for ever.
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        if (!Sweep() || static_cast<int>(listPointResult.size()) >= maxPoint) break;
        radius = 1;
    }
    Log::Info(fmt::format("{}", radius));
}

bool CreateBoard::Sweep() {
    Log::Info(fmt::format("{}", std::abs(pointsRoot.x)));
    bool isAnyRing = false;
    while (std::abs(pointsRoot.x) + radius < width || std::abs(pointsRoot.z) + radius < height) {
        Ring(radius);
        radius += 1;
        isAnyRing = true;
    }
    return isAnyRing;
}

void CreateBoard::Ring(float ringRadius) {
    Generator& random = Random::Source();
    for (int attempt = 0; attempt < maxPoint; ++attempt) {
        const Vec3 start = pointStart->Position();
        const Vec2 direction = random.InsideUnitCircle();
        const float distance = random.Range(ringRadius, ringRadius + 0.2f);
        // The depth is built from the start's height: the editing scene lays the board out flat.
        const Vec3 proposal{start.x + direction.x * distance, kHeight, start.y + direction.y * distance};
        if (Accepts(proposal)) listPointResult.push_back(proposal);
    }
}

bool CreateBoard::Accepts(Vec3 proposal) const {
    const bool isInside = std::abs(proposal.x) <= kBound && std::abs(proposal.z) <= kBound;
    return std::ranges::all_of(listPointResult,
                               [&](Vec3 point) { return isInside && glm::length(proposal - point) >= kMinDistance; });
}

void CreateBoard::ShowCircle() {
    for (const Vec3 point : listPointResult) {
        Node& marker = ball.Instantiate(&node());
        marker.SetLocalPosition(point);
        marker.SetActive(true);
        listBalloon.emplace_back(marker);
    }
}

void CreateBoard::ResetDataPoint() {
    listPointResult.clear();
    for (const Ref<Node>& marker : listBalloon) listPointResult.push_back(marker->LocalPosition());
}

void CreateBoard::SaveData() {
    pointsRandom->listPointsRandom = listPointResult;
}

}  // namespace Qelv::MatchBalloon
