/*
 * Builds the calendar dialog from top to bottom and hands its parts to the popup's fields, which
 * the popup's own code then fills and switches. Texts and prices given here stand until the first
 * Show. The order of the cells and of the last picture matters, as the popup finds days by
 * position and the star has to lie on top.
 */
#include "features/daily_challenge/day_challenge.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

constexpr float kCell = 112;
constexpr float kGap = 8;

void AddMonthRow(PopupDailyChallenge& popup, const kit::Dialog& dialog) {
    const auto row = dialog.Row();
    popup.m_BtnPrev = row.RoundButton("m_BtnPrev", theme::Blue, "icon_left", 110);
    popup.m_MonthTxt = row.Label("January 2026", theme::Heading.Sized(56)).Size(540, 0);
    popup.m_BtnNext = row.RoundButton("m_BtnNext", theme::Blue, "icon_right", 110);
}

void AddGrid(PopupDailyChallenge& popup, const kit::Dialog& dialog) {
    const auto grid = dialog.Inset().Grid({kCell, kCell}, PopupDailyChallenge::kHeaderCells, {kGap, kGap});
    // Seven headers and six weeks of seven make 49 cells. Six weeks are needed: 31 days starting
    // on a Sunday take 6 + 31 = 37 places, more than five rows hold.
    const int cells = PopupDailyChallenge::kHeaderCells * (1 + PopupDailyChallenge::kWeekRows);
    // The order of adding is the order UpdateCalendar counts in.
    for (int i = 0; i < cells; ++i) popup.ListDay.push_back(&BuildDayChallenge(grid->AddChild("dayCell"), kCell));
}

void AddProgress(PopupDailyChallenge& popup, const kit::Dialog& dialog) {
    const auto row = dialog.Row();
    row.Picture("crown", 110);
    const auto bar = row.ProgressBar({520, 64}, theme::Green);
    popup.m_CrownProgress = bar.fill;
    popup.m_StarProgressTxt = bar.label;
}

void AddPlayButtons(PopupDailyChallenge& popup, const kit::Dialog& dialog) {
    // The free button and the paid row share this place; UpdateButtonState shows one of them at
    // most.
    const auto place = dialog.Group("playButtons", {theme::DialogWidth - 80, theme::WideButton.y});
    popup.m_BtnPlay = place.Button("m_BtnPlay", theme::Green, "Play").Size(theme::WideButton);
    const auto paid = place.Row().Named("panelPaid");
    popup.panelPaid = paid;
    popup.btnPlayAd = paid.AdButton("btnPlayAd", "Play");
    const auto gold = paid.PriceButton("btnPlayGold", theme::Yellow, "Play", "300");
    popup.btnPlayGold = gold;
    popup.textGoldPlay = gold.price;
}

/// Added last, so that it flies over the grid; it sets off from the middle of the calendar. It glows on its way and
/// lands as the plain mark, whose star is its star: the glow adds 24 to each side of the 176 of the picture.
void AddEffectStar(PopupDailyChallenge& popup, const kit::Dialog& dialog) {
    // 224 / 176 is about 1.27, so the 78.4 of the mark becomes a picture of about 99.8 with its
    // glow.
    constexpr float kGlowing = (176.0f + 2 * 24) / 176;
    const auto star = dialog.Picture("star_glow", kCell * DayChallenge::kMarkSize * kGlowing).Named("m_EffectStar");
    popup.m_EffectStar = star.At(anchor::Centre).Hidden();
}

}  // namespace

void BuildView(PopupDailyChallenge& popup) {
    const auto dialog = kit::Dialog(popup, "Daily Challenge", {.ribbon = theme::Purple});
    // Gives EnableAllBtn the dialog's own close button, so that it is locked with the others
    // during a flight.
    popup.m_BtnClose = popup.btnClose;
    const auto gold = dialog.Counter("btnGold", "coin", "0", true, 300);
    popup.btnGold = gold;
    popup.textGold = gold.label;
    AddMonthRow(popup, dialog);
    AddGrid(popup, dialog);
    AddProgress(popup, dialog);
    AddPlayButtons(popup, dialog);
    AddEffectStar(popup, dialog);
}

}  // namespace Qelv
