#pragma once

#include "core/core.h"
#include "engine/input/input.h"
#include "engine_test.h"
#include "ui/framework/ui_root.h"
#include "ui/kit/kit.h"

namespace Qelv {

/// The UI root with no game behind it. A test adds its screens and then calls Start.
class UiTest : public EngineTest, public Shared {
protected:
    UiTest() { Pool::Set(GameConfig::Load()); }

    void Start() {
        for (IGroup& group : Scene::FindAll<IGroup>(Search::IncludeInactive)) group.LocateGroup();
        ui.BehaviourStart();
        Frames();
    }
    void Tap(NodeArg target) {
        const Vec3 centre{target->WorldRect().Centre(), target->Position().z};
        const Vec2 pixel = Screen::ToWindow(Vec2(ui.canvas->RootCamera().WorldToScreen(centre)));
        Input::QueuePointerDown(pixel);
        Frames();
        Input::QueuePointerUp(pixel);
        Frames();
    }

    static UIGroup& Build() {
        UIGroup* built = nullptr;
        Scene::Build([&] { built = &BuildUiRoot(); });
        return *built;
    }

    UIGroup& ui = Build();
};

}  // namespace Qelv
