/*
 * Draws the log records in a scrolling sheet, through an ImmediateGui that Awake adds to its own
 * node. Closing therefore only deactivates the node, and OnDisable lifts the input block.
 */
#include "core/cheats/log_viewer.h"

#include <imgui.h>

#include "core/cheats/debug_gui.h"
#include "core/utils/log_buffer.h"
#include "engine/input/input.h"
#include "engine/render/immediate_gui.h"

namespace Qelv {
namespace {

Color ColourOf(int logType) {
    return logType == SaveLog::kLog ? Color::White() : logType == SaveLog::kWarning ? gui::kWarning : gui::kError;
}

void DrawRecords() {
    // Taken before drawing, while the scroll limit still describes the previous frame, so records
    // that have just arrived don't make a view at the end look scrolled up.
    const bool isAtEnd = ImGui::IsWindowAppearing() || ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
    for (const SaveLog::Logs& record : SaveLog::GetLog()) {
        gui::Paragraph(record.dateTime, gui::kFaint);
        gui::Paragraph(record.condition, ColourOf(record.type));
        if (!record.stackTrace.empty()) gui::Paragraph(record.stackTrace, gui::kFaint);
        ImGui::Separator();
    }
    // Follows new records only from the end, and not while a finger is down, which would fight the
    // drag.
    if (isAtEnd && !ImGui::IsMouseDown(ImGuiMouseButton_Left)) ImGui::SetScrollHereY(1);
}

}  // namespace

void LogViewer::Awake() {
    node().Add<ImmediateGui>([this] { OnGui(); }).runsWhileFrozen = true;
}

void LogViewer::OnEnable() {
    Input::SetBlocked(*this, true);
}

void LogViewer::OnDisable() {
    Input::SetBlocked(*this, false);
}

void LogViewer::OnGui() {
    gui::Sheet("Reporter", topOffset, 0.97f, [&] {
        if (gui::Button("Close", gui::kCloseWidth, gui::kDanger)) node().SetActive(false);
        ImGui::SameLine();
        gui::Label(fmt::format("Log: {} messages", SaveLog::GetLog().size()), gui::WidthLeft());
        gui::ScrollArea("Records", DrawRecords);
    });
}

}  // namespace Qelv
