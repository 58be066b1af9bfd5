/*
 * Builds the two celebration screens and collects their animated figures. Both BuildView overloads
 * start with AddStage for the shared backdrop and then add their own figures to it. Each figure
 * goes into screen.anims, the list that the screen walks to start and stop them.
 */
#include "engine/animation/clip_player.h"
#include "flow/end_screens/screen_new_end_game.h"
#include "ui/effects/celebration.h"
#include "ui/effects/mascot.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

kit::Box AddStage(ScreenNewEndGame& screen) {
    const auto stage = kit::Screen(screen);
    AddPartyWall(stage);
    AddSpotlight(stage, 2100).At(anchor::Centre, {0, -80});
    screen.anims.push_back(AddBunting(stage, 170));
    screen.btnSkip = stage.TextButton("btnSkip", "Skip", theme::Number).At(anchor::Bottom, {0, 260});
    return stage;
}

kit::Box AddTrophy(const kit::Box& stage) {
    using enum Clip::Channel;
    const auto figure = stage.Group("prize", Vec2(1));
    // The clip tracks find the picture by the name "cup", so the two must stay the same.
    figure.Picture("trophy_big", 520).Named("cup").Sparkles(Vec2(600));
    const Clip start{0.9f,
                     {{"cup", Scale, {{0, 0}, {0.5f, 1, Ease::OutBack}}},
                      {"cup", Angle, {{0, -40}, {0.45f, 10}, {0.7f, -5}, {0.9f, 0}}}}};
    // First and last keys are both 0, so a repeat joins without a jump. The start clip ends at
    // full scale and angle 0, so idle can take over from it unnoticed.
    const Clip idle{1.6f, {{"cup", Y, {{0, 0}, {0.8f, 22}, {1.6f, 0}}}}};
    figure.Add<ClipPlayer>().clips = {{"start", start}, {"idle", idle}};
    return figure;
}

}  // namespace

void BuildView(ScreenNewEndGame& screen) {
    const auto stage = AddStage(screen);
    screen.anims.push_back(AddStars(stage).At(anchor::Centre, {0, 380}));
    screen.anims.push_back(AddTrophy(stage).At(anchor::Centre, {0, -100}));
    screen.anims.push_back(AddDancingWords(stage, "GREAT JOB!", 156).At(anchor::Centre, {0, -520}));
}

void BuildView(ScreenNewEndGameV2& screen) {
    const auto stage = AddStage(screen);
    screen.anims.push_back(AddStars(stage).At(anchor::Centre, {0, 420}));
    screen.anims.push_back(AddMascot(stage, Mood::Cheering, 760).At(anchor::Centre, {0, -160}));
    screen.anims.push_back(AddDancingWords(stage, "WELL DONE!", 156).At(anchor::Centre, {0, -670}));
}

}  // namespace Qelv
