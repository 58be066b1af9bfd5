/*
 * Runs the balloon marker of a map level and builds its nodes. The builder wires the handles, and
 * SetLevel then works out from the player's progress which of balloon, lock and tick shows. It can
 * be called again at any time, since it sets each of them afresh.
 */
#include "modes/balloon/screens/special_level_object.h"

#include "core/config/special_level_config.h"
#include "core/core.h"
#include "modes/balloon/screens/popup_play_balloon.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"

namespace Qelv {

void SpecialLevelObject::Awake() {
    m_LockIcon->SetActive(false);
    m_Icon->SetActive(false);
    m_PlayBtn->onClick.Add(*this, [this] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        // The level is read at the tap, so this one handler stays right after SetLevel gives the
        // marker another level.
        Pool::Require<PopupPlayBalloon>().Show(_level);
    });
}

void SpecialLevelObject::Start() {
    node().SetActive(Game().isHaveBalloonMode);
}

void SpecialLevelObject::SetLevel(int level) {
    _level = level;
    const SpecialLevelConfig& schedule = *Config().specialLevelConfig;
    const bool isSpecial = schedule.IsSpecialLevel(level);
    const bool isOpen = PlayerData().sagaMapLevel >= level;
    // At most one of lock and balloon shows. With the map at 20, special level 20 is open and 21
    // locked; an ordinary level shows neither.
    m_LockIcon->SetActive(isSpecial && !isOpen);
    m_Icon->SetActive(isSpecial && isOpen);
    const std::vector<int>& completed = PlayerData().listCompleteBalloonLevel;
    // The completed list holds balloon level numbers, so the map level is converted before the
    // search.
    m_Complete->SetActive(std::ranges::find(completed, schedule.GetBalloonLevel(level)) != completed.end());
    // The flag may change between two showings of the map.
    node().SetActive(Game().isHaveBalloonMode);
}

SpecialLevelObject& AddSpecialLevelMarker(Node& levelNode, Vec2 offset) {
    const auto box = kit::Box(levelNode).Group("m_SpecialLevelObj", Vec2(150)).At(anchor::Centre, offset);
    auto& marker = box.Add<SpecialLevelObject>();
    const auto icon = box.Picture("balloon_emoji_pink", 130).Tappable("m_PlayBtn");
    marker.m_Icon = icon;
    // Icon and button are the same node, so hiding the balloon takes the tap away too.
    marker.m_PlayBtn = icon;
    icon.Add<kit::Bob>(Vec2{0, 12}, 2.2f);
    const auto locked = box.Group("m_LockIcon", Vec2(150));
    locked.Picture("balloon_pink", 130).Tint(theme::Dimmed);
    locked.Picture("lock", 64).At(anchor::Bottom, {0, 30});
    marker.m_LockIcon = locked;
    // The tick sits on the balloon, inside the marker: a marker beside the edge of the path keeps it in the window.
    marker.m_Complete = box.Picture("icon_tick", 72).At(anchor::BottomRight, {-36, 36}).Hidden();
    return marker;
}

}  // namespace Qelv
