#pragma once

#include <set>
#include <vector>

#include "engine/scene/component.h"
#include "services/ads/ads_service.h"

namespace Qelv {

/// An ad service in front of several others. For the formats that it is switched on for, it loads through the list one
/// service at a time, and shows the ready ad that is expected to earn most. The services must outlive it.
class EcpmAdsModule final : public IAdsService {
public:
    EcpmAdsModule(engine::Component& loadRunner, IAdsService& defaultAds, std::vector<IAdsService*> listEcpmAds)
        : m_LoadRunner(loadRunner), m_DefaultAds(defaultAds), m_ListEcpmAds(std::move(listEcpmAds)) {}
    ~EcpmAdsModule() override { m_LoadTask.Stop(); }

    void SetUseEcpm(AdsEnum adsType, bool isUseEcpm);
    bool IsUseEcpm(AdsEnum adsType) const { return m_IsUseEcpm.contains(adsType); }

    std::string GetInfo(AdsEnum adsType) const override { return m_DefaultAds.GetInfo(adsType); }
    bool IsAcceptGDPR() const override { return m_DefaultAds.IsAcceptGDPR(); }
    /// While the format is switched on, the callback is not used.
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    void Show(AdsEnum adsType, AdsCallback showCallback) override;
    void SetOnClick(AdsEnum adsType, std::function<void()> clickCallback) override;
    bool IsLoaded(AdsEnum adsType) const override;
    void Hide(AdsEnum adsType) override;
    double GetEcpm(AdsEnum adsType) const override { return m_DefaultAds.GetEcpm(adsType); }
    float GetBannerHeight() const override { return m_DefaultAds.GetBannerHeight(); }

private:
    /// The default service is last.
    std::vector<IAdsService*> ServicesFor(AdsEnum adsType) const;
    engine::Routine LoadInTurn(AdsEnum adsType);
    IAdsService& Best(AdsEnum adsType) const;

    engine::Ref<engine::Component> m_LoadRunner;
    engine::RoutineHandle m_LoadTask;
    IAdsService& m_DefaultAds;
    std::vector<IAdsService*> m_ListEcpmAds;
    std::set<AdsEnum> m_IsUseEcpm;
};

}  // namespace Qelv
