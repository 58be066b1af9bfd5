#pragma once

#include <string>
#include <vector>

#include "core/base_behaviour.h"

namespace Qelv {

/// One runner's lane: the avatar at its start and a marker that drives towards the flag, a step for each level won.
class PlayerRace : public _BaseBehaviour {
public:
    /// The lane from the start line to the flag; a marker at ten levels stands on the flag.
    static constexpr float kLaneWidth = 670;
    static constexpr float kMoveSeconds = 1;

    Ref<Image> boder, imgIcon;
    /// Shown only in the player's own lane: its tag and its lane's highlight.
    Ref<Node> playerObj;
    Ref<Image> playerObj2;

    void Init(int index, int progress, const std::vector<std::string>& listSpr, bool isBot);
    void UpdateRace(int progress);

    /// Where the marker stands at that many levels won.
    static float LaneX(int progress);

private:
    Tween m_move;
};

/// The race as five lanes, in the record's order, each marker as far along as its runner has won.
class RaceEndGame : public _BaseBehaviour {
public:
    std::vector<Ref<PlayerRace>> playerRaces;
    /// The player's fill along its lane.
    Ref<Image> slider;

    /// Puts every marker where its runner stands, at once.
    void SetupRace();
    /// Drives every marker on to where its runner stands now.
    void UpdateRace();
};

RaceEndGame& AddRaceEndGame(NodeArg parent);

}  // namespace Qelv
