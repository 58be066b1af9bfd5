#pragma once

struct _SDL_Haptic;

namespace platform {

/// Rumbles the first attached device that can. With none, or with no window, a pulse is only counted.
class Vibrator {
public:
    explicit Vibrator(bool useDevice) : m_ShouldSearch(useDevice) {}
    ~Vibrator();
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;

    /// Strength runs from 0 to 1.
    void Vibrate(int milliseconds, float strength = 1);
    void Cancel();
    int PulseCount() const { return m_PulseCount; }

private:
    void FindDevice();

    bool m_ShouldSearch;
    bool m_OwnsSubsystem = false;
    _SDL_Haptic* m_Device = nullptr;
    int m_PulseCount = 0;
};

}  // namespace platform
