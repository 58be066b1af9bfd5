/*
 * Builds the node trees that popups start from: a backdrop over the screen, and a main panel that
 * holds the content. PopupFrame's constructor makes these shared parts first. Dialog, Overlay and
 * Page then assign their content node to their own Box base, so widgets called on the frame
 * afterwards land in that node.
 */
#include "ui/kit/kit.h"

#include "engine/canvas/layout.h"

namespace Qelv::kit {

Box Screen(NodeArg screen) {
    return Box(screen).Fill();
}

// The other two boxes are children of `screen`, so it must stay declared before them: members are
// initialised in the order of declaration.
PopupFrame::PopupFrame(Node& root)
    : screen(Screen(root)), blackPanel(screen.Backdrop()), mainPanel(screen.Group("mainPanel")) {
    mainPanel.Add<CanvasGroup>();
}

Dialog::Dialog(Node& root, std::string titleText, const DialogOptions& options) : PopupFrame(root) {
    // From the edge of the frame's picture to what lies on its paper.
    constexpr Insets kPaperMargin{70, 92, 70, 160};

    mainPanel.At(anchor::Centre).Size(kDesignSize.x, 0);
    mainPanel.Add<StackLayout>(Axis::Vertical, theme::Gap);
    mainPanel.Add<SizeFitter>(false, true);

    frame = mainPanel.Column().Named("frame").Size(options.width, 0).Padding(kPaperMargin);
    frame.Backed(Coloured("dialog", options.frame)).Get<Image>().raycastTarget = true;
    Box::operator=(frame.Column().Named("content"));
    if (!titleText.empty()) {
        title = frame.Ribbon(std::move(titleText), options.ribbon, options.width - 220).At(anchor::Top, {0, -4});
    }
    if (options.close) btnClose = frame.CloseButton();
}

Overlay::Overlay(Node& root, std::string titleText) : PopupFrame(root) {
    Box::operator=(mainPanel.Column(1.5f * theme::Gap).Named("content"));
    // Called on the box assigned just above, so the ribbon becomes the first item of the content
    // column. It can't come before that assignment.
    if (!titleText.empty()) title = Ribbon(std::move(titleText), theme::Red, 900);
}

Page::Page(Node& root, std::string titleText, const PageOptions& options) : PopupFrame(root) {
    constexpr float kBannerShadow = 20;
    constexpr Vec2 kTitleLine{0, -140};

    mainPanel.Background(options.wall);
    Box::operator=(mainPanel.Group("body").Fill({.bottom = options.bottom, .top = theme::HeaderHeight}));

    banner = mainPanel.Picture(Coloured("banner", options.banner)).Named("banner");
    banner->SetAnchors(anchor::TopLeft, anchor::TopRight).SetPivot(anchor::Top);
    // The banner is 20 higher than the room the body leaves at the top, so its lower edge overlaps
    // the body by that much.
    banner->SetSizeDelta({0, theme::HeaderHeight + kBannerShadow}).SetAnchoredPosition({});
    title =
        banner.Label(std::move(titleText), theme::Title.On(options.banner)).Size(620, 0).At(anchor::Top, kTitleLine);
    if (options.close) btnClose = banner.CloseButton().At(anchor::TopRight, kTitleLine + Vec2{-100, 4});
}

}  // namespace Qelv::kit
