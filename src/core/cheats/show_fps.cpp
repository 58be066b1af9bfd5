/*
 * Keeps a smoothed frame time and draws it as one outlined line in front of the other windows.
 */
#include "core/cheats/show_fps.h"

#include <imgui.h>

#include "engine/render/immediate_gui.h"

namespace Qelv {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kLineShare = 0.02f;
constexpr float kInset = 12, kBorderWidth = 3;

void DrawTextWithOutline(ImVec2 at, float size, const std::string& text) {
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    // Four black copies, shifted 3 towards each corner, form the outline; the white text has to
    // come last to lie on top.
    for (const float x : {-kBorderWidth, kBorderWidth}) {
        for (const float y : {-kBorderWidth, kBorderWidth}) {
            list.AddText(nullptr, size, {at.x + x, at.y + y}, IM_COL32_BLACK, text.c_str());
        }
    }
    list.AddText(nullptr, size, at, IM_COL32_WHITE, text.c_str());
}

}  // namespace

std::string ShowFPS::Line() const {
    // A frame time of 0.02 reads "20.0 ms (50 fps)"; zero gives 0 fps instead of a division by
    // zero.
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

void ShowFPS::Awake() {
    runsWhileFrozen = node().Add<ImmediateGui>([this] { OnGui(); }).runsWhileFrozen = true;
}

void ShowFPS::Update() {
    // Each frame closes a tenth of the difference: from 0.020, a frame of 0.030 gives 0.021.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kSmoothing;
}

void ShowFPS::OnGui() const {
    const float height = ImGui::GetIO().DisplaySize.y;
    DrawTextWithOutline({kInset, topOffset * height}, std::floor(height * kLineShare), Line());
}

}  // namespace Qelv
