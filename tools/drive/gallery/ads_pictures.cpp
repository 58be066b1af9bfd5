#include "ads/ads_controller.h"
#include "gallery/gallery.h"
#include "level_bot.h"
#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "services/ads/consent_service.h"

namespace Qelv {

void AddAdsPictures(Gallery& gallery) {
    gallery.Add("ConsentController", [](Driver& driver) {
        platform::Platform::Current().Prefs().DeleteKey(ConsentMock::IS_ACCEPT_CONSENT);
        driver.Restart();
    });
    // Where it really shows: the home screen's tab bar hides it.
    gallery.Add("BannerAdView", [](Driver& driver) {
        StartLevel(driver);
        driver.Wait(2);
    });
    gallery.Add("FullScreenAdView_interstitial", [](Driver& driver) {
        Shared::AdsController().ShowFullAds({}, {});
        driver.Wait(2);
    });
    gallery.Add("FullScreenAdView_rewarded", [](Driver& driver) {
        // One ad first, so that this one is for another product.
        Shared::AdsController().ShowFullAds({}, {});
        driver.TapWhenReady("btnCloseAd");
        driver.Frame();
        Shared::AdsController().ShowRewardAds({});
    });
}

}  // namespace Qelv
