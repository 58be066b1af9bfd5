/*
 * Fills a table of function pointers with SDL_mixer's calls, each looked up by its exported name
 * in the library that MixerLibrary holds.
 */
#include "engine/audio/mixer_calls.h"

namespace engine {

// A new call needs both a field in the struct and a line here; the name is a plain string, so the
// compiler can't check it against the field.
MixerCalls::MixerCalls(const SystemLibrary& library) {
    library.Find(OpenAudio, "Mix_OpenAudio");
    library.Find(AllocateChannels, "Mix_AllocateChannels");
    library.Find(CloseAudio, "Mix_CloseAudio");
    library.Find(Quit, "Mix_Quit");
    library.Find(Pause, "Mix_Pause");
    library.Find(Resume, "Mix_Resume");
    library.Find(PauseMusic, "Mix_PauseMusic");
    library.Find(ResumeMusic, "Mix_ResumeMusic");
    library.Find(LoadMUS, "Mix_LoadMUS");
    library.Find(LoadWAV, "Mix_LoadWAV");
    library.Find(FreeMusic, "Mix_FreeMusic");
    library.Find(FreeChunk, "Mix_FreeChunk");
    library.Find(PlayMusic, "Mix_PlayMusic");
    library.Find(PlayChannel, "Mix_PlayChannel");
    library.Find(HaltGroup, "Mix_HaltGroup");
    library.Find(GroupAvailable, "Mix_GroupAvailable");
    library.Find(GroupOldest, "Mix_GroupOldest");
    library.Find(GroupChannel, "Mix_GroupChannel");
    library.Find(Volume, "Mix_Volume");
    library.Find(VolumeMusic, "Mix_VolumeMusic");
}

LibraryCalls<MixerCalls>& MixerLibrary() {
    // Made on the first call, once even if two threads arrive together.
    static LibraryCalls<MixerCalls> library("libSDL2_mixer-2.0.so.0");
    return library;
}

}  // namespace engine
