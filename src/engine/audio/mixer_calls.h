#pragma once

#include <SDL_mixer.h>

#include "engine/base/system_library.h"

namespace engine {

/// The sound mixer's calls that the game makes, the one place that names them: the library is opened beside the start
/// (it brings a few dozen codecs and sound servers with it), not before `main`.
struct MixerCalls {
    explicit MixerCalls(const SystemLibrary& library);

    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltGroup) HaltGroup;
    decltype(&Mix_GroupAvailable) GroupAvailable;
    decltype(&Mix_GroupOldest) GroupOldest;
    decltype(&Mix_GroupChannel) GroupChannel;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_VolumeMusic) VolumeMusic;
};

/// The mixer's library, by the name the system gives it.
LibraryCalls<MixerCalls>& MixerLibrary();

}  // namespace engine
