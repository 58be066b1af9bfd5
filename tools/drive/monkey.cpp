#include "monkey.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "core/core.h"
#include "level_bot.h"
#include "watchman.h"

namespace Qelv {
namespace {

constexpr Vec2 kWindowSizes[] = {{540, 1170}, {768, 1024}, {1280, 720}, {360, 900}};

class Monkey {
public:
    explicit Monkey(Driver& driver) : m_Driver(driver), m_Chance(driver.Chance()), m_Watchman(driver) {}

    MonkeyReport Run(int steps) {
        const int firstLevel = Level();
        for (; steps > 0; --steps) {
            (this->*DrawHabit())();
            m_Watchman.Look();
            for (std::string& screen : m_Driver.Showing()) m_Report.screens.insert(std::move(screen));
        }
        m_Report.wins = Level() - firstLevel;
        return m_Report;
    }

private:
    using Act = void (Monkey::*)();

    Act DrawHabit() {
        // How often in a thousand steps, with a board in play and anywhere else.
        static constexpr struct {
            int onBoard, elsewhere;
            Act act;
        } kHabits[] = {
            {110, 400, &Monkey::TapAButton},  {20, 80, &Monkey::TapTwice},      {30, 100, &Monkey::TapTwoButtons},
            {10, 30, &Monkey::HoldAButton},   {40, 60, &Monkey::TapAnywhere},   {40, 40, &Monkey::DragAnywhere},
            {334, 20, &Monkey::MoveAGood},    {6, 0, &Monkey::ClutterTheBoard}, {40, 5, &Monkey::HoldAGood},
            {100, 0, &Monkey::PlayAFewMoves}, {18, 0, &Monkey::PlayToTheEnd},   {4, 0, &Monkey::LetTheClockRun},
            {190, 185, &Monkey::Hesitate},    {25, 45, &Monkey::Watch},         {20, 20, &Monkey::Stall},
            {10, 12, &Monkey::GoAway},        {3, 3, &Monkey::Resize},
        };
        const bool isOnBoard = IsLevelRunning();
        int draw = m_Chance.Range(0, 1000);
        for (const auto& [onBoard, elsewhere, act] : kHabits) {
            if ((draw -= isOnBoard ? onBoard : elsewhere) < 0) return act;
        }
        return &Monkey::Hesitate;
    }

    static int Level() {
        const auto* player = Pool::Find<PlayerSecret>();
        return player ? player->levelStuff : 0;
    }

    template <class List>
    auto AnyOf(const List& list) {
        return list[m_Chance.Range(0, static_cast<int>(std::size(list)))];
    }

    Vec2 Anywhere() { return Vec2{m_Chance.Value(), m_Chance.Value()} * Screen::WindowSize(); }

    /// Of a few buttons drawn it takes the one it has tried least here, which gets it into the corners of the game.
    std::optional<Driver::Reachable> ChooseButton() {
        const std::vector<Driver::Reachable> buttons = m_Driver.Buttons();
        if (buttons.empty()) return std::nullopt;
        const std::vector<std::string> showing = m_Driver.Showing();
        const auto tries = [&](const Driver::Reachable& button) -> int& {
            return m_Tries[(showing.empty() ? "" : showing.back()) + button.name];
        };
        const auto chosen = std::ranges::min({AnyOf(buttons), AnyOf(buttons), AnyOf(buttons)}, {}, tries);
        ++tries(chosen);
        Log::Warning(fmt::format("monkey, frame {}: {} at {}", Time::Frame(), chosen.name, fmt::join(showing, ", ")));
        return chosen;
    }

    /// Now and then as quickly as a mouse clicks, with the press and the release in one frame.
    void Tap(const Driver::Reachable& button) {
        m_Watchman.WillTap(button.position);
        m_Chance.Range(0, 4) == 0 ? m_Driver.ClickAt(button.position) : m_Driver.TapAt(button.position);
    }

