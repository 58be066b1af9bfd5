/*
 * Checks sound sources with and without an open device, the muting of standard error, and the
 * loading of shared libraries by name. Sources keep their own account of what is playing, so clip
 * timing can be tested with no device at all. The device test goes further and asks the mixer
 * library itself what is sounding. The muting test swaps the process's real error descriptor for a
 * file and puts it back afterwards.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/base/error_stream.h"
#include "engine/base/failure.h"
#include "engine/base/system_library.h"
#include "engine/scene/scene.h"
#include "engine_test.h"

namespace engine {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, WithoutADeviceAClipEndsOnTimeAndALoopGoesOn) {
    AudioSource& source = Scene::Create("speaker").Add<AudioSource>();
    for (const char* name : {"win", "background"}) {
        source.clip = AudioClip(name);
        // The waits below end 0.1 seconds before and after the clip's end, so a length too short
        // would make them meaningless.
        ASSERT_THAT(source.clip.Length(), testing::AllOf(testing::Gt(0.3f), testing::Lt(200))) << name;
        source.Play();
        Wait(source.clip.Length() - 0.1f);
        EXPECT_TRUE(source.IsPlaying());
        Wait(0.2f);
        EXPECT_FALSE(source.IsPlaying());
    }
    source.loop = true;
    source.Play();
    // The source still holds the last clip of the loop above. Its length is under 200 seconds, so
    // 1000 seconds go well past its end.
    runtime.SkipRealTime(1000);
    EXPECT_TRUE(source.IsPlaying());
    source.node().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(FromJson<AudioClip>("\"no_such_sound\""), JsonError);
}

// The device opens beside the start, so the home screen's music is asked for before there are speakers to play it.
TEST_F(AudioTest, WhatPlaysWhileTheDeviceOpensIsHeardOnceItHasOpened) {
    // SDL reads this when the audio device opens, so it must be set before Open(). The dummy
    // driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundDevice sound(SoundDevice::Deferred{});
    AudioSource& music = Scene::Create("music").Add<AudioSource>();
    music.clip = AudioClip("background");
    music.loop = true;
    music.Play();
    // This source and the next withdraw their requests before the device opens, one by stopping
    // and one by losing its node. Neither may be heard later.
    AudioSource& stopped = Scene::Create("stopped").Add<AudioSource>();
    stopped.clip = AudioClip("win");
    stopped.Play();
    stopped.Stop();
    AudioSource& gone = Scene::Create("gone").Add<AudioSource>();
    gone.clip = AudioClip("win");
    gone.Play();
    gone.node().Destroy();
    Wait(0.1f);
    // The window may be minimised and restored before the start asks for the speakers.
    EXPECT_FALSE(SoundDevice::IsOpen());
    SoundDevice::SetPaused(true);
    SoundDevice::SetPaused(false);

    sound.Open();
    ASSERT_TRUE(SoundDevice::IsOpen());
    const SystemLibrary mixer("libSDL2_mixer-2.0.so.0");
    int (*playingMusic)() = nullptr;
    int (*playingEffects)(int) = nullptr;
    // IsPlaying() is true without a device as well, so only the mixer can show that the music has
    // really started.
    mixer.Find(playingMusic, "Mix_PlayingMusic");
    mixer.Find(playingEffects, "Mix_Playing");
    EXPECT_FALSE(playingMusic());
    // Opening doesn't start the waiting music by itself; that happens as frames run.
    Wait(0.1f);
    EXPECT_TRUE(playingMusic());
    EXPECT_TRUE(music.IsPlaying());
    // Passing -1 to Mix_Playing counts the busy channels, so 0 proves that neither withdrawn
    // effect was started.
    EXPECT_EQ(playingEffects(-1), 0);
    music.Stop();
    unsetenv("SDL_AUDIODRIVER");
}

// The sound library is kept quiet while it opens on a thread of its own, as the game is built beside it.
TEST(MutedErrorStream, KeepsTheLibrariesQuietButNotTheLog) {
    const std::string path = testing::TempDir() + "errors.txt";
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    // Text still buffered must go to the old stream before the descriptor is replaced.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file, STDERR_FILENO);
    // Standard error now refers to the same open file, so this descriptor is no longer needed.
    close(file);
    {
        const MutedErrorStream muted;
        std::fputs("complaint\n", stderr);
        WriteToErrorStream("kept\n");
    }
    WriteToErrorStream("after\n");
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::stringstream written;
    written << std::ifstream(path).rdbuf();
    EXPECT_EQ(written.str(), "kept\nafter\n");
}

struct NoCalls {
    // The default below sets missing to null before this body runs, so the lookup starts from a
    // null pointer.
    explicit NoCalls(const SystemLibrary& library) { library.Find(missing, "no_such_call"); }
    void (*missing)() = nullptr;
};

TEST(SystemLibrary, AMissingLibraryOrCallFailsEveryUseInOneLineNamingIt) {
    LibraryCalls<NoCalls> absent("libno-such-library.so.0");
    // Loading ahead doesn't throw for an absent library; the failure is kept until Get() is
    // called.
    absent.LoadAhead();
    // The second round shows that the failure is repeated and not reported just once.
    for (int use = 0; use < 2; ++use) {
        try {
            absent.Get();
            ADD_FAILURE() << "an absent library loaded";
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Cannot load libno-such-library.so.0"));
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
    LibraryCalls<NoCalls> lacking("libc.so.6");
    EXPECT_THROW(
        try { lacking.Get(); } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("libc.so.6 has no no_such_call"));
            throw;
        },
        FatalError);
}

}  // namespace
}  // namespace engine
