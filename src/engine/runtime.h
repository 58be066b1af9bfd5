#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/time/time.h"

namespace engine {

/// One run of the engine: the scene, the clocks and everything kept in RunLocal. One exists at a time. Whoever owns
/// it (the window loop, the driver, a test) hands in the time and steps it frame by frame; drawing is apart from that.
class Runtime {
public:
    struct Options {
        /// Must outlive the runtime. Without one the calendar starts at a fixed date and follows real time.
        const IWallClock* wallClock = nullptr;
        std::uint64_t seed = 0;
        Vec2 windowSize{540, 1170};
    };

    explicit Runtime(const Options& options);
    Runtime() : Runtime(Options{}) {}
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Input, fixed steps, updates, routines and tweens, late updates, layout, destruction.
    void Step(float realSeconds);
    /// Starts what has woken and not yet started, as the next step would first; for an owner that has time before it.
    void StartPending();
    /// Real time that passes with no frame, as while the application is paused.
    void SkipRealTime(double seconds);
    /// Destroys every node; for the owner to call while the things that components use still exist.
    void DestroyScene();

    void SetPaused(bool isPaused);
    void SetFocus(bool hasFocus);
    /// Tells the components that the application is quitting, once.
    void Quit();
};

/// What game code may ask of the running application.
struct Application {
    /// Quits in order at the end of this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    static bool IsPaused();
    /// While frozen, as under a full-screen ad, frames handle input and layout only, and no game time passes.
    static void SetFrozen(bool isFrozen);
    static bool IsFrozen();
};

/// The part of the window that the game draws in. Screen points are its pixels from the bottom left, y up.
/// A window wider than 3:4 or taller than 9:21 gets bars.
struct Screen {
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }

    static Vec2 WindowSize();
    static void SetWindowSize(Vec2 pixels);
    /// Window pixels count from the top left, y down.
    static Vec2 FromWindow(Vec2 windowPixel);
    static Vec2 ToWindow(Vec2 screenPoint);

    /// What the bars show: this picture over the whole window, cut to its shape and dimmed. Empty for plain bars.
    static void SetBackdrop(Sprite picture);
    static Sprite Backdrop();
};

}  // namespace engine
