/*
 * Declares the account interface: calls that take a callback answer with success alone, and the
 * id, name and country are read through the getters.
 */
#pragma once

#include <string>

#include "services/interfaces/result_callback.h"

namespace Qelv {

/// The player's account.
class ILoginService {
public:
    virtual ~ILoginService() = default;

    virtual void Login(const std::string& inputName, ResultCallback callback, bool isOldNick) = 0;
    virtual void IsHaveServerName(ResultCallback callback) = 0;
    virtual std::string GetUserId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual void SubmitName(const std::string& name, ResultCallback callback) = 0;
    // Takes no callback, so the caller is not told here how it went.
    virtual void SubmitCountry(const std::string& countryCode) = 0;
    virtual bool IsSubmitCountry() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual void LogOut() = 0;
};

}  // namespace Qelv
