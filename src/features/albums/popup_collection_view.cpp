/*
 * Builds the nodes of the album popup and stores references to them in the fields that its logic
 * fills later. BuildView lays out the list first, then the album page, the enlarged picture and
 * the tips. The album card and the album page share AddRewardButton and AddTooltip, so their
 * rewards look and behave alike. Texts and counts set here are placeholders until Show loads the
 * real data.
 */
#include "features/albums/collection_album.h"
#include "features/albums/collection_controller.h"
#include "features/albums/collection_picture.h"
#include "features/albums/popup_collection.h"
#include "ui/kit/kit.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

/// More than the albums there are; those without an album hide.
constexpr int kAlbumCards = 6;
// Shared by the tooltips of the album cards and of the page; slots without a reward are hidden
// when the page loads.
constexpr int kTooltipSlots = 4;
constexpr float kSlotWidth = 270;

// Hands back the tile's icon and amount through the two references, so the caller can fill them
// later. Named gets a copy of the name before Tappable takes it by move; the other order would
// leave Named with a moved-from string.
kit::Box AddRewardButton(const kit::Box& parent, std::string name, Ref<Image>& icon, Ref<Text>& amount) {
    const auto reward = parent.RewardTile("", "x1", 170).Named(name);
    reward.Tappable(std::move(name));
    icon = reward.icon;
    amount = reward.label;
    return reward;
}

std::vector<Ref<RewardItem>> AddTooltip(const kit::Box& tooltip) {
    const auto row = tooltip.Row(theme::SmallGap);
    std::vector<Ref<RewardItem>> slots;
    for (int i = 0; i < kTooltipSlots; ++i) slots.push_back(&AddRewardItem(row, 130));
    return slots;
}

void AddAlbumCards(PopupCollection& popup, const kit::Box& list) {
    // The panel under which GetAllAlbums looks for the cards.
    popup.m_panelAllAlbums = list;
    for (int i = 0; i < kAlbumCards; ++i) {
        Node& node = list.Group("album", {theme::ContentWidth - 80, 300}).node();
        CollectionAlbum& card = node.Add<CollectionAlbum>();
        BuildCollectionAlbum(node, card);
        // The order matters: LoadAblums gives the album at position i to the card at position i.
        popup.m_collectionAlbums.push_back(card);
    }
}

void AddAlbumView(PopupCollection& popup, const kit::Box& page) {
    // The tab bar hides while a page shows, so the page reaches the window's bottom edge; its wall takes every tap
    // that lands on it, which would otherwise reach the list behind.
    const auto view = page.Group("m_panel_AlbumView").Fill({.bottom = -theme::TabBarHeight}).Hidden();
    view.Background("wall_warm").Get<Image>().raycastTarget = true;
    popup.m_panel_AlbumView = view;
    const auto column = view.Column().At(anchor::Centre, {0, 40});
    const auto head = column.Row();
    // Tapping this goes to CloseAlbumView, which also brings the tab bar back.
    popup.m_btn_closeAlbumView = head.RoundButton("m_btn_closeAlbumView", theme::Blue, "icon_left");
    popup.txt_albumName = head.Label("Album", theme::Title).Size(520, 0);
    // The same tile serves as the reward's picture and as the button that opens the tooltip.
    const auto reward =
        AddRewardButton(head, "m_btnAlbumReward", popup.img_albumRewardView, popup.txt_albumViewProgressRun);
    popup.m_btnAlbumReward = reward;
    const auto tooltip = reward.Tooltip("", 620, anchor::Top).At(anchor::Bottom, {-200, -20}).Hidden();
    popup.m_panel_albumView_tooltip = tooltip;
    popup.m_toolTip_rewards = AddTooltip(tooltip);

    const auto bar = column.ProgressBar({760, 70}, theme::Green);
    popup.img_albumViewProgress = bar.fill;
    popup.txt_albumViewProgress = bar.label;

    // Three columns make three rows of the nine pictures; a slot is 270 wide and 270 * 4 / 3 = 360
    // high.
    const auto grid = column.Panel().Grid({kSlotWidth, kSlotWidth * 4 / 3}, 3, {24, 24});
    for (int i = 0; i < CollectionController::PICTURE_PER_ALBUM; ++i) {
        Node& slot = grid->AddChild("picture");
        // The position in this list is the picture's index in the album. Slots have no duplicate
        // panel, so their m_imgDuplicate stays unset.
        popup.m_img_albumItemViews.push_back(&BuildCollectionPicture(slot, kSlotWidth, false));
        kit::Box(slot).Tappable("picture");
    }
    // Stands in for a picture that is not collected yet.
    popup.spr_unknow = Sprite("album_card_back");

    const auto foot = column.Group("foot", {900, 180});
    // The Claim button sits inside this group and COMPLETED inside the other. LoadAlbumView shows
    // one group at a time and, within this one, hides the button until the album is full.
    popup.m_panel_albumNotClaimed = foot.Group("m_panel_albumNotClaimed");
    popup.m_btn_ClaimAlbumView =
        kit::Box(popup.m_panel_albumNotClaimed).Button("m_btn_ClaimAlbumView", theme::Green, "Claim").Pulsing();
    popup.m_panel_albumClaimed = foot.Group("m_panel_albumClaimed").Hidden();
    kit::Box(popup.m_panel_albumClaimed).Tag("COMPLETED", theme::Green);
}

