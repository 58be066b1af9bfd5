#pragma once

#include <functional>
#include <string>

namespace Qelv {

/// The hub's small errands on the device.
struct DeviceHelpers {
    /// Fills a blank `userIdfa` with the advertising id. A failure is logged and leaves it blank for the next try.
    static void RequestUserIdfa(std::string& userIdfa);
    /// A blank link does nothing.
    static void OpenPrivacyPolicyURL(const std::string& link);
    /// Reports a step of the tracking-consent prompt to the studio's own endpoint; the answer is not read.
    static void SendATTAnalytic(const std::string& eventName);
    /// With "%20" for a space.
    static std::string MyEscapeURL(const std::string& url);
    /// 14005 for "14.5.1". Throws when the text does not begin with two numbers.
    static int GetIntDeviceVerion(const std::string& version);
    /// No platform that the game runs on has a page of settings for it.
    static void OpenAppSetingIos() {}
    static void DoActionIfNotNull(const void* obj, const std::function<void()>& action);
};

}  // namespace Qelv
