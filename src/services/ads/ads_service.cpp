/*
 * Defines the fixed ad results, posts results to callers on the main thread, and answers for the
 * mock ad source.
 */
#include "services/ads/ads_service.h"

#include "core/engine.h"
#include "engine/base/dispatcher.h"
#include "platform/device/device_info.h"

namespace Qelv {

constexpr AdsEventArgs AdsEventArgs::FAIL{"", false, true};
constexpr AdsEventArgs AdsEventArgs::FAIL_NO_ID{"Empty ads ID", false, true};
constexpr AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED{"Empty ads ID", false, true};
constexpr AdsEventArgs AdsEventArgs::DONE{"", true, true};
constexpr AdsEventArgs AdsEventArgs::DONE_SKIP{"", true, true};
// The only success here with isSkip false, so the only result that earns a reward.
constexpr AdsEventArgs AdsEventArgs::DONE_NO_SKIP{"", true, false};

void AdsStateData::SafeInvoke(AdsCallback callback, const AdsEventArgs& param) {
    // Copies the result into the task, as the caller's reference may be gone by then. The message
    // is only a view, so its text must live on, as a literal does.
    if (callback) Dispatcher::Post([callback = std::move(callback), param] { callback(param); });
}

void AdsStateData::Report(AdsCallback& stored, const AdsEventArgs& param) {
    SafeInvoke(std::exchange(stored, {}), param);
}

void AdsMock::Load(AdsEnum, AdsCallback loadCallback) {
    AdsStateData::SafeInvoke(std::move(loadCallback), m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
}

void AdsMock::Show(AdsEnum, AdsCallback showCallback) {
    AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::DONE_NO_SKIP);
}

float AdsMock::GetBannerHeight() const {
    // At 320 dpi this gives 320 / 160 * 50 = 100 pixels.
    return platform::DeviceInfo::Dpi() / 160 * 50;
}

}  // namespace Qelv
