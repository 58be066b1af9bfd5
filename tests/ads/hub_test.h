#pragma once

#include "ads/ads_controller.h"
#include "core/core.h"
#include "platform/platform_test.h"
#include "platform/standins/analytics/analytics_journal.h"
#include "services/hub/services_config.h"
#include "services/hub/services_controller.h"
#include "ui/framework/ui_root.h"

namespace Qelv {

/// The services hub and the ad controller over the stand-ins, with the shipped ad units and no AB tests.
class HubTest : public platform::PlatformTest {
protected:
    struct Listener : BaseController<Listener>, IEventListener {
        void OnEventRaise(std::string_view gameEvent, const EventParam&) override { heard.emplace_back(gameEvent); }
        std::vector<std::string> heard;
    };

    HubTest() {
        config = std::make_shared<ServicesConfig>();
        LoadConfig("config/services.json", *config);
    }

    /// Builds the scene, which wakes the hub. No frame has run yet.
    void Wake(const Action& addMore = {}) {
        Scene::Load([&] {
            BuildUiRoot();
            Node& statics = Scene::Create("Static");
            statics.Add<StaticObjectsContainer>().staticControllersParent = statics;
            hub = statics.AddChild().Add<ServicesController>(config);
            Node& controllers = Scene::Create("Controllers");
            controllers.Add<EventController>();
            ads = controllers.AddChild().Add<AdsController>();
            listener = controllers.AddChild().Add<Listener>();
            Invoke(addMore);
        });
    }
    /// Until the SDKs have started and the ads are loaded. Full-screen ads are watched at once.
    void Start() {
        device->Script("ads", "watched");
        Wake();
        Frames(10);
    }

    void SetTable(const std::string& rowsJson) {
        ReadJson(R"({"listData":[)" + rowsJson + "]}", config->adjustEventConfig, ReadMode::Strict);
    }

    /// The journal's lines of this run for one back-end and name.
    std::vector<std::string> Received(const std::string& backEnd, const std::string& name) {
        std::ranges::move(device->Journal().TakeRecent(), std::back_inserter(journal));
        std::vector<std::string> lines;
        std::ranges::copy_if(journal, std::back_inserter(lines), [&](const std::string& line) {
            return line.starts_with(R"({"backend":")" + backEnd) && line.find(R"("name":")" + name + '"') != line.npos;
        });
        return lines;
    }
    long Heard(std::string_view gameEvent) const { return std::ranges::count(listener->heard, gameEvent); }

    std::shared_ptr<ServicesConfig> config;
    Ref<ServicesController> hub;
    Ref<AdsController> ads;
    Ref<Listener> listener;
    std::vector<std::string> journal;
};

}  // namespace Qelv
