#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/engine.h"

namespace Qelv {

class App;

/// The whole game without a window, on virtual time. It plays through the real input path, and draws only when
/// asked for a picture. Everything that can't be done throws. Positions are window pixels.
class Driver {
public:
    struct Options {
        std::string dataDir;
        DateTime now{2026, 3, 10, 15, 0, 0};
        std::uint64_t seed = 1;
        Vec2 size{540, 1170};
        bool developer = false;
        /// Stand-in scripts, as for the command `service`, that hold from the first moment of every start.
        std::vector<std::pair<std::string, std::string>> scripts;
        /// Saves as the game in a window does, beside the frame; the answers may then differ from run to run.
        bool durableSaves = false;
    };
    struct Reachable {
        std::string name;
        Vec2 position{}, size{};
    };

    explicit Driver(Options options);
    /// An orderly quit.
    ~Driver();

    /// Carries out one command line and answers with one line of JSON.
    std::string Run(const std::string& line);

    void Frame();
    /// One frame that took this long.
    void SlowFrame(float seconds);
    void Wait(float seconds);
    /// Runs frames until the condition holds; false when it didn't within the time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 20);
    /// Pauses the application, moves the clocks and resumes. The wall clock may go back.
    void Away(double seconds);

    /// Fails unless a finger would reach a node of this name.
    void Tap(const std::string& name);
    /// Waits for the node to be reachable first.
    void TapWhenReady(const std::string& name, float seconds = 20);
    void TapAt(Vec2 position);
    /// A press and its release in one frame, as a quick mouse click in a window often is.
    void ClickAt(Vec2 position);
    void Drag(Vec2 from, Vec2 to);
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release(Vec2 position);
    void Type(const std::string& text);

    bool CanReach(const std::string& name) const;
    std::vector<Reachable> Buttons() const;
    std::vector<std::string> Texts() const;
    /// Whether a player would see the text: on, not faded out, and in the window.
    static bool IsVisible(const Text& text);
    /// The class names of the screens and popups that are showing, from the bottom to the top.
    std::vector<std::string> Showing() const;
    bool IsShowing(const std::string& className) const;

    void Shot(const std::string& file);

    /// Gets past the consent screen of a new install, if it is there.
    void AcceptConsent();
    /// Quits in order and starts again on the same data.
    void Restart();
    /// The same after a sudden end: whatever wasn't flushed is lost.
    void KillAndRestart();
    /// Starts again as a returning player who has done the tutorials and is to play this level, at a quiet home
    /// screen.
    void SkipToLevel(int level);

    const Options& GetOptions() const { return m_Options; }
    /// For the bots. It goes on through restarts, and never changes what the game draws.
    Generator& Chance() { return m_Chance; }

private:
    friend class Gallery;
    class VirtualClock;

    void Launch();
    void Quit();

    Options m_Options;
    std::unique_ptr<VirtualClock> m_Clock;
    std::unique_ptr<App> m_App;
    Generator m_Chance;
};

}  // namespace Qelv
