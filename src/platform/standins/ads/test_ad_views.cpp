/*
 * Builds the two test ads out of canvas nodes: a full-screen one with a countdown, and a banner
 * strip. Each Create puts the fixed parts together once and keeps references to those that change
 * later. From then on the owner drives them: SetElapsed derives the look of the full-screen ad
 * from the seconds passed, and Arrange docks the banner to an edge. Neither view reads a clock
 * itself.
 */
#include "platform/standins/ads/test_ad_views.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "platform/standins/overlay_parts.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kBannerLayer = 28, kFullScreenLayer = 29;
constexpr float kBannerDepth = 900, kFullScreenDepth = 910;
/// On the phone that the window stands for.
constexpr float kDesignPixelsPerPoint = 420 / 160.0f;

constexpr const char* kDisclaimer = "A made-up product. Nothing is for sale.";
constexpr Color kShade = Color::Rgb(0x10142b, 0.55f);
constexpr Color kHighlight = Color::Rgb(0xffd23f);

/// A made-up product.
struct Creative {
    const char* picture;
    const char* title;
    const char* slogan;
    Color ground, ink;
};

constexpr std::array<Creative, 3> kCreatives{{
    {"test_ad_tea", "Mossbrook Tea", "Put the kettle on.\nThe shelves can wait.", Color::Rgb(0x1f9e89),
     Color::Rgb(0x0c4f47)},
    {"test_ad_doughnut", "Dottle's Doughnuts", "Baked at dawn,\ngone by nine.", Color::Rgb(0xe8608f),
     Color::Rgb(0x7c1f46)},
    {"test_ad_boat", "Fennick Ferries", "The slow way\nto somewhere sunny.", Color::Rgb(0x3585e0),
     Color::Rgb(0x143d7a)},
}};

}  // namespace

FullScreenAdView& FullScreenAdView::Create(Options options) {
    Node& root = Scene::Create("FullScreenAd");
    auto& view = root.Add<FullScreenAdView>(std::move(options));
    Node& canvas = AddOverlayCanvas(root, kFullScreenDepth, kFullScreenLayer);
    view.BuildCreative(canvas);
    view.BuildControls(canvas);
    // Comes last because it writes to the label, button and bar built above. Until then the text
    // is empty and the bar has no size.
    view.SetElapsed(0);
    return view;
}

void FullScreenAdView::BuildCreative(Node& canvas) {
    // The remainder makes the products take turns: of the three, show 4 gets index 1, the
    // doughnuts.
    const Creative& creative = kCreatives[m_Options.creative % kCreatives.size()];
    // Stretched over the whole canvas as a raycast target, so taps beside the controls end here.
    canvas.AddChild("Ground").Stretch().Add<Image>(Sprite(), creative.ground).raycastTarget = true;

    constexpr Vec2 kStage{0, 200};
    const Color light = Color::White();
    m_Rays = AddImage(canvas, "rays", light.WithAlpha(0.3f), anchor::Centre, kStage, {1700, 1700}).node();
    AddImage(canvas, "glow", light.WithAlpha(0.55f), anchor::Centre, kStage, {1200, 1200});
    AddImage(canvas, "test_ad_disc", light, anchor::Centre, kStage, {720, 720});
    m_Picture = AddImage(canvas, creative.picture, light, anchor::Centre, kStage, {480, 480}).node();
    // x and y are the offset from the stage and z is the size: the first sparkle is 110 square at
    // (-390, 530).
    for (const Vec3 sparkle : {Vec3{-390, 330, 110}, {410, 240, 80}, {350, -330, 120}, {-420, -220, 70}}) {
        AddImage(canvas, "sparkle", light, anchor::Centre, kStage + Vec2(sparkle), Vec2(sparkle.z));
    }

    const TextStyle title{.size = 124,
                          .outlineWidth = 9,
                          .outlineColor = creative.ink,
                          .shadowOffset = {0, -10},
                          .shadowColor = creative.ink};
    AddText(canvas, creative.title, title, light, anchor::Centre, {0, -340}, {980, 170});
    AddText(canvas, creative.slogan, {.size = 68}, light, anchor::Centre, {0, -540}, {920, 190});
    AddText(canvas, kDisclaimer, {.size = 40}, creative.ink, anchor::Bottom, {0, 170}, {920, 60});
}

