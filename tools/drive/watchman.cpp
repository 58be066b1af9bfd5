#include "watchman.h"

#include <algorithm>

#include "core/core.h"
#include "core/level/level_in_play.h"
#include "engine/input/input.h"
#include "flow/end_screens/screen_level_win.h"
#include "flow/home/screen_decoration.h"
#include "flow/saga_map/screen_map_saga.h"
#include "level_bot.h"
#include "ui/framework/sorting.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

bool HasDebts() {
    const PlayerSecret& player = Shared::PlayerData();
    return std::min({player.gold, player.lives, player.currentHammer, player.numHintStuff, player.numFreezeStuff,
                     player.numCleanUpStuff, player.numRocketStuff, player.numBoosterX2GoldStuff,
                     player.numBoosterAddTimeStuff, player.numBoosterSuperWand}) < 0;
}

bool HasSkippedALevel() {
    const PlayerSecret& player = Shared::PlayerData();
    // The saga map is one track for both modes: tile wins move its node on, and its Play then starts the goods-sort
    // level of that node. Only a level beyond the node is one that was never started.
    if (Shared::Game().isHaveSagaMap && player.levelStuff < player.sagaMapLevel) return false;
    return player.levelStuff > player.levelFirstTime;
}

bool RunsUnseen() {
    return IsLevelRunning() && !IsLevelOnScreen();
}

bool StandsForNoReason() {
    return IsLevelOnScreen() && !IsLevelRunning() && !Shared::UI().IsShowPopups() && Shared::Level().TimeInGame() > 0;
}

bool HasHeaderOverPopups() {
    const bool isOnTop = Shared::UI().PanelHeader().node().Get<Canvas>().sortingLayer == sorting::kPopupLayer;
    return isOnTop && !Shared::UI().IsShowing<PopupShop>();
}

/// Level looks ready to be tapped at a quiet home, but a finger goes through it.
bool HasDeadLevelButton() {
    UIGroup& ui = Shared::UI();
    if (!ui.IsShowing<ScreenDecoration>() || ui.IsShowPopups() || IsLevelOnScreen()) return false;
    const Button& play = ui.ScreenDecoration().BtnPlay();
    return play.node().ActiveInHierarchy() && !(play.IsEnabled() && play.IsInteractable());
}

bool ShowsTwoScreens() {
    UIGroup& ui = Shared::UI();
    const int levels = static_cast<int>(
        std::ranges::count_if(DriveModes(), [&](const ModeDrive* mode) { return ui.IsShowing(mode->LevelScreen()); }));
    return levels + ui.IsShowing<ScreenDecoration>() + ui.IsShowing<ScreenMapSaga>() + ui.IsShowing<ScreenLevelWin>() >
           1;
}

/// Those of every mode. Each mode adds its own.
constexpr ModeDrive::Rule kRules[] = {
    {"the player owns less than nothing", HasDebts, 0},
    {"a level was won that was never started", HasSkippedALevel, 0},
    {"the level runs while the player can't see it", RunsUnseen, 0.5f},
    {"the level stands with nothing over it", StandsForNoReason, 12},
    {"the header stays over the popups", HasHeaderOverPopups, 8},
    {"two screens are showing", ShowsTwoScreens, 2},
    {"the home Level button stays dead", HasDeadLevelButton, 3},
};

}  // namespace

struct Watchman::Errand {
    std::string_view screen, complaint;
    /// The button, while it is on its screen.
    const Node* (*button)();
};

namespace {

const Node* HomeLevelButton() {
    UIGroup& ui = Shared::UI();
    return ui.IsShowing<ScreenDecoration>() ? &ui.ScreenDecoration().BtnPlay().node() : nullptr;
}

constexpr Watchman::Errand kErrands[] = {
    {"ScreenDecoration", "a tap on the home Level button led nowhere", HomeLevelButton},
};
constexpr double kSecondsForAnErrand = 3;

}  // namespace

void Watchman::WillTap(Vec2 position) {
    // The tap before may have been answered already, by a screen that this one is about to close.
    LookAtErrand();
    const std::vector<std::string> showing = m_Driver.Showing();
    const Node* reached = Input::HandlerAt(Screen::FromWindow(position));
    for (const Errand& errand : kErrands) {
        if (!showing.empty() && showing.back() == errand.screen && reached && reached == errand.button()) {
            m_Errand = &errand;
            m_ErrandSince = Time::SinceStart();
        }
    }
}

void Watchman::LookAtErrand() {
    if (!m_Errand) return;
    const std::vector<std::string> showing = m_Driver.Showing();
    if (IsLevelOnScreen() || showing.empty() || showing.back() != m_Errand->screen) {
        m_Errand = nullptr;
    } else if (Time::SinceStart() - m_ErrandSince >= kSecondsForAnErrand) {
        Fail(fmt::format("{} (showing: {})", std::exchange(m_Errand, nullptr)->complaint, fmt::join(showing, ", ")));
    }
}

void Watchman::Look() {
    // Until the consent screen is answered there is no game to look at.
    if (m_Driver.Showing().empty()) return;
    LookAtErrand();
    Check(kRules);
    for (const ModeDrive* mode : DriveModes()) Check(mode->Rules());
}

void Watchman::Check(std::span<const ModeDrive::Rule> rules) {
    for (const auto& [complaint, isBroken, seconds] : rules) {
        if (!isBroken()) {
            m_BrokenSince.erase(complaint);
        } else if (Time::SinceStart() - m_BrokenSince.try_emplace(complaint, Time::SinceStart()).first->second >=
                   seconds) {
            Fail(fmt::format("{} (showing: {})", complaint, fmt::join(m_Driver.Showing(), ", ")));
        }
    }
}

}  // namespace Qelv
