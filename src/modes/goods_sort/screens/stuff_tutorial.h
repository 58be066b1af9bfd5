#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

class IStuffContainer;
class StuffItem;

/// The hand that leads a new player through the first level, one scripted move at a time. Once the player strays
/// from the script, the ordinary hint takes over.
class StuffTutorial : public _BaseBehaviour {
public:
    /// The tutorial and its hidden hand, on a new node of the board.
    static StuffTutorial& Create(Node& board);

    Ref<Node> m_tutHand;
    bool m_isActive = false;
    bool m_isFollowingTut = true;
    int m_tutIndex = 0;

    void InitTut(std::vector<Ref<IStuffContainer>> containers);
    void ShowTut();
    void Hide();
    /// A shelf has taken a dragged good.
    void UpdateTutItemMove(bool isEatScore);
    /// A shelf has cleared.
    void UpdateTutEatScore(Ref<IStuffContainer> container);

private:
    void CheckTutStep(int itemID, std::size_t containerTargetFromID, std::size_t containerTargetToID);
    void ShowTutHandMove(const StuffItem& from, Vec3 position);
    void HideHand();
    void Abandon();
    std::string ID_TWEEN_TUTHAND() const { return tween::Id("ID_TWEEN_TUTHAND", node()); }

    std::vector<Ref<IStuffContainer>> m_stuffContainers;
    Ref<IStuffContainer> m_stuffContainerTarget;
};

}  // namespace Qelv
