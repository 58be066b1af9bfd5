/*
 * Drives a run of the engine frame by frame and keeps the application's flags and the window's
 * geometry. Step advances the clocks first, then leads through pending starts, input, fixed steps,
 * updates, tweens, late updates and layout, so that each stage works on what the ones before it
 * left. The flags and the window size sit in one run-local state, which Runtime, Application and
 * Screen share.
 */
#include "engine/runtime.h"

#include <algorithm>

#include "engine/animation/tween_player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/canvas/layout_pass.h"
#include "engine/input/input.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/time/clocks.h"

namespace engine {
namespace {

// After a stall the game goes on from where it was rather than leaping ahead.
constexpr float kLongestFrame = 1 / 3.0f;
// Both limits are width over height; the float divisor keeps the division from truncating to 0.
constexpr float kWidestAspect = 3 / 4.0f;
constexpr float kNarrowestAspect = 9 / 21.0f;

struct ApplicationState {
    Vec2 windowSize{540, 1170};
    Sprite backdrop;
    bool isQuitRequested = false, hasQuit = false, isPaused = false, hasFocus = true, isFrozen = false;
};

ApplicationState& State() {
    return RunLocal<ApplicationState>();
}

// The left and top bars, in whole pixels: a 1000 by 1000 window draws 750 by 1000, which gives 125
// and 0.
Vec2 BarSize() {
    return glm::floor((Screen::WindowSize() - Screen::Size()) * 0.5f);
}

void AdvanceClocks(float realSeconds) {
    Clocks& clocks = RunLocal<Clocks>();
    ++clocks.frame;
    clocks.real += realSeconds;
    // Real time counts in full but the delta is capped: after a stall of 2 seconds, real grows by
    // 2 and unscaledDelta is 1/3.
    clocks.unscaledDelta = std::min(realSeconds, kLongestFrame);
    // A delta of 0 while frozen also stops game time and the debt of fixed steps from growing.
    clocks.delta = State().isFrozen ? 0 : clocks.unscaledDelta * clocks.scale;
    clocks.game += clocks.delta;
    clocks.fixedOwed += clocks.delta;
}

void RunRoutines(RoutineRunner::Moment moment) {
    if (!State().isFrozen) RoutineRunner::Current().Run(moment);
}

}  // namespace

Runtime::Runtime(const Options& options) {
    RunLocal<Clocks>().wall = options.wallClock;
    Random::Source() = Generator(options.seed);
    // The complement differs from the seed whatever it is, so the two generators never share one.
    Random::Cosmetic() = Generator(~options.seed);
    Screen::SetWindowSize(options.windowSize);
}

Runtime::~Runtime() {
    DestroyScene();
    Log::SetHook({});
    Log::SetFilter(LogLevel::Info);
    // Goes last, because components torn down above may still ask for state that is kept per run.
    detail::ClearRunLocals();
}

void Runtime::Step(float realSeconds) {
    Scene& scene = Scene::Current();
    AdvanceClocks(realSeconds);
    scene.StartPending();
    AudioSource::PlayWaiting();
    Input::Process();
    // Being a reference, `owed` carries the remainder over: of 2.5 steps owed, two run and half a
    // step waits for the next frame.
    for (double& owed = RunLocal<Clocks>().fixedOwed; owed >= Time::kFixedDelta; owed -= Time::kFixedDelta) {
        scene.RunTick(Scene::Tick::kFixedUpdate);
        RunRoutines(RoutineRunner::Moment::FixedStep);
    }
    scene.RunTick(Scene::Tick::kUpdate);
    RunRoutines(RoutineRunner::Moment::Frame);
    if (!State().isFrozen) TweenPlayer::Current().Step(Time::Delta(), Time::UnscaledDelta());
    scene.RunTick(Scene::Tick::kLateUpdate);
    LayoutPass::Run();
    RunRoutines(RoutineRunner::Moment::EndOfFrame);
    scene.EndFrame();
    RoutineRunner::Current().Sweep();
}

void Runtime::StartPending() {
    Scene::Current().StartPending();
}

void Runtime::SkipRealTime(double seconds) {
    RunLocal<Clocks>().real += seconds;
}

void Runtime::DestroyScene() {
    Scene::Current().Clear();
    RoutineRunner::Current().Sweep();
    TweenPlayer::Current().Sweep();
}

void Runtime::SetPaused(bool isPaused) {
    // The exchange yields the old value, so repeating the same state notifies nobody.
    if (std::exchange(State().isPaused, isPaused) != isPaused) Scene::Current().NotifyPause(isPaused);
}

void Runtime::SetFocus(bool hasFocus) {
    if (std::exchange(State().hasFocus, hasFocus) != hasFocus) Scene::Current().NotifyFocus(hasFocus);
}

void Runtime::Quit() {
    if (!std::exchange(State().hasQuit, true)) Scene::Current().NotifyQuit();
}

void Application::RequestQuit() {
    State().isQuitRequested = true;
}
bool Application::IsQuitRequested() {
    return State().isQuitRequested;
}
bool Application::IsPaused() {
    return State().isPaused;
}
void Application::SetFrozen(bool isFrozen) {
    // Takes hold in mid-frame: routines and tweens still to come are skipped, while the delta
    // keeps its value until the next step.
    State().isFrozen = isFrozen;
}
bool Application::IsFrozen() {
    return State().isFrozen;
}

Vec2 Screen::Size() {
    const Vec2 window = WindowSize();
    return glm::min(window, glm::round(Vec2(window.y * kWidestAspect, window.x / kNarrowestAspect)));
}

void Screen::SetBackdrop(Sprite picture) {
    State().backdrop = picture;
}

Sprite Screen::Backdrop() {
    return State().backdrop;
}

Vec2 Screen::WindowSize() {
    return State().windowSize;
}

void Screen::SetWindowSize(Vec2 pixels) {
    // At least 2 pixels a side, so a window reported as 0 by 0 never yields an empty screen.
    State().windowSize = glm::max(pixels, Vec2(2));
    LayoutPass::FitCanvases();
}

Vec2 Screen::FromWindow(Vec2 windowPixel) {
    const Vec2 inside = windowPixel - BarSize();
    return {inside.x, Height() - inside.y};
}

Vec2 Screen::ToWindow(Vec2 screenPoint) {
    return Vec2(screenPoint.x, Height() - screenPoint.y) + BarSize();
}

}  // namespace engine
