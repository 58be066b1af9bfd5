/*
 * Wraps ImGui in large widgets that paint their own text, shrunk to fit, and remember where they
 * landed. A view calls Sheet, which sets the style and opens the window, and draws the other
 * widgets inside its callback. DrawFitted and NotePlace both read ImGui's last item, so they have
 * to follow directly after the widget they belong to. The noted places go into one shared list
 * that PlaceOf and AllPlaces read for the current frame.
 */
#include "core/cheats/debug_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/render/immediate_gui.h"

namespace Qelv::gui {
namespace {

constexpr float kMargin = 20, kTextInset = 24, kRounding = 16;
constexpr float kDragThreshold = 24;
/// A whole number: ImGui truncates positions, which would make the rows scrolled past grow.
constexpr float kOptionHeight = 96;
constexpr int kOptionsShown = 10;
// In bytes, not characters, and without the terminating null.
constexpr size_t kLongestText = 255;

constexpr Color kSheet = Color::Rgb(0x14172a);
constexpr Color kField = Color::Rgb(0x080a14);
constexpr Color kSelected = Color::Rgb(0x00ffff);

struct Places {
    std::int64_t frame = -1;
    /// In the order drawn.
    std::vector<Place> all;
};

ImVec4 ToGui(Color colour, float brightness = 1) {
    return {colour.r * brightness, colour.g * brightness, colour.b * brightness, colour.a};
}

void NotePlace(const std::string& name) {
    Places& places = RunLocal<Places>();
    // The first widget noted in a new frame empties the list left by an earlier one.
    if (std::exchange(places.frame, Time::Frame()) != Time::Frame()) places.all.clear();
    const ImRect rect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    const ImVec2 centre = rect.GetCenter();
    // A widget whose centre is scrolled or clipped out of view can't be tapped there, so it isn't
    // noted.
    if (!ImGui::GetCurrentWindow()->ClipRect.Contains(centre)) return;
    const Vec2 min = ImmediateGui::ToWindow({rect.Min.x, rect.Min.y});
    const Vec2 max = ImmediateGui::ToWindow({rect.Max.x, rect.Max.y});
    // Names are unique in the list: a later widget of the same name replaces the earlier one and
    // moves to the end.
    std::erase_if(places.all, [&](const Place& place) { return place.name == name; });
    places.all.push_back({name, ImmediateGui::ToWindow({centre.x, centre.y}), max - min});
}

void ApplyStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {kMargin, kMargin};
    // ImGui makes a framed widget as high as its font plus twice this padding, so this gives
    // exactly kRowHeight: a font of 48 gets 30 above and below.
    style.FramePadding = {kTextInset, (kRowHeight - ImGui::GetFontSize()) / 2};
    style.ItemSpacing = {kGap, kGap};
    style.FrameRounding = style.PopupRounding = style.ScrollbarRounding = kRounding;
    style.WindowBorderSize = 0;
    style.PopupBorderSize = 3;
    style.ScrollbarSize = 0.05f * ImmediateGui::kWidth;
    style.GrabMinSize = kRowHeight;
    style.SelectableTextAlign = {0, 0.5f};
    style.Colors[ImGuiCol_WindowBg] = style.Colors[ImGuiCol_PopupBg] = ToGui(kSheet);
    style.Colors[ImGuiCol_FrameBg] = style.Colors[ImGuiCol_FrameBgHovered] = ToGui(kField);
    style.Colors[ImGuiCol_Border] = style.Colors[ImGuiCol_ScrollbarGrab] = ToGui(kPlain, 1.5f);
    style.Colors[ImGuiCol_Button] = style.Colors[ImGuiCol_Header] = ToGui(kPlain);
    style.Colors[ImGuiCol_TextDisabled] = ToGui(kFaint);
}

/// Over the last widget; `align` is 0 for its left end and 0.5 for its middle.
void DrawFitted(const std::string& text, float align, Color colour) {
    if (!ImGui::IsItemVisible()) return;
    const ImVec2 corner = ImGui::GetItemRectMin(), box = ImGui::GetItemRectSize();
    const ImVec2 natural = ImGui::CalcTextSize(text.c_str());
    const float room = box.x - 2 * kTextInset;
    // Text only ever shrinks. A box 300 wide leaves 252 between the insets, so a text 504 wide is
    // drawn at half size. The lower bound of 1 avoids dividing by zero for an empty text.
    const float scale = std::min(1.0f, room / std::max(natural.x, 1.0f));
    const ImVec2 at(corner.x + kTextInset + (room - natural.x * scale) * align,
                    corner.y + (box.y - natural.y * scale) / 2);
    ImGui::GetWindowDrawList()->AddText(nullptr, ImGui::GetFontSize() * scale, at, ImGui::GetColorU32(ToGui(colour)),
                                        text.c_str());
}

/// A drag that starts on a widget scrolls the list as well, and then no longer presses that widget.
void ScrollByDrag() {
    ImGuiWindow& window = *ImGui::GetCurrentWindow();
    const ImGuiIO& io = ImGui::GetIO();
    if (!ImGui::IsMouseDragging(ImGuiMouseButton_Left, kDragThreshold)) return;
    // The drag must have begun inside this window; one that began on the header above the list
    // doesn't scroll it.
    if (!window.InnerRect.Contains(io.MouseClickedPos[ImGuiMouseButton_Left])) return;
    // This counts only popups opened above the current level. An open dropdown therefore holds the
    // list beneath it still, while its own options, drawn inside the popup, can be dragged.
    if (ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId)) return;
    // The widget under the finger loses its hold on the press, so letting go doesn't click it.
    ImGui::ClearActiveID();
    // The content follows the finger: moving down by 10 lowers the scroll position by 10.
    ImGui::SetScrollY(window.Scroll.y - io.MouseDelta.y);
}

