#pragma once

#include "board_test.h"

namespace Qelv {

/// The screens over a board made by hand, in a game whose ads end by themselves.
class ScreensTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Do("service ads watched");
    }

    static PlayerSecret& Player() { return Shared::PlayerData(); }
    static Game& Flags() { return Shared::Game(); }
    static bool IsRunning() { return Board().m_isStartGame && !Board().m_isPauseGame; }

    /// A board that a few helpers don't empty.
    void PlayLongLevel() { Play({Sets(6), Sets(6, 7), {{13, 13, 0}}, {{13, 0, 0}}}); }
    /// Long enough for an ad, or a popup's effect, to end.
    void TapAndWait(const std::string& name) {
        game->Tap(name);
        game->Wait(2);
    }
    bool Reads(const std::string& text) const { return std::ranges::count(game->Texts(), text) > 0; }

    /// The tracking events since the last call, each as `name","params":{...`.
    std::vector<std::string> Tracked() {
        constexpr std::string_view kStart = R"("backend":"app-analytics","kind":"event","name":")";
        const std::string journal = Do("events");
        std::vector<std::string> events;
        for (auto at = journal.find(kStart); at != std::string::npos; at = journal.find(kStart, at)) {
            at += kStart.size();
            events.push_back(journal.substr(at, journal.find('}', at) - at) + ",");
        }
        return events;
    }
    /// Matches a list that holds this event, with this parameter if one is given: `"helper":4`.
    static testing::Matcher<std::vector<std::string>> Has(const std::string& name, const std::string& parameter = {}) {
        return testing::Contains(testing::AllOf(testing::StartsWith(name + '"'), testing::HasSubstr(parameter + ",")));
    }
};

}  // namespace Qelv