// Has no close button of its own: Update puts it away at the next press. The picture keeps the
// cards' 3:4 shape, at 720 by 960.
void AddPictureView(PopupCollection& popup, const kit::Box& screen) {
    const auto view = screen.Group("m_panel_pictureView").Fill().Hidden();
    popup.m_panel_pictureView = view;
    view.Backdrop();
    view.Glow(1000).At(anchor::Centre);
    popup.img_pictureView = view.Picture("", {720, 960}).At(anchor::Centre);
}

void AddTutorial(PopupCollection& popup, const kit::Box& screen) {
    const auto tutorial = screen.Group("m_panelTut").Fill().Hidden();
    tutorial.Backdrop();
    popup.m_panelTut = tutorial;
    const auto column = tutorial.Column(theme::Gap * 2).At(anchor::Centre);
    column.Label("How albums work", theme::Title);
    const std::pair<const char*, const char*> steps[] = {
        {"cards", "Rewards give you picture cards."},
        {"album", "Collect all nine pictures of an album."},
        {"gift", "A full album gives you its reward!"},
    };
    // The rows are stored in reading order, which is the order in which ShowTut makes them pop up.
    for (const auto& [picture, text] : steps) {
        const auto row = column.Row().Named("m_objTuts");
        row.Picture(picture, 170);
        row.Label(text, theme::Message).Size(640, 0);
        popup.m_objTuts.push_back(row);
    }
    column.Label("Tap anywhere to go on", theme::Caption);
}

}  // namespace

// Fills in one album card's parts; which of them show, and in what colour, is not settled here.
// AddAlbumCards calls this above its definition, so it relies on a declaration from a header.
void BuildCollectionAlbum(Node& node, CollectionAlbum& album) {
    const kit::Box card(node);
    album.m_colorLock = theme::Dimmed;
    album.m_colorUnlock = Color::White();
    album.m_colorName = theme::Ink;
    const auto panel = card.Panel().Fill().Named("m_btn");
    panel.Tappable("m_btn");
    album.m_btn = panel;
    const auto row = panel.Row().At(anchor::Centre);
    const auto cover = row.Picture("", {180, 240});
    album.m_imgAlbumView = cover;
    const auto middle = row.Column(theme::SmallGap).Size(440, 0);
    album.m_txtAlbumName = middle.Label("Album", theme::Heading);
    album.m_txtAlbumStatus = middle.Label("LEVEL 1", theme::Value);
    const auto bar = middle.ProgressBar({420, 60}, theme::Green).Named("m_panelAlbumProgress");
    album.m_panelAlbumProgress = bar;
    album.m_imgAlbumProgress = bar.fill;
    album.m_txtAlbumProgress = bar.label;
    const auto reward = AddRewardButton(row, "m_btnReward", album.m_imgRewardView, album.m_txtAlbumReward);
    album.m_btnReward = reward;
    // Copies the two references, so it has to come after the cover and the reward tile have set
    // them.
    album.m_imgAlbumContents = {album.m_imgAlbumView, album.m_imgRewardView};
    const auto tooltip = reward.Tooltip("", 620, anchor::Top).At(anchor::Bottom, {-200, -20}).Hidden();
    album.m_panelTooltip = tooltip;
    album.m_toolTipRewards = AddTooltip(tooltip);
    // A child of the cover, so the lock moves with it. It starts hidden.
    album.m_panelAlbumLock = cover.Picture("lock", 120).Named("m_panelAlbumLock").Hidden();
    album.m_objNoti = panel.Badge("!");
}

void BuildView(PopupCollection& popup) {
    // The bottom margin keeps the list clear of the tab bar. The album page cancels it with a
    // negative one, as the bar is hidden then.
    auto page = kit::Page(popup, "Albums", {.banner = theme::Green, .wall = "wall", .bottom = theme::TabBarHeight});
    popup.isBehindNavigation = true;
    const auto list = page.Scroll().content.Padding({.bottom = theme::Gap, .top = theme::Gap});
    const auto totals = list.Row();
    // Placeholders that LoadAblums replaces on Show; 27 is 3 albums of 9 pictures.
    popup.txt_unlockedAlbum = totals.IconLabel("album", "0/3").label;
    popup.txt_unlockedPicture = totals.IconLabel("cards", "0/27").label;
    // Awake wires the buttons in this list to the tips, so another help button only needs to be
    // added to it.
    popup.m_btnTuts.push_back(totals.RoundButton("btnTut", theme::Blue, "icon_question", 110));
    AddAlbumCards(popup, list);
    AddAlbumView(popup, page);
    AddPictureView(popup, page.screen);
    AddTutorial(popup, page.screen);
    // Needed before the first Show, since LoadAblums passes it to the cards and LoadAlbumView to
    // the page's reward.
    popup.sprChest = Sprite("chest_closed");
}

}  // namespace Qelv
