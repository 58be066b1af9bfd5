/*
 * Builds the node trees of the win streak badge and of the dialog strip, and binds their parts to
 * the panel. Both builders hide the root they make, add the panel to it, and pass a box to one
 * shared routine that fills in the two faces and the effects. Pictures and numbers of the badge
 * start empty, so nothing here depends on a streak.
 */
#include "engine/scene/made.h"
#include "ui/kit/kit.h"
#include "ui/widgets/panel_win_streak.h"

namespace Qelv {
namespace {

/// A badge is this much wider than it is high.
constexpr float kShape = 5.0f / 6;

// The canvas group stands on the picture and the number is laid out inside that picture, so one
// alpha fades both. A badge 180 by 216 gets a number 64.8 high in a box 90 wide.
kit::Widget<kit::IconLabelParts> AddFace(const kit::Box& badge, std::string name) {
    const Vec2 size = badge->Size();
    const auto face = badge.Picture("", size).Named(std::move(name));
    face.Add<CanvasGroup>();
    const auto number = face.Label("", theme::Number.Sized(size.y * 0.3f)).Size(size.x * 0.5f, 0);
    return {face, {face, number.At(kStreakNumberPlace)}};
}

void BuildBadge(PanelWinStreak& panel, const kit::Box& badge) {
    const Vec2 size = badge->Size();
    panel.m_effectLevelupRank = {badge.Rays(size.y * 1.8f).Hidden()};
    const auto fake = AddFace(badge, "m_objFake").Hidden();
    panel.m_objFake = fake;
    panel.m_imgViewFake = fake.icon;
    panel.m_txtWinstreakFake = fake.label;
    const auto real = AddFace(badge, "m_objReal");
    panel.m_objReal = real;
    panel.m_imgView = real.icon;
    panel.m_txtWinstreak = real.label;
    // Waits one badge width to the right of the centre, at 0.6 of the badge's size.
    panel.m_imgViewAdd = badge.Picture("", size * 0.6f).At(anchor::Centre, {size.x, 0}).Hidden();
    panel.m_effectLevelupNormal = {badge.Sparkles(size).Hidden()};
}

}  // namespace

PanelWinStreak& AddWinStreakBadge(NodeArg parent, bool isHomeIcon, float size) {
    const auto badge = kit::Box(parent).Group("PanelWinStreak", {size * kShape, size}).Hidden();
    auto& panel = Made<PanelWinStreak>::Note(badge.Add<PanelWinStreak>());
    panel.isHomeIcon = isHomeIcon;
    // Among the raised icons of home it sits sunk in a plate: it shows the streak and is not for tapping.
    if (isHomeIcon) badge.Picture("inset").Fill({-14, -10, -14, -10});
    BuildBadge(panel, badge);
    return panel;
}

PanelWinStreak& AddWinStreakStrip(NodeArg parent) {
    constexpr float kBadgeHeight = 204;
    const auto strip = kit::Box(parent).Inset().Named("PanelWinStreak").Padding({20, 18, 20, 14}).Hidden();
    auto& panel = Made<PanelWinStreak>::Note(strip.Add<PanelWinStreak>());
    panel.isHomeIcon = true;
    // The badge in the strip is laid out at a fixed 170 by 204.
    panel.needResize = false;

    const auto row = strip.Row().Padding({0, 0, 30, 0});
    BuildBadge(panel, row.Group("badge", {kBadgeHeight * kShape, kBadgeHeight}));
    const auto column = row.Column(theme::SmallGap).Size(490, 0);
    column.Label("Win streak", theme::Heading.Sized(58));
    const auto bar = column.ProgressBar({490, 62});
    panel.m_imgProgress = bar.fill;
    panel.m_txtProgress = bar.label;
    panel.m_imgNextBadge = bar.Picture("", 104).At(anchor::Right, {-14, 12});
    return panel;
}

}  // namespace Qelv
