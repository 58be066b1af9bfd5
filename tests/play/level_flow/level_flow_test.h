#pragma once

#include "core/core.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/drive/goods_sort_bot.h"
#include "play/play_test.h"
#include "services/hub/services_controller.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

/// A returning player, for whom every ad plays to its end by itself.
class LevelFlowTest : public PlayTest, public Shared {
protected:
    void StartAtHome(int level) { Start({.scripts = {{"ads", "watched"}}}).SkipToLevel(level); }
    /// Plays the next level and wins it at once with this much gold.
    void Win(int gold) {
        StartLevel(*game);
        Qelv::StuffMode::Board().SetGoldEarn(gold);
        RaiseEvent(EventList::GamePlay::LEVEL_WIN);
    }
    bool Reaches(const std::string& screen) {
        return game->WaitUntil([&] { return game->IsShowing(screen); });
    }
    bool Offers(const std::string& button, float seconds = 20) {
        return game->WaitUntil([&] { return game->CanReach(button); }, seconds);
    }
    static int Pushed(const std::string& eventName) { return Services().GetEventCount(eventName); }
};

}  // namespace Qelv
