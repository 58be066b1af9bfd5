#pragma once

// What a player sees drawn over something else: letters over letters, or a picture over letters or over another
// widget. The checks compare world rectangles, those of the letters as they are drawn where it is a text.

#include <algorithm>
#include <string>
#include <vector>

#include "driver.h"
#include "engine/canvas/text.h"
#include "ui/header/panel_header.h"

namespace Qelv {

/// The world rectangle that a text's letters take, shrunk to fit and aligned in its node as they are drawn.
inline Rect InkOf(const Text& text) {
    const Node& node = text.node();
    const Rect box = node.LocalRect();
    const Vec2 room = box.Size(), wanted = text.PreferredSize();
    float shrink = 1;
    if (text.style.shrinkToFit) {
        if (room.x > 0 && wanted.x > room.x) shrink = std::min(shrink, room.x / wanted.x);
        if (room.y > 0 && wanted.y > room.y) shrink = std::min(shrink, room.y / wanted.y);
    }
    const Vec2 ink = wanted * shrink;
    const Vec2 low = box.min + (room - ink) * text.style.align;
    const Vec3 a = node.ToWorld({low, 0}), b = node.ToWorld({low + ink, 0});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

/// A text's letters, or else the node's rectangle.
inline Rect AreaOf(const Node& node) {
    const Text* text = node.Find<Text>();
    return text ? InkOf(*text) : node.WorldRect();
}

inline std::string NameOf(const Node& node) {
    const Text* text = node.Find<Text>();
    return text ? "\"" + text->PlainText() + "\"" : node.name;
}

/// The texts under `root` that a player sees.
inline std::vector<const Node*> VisibleTexts(const Node& root) {
    std::vector<const Node*> texts;
    for (const Text& text : root.FindAllBelow<Text>()) {
        if (!text.text.empty() && Driver::IsVisible(text)) {
            texts.push_back(&text.node());
        }
    }
    return texts;
}

/// "A over B" for each of `over` that meets one of `under`; a node never clashes with itself, nor with what is
/// inside it or holds it.
inline std::vector<std::string> Clashes(const std::vector<const Node*>& over, const std::vector<const Node*>& under) {
    std::vector<std::string> found;
    for (const Node* a : over) {
        for (const Node* b : under) {
            if (a == b || a->IsInside(*b) || b->IsInside(*a) || !AreaOf(*a).Overlaps(AreaOf(*b))) continue;
            found.push_back(NameOf(*a) + " over " + NameOf(*b));
        }
    }
    return found;
}

/// Each pair of `nodes` that meet, once.
inline std::vector<std::string> Clashes(const std::vector<const Node*>& nodes) {
    std::vector<std::string> found;
    for (auto a = nodes.begin(); a != nodes.end(); ++a) {
        const std::vector<std::string> more = Clashes({*a}, {a + 1, nodes.end()});
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

/// The header's counters and buttons that show.
inline std::vector<const Node*> HeaderWidgets(const PanelHeader& header) {
    std::vector<const Node*> shown;
    for (const Node* widget :
         {&header.m_btn_LiveAdd->node(), header.m_PanelGoldObj.Get(), header.m_PanelStar.Get(),
          header.m_PanelHammer.Get(), header.m_panelAvatar.Get(), header.m_panelIAP.at(0).Get(),
          header.m_PanelSetting.Get(), header.m_PanelTimeObj.Get(), header.m_PanelLevelObj.Get()}) {
        if (widget->ActiveInHierarchy()) shown.push_back(widget);
    }
    return shown;
}

}  // namespace Qelv
