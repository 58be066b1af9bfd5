/*
 * Checks the balloon tables and answers lookups in them: the look of a kind, the stages of a level
 * and the places where balloons hang. Each Validate covers its own table, and the one of
 * MatchBalloonConfig covers what spans several. The lookups lean on these checks, which guarantee
 * a first look to fall back on, enough levels to recycle and enough places for each stage.
 */
#include "modes/balloon/levels/match_balloon_config.h"

#include <algorithm>

#include "core/utils/math_helper.h"

namespace Qelv::MatchBalloon {

bool BalloonConfig::Has(TypeBall nameBall) const {
    return std::ranges::any_of(ListBalloons, [nameBall](const InfoBalloon& info) { return info.TypeBall == nameBall; });
}

const InfoBalloon& BalloonConfig::Find(TypeBall nameBall) const {
    // The first entry wins when a kind is listed twice. The fallback at(0) would throw on an empty
    // list, which Validate rules out.
    const auto found = std::ranges::find(ListBalloons, nameBall, &InfoBalloon::TypeBall);
    return found != ListBalloons.end() ? *found : ListBalloons.at(0);
}

void BalloonConfig::Validate() const {
    Require(!ListBalloons.empty(), "ListBalloons", "needs the look of every kind");
    // Every group balloon wears this one, tinted by the kind it stands for.
    Require(Has(TypeBall::BalloonGroup), "ListBalloons", "needs the look of BalloonGroup");
}

void StageInfo::Fields(FieldTable& table) {
    RECORD_FIELDS(table, listBall, numberSkin, balloon2, balloon3, balloon4, minRandom, maxRandom);
    // A negative count would lower the sum in Validate and let through a stage that is too small
    // for its other groups.
    table.Limit(balloon2, AtLeast(0)).Limit(balloon3, AtLeast(0)).Limit(balloon4, AtLeast(0));
}

void StageInfo::Validate() const {
    Require(!listBall.empty(), "listBall", "a stage needs at least one kind");
    const bool isPlayable = std::ranges::none_of(
        listBall, [](TypeBall type) { return type == TypeBall::None || type == TypeBall::BalloonGroup; });
    Require(isPlayable, "listBall", "None and BalloonGroup are no kinds to play");
    // Each group takes its children from the balloons that are neither groups nor children yet; with fewer, the draw
    // would never end.
    const int needed = 3 * balloon2 + 4 * balloon3 + 5 * balloon4;
    // One balloon2 and one balloon3 need 3 + 4 = 7 balloons: three entries in listBall give 9 and
    // pass, two give 6 and are refused.
    Require(BalloonCount() >= needed, "balloon2",
            "the stage has too few balloons for its groups and their children (3 x balloon2 + 4 x balloon3 + 5 x "
            "balloon4)");
}

int LevelConfig::IndexLevel(int level) const {
    return UtilsExtension::indexListRandom(level, static_cast<int>(listLevel.size()), kFirstRecycled);
}

int LevelConfig::GetNumberState(int level) const {
    return static_cast<int>(listLevel.at(IndexLevel(level)).listStage.size());
}

const StageInfo& LevelConfig::GetStage(int level, int stage) const {
    // Stages count from 0, and at() throws for one at or past GetNumberState(level).
    return listLevel.at(IndexLevel(level)).listStage.at(stage);
}

const std::vector<TypeBall>& LevelConfig::GetInfoLevel(int level, int stage) const {
    return GetStage(level, stage).listBall;
}

void LevelConfig::Validate() const {
    // Recycling starts at index 19, so a table of 19 levels, ending at index 18, would have
    // nothing to recycle.
    Require(static_cast<int>(listLevel.size()) >= kMinLevels, "listLevel",
            "needs at least 20 levels, as the levels past the table reuse those from the 20th on");
}

std::vector<Vec3> PointBalloonConfig::GetPointAllBall(int numberPoint) const {
    std::vector<Vec3> ordered = listPointsRandom;
    const auto distance = [](Vec3 point) { return glm::length(point - kCentre); };
    // An exchange sort on purpose: the order of equally distant points is part of each level's look.
    const int count = static_cast<int>(ordered.size());
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i; j < count; ++j) {
            // Equal distances aren't exchanged with each other, yet they can still change order: A
            // and B at 2 followed by C at 1 become C, B, A. A stable sort would give C, A, B and
            // so move balloons in existing levels.
            if (distance(ordered[i]) > distance(ordered[j])) std::swap(ordered[i], ordered[j]);
        }
    }
    Log::Info("numberPoint:" + std::to_string(numberPoint));
    std::vector<Vec3> points;
    if (numberPoint < 1) return points;
    // With 6 candidates and 5 wanted, this takes places 0, 2 and 4, and the loop below adds 5 and
    // 3. Asking for more than there are returns them all, with no error.
    for (int i = 0; i < count && static_cast<int>(points.size()) < numberPoint; i += 2) points.push_back(ordered[i]);
    for (int i = count - 1; i >= 0 && static_cast<int>(points.size()) < numberPoint; i -= 2) {
        points.push_back(ordered[i]);
    }
    return points;
}

void PointBalloonConfig::AddPoint() {
    // The loop needs a copy, since appending to the list being walked could invalidate its
    // iterators. Two points become eight; a second call would hang more under the added ones too.
    const std::vector<Vec3> designed = listPointsRandom;
    for (const Vec3 point : designed) {
        for (const float drop : {1.5f, 3.0f, 4.5f}) listPointsRandom.push_back(point - Vec3(0, drop, 0));
    }
}

// With 5 points, going out takes 0, 2 and 4, and coming back would begin at 4 again.
void PointBalloonConfig::Validate() const {
    // The draw takes the even places going out and the odd ones coming back; with an odd count the last place
    // would be taken twice and two balloons would share it.
    Require(listPointsRandom.size() % 2 == 0, "listPointsRandom", "needs an even number of points");
}

void MatchBalloonConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, balloonConfig, levelConfig, pointBalloonConfig, btnTweenDuration);
    table.Limit(btnTweenDuration, AtLeast(0));
}

void MatchBalloonConfig::Validate() const {
    const int candidates = static_cast<int>(pointBalloonConfig.listPointsRandom.size());
    for (const LevelInfo& level : levelConfig.listLevel) {
        for (const StageInfo& stage : level.listStage) {
            // GetPointAllBall returns a short list without complaint, so the shortage has to be
            // caught here: a stage of 10 entries needs 30 points.
            Require(stage.BalloonCount() <= candidates, "pointBalloonConfig",
                    "has fewer points than a stage has balloons");
            for (const TypeBall type : stage.listBall) {
                // Without this check a kind that has no look would silently wear the first one in
                // the list.
                Require(balloonConfig.Has(type), "balloonConfig", "has no look for " + EnumName(type));
            }
        }
    }
}

}  // namespace Qelv::MatchBalloon