void FullScreenAdView::BuildControls(Node& canvas) {
    AddTestLabel(canvas, "Test ad", anchor::TopLeft, {48, -88}, {220, 84});

    Node& status = AddImage(canvas, "rounded", kShade, anchor::Top, {40, -88}, {500, 84}).node();
    m_Status = AddText(status, "", {.size = 46}, Color::White(), anchor::Centre, {}, {440, 84});

    m_CloseButton = canvas.AddChild("btnCloseAd").Place(anchor::TopRight, {-102, -130}, {140, 140});
    // Invisible, but it makes the tap area 140 square, larger than the 112 disc that is seen.
    m_CloseButton->Add<Image>(Sprite(), Color::Clear()).raycastTarget = true;
    m_CloseButton->Add<Button>().onClick.Add(*this, m_Options.onClose);
    AddImage(m_CloseButton, "circle", kShade, anchor::Centre, {}, {112, 112});
    AddImage(m_CloseButton, "icon_close", Color::White(), anchor::Centre, {}, {64, 64});

    Node& track = AddImage(canvas, "rounded", kShade, anchor::Bottom, {0, 100}, {880, 32}).node();
    m_Progress = AddImage(track, "rounded", kHighlight, anchor::Left, {6, 0}, {}).node();
}

void FullScreenAdView::SetElapsed(double seconds) {
    const auto time = static_cast<float>(seconds);
    // Rounded up, so the countdown doesn't reach 0 early. Of 5 seconds, 0.2 elapsed shows 5 and
    // 4.1 shows 1; at 5.0 nothing is left and the ad is finished.
    const int left = CeilToInt(m_Options.seconds - time);
    m_IsFinished = left <= 0;

    if (m_Options.isRewarded) {
        m_Status->text = m_IsFinished ? "Reward earned!" : fmt::format("Reward in {}", left);
    } else {
        m_Status->text = m_IsFinished ? "Thanks for watching" : fmt::format("Close in {}", left);
    }
    // A rewarded ad can thus be closed early, and m_IsFinished is what tells the owner whether the
    // reward is due.
    m_CloseButton->SetActive(m_Options.isRewarded || m_IsFinished);
    // The bar starts 20 wide, as wide as it is high, and is 444 wide at half time. Its full 868
    // leaves 6 free at each end of the 880 track, and the clamp holds it there when the ad stays
    // open longer.
    m_Progress->SetSize({Lerp(20.0f, 868.0f, Clamp01(time / m_Options.seconds)), 20});
    // Poses are worked out from the total time, not added up frame by frame, so uneven frames
    // don't make them drift.
    m_Rays->SetLocalEuler({0, 0, -12 * time});
    m_Picture->SetLocalScale(1 + 0.04f * std::sin(3 * time)).SetLocalEuler({0, 0, 4 * std::sin(2 * time)});
}

BannerAdView& BannerAdView::Create(Action onClick) {
    Node& root = Scene::Create("BannerAd");
    auto& view = root.Add<BannerAdView>();
    Node& strip = AddOverlayCanvas(root, kBannerDepth, kBannerLayer).AddChild("btnBannerAd");
    view.m_Strip = strip.Add<Image>();
    // The whole strip takes taps, also the background on either side of the card.
    view.m_Strip->raycastTarget = true;

    // Always the first product, as the small picture and the short slogan below belong to it
    // alone.
    const Creative& creative = kCreatives.front();
    Node& card = AddImage(strip, "rounded", creative.ground, anchor::Centre, {}, {1040, 112}).node();
    Node& plate = AddImage(card, "circle", Color::White(), anchor::Left, {24, 0}, {96, 96}).node();
    AddImage(plate, "test_ad_tea_small", Color::White(), anchor::Centre, {}, {72, 72});
    AddText(card, creative.title, {.size = 50, .align = anchor::Left}, Color::White(), anchor::Left, {144, 20},
            {620, 60});
    Text& slogan = AddText(card, "Put the kettle on.", {.size = 34, .align = anchor::Left},
                           Color::White().WithAlpha(0.85f), anchor::Left, {144, -26}, {620, 42});
    AddTestLabel(card, "Test ad", anchor::Right, {-26, 0}, {170, 60});

    // There is no advertiser's page to open, so the banner answers a tap itself.
    strip.Add<Button>().onClick.Add(view, [slogan = Ref(slogan), onClick = std::move(onClick)] {
        // Nothing puts the slogan back, so the disclaimer stays for as long as this view lives.
        slogan->text = kDisclaimer;
        onClick();
    });
    return view;
}

void BannerAdView::Arrange(bool isAtTop, Color background) {
    // Anchors and pivot share this edge, so the strip grows inwards from the top (1) or the bottom
    // (0).
    const float edge = isAtTop ? 1 : 0;
    m_Strip->color = background;
    m_Strip->node().SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, edge});
    // The anchors already span the full width, so 0 adds nothing to it. The height is 50 points
    // times 2.625, or 131.25.
    m_Strip->node().SetSizeDelta({0, kBannerPoints * kDesignPixelsPerPoint});
}

}  // namespace platform
