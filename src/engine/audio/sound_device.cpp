#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;

}  // namespace

SoundDevice::SoundDevice() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
        Mix_AllocateChannels(kVoices);
    } else {
        Log::Info(fmt::format("Playing without sound: {}", Mix_GetError()));
    }
}

SoundDevice::~SoundDevice() {
    if (IsOpen()) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDevice::IsOpen() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

void SoundDevice::SetPaused(bool isPaused) {
    if (!IsOpen()) return;
    isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
    isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace engine
