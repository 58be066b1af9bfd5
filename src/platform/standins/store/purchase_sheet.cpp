/*
 * Builds a sheet that shows a product with its price and reports a tap on Cancel or Buy through a
 * callback. ShowPurchaseSheet makes the root, the shade and the sheet, Describe fills in the
 * texts, and AddButton makes the two buttons. The caller can tell from the returned root whether
 * the question is still open.
 */
#include "platform/standins/store/purchase_sheet.h"

#include "engine/canvas/controls.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "platform/standins/overlay_parts.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kLayer = 26;
/// Above the banner, and below the full-screen ads.
constexpr float kDepth = 905;

constexpr Color kInk = Color::Rgb(0x252b3d), kFaintInk = Color::Rgb(0x737b92), kMist = Color::Rgb(0xe6eaf3);
constexpr Color kAccent = Color::Rgb(0x3b62e0);

Button& AddButton(Node& sheet, const char* name, const char* caption, Color face, Color ink, float x) {
    constexpr Vec2 kSize{450, 150};
    // `x` is measured from the middle of the sheet: at -245 and 245, buttons 450 wide span -470 to
    // -20 and 20 to 470, which leaves a gap of 40.
    Image& image = AddImage(sheet, "rounded", face, anchor::Top, {x, -620}, kSize);
    image.raycastTarget = true;
    // AddImage names a node after its picture, which would leave both buttons called "rounded".
    image.node().name = name;
    AddText(image.node(), caption, {.size = 60}, ink, anchor::Centre, {}, kSize);
    return image.node().Add<Button>();
}

void Describe(Node& sheet, const StoreProduct& product) {
    AddText(sheet, "Local store", {.size = 52, .align = anchor::Left}, kFaintInk, anchor::TopLeft, {70, -56},
            {480, 80});
    AddTestLabel(sheet, "Test purchase", anchor::TopRight, {-70, -56}, {380, 80});

    // At 940 wide on a sheet of 1080 it leaves 70 on either side, the same inset as the heading
    // and the label above it.
    Node& line = AddImage(sheet, "rounded", kMist, anchor::Top, {0, -190}, {940, 230}).node();
    AddImage(line, "stall", Color::White(), anchor::Left, {36, 0}, {150, 150});
    AddText(line, product.localizedTitle, {.size = 58, .align = anchor::Left}, kInk, anchor::Left, {216, 32},
            {450, 80});
    AddText(line, Platform::ProductName(), {.size = 40, .align = anchor::Left}, kFaintInk, anchor::Left, {216, -38},
            {450, 60});
    AddText(line, product.localizedPriceString, {.size = 66, .align = anchor::Right}, kInk, anchor::Right, {-40, 0},
            {220, 90});

    AddText(sheet, "This store is a stand-in.\nNo money changes hands.", {.size = 44}, kFaintInk, anchor::Top,
            {0, -456}, {940, 124});
}

}  // namespace

Node& ShowPurchaseSheet(const StoreProduct& product, std::function<void(bool)> onAnswer) {
    Node& root = Scene::Create("PurchaseSheet");
    Node& canvas = AddOverlayCanvas(root, kDepth, kLayer);
    // Catches taps beside the sheet. It has no handler, so such a tap neither answers nor closes
    // the question.
    canvas.AddChild("Shade").Stretch().Add<Image>(Sprite(), Color::Black().WithAlpha(0.45f)).raycastTarget = true;
    // Its lower corners are below the screen's edge.
    Node& sheet = AddImage(canvas, "rounded", Color::White(), anchor::Bottom, {0, -80}, {1080, 940}).node();
    Describe(sheet, product);

    const auto answer = [&root, onAnswer](bool isBought) {
        // Goes before the answer, so that a purchase started from inside onAnswer does not find
        // this sheet still open.
        root.Destroy();
        onAnswer(isBought);
    };
    AddButton(sheet, "btnStoreCancel", "Cancel", kMist, kInk, -245).onClick.Add(root, [answer] { answer(false); });
    AddButton(sheet, "btnStoreBuy", "Buy", kAccent, Color::White(), 245).onClick.Add(root, [answer] { answer(true); });
    return root;
}

}  // namespace platform
