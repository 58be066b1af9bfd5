#pragma once

namespace engine {

/// The connection to the speakers; it must outlive the Runtime. Without one, or when the machine has no sound,
/// every AudioSource is silent.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    static bool IsOpen();
    static void SetPaused(bool isPaused);
};

}  // namespace engine
