/*
 * Plays sounds and music through two growing pools of sources, one for each setting. Game events
 * either choose a clip to play or mute and unmute a whole pool. A play request finds a source in
 * its pool or adds one, then PlayOn loads the clip and starts it if the player's setting allows.
 */
#include "ui/sound/sound_controller.h"

#include "core/core.h"

namespace Qelv {
namespace {

using Sources = std::vector<Ref<AudioSource>>;

/// The source that holds the clip, or with `isOnlyOne` off any that is silent.
AudioSource* FindSource(const Sources& pool, const AudioInfo& info, bool isOnlyOne) {
    for (AudioSource& source : pool) {
        // Matching by clip brings back the same source even while it plays, which lets PlayOn
        // restart it or leave it alone. Matching by silence lets the same sound overlap itself.
        if (isOnlyOne ? source.clip == info.clip : !source.IsPlaying()) return &source;
    }
    return nullptr;
}

AudioSource& AddSource(Sources& pool, Node& parent) {
    return pool.emplace_back(Shared::Config().audioTemplate.Instantiate(&parent).Get<AudioSource>());
}

void PlayOn(AudioSource& source, const AudioInfo& info, bool isReplay, bool isTurnedOn) {
    if (source.IsPlaying() && !isReplay) return;
    source.Stop();
    source.clip = info.clip;
    source.loop = info.isLoop;
    // The clip is set even when the setting is off, so a later search by clip finds this source
    // instead of adding another.
    if (isTurnedOn) source.Play();
}

}  // namespace

void SoundController::BehaviourStart() {
    PlayBackground();
}

void SoundController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    namespace Events = EventList::GamePlay;
    if (gameEvent == Events::ON_SOUND_SETTING) {
        // The event says whether sound is on, the opposite of mute.
        SetMuteAll(!param.p0.AsBool().value());
    } else if (gameEvent == Events::ON_MUSIC_SETTING) {
        const bool isOn = param.p0.AsBool().value();
        SetMuteAllMusic(!isOn);
        // Unmuting is not enough, as music asked for while the setting was off was never started.
        // PlayMusic reads the player data, so the new setting must be stored there before this
        // event is raised.
        if (isOn) PlayBackground();
    } else if (gameEvent == Events::LEVEL_WIN) {
        PlaySound(Config().soundConfig->win);
    } else if (gameEvent == Events::LEVEL_LOSE) {
        PlaySound(Config().soundConfig->lose);
    } else if (gameEvent == Events::ON_CLICK_BUTTON) {
        PlaySound(Config().soundConfig->clickButon);
    }
}

void SoundController::PlayBackground() {
    // Looped, and with replay on, so each call starts the music afresh.
    PlayMusic({Config().soundConfig->background, true}, true);
}

void SoundController::PlaySound(const AudioInfo& info) {
    PlayOn(GetSource(info, false), info, false, PlayerData().isSoundTurnOn);
}

void SoundController::PlayOne(const AudioInfo& info, bool isReplay) {
    PlayOn(GetSource(info, true), info, isReplay, PlayerData().isSoundTurnOn);
}

void SoundController::PlayMusic(const AudioInfo& info, bool isReplay) {
    PlayOn(GetSourceMusic(info, true), info, isReplay, PlayerData().isMusicTurnOn);
}

void SoundController::Play(AudioSource& source) {
    if (PlayerData().isSoundTurnOn) source.Play();
}

void SoundController::SetMuteAll(bool isMute) {
    // Reaches only the sources that exist now; for later ones the check of the setting in PlayOn
    // keeps them silent.
    for (AudioSource& source : m_ListAudio) source.SetMuted(isMute);
}

void SoundController::SetMuteAllMusic(bool isMute) {
    for (AudioSource& source : m_ListMusic) source.SetMuted(isMute);
}

AudioSource& SoundController::GetSource(const AudioInfo& info, bool isOnlyOne) {
    AudioSource* found = FindSource(m_ListAudio, info, isOnlyOne);
    return found ? *found : CreateAudio();
}

AudioSource& SoundController::GetSourceMusic(const AudioInfo& info, bool isOnlyOne) {
    AudioSource* found = FindSource(m_ListMusic, info, isOnlyOne);
    return found ? *found : CreateAudioMusic();
}

AudioSource& SoundController::CreateAudio() {
    return AddSource(m_ListAudio, node());
}

AudioSource& SoundController::CreateAudioMusic() {
    return AddSource(m_ListMusic, node());
}

}  // namespace Qelv
