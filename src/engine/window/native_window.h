#pragma once

#include <optional>
#include <string>

#include "engine/base/assets.h"
#include "engine/base/math.h"

struct SDL_Window;

namespace engine {

/// An open window of the system, or one in memory that needs no display. Failing to open is a FatalError.
class NativeWindow {
public:
    struct Offscreen {};

    /// Without a size it is upright, in the design's proportions, and as tall as the display allows. The icon's path is
    /// found by the caller, so that the window can open while another thread builds the game.
    NativeWindow(const std::string& title, std::optional<Vec2> size,
                 const std::string& icon = Assets::Path("icon.png"));
    NativeWindow(Offscreen, Vec2 size);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    SDL_Window* Get() const { return m_Window; }

    /// Leaves one core of the processor to the thread that draws, before any window is open: a software rasteriser
    /// starts a thread for every core, which fills in what the frame has handed over while the drawing thread goes on
    /// laying out the rest. On as many threads as cores, one of them would wait for a turn, and the frame for it. A
    /// count that the rasteriser's own variable sets stays. Call it before other threads start, as it sets a variable
    /// of the process.
    static void LeaveACoreToTheDrawing();

private:
    void Open(const std::string& title, glm::ivec2 size, std::uint32_t flags);

    SDL_Window* m_Window = nullptr;
};

}  // namespace engine
