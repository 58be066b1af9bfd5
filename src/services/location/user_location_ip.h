#pragma once

#include "engine/scene/component.h"
#include "services/interfaces/json_service.h"
#include "services/interfaces/user_location.h"

namespace Qelv {

struct CountryInfoIP {
    std::string ipAddress;
    std::string countryCode;
    std::string countryName;
    std::string region;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, ipAddress, countryCode, countryName, region); }
};

/// Finds the player's country from the device's public address, through the web service that the settings name. A
/// failed request keeps the earlier answer. Its routines run on `taskRunner`, which must own it.
class UserLocationIP final : public IUserLocation {
public:
    /// On the location service's host.
    static constexpr const char* REQUEST_INFO_URL = "/json/";
    /// The game API's own endpoint for the same question, which is not asked at present.
    static constexpr const char* REQUEST_INFO_URL_2 = "/helper/get_country";

    /// An editor counts as being in the GDPR region wherever it is.
    UserLocationIP(engine::Component& taskRunner, const IJsonService& json, bool isEditor = false)
        : m_TaskRunner(taskRunner), m_Jsoner(json), m_IsEditor(isEditor) {}

    void RequestInfo(ResultCallback callback) override;
    std::string GetAddressInfo() const override { return m_Info.ipAddress; }
    std::string GetCountryName() const override { return m_Info.countryName; }
    std::string GetCountryCode() const override { return m_Info.countryCode; }
    std::string GetRegion() const override;
    bool IsRegionGDPR() const override { return m_IsEditor || GetRegion() == "gdpr"; }
    bool IsHasInfo() const override { return m_IsHasInfo; }

private:
    engine::Routine Request(ResultCallback callback);
    bool TakeAnswer(const std::string& body);

    engine::Component& m_TaskRunner;
    const IJsonService& m_Jsoner;
    bool m_IsEditor;
    CountryInfoIP m_Info;
    bool m_IsHasInfo = false;
};

}  // namespace Qelv
