/*
 * Builds the first daily reward's board of cards, its reminder panel and its side button, and ties
 * the nodes to the fields of the popup and the cards. A card is a front with the reward under a
 * cover, so turning it means taking the cover away. The hands, glows and reminder start hidden.
 */
#include "features/daily_reward/popup_daily_reward.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

constexpr Vec2 kCard{250, 290};

ItemDailyReward& AddCard(const kit::Box& grid, int index) {
    const auto slot = grid.Group(fmt::format("card{}", index), kCard);
    const auto face = slot.Group("face", kCard);
    auto& card = slot.Add<ItemDailyReward>();
    // The face holds all that is drawn, while the button sits on the slot. The face can fly in
    // without moving the place that takes the tap.
    card.m_face = face;
    card.m_objCardGlow = face.Glow(340).Hidden();
    const auto front = face.Picture("tile", kCard);
    card.m_imgItemView = front.Picture("coin", 150).At(anchor::Centre, {0, 27});
    card.m_txtItemQuatity = front.Label("", theme::Number.Sized(60)).At(anchor::Bottom, {0, 44});
    card.m_effectX2 = front.Tag("x2", theme::Green).At(anchor::TopRight, {-20, -20}).Hidden();

    // Added after the front, so it lies over the picture and the amount until it is hidden.
    const auto cover = face.Picture("plate_purple", kCard).Named("m_panelHide");
    cover.Picture("gift", 150).At(anchor::Centre, {0, 10});
    card.m_panelHide = cover;
    card.m_btnClick = slot.Tappable(fmt::format("btnCard{}", index));
    return card;
}

// Fills the screen with its own backdrop, outside the main panel, so it covers the board when it
// shows.
void AddRemindPanel(PopupDailyReward& popup, const kit::Box& screen) {
    const auto remind = screen.Group("m_panelTut_remind").Fill().Hidden();
    popup.m_panelTut_remind = remind;
    remind.Backdrop();
    const auto panel = remind.Panel().Size(820, 0).At(anchor::Centre);
    panel.Picture("clock", 200);
    panel.Label("Want a nudge when a new card is ready? Turn on reminders and never miss a free gift.",
                theme::Body.Sized(48));
    popup.m_btnCloseRemind = panel.Button("m_btnCloseRemind", theme::Green, "Remind me").Size(theme::WideButton);
}

}  // namespace

void BuildView(PopupDailyReward& popup) {
    auto dialog = kit::Dialog(popup, "Daily Reward", {.width = 980});
    popup.m_panelBG = dialog.blackPanel;
    popup.m_panelGift = dialog.mainPanel;

    // Three columns of 250 with gaps of 24 make 798 pixels, which fits the 980 wide dialog; nine
    // cards fill three rows.
    const auto grid = dialog.Grid(kCard, 3, {24, 24}).Named("m_panelButtons");
    popup.m_panelButtons = grid;
    for (int i = 0; i < PopupDailyReward::kCardsPerDay; ++i) AddCard(grid, i);
    // Hung on the frame, because a child of the grid would take up a card's cell.
    popup.m_panelTut_Idle = dialog.frame.Hand().At(anchor::Centre, {60, 60}).Hidden();

    popup.m_txtComback = dialog.Label("Pick a card to get your reward", theme::Body.Sized(46)).Size(860, 0);
    popup.m_btnOpenNow = dialog.AdButton("m_btnOpenNow", "One more card").Size(theme::WideButton);
    AddRemindPanel(popup, dialog.screen);
}

DailyRewardHomeButton& AddDailyRewardHomeButton(NodeArg parent) {
    const auto icon = kit::Box(parent).SideIcon("btnDailyReward", theme::Yellow, "gift", "Daily");
    auto& button = icon.Hidden().Add<DailyRewardHomeButton>();
    button.BindSideIcon(icon);
    return button;
}

}  // namespace Qelv
