#pragma once

#include "engine/scene/component.h"

namespace Qelv {

class CheatCode;
class GoogleSheetToCSV;
class NotificationBehaviour;

/// Carries the modules that outlive a scene as its children, and sets the frame rate and the log filter. The first
/// host of a run stays; one that comes with a later scene removes itself.
class ModuleController : public engine::Component {
public:
    /// In the preference store: 1 lets every message into the log, anything else only warnings and worse.
    static constexpr const char* LOG_ENABLED_KEY = "ModuleController.LOG_ENABLED";

    /// Adds a host with its modules to the scene that is being built, inside Scene::Build.
    static void Build();
    /// Throws when no host has woken.
    static ModuleController& Instance();
    /// The debug panel, or null in a scene without a host.
    static CheatCode* FindCheatCode();

    engine::Ref<NotificationBehaviour> notificationBehaviour;
    engine::Ref<CheatCode> cheatCode;
    /// The spreadsheet tool, which only works in the import tool.
    engine::Ref<GoogleSheetToCSV> googleSheetToCsv;

private:
    void Awake() override;
    static void InitConstParam();
};

}  // namespace Qelv
