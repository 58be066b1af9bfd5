/*
 * Builds the reports on decoration and lives. Scenes are numbered across all passes rather than
 * within one, through ScenesFinished, so a player who starts over keeps counting up. Stock and
 * lives are read from the player at the push.
 */
#include "tracking/home_events.h"

#include "core/config/decoration_config.h"
#include "core/core.h"
#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {
namespace {

/// Over all passes through the scenes.
int ScenesFinished() {
    // With 10 scenes in a pass, 2 passes done and scene 3 reached, this gives 23.
    const int scenesOfPass = Shared::Config().decorationConfig().MaxDecorScene();
    return static_cast<int>(Player().currentDecorationScene) + Player().countDecorLoop * scenesOfPass;
}

}  // namespace

// One is added for the scene being built: 23 finished scenes make it scene 24.
AnalyticEvent ClickButtonBuild::Build() const {
    return Level("click_btn_build").Add("scene", ScenesFinished() + 1).Add("total_hammer", Player().currentHammer);
}

// The hammers come from the sender here, while ClickButtonBuild reads the player's current count.
AnalyticEvent ClickButtonBuildItem::Build() const {
    return Level("click_btn_build_item")
        .Add("is_build", _isBuild)
        .Add("scene", ScenesFinished() + 1)
        .Add("total_hammer", _totalHammer)
        .Add("item_id", _itemId)
        .Add("item_level", _itemLevel);
}

AnalyticEvent GetMorePopupInteract::Build() const {
    return Level("getmore_popup_interact").Add("scene", ScenesFinished() + 1).Add("action", _action);
}

// Sends the finished count without adding one, since the reward is for a scene already done. The
// stock includes the reward only if it was granted before the push.
AnalyticEvent DecorReward::Build() const {
    return Level("decor_reward")
        .Add("scene", ScenesFinished())
        .Add("is_getx2", _isGetX2)
        .Add("gold", Player().gold)
        .Add("hint", Player().numHintStuff)
        .Add("freeze", Player().numFreezeStuff)
        .Add("clean", Player().numCleanUpStuff)
        .Add("rocket", Player().numRocketStuff)
        .Add("x2gold", Player().numBoosterX2GoldStuff)
        .Add("addtime", Player().numBoosterAddTimeStuff)
        .Add("superwand", Player().numBoosterSuperWand)
        .AddIf(State().isHaveLive, "is_unlimited_lives", is_unlimited_lives);
}

AnalyticEvent lives_popup::Build() const {
    return Level("lives_popup").Add("current_lives", Player().LiveWithLimit()).Add("addlives_type", addlives_type);
}

}  // namespace Qelv::TrackingEvent
