#pragma once

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"

namespace engine {

/// The layout step of a frame: fits the root canvases to the screen, then runs every active layout.
struct LayoutPass {
    static void Run();
    static void FitCanvases();
    /// `layouts` has parents before their children.
    static void Apply(const std::vector<Ref<Layout>>& layouts);

    std::vector<Ref<Canvas>> roots;
    std::vector<Ref<Layout>> active;
    bool hasNewLayouts = false;
};

}  // namespace engine
