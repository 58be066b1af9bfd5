#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>

#include <map>

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_file.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// The audible side of the sources. A channel is tagged with the instance id of the source that started it.
class Mixer {
public:
    /// Null without a sound device.
    static Mixer* Find() { return SoundDevice::IsOpen() ? &RunLocal<Mixer>() : nullptr; }

    void Play(int source, const AudioClip& clip, bool loop, int volume) {
        const std::string file = FindSoundFile(clip.Name());
        const bool isPlaying =
            IsMusicFile(file) ? PlayMusic(source, file, loop, volume) : PlayEffect(source, file, loop, volume);
        if (!isPlaying) Log::Warning(fmt::format("Could not play {}: {}", file, Mix_GetError()));
    }

    void Stop(int source) {
        Mix_HaltGroup(source);
        if (source == m_MusicSource) m_Music.reset();
    }

    void SetVolume(int source, int volume) const {
        if (const int channel = Mix_GroupOldest(source); channel >= 0) Mix_Volume(channel, volume);
        if (source == m_MusicSource) Mix_VolumeMusic(volume);
    }

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    bool PlayMusic(int source, const std::string& file, bool loop, int volume) {
        m_Music.reset(Mix_LoadMUS(Assets::Path(file).c_str()));
        m_MusicSource = source;
        Mix_VolumeMusic(volume);
        return m_Music && Mix_PlayMusic(m_Music.get(), loop ? -1 : 0) == 0;
    }

    bool PlayEffect(int source, const std::string& file, bool loop, int volume) {
        auto& effect = m_Effects[file];
        if (!effect) effect.reset(Mix_LoadWAV(Assets::Path(file).c_str()));
        if (!effect) return false;
        const int idle = Mix_GroupAvailable(-1);
        const int channel = idle >= 0 ? idle : Mix_GroupOldest(-1);
        Mix_GroupChannel(channel, source);
        Mix_Volume(channel, volume);
        return Mix_PlayChannel(channel, effect.get(), loop ? -1 : 0) >= 0;
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_Effects;
    std::unique_ptr<Mix_Music, Free> m_Music;
    std::optional<int> m_MusicSource;
};

int MixerVolume(const AudioSource& source) {
    return source.IsMuted() ? 0 : RoundToInt(source.Volume() * MIX_MAX_VOLUME);
}

}  // namespace

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    m_IsStarted = true;
    m_EndsAt = loop ? INFINITY : Time::RealSinceStart() + clip.Length();
    if (Mixer* mixer = Mixer::Find()) mixer->Play(InstanceId(), clip, loop, MixerVolume(*this));
}

void AudioSource::Stop() {
    if (!m_IsStarted) return;
    m_IsStarted = false;
    if (Mixer* mixer = Mixer::Find()) mixer->Stop(InstanceId());
}

bool AudioSource::IsPlaying() const {
    return m_IsStarted && Time::RealSinceStart() < m_EndsAt;
}

void AudioSource::SetMuted(bool isMuted) {
    m_IsMuted = isMuted;
    SetVolume(m_Volume);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    if (Mixer* mixer = Mixer::Find()) mixer->SetVolume(InstanceId(), MixerVolume(*this));
}

}  // namespace engine
