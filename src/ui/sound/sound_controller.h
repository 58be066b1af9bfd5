#pragma once

#include "core/base_behaviour.h"
#include "ui/sound/sound_config.h"

namespace Qelv {

/// A clip and whether it repeats.
struct AudioInfo {
    AudioInfo(AudioClip clip, bool isLoop = false) : clip(std::move(clip)), isLoop(isLoop) {}

    AudioClip clip;
    bool isLoop;
};

/// Plays effects and music from two pools of sources, and follows the player's sound and music switches.
class SoundController : public BaseController<SoundController>,
                        public IEventListener,
                        public IEventAwake,
                        public IEventStart {
public:
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override;

    /// On a free source, so effects overlap.
    void PlaySound(const AudioInfo& info);
    /// On the one source that holds this clip; a clip that is playing starts again only with `isReplay`.
    void PlayOne(const AudioInfo& info, bool isReplay);
    void PlayMusic(const AudioInfo& info, bool isReplay);
    void Play(AudioSource& source);
    void SetMuteAll(bool isMute);
    void SetMuteAllMusic(bool isMute);

    AudioSource& GetSource(const AudioInfo& info, bool isOnlyOne);
    AudioSource& GetSourceMusic(const AudioInfo& info, bool isOnlyOne);
    AudioSource& CreateAudio();
    AudioSource& CreateAudioMusic();

private:
    void PlayBackground();

    std::vector<Ref<AudioSource>> m_ListAudio, m_ListMusic;
};

}  // namespace Qelv
