#include "features/leaderboard/popup_fake_leaderboard_result.h"
#include "ui/kit/kit.h"

namespace Qelv::FakeLeaderboard {

void BuildView(PopupFakeLeaderboardResult& popup) {
    const auto dialog = kit::Dialog(popup, "Week's end", {.close = false, .frame = theme::Purple});
    popup.m_txtTitleWeek = dialog.title;

    const auto week = dialog.Column().Named("m_panelResultWeek");
    popup.m_panelResultWeek = week;
    const auto rank = week.Group("rank", Vec2{400, 260});
    rank.Rays(420);
    const auto top = rank.Group("m_panelRankTop", Vec2{260, 260});
    popup.m_panelRankTop = top;
    popup.m_imgRankTop = top.Picture("lb_rank_1", 240);
    const auto other = rank.Group("m_panelRankOther", Vec2{300, 260});
    popup.m_panelRankOther = other;
    other.Picture("trophy", 220);
    popup.m_txtRankOther = other.Label("#4", theme::Display.Sized(100)).Size(300, 120).At(anchor::Bottom, {0, 40});
    const auto place = week.Row();
    place.Label("Your place", theme::Value);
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
    popup.m_imgChestClose = stage.Picture("lb_chest_gold_closed", 380);
    popup.m_imgChestOpen = stage.Picture("lb_chest_gold_open", 340).Hidden();
    popup.m_imgChestClaim = stage.Picture("lb_chest_gold_closed", 10).Hidden();
    const auto open = chest.Column().Named("m_panelChestOpen").Hidden();
    popup.m_panelChestOpen = open;
    const auto items = open.Grid({190, 200}, 4);
    const char* pictures[] = {"coin",         "helper_hint",  "helper_clean", "helper_freeze", "helper_rocket",
                              "booster_gold", "booster_time", "booster_wand", "album"};
    for (const char* picture : pictures) popup.m_itemsAnim.push_back(items.RewardTile(picture, "x1", 170));
    popup.m_posAnim = dialog.screen.Group("m_posAnim", Vec2{10, 10}).At(anchor::Top, {0, -150});
    const auto buttons = open.Row();
    popup.m_btnGetX2 = buttons.AdButton("m_btnGetX2", "x2");
    popup.m_btnConfirmChestOpen = buttons.Button("m_btnConfirmChestOpen", theme::Green, "Claim");
}

void BuildView(PopupPlayLeaderboard& popup) {
    const auto dialog = kit::Dialog(popup, "Leaderboard", {.frame = theme::Purple});
    dialog.Showcase("trophy", 320);
    dialog.Label("The weekly leaderboard is open! Every win earns a trophy. Climb the ranks for a chest of prizes.");
    popup.btnPlay = dialog.Button("btnPlay", theme::Green, "Let's go");
}

}  // namespace Qelv::FakeLeaderboard