    /// Over a slot of the board, with or without a good in it.
    Vec2 ChooseSlot(bool isTaken) {
        std::vector<Vec2> slots;
        for (const ModeDrive* mode : DriveModes()) std::ranges::copy(mode->Places(isTaken), std::back_inserter(slots));
        return slots.empty() ? Anywhere() : AnyOf(slots);
    }

    void Blink() { m_Driver.Wait(m_Chance.Range(0.0f, 0.15f)); }
    void Hesitate() { m_Driver.Wait(m_Chance.Range(0.0f, 0.5f)); }
    void Watch() { m_Driver.Wait(m_Chance.Range(1.0f, 6.0f)); }
    void Stall() { m_Driver.SlowFrame(m_Chance.Range(0.05f, 1.0f)); }
    void Resize() { Screen::SetWindowSize(AnyOf(kWindowSizes)); }

    /// From a second to days, and now and then the clock has been put back meanwhile.
    void GoAway() {
        const float seconds = std::pow(10.0f, m_Chance.Range(0.0f, 5.5f));
        m_Driver.Away(m_Chance.Range(0, 8) == 0 ? -seconds : seconds);
    }

    void TapAnywhere() { m_Driver.TapAt(Anywhere()); }

    void DragAnywhere() {
        const Vec2 from = Anywhere();
        m_Driver.Drag(from, Anywhere());
    }

    void TapAButton() {
        const std::optional<Driver::Reachable> button = ChooseButton();
        button ? Tap(*button) : Hesitate();
    }

    void TapTwice() {
        const std::optional<Driver::Reachable> button = ChooseButton();
        TapBoth(button, button);
    }

    /// The second is chosen before the first has had its effect.
    void TapTwoButtons() {
        const std::optional<Driver::Reachable> first = ChooseButton();
        TapBoth(first, ChooseButton());
    }

    void TapBoth(const std::optional<Driver::Reachable>& first, const std::optional<Driver::Reachable>& second) {
        if (!first || !second) return Hesitate();
        Tap(*first);
        Blink();
        Tap(*second);
    }

    void HoldAButton() {
        const Vec2 button = ChooseButton().value_or(Driver::Reachable{}).position;
        m_Driver.Press(button);
        Dither();
        m_Driver.Release(button);
    }

    void HoldAGood() {
        m_Driver.Press(ChooseSlot(true));
        m_Driver.MoveTo(Anywhere());
        Dither();
        const Vec2 to = ChooseSlot(false);
        m_Driver.MoveTo(to);
        m_Driver.Release(to);
    }

    /// What may happen while a finger is down.
    void Dither() {
        static constexpr Act kActs[] = {&Monkey::Hesitate, &Monkey::Watch, &Monkey::Stall, &Monkey::GoAway};
        (this->*AnyOf(kActs))();
    }

    void MoveAGood() {
        const Vec2 from = ChooseSlot(true);
        m_Driver.Drag(from, ChooseSlot(m_Chance.Range(0, 10) == 0));
    }

    /// Moving goods at random brings ever more of them to the front, until no slot is free.
    void ClutterTheBoard() {
        for (int moves = 0; moves < 80 && IsLevelRunning(); ++moves) MoveAGood();
    }

    void PlayAFewMoves() { PlayMoves(m_Driver, m_Chance.Range(1, 6)); }

    /// It stops at the last drop, so that the next steps fall into the clear and the win.
    void PlayToTheEnd() { PlayMoves(m_Driver, 1000); }

    /// Up to the last second or so, for the next steps to meet the time running out.
    void LetTheClockRun() {
        const auto isTimeLeft = [] {
            const ModeDrive* mode = ModeOfLevel();
            return IsLevelRunning() && mode && mode->SecondsLeft() > 1.5f;
        };
        for (int frames = 0; frames < 2000 && isTimeLeft(); ++frames) m_Driver.SlowFrame(0.3f);
    }

    Driver& m_Driver;
    Generator& m_Chance;
    std::map<std::string, int> m_Tries;
    Watchman m_Watchman;
    MonkeyReport m_Report;
};

}  // namespace

MonkeyReport RunMonkey(Driver& driver, int steps) {
    return Monkey(driver).Run(steps);
}

}  // namespace Qelv
