/*
 * Fills the recycled cells of the climbing map and handles taps on their levels. SagaPath::SetData
 * numbers its items upward, lights the road and then dresses the segment in its theme. Each item
 * takes its look from the player's sagaMapLevel and its frame from the screen's chooseLevel, so
 * both must be set before cells are filled. A tap goes back to the screen, which refreshes the
 * frames.
 */
#include "flow/saga_map/saga_path.h"

#include "core/config/game_theme_config.h"
#include "core/core.h"
#include "flow/saga_map/screen_map_saga.h"
#include "modes/balloon/screens/special_level_object.h"
#include "services/hub/services_controller.h"
#include "tracking/level_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

void ShowAtNativeSize(Image& image, Sprite sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
}

}  // namespace

void SagaPathItem::Awake() {
    button->onClick.Add(*this, [this] { OnClick(); });
}

// With sagaMapLevel 12, level 12 can be tapped and 13 can't.
bool SagaPathItem::IsLocked() const {
    return PlayerData().sagaMapLevel < level;
}

void SagaPathItem::SetData(int newLevel) {
    level = newLevel;
    button->node().name = fmt::format("SagaMapItem-{}", level);
    const bool isMilestone = PlayerSecret::IsMilestoneRewardLevel(level);
    const bool isCurrent = level == PlayerData().sagaMapLevel;

    // Milestone wins over current: a milestone at the player's level keeps the milestone look,
    // though m_AnimCurrent still shows there.
    const Look& look = isMilestone ? m_MilestoneBg : isCurrent ? m_currenBg : m_unlockBg;
    ShowAtNativeSize(m_Bg, look.background);
    ShowAtNativeSize(m_imgSelect, look.selection);
    textLevel->text = std::to_string(level);
    textLevel->style.outlineColor = textLevel->style.shadowColor = look.outline;
    textLevel->node().SetAnchoredPosition({0, isCurrent ? 15 : 6.3f});

    m_AnimCurrent->SetActive(isCurrent);
    m_Milestone->SetActive(isMilestone && PlayerData().IsMilestoneNotOpen(level));
    // A locked milestone shows no lock, but OnClick still refuses it.
    m_Lockobj->SetActive(IsLocked() && !isMilestone);
    m_SpecialLevelObj->SetLevel(level);
    UpdateSelect();
}

void SagaPathItem::UpdateSelect() {
    const bool isSelect = level == UI().ScreenMapSaga().chooseLevel;
    m_imgSelect->node().SetActive(isSelect);
    node().SetLocalScale(isSelect ? 1.2f : 1);
}

void SagaPathItem::OnClick() {
    if (IsLocked()) return;
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    UI().ScreenMapSaga().SetChooseLevel(level);
    Services().PushEvent(TrackingEvent::ClickBtnLevelMap{level});
}

void SagaPath::SetData(int index) {
    scrollIndex = index;
    node().name = fmt::format("SagaPath-{}", index);
    const int playerLevel = Shared::PlayerData().sagaMapLevel;
    // Index 2 starts at 21. The loop leaves level at 31, which SetThemes takes as the start of the
    // next segment.
    int level = index * kLevels + 1;
    // For levels 21 to 30 this gives 0 below level 31 and 1 from there on. If the player stands in
    // this segment, the loop replaces the 0 with a partial fill.
    lightRoad->fillAmount = playerLevel < level + kLevels ? 0 : 1;
    for (SagaPathItem& item : listItem) {
        item.SetData(level++);
        if (item.level != playerLevel) continue;
        const float height = item.node().Parent()->Size().y;
        // The item's position counts from the parent's middle, so half the height moves it to the
        // bottom edge. With a height of 2400, y = -1080 gives 125 / 2400, about 0.05.
        lightRoad->fillAmount = (item.node().LocalPosition().y + height / 2 + 5) / height;
    }
    SetThemes(level);
}

void SagaPath::LateUpdate() {
    scenery->SetLocalScale(node().Size().y / scenery->Size().y);
}

/// `maxLevel` is the first level of the next segment.
void SagaPath::SetThemes(int maxLevel) {
    const GameThemeConfig& themes = *Shared::Config().gameThemeConfig;
    const int first = maxLevel - kLevels;
    const GameThemeData& theme = themes.GetCurrentTheme(first);
    pathUI->sprite = bgPiece->sprite = topPiece->sprite = theme.sagaSprite;
    objects->node().SetActive(static_cast<bool>(theme.sagaObjectSprite));
    if (!theme.sagaObjectSprite) return;

    ShowAtNativeSize(objects, theme.sagaObjectSprite);
    ShowAtNativeSize(transitionObject,
                     themes.IsTransitionLevel(maxLevel) ? theme.transitionFooter : theme.normalFooter);
    // Both sides of a seam agree: at a transition on level 21, the segment below tests it as
    // maxLevel and this one as first, and both show the lower theme's transitionFooter.
    ShowAtNativeSize(transitionObjectBot, themes.IsTransitionLevel(first) ? themes.GetPrevTheme(first).transitionFooter
                                                                          : theme.normalFooter);
}

}  // namespace Qelv
