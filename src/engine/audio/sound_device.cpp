#include "engine/audio/sound_device.h"

#include <SDL.h>

#include <future>

#include "engine/audio/mixer_calls.h"
#include "engine/base/error_stream.h"
#include "engine/base/log.h"
#include "engine/base/spare_threads.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;

/// Whether the speakers opened, while a device lives; a sound played before waits for it.
std::promise<bool> s_Opened;
std::shared_future<bool> s_Opening;
Beside<void> s_Worker;
bool s_IsTaken = false;

bool OpenSpeakers() {
    const MixerCalls& mixer = MixerLibrary().Get();
    const MutedErrorStream muted;
    if (mixer.OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) return false;
    mixer.AllocateChannels(kVoices);
    return true;
}

bool OpenOrSay() {
    const bool isOpen = OpenSpeakers();
    if (!isOpen) Log::Info("No sound device was found; the game is silent.");
    return isOpen;
}

}  // namespace

SoundDevice::SoundDevice(Deferred) {
    // The library's own setup runs here, on the main thread, where it must.
    SDL_Init(0);
    s_Opened = {};
    s_Opening = s_Opened.get_future().share();
    s_IsTaken = false;
}

SoundDevice::SoundDevice() : SoundDevice(Deferred{}) {
    Open();
}

// Loading the mixer and opening the speakers take several milliseconds, so they happen beside the start, on a thread
// made before: making one waits while another thread loads a library, as the network's may at this moment.
void SoundDevice::Open() {
    if (s_Worker.valid()) return;
    s_Worker = SpareThreads::Run([] {
        try {
            s_Opened.set_value(OpenOrSay());
        } catch (...) {
            s_Opened.set_exception(std::current_exception());
        }
        // The library keeps its error text per thread, freed only for threads of its own making.
        SDL_TLSCleanup();
    });
}

SoundDevice::~SoundDevice() {
    if (s_Worker.valid()) {
        s_Worker.wait();
    } else {
        s_Opened.set_value(false);
    }
    try {
        const MixerCalls& mixer = MixerLibrary().Get();
        if (s_Opening.get()) mixer.CloseAudio();
        mixer.Quit();
    } catch (...) {
        // The library is missing, which whoever asked for sound was told.
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_Worker = {};
    s_Opening = {};
}

bool SoundDevice::IsOpen() {
    // Before Open there is nothing to wait for, and waiting would never end.
    if (!s_Opening.valid() || !s_Worker.valid()) return false;
    try {
        return s_Opening.get();
    } catch (...) {
        return false;
    }
}

bool SoundDevice::HasJustOpened() {
    if (s_IsTaken || !s_Opening.valid() || IsOpening()) return false;
    s_IsTaken = true;
    return s_Opening.get();
}

bool SoundDevice::IsOpening() {
    return s_Opening.valid() && s_Opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void SoundDevice::SetPaused(bool isPaused) {
    if (!IsOpen()) return;
    const MixerCalls& mixer = MixerLibrary().Get();
    isPaused ? mixer.Pause(-1) : mixer.Resume(-1);
    isPaused ? mixer.PauseMusic() : mixer.ResumeMusic();
}

}  // namespace engine
