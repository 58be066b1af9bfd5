/*
 * Runs the game frame by frame on a virtual clock, which moves only with a frame or through Away.
 * Pointer and key calls put their input in the engine's queue and then run a frame that takes it
 * in. All frames go through SlowFrame, which also restarts a game that has asked to quit. The
 * clock and the bots' generator belong to the driver, not to App, so they carry on across
 * restarts.
 */
#include "driver.h"

#include "app/app.h"
#include "engine/input/input.h"
#include "engine/render/screenshot.h"

namespace Qelv {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kDragFrames = 6;

}  // namespace

class Driver::VirtualClock : public IWallClock {
public:
    explicit VirtualClock(DateTime start) : m_Now(start) {}

    DateTime UtcNow() const override { return m_Now; }
    // With no offset, local time is the same as UTC whatever the machine's time zone.
    TimeSpan UtcOffset() const override { return {}; }
    void Advance(double seconds) { m_Now = m_Now.AddSeconds(seconds); }

private:
    DateTime m_Now;
};

Driver::Driver(Options options)
    : m_Options(std::move(options)), m_Clock(std::make_unique<VirtualClock>(m_Options.now)), m_Chance(m_Options.seed) {
    Launch();
}

Driver::~Driver() {
    Quit();
}

// App gets a bare pointer to the clock, so m_Clock must outlive it. Whoever starts again must
// reset m_App first, or the new App would be built while the old one still exists.
void Driver::Launch() {
    m_App = std::make_unique<App>(
        Runtime::Options{m_Clock.get(), m_Options.seed, m_Options.size},
        platform::PlatformOptions{m_Options.dataDir, m_Options.developer, true, m_Options.seed, m_Options.scripts});
    Frame();
}

void Driver::Quit() {
    if (m_App) m_App->Quit();
    m_App.reset();
}

void Driver::Restart() {
    Quit();
    Launch();
}

void Driver::KillAndRestart() {
    m_App.reset();
    Launch();
}

void Driver::Frame() {
    SlowFrame(1.0f / kFramesPerSecond);
}

// If the game asked to quit, a restart takes the place of this frame: the given seconds are not
// added, and Launch runs a frame of its own.
void Driver::SlowFrame(float seconds) {
    if (!m_App) Fail("the game is not running");
    // When the game quits by itself, the player starts it again.
    if (Application::IsQuitRequested()) return Restart();
    m_Clock->Advance(seconds);
    m_App->Step(seconds);
}

void Driver::Wait(float seconds) {
    // 0.4 seconds make 24 frames. Less than half a frame's time runs none.
    for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so one second
    // allows 60 frames and 61 tests, and zero seconds still allows one.
    for (int frames = RoundToInt(seconds * kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::Away(double seconds) {
    m_App->SetFocus(false);
    m_App->SetPaused(true);
    m_Clock->Advance(seconds);
    // The wall clock may go back, but real time only goes on: -3600 sets the clock back an hour
    // and still skips an hour of real time. The game takes no step until it has focus again.
    m_App->SkipRealTime(std::abs(seconds));
    m_App->SetPaused(false);
    m_App->SetFocus(true);
    Frame();
}

void Driver::TapAt(Vec2 position) {
    Press(position);
    Release(position);
}

void Driver::ClickAt(Vec2 position) {
    Input::QueuePointerDown(position);
    Input::QueuePointerUp(position);
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // The moves end at 1/6, 2/6 and so on up to 6/6 of the way, so the pointer is already at the
    // target when it is released. With press and release a drag takes eight frames.
    for (int frame = 1; frame <= kDragFrames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Release(to);
}

void Driver::Press(Vec2 position) {
    Input::QueuePointerDown(position);
    Frame();
}

void Driver::MoveTo(Vec2 position) {
    Input::QueuePointerMove(position);
    Frame();
}

void Driver::Release(Vec2 position) {
    Input::QueuePointerUp(position);
    Frame();
}

void Driver::Type(const std::string& text) {
    for (std::size_t i = 0, length = 1; i < text.size(); i += length) {
        // Gathers the continuation bytes of a UTF-8 character, so that a letter of two bytes is
        // sent as one text in one frame.
        for (length = 1; i + length < text.size() && (text[i + length] & 0xc0) == 0x80;) ++length;
        const char first = text[i];
        // The key is the lower-case letter while the text keeps its case: "A" sends the key a and
        // the text "A". Newline and backspace send a key only.
        Input::QueueKey(first == '\n' ? Key::Enter : Key{std::tolower(static_cast<unsigned char>(first))});
        if (first != '\n' && first != '\b') Input::QueueText(text.substr(i, length));
        Frame();
    }
}

void Driver::Shot(const std::string& file) {
    SaveScreenshot(file);
}

}  // namespace Qelv
