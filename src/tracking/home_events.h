#pragma once

#include "tracking/event_begin.h"

/// Decoration, lives and reminders.
namespace Qelv::TrackingEvent {

// clang-format off
// Decoration
struct ClickButtonBuild { AnalyticEvent Build() const; };
struct ClickButtonBuildItem {
    bool _isBuild = false; int _itemId = 0; int _itemLevel = 0; int _totalHammer = 0;
    AnalyticEvent Build() const;
};
struct GetMorePopupInteract { std::string _action; AnalyticEvent Build() const; };
struct DecorReward { bool _isGetX2 = false; bool is_unlimited_lives = false; AnalyticEvent Build() const; };

// Lives. `addlives_type` is 0 for closed, 1 for an ad and 2 for gold.
struct lives_popup { int addlives_type = 0; AnalyticEvent Build() const; };

// Reminders
struct NotifSent { std::string noti_id; EVENT_FIELDS(Level, "notif_sent", noti_id) };
struct NotifOpen { std::string noti_id; EVENT_FIELDS(Level, "notif_opened", noti_id) };
// clang-format on

}  // namespace Qelv::TrackingEvent
