/*
 * Runs the header's motions: coins and stars flying to their counters, the slide in and out, the
 * clock's pulse, the lucky wheel panel and the booster's flight. Slides are anchored and measured
 * from the position that Awake stored, while the flights work in world positions. The slides, the
 * pulse, the wheel panel and the booster each stop the tweens on their target before starting
 * again.
 */
#include "core/config/helper_item_config.h"
#include "core/core.h"
#include "core/level/level_in_play.h"
#include "engine/canvas/layout.h"
#include "ui/effects/effect_coin_claim.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {

/// Where a part is in the world once the layout has caught up and the header has stopped sliding.
Vec2 PanelHeader::RestingPosition(Node& part) {
    // A counter that has just changed width or been switched on moves its neighbours, so the
    // layout is settled before any position is read.
    Layout::RebuildNow(node());
    // How far the header is from its place right now. If it stands 200 canvas units too high, the
    // slide is {0, 200}, and its world equivalent is taken off the part's position.
    const Vec2 slide = node().AnchoredPosition() - _originalPos;
    return Vec2(part.Position() - node().WorldPose().Direction({slide, 0}));
}

void PanelHeader::EffectCoinClaim(int moneyAdd, int endMoney, Action callback, Ref<Node> customStartPos) {
    m_EffectCoinClaim->SpawnEffect(txtGold, RestingPosition(m_TransCoinIcon), moneyAdd, endMoney, std::move(callback),
                                   customStartPos);
}

void PanelHeader::EffectCoinClaimCustom(int moneyAdd, int endMoney, Action callback, Ref<Node> customStartPos,
                                        Node& customEndPos) {
    // Flies to where the given node is now, with no correction for a sliding header.
    m_EffectCoinClaim->SpawnEffect(txtGold, Vec2(customEndPos.Position()), moneyAdd, endMoney, std::move(callback),
                                   customStartPos);
}

void PanelHeader::EffectStarClaim(int moneyAdd, int endMoney, Action callback) {
    m_EffectStarClaim->SpawnEffect(txtStar, RestingPosition(m_TransStarIcon), moneyAdd, endMoney, std::move(callback));
}

void PanelHeader::PlayTimeOutEffect(bool isPlay, bool is10s) {
    // Back to scale 1 before each pulse, so that repeated calls start from the same size. With
    // isPlay false, only this reset and the colour take effect.
    ResetClockPulse();
    SetTextTimeColor(is10s ? Color{1, 0, 0, 1} : Color::White());
    if (isPlay) {
        tween::Scale(m_imgTime, 1.2f, 0.3f);
        // Both tweens last 0.3 seconds, and the end of this one resets the text and the picture
        // together.
        tween::Scale(m_txtTime, 1.1f, 0.3f).SurviveKillAll().OnComplete([this] { ResetClockPulse(); });
    }
    m_isPlayTimeOutEffect = isPlay;
}

void PanelHeader::ResetClockPulse() {
    for (Node* part : {&m_txtTime->node(), &m_imgTime->node()}) {
        tween::KillTarget(*part);
        part->SetLocalScale(1);
    }
}

/// Two world units, in the canvas's own.
float PanelHeader::SlideDistance() const {
    // With a world scale of 0.01 this gives 200 canvas units.
    return 2 / node().WorldScale().y;
}

void PanelHeader::ShowHeader(bool forceShow) {
    tween::KillTarget(node());
    // Lifts the header from where it stands, so that there is a slide to see even if it was in
    // place. Without forceShow it starts from its current position, as after HideHeader(false).
    if (forceShow) node().SetAnchoredPosition(node().AnchoredPosition() + Vec2{0, SlideDistance()});
    tween::MoveAnchored(node(), _originalPos, Config().homeAnimDuration).SetEase(Ease::OutBack).SurviveKillAll();
}

void PanelHeader::HideHeader(bool isNeedShowHeader) {
    tween::KillTarget(node());
    // Relative to the current position, so a second hide without a ShowHeader between them goes
    // further up. ShowHeader aims at the stored position and brings it back from any distance.
    const Tween slide = tween::MoveAnchoredY(node(), SlideDistance(), Config().homeAnimDuration).SetRelative();
    slide.SetEase(Ease::InBack).SurviveKillAll();
    if (isNeedShowHeader) slide.OnComplete([this] { node().SetAnchoredPosition(_originalPos); });
}

void PanelHeader::ShowLuckyWheelPanel() {
    Node& panel = m_panelLuckyWheel;
    const Vec3 shown = LuckyWheelTarget();
    const Vec3 away = shown - Vec3{3, 0, 0};

    // Three units to the left are still in sight on a wide window, so it is switched off there.
    tween::KillTarget(panel);
    // Only a hidden panel starts from the left. One still in sight carries on from where it is,
    // and its two-second stay begins anew.
    if (!panel.ActiveSelf()) panel.SetPosition(away).SetActive(true);
    // Half a second in, two seconds in place, half a second out. SetTarget ties the sequence to
    // the panel, so that KillTarget above finds it on the next call.
    Sequence(panel)
        .Append(tween::Move(panel, shown, 0.5f))
        .AppendInterval(2)
        .Append(tween::Move(panel, away, 0.5f))
        .SetTarget(panel)
        .SurviveKillAll()
        .OnComplete([&panel] { panel.SetActive(false); });
}

void PanelHeader::PlayBoosterClaimEffect(HelperType helperType, Action OnDoneEvent) {
    Node& booster = m_boosterObject;
    LockLevelButtons(true);
    tween::KillTarget(booster);
    const HelperItemInfo* item = Config().helperItemConfig->GetHelperItem(helperType);
    m_boosterView->sprite = item ? item->iconBig : Sprite();
    // Starts at half size at the UI's own position and grows for half a second. It then shrinks
    // and flies for another half, so the whole takes one second.
    booster.SetActive(true).SetPosition(UI().node().Position()).SetLocalScale(0.5f);

    const auto land = [this, OnDoneEvent] {
        // The buttons are unlocked before the caller's event runs, so the event may lock them
        // again.
        ForceQuitBoosterClaimEffect();
        Invoke(OnDoneEvent);
    };
    // The target is read late: the level's screen may still be settling when the flight starts.
    tween::Scale(booster, 1, 0.5f).SurviveKillAll().OnComplete([=, this, &booster] {
        tween::Scale(booster, 0.1f, 0.5f).SurviveKillAll();
        tween::Move(booster, BoosterTarget(helperType).Position(), 0.5f).SurviveKillAll().OnComplete(land);
    });
}

// Also the normal end of a flight, through `land`. The caller's event isn't invoked from here.
void PanelHeader::ForceQuitBoosterClaimEffect() {
    LockLevelButtons(false);
    tween::KillTarget(m_boosterObject->SetActive(false));
}

Node& PanelHeader::BoosterTarget(HelperType helperType) {
    if (helperType == HelperType::BoosterAddTime) return m_PanelTimeObj;
    if (helperType == HelperType::Boosterx2Gold) return Level().GoldEarnTarget();
    // Every booster without a target of its own flies to the gold panel.
    return m_PanelGoldObj;
}

void PanelHeader::LockLevelButtons(bool isLocked) {
    // Without a level in play there is nothing to lock, and the flight goes on all the same.
    if (auto* level = Pool::Find<LevelInPlay>()) level->LockButtons(isLocked);
}

void PanelHeader::TestEffect() {
    EffectCoinClaim(10, 1000);
}

void PanelHeader::TestBoosterEffect() {
    PlayBoosterClaimEffect(HelperType::BoosterAddTime);
}

}  // namespace Qelv
