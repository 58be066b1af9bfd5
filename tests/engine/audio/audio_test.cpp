#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine_test.h"

namespace engine {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, WithoutADeviceAClipEndsOnTimeAndALoopGoesOn) {
    AudioSource& source = Scene::Create("speaker").Add<AudioSource>();
    for (const char* name : {"win", "background"}) {
        source.clip = AudioClip(name);
        ASSERT_THAT(source.clip.Length(), testing::AllOf(testing::Gt(0.3f), testing::Lt(200))) << name;
        source.Play();
        Wait(source.clip.Length() - 0.1f);
        EXPECT_TRUE(source.IsPlaying());
        Wait(0.2f);
        EXPECT_FALSE(source.IsPlaying());
    }
    source.loop = true;
    source.Play();
    runtime.SkipRealTime(1000);
    EXPECT_TRUE(source.IsPlaying());
    source.node().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(FromJson<AudioClip>("\"no_such_sound\""), JsonError);
}

}  // namespace
}  // namespace engine
