/*
 * Creates made-up players in a chain of routines and backend answers. AddNextAfter waits and calls
 * AddNewUser, whose answer starts AddNextAfter again, with the next id after a success and the
 * same id after a refusal. The chain therefore has one login under way at a time, and m_currentID
 * is both the id being tried and the number of players done.
 */
#include "seed_backend/playfab_server_controller.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "platform/device/guid_source.h"
#include "platform/device/settings.h"
#include "platform/platform.h"

namespace Qelv {
namespace {

using namespace engine;
using namespace platform;

void LogFailure(const BackendError& error) {
    Log::Error(fmt::format("{} .RetryAfterSeconds :{}", error.report, error.retryAfterSeconds));
}

BackendAnswer<> LoggedAnswer() {
    return {[] { Log::Error("Statistics updated"); }, LogFailure};
}

void DressUp(const std::string& playerId, const std::string& name) {
    Platform& device = Platform::Current();
    const std::string& key = device.Settings().backendServerKey;
    const Statistics statistics = {{"best_level", Random::Range(0, 999)}, {"win_streak", Random::Range(0, 999)}};
    device.BackendServer().SetDisplayName(key, playerId, name, {});
    device.BackendServer().SetStatistics(key, playerId, statistics, LoggedAnswer());
}

}  // namespace

void PlayfabServerController::AddFakeUser() {
    m_currentID = 0;
    StartRoutine(AddNextAfter(0));
}

Routine PlayfabServerController::AddNextAfter(float delay) {
    // The tenth of a second comes on top of any delay. A refusal that asks for 5 s adds 1 in
    // tryAgain, so the next try comes after 6.1 s.
    co_await Seconds(delay + 0.1f);
    // The player kLastID is still added, so the count ends at kLastID + 1.
    if (m_currentID > kLastID) co_return;
    const auto goOn = [this] {
        ++m_currentID;
        StartRoutine(AddNextAfter(0));
    };
    const auto tryAgain = [this](int retryAfter) { StartRoutine(AddNextAfter(static_cast<float>(retryAfter) + 1)); };
    // Both lambdas hold a bare `this` and run when the backend answers, so WhileAlive ties them to
    // this component.
    AddNewUser(std::to_string(m_currentID), WhileAlive(*this, goOn), WhileAlive(*this, tryAgain));
}

void PlayfabServerController::AddNewUser(const std::string& customID, Action OnDone, std::function<void(int)> OnError) {
    Log::Error("AddNewUser" + customID);
    // Drawn anew on each call and used for the login as well, so a retry goes out under another
    // name.
    const std::string name = "FakePlayer" + generateID().substr(0, Random::Range(10, 15));
    // Captures by value, because the answer may come after AddNewUser has returned. OnDone follows
    // as soon as DressUp has sent its two requests, without waiting for their answers.
    const auto onSuccess = [name, OnDone](const LoginResult& login) {
        Log::Error("Logged in as " + login.playerId);
        DressUp(login.playerId, name);
        Invoke(OnDone);
    };
    const auto onFailed = [OnError](const BackendError& error) {
        LogFailure(error);
        Invoke(OnError, error.retryAfterSeconds);
    };
    Platform& device = Platform::Current();
    device.BackendServer().LoginWithCustomId(device.Settings().backendServerKey, name, {onSuccess, onFailed});
}

std::string PlayfabServerController::generateID() {
    return Platform::Current().Guids().NextDigits();
}

// Goes through Backend() and not BackendServer(), so it passes no server key.
void PlayfabServerController::UpdateUserStatistic(const Statistics& statistic) {
    Platform::Current().Backend().UpdateStatistics(statistic, LoggedAnswer());
}

}  // namespace Qelv
