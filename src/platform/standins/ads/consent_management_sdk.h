#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// The platform's own consent form, which is apart from the game's consent screen. Answers come on a later frame.
class IConsentManagementSdk {
public:
    struct Request {
        bool isUnderAge = false;
        /// These devices are treated as being in the European Economic Area.
        std::vector<std::string> testDeviceHashedIds;
    };
    using Answer = std::function<void(const std::optional<std::string>& error)>;

    virtual ~IConsentManagementSdk() = default;
    virtual void Update(const Request& request, Answer onUpdated) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Answer onLoaded) = 0;
    virtual void ShowForm(Answer onDismissed) = 0;
};

}  // namespace platform
