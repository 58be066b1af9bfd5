// The state of a level, and what starts, pauses and ends it.

#include "modes/goods_sort/board/stuff_mode_group.h"

#include <algorithm>

#include "core/core.h"
#include "core/scene/template_helper.h"
#include "engine/render/sprite_renderer.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/board/board_effects.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/shelves/stuff_container.h"
#include "modes/goods_sort/shelves/stuff_container_type2.h"
#include "modes/hint_group.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {

StuffModeGroup& StuffMode::Board() {
    // The cast is to a reference, so it throws std::bad_cast if the gameplay root holds another
    // kind of group.
    if (const auto* gamePlay = Pool::Find<GamePlayGroup>()) return dynamic_cast<StuffModeGroup&>(*gamePlay->groupStuff);
    if (auto* board = Scene::Find<Qelv::StuffModeGroup>()) return *board;
    return Pool::Require<Qelv::StuffModeGroup>();
}

void StuffModeGroup::LocateGroup() {
    // Registered under its own type and under the LevelInPlay interface, so both lookups reach
    // this same object.
    Pool::Set(this);
    Pool::SetAs<LevelInPlay>(*this);
}

void StuffModeGroup::Start() {
    const GameConfig& config = Config();
    TemplateHelper::SetUpTemplate(config.clearRocketItemVfxTemplate, 9);
    TemplateHelper::SetUpTemplate(config.luckyVfxTemplate, 5);
    TemplateHelper::SetUpTemplate(config.rocketItemVfxTemplate, 9);
    TemplateHelper::SetUpTemplate(config.stuffModeConfig->templateCoinEatEffect, 9);
    TemplateHelper::SetUpTemplate(config.stuffModeConfig->templateLuckyWheelItemEatEffect, 3);
}

std::vector<Ref<IStuffContainer>> StuffModeGroup::AllShelves() const {
    // A new list on each call, so a caller may add or remove shelves on the board while walking
    // it.
    std::vector<Ref<IStuffContainer>> shelves(m_stuffContainers.begin(), m_stuffContainers.end());
    shelves.insert(shelves.end(), m_stuffContainersTyp2.begin(), m_stuffContainersTyp2.end());
    return shelves;
}

int StuffModeGroup::RemainItems() const {
    int goods = 0;
    for (const IStuffContainer& shelf : AllShelves()) goods += shelf.NumberItemsOnStuff();
    return goods;
}

int StuffModeGroup::NormalContainers() const {
    // Looks at the normal list alone. Stack shelves are left out, while the buyable empty shelf is
    // in that list and is tested like the rest.
    return static_cast<int>(std::ranges::count_if(
        m_stuffContainers, [](const StuffContainer& shelf) { return !shelf.IsLock() && !shelf.IsSoldOut; }));
}

int StuffModeGroup::LockContainers() const {
    return static_cast<int>(
        std::ranges::count_if(m_stuffContainers, [](const StuffContainer& shelf) { return shelf.IsLock(); }));
}

float StuffModeGroup::CompletePercentage() const {
    // With 30 goods at the start and 12 left this gives 1 - 12/30 = 0.6. The test guards the
    // division for a level without goods.
    return TotalItems > 0 ? 1 - static_cast<float>(RemainItems()) / static_cast<float>(TotalItems) : 0;
}

void StuffModeGroup::StartGameManual() {
    // Turns the paused, unstarted state in which CreateGame leaves a level that waits for its
    // popup into a running one.
    m_isEndgame = false;
    m_isStartGame = true;
    m_isPauseGame = false;
}

void StuffModeGroup::OnPauseGame(bool isPause) {
    Log::Error(fmt::format("On PAUSE GAME {}", isPause ? "True" : "False"));
    m_isPauseGame = isPause;
    if (isPause) {
        // Its release would go unheard.
        ReleaseCurrentHoldingItem();
    } else {
        ShowGoldEarn();
    }
}

void StuffModeGroup::Abandon() {
    CancelRunningWork();
    UI().PanelHeader().ForceQuitBoosterClaimEffect();
    m_isStartGame = false;
    // Stays paused, unlike ForceQuit, which clears the pause and also takes the time off the
    // header.
    m_isPauseGame = true;
}

void StuffModeGroup::ForceQuit() {
    CancelRunningWork();
    m_isStartGame = false;
    m_isPauseGame = false;
    UI().PanelHeader().UpdateTime(false, "");
}

void StuffModeGroup::OnQuitMode() {
    CancelRunningWork();
    // The header may already be gone when the game closes, but the node is switched off either
    // way.
    if (!IsSceneClosing()) UI().PanelHeader().ActiveBG(false);
    node().SetActive(false);
}

void StuffModeGroup::ReleaseCurrentHoldingItem() {
    if (HoldingItem) HoldingItem->ResetPos();
}

Tween StuffModeGroup::Later(float seconds, Action action) {
    return tween::Delay(*m_levelScope, seconds, std::move(action));
}

/// The scene takes its parts down in any order when the game quits.
bool StuffModeGroup::IsSceneClosing() const {
    // Any one of the three missing counts as closing, since CancelRunningWork goes on to use all
    // of them.
    return !Pool::Find<UIGroup>() || !effects || !hintGroup;
}

void StuffModeGroup::CancelRunningWork() {
    // Comes first, and even while the scene closes, so that no delayed step can fire into a board
    // that is being taken down.
    m_levelScope = std::make_unique<Object>();
    if (IsSceneClosing()) return;

    ReleaseCurrentHoldingItem();
    effects->Clear();
    hintGroup->Cancel();
    m_txt_combo->node().Parent()->SetActive(false);
    if (m_isComboBuff || IsCombo10) EndComboReward();
    // Reads IsHinting, so it has to stay above the line that clears it, or the buttons would
    // remain locked.
    if (IsHinting) UI().ScreenInGameStuffMode().LockAllButtons(false);
    // Work that was cut off may not report its end, and a clear count left above zero would keep
    // IsBoardBusy true in the next level.
    m_runningClears = m_runningHelpers = 0;
    IsHinting = m_isSlotCheckDue = m_isClearingStuckGoods = false;
    m_FreezeTime = 0;
    // The freeze callback is dropped without being run.
    m_OnFreezeDoneEvent = {};
}

void StuffModeGroup::ShowGoldEarn() {
    UI().ScreenInGameStuffMode().UpdateGoldEarn(m_goldEarn);
}

// --- For developers

void StuffModeGroup::TestCreateGame() {
    // Goes straight to CreateGame, so unlike SetNewLevel it leaves ContinueCounter, the milestone
    // flag and the node's active state alone.
    CreateGame(Config().stuffModeConfig->GetLevelDataByLevelIndex(levelIndexDebug));
}

void StuffModeGroup::DebugItemsID() const {
    for (const IStuffContainer& shelf : AllShelves()) shelf.DebugItemData();
}

void StuffModeGroup::FindItemByID() const {
    // Searches the normal shelves; goods on stack shelves are not found.
    for (const StuffContainer& shelf : m_stuffContainers) {
        for (const GoodRecord& good : shelf.Goods()) {
            if (good->idView == itemIdDebug) Log::Info(good->ToString());
        }
    }
}

}  // namespace Qelv
