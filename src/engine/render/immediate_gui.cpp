/*
 * Runs the enabled developer panels in one Dear ImGui frame and hands the resulting triangles to
 * the engine's DrawList. The first panel whose LateUpdate comes drives RunFrame for them all, and
 * the stored frame number turns later calls in that frame into no-ops. Paint reads what that frame
 * produced, so it has to follow RunFrame within the same frame. Panels work on a surface kWidth
 * wide with y pointing down: FeedInput scales the pointer into it, and ToWindow leads from it to
 * window pixels.
 */
#include "engine/render/immediate_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "engine/base/run_local.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/immediate_gui_host.h"
#include "engine/runtime.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr int kLineHeight = 44, kLetterSize = 38, kBaseline = 35;
constexpr float kWidgetScale = 3;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Enter, Key::Enter}, {ImGuiKey_Escape, Key::Escape}};

void FeedInput(ImGuiIO& io) {
    // On a screen 540 wide the scale is 2, so a pointer at x 100 lands at 200 on the surface.
    const float scale = ImmediateGui::kWidth / Screen::Width();
    const Vec2 pointer = Input::PointerPosition();
    io.DisplaySize = {ImmediateGui::kWidth, Screen::Height() * scale};
    // ImGui asserts a positive step once it is past its first frame, so a frame of no length
    // counts as a millisecond.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 0.001f);
    io.MousePos = {pointer.x * scale, (Screen::Height() - pointer.y) * scale};
    // The press counts as well as the hold, so a tap that ends within its own frame still reaches
    // the panels.
    io.MouseDown[0] = Input::IsPointerHeld() || Input::WasPointerPressed();
    io.MouseWheel = Input::Wheel();
    for (const auto& [guiKey, key] : kKeys) io.KeysDown[io.KeyMap[guiKey]] = Input::WasKeyPressed(key);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

Vertex ToVertex(const ImDrawVert& vertex) {
    // The conversion to u8 keeps the low byte of each shifted value, so no mask is needed.
    const ImU32 color = vertex.col;
    return {ImmediateGui::ToWindow({vertex.pos.x, vertex.pos.y}),
            glm::u8vec4(color >> IM_COL32_R_SHIFT, color >> IM_COL32_G_SHIFT, color >> IM_COL32_B_SHIFT,
                        color >> IM_COL32_A_SHIFT),
            {vertex.uv.x, vertex.uv.y}};
}

void PaintCommand(DrawList& list, const ImDrawList& shapes, const ImDrawCmd& command) {
    const Rect clip{glm::max(ImmediateGui::ToWindow({command.ClipRect.x, command.ClipRect.y}), list.Viewport().min),
                    glm::min(ImmediateGui::ToWindow({command.ClipRect.z, command.ClipRect.w}), list.Viewport().max)};
    const auto vertex = [&](unsigned i) {
        // Indices count from the command's VtxOffset, because CreateContext announces support for
        // it. Without the offset, long lists would pick the wrong vertices.
        return ToVertex(shapes.VtxBuffer.Data[command.VtxOffset + shapes.IdxBuffer.Data[command.IdxOffset + i]]);
    };
    for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
        const Vertex triangle[] = {vertex(i), vertex(i + 1), vertex(i + 2)};
        list.AddPolygon(kGuiTexture, triangle, clip);
    }
}

}  // namespace

ImmediateGui::ImmediateGui(Action onGui) : onGui(std::move(onGui)) {
    ImmediateGuiHost::Current().Add(*this);
}

Vec2 ImmediateGui::ToWindow(Vec2 surfacePoint) {
    const Vec2 point = surfacePoint * (Screen::Width() / kWidth);
    return Screen::ToWindow({point.x, Screen::Height() - point.y});
}

void ImmediateGui::LateUpdate() {
    ImmediateGuiHost::Current().RunFrame();
}

ImmediateGuiHost::~ImmediateGuiHost() {
    if (m_Context) ImGui::DestroyContext(m_Context);
}

ImmediateGuiHost& ImmediateGuiHost::Current() {
    return RunLocal<ImmediateGuiHost>();
}

