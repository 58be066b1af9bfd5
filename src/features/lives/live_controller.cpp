#include "features/lives/live_controller.h"

#include "core/core.h"
#include "features/lives/live_config.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

constexpr int kLivesOfUpgrade = 3;

std::string Countdown(std::int64_t minutes, std::int64_t seconds) {
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void AnnounceLives() {
    RaiseEvent(EventList::GamePlay::UPDATE_LIVES);
    RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace

int LiveController::LiveMax() const {
    return Config().LiveConfig().LiveMax + (PlayerData().isUpgradeLive ? kLivesOfUpgrade : 0);
}

int LiveController::TimeToAddLive() const {
    return Config().LiveConfig().TimeToAddLive;
}

int LiveController::GoldFullLive() const {
    return Config().LiveConfig().GoldFullLive;
}

void LiveController::BehaviourStart() {
    if (PlayerData().lastTimeLive > 0) return;
    PlayerData().lastTimeLive = Time::Now().Ticks();
    RaiseEvent(EventList::SAVE_DATA);
}

bool LiveController::IsLifeAtStake() const {
    const PlayerSecret& player = PlayerData();
    return Game().isHaveLive && player.bestLevelStuff >= 1 && !player.isLiveUnlimit();
}

void LiveController::UseLive() {
    if (!IsLifeAtStake()) return;
    PlayerSecret& player = PlayerData();
    player.lives = std::max(player.lives - 1, 0);
    // No time was counted while the lives were full.
    if (player.lives == LiveMax() - 1) player.lastTimeLive = Time::Now().Ticks();
    AnnounceLives();
}

void LiveController::Update() {
    // A new player's record doesn't exist until the consent screen has been answered.
    const PlayerSecret* player = Pool::Find<PlayerSecret>();
    // Lives may be turned on while the game runs, by the configuration that arrives or the flag editor, and from then
    // on they are spent, so they come back too.
    if (!player || player->lastTimeLive <= 0 || !Game().isHaveLive) return;

    if (player->isLiveUnlimit()) {
        TimeSecondsToAddLive = (DateTime::Clamped(player->liveUnlimitTime) - Time::Now()).TotalSeconds();
        const auto seconds = static_cast<std::int64_t>(TimeSecondsToAddLive);
        ShowTimer(Countdown(seconds / 60, seconds % 60), true, false);
    } else if (player->lives >= LiveMax()) {
        ShowTimer("MAX", false, false);
    } else {
        Regenerate();
    }
}

void LiveController::Regenerate() {
    PlayerSecret& player = PlayerData();
    const DateTime now = Time::Now();
    // A clock that was put back by days must not hold the next life back as long.
    player.lastTimeLive = std::min(player.lastTimeLive, now.Ticks());
    const TimeSpan interval = TimeSpan::FromMinutes(TimeToAddLive());
    const TimeSpan elapsed = now - DateTime::Clamped(player.lastTimeLive);
    TimeSecondsToAddLive = (interval - elapsed).TotalSeconds();
    const TimeSpan left = std::max(interval - elapsed, TimeSpan{});
    ShowTimer(Countdown(left.Minutes(), left.Seconds()), false, true);
    if (elapsed < interval) return;

    // The part of an interval that has begun is dropped.
    const std::int64_t gained = elapsed.ticks / interval.ticks;
    Log::Error(fmt::format("total Live Add {}", gained));
    player.lives = static_cast<int>(std::min<std::int64_t>(player.lives + gained, LiveMax()));
    player.lastTimeLive = now.Ticks();
    AnnounceLives();
}

void LiveController::ShowTimer(std::string text, bool isUnlimited, bool canAdd) {
    StringTimeout = std::move(text);
    PanelHeader& header = UI().PanelHeader();
    header.TxtLiveTime().text = StringTimeout;
    header.SetActiveGroupLiveInf(isUnlimited);
    header.SetActiveGroupLiveAdd(canAdd);
}

}  // namespace Qelv
