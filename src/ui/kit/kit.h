#pragma once

// All that a view needs: the theme, the widgets (see Box), and the frames below to start from.

#include "ui/kit/box.h"

namespace Qelv::kit {

/// The start of a full screen, or of any overlay: stretches the node over its parent.
Box Screen(NodeArg screen);

/// What the frames of popups share. The frame itself is the box to add content to.
struct PopupFrame : Box {
    /// The whole screen, for what is placed against its edges and doesn't animate with the panel.
    Box screen;
    Box blackPanel;
    /// All that scales and fades. It has a CanvasGroup.
    Box mainPanel;
    /// Binds as the title's Text. Empty, like `btnClose`, when the frame has none.
    Box title;
    Box btnClose;

protected:
    /// Makes the backdrop and an empty main panel that covers the screen.
    explicit PopupFrame(Node& root);

    template <class Popup>
    void Bind(Popup& popup, bool hasClose) const {
        popup.blackPanel = blackPanel;
        popup.mainPanel = mainPanel;
        if (hasClose) popup.btnClose = btnClose;
    }
};

struct DialogOptions {
    bool close = true;
    theme::Colour frame = theme::Blue;
    theme::Colour ribbon = theme::Red;
    float width = theme::DialogWidth;
};

/// The usual popup: a column on framed paper that grows with its content, with a ribbon title and a close button.
/// It binds the popup's `blackPanel`, `mainPanel` and `btnClose`.
///
///     auto dialog = kit::Dialog(popup, "Out of time", {.close = false});
///     dialog.Showcase("clock_big");
///     popup.txtHint = dialog.Label("Add 60 seconds to keep playing");
///     popup.btnGiveUp = dialog.Button("btnGiveUp", theme::Red, "Give up");
///
/// Its `mainPanel` is a column too: what is added to that goes below the frame, and the whole stays centred.
struct Dialog : PopupFrame {
    template <class Popup>
    Dialog(Popup& popup, std::string titleText, const DialogOptions& options = {})
        : Dialog(popup.node(), std::move(titleText), options) {
        Bind(popup, options.close);
    }
    /// For a dialog that is no popup of its own.
    Dialog(Node& root, std::string titleText, const DialogOptions& options = {});

    Box frame;
};

/// A popup with no frame, for celebrations and tutorials: a centred column straight on the backdrop, under a ribbon
/// unless the title is empty. Use the outlined text styles. Its `mainPanel` covers the screen.
struct Overlay : PopupFrame {
    template <class Popup>
    explicit Overlay(Popup& popup, std::string titleText = {}) : Overlay(popup.node(), std::move(titleText)) {
        Bind(popup, false);
    }
    explicit Overlay(Node& root, std::string titleText = {});
};

struct PageOptions {
    bool close = true;
    theme::Colour banner = theme::Purple;
    std::string_view wall = "wall_purple";
    /// Room left free under the body; theme::TabBarHeight for a page behind the tab bar.
    float bottom = 0;
};

/// A popup that fills the screen, like the shop: a wall, and a banner with the title in its middle and the close
/// button at its right. The page itself is the area under the banner, usually given a Scroll().
struct Page : PopupFrame {
    template <class Popup>
    Page(Popup& popup, std::string titleText, const PageOptions& options = {})
        : Page(popup.node(), std::move(titleText), options) {
        Bind(popup, options.close);
    }
    Page(Node& root, std::string titleText, const PageOptions& options = {});

    Box banner;
};

}  // namespace Qelv::kit
