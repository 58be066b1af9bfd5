#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

class IStuffContainer;

/// The hand that leads a new player through the first level.
class StuffTutorial : public _BaseBehaviour {
public:
    /// The tutorial and its hidden hand, on a new node of the board.
    static StuffTutorial& Create(Node& board);

    void InitTut(std::vector<Ref<IStuffContainer>> containers);
    void ShowTut();
    void Hide();
    void UpdateTutItemMove(bool isEatScore);
    void UpdateTutEatScore(Ref<IStuffContainer> container);
};

}  // namespace Qelv
