/*
 * Gives a feature's parts in their barest form: a controller that logs one event, a group that
 * puts itself in the Pool, two records and an enum with names.
 */
#pragma once

// The smallest controller, group, configuration and record: copy from here to start a feature.

#include "core/base_behaviour.h"
#include "core/config/base_config.h"
#include "core/events/event_list.h"

namespace Qelv {

class _EmptyController : public BaseController<_EmptyController>,
                         public IEventListener,
                         public IEventAwake,
                         public IEventStart {
public:
    void OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) override {
        if (gameEvent == EventList::NONE) Log::Info("event none");
    }
    void BehaviourAwake() override {}
    void BehaviourStart() override {}
};

class _EmptyGroup : public _BaseBehaviour, public IGroup {
public:
    Ref<Node> emptyObject;
    Ref<Node> emptyTransform;

    void LocateGroup() override { Pool::Set(this); }
};

struct _EmptyConfig : BaseConfig {
    int configData = 0;

    // A new member has to be named here too, or the field table does not hold it.
    void Fields(FieldTable& table) { RECORD_FIELDS(table, configData); }
};

struct Empty {
    int emptyData = 0;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, emptyData); }
};

enum class _EmptyEnum { ENUM_1, ENUM_2 };
// Repeats the enumerators by hand, so a new one is added in both places.
ENUM_NAMES(_EmptyEnum, ENUM_1, ENUM_2)

}  // namespace Qelv
