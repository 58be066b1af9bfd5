/*
 * Builds the five lanes of the race view and hands their nodes to the PlayerRace and RaceEndGame
 * components. The lanes are added in the record's order, because RaceEndGame matches them by
 * position. The middle lane is styled for the player here; the tag and highlight are built hidden
 * in every lane and left for PlayerRace::Init to switch.
 */
#include "core/player/race_save_data.h"
#include "features/race/race_end_game.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

constexpr int kLanes = 5;
/// Where the player's lane is in the record's order: two bots, the player, two bots.
constexpr int kPlayerLane = 2;
constexpr Vec2 kLaneSize{870, 136};
constexpr float kLaneStart = 155;
constexpr float kTrackHeight = 44;

PlayerRace& AddLane(RaceEndGame& view, const kit::Box& lanes, int i) {
    const auto lane = lanes.Picture(i % 2 == 0 ? "inset" : "inset_dark", kLaneSize).Named(fmt::format("lane_{}", i));
    auto& runner = lane.Add<PlayerRace>();
    runner.playerObj2 = lane.Picture("race_lane_player", kLaneSize).Fill().Named("playerObj2").Hidden();
    runner.imgIcon = lane.Picture("island_avatar_1", 92).At(anchor::Left, {62, 8}).Named("imgIcon");
    runner.playerObj = lane.Tag("You", theme::Green).At(anchor::Left, {62, -40}).Named("playerObj").Hidden();

    // The road takes its width from kLaneWidth, the same constant LaneX scales by, so the marker's
    // last step ends at the road's end.
    const Vec2 track{PlayerRace::kLaneWidth, kTrackHeight};
    // Half the width is added to place the bar's centre: 155 + 335 = 490, which leaves its left
    // edge at 155.
    const auto road = lane.ProgressBar(track, theme::Grey).At(anchor::Left, {kLaneStart + track.x / 2, 0});
    // The view has a single slider, the player's, so the other lanes hide their fill.
    if (i == kPlayerLane) {
        road.fill.Get<Image>().sprite = Sprite("bar_green");
        view.slider = road.fill;
    } else {
        road.fill->SetActive(false);
    }
    road.Picture("race_flag", 70).At(anchor::Right, {0, 14}).Named("finish");
    const bool isPlayer = i == kPlayerLane;
    // Anchored to the road's left edge, so position 0 is the start line and 670 is the flag.
    runner.boder = road.Picture(isPlayer ? "race_car_player" : "race_car_bot", isPlayer ? 120 : 92)
                       .At(anchor::Left)
                       .Named("boder");
    return runner;
}

}  // namespace

RaceEndGame& AddRaceEndGame(NodeArg parent) {
    const auto lanes = kit::Box(parent).Column(theme::SmallGap).Named("RaceEndGame");
    auto& view = lanes.Add<RaceEndGame>();
    for (int i = 0; i < kLanes; ++i) view.playerRaces.push_back(AddLane(view, lanes, i));
    return view;
}

}  // namespace Qelv
