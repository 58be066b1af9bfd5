#pragma once

#include <chrono>
#include <functional>

#include "engine/render/renderer.h"
#include "engine/window/native_window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

/// The game's window and its frame loop. Mouse and touch become the one pointer, minimising and restoring become
/// pause and resume, and closing it or a termination signal ends the loop. A frame that looks like the last is not
/// drawn, and one in which only ambient decoration moved waits for a lower rate.
class Window {
public:
    /// What the loop drives.
    struct Client {
        std::function<void(float realSeconds)> step;
        std::function<void(bool isPaused)> setPaused;
        std::function<void(double seconds)> skipRealTime;
        std::function<void(bool hasFocus)> setFocus;
    };

    Window(const std::string& title, std::optional<Vec2> size, const std::string& icon = Assets::Path("icon.png"))
        : m_Native(title, size, icon) {}

    /// In pixels.
    Vec2 Size() const { return m_Renderer.OutputSize(); }
    /// Runs and draws frames until the player or the game quits. A Runtime must exist.
    void Run(Client client);
    /// Draws the scene as it stands and shows it.
    void Draw();
    /// Has the first frame find these pages ready (`Renderer::Preload`).
    void Preload(PagePreload& pages) { m_Renderer.Preload(pages); }
    /// `Renderer::PrepareWayOfDrawing`.
    bool PrepareWayOfDrawing() { return m_Renderer.PrepareWayOfDrawing(); }
    /// Tells the player something in a box of the system's, and waits until it is dismissed.
    void ShowNotice(const std::string& message);

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void SleepUntilNextFrame();
    void WaitWhileMinimised();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    Vec2 ToPixels(int x, int y) const;

    NativeWindow m_Native;
    Renderer m_Renderer{m_Native.Get(), true};
    Client m_Client;
    Clock::time_point m_LastFrame, m_NextFrame, m_NextAmbientDraw, m_LastInput;
    bool m_IsMinimised = false;
    bool m_IsClosed = false;
};

}  // namespace engine
