/*
 * Builds the start popup's nodes and fills the fields that PopupStartLevel works with. The title,
 * difficulty marks, streak, optional lives, boosters and play button go into the dialog in that
 * order, while the free gift and the teaser go into the main panel. The tutorial is built last, on
 * the whole screen, so that its cover lies over the rest. Texts that depend on the player start
 * empty or with a filler, and Show sets them.
 */
#include "core/state/game_enums.h"
#include "flow/level_start/panel_event_display.h"
#include "flow/level_start/popup_start_level.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"
#include "ui/widgets/button_state.h"
#include "ui/widgets/panel_win_streak.h"

namespace Qelv {
namespace {

/// The frame is drawn twice, and the level's difficulty picks one.
void AddDifficultyMarks(PopupStartLevel& popup, const kit::Dialog& dialog) {
    const auto addFrame = [&](const theme::Colour& colour) {
        const auto frame = dialog.frame.Picture(kit::Coloured("dialog", colour)).Fill();
        // Each new frame goes behind the siblings it joins, so it serves as the background of what
        // the dialog holds.
        frame->SetAsFirstSibling();
        return frame;
    };
    // The dialog's own picture is made transparent, leaving the blue or the purple frame to be
    // seen in its place.
    dialog.frame.Tint(Color::Clear());
    popup.m_objNormalLevel = addFrame(theme::Blue);

    const auto warning = dialog.Plate(theme::Purple).Padding({20, 20, 20, 28}).Hidden();
    const auto line = warning.Row(24);
    line.Picture("hard_skull", 96);
    line.Label("Hard level", theme::Action.On(theme::Purple));
    line.Picture("hard_skull", 96);
    // The purple frame and the warning are kept in one list, as ShowDifficulty switches them
    // together and the blue frame the other way.
    popup.m_obj_hardLevels = {addFrame(theme::Purple).Hidden(), warning};
}

void AddLives(PopupStartLevel& popup, const kit::Box& dialog) {
    const auto strip = dialog.Inset().Named("m_objLive");
    const auto row = strip.Row();
    row.Picture("heart", 150).Pulsing();
    const auto words = row.Column(0).Size(500, 0);
    popup.m_objLive = strip;
    popup.m_txtLives = words.Label("", theme::Heading.Sized(58));
    words.Label("Win, and you keep them all", theme::Note);
}

// The popup reaches these buttons through its fields and not by their place in the row, so the
// numbering of the boosters does not depend on the layout here.
void AddBoosters(PopupStartLevel& popup, const kit::Box& dialog) {
    constexpr float kSize = 220;
    dialog.Label("Select boosters", theme::Heading.Sized(58));
    Node& row = dialog.Row(44).Padding({0, 22, 0, 0}).node();
    popup.m_btnState_x2Gold =
        AddButtonState(row, "m_btnState_x2Gold", {HelperType::Boosterx2Gold, "booster_gold", kSize});
    popup.m_btnState_addTime =
        AddButtonState(row, "m_btnState_addTime", {HelperType::BoosterAddTime, "booster_time", kSize});
    popup.m_btnState_hammer =
        AddButtonState(row, "m_btnState_hammer", {HelperType::BoosterSuperWand, "booster_wand", kSize});
}

void AddFreeGift(PopupStartLevel& popup, const kit::Box& below) {
    // As wide as the teaser's plate in AddEventDisplay, so the two strips line up.
    const auto offer = below.Plate(theme::Purple).Size(theme::DialogWidth - 60, 0).Padding({24, 26, 24, 34});
    const auto row = offer.Row(20);
    const auto gift = row.Group("gift", Vec2(150));
    gift.Rays(260);
    gift.Picture("gift", 140).Pulsing();
    row.Label("Play with all\n3 boosters", theme::Number.Sized(48).On(theme::Purple));
    popup.m_btnFreeGift = row.AdButton("m_btnFreeGift", "Free").Size(310, 150);
}

void AddTutorial(PopupStartLevel& popup, const kit::Box& screen) {
    constexpr float kButtonHalf = 125, kArrowSize = 120, kArrowReach = 36;
    const auto panel = screen.Group("m_panelTut").Hidden();
    const auto cover = panel.Backdrop().Named("m_btnTutClose").Tint(theme::Backdrop.WithAlpha(0.8f));
    popup.m_panelTut = panel;
    popup.m_btnTutClose = cover.Add<Button>();

    // A mere point, which Update moves onto the booster's button. The offsets below are measured
    // from there.
    const auto pointer = panel.Group("m_rectTutPoint", Vec2(1));
    popup.m_rectTutPoint = pointer;

    // The card ends just above the booster and grows upwards, so that no hint is too long for it. The arrow bobs on
    // its paper below the words, and the words to go on are on it too, clear of the dimmed dialog's own.
    const float cardBottom = kButtonHalf + theme::SmallGap;
    // The arrow's centre is half its size, 60, above the card's lower edge, so at rest it stands
    // on that edge. The bob lifts it by 36 more, and arrowRoom keeps 156 and a small gap free
    // below the words.
    const float arrowRise = cardBottom + kArrowSize / 2;
    const float arrowRoom = kArrowSize + kArrowReach + theme::SmallGap;
    const auto card = pointer.Panel().Named("m_rectTutCard").Size(860, 0).Padding({48, arrowRoom, 48, 110});
    popup.m_rectTutCard = card.Dock(anchor::Bottom, {0, cardBottom});
    card.Label("New booster!", theme::Heading.Sized(76));
    popup.m_txtTutHint = card.Label("");
    card.Label("Tap to play", theme::Action).Pulsing();

    // A child of the pointer and not of the card: Update shifts the card back to the middle of the
    // screen, while the arrow has to stay above the booster.
    pointer.Picture("icon_down", kArrowSize)
        .Tint(theme::Gold)
        .At(anchor::Centre, {0, arrowRise})
        .Add<kit::Bob>(Vec2{0, kArrowReach}, 0.8f);
}

}  // namespace

void BuildView(PopupStartLevel& popup, bool hasLives) {
    const auto dialog = kit::Dialog(popup, "Level");
    popup.m_txtLevel = dialog.title;
    AddDifficultyMarks(popup, dialog);
    popup.m_panelWinStreak = AddWinStreakStrip(dialog);
    if (hasLives) AddLives(popup, dialog);
    AddBoosters(popup, dialog);

    const auto play = dialog.Group("play", theme::LargeButton).Pulsing();
    popup.m_btnPlay = play.Button("m_btnPlay", theme::Green, "Play").Size(theme::LargeButton);
    AddFreeGift(popup, dialog.mainPanel);
    popup.m_panelEventDisplay = AddEventDisplay(dialog.mainPanel);
    AddTutorial(popup, dialog.screen);
}

}  // namespace Qelv
