#pragma once

#include <vector>

#include "core/config/base_config.h"

namespace Qelv::MatchBalloon {

/// The balloon kinds. The numbers are stored in the level tables; only kinds up to 6 may become groups.
enum class TypeBall {
    None = 0,
    Yellow = 1,
    Red = 2,
    Green = 3,
    LightBlue = 4,
    Blue = 5,
    Purple = 6,
    Pink = 7,
    Emoji_Yellow = 8,
    Emoji_Red = 9,
    Emoji_Pink = 10,
    Emoji_Purple = 11,
    Emoji_Blue = 12,
    Emoji_LightBlue = 13,
    Emoji_Green = 14,
    Dot_Yellow = 15,
    Dot_Red = 16,
    Dot_Purple = 17,
    Dot_Blue = 18,
    Dot_Pink = 19,
    Dot_LightBlue = 20,
    Dot_Green = 21,
    Pattern_Yellow = 22,
    Pattern_Red = 23,
    Pattern_Pink = 24,
    Pattern_Purple = 25,
    Pattern_LightBlue = 26,
    Pattern_Blue = 27,
    Pattern_Green = 28,
    Color1 = 29,
    Color2 = 30,
    BalloonGroup = 31,
};
ENUM_NAMES(TypeBall, None, Yellow, Red, Green, LightBlue, Blue, Purple, Pink, Emoji_Yellow, Emoji_Red, Emoji_Pink,
           Emoji_Purple, Emoji_Blue, Emoji_LightBlue, Emoji_Green, Dot_Yellow, Dot_Red, Dot_Purple, Dot_Blue, Dot_Pink,
           Dot_LightBlue, Dot_Green, Pattern_Yellow, Pattern_Red, Pattern_Pink, Pattern_Purple, Pattern_LightBlue,
           Pattern_Blue, Pattern_Green, Color1, Color2, BalloonGroup)

/// Whether a balloon of this kind may hold children.
constexpr bool CanBeGroup(TypeBall type) {
    return static_cast<int>(type) <= 6;
}

/// The look of one kind: its picture, and the tint that the see-through group balloon takes from it.
struct InfoBalloon {
    MatchBalloon::TypeBall TypeBall = MatchBalloon::TypeBall::None;
    Sprite materialBalloon;
    Color colorBall;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, TypeBall, materialBalloon, colorBall); }
};

class BalloonConfig {
public:
    std::vector<InfoBalloon> ListBalloons;

    /// A kind with no look of its own takes the first one.
    Sprite GetMaterialBalloon(TypeBall nameBall) const { return Find(nameBall).materialBalloon; }
    Color GetColorBalloon(TypeBall nameBall) const { return Find(nameBall).colorBall; }
    bool Has(TypeBall nameBall) const;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, ListBalloons); }
    void Validate() const;

private:
    const InfoBalloon& Find(TypeBall nameBall) const;
};

/// One board of a level: each entry of `listBall` hangs three balloons of that kind.
struct StageInfo {
    std::vector<TypeBall> listBall;
    int numberSkin = 0;
    int balloon2 = 0, balloon3 = 0, balloon4 = 0;
    int minRandom = 0, maxRandom = 0;

    int BalloonCount() const { return 3 * static_cast<int>(listBall.size()); }
    void Fields(FieldTable& table);
    void Validate() const;
};

struct LevelInfo {
    std::vector<StageInfo> listStage;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, listStage); }
    void Validate() const { Require(!listStage.empty(), "listStage", "a level needs at least one stage"); }
};

class LevelConfig {
public:
    /// Levels past the table go round its entries from this one on.
    static constexpr int kFirstRecycled = 19;
    static constexpr int kMinLevels = kFirstRecycled + 1;

    std::vector<LevelInfo> listLevel;

    int IndexLevel(int level) const;
    int GetNumberState(int level) const;
    const std::vector<TypeBall>& GetInfoLevel(int level, int stage) const;
    const StageInfo& GetStage(int level, int stage) const;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, listLevel); }
    void Validate() const;
};

/// Where balloons may hang, under the board's balloon parent.
class PointBalloonConfig {
public:
    /// The point the draw orders candidates from.
    static constexpr Vec3 kCentre{0, 3, 3};

    std::vector<Vec3> listPointsRandom;

    /// Every second candidate from the nearest outwards, then the skipped ones from the farthest inwards.
    std::vector<Vec3> GetPointAllBall(int numberPoint) const;
    /// Hangs three more points under each, 1.5 apart.
    void AddPoint();

    void Fields(FieldTable& table) { RECORD_FIELDS(table, listPointsRandom); }
    void Validate() const;
};

/// Everything a balloon level is built from. Loading refuses a table that a level couldn't be played from.
class MatchBalloonConfig : public BaseConfig {
public:
    BalloonConfig balloonConfig;
    LevelConfig levelConfig;
    PointBalloonConfig pointBalloonConfig;
    /// The burst where three balloons merge and clear.
    Template templateEatBalloonFX;
    /// How the buttons of the balloon lose screen, and of the reward popup, pop in.
    float btnTweenDuration = 0.2f;
    Curve btnTweenCurve{{0, 0}, {0.7f, 1.1f}, {1, 1}};

    void Fields(FieldTable& table);
    void Validate() const;
};

}  // namespace Qelv::MatchBalloon
