/*
 * Leads the player through a fixed list of moves by looping a hand from a good to the free slot
 * where it completes a set. InitTut takes the shelves and arms the tutorial without showing
 * anything; ShowTut then presents the current step, and a clear of the expected shelf advances to
 * the next. A departure from the script ends in Abandon, after which further clears ask the board
 * for a hint instead. Hide makes both update calls do nothing until the next InitTut.
 */
#include "modes/goods_sort/screens/stuff_tutorial.h"

#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/board/world_parts.h"
#include "modes/goods_sort/shelves/i_stuff_container.h"

namespace Qelv {
namespace {

// `from` and `to` index the shelves given to InitTut, and `kind` is compared with a good's
// `idView`. The first entry drags a good of kind 1 from shelf 0 to shelf 1.
struct Step {
    int kind;
    std::size_t from, to;
};

/// The first level is authored to fit these.
constexpr std::array kSteps{Step{1, 0, 1}, Step{4, 4, 2}, Step{2, 0, 3}, Step{3, 4, 0}};

}  // namespace

StuffTutorial& StuffTutorial::Create(Node& board) {
    auto& tutorial = board.AddChild("StuffTutorial").Add<StuffTutorial>();
    tutorial.m_tutHand = StuffMode::AddPicture(tutorial.node(), "hand", StuffMode::order::Praise).node();
    tutorial.m_tutHand->SetActive(false);
    return tutorial;
}

void StuffTutorial::InitTut(std::vector<Ref<IStuffContainer>> containers) {
    m_isFollowingTut = true;
    m_tutIndex = 0;
    m_stuffContainers = std::move(containers);
    m_isActive = true;
}

void StuffTutorial::ShowTut() {
    if (m_tutIndex >= std::ssize(kSteps)) return HideHand();
    const Step& step = kSteps.at(m_tutIndex);
    CheckTutStep(step.kind, step.from, step.to);
}

void StuffTutorial::Hide() {
    HideHand();
    m_isActive = false;
}

// Each scripted move completes a set, so a drop that clears nothing has left the script.
void StuffTutorial::UpdateTutItemMove(bool isEatScore) {
    if (!m_isActive) return;
    HideHand();
    if (!isEatScore) Abandon();
}

void StuffTutorial::UpdateTutEatScore(Ref<IStuffContainer> container) {
    if (!m_isActive) return;
    if (!m_isFollowingTut || container != m_stuffContainerTarget) return Abandon();
    ++m_tutIndex;
    ShowTut();
}

// Checks the board before pointing at it: the target's current layer needs exactly one free slot
// and two goods of the kind, and the source must offer another. A shelf index out of range also
// abandons the script.
void StuffTutorial::CheckTutStep(int itemID, std::size_t containerTargetFromID, std::size_t containerTargetToID) {
    if (std::max(containerTargetFromID, containerTargetToID) >= m_stuffContainers.size()) return Abandon();
    m_stuffContainerTarget = m_stuffContainers[containerTargetToID];
    const GoodViews& target = m_stuffContainerTarget->ItemLayerCurrent();
    const GoodViews& source = m_stuffContainers[containerTargetFromID]->ItemLayerCurrent();
    const auto isEmpty = [](const Ref<StuffItem>& slot) { return !slot; };
    const auto isWanted = [itemID](const Ref<StuffItem>& slot) { return slot && slot->ItemData->idView == itemID; };

    const auto good = std::ranges::find_if(source, isWanted);
    const bool lacksOne = std::ranges::count_if(target, isEmpty) == 1 && std::ranges::count_if(target, isWanted) == 2;
    if (good == source.end() || !lacksOne) return Abandon();
    const auto freeSlot = std::ranges::find_if(target, isEmpty) - target.begin();
    ShowTutHandMove(**good, m_stuffContainerTarget->ItemPositions().at(freeSlot)->Position());
}

void StuffTutorial::ShowTutHandMove(const StuffItem& from, Vec3 position) {
    constexpr Vec3 kAboveFeet{0, 1, 0};
    const Vec3 start = from.node().Position() + kAboveFeet;
    // Ends the previous endless loop first, or two drags would pull at the same hand.
    HideHand();
    m_tutHand->SetActive(true).SetPosition(start);

    const Sequence drag(*m_tutHand);
    drag.Append(tween::Move(m_tutHand, start - Vec3{0, 0.5f, 0}, 1));
    drag.Append(tween::Move(m_tutHand, position + kAboveFeet, 1));
    drag.SetLoops(Tween::kEndless).SetId(ID_TWEEN_TUTHAND());
}

void StuffTutorial::HideHand() {
    tween::Kill(ID_TWEEN_TUTHAND());
    m_tutHand->SetActive(false);
}

void StuffTutorial::Abandon() {
    HideHand();
    StuffMode::Board().ShowHint(true, true);
    m_isFollowingTut = false;
}

}  // namespace Qelv
