#include "services/support/device_helpers.h"

#include <fmt/format.h>
#include <utility>

#include "core/utils/parse_number.h"
#include "core/utils/string_helper.h"
#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "platform/device/browser.h"
#include "platform/device/device_info.h"
#include "platform/device/http_client.h"
#include "platform/device/settings.h"
#include "platform/platform.h"
#include "platform/standins/advertising_id.h"

namespace Qelv {

using platform::Platform;

void DeviceHelpers::RequestUserIdfa(std::string& userIdfa) {
    if (!StringHelper::IsBlank(userIdfa)) return engine::Log::Warning("advertisingId " + userIdfa);
    try {
        userIdfa = Platform::Current().AdvertisingId().Read();
    } catch (const std::exception& error) {
        engine::Log::Warning(error.what());
    }
}

void DeviceHelpers::OpenPrivacyPolicyURL(const std::string& link) {
    if (!StringHelper::IsBlank(link)) Platform::Current().Browser().Open(link);
}

void DeviceHelpers::SendATTAnalytic(const std::string& eventName) {
    Platform& current = Platform::Current();
    current.Http().PostForm(current.Settings().trackingConsentHost + "/sendAnalyticEvent.php",
                            {{"data[bundleId]", Platform::ApplicationId()},
                             {"data[eventName]", eventName},
                             {"data[deviceModel]", current.Device().Model()},
                             {"data[deviceVersion]", current.Device().OperatingSystem()},
                             {"data[appVersion]", Platform::Version()}});
}

std::string DeviceHelpers::MyEscapeURL(const std::string& url) {
    std::string escaped;
    for (const char c : platform::EscapeUrl(url)) escaped += c == '+' ? "%20" : std::string(1, c);
    return escaped;
}

int DeviceHelpers::GetIntDeviceVerion(const std::string& version) {
    const size_t dot = version.find('.');
    const std::string rest = dot == std::string::npos ? "" : version.substr(dot + 1);
    const auto first = ParseWholeText<int>(version.substr(0, dot));
    const auto second = ParseWholeText<int>(rest.substr(0, rest.find('.')));
    const std::int64_t number = std::int64_t{first.value_or(0)} * 1000 + second.value_or(0);
    if (!first || !second || !std::in_range<int>(number)) engine::Fail("Not a version: " + version);
    return static_cast<int>(number);
}

void DeviceHelpers::DoActionIfNotNull(const void* obj, const std::function<void()>& action) {
    if (obj) engine::Invoke(action);
}

}  // namespace Qelv
