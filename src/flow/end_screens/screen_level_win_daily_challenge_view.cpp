#include "engine/animation/clip_player.h"
#include "flow/end_screens/screen_level_win_daily_challenge.h"
#include "flow/end_screens/screen_new_end_game.h"
#include "ui/effects/celebration.h"
#include "ui/effects/mascot.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(ScreenLevelWinDailyChallenge& screen) {
    const auto root = kit::Screen(screen);
    AddPartyWall(root);
    const auto scene = root.Group("scene");
    AddSpotlight(scene, 1800);
    AddConfettiDrift(scene);
    const std::vector<Ref<ClipPlayer>> figures{AddGoodsRing(scene, {420, 300}), AddMascot(scene, Mood::Cheering, 700),
                                               AddDancingWords(scene, "COMPLETE!", 130).At(anchor::Centre, {0, 500})};
    // On a later node than its figures, as the mascot would else fall back to idling when it is enabled.
    scene.Group("director").Add<PanelEndGameScene>().anims = figures;
    screen.levelTxt = root.Ribbon("", theme::Red, 700).At(anchor::Centre, {0, 690});

    const auto buttons = root.Row().At(anchor::Centre, {0, -620});
    screen.btnMap = buttons.Button("btnMap", theme::Blue, "map", "Map");
    screen.btnNext = buttons.Button("btnNext", theme::Green, "Next");
}

}  // namespace Qelv
