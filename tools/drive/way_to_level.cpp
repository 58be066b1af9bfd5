#include "way_to_level.h"

#include <algorithm>
#include <map>

#include "core/core.h"
#include "level_bot.h"

namespace Qelv {
namespace {

constexpr int kMostRounds = 240;
constexpr float kSecondsBetweenTaps = 0.7f;
constexpr double kSecondsForALife = 31 * 60;

/// The buttons that cost nothing, the likeliest first.
constexpr std::string_view kFreeButtons[] = {
    "btnAccept",       "m_btnCloseRemind", "btnContinueNoti", "btnCloseAd",
    "btnStoreCancel",  "btnLetPlay",       "m_btnNext",       "btnExit",
    "btnGiveUp",       "btnGotit",         "buttonClaim",     "buttonHideTut",
    "buttonNext",      "btnClaim",         "collectBtn",      "btnNext",
    "btnNextNormal",   "btnSkip",          "btnReplay",       "m_btnPlay",
    "btnPlay",         "playBtn",          "btnNoThanks",     "btnClose",
    "m_btnTutClose",   "btnCloseBuild",    "btnHome",         "m_btnHome",
    "btnMap",          "btnBuild",         "m_btnLose",       "m_btnWinNext",
    "btnOK",           "m_BtnMap",         "btnMapDecor",     "m_btnConfirmResultWeek",
    "m_btnButtonExit", "buttonLater",      "m_btnButtonOK",   "m_btnCloseGift",
};
/// A tutorial may insist on one of these.
constexpr std::string_view kTaughtButtons[] = {
    "btnBuildSunbed", "btnBuildBar",       "btnBuildLighthouse", "btnHint",           "btnFreeze", "btnCleanUp",
    "btnRocket",      "m_btnState_x2Gold", "m_btnState_addTime", "m_btnState_hammer",
};

/// Changes with every level that starts.
std::pair<int, int> Attempt() {
    const auto* player = Pool::Find<PlayerSecret>();
    return player ? std::pair{player->levelTracking, player->countPlayLevel} : std::pair{0, 0};
}

class Wayfinder {
public:
    explicit Wayfinder(Driver& driver) : m_Driver(driver) {}

    void Reach(bool mustBeNew) {
        const auto attempt = Attempt();
        for (int round = 0; round < kMostRounds; ++round) {
            if (!IsLevelRunning() || !CanLiftAPiece()) {
                TapOnwards();
            } else if (mustBeNew && Attempt() == attempt) {
                LeaveLevel();
            } else {
                return;
            }
            m_Driver.Wait(kSecondsBetweenTaps);
        }
        std::vector<std::string> buttons;
        for (const auto& button : m_Driver.Buttons()) buttons.push_back(button.name);
        Fail(fmt::format("stuck at [{}] with the buttons [{}], last tapped {}", fmt::join(m_Driver.Showing(), ", "),
                         fmt::join(buttons, ", "), m_LastTapped));
    }

private:
    /// The piece is put back where it was.
    bool CanLiftAPiece() {
        ModeDrive* mode = ModeOfLevel();
        return mode && mode->CanLiftAPiece(m_Driver);
    }

    /// By the menu, or by winning where there is no menu or no way out of it.
    void LeaveLevel() {
        // The header's, or the level screen's own where the header has none.
        for (const char* menu : {"m_btnSetting", "btnSettings"}) {
            if (m_Driver.CanReach(menu) && ++m_Tries[fmt::format("menu {}", menu)] <= 2) return m_Driver.Tap(menu);
        }
        PlayMoves(m_Driver, 1000);
    }

    void TapOnwards() {
        // The developers' prompt, opened by taps in the corners, is put away first.
        if (m_Driver.CanReach("Outside")) return m_Driver.Tap("Outside");
        // A level without a piece to lift, such as a tile level, is left by its menu, and the tutorial, which has
        // none, by playing it to its end.
        if (ModeDrive* mode = ModeOfLevel(); mode && mode->IsLevelRunning() && mode->PlaysMode(GameMode::TripleTile)) {
            if (!Shared::Game().isTutorial && m_Driver.CanReach("btnSettings")) return m_Driver.Tap("btnSettings");
            return mode->PlayMoves(m_Driver, 1000);
        }
        if (m_Driver.IsShowing("PopupOutOfLive") && Shared::PlayerData().lives <= 0) m_Driver.Away(kSecondsForALife);
        const std::vector<Driver::Reachable> buttons = m_Driver.Buttons();
        // A page of tips that goes away at a tap anywhere has no button at all.
        if (buttons.empty() && !m_Driver.Showing().empty()) {
            m_LastTapped = "anywhere";
            return m_Driver.TapAt(Screen::WindowSize() * 0.5f);
        }
        // A tutorial that insists brings the free buttons round again and again.
        if (IsGoingInCircles(buttons) && TapLeastTried(buttons, kTaughtButtons)) return;
        if (TapLeastTried(buttons, kFreeButtons)) return;
        // Only when nothing else has been on offer for a while.
        if (++m_Tries["idle"] % 8 == 0) TapLeastTried(buttons, kTaughtButtons);
    }

    bool IsGoingInCircles(const std::vector<Driver::Reachable>& buttons) {
        constexpr int kRounds = 6;
        const std::string place = fmt::format("{}/", fmt::join(m_Driver.Showing(), "/"));
        bool isAnyFree = false;
        for (const std::string_view name : kFreeButtons) {
            if (std::ranges::find(buttons, name, &Driver::Reachable::name) == buttons.end()) continue;
            if (m_Tries[fmt::format("{}{}", place, name)] < kRounds) return false;
            isAnyFree = true;
        }
        return isAnyFree;
    }

    /// A button that has led back here gives way to the others.
    bool TapLeastTried(const std::vector<Driver::Reachable>& buttons, std::span<const std::string_view> names) {
        const std::string place = fmt::format("{}/", fmt::join(m_Driver.Showing(), "/"));
        const Driver::Reachable* best = nullptr;
        for (const std::string_view name : names) {
            const auto button = std::ranges::find(buttons, name, &Driver::Reachable::name);
            if (button == buttons.end()) continue;
            if (!best || m_Tries[place + button->name] / 3 < m_Tries[place + best->name] / 3) best = &*button;
        }
        if (!best) return false;
        m_LastTapped = place + best->name;
        ++m_Tries[m_LastTapped];
        m_Driver.TapAt(best->position);
        return true;
    }

    Driver& m_Driver;
    std::map<std::string, int> m_Tries;
    std::string m_LastTapped;
};

}  // namespace

void ReachNewLevel(Driver& driver) {
    Wayfinder(driver).Reach(true);
}

void ReachLevel(Driver& driver) {
    Wayfinder(driver).Reach(false);
}

}  // namespace Qelv
