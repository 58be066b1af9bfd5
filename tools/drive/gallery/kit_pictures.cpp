// A sampler of the widget kit, for judging a change to the theme or the common pictures in one place.

#include "gallery/gallery.h"
#include "ui/kit/kit.h"

namespace Qelv {

// The order is fixed: the canvas is created with the camera, and the stage is a child of the
// canvas. Each call builds another camera and canvas, so a picture calls this once and puts
// everything on the box it gets back.
kit::Box Stage() {
    constexpr int kLayer = 30;
    Camera& camera = Canvas::CreateCamera("samplerCamera", 1000, kLayer);
    Node& canvas = Scene::Create("sampler");
    canvas.Add<Canvas>(camera);
    const kit::Box stage = kit::Screen(canvas.AddChild("stage"));
    stage.Background();
    return stage;
}

namespace {

// Lays the small widgets out in one column, row by row, with neighbours that differ in state or
// length so that a change to the theme shows up side by side.
void ShowWidgets(Driver&) {
    const auto page = Stage().Column();
    const auto header = page.Row();
    header.Counter("lives", "heart", "5 Full");
    header.Counter("gold", "coin", "1,250", true, 370);
    header.IconButton("settings", theme::Blue, "icon_gear");

    const auto icons = page.Row();
    // The badge is switched on by hand here, while the next icon is left without one, which shows
    // both forms.
    icons.SideIcon("daily", theme::Blue, "gift", "Daily").badge->SetActive(true);
    icons.SideIcon("noAds", theme::Yellow, "no_ads", "23h 10m");
    icons.IconButton("hint", theme::Yellow, "helper_hint", 200).Badge("12");
    icons.RoundButton("info", theme::Purple, "icon_info");

    const auto buttons = page.Grid(theme::HalfButton, 2, {theme::Gap, theme::SmallGap});
    // Each button carries its colour's own name, so the picture tells which theme colour is which.
    // Five colours and the ad button make six cells, which fill a grid of two evenly.
    for (const auto& colour : {theme::Green, theme::Blue, theme::Red, theme::Purple, theme::Grey}) {
        buttons.Button("button", colour, std::string(colour.name));
    }
    // Long on purpose, to show what the button does with a text that doesn't fit.
    buttons.AdButton("ad", "Far too long a text");
    page.Button("play", theme::Green, "Level 27").Size(theme::LargeButton).Hand().At(anchor::Right, {-60, 0});

    const auto bar = page.ProgressBar();
    // The fill is a fraction from 0 to 1, so this bar stands at 65 percent. The label is set
    // separately and doesn't follow it.
    bar.fill.Get<Image>().fillAmount = 0.65f;
    bar.label.Get<Text>().text = "Combo x4";
    page.SliderBar({600, 44}, theme::Green).Get<Slider>().SetValue(0.3f);

    const auto marks = page.Row();
    marks.Tag("Hard");
    marks.Tag("FREE", theme::Green);
    // One dot is on and the next is left as it comes, to compare the two states.
    marks.PageDot().Get<Toggle>().SetIsOn(true);
    marks.PageDot();
    marks.Tab("weekly", "trophy", "Week").Backed("tab_on");
    marks.Tab("shop", "stall", "");
    page.Tooltip("Match three of a kind on one shelf to clear them.", 640);
}

// Fills a dialog with the parts a popup commonly needs, from showcase and inset to switch, text
// field and buttons, to judge their spacing together.
void ShowDialog(Driver&) {
    const kit::Dialog dialog(Stage().Group("popup").node(), "Out of time");
    dialog.Showcase("booster_time_big", 300, "+60s");
    dialog.Label("Add a minute to the clock and keep your win streak going.");
    const auto streak = dialog.Inset();
    streak.IconLabel("flame", "Win streak");
    streak.ProgressBar().fill.Get<Image>().fillAmount = 0.6f;
    dialog.SwitchRow("music", "icon_music", "Music");
    dialog.TextField("name", "Your name");
    const auto buttons = dialog.Row();
    buttons.AdButton("ad", "Free");
    buttons.PriceButton("buy", theme::Green, "", "600");
    dialog.mainPanel.TextButton("later", "No thanks", theme::Number);
}

void ShowOverlay(Driver&) {
    const kit::Overlay overlay(Stage().Group("popup").node(), "You got");
    overlay.Showcase("gift_big", 400);
    overlay.Label("Well done!", theme::Display);
    const auto rewards = overlay.Row();
    // The three captions are an amount, a time and a small count, so the tiles are seen with texts
    // of different lengths.
    rewards.RewardTile("coin", "x1,000");
    rewards.RewardTile("heart_unlimited", "30m");
    rewards.RewardTile("helper_rocket", "x2");
    overlay.Button("claim", theme::Green, "Claim");
}

void ShowPage(Driver&) {
    const kit::Page page(Stage().Group("popup").node(), "Shop");
    // Everything below is added to the scroll's content and not to the page, so it moves with the
    // list while the page's title stays.
    const auto list = page.Scroll().content;
    list.Ribbon("Bundles", theme::Yellow);
    // The text style is fitted to the colour it stands on, so the two mentions of Blue have to
    // change together.
    list.Plate(theme::Blue).Label("Everything for a hard level", theme::Message.On(theme::Blue));
    // Eight rows of 220 come to 1760 in height before the gaps, the ribbon and the plate, which
    // gives the page a long list to scroll. Each word serves as both the picture's name and the
    // row's label.
    for (const char* thing :
         {"coin", "booster_gold", "booster_wand", "cards", "no_ads", "helper_freeze", "heart", "star"}) {
        const auto row = list.Row().Size(theme::ContentWidth, 220).Backed("panel").Padding(Insets::All(theme::Gap));
        row.Picture(thing, 150);
        // The label takes the width that is left over, which keeps the buy buttons lined up at the
        // end of the rows however long the word is.
        row.Label(thing, theme::Heading.Left()).Grow();
        row.Button("buy", theme::Green, "$4.99").Size(theme::SmallButton);
    }
}

}  // namespace

void AddKitPictures(Gallery& gallery) {
    gallery.Add("Kit_widgets", ShowWidgets);
    gallery.Add("Kit_dialog", ShowDialog);
    gallery.Add("Kit_overlay", ShowOverlay);
    gallery.Add("Kit_page", ShowPage);
}

}  // namespace Qelv
