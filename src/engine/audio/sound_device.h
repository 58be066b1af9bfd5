#pragma once

namespace engine {

/// The connection to the speakers; it must outlive the Runtime. Without one, or when the machine has no sound,
/// every AudioSource is silent. There is one at a time.
class SoundDevice {
public:
    /// Opens the speakers beside what follows; the first sound waits for them.
    SoundDevice();
    /// Opens nothing until Open, so that the start can choose when: a sound played before waits for it.
    struct Deferred {};
    explicit SoundDevice(Deferred);
    void Open();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Waits while the device is opening; false before Open.
    static bool IsOpen();
    /// True once, when the device has finished opening and is open; a FatalError then when the system has no mixer
    /// library, so that the start ends in one line.
    static bool HasJustOpened();
    /// Whether the device is still opening, without waiting.
    static bool IsOpening();
    static void SetPaused(bool isPaused);
};

}  // namespace engine
