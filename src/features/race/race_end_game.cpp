/*
 * Draws the race record as lanes, turning levels won into marker positions and the player's fill.
 * SetupRace places every marker at once and UpdateRace drives it on from there, so SetupRace has
 * to come first. Both read the record from the Pool and pair its entries with the lanes by
 * position.
 */
#include "features/race/race_end_game.h"

#include <algorithm>

#include "core/core.h"
#include "core/player/race_save_data.h"
#include "features/race/popup_level_race.h"
#include "features/race/race_config.h"
#include "features/race/race_controller.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

float FillOf(int progress) {
    // The cast comes before the division, so 3 of 10 levels gives 0.3 and not 0.
    return std::clamp(static_cast<float>(progress) / RaceSaveData::kFinish, 0.f, 1.f);
}

}  // namespace

float PlayerRace::LaneX(int progress) {
    // Five levels of ten put the marker at 335 of 670; progress outside 0 to 10 stays at an end of
    // the lane.
    return static_cast<float>(std::clamp(progress, 0, RaceSaveData::kFinish)) * kLaneWidth / RaceSaveData::kFinish;
}

void PlayerRace::Init(int index, int progress, const std::vector<std::string>& listSpr, bool isBot) {
    const Race::RaceConfig& config = Race::RaceController::Config();
    // The player, and a bot whose index lies outside the list, get the player's sprite.
    const bool hasAvatar = isBot && index >= 0 && index < std::ssize(listSpr);
    imgIcon->sprite = Sprite(hasAvatar ? listSpr[index] : config.sprPlayer);
    SetActive(playerObj, !isBot);
    playerObj2->node().SetActive(!isBot);
    // A drive still running would pull the marker away from the position set next.
    m_move.Kill();
    boder->node().SetAnchoredPosition({LaneX(progress), imgIcon->node().AnchoredPosition().y});
}

void PlayerRace::UpdateRace(int progress) {
    m_move.Kill();
    m_move = tween::MoveAnchoredX(boder->node(), LaneX(progress), kMoveSeconds);
}

void RaceEndGame::SetupRace() {
    const RaceSaveData& race = Pool::Require<RaceSaveData>();
    const std::vector<std::string>& avatars = UI().popups->PopupLevelRace().listSprAvatar;
    // Stops at the shorter of the two lists, so extra entries or extra lanes are left alone.
    for (std::size_t i = 0; i < race.candicates.size() && i < playerRaces.size(); ++i) {
        const CandidateSave& entry = race.candicates[i];
        playerRaces[i]->Init(entry.index, entry.progress, avatars, entry.isBot);
        if (!entry.isBot) slider->fillAmount = FillOf(entry.progress);
    }
}

void RaceEndGame::UpdateRace() {
    const RaceSaveData& race = Pool::Require<RaceSaveData>();
    for (std::size_t i = 0; i < race.candicates.size() && i < playerRaces.size(); ++i) {
        const CandidateSave& entry = race.candicates[i];
        playerRaces[i]->UpdateRace(entry.progress);
        // The fill jumps to its new value at once, while the marker takes kMoveSeconds to get
        // there.
        if (!entry.isBot) slider->fillAmount = FillOf(entry.progress);
    }
}

}  // namespace Qelv
