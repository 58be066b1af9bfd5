#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;

/// On a machine with no sound card the system's library prints a page of complaints by itself.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (m_Saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrorStream() {
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }

private:
    int m_Saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace

SoundDevice::SoundDevice() {
    const MutedErrorStream muted;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) Mix_AllocateChannels(kVoices);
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
