/*
 * Stacks the lose screen in one column: level ribbon, headline, mascot, reason banners, Continue,
 * and a row with home, map and retry. It binds these to the screen's fields but leaves several
 * texts blank and several parts hidden, since ScreenLevelLose::Show fills and switches them for
 * each loss.
 */
#include "flow/end_screens/screen_level_lose.h"
#include "ui/effects/celebration.h"
#include "ui/effects/mascot.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(ScreenLevelLose& screen) {
    const auto root = kit::Screen(screen);
    AddPartyWall(root).Tint(theme::Dimmed);
    root.Glow(1400, theme::Blue.face.WithAlpha(0.6f)).At(anchor::Centre, {0, 220});

    const auto column = root.Column().Size(theme::DialogWidth, 0);
    screen.levelTxt = column.Ribbon("", theme::Blue, 700);
    screen.textOutOfTime = column.Label("", theme::Title.Sized(110));
    AddMascot(column, Mood::Sad, 620);

    // Every banner starts hidden. The first two made with this serve goods sort, the last two tile
    // match, and the screen chooses among them by the kind of loss.
    const auto addBanner = [&](std::string_view picture, std::string text) {
        const auto banner = column.Panel().Size(820, 0).Hidden();
        banner.IconLabel(picture, std::move(text), theme::Heading);
        return banner;
    };
    screen.stuffOutTimeBanner = addBanner("clock", "The clock ran out");
    screen.stuffOutSlotBanner = addBanner("warning", "The shelves are full");
    screen.mormalModeBanner = addBanner("warning", "The tray is full");
    screen.lockModeBanner = addBanner("lock", "Every tile is locked");

    column.Space(theme::SmallGap);
    screen.btnContinue = column.AdButton("btnContinue", "Continue");
    const auto buttons = column.Row();
    // Home and map are alternatives: Show lights one of them, depending on isHaveSagaMap.
    screen.btnHome = buttons.IconButton("btnHome", theme::Blue, "icon_home", 146);
    const auto map = buttons.IconButton("btnMap", theme::Blue, "map", 146);
    screen.btnMap = map;
    screen.iconNotiDaily = map.Badge().Hidden();

    const auto retry = buttons.Button("btnRetry", theme::Green, "icon_replay", "Retry").Size(theme::WideButton);
    // Retry carries two faces, its replay icon and this coin with a price. They are bound apart as
    // m_objNextFree and m_objNextGold so that each can be switched without the other.
    const auto price = retry.content.IconLabel("coin", "", theme::Number.On(theme::Green)).Hidden();
    screen.btnRetry = retry;
    screen.m_objNextFree = retry.icon;
    screen.m_objNextGold = price;
    screen.nextGoldtxt = price.label;
}

}  // namespace Qelv
