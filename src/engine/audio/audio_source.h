#pragma once

#include <string>
#include <string_view>

#include "engine/records/record.h"
#include "engine/scene/component.h"

namespace engine {

/// A baked sound, by value.
class AudioClip {
public:
    AudioClip() = default;
    /// Throws when there is no sound of that name.
    explicit AudioClip(std::string_view name);

    explicit operator bool() const { return !m_Name.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const { return m_Name; }
    /// Known without a sound device.
    float Length() const;

private:
    std::string m_Name;
};

ENGINE_DECLARE_CODEC(AudioClip);  // the sound's name; null for none

/// Plays one clip at a time. With no sound device it is silent, and the clip still ends on time. One played while the
/// device is still opening is heard from when it opens, if it hasn't ended by then.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    AudioClip clip;
    bool loop = false;

    /// Once a frame: starts, on a device that has just opened, what played before it.
    static void PlayWaiting();

    void Play();
    void Stop();
    bool IsPlaying() const;
    bool IsMuted() const { return m_IsMuted; }
    void SetMuted(bool isMuted);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

protected:
    void OnDisable() override { Stop(); }

private:
    double m_EndsAt = 0;
    float m_Volume = 1;
    bool m_IsMuted = false;
    bool m_IsStarted = false;
};

}  // namespace engine