bool DrawOptions(const std::string& name, DropdownParam& dropdown) {
    ScrollByDrag();
    bool isChosen = false;
    for (int i = 0; i < std::ssize(dropdown.options); ++i) {
        const bool isSelected = i == dropdown.value;
        // The index serves as the id, so options with equal texts stay separate.
        ImGui::PushID(i);
        // A height of 84 plus the item spacing of 12 puts the options 96 apart, which Dropdown
        // relies on to size the list.
        const bool isTapped = ImGui::Selectable("##option", isSelected, 0, {0, kOptionHeight - kGap});
        ImGui::PopID();
        DrawFitted(dropdown.options[i], 0, isSelected ? kSelected : Color::White());
        NotePlace(name + "/" + dropdown.options[i]);
        // Brings the current choice into view once, when the list opens; doing so every frame
        // would undo the user's scrolling.
        if (isSelected && ImGui::IsWindowAppearing()) ImGui::SetScrollHereY();
        if (isTapped) dropdown.value = i;
        isChosen |= isTapped;
    }
    return isChosen;
}

}  // namespace

void Sheet(const char* name, float topShare, float opacity, const Action& content) {
    ApplyStyle();
    const ImVec2 surface = ImGui::GetIO().DisplaySize;
    // A share of 0.1 on a surface 1920 high starts the window at 192 and makes it 1728 high.
    ImGui::SetNextWindowPos({0, topShare * surface.y});
    ImGui::SetNextWindowSize({surface.x, (1 - topShare) * surface.y});
    ImGui::SetNextWindowBgAlpha(opacity);
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
    content();
    ImGui::End();
}

void ScrollArea(const char* name, const Action& content) {
    // The bar is shown even when everything fits, so rows keep their width when a search shortens
    // the list.
    ImGui::BeginChild(name, {0, 0}, false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
    ScrollByDrag();
    content();
    ImGui::EndChild();
}

float WidthLeft() {
    return ImGui::GetContentRegionAvail().x;
}

bool Button(const std::string& text, float width, Color colour) {
    ImGui::PushStyleColor(ImGuiCol_Button, ToGui(colour));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToGui(colour, 1.12f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToGui(colour, 1.4f));
    // The "##" hides the text from ImGui's own drawing but keeps it as the id; DrawFitted then
    // paints it. Two buttons of the same text in one window need different ids pushed around them.
    const bool isPressed = ImGui::Button(("##" + text).c_str(), {width, kRowHeight});
    ImGui::PopStyleColor(3);
    DrawFitted(text, 0.5f, Color::White());
    NotePlace(text);
    return isPressed;
}

bool InvisibleButton(const std::string& name) {
    const bool isPressed = ImGui::InvisibleButton(name.c_str(), ImGui::GetContentRegionAvail());
    NotePlace(name);
    return isPressed;
}

void Label(const std::string& text, float width, Color colour, float height) {
    // An empty item reserves the space and gives DrawFitted a rectangle to draw over. Labels
    // aren't noted as places.
    ImGui::Dummy({width, height});
    DrawFitted(text, 0, colour);
}

void Paragraph(const std::string& text, Color colour) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToGui(colour));
    ImGui::PushTextWrapPos();
    // Unformatted, so a percent sign in the text is printed as it is.
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

void TextField(const std::string& name, std::string& text, float width, const char* hint, bool isSecret) {
    char buffer[kLongestText + 1] = {};
    // copy() adds no terminator; the zeroed buffer with its spare byte supplies it. A text over
    // 255 bytes is shown cut, but is itself shortened only once it is edited.
    text.copy(buffer, kLongestText);
    const int flags = ImGuiInputTextFlags_AutoSelectAll | (isSecret ? ImGuiInputTextFlags_Password : 0);
    ImGui::SetNextItemWidth(width);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 3);
    if (ImGui::InputTextWithHint(("##" + name).c_str(), hint, buffer, sizeof buffer, flags)) text = buffer;
    ImGui::PopStyleVar();
    NotePlace(name);
}

bool Dropdown(const std::string& name, DropdownParam& dropdown, float width) {
    ImGui::SetNextItemWidth(width);
    const auto shown = static_cast<float>(std::min<size_t>(dropdown.options.size(), kOptionsShown));
    // The last option has no gap after it: three options take 3 * 96 - 12 + 40 = 316. From ten
    // options on the height stays at 988 and the list scrolls.
    const ImVec2 listSize(width, shown * kOptionHeight - kGap + 2 * kMargin);
    ImGui::SetNextWindowSizeConstraints(listSize, listSize);
    // The id is the same for every dropdown, so callers must push one of their own around each.
    // While the list is open, only its options are noted, not the field itself.
    if (!ImGui::BeginCombo("##dropdown", dropdown.selected().c_str())) {
        NotePlace(name);
        return false;
    }
    const bool isChosen = DrawOptions(name, dropdown);
    ImGui::EndCombo();
    return isChosen;
}

std::optional<Vec2> PlaceOf(const std::string& name) {
    for (const Place& place : AllPlaces()) {
        if (place.name == name) return place.centre;
    }
    return std::nullopt;
}

std::vector<Place> AllPlaces() {
    const Places& places = RunLocal<Places>();
    // When nothing is drawn, nothing empties the list, so places from an older frame are held back
    // here.
    return places.frame == Time::Frame() ? places.all : std::vector<Place>{};
}

}  // namespace Qelv::gui