void ImmediateGuiHost::Add(ImmediateGui& panel) {
    // Refs that have gone null are dropped here; RunFrame merely skips them.
    std::erase(m_Panels, nullptr);
    m_Panels.emplace_back(panel);
}

void ImmediateGuiHost::RunFrame() {
    if (m_Frame == Time::Frame()) return;
    // Marked before the panels run, so a RunFrame called from inside one returns at once.
    m_Frame = Time::Frame();
    if (!m_Context) CreateContext();
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    // Walks a copy, because an onGui that constructs a panel makes Add change m_Panels during the
    // loop.
    for (const Ref<ImmediateGui>& panel : std::vector(m_Panels)) {
        if (!panel || !panel->IsActiveAndEnabled()) continue;
        Guard("developer panel", [&] { Invoke(panel->onGui); });
        // A panel that threw has left its windows open.
        ImGui::ErrorCheckEndFrameRecover(nullptr);
    }
    ImGui::Render();
}

void ImmediateGuiHost::Paint(DrawList& list) const {
    // When no panel ran in this frame, ImGui still holds older shapes, which must not be drawn
    // again.
    const ImDrawData* data = m_Frame == Time::Frame() ? ImGui::GetDrawData() : nullptr;
    if (!data) return;
    for (const ImDrawList* shapes : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : shapes->CmdBuffer) PaintCommand(list, *shapes, command);
    }
    list.EndShape();
}

void ImmediateGuiHost::CreateContext() {
    m_Context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = io.LogFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // KeysDown is thereby indexed by the engine's own Key values, which FeedInput looks up through
    // the same map.
    for (const auto& [guiKey, key] : kKeys) io.KeyMap[guiKey] = static_cast<int>(key);
    ImGui::GetStyle().ScaleAllSizes(kWidgetScale);
    BuildFont();
}

/// ImGui can't read the game's font files, so it is handed the letters as pictures, in a font that has only a space.
void ImmediateGuiHost::BuildFont() {
    static constexpr ImWchar kOnlySpace[] = {' ', ' ', 0};
    Typeface& face = Typeface::Current();
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    config.SizePixels = kLineHeight;
    config.GlyphRanges = kOnlySpace;
    config.GlyphMaxAdvanceX = face.Advance(' ') * kLetterSize;
    ImFont* font = atlas.AddFontDefault(&config);
    font->EllipsisChar = static_cast<ImWchar>(-1);

    std::vector<std::pair<int, GlyphBitmap>> letters;
    for (ImWchar code = '!'; code <= 0xff; ++code) {
        const GlyphBitmap bitmap = face.Render(code, kLetterSize).Padded(1);
        // ImGui places a glyph from the top of the line: a letter that rises 28 above the baseline
        // starts 35 - 28 = 7 down.
        const ImVec2 offset(static_cast<float>(bitmap.left), static_cast<float>(kBaseline - bitmap.top));
        const float advance = face.Advance(code) * kLetterSize;
        letters.emplace_back(atlas.AddCustomRectFontGlyph(font, code, bitmap.width, bitmap.height, advance, offset),
                             bitmap);
    }
    unsigned char* pixels = nullptr;
    // Builds the atlas, which gives the letters their places. They must all be added before this,
    // and their ink can be copied only after it.
    atlas.GetTexDataAsAlpha8(&pixels, &m_InkSize.x, &m_InkSize.y);
    // A view of pixels that the atlas owns, so it is valid only as long as the context.
    m_Ink = {pixels, static_cast<std::size_t>(m_InkSize.x * m_InkSize.y)};
    for (const auto& [index, bitmap] : letters) {
        const ImFontAtlasCustomRect& place = *atlas.GetCustomRectByIndex(index);
        for (int y = 0; y < bitmap.height; ++y) {
            // In an atlas 512 wide, row 2 of a letter placed at (10, 20) starts at 22 * 512 + 10 =
            // 11274.
            std::copy_n(&bitmap.ink[y * bitmap.width], bitmap.width, &m_Ink[(place.Y + y) * m_InkSize.x + place.X]);
        }
    }
}

}  // namespace engine
