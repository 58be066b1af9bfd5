/*
 * Plays the two helper effects of the screen: the announcement of a helper being used, and the
 * flight of owned helpers onto their button. Their tweens pass through AsEffect, which gives them
 * one id, so StopEffects can cancel both effects together. The flight reads the owned count from
 * the record and only replays the end of it on the button.
 */
#include "core/config/reward_config.h"
#include "core/core.h"
#include "core/scene/template_helper.h"
#include "engine/animation/clip_player.h"
#include "modes/goods_sort/helpers/helper_kinds.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "ui/widgets/button_state.h"

namespace Qelv {

Tween ScreenInGameStuffMode::AsEffect(const Tween& step) const {
    return step.SetId(EffectId()).SetUnscaled().SurviveKillAll();
}

// Hides both layers itself, because the tweens that would have hidden them are killed here, and
// removes the icons still in flight.
void ScreenInGameStuffMode::StopEffects() {
    tween::Kill(EffectId());
    m_panelUseHelper->SetActive(false);
    panelEatItem->SetActive(false).DestroyChildren();
}

void ScreenInGameStuffMode::PlayUseHelperUI(RewardType reward, Action OnDone) {
    const bool isFreeze = reward == RewardType::FreezeStuff;
    const bool isRocket = reward == RewardType::RocketStuff;
    const bool isClean = reward == RewardType::CleanStuff;
    if (!isFreeze && !isRocket && !isClean) return Invoke(OnDone);

    m_panelUseHelper->SetActive(true);
    SetActive(m_helperFreeze, isFreeze);
    SetActive(m_helperRocket, isRocket);
    SetActive(m_helperClean, isClean);
    if (isClean) {
        SweepBroomIn();
    } else {
        (isFreeze ? m_helperFreeze : m_helperRocket)->Play("Use");
    }

    // A rocket or clean-up reaches `OnDone` after 1 s, while its picture stays until 1.5 s; a
    // freeze acts and disappears together at 1.6 s.
    AsEffect(tween::Delay(*this, isFreeze ? 1.6f : 1, std::move(OnDone)));
    // Another helper may be used while the freeze is still being announced, and then keeps the layer.
    m_hideUseHelper.Kill();
    m_hideUseHelper =
        AsEffect(tween::Delay(*this, isFreeze ? 1.6f : 1.5f, [this] { m_panelUseHelper->SetActive(false); }));
}

void ScreenInGameStuffMode::SweepBroomIn() {
    Image& broom = m_helperClean;
    const Vec3 centre = m_panelUseHelper->Position();
    broom.node().SetPosition(centre + Vec3{-1, -1, 0});
    broom.color = Color::White().WithAlpha(0);

    const Sequence sweep(broom);
    sweep.Append(tween::Move(broom, centre, 1).SetEase(Ease::InOutBack)).Join(tween::Fade(broom, 1, 1));
    AsEffect(sweep.Append(tween::Fade(broom, 0, 0.5f)));
}

// With 5 owned and a `number` of 3, the button drops to 2 at once and then shows 3, 4 and 5 as the
// icons land after 1, 1.1 and 1.2 s. A `number` of zero or less goes straight to `OnDone`.
void ScreenInGameStuffMode::PlayEatItemFakeEffect(RewardType reward, int number, Action OnDone) {
    constexpr float kSpacing = 0.1f;
    if (number <= 0) return Invoke(OnDone);

    const Ref<ButtonState> target = ButtonOf(reward);
    const int start = StuffMode::KindOf(target->type).Owned() - number;
    const RewardData* pictures = Config().rewardConfig->GetRewardData(reward);
    panelEatItem->SetActive(true);
    target->UpdateState(start);

    for (int i = 0; i < number; ++i) {
        const Ref<Image> icon = TemplateHelper::Clone<Image>(templateItemEat, panelEatItem);
        icon->node().SetLocalPosition({}).SetLocalScale(1);
        if (pictures) icon->sprite = pictures->icon;

        const auto land = [=, this] {
            target->UpdateState(start + i + 1);
            TemplateHelper::Destroy(Ref<Node>(icon->node()));
            if (i < number - 1) return;
            // Icons of another flight may still be in the air, so the layer stays active until no
            // image is left below it.
            panelEatItem->SetActive(panelEatItem->FindBelow<Image>() != nullptr);
            UpdateAllButtons();
            Invoke(OnDone);
        };
        AsEffect(tween::Move(icon, target->node().Position(), 1))
            .SetEase(Ease::InBack)
            .SetDelay(static_cast<float>(i) * kSpacing)
            .OnComplete(land);
    }
}

}  // namespace Qelv
