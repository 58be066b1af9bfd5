/*
 * Answers each account call with a constant and keeps no state, so the order of the calls makes no
 * difference. Submitted names and countries are discarded.
 */
#pragma once

#include "engine/base/failure.h"
#include "services/interfaces/login_service.h"

namespace Qelv {

/// Stands in while the game has no accounts: every login succeeds, as one fixed user.
class LoginMock final : public ILoginService {
public:
    void Login(const std::string&, ResultCallback callback, bool) override { engine::Invoke(callback, true); }
    // The one callback here that gets false: there is no name on a server, although GetUserName()
    // returns one.
    void IsHaveServerName(ResultCallback callback) override { engine::Invoke(callback, false); }
    std::string GetUserId() const override { return "Cheater"; }
    bool IsLoggedIn() const override { return true; }
    std::string GetUserName() const override { return "Cheater"; }
    void SubmitName(const std::string&, ResultCallback callback) override { engine::Invoke(callback, true); }
    void SubmitCountry(const std::string&) override {}
    bool IsSubmitCountry() const override { return true; }
    std::string GetCountry() const override { return {}; }
    // Changes nothing: IsLoggedIn() still returns true afterwards.
    void LogOut() override {}
};

}  // namespace Qelv
