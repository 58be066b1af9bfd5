#include "engine/window/native_window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <stb_image.h>

#include <string>
#include <thread>

#include "engine/canvas/canvas.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// With no desktop SDL would quietly fall back to drawing in memory, which is right only when it was asked for.
/// The choice overrides the variable, because SDL takes an empty SDL_VIDEODRIVER as "any driver at all".
void StartDesktopVideo() {
    NativeWindow::LeaveACoreToTheDrawing();
    if (!IsSet("SDL_VIDEODRIVER")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
    }
}

/// Stays on until the process ends: loading the graphics driver is slow, and a test program starts many runs.
void StartOffscreenVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    NativeWindow::LeaveACoreToTheDrawing();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so SDL must not turn signals into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError(fmt::format("Cannot draw offscreen: {}", SDL_GetError()));
    }
    SDL_GL_LoadLibrary(nullptr);
}

Vec2 SizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesignSize / 2.0f;
    const Vec2 scale = Vec2(usable.w, usable.h) * kShareOfDisplay / kDesignSize;
    return kDesignSize * std::min({scale.x, scale.y, 1.0f});
}

}  // namespace

NativeWindow::NativeWindow(const std::string& title, std::optional<Vec2> size, const std::string& icon) {
    StartDesktopVideo();
    Open(title, size ? *size : SizeForDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_Window, kSmallestSize.x, kSmallestSize.y);
    int width = 0, height = 0, channels = 0;
    if (stbi_uc* pixels = stbi_load(icon.c_str(), &width, &height, &channels, 4)) {
        if (SDL_Surface* picture =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32)) {
            SDL_SetWindowIcon(m_Window, picture);
            SDL_FreeSurface(picture);
        }
        stbi_image_free(pixels);
    }
}

void NativeWindow::LeaveACoreToTheDrawing() {
    constexpr const char* kRasteriserThreads = "LP_NUM_THREADS";
    const unsigned cores = std::thread::hardware_concurrency();
    if (IsSet(kRasteriserThreads) || cores < 3) return;
    SDL_setenv(kRasteriserThreads, std::to_string(cores - 1).c_str(), 0);
}

NativeWindow::NativeWindow(Offscreen, Vec2 size) {
    StartOffscreenVideo();
    Open({}, size, 0);
}

NativeWindow::~NativeWindow() {
    SDL_DestroyWindow(m_Window);
}

void NativeWindow::Open(const std::string& title, glm::ivec2 size, std::uint32_t flags) {
    // Asking for OpenGL from the start saves the renderer from closing the window and opening another.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const std::uint32_t drawing : {std::uint32_t{SDL_WINDOW_OPENGL}, 0u}) {
        m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | drawing);
        if (m_Window) return;
    }
    throw FatalError(fmt::format("Cannot open a window: {}", SDL_GetError()));
}

}  // namespace engine
