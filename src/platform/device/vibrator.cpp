#include "platform/device/vibrator.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace platform {

Vibrator::~Vibrator() {
    if (!m_OwnsSubsystem || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
    if (m_Device) SDL_HapticClose(m_Device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Vibrator::Vibrate(int milliseconds, float strength) {
    if (milliseconds <= 0) return;
    ++m_PulseCount;
    // Searching is slow enough to keep out of the start, and a player with vibration off never needs it.
    if (std::exchange(m_ShouldSearch, false)) FindDevice();
    if (m_Device) SDL_HapticRumblePlay(m_Device, std::clamp(strength, 0.0f, 1.0f), milliseconds);
}

void Vibrator::Cancel() {
    if (m_Device) SDL_HapticRumbleStop(m_Device);
}

void Vibrator::FindDevice() {
    m_OwnsSubsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    for (int index = 0; m_OwnsSubsystem && !m_Device && index < SDL_NumHaptics(); ++index) {
        m_Device = SDL_HapticOpen(index);
        if (m_Device && SDL_HapticRumbleInit(m_Device) != 0) SDL_HapticClose(std::exchange(m_Device, nullptr));
    }
}

}  // namespace platform
