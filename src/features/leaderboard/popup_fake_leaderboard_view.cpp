/*
 * Builds the widgets of both leaderboard popups, offline and online, from shared pieces, and
 * stores references to them in the popups' fields. Each BuildView opens a page, has
 * BuildLeaderboardBody add the tabs, the timer and three boards, and ends with BuildOverlays; the
 * online one adds the local boards, the scope tabs and two notices in between. The player rows, in
 * lists, pinned places and dialogs alike, come from BuildCell, so a change there reaches them all.
 * The overlays start hidden.
 */
#include "features/leaderboard/popup_fake_leaderboard.h"
#include "features/leaderboard/popup_fake_leaderboard_v2.h"
#include "ui/kit/kit.h"

namespace Qelv::FakeLeaderboard {
namespace {

constexpr float kRowHeight = 150;
// Each list keeps this much free at its bottom, plus a gap, for the pinned row. Raise both
// together with the row's height, or the row will cover the last cells.
constexpr float kPinnedHeight = 190;
constexpr Vec2 kTabSize{300, 130};

/// Names are what players typed: drawn as they are, never read as markup.
const theme::Style kName = theme::Value.Sized(46).Left().Plain();

// Adds the cell view to `root` and fills its references; callers fetch the view from the node
// afterwards. The two flags are only stored on the view and change none of the widgets made here.
void BuildCell(Node& root, bool useTopIndex, bool isBestLevel) {
    auto& cell = root.Add<FakeLeaderboardCellView>();
    cell.useTopIndex = useTopIndex;
    cell.isBestLevel = isBestLevel;
    const kit::Box row(root);
    cell.m_imgPanel = row.Picture("lb_row_other", Vec2{100, 100}).Fill({12, 4, 12, 4});
    // The badge and the numbered plate are both made at the same spot, and neither is hidden here.
    const RowPlace place = AddRowPlace(root, 90, 140, 50);
    cell.m_panelRankTop = place.top;
    cell.m_imgRankTop = place.badge;
    cell.m_panelRankNormal = place.normal;
    cell.m_imgRank = place.plate;
    cell.m_txtPosition = place.number;
    cell.m_imgAvatar = row.Picture("avatar_0", 116).At(anchor::Left, {235, 0});
    // The frame shares the avatar's centre: 140 over 116 leaves a border of 12 on each side.
    cell.m_imgFrame = row.Picture("frame_1", 140).At(anchor::Left, {235, 0}).Hidden();
    // A long name shrinks before it reaches the pencil, and the pencil stays clear of the score.
    cell.m_txtName = row.Label("", kName).Size(280, 80).At(anchor::Left, {445, 0});
    // Offsets run to the centres of the widgets: the name covers 445 ± 140, so 305 to 585, and the
    // pencil 635 ± 42, so 593 to 677. Widening either closes the gap of 8 between them.
    cell.m_btnEditname = row.IconButton("m_btnEditname", theme::Blue, "lb_pencil", 84).At(anchor::Left, {635, 0});
    const auto score = row.Picture("lb_score_other", Vec2{230, 84}).At(anchor::Right, {-250, 0});
    cell.m_imgScore = score;
    // The trophy and the flame stand in the same place on the score plate, the trophy shown at
    // first and the flame hidden.
    cell.m_imgScoreIcon = score.Picture("trophy", 68).At(anchor::Left, {38, 0});
    cell.m_imgWinStreak = score.Picture("flame", 76).At(anchor::Left, {38, 0}).Hidden();
    cell.m_txtScore = score.Label("0", theme::Value.Sized(48).Left()).Size(140, 80).At(anchor::Left, {150, 0});
    const auto gift = row.Picture("lb_chest_wood_closed", 120).At(anchor::Right, {-70, 0}).Tappable("m_imgGift");
    cell.m_imgGift = gift;
}

/// The list of a board with its pinned row and its button to the player, below `top` design pixels of extras.
void BuildBoard(LeaderboardBoardPanel& panel, const kit::Box& box, float top, const std::string& myButton,
                bool useTopIndex, bool isBestLevel) {
    // The insets are left, bottom, right, top. The bottom one leaves the strip of the pinned row
    // free, and `top` leaves room for what the caller puts over the list.
    const auto list = box.Group("m_listScroller").Fill({0, kPinnedHeight + theme::Gap, 0, top});
    auto& view = list.Add<ListView>();
    view.spacing = 8;
    view.paddingEnd = theme::Gap;
    panel.m_listScroller = view;

    const auto pinned = box.Group("m_panelMy", Vec2{0, kPinnedHeight}).Hidden();
    // Anchored to both bottom corners with a width delta of 0, the row is as wide as the board at
    // any screen width and keeps its fixed height.
    pinned->SetAnchors(anchor::BottomLeft, anchor::BottomRight)
        .SetPivot(anchor::Bottom)
        .SetSizeDelta({0, kPinnedHeight});
    pinned->SetAnchoredPosition({0, theme::SmallGap});
    panel.m_panelMy = pinned;
    Node& mine = pinned.Group("m_cellMy", Vec2{0, kRowHeight + 10}).Fill({0, 10, 0, 10}).node();
    BuildCell(mine, useTopIndex, isBestLevel);
    // Must follow BuildCell, which is what adds the view to the node.
    panel.m_cellMy = mine.Get<FakeLeaderboardCellView>();
    // Sits above the pinned row: 190 + 40 puts it 230 up from the bottom edge.
    panel.m_btnMy =
        box.RoundButton(myButton, theme::Yellow, "icon_down", 120).Dock(anchor::BottomRight, {-20, kPinnedHeight + 40});
}

void AddEventPicture(PanelFakeLeaderboardWeeklyUser& weekly, const kit::Box& row, int index) {
    const auto slot = row.Group(fmt::format("m_imgEvents{}", index), Vec2{200, 250});
    auto& picture = slot.Add<EventPicture>();
    picture.imgMainPicture = slot.Picture("lb_week_0_1", 170).At(anchor::Top, {0, -90});
    picture.imgTick = slot.Picture("icon_tick", 70).At(anchor::Top, {60, -150});
    picture.txtTitle = slot.Label("WEEK 1", theme::Caption.Sized(34)).Size(200, 44).At(anchor::Bottom, {0, 52});
    picture.txtTime = slot.Label("", theme::Caption.Sized(26)).Size(200, 36).At(anchor::Bottom, {0, 16});
    picture.txtTitle2 = slot.Label("WEEK 1", theme::Caption.Sized(34)).Size(200, 44).At(anchor::Bottom, {0, 52});
    weekly.m_imgEvents.emplace_back(picture);
}

// The month's strip of 330 takes the top of the board, so the list is told to start one small gap
// below it. Both the template and the pinned row get false for the two flags; keep them alike, or
// the player's own row will differ from the same row in the list.
void BuildWeekly(PopupFakeLeaderboard& popup, const kit::Box& boards) {
    const auto box = boards.Group("m_panelWeeklyUser");
    auto& weekly = box.Add<PanelFakeLeaderboardWeeklyUser>();
    weekly.m_cellTemplate = LeaderboardCellTemplate(false, false);
    constexpr float kPictures = 330;
    const auto month = box.Group("month", Vec2{0, kPictures}).Backed("tile");
    // Stretched across the top with a width delta of -20, which leaves 10 free on each side.
    month->SetAnchors(anchor::TopLeft, anchor::TopRight).SetPivot(anchor::Top).SetSizeDelta({-20, kPictures});
    weekly.m_txtEventName = month.Label("Jan Event", theme::Value.Sized(44)).Size(420, 60).At(anchor::Top, {-200, -40});
    weekly.m_btnGiftMonth =
        month.Picture("lb_chest_legend_closed", 120).At(anchor::TopRight, {-80, -50}).Tappable("m_btnGiftMonth");
    const auto pictures = month.Row(theme::SmallGap).At(anchor::Bottom, {0, 135});
    // The pictures are added in order, so m_imgEvents[0] is the leftmost.
    for (int i = 0; i < 4; ++i) AddEventPicture(weekly, pictures, i);
    BuildBoard(weekly, box, kPictures + theme::SmallGap, "m_btnMyWeekly", false, false);
    popup.m_panelWeeklyUser = weekly;
}

template <class Panel>
Ref<Panel> BuildTopBoard(const kit::Box& boards, const std::string& name, bool isBestLevel, bool isLocal,
                         bool isWinStreak, float top = 0) {
    // The name goes to the board's node and also into its button's: "m_panelAllUser" gives
    // "m_btnMym_panelAllUser", so the buttons of the boards keep distinct names.
    const auto box = boards.Group(name);
    auto& panel = box.Add<Panel>();
    panel.isLocalBoard = isLocal;
    // A streak board never gets best-level rows, whatever `isBestLevel` says. The same expression
    // goes to BuildBoard below, so that the list and the pinned row agree.
    panel.m_cellTemplate = LeaderboardCellTemplate(true, isBestLevel && !isWinStreak);
    BuildBoard(panel, box, top, "m_btnMy" + name, true, isBestLevel && !isWinStreak);
    return panel;
}

void BuildGiftDetail(PopupFakeLeaderboard& popup, const kit::Box& screen) {
    const auto gift = screen.Group("m_panelGiftDetail").Hidden();
    // A tap anywhere puts the balloon away.
    popup.m_btnCloseGift =
        gift.Picture("white", Vec2{10, 10}).Fill().Tint(Color::White().WithAlpha(0)).Tappable("m_btnCloseGift");
    const auto balloon = gift.Tooltip("", 760, anchor::Top).At(anchor::Centre);
    const auto items = balloon.Grid({160, 180}, 4);
    // m_panelGiftItems follows this order: index 0 is the coin and index 8 the album, so code that
    // fills the tiles by index depends on it. Nine tiles in four columns make rows of 4, 4 and 1.
    const char* pictures[] = {"coin",         "helper_hint",  "helper_clean", "helper_freeze", "helper_rocket",
                              "booster_gold", "booster_time", "booster_wand", "album"};
    for (const char* picture : pictures) popup.m_panelGiftItems.push_back(items.RewardTile(picture, "x1", 150));
    popup.m_panelGiftDetail = gift;
}

void BuildFinding(PopupFakeLeaderboard& popup, const kit::Box& screen) {
    const auto box = screen.Group("m_panelFindingUsers").Hidden();
    box.Backdrop();
    const auto column = box.Column().At(anchor::Centre);
    column.Picture("lb_search", 260).Pulsing();
    auto& finding = box.Add<PopupFindingUsers>();
    finding.txtFindingUsers = column.Label("Finding users...", theme::Message);
    finding.txtCount = column.Label("0/200", theme::Display.Sized(110));
    popup.m_panelFindingUsers = finding;
}

void BuildTutorial(PopupFakeLeaderboard& popup, const kit::Box& screen) {
    const auto box = screen.Group("m_panelTut").Hidden();
    box.Backdrop();
    auto dialog = kit::Dialog(box.node(), "Weekly ranks", {.close = false});
    auto& tut = box.Add<PanelFakeLeaderboardTut>();
    // The picture and the text lists hold one entry each. m_stringList must be filled before the
    // label below reads front(), which is undefined on an empty vector.
    tut.m_sprList = {"trophy"};
    tut.m_stringList = {"Win levels to earn trophies. Each week you race 199 players for the top places."};
    tut.m_imgTutView = dialog.Showcase("trophy", 240).icon;
    tut.m_txtTutContent = dialog.Label(tut.m_stringList.front());
    dialog.Label("When the week ends, the better your place, the bigger your chest!", theme::Note);
    const auto next = dialog.Button("m_btnNext", theme::Green, "Got it");
    tut.m_btnNext = next;
    tut.m_txtTutOK = next.label;
    popup.m_panelTut = tut;
}

}  // namespace

// Makes the two forms of a place, badge and numbered plate, in equal squares at one spot, and
// leaves it to the caller to choose between them. The pictures scale with `size`: 140 gives a
// badge of about 116 and a plate of about 101.
RowPlace AddRowPlace(NodeArg parent, float x, float size, float numberSize) {
    const kit::Box row(parent);
    const auto top = row.Group("m_panelRankTop", Vec2(size)).At(anchor::Left, {x, 0});
    const auto normal = row.Group("m_panelRankNormal", Vec2(size)).At(anchor::Left, {x, 0});
    // A braced list is evaluated from left to right, so the plate is added before its number and
    // the number is drawn over it. The order must also match the fields of RowPlace.
    return {top, normal, top.Picture("lb_rank_1", size * 0.83f), normal.Picture("lb_place_other", size * 0.72f),
            normal.Label("0", theme::Value.Sized(numberSize)).Size(size, 80)};
}

Template LeaderboardCellTemplate(bool useTopIndex, bool isBestLevel) {
    // Each pair of flags gets a name of its own: true and false give "LeaderboardCellTop", true
    // and true "LeaderboardCellTopLevel". The builder captures the flags by value, so it can run
    // after this function has returned.
    return Template(fmt::format("LeaderboardCell{}{}", useTopIndex ? "Top" : "", isBestLevel ? "Level" : ""),
                    [useTopIndex, isBestLevel](Node& root) { BuildCell(root, useTopIndex, isBestLevel); });
}

// Adds only the contents and stores them in `edit`, so it fits any box: a dialog of its own over
// the boards, or a column in the profile's dialog.
void BuildNameEdit(PopupFakeLeaderboardUserNameEdit& edit, const kit::Box& dialog) {
    dialog.Label("Choose the name the other players will see.", theme::Note);
    edit.m_inputName = dialog.TextField("m_inputName", "Your name");
    edit.m_txtHelpLength = dialog.Label("3 to 12 letters", theme::Body.Sized(40));
    edit.m_txtHelpCharacter = dialog.Label("Keep it friendly", theme::Body.Sized(40));
    const auto warning = dialog.Tag("", theme::Red).Hidden();
    // One tag serves as both the node to show or hide and the text to fill. It starts empty and
    // hidden.
    edit.m_panelWarning = warning;
    edit.m_textWarnings = warning;
    const auto buttons = dialog.Row();
    edit.m_btnButtonExit = buttons.Button("m_btnButtonExit", theme::Blue, "Cancel");
    edit.m_btnButtonOK = buttons.Button("m_btnButtonOK", theme::Green, "OK");
}

/// A centred sign and a line on the wall, for the lock and the wait.
Ref<Node> BuildNotice(const kit::Box& boards, const std::string& name, std::string_view picture, std::string text) {
    const auto notice = boards.Group(name).Hidden();
    const auto column = notice.Column().At(anchor::Centre);
    column.Picture(picture, 280).Pulsing();
    column.Label(std::move(text), theme::Message).Size(820, 0);
    return notice;
}

// Returns the box that holds the boards, so that the online view can add its local boards and
// notices beside them.
kit::Box BuildLeaderboardBody(PopupFakeLeaderboard& popup, const kit::Box& page, bool isOnline) {
    const auto tabs = page.Row(theme::SmallGap).Dock(anchor::Top, {0, -theme::SmallGap});
    popup.m_btnWeeklyUser = tabs.Tab("m_btnWeeklyUser", "trophy", "Weekly", kTabSize);
    popup.m_btnAllUser = tabs.Tab("m_btnAllUser", "crown", "All", kTabSize);
    popup.m_btnUserWinStreak = tabs.Tab("m_btnUserWinStreak", "flame", "Streak", kTabSize);

    const auto time =
        page.Group("panelTimeTournament", Vec2{460, 90}).Dock(anchor::Top, {0, -kTabSize.y - 2 * theme::SmallGap});
    popup.panelTimeTournament = time;
    const auto pill = time.IconLabel("clock", "0d 00h", theme::Value.Sized(44));
    pill.Backed("pill");
    popup.textTime = pill.label;

    // Counted from the top: a small gap, the tabs at 130, a small gap, the timer at 90, then two
    // small gaps. The timer's offset above uses the same sum, so a change of one height has to be
    // made in both.
    const float top = kTabSize.y + 90 + 4 * theme::SmallGap;
    const auto boards = page.Group("boards").Fill({theme::SmallGap, theme::TabBarHeight, theme::SmallGap, top});
    BuildWeekly(popup, boards);
    // The online boards keep a row of scope tabs over their lists.
    const float scopes = isOnline ? 120 + theme::SmallGap : 0;
    // `isOnline` is passed as isBestLevel: the online rows are flagged as best levels, the offline
    // ones are not.
    popup.m_panelAllUser =
        BuildTopBoard<PanelFakeLeaderboardAllUser>(boards, "m_panelAllUser", isOnline, false, false, scopes);
    popup.m_panelUserWinStreak =
        BuildTopBoard<FakeLeaderboardUserWinstreak>(boards, "m_panelUserWinStreak", false, false, true, scopes);
    return boards;
}

namespace {

void BuildUserInfor(PopupFakeLeaderboard& popup, const kit::Box& screen) {
    const auto box = screen.Group("m_panelUserInfor").Hidden();
    box.Backdrop();
    auto& info = box.Add<PopupFakeLeaderboardUserInfor>();
    const auto dialog = kit::Dialog(box.node(), "Your place", {.close = false});
    const auto place = dialog.Group("place", Vec2{300, 220});
    info.img_myRank = place.Picture("lb_rank_1", 200).Hidden();
    info.txt_myRank = place.Label("#1", theme::Display.Sized(120));
    Node& row = dialog.Group("m_userCell", Vec2{900, kRowHeight + 10}).node();
    BuildCell(row, false, false);
    info.m_userCell = row.Get<FakeLeaderboardCellView>();
    // `info` is a reference to the component on the box's node, not a local object, so the
    // captured reference outlives this function.
    dialog.Button("m_btnCloseUserInfor", theme::Green, "OK")->Get<Button>().onClick.Add(box.node(), [&info] {
        info.node().SetActive(false);
    });
    popup.m_panelUserInfor = info;
}

constexpr Vec2 kPlaceRow{900, kRowHeight + 10};

/// A row of the player's place, in a slot of its own.
Ref<FakeLeaderboardCellView> AddPlaceRow(const kit::Box& parent, const std::string& name) {
    // The slot is both the parent's child and the root of the cell, so the returned view can be
    // moved or hidden through its own node.
    Node& row = parent.Group(name, kPlaceRow).node();
    BuildCell(row, false, false);
    return row.Get<FakeLeaderboardCellView>();
}

/// The number of a place, or the badge of the first three in its stead.
std::pair<Ref<Text>, Ref<Image>> AddPlace(const kit::Box& parent, bool hasRays = false) {
    const auto place = parent.Group("place", Vec2{300, 220});
    if (hasRays) place.Rays(420);
    // The number comes first and the badge second; both callers unpack the pair with std::tie in
    // that order. The badge starts hidden, so a fresh place reads as a number.
    return {place.Label("#1", theme::Display.Sized(120)), place.Picture("lb_rank_1", 200).Hidden()};
}

void BuildEndgameRank(PopupFakeLeaderboardEndgame& endgame, const kit::Box& box) {
    const auto panel = box.Group("m_panelRank").Fill().Hidden();
    endgame.m_panelRank = panel;
    const auto rank = kit::Dialog(panel.node(), "Your place", {.close = false, .width = 1040});
    // The panel's own backdrop dims the boards once.
    rank.blackPanel->SetActive(false);
    std::tie(endgame.m_myRank, endgame.m_imgRank) = AddPlace(rank);
    const auto rows = rank.Column(theme::SmallGap).Named("m_transMyRankAllView");
    endgame.m_transMyRankAllView = rows;
    // The column lays its rows out as they are added: above, the player, below. In
    // m_otherUserRankCellViews these two rivals take indexes 0 and 1.
    endgame.m_otherUserRankCellViews.push_back(AddPlaceRow(rows, "above"));
    endgame.m_myRankCellView = AddPlaceRow(rows, "m_myRankCellView");
    endgame.m_otherUserRankCellViews.push_back(AddPlaceRow(rows, "below"));
    // OK puts away the whole endgame overlay with its backdrop, not just this panel.
    rank.Button("m_btnCloseRank", theme::Green, "OK")->Get<Button>().onClick.Add(box.node(), [&endgame] {
        endgame.node().SetActive(false);
    });
}

void BuildEndgameRankup(PopupFakeLeaderboardEndgame& endgame, const kit::Box& box) {
    const auto panel = box.Group("m_panelRankup").Fill().Hidden();
    endgame.m_panelRankup = panel;
    const auto rankup = kit::Dialog(panel.node(), "Rank up!", {.close = false, .width = 1040});
    // As in the rank panel, the overlay's backdrop already dims the boards, and a second one would
    // darken them twice.
    rankup.blackPanel->SetActive(false);
    std::tie(endgame.m_myRankOnRankup, endgame.m_imgRankOnRankup) = AddPlace(rankup, true);
    endgame.m_myRankPromote = rankup.Label("Up 1 place!", theme::Heading);
    // The player's row rises into the upper slot as the rival it passed drops into the lower one.
    const auto slots = rankup.Column(theme::SmallGap).Named("slots");
    // As built, the rows already stand where the rise ends: the player's in the upper slot, inside
    // a holder of the same size, and the passed rival's in the lower.
    const auto upper = slots.Group("m_transNewRankParent", kPlaceRow);
    endgame.m_transNewRankParent = upper;
    const auto mine = upper.Group("m_transMyRankParent", kPlaceRow);
    endgame.m_transMyRankParent = mine;
    endgame.m_rankupCellView = AddPlaceRow(mine, "m_rankupCellView");
    // Index 2 in m_otherUserRankCellViews, after the two rows of the rank panel. It stays so only
    // while BuildEndgame calls BuildEndgameRank first.
    endgame.m_otherUserRankCellViews.push_back(AddPlaceRow(slots.Group("lower", kPlaceRow), "passedRow"));
    rankup.Button("m_btnCloseRankup", theme::Green, "OK")->Get<Button>().onClick.Add(box.node(), [&endgame] {
        endgame.node().SetActive(false);
    });
}

// The trophy, the rank and the rank-up panels share one overlay and one backdrop, and all three
// start hidden, so showing the overlay alone gives only the dimmed screen.
void BuildEndgame(PopupFakeLeaderboard& popup, const kit::Box& screen) {
    const auto box = screen.Group("m_panelEndgame").Hidden();
    box.Backdrop();
    auto& endgame = box.Add<PopupFakeLeaderboardEndgame>();
    const auto trophy = box.Column().Named("m_panelWinTrophy").At(anchor::Centre).Hidden();
    trophy.Showcase("trophy", 320);
    endgame.m_txtWintrophy = trophy.Label("You get x1", theme::Display.Sized(100));
    endgame.m_txtWintrophy2 = trophy.Label("Trophy!", theme::Display.Sized(120));
    trophy.Button("m_btnCloseEndgame", theme::Green, "OK")->Get<Button>().onClick.Add(box.node(), [&endgame] {
        endgame.node().SetActive(false);
    });
    endgame.m_panelWinTrophy = trophy;
    BuildEndgameRank(endgame, box);
    BuildEndgameRankup(endgame, box);
    popup.m_panelEndgame = endgame;
}

/// What lies over the boards: the name editor, the introduction, the count of players found and the gift balloon.
void BuildOverlays(PopupFakeLeaderboard& popup, const kit::Box& screen) {
    const auto edit = screen.Group("m_panelUsernameEdit").Hidden();
    edit.Backdrop();
    auto& editor = edit.Add<PopupFakeLeaderboardUserNameEdit>();
    // The editor component and its dialog share the overlay's node, so switching that node shows
    // or hides the two together.
    BuildNameEdit(editor, kit::Dialog(edit.node(), "Your name", {.close = false}));
    popup.m_panelUsernameEdit = editor;
    BuildUserInfor(popup, screen);
    BuildEndgame(popup, screen);
    BuildTutorial(popup, screen);
    BuildFinding(popup, screen);
    BuildGiftDetail(popup, screen);
}

}  // namespace

void BuildView(PopupFakeLeaderboard& popup) {
    auto page = kit::Page(popup, "Leaderboard", {.bottom = 0});
    popup.isBehindNavigation = true;
    popup.m_panelHeader = page.banner;
    // Made for the offline popup only. The online one has no such button, which is why its Show
    // tests the reference first.
    popup.m_btnTut =
        page.banner.IconButton("m_btnTut", theme::Blue, "icon_question", 110).At(anchor::TopLeft, {100, -136});
    BuildLeaderboardBody(popup, page, false);

    BuildOverlays(popup, page.screen);
}

void BuildView(PopupFakeLeaderboardV2& popup) {
    auto page = kit::Page(popup, "Leaderboard", {.bottom = 0});
    popup.isBehindNavigation = true;
    popup.m_panelHeader = page.banner;
    const auto boards = BuildLeaderboardBody(popup, page, true);
    // Takes the same top inset, 120 plus a small gap, that BuildLeaderboardBody gives the world
    // boards online. Keep them equal, or the list will jump when the scope changes.
    popup.m_panelAllUserLocal = BuildTopBoard<PanelFakeLeaderboardAllUser>(boards, "m_panelAllUserLocal", true, true,
                                                                           false, 120 + theme::SmallGap);
    popup.m_panelUserWinStreakLocal = BuildTopBoard<FakeLeaderboardUserWinstreak>(
        boards, "m_panelUserWinStreakLocal", false, true, true, 120 + theme::SmallGap);
    // Lies in the strip that the inset keeps free: tabs of 110 in a room of 120 plus a gap. It is
    // a sibling of the boards, so it stays in place as they switch.
    const auto scopes = boards.Row(theme::SmallGap).Named("m_panelScopes").Dock(anchor::Top);
    popup.m_panelScopes = scopes;
    popup.m_btnWorld = scopes.Tab("m_btnWorld", "lb_world", "World", {340, 110});
    popup.m_btnlocal = scopes.Tab("m_btnlocal", "lb_pin", "Local", {340, 110});
    // The scope row and the row of the board tabs, found as the parent of one of its buttons;
    // ShowContent lays both out again. Both rows must exist by now.
    popup.m_panelRefresh = {scopes, popup.m_btnWeeklyUser->node().Parent()};
    // Both notices start hidden beside the boards. While either is up, the popup refuses to change
    // tab or scope, so whatever shows one must also put it away.
    popup.m_panelLock = BuildNotice(boards, "m_panelLock", "lock", "Win more levels to open the world leaderboard!");
    popup.m_panelLoadingPlayfab =
        BuildNotice(boards, "m_panelLoadingPlayfab", "lb_world", "Fetching the world's best players...");

    BuildOverlays(popup, page.screen);
}

}  // namespace Qelv::FakeLeaderboard
