/*
 * Puts several ad services behind one interface and chooses among them by expected revenue. A
 * format that isn't switched on goes straight to the default service. For the others, Load starts
 * a routine that asks the listed services in turn, and Show later compares whatever has become
 * ready.
 */
#include "services/ads/ecpm_ads_module.h"

#include "core/engine.h"

namespace Qelv {
namespace {

constexpr float kSecondsForEachLoad = 2.5f;

void LogEcpm(AdsEnum adsType, const char* text, const IAdsService& service) {
    Log::Info(fmt::format("{}{}{}", EnumName(adsType), text, service.GetEcpm(adsType)));
}

}  // namespace

void EcpmAdsModule::SetUseEcpm(AdsEnum adsType, bool isUseEcpm) {
    if (isUseEcpm) {
        m_IsUseEcpm.insert(adsType);
    } else {
        m_IsUseEcpm.erase(adsType);
    }
}

std::vector<IAdsService*> EcpmAdsModule::ServicesFor(AdsEnum adsType) const {
    auto services = IsUseEcpm(adsType) ? m_ListEcpmAds : std::vector<IAdsService*>();
    services.push_back(&m_DefaultAds);
    return services;
}

void EcpmAdsModule::Load(AdsEnum adsType, AdsCallback loadCallback) {
    if (!IsUseEcpm(adsType)) return m_DefaultAds.Load(adsType, std::move(loadCallback));
    // One task serves all formats, so a new load ends the run in progress, whichever format that
    // was for.
    m_LoadTask.Stop();
    m_LoadTask = m_LoadRunner->StartRoutine(LoadInTurn(adsType));
}

Routine EcpmAdsModule::LoadInTurn(AdsEnum adsType) {
    std::vector<const IAdsService*> reached;
    for (IAdsService* service : m_ListEcpmAds) {
        if (service->GetInfo(adsType).empty()) continue;
        if (m_DefaultAds.IsLoaded(adsType) && m_DefaultAds.GetEcpm(adsType) > service->GetEcpm(adsType)) {
            co_return LogEcpm(adsType, " Already Loaded default ads better ecpm: ", m_DefaultAds);
        }
        reached.push_back(service);
        // The list includes the current service, so an ad that is already there isn't requested
        // again. With services A, B and C, A is asked first; if it is ready 2.5 seconds later, the
        // run ends and B isn't asked.
        for (const IAdsService* candidate : reached) {
            if (candidate->IsLoaded(adsType)) co_return LogEcpm(adsType, " Already Loaded ads ecpm: ", *candidate);
        }
        LogEcpm(adsType, " Load ads ecpm:", *service);
        service->Load(adsType, {});
        co_await RealSeconds(kSecondsForEachLoad);
    }
}

IAdsService& EcpmAdsModule::Best(AdsEnum adsType) const {
    // The default service is the answer when nothing is ready, and its Show then gets the
    // callback. Any ready ad beats a default that isn't ready; on equal revenue the earlier one
    // stays.
    IAdsService* best = &m_DefaultAds;
    for (IAdsService* service : m_ListEcpmAds) {
        if (!service->IsLoaded(adsType)) continue;
        if (!best->IsLoaded(adsType) || service->GetEcpm(adsType) > best->GetEcpm(adsType)) best = service;
    }
    return *best;
}

void EcpmAdsModule::Show(AdsEnum adsType, AdsCallback showCallback) {
    if (!IsUseEcpm(adsType)) return m_DefaultAds.Show(adsType, std::move(showCallback));
    IAdsService& best = Best(adsType);
    LogEcpm(adsType, " Show Best Ecpm: ", best);
    best.Show(adsType, std::move(showCallback));
}

void EcpmAdsModule::SetOnClick(AdsEnum adsType, std::function<void()> clickCallback) {
    // Any of them may turn out to be the one shown, so each gets the handler.
    for (IAdsService* service : ServicesFor(adsType)) service->SetOnClick(adsType, clickCallback);
}

bool EcpmAdsModule::IsLoaded(AdsEnum adsType) const {
    return std::ranges::any_of(ServicesFor(adsType), [&](IAdsService* service) { return service->IsLoaded(adsType); });
}

void EcpmAdsModule::Hide(AdsEnum adsType) {
    for (IAdsService* service : ServicesFor(adsType)) service->Hide(adsType);
}

}  // namespace Qelv
