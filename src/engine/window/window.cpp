#include "engine/window/window.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "engine/audio/sound_device.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using Duration = std::chrono::duration<double>;

constexpr int kDefaultFrameRate = 60;
/// A minimised window sleeps this long between looks at its events. SDL's own wait would wake every millisecond under
/// some video drivers, and whenever a game controller is open.
constexpr std::chrono::milliseconds kMinimisedNap{100};
/// While only ambient decoration moves (a turning glow, drifting snow), frames are drawn at this rate. Anything else
/// that changes, a touch's answer among them, is drawn in its own frame.
constexpr int kAmbientFrameRate = 15;
/// For this long after a touch or a key everything is drawn at once, as the answer may be an ambient picture's.
constexpr std::chrono::milliseconds kFullRateAfterInput{500};

bool IsInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Window::Run(Client client) {
    m_Client = std::move(client);
    m_LastFrame = m_NextFrame = Clock::now();
    while (!Application::IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (m_IsClosed) return;
        if (m_IsMinimised) {
            WaitWhileMinimised();
        } else {
            RunFrame();
            SleepUntilNextFrame();
        }
    }
}

void Window::RunFrame() {
    if (Size() != Screen::WindowSize()) Screen::SetWindowSize(Size());
    const Clock::time_point now = Clock::now();
    m_Client.step(static_cast<float>(Duration(now - std::exchange(m_LastFrame, now)).count()));
    // A frame like the last is not drawn again: that one stays on the screen.
    const bool waitsForAmbient = now < m_NextAmbientDraw && now - m_LastInput > kFullRateAfterInput;
    if (!m_Renderer.DrawIfChanged(waitsForAmbient)) return;
    m_Renderer.Present();
    m_NextAmbientDraw = now + std::chrono::nanoseconds(std::chrono::seconds(1)) / kAmbientFrameRate;
}

void Window::Draw() {
    m_Renderer.Draw();
    m_Renderer.Present();
}

/// Where showing a frame waits for a display of the same rate, the time is always up already.
void Window::SleepUntilNextFrame() {
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
    m_NextFrame = std::max(m_NextFrame + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(m_NextFrame);
}

void Window::WaitWhileMinimised() {
    m_Client.setPaused(true);
    SoundDevice::SetPaused(true);
    while (m_IsMinimised && !m_IsClosed) {
        if (SDL_Event event; SDL_PollEvent(&event)) {
            Handle(event);
        } else {
            std::this_thread::sleep_for(kMinimisedNap);
        }
    }
    const Clock::time_point now = Clock::now();
    m_Client.skipRealTime(Duration(now - std::exchange(m_LastFrame, now)).count());
    if (m_IsClosed) return;
    SoundDevice::SetPaused(false);
    m_Client.setPaused(false);
}

/// SDL reports the first finger as the mouse, so touch needs no cases of its own.
void Window::Handle(const SDL_Event& event) {
    if (IsInput(event)) m_LastInput = Clock::now();
    switch (event.type) {
        case SDL_QUIT:
            m_IsClosed = true;
            break;
        case SDL_WINDOWEVENT:
            Handle(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::QueuePointerDown(ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePointerUp(ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::QueuePointerMove(ToPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::QueueWheel(event.wheel.preciseY);
            break;
        case SDL_KEYDOWN: {
            // Key's values are the ASCII codes, as SDL's are. Only rubbing out repeats while held.
            const SDL_Keycode code = event.key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.key.keysym.sym;
            if (code < SDLK_DELETE && (!event.key.repeat || code == SDLK_BACKSPACE)) Input::QueueKey(Key{code});
            break;
        }
        case SDL_TEXTINPUT:
            Input::QueueText(event.text.text);
            break;
        default:
            break;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            m_IsMinimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            m_IsMinimised = false;
            m_Renderer.Invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_Renderer.Invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_Client.setFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        default:
            break;
    }
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(m_Native.Get(), &points.x, &points.y);
    return Vec2(x, y) * Size() / Vec2(glm::max(points, 1));
}

void Window::ShowNotice(const std::string& message) {
    SDL_Window* window = m_Native.Get();
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(window), message.c_str(), window) != 0) {
        Log::Warning(message);
    }
}

}  // namespace engine
