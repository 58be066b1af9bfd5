/*
 * Steps an engine through measured waits and checks what clips and a particle burst leave behind.
 * The clip fixture builds both clips by hand on one child, lid, and counts completion calls; the
 * particle test watches its component through a Ref, which turns false once the node is gone.
 */
#include "engine/animation/clip_player.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine_test.h"

namespace engine {
namespace {

class ClipPlayerTest : public EngineTest {
protected:
    ClipPlayerTest() {
        player.clips["open"] = {0.5f, {{"lid", Clip::Channel::Y, {{0, 0}, {0.5f, 40}}}}};
        player.clips["idle"] = {0.25f, {{"lid", Clip::Channel::Scale, {{0, 1}, {0.25f, 2}}}}};
    }

    ClipPlayer& player = Scene::Create("chest").Add<ClipPlayer>();
    Node& lid = player.node().AddChild("lid").SetAnchoredPosition({0, 10});
    int completions = 0;
};

TEST_F(ClipPlayerTest, AClipEndsOnceOnItsLastPoseAndLeavesOtherChannelsAlone) {
    player.Play("open", false, [&] { ++completions; });
    Wait(0.4f);
    EXPECT_EQ(completions, 0);
    lid.SetAnchoredPosition({7, lid.AnchoredPosition().y});
    Wait(2);
    EXPECT_EQ(completions, 1);
    // The Y track adds to the resting place: 10 plus the last key's 40 gives 50, while the x of 7
    // set during playback stays. Stop then takes the offset off again.
    EXPECT_EQ(lid.AnchoredPosition(), Vec2(7, 50));
    player.Stop();
    EXPECT_EQ(lid.AnchoredPosition(), Vec2(7, 10));
    EXPECT_ANY_THROW(player.Play("dance"));
}

TEST_F(ClipPlayerTest, ACompletionMayStartALoopThatReportsEveryPass) {
    player.Play("open", false, [&] { player.Play("idle", true, [&] { ++completions; }); });
    // The first clip takes 0.5 s, which leaves 0.9 s for passes of 0.25 s: three are complete and
    // a fourth is under way.
    Wait(1.4f);
    EXPECT_EQ(player.Current(), "idle");
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(lid.AnchoredPosition().y, 10);
    EXPECT_LE(lid.LocalScale().x, 2);
}

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, ABurstOutlivesItsCycleThenDestroysItsNode) {
    const Ref<Particles> burst = Scene::Create("burst").Add<Particles>(
        ParticleStyle{.burst = 5, .duration = 0.1f, .life = {1}, .destroyWhenDone = true});
    Wait(0.9f);
    ASSERT_TRUE(burst && burst->IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(burst);
}

}  // namespace
}  // namespace engine
