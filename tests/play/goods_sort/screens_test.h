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
};

}  // namespace Qelv
