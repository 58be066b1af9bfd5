/*
 * Shows how much of the current scene is built and what finishing it pays. Init draws everything
 * at once, while DecorationPoint calls UpdateProgress after a paid step to slide the bar. Both get
 * the fill from ShowCount, which also writes the text.
 */
#include "features/decoration/decoration_reward_progress.h"

#include "core/config/decoration_config.h"
#include "core/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "features/decoration/decoration_group.h"
#include "flow/home/screen_decoration.h"
#include "ui/framework/ui_group.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

constexpr int kStepsOfScene = 15;

}  // namespace

void DecorationRewardProgress::Awake() {
    btnReward->onClick.Add(*this, [this] { tooltip->SetActive(!tooltip->ActiveSelf()); });
}

void DecorationRewardProgress::Update() {
    if (!tooltip->ActiveSelf() || !Input::WasPointerPressed()) return;
    // A press on the gift is left to its own handler. Closing the tooltip here as well would let
    // that handler open it again.
    if (!IsPointerOver(tooltip) && !IsPointerOver(btnReward->node())) tooltip->SetActive(false);
}

bool DecorationRewardProgress::IsPointerOver(const Node& part) const {
    // WorldRect is in world space, so the pointer has to be converted from screen space first.
    const Vec3 pointer = UI().canvas->RootCamera().ScreenToWorld({Input::PointerPosition(), 0});
    return part.WorldRect().Contains(Vec2(pointer));
}

void DecorationRewardProgress::Init() {
    SetRewards();
    SetProgress();
    tooltip->SetActive(false);
}

void DecorationRewardProgress::SetRewards() {
    for (PanelRewardItem& slot : rewards) slot.node().SetActive(false);
    const DecorationScene scene = UI().ScreenDecoration().CurrentDecoration().decorationScene;
    std::size_t nextSlot = 0;
    for (const Reward& reward : Config().decorationConfig().GetPayout(scene, PlayerData().countDecorLoop)) {
        // Only rewards other than gold use up a place: with gold second of three, the others take
        // rewards[0] and rewards[1]. More of them than places makes at() throw.
        PanelRewardItem& slot = reward.type == RewardType::Gold ? goldReward : rewards.at(nextSlot++);
        slot.node().SetActive(true);
        slot.SetInfo(reward.type, reward.quantity);
    }
}

void DecorationRewardProgress::SetProgress() {
    tween::KillTarget(*imgProgress);
    imgProgress->fillAmount = ShowCount();
}

void DecorationRewardProgress::UpdateProgress() {
    tween::KillTarget(*imgProgress);
    // Starts from the fill on screen, so a bar interrupted halfway goes on without a jump.
    // SetTarget ties the tween to the image, where KillTarget looks for it.
    tween::Value(*this, imgProgress->fillAmount, ShowCount(), 0.35f, [this](float fill) {
        imgProgress->fillAmount = fill;
    }).SetTarget(*imgProgress);
}

/// Returns the count as a part of the whole.
float DecorationRewardProgress::ShowCount() {
    const int built = UI().ScreenDecoration().NumBuilt();
    // With 6 steps built the text is "6/15" and the result is 0.4.
    textProgress->text = fmt::format("{}/{}", built, kStepsOfScene);
    return static_cast<float>(built) / kStepsOfScene;
}

}  // namespace Qelv
