/*
 * Builds the node trees of the result popup and of the invitation, and stores the nodes in the
 * fields that the popups' methods use later. The result popup has three columns in one dialog, for
 * the week, the chest and the challenge, and the popup's code shows one at a time. The chest
 * figure is tied together by names: its clip and skins address the parts "closed" and "open".
 * Awake attaches click handlers to the buttons stored here, so these fields have to be filled by
 * then.
 */
#include "engine/animation/clip_player.h"
#include "engine/canvas/layout.h"
#include "features/leaderboard/popup_fake_leaderboard_result.h"
#include "ui/kit/kit.h"

namespace Qelv::FakeLeaderboard {
namespace {

using enum Clip::Channel;

constexpr const char* kOpenClip = "open";
/// When the lid bursts up.
constexpr float kBurst = 1.55f;

/// The chest rattles, swells and bursts open.
Clip Opening() {
    // Pairs of time and angle. There are three bouts of shaking, up to 5, then 9, then 4 degrees,
    // with rests between them. The last one is back at 0 by 1.5, just before the lid bursts at
    // 1.55.
    const Curve rattle{{0.2f, 0},  {0.3f, 5},   {0.4f, -5}, {0.5f, 0}, {0.75f, 0}, {0.83f, 8},  {0.91f, -8},
                       {0.99f, 9}, {1.07f, -9}, {1.15f, 0}, {1.3f, 0}, {1.36f, 4}, {1.42f, -4}, {1.5f, 0}};
    // The two pictures change places within 0.01 seconds at kBurst. The closed chest is by then
    // squashed to 0.82 of its height and 1.12 of its width, and the open one starts at 0.7 and
    // 1.15, so the change looks like one movement before it springs back to full size.
    return {1.9f,
            {{"closed", Angle, rattle},
             {"closed", ScaleY, {{1.2f, 1}, {kBurst, 0.82f}}},
             {"closed", ScaleX, {{1.2f, 1}, {kBurst, 1.12f}}},
             {"closed", Alpha, {{kBurst, 1}, {kBurst + 0.01f, 0}}},
             {"open", Alpha, {{kBurst, 0}, {kBurst + 0.01f, 1}}},
             {"open", ScaleY, {{kBurst, 0.7f}, {1.9f, 1, Ease::OutBack}}},
             {"open", ScaleX, {{kBurst, 1.15f}, {1.9f, 1, Ease::OutBack}}}}};
}

/// Each chest of the settings as a skin of the figure.
std::map<std::string, ClipPlayer::Skin> ChestSkins() {
    std::map<std::string, ClipPlayer::Skin> skins;
    for (const char* kind : {"wood", "silver", "gold", "legend"}) {
        // For "wood" this gives lb_chest_wood_closed and lb_chest_wood_open. The keys of the map
        // are the names that m_boxAnim_skins lists, so a kind renamed here must be renamed there.
        skins[kind] = {{"closed", Sprite(fmt::format("lb_chest_{}_closed", kind))},
                       {"open", Sprite(fmt::format("lb_chest_{}_open", kind))}};
    }
    return skins;
}

void BuildChest(PopupFakeLeaderboardResult& popup, const kit::Box& stage) {
    const auto figure = stage.Group("m_boxAnim", Vec2{420, 380});
    // The name has to match the part that the clip and the skins address, as does "open" below.
    popup.m_imgChestClose = figure.Picture("lb_chest_gold_closed", 380).Named("closed");
    popup.m_imgChestOpen = figure.Picture("lb_chest_gold_open", 340).Named("open");
    auto& chest = figure.Add<ClipPlayer>();
    chest.clips = {{kOpenClip, Opening()}};
    chest.skins = ChestSkins();
    popup.m_boxAnim = chest;
    // The same constant keys the clip above, so the name that IEOpenChest plays is one the figure
    // has.
    popup.m_boxAnim_AnimName = kOpenClip;
    // By a reward row's index, as the settings order their chests.
    popup.m_boxAnim_skins = {"legend", "gold", "gold", "silver", "silver", "wood", "legend"};
    // Starts hidden; IEOpenChest shows it when the chest belongs to the challenge.
    popup.m_imgChestPicture = stage.Picture("lb_week_0_4", 150).At(anchor::Top, {0, -10}).Hidden();
}

void BuildItems(PopupFakeLeaderboardResult& popup, const kit::Box& open) {
    const auto items = open.Grid({190, 200}, 4);
    // Kept so that the claim can switch the grid off before the views fly out of it.
    popup.m_layoutGroup = items.Get<engine::GridLayout>();
    // The "x1" is only a starting text: LoadReward writes the row's own count into the tile.
    const auto tile = [&](std::string_view picture) { return Ref<Node>(items.RewardTile(picture, "x1", 170)); };
    popup.m_rwGold = tile("coin");
    popup.m_rwWand = tile("helper_hint");
    popup.m_rwClean = tile("helper_clean");
    popup.m_rwFreeze = tile("helper_freeze");
    popup.m_rwRocket = tile("helper_rocket");
    popup.m_rwX2Gold = tile("booster_gold");
    popup.m_rwAddTime = tile("booster_time");
    popup.m_rwSuperWand = tile("booster_wand");
    popup.m_rwCard = tile("album");
    // The same nine views that LoadReward switches by count. ResetUI pairs them by position with
    // the resting places it recorded.
    popup.m_itemsAnim = {popup.m_rwGold,   popup.m_rwWand,    popup.m_rwClean,     popup.m_rwFreeze, popup.m_rwRocket,
                         popup.m_rwX2Gold, popup.m_rwAddTime, popup.m_rwSuperWand, popup.m_rwCard};
    // The same node as the first entry above, which is how the flight loop recognises the gold
    // view and passes over it.
    popup.m_itemsGold = popup.m_rwGold;
    // These tiles are in neither LoadReward's table nor m_itemsAnim, so loading or claiming a
    // reward leaves them hidden.
    const auto hidden = [&](std::string_view picture) {
        return Ref<Node>(items.RewardTile(picture, "x1", 170).Hidden());
    };
    popup.m_rwShuffle = hidden("helper_shuffle");
    popup.m_rwUndo = hidden("helper_undo");
    popup.m_rwHint = hidden("helper_bulb");
    popup.m_rwReturnTile = hidden("helper_return");
    popup.m_rwPictures = hidden("album");
}

// Stays hidden until IEOpenChallenge has filled it in.
void BuildChallenge(PopupFakeLeaderboardResult& popup, const kit::Box& dialog) {
    const auto challenge = dialog.Column().Named("m_panelChallenge").Hidden();
    popup.m_panelChallenge = challenge;
    popup.m_txtTitleChallenge = challenge.Label("Jan pictures", theme::Heading);
    popup.m_txtChallengeTitle =
        challenge.Label("Collect all four weekly pictures of the month to win its chest!", theme::Note).Size(760, 0);
    const auto tile = challenge.Group("m_imgTile", Vec2{800, 300});
    popup.m_imgTile = tile.Picture("lb_tile_fail", Vec2{800, 300}).Fill();
    const auto pictures = tile.Row(theme::SmallGap).At(anchor::Centre);
    // Four slots, to match kMonthPictures. Both lists grow together, so one index finds a week's
    // picture and its check mark.
    for (int i = 0; i < 4; ++i) {
        const auto slot = pictures.Group(fmt::format("m_imgPics{}", i), Vec2{180, 220});
        popup.m_imgPics.emplace_back(slot.Picture("lb_week_0_1", 170));
        popup.m_imgChecks.emplace_back(slot.Picture("icon_close", 72).At(anchor::BottomRight, {-10, 10}));
    }
    // Both messages are built, and IEOpenChallenge shows one of them, depending on whether all
    // four pictures are claimed.
    popup.m_objChallengeRewardGot = challenge.Label("All four found! The month's chest is yours.");
    popup.m_objChallengeRewardNextTime = challenge.Label("Find every week's picture to win next month's chest.");
    const auto confirm = challenge.Button("m_btnConfirmChallenge", theme::Green, "Okey");
    popup.m_btnConfirmChallenge = confirm;
    // The button's text is kept because it changes between "Claim" and "Okey" with the number of
    // pictures.
    popup.m_txtBtnChallengeClaim = confirm.label;
}

}  // namespace

void BuildView(PopupFakeLeaderboardResult& popup) {
    const auto dialog = kit::Dialog(popup, "Week's end", {.close = false, .frame = theme::Purple});
    // Kept because the two ways in set different titles: "Week's end" from Show and "Monthly
    // prize" from IEOpenChallenge.
    popup.m_txtTitleWeek = dialog.title;

    const auto week = dialog.Column().Named("m_panelResultWeek");
    popup.m_panelResultWeek = week;
    const auto rank = week.Group("rank", Vec2{400, 260});
    rank.Rays(420);
    // This panel and the next share the same spot, and Show turns on exactly one of them: the
    // badge for the first three places, the number for the others.
    const auto top = rank.Group("m_panelRankTop", Vec2{260, 260});
    popup.m_panelRankTop = top;
    popup.m_imgRankTop = top.Picture("lb_rank_1", 240);
    const auto other = rank.Group("m_panelRankOther", Vec2{300, 260});
    popup.m_panelRankOther = other;
    other.Picture("trophy", 220);
    popup.m_txtRankOther = other.Label("#4", theme::Display.Sized(100)).Size(300, 120).At(anchor::Bottom, {0, 40});
    const auto place = week.Row();
    place.Label("Your place", theme::Value);
    // Outside both rank panels, so the number is also readable beside a badge: place 2 shows its
    // badge above and "#2" here.
    popup.m_txtRankOther2 = place.Label("#4", theme::Value);
    const auto trophies = week.IconLabel("trophy", "0", theme::Value);
    trophies.Backed("pill");
    popup.m_txtStar = trophies.label;
    popup.m_obj_weekReceived = week.Label("Well played! Your chest is waiting.");
    popup.m_obj_weekNextTime = week.Label("Better luck next week!");
    const auto confirm = week.Button("m_btnConfirmResultWeek", theme::Green, "Claim");
    popup.m_btnConfirmResultWeek = confirm;
    popup.m_txtBtnClaim = confirm.label;

    const auto chest = dialog.Column().Named("m_panelChestAll").Hidden();
    popup.m_panelChestAll = chest;
    const auto stage = chest.Group("stage", Vec2{520, 380});
    stage.Rays(560);
    BuildChest(popup, stage);
    // Never shown by the popup's own code, but LoadReward sets its sprite together with the closed
    // chest's, so the field has to be filled.
    popup.m_imgChestClaim = stage.Picture("lb_chest_gold_closed", 10).Hidden();
    // Hidden on its own account as well as through its parent, so the prizes and the buttons stay
    // out of sight while the chest is still shaking.
    const auto open = chest.Column().Named("m_panelChestOpen").Hidden();
    popup.m_panelChestOpen = open;
    BuildItems(popup, open);
    // Hangs from the screen, not from the prize panel, so that panel's scaling from 0.6 to 1 does
    // not move the flight's target.
    popup.m_posAnim = dialog.screen.Group("m_posAnim", Vec2{10, 10}).At(anchor::Top, {0, -150});
    const auto buttons = open.Row();
    popup.m_btnGetX2 = buttons.AdButton("m_btnGetX2", "x2");
    popup.m_btnConfirmChestOpen = buttons.Button("m_btnConfirmChestOpen", theme::Green, "Claim");

    // Added to the same dialog, which lets the challenge reuse the chest column above.
    BuildChallenge(popup, dialog);
}

void BuildView(PopupPlayLeaderboard& popup) {
    const auto dialog = kit::Dialog(popup, "Leaderboard", {.frame = theme::Purple});
    dialog.Showcase("trophy", 320);
    dialog.Label("The weekly leaderboard is open! Every win earns a trophy. Climb the ranks for a chest of prizes.");
    popup.btnPlay = dialog.Button("btnPlay", theme::Green, "Let's go");
}

}  // namespace Qelv::FakeLeaderboard
