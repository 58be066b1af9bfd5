/*
 * Plays a source's clip through SDL_mixer while the source itself goes by the clock, so a clip
 * ends on time with or without a device. Play stops what came before, notes the end time, then
 * hands the clip to Mixer or, while the device is opening, puts the source on the Waiting list
 * that PlayWaiting empties. Later calls find an effect by the instance id its channel is tagged
 * with.
 */
#include "engine/audio/audio_source.h"

#include <map>
#include <vector>

#include "engine/audio/mixer_calls.h"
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
    /// Null without a sound device, and while it is still opening.
    static Mixer* Find() { return !SoundDevice::IsOpening() && SoundDevice::IsOpen() ? &RunLocal<Mixer>() : nullptr; }
    static const MixerCalls& Calls() { return MixerLibrary().Get(); }

    void Play(int source, const AudioClip& clip, bool loop, int volume) {
        const std::string file = FindSoundFile(clip.Name());
        const bool isPlaying =
            IsMusicFile(file) ? PlayMusic(source, file, loop, volume) : PlayEffect(source, file, loop, volume);
        if (!isPlaying) Log::Warning(fmt::format("Could not play {}: {}", file, SDL_GetError()));
    }

    void Stop(int source) {
        Calls().HaltGroup(source);
        // Freeing the music also stops it; the check keeps one source from stopping another's
        // piece.
        if (source == m_MusicSource) m_Music.reset();
    }

    void SetVolume(int source, int volume) const {
        // The oldest channel is -1 when the source has none playing, and SDL_mixer would take -1
        // as every channel.
        if (const int channel = Calls().GroupOldest(source); channel >= 0) Calls().Volume(channel, volume);
        if (source == m_MusicSource) Calls().VolumeMusic(volume);
    }

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const { Calls().FreeChunk(effect); }
        void operator()(Mix_Music* music) const { Calls().FreeMusic(music); }
    };

    bool PlayMusic(int source, const std::string& file, bool loop, int volume) {
        // There is one piece of music at a time: a new one replaces the old, whichever source
        // started it.
        m_Music.reset(Calls().LoadMUS(Assets::Path(file).c_str()));
        m_MusicSource = source;
        Calls().VolumeMusic(volume);
        return m_Music && Calls().PlayMusic(m_Music.get(), loop ? -1 : 0) == 0;
    }

    bool PlayEffect(int source, const std::string& file, bool loop, int volume) {
        // An effect is loaded once and kept. A failed load leaves an empty entry, so the next play
        // tries again.
        auto& effect = m_Effects[file];
        if (!effect) effect.reset(Calls().LoadWAV(Assets::Path(file).c_str()));
        if (!effect) return false;
        const int idle = Calls().GroupAvailable(-1);
        // With no channel idle, the one playing longest is cut off, and its new tag takes it from
        // the source that had it.
        const int channel = idle >= 0 ? idle : Calls().GroupOldest(-1);
        Calls().GroupChannel(channel, source);
        Calls().Volume(channel, volume);
        return Calls().PlayChannel(channel, effect.get(), loop ? -1 : 0) >= 0;
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_Effects;
    std::unique_ptr<Mix_Music, Free> m_Music;
    std::optional<int> m_MusicSource;
};

/// The sources that started while the sound device was still opening, to be heard as soon as it is open.
std::vector<AudioSource*>& Waiting() {
    // These are raw pointers, so Stop and the destructor must take their source out.
    static std::vector<AudioSource*> sources;
    return sources;
}

int MixerVolume(const AudioSource& source) {
    // Muting leaves the stored volume alone; unmuted, 0.5 comes to 64 of 128.
    return source.IsMuted() ? 0 : RoundToInt(source.Volume() * MIX_MAX_VOLUME);
}

}  // namespace

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    m_IsStarted = true;
    m_EndsAt = loop ? INFINITY : Time::RealSinceStart() + clip.Length();
    if (Mixer* mixer = Mixer::Find()) {
        mixer->Play(InstanceId(), clip, loop, MixerVolume(*this));
    } else if (SoundDevice::IsOpening()) {
        Waiting().push_back(this);
    }
}

void AudioSource::PlayWaiting() {
    if (!SoundDevice::HasJustOpened()) {
        if (!SoundDevice::IsOpening()) Waiting().clear();
        return;
    }
    for (AudioSource* source : std::exchange(Waiting(), {})) {
        Mixer* mixer = Mixer::Find();
        // A clip whose time ran out while the device was opening stays unheard.
        if (mixer && source->IsPlaying())
            mixer->Play(source->InstanceId(), source->clip, source->loop, MixerVolume(*source));
    }
}

AudioSource::~AudioSource() {
    std::erase(Waiting(), this);
}

void AudioSource::Stop() {
    if (!m_IsStarted) return;
    m_IsStarted = false;
    std::erase(Waiting(), this);
    if (Mixer* mixer = Mixer::Find()) mixer->Stop(InstanceId());
}

bool AudioSource::IsPlaying() const {
    return m_IsStarted && Time::RealSinceStart() < m_EndsAt;
}

void AudioSource::SetMuted(bool isMuted) {
    m_IsMuted = isMuted;
    // Sends the stored volume again, which MixerVolume turns into 0 while muted.
    SetVolume(m_Volume);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    if (Mixer* mixer = Mixer::Find()) mixer->SetVolume(InstanceId(), MixerVolume(*this));
}

}  // namespace engine
