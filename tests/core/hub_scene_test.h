#pragma once

#include "core/event_recorder.h"
#include "platform/platform_test.h"
#include "services/ab_test/ab_test_controller.h"
#include "services/hub/services_config.h"
#include "services/hub/services_controller.h"
#include "services/storage/data_controller.h"

namespace Qelv {

/// The controllers that load, flag and save the game, with no UI and no board.
class HubSceneTest : public platform::PlatformTest, public Shared {
protected:
    /// Starts on whatever earlier launches of this test have written, with the shipped AB tests unless given others.
    template <class AbController = ABTestController>
    void Launch(const std::optional<std::vector<ABTestConfig>>& tests = {}) {
        Restart();
        auto config = ServicesConfig::Load();
        if (tests) config->abTestConfigs = *tests;
        Scene::Load([&] {
            Node& root = Scene::Create("controllers");
            root.Add<EventController>();
            root.AddChild().Add<ServicesController>(config);
            root.AddChild().Add<DataController>().m_GameConfig = std::make_shared<GameConfig>();
            root.AddChild().Add<AbController>();
            root.AddChild().Add<EventRecorder>();
        });
        Frames();
    }

    static DataController& Data() { return Controllers::Get<DataController>(); }
    static std::vector<std::string>& Heard() { return Controllers::Get<EventRecorder>().heard; }
    static int Pushed(const std::string& eventName) { return Services().GetEventCount(eventName); }
};

}  // namespace Qelv
