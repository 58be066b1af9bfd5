/*
 * Plays the passing effects of a goods-sort level. Those in the world hang under m_onBoard and
 * those that fly to the header under m_overUi, so Clear can end them by destroying the children of
 * both. The flights move by tweens, while their arrival is timed separately through the level's
 * Later, so the two durations must be kept in step.
 */
#include "modes/goods_sort/board/board_effects.h"

#include "core/core.h"
#include "core/scene/template_helper.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/board/world_parts.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "platform/device/vibrator.h"
#include "platform/platform.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/sound/sound_controller.h"

namespace Qelv {

Node& BoardEffects::Show(const Template& effect, Vec3 position, float seconds) {
    Node& instance = TemplateHelper::Clone(effect, m_onBoard).SetPosition(position);
    tween::Delay(instance, seconds, [&instance] { TemplateHelper::Destroy(Ref(instance)); });
    return instance;
}

void BoardEffects::ShowMatch(Vec3 position) {
    Show(Config().stuffMatchFxTemplate, position, 1);
}

Node& BoardEffects::ShowOverUi(const Template& effect, Vec3 position) {
    if (!m_overUi) m_overUi = UI().PanelEffect->AddChild("boardEffects").Stretch();
    const Vec2 viewport(StuffMode::Board().mainCamera->WorldToViewport(position));
    // The viewport runs from 0 to 1 and the anchored position counts from the middle, hence the
    // 0.5. On a layer 1000 wide, a viewport x of 0.75 gives 0.25 * 1000 = 250.
    return TemplateHelper::Clone(effect, m_overUi).SetAnchoredPosition((viewport - 0.5f) * m_overUi->Size());
}

void BoardEffects::SendCoin(Vec3 from, const CoinFlight& flight, int goldShown) {
    const auto showGold = [](int gold) { UI().ScreenInGameStuffMode().UpdateGoldEarn(gold); };
    // With waits 0.5 and flies 0.6 the coin lands at 1.1 s, and the counter is set again at 2.1 s.
    const float landsAt = flight.waits + flight.flies;
    Node& coin = ShowOverUi(Config().stuffModeConfig->templateCoinEatEffect, from).SetLocalScale(0);
    const Vec3 counter = UI().ScreenInGameStuffMode().objGoldEarn->Position();
    Sequence(coin)
        .Append(tween::Scale(coin, 1, 0.18f).SetEase(Ease::OutBack))
        .Insert(flight.swellsAt, tween::Scale(coin, 1.5f, 0.1f))
        .Insert(flight.swellsAt + 0.1f, tween::Scale(coin, 1, 0.5f))
        .Insert(flight.waits, tween::Move(coin, counter, flight.flies).SetEase(flight.ease));

    Qelv::StuffModeGroup& level = StuffMode::Board();
    level.Later(landsAt, [=, coin = Ref(coin)] {
        TemplateHelper::Destroy(coin);
        showGold(goldShown);
    });
    // Reads m_goldEarn when it runs, not now, so gold earned in the meantime is counted; goldShown
    // was fixed at the call.
    level.Later(landsAt + 1, [=, &level] { showGold(level.m_goldEarn); });
}

void BoardEffects::SendWheelGood(Vec3 from, Action onArrived) {
    const Template& effect = Config().stuffModeConfig->templateLuckyWheelItemEatEffect;
    Node& good = ShowOverUi(effect, from).SetLocalScale(1.06f);
    // The move ends at 0.5 + 0.5 = 1 s, just as Later removes the good. The shrinking would last
    // until 1.5 s, so it is cut off partway.
    tween::Scale(good, 0.4f, 1).SetDelay(0.5f);
    tween::Move(good, UI().PanelHeader().LuckyWheelTarget(), 0.5f).SetDelay(0.5f).SetEase(Ease::InQuad);
    StuffMode::Board().Later(1, [good = Ref(good), onArrived] {
        TemplateHelper::Destroy(good);
        onArrived();
    });
}

void BoardEffects::Spotlight(Vec3 position, float seconds) {
    constexpr float kFade = 0.3f;
    Node& stage = m_onBoard->AddChild("spotlight").SetPosition(position);
    SpriteRenderer& shade = StuffMode::AddPicture(stage, "white", StuffMode::order::Shade, {}, {40, 40});
    SpriteRenderer& rays = StuffMode::AddPicture(stage, "rays", StuffMode::order::Shade, {}, {9.5f, 9.5f});
    shade.color = theme::Backdrop.WithAlpha(0);
    rays.color = theme::Gold.WithAlpha(0);
    // For 2 seconds, the fade out starts at 2 s and the stage is destroyed at 2.3 s, when the turn
    // of the rays ends too. The rays take 0.6 s to fade in, so a shorter spotlight would have both
    // fades running at once.
    Sequence(stage)
        .Append(tween::RotateLocal(rays, {0, 0, -50}, seconds + kFade).SetEase(Ease::Linear))
        .Join(tween::Fade(shade, 0.55f, kFade))
        .Join(tween::Fade(rays, 0.8f, kFade * 2))
        .Insert(seconds, tween::Fade(shade, 0, kFade))
        .Insert(seconds, tween::Fade(rays, 0, kFade))
        .OnComplete([&stage] { stage.Destroy(); });
}

void BoardEffects::SetFrost(bool isFrozen) {
    tween::KillTarget(*m_frost);
    // Enabled for both directions, since a frost that fades out must still be drawn until it is
    // gone; the end of the fade then settles it.
    m_frost->SetEnabled(true);
    tween::Fade(*m_frost, isFrozen ? 1 : 0, 0.8f).OnComplete([this, isFrozen] { m_frost->SetEnabled(isFrozen); });
}

// Cuts everything at once, with no fades. The board's builder calls it too, before any UI effect
// has made m_overUi, hence the check; m_onBoard and m_frost must already be set.
void BoardEffects::Clear() {
    m_onBoard->DestroyChildren();
    if (m_overUi) m_overUi->DestroyChildren();
    tween::KillTarget(*m_frost);
    m_frost->color.a = 0;
    m_frost->SetEnabled(false);
}

void BoardEffects::PlayClearFeedback(int vibrationMilliseconds) {
    constexpr float kStrength = 15 / 255.0f;
    if (PlayerData().isVibrateOn) platform::Platform::Current().Vibration().Vibrate(vibrationMilliseconds, kStrength);
    SoundController().PlaySound(Config().soundConfig->itemClear);
}

}  // namespace Qelv
