/*
 * Asks a web service for the player's country without blocking and maps the country code to a
 * region name. RequestInfo starts a routine that waits frame by frame, TakeAnswer stores a reply
 * that parses, and the getters read what it stored. Requests do not exclude one another: with two
 * under way, the later good answer stays.
 */
#include "services/location/user_location_ip.h"

#include "core/engine.h"
#include "core/utils/string_helper.h"
#include "platform/device/http_client.h"
#include "platform/device/settings.h"
#include "platform/platform.h"

namespace Qelv {

namespace {

struct Region {
    const char* name;
    // Two lowercase letters and one space per code. Holds steps by three, so a string continued on
    // the next line must end in a space.
    std::string_view countryCodes;
};

/// A country may stand in several regions; the first one counts.
constexpr Region COUNTRY_REGION_DB[] = {
    {"gdpr", "ch ee cz at ie gr nl pt lv lt lu es it ro pl be fr bg dk hr de hu fi cy sk mt si se gb"},
    {"europe",
     "va ch ad ee is am al cz ge at ie gi gr nl pt no lv lt lu es it ro pl be fr bg dk hr de hu "
     "ba fi by fo mc cy mk sk mt si sm se gb"},
    {"oceania", "ck pw tv na ki mh nu to nz au vu sb ws fj fm"},
    {"africa",
     "gw zm ci eh gq eg cg cf ao ga et gn gm zw cv gh rw tz cm na ne ng tn lr ls tg td er ly bf "
     "dj sl bi bj za bw dz sz mg ma ke ml km st mu mw so sn mr sc ug sd mz"},
    {"asia",
     "mn cn af am vn ge in az id ru la tw tr lk tm tj pg th np pk ph bd ua bn jp bt hk kg uz mm "
     "sg mo kh kr mv kz my"},
    {"north america", "gt ag vg ai vi ca gd aw cr cu pr ni tt gp pa do dm bb ht jm hn bs bz sx sv us mq ms ky mx"},
    {"south america", "gd py co ve cl sr bo ec gf ar gy br pe uy fk"},
    {"middle east", "om lb iq ye ir bh sy qa jo kw il ae sa"},
};

// Compares whole codes only; an empty code matches none.
bool Holds(const Region& region, std::string_view code) {
    for (size_t at = 0; at < region.countryCodes.size(); at += 3) {
        if (region.countryCodes.substr(at, 2) == code) return true;
    }
    return false;
}

}  // namespace

void UserLocationIP::RequestInfo(ResultCallback callback) {
    m_TaskRunner.StartRoutine(Request(std::move(callback)));
}

std::string UserLocationIP::GetRegion() const {
    const std::string code = StringHelper::ToLower(m_Info.countryCode);
    // "de" stands under both "gdpr" and "europe" and gives "gdpr", the name that IsRegionGDPR
    // looks for. "US" gives "north america", and an unlisted code an empty text.
    for (const Region& region : COUNTRY_REGION_DB) {
        if (Holds(region, code)) return region.name;
    }
    return {};
}

Routine UserLocationIP::Request(ResultCallback callback) {
    auto& device = platform::Platform::Current();
    const auto reply = device.Http().Get(device.Settings().locationHost + REQUEST_INFO_URL);
    while (!reply->isDone) co_await NextFrame();

    if (!reply->Succeeded()) Log::Info("Error get location info: " + reply->error);
    // A failed reply does not reach TakeAnswer, so the old answer stays and the callback hears
    // false.
    Invoke(callback, reply->Succeeded() && TakeAnswer(reply->body));
}

bool UserLocationIP::TakeAnswer(const std::string& body) {
    Log::Info(body);
    try {
        const auto info = m_Jsoner.FromJson<CountryInfoIP>(body);
        if (!info) return false;
        // Replaced only once the whole text has parsed: an exception on the way leaves the old
        // answer whole.
        m_Info = *info;
    } catch (const JsonError&) {
        return false;
    }
    m_IsHasInfo = true;
    return true;
}

}  // namespace Qelv
