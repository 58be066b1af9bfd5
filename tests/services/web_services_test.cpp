/*
 * Runs the time, location and consent services against a server on this machine whose answers each
 * test sets. Requests run over frames, so a test asks, lets some frames pass, and then looks at
 * the recorded results and at the last request received. The shared rule is that a bad answer
 * never replaces good data: the time falls back on the device clock, and the location keeps its
 * last country.
 */
#include "core/engine.h"
#include "platform/loopback_server.h"
#include "platform/platform_test.h"
#include "services/location/user_location_ip.h"
#include "services/storage/json_serializer_module.h"
#include "services/support/device_helpers.h"
#include "services/time/time_module.h"
#include "services/time/time_server_module.h"

namespace Qelv {
namespace {

using namespace testing;

class WebServicesTest : public platform::PlatformTest {
protected:
    WebServicesTest() {
        // All three services get the address of the local server, which as a member is already
        // running when this body starts. Doubled braces give single ones in the JSON.
        Restart(fmt::format(R"({{"gameApiHost": "{0}", "locationHost": "{0}", "trackingConsentHost": "{0}"}})",
                            server.host));
        runner = Scene::Create("Hub").Add<Component>();
    }

    platform::LoopbackServer server;
    engine::Ref<Component> runner;
    std::vector<bool> results;
    // Appends each outcome, so the length of the list also tells how often a service called back.
    ResultCallback record = [this](bool isSuccess) { results.push_back(isSuccess); };
};

TEST(TimeModule, LeavesOutLeadingPartsThatAreZero) {
    // The short form starts at the first part that is not zero, the other keeps at least hours.
    // 90061 is one day, one hour, one minute and one second, so both show four parts.
    const std::tuple<int, const char*, const char*> cases[] = {{59, "59", "00 : 00 : 59"},
                                                               {60, "01:00", "00 : 01 : 00"},
                                                               {3600, "01:00:00", "01 : 00 : 00"},
                                                               {90061, "01:01:01:01", "01 : 01 : 01 : 01"}};
    for (const auto& [seconds, shortest, withHours] : cases) {
        TimeModule time;
        time.SetTotalSeconds(seconds);
        EXPECT_EQ(time.GetTimeString(false), shortest);
        EXPECT_EQ(time.GetTimeStringMin3(true), withHours);
    }
}

TEST_F(WebServicesTest, ServerTimeIsHeldAndASecondRequestMeanwhileIsDropped) {
    TimeServerModule time(runner);
    time.SetCheckType(TimeCheckType::AllOnline);
    // Blanks, a plus sign and a line break around the number are accepted; 86400 seconds is the
    // start of 2 January 1970.
    server.Answer(" +86400\r\n");
    time.RequestTimeNow(record);
    // Sent while the first is still under way, it is dropped without a callback, hence the single
    // result below.
    time.RequestTimeNow(record);
    Frames(3);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(server.LastRequest(), StartsWith("GET /helper/get_time_utc "));
    EXPECT_EQ(time.GetTimeNow(), DateTime(1970, 1, 2));
    // Local time is seven hours ahead of UTC here.
    EXPECT_EQ(time.GetTimeNowToLocal(), DateTime(1970, 1, 2, 7));
}

TEST_F(WebServicesTest, ABadTimeFallsBackOnTheDeviceAndFailsOnlyWhenOnlineIsRequired) {
    TimeServerModule time(runner);
    // The first body is a good number with a failing status. The large ones do not fit a date:
    // -62135596801 is one second before the year 1, and 253402300799 is the last second of 9999,
    // which the seven hours of local time push past that year.
    const std::pair<const char*, int> answers[] = {{"86400", 500},        {"", 200},
                                                   {"1.5", 200},          {"9223372036854775807", 200},
                                                   {"-62135596801", 200}, {"253402300799", 200}};
    for (const auto& [body, status] : answers) {
        server.Answer(body, status);
        results.clear();
        for (const auto policy : {TimeCheckType::AllOnline, TimeCheckType::Mix}) {
            time.SetCheckType(policy);
            time.RequestTimeNow(record);
            Frames(3);
        }
        // The strict policy reports a failure and the mixed one a success, yet both leave the
        // device's time in force.
        EXPECT_THAT(results, ElementsAre(false, true)) << body;
        EXPECT_EQ(time.GetTimeNowToLocal(), clock.local) << body;
    }
}

TEST_F(WebServicesTest, OfflineTheLoopReportsEveryRealMinuteAndSendsNothing) {
    TimeServerModule time(runner);
    // Game time stands still, so reports can come only if the loop counts real time.
    Time::SetScale(0);
    time.RequestTimeAuto(60, record);
    EXPECT_THAT(results, IsEmpty());
    Wait(59);
    EXPECT_THAT(results, ElementsAre(true));
    // Ten minutes skipped at once bring one further report, not ten.
    runtime->SkipRealTime(600);
    Frames(5);
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(server.LastRequest(), "");
}

TEST_F(WebServicesTest, ACountryBelongsToTheFirstRegionThatListsItAndSurvivesFailures) {
    const JsonSerializerModule json;
    UserLocationIP location(runner, json);
    // Sets the answer, sends one request and returns the outcome it recorded.
    const auto ask = [&](const std::string& body, int status = 200) {
        server.Answer(body, status);
        location.RequestInfo(record);
        Frames(3);
        return static_cast<bool>(results.back());
    };
    // Case does not matter, as na shows, and an unknown or empty code is a success with an empty
    // region. CH comes last on purpose: the check after the failures expects its region to be
    // still there.
    const std::pair<const char*, const char*> regions[] = {{"NO", "europe"}, {"na", "oceania"}, {"GD", "north america"},
                                                           {"ZZ", ""},       {"", ""},          {"SA", "middle east"},
                                                           {"CH", "gdpr"}};
    for (const auto& [code, region] : regions) {
        EXPECT_TRUE(ask(fmt::format(R"({{"countryCode": "{}", "city": "Somewhere"}})", code)));
        EXPECT_EQ(location.GetRegion(), region);
    }
    // An empty body, a page that is not JSON, and good JSON with a failing status. Each has to
    // fail for the next to be asked.
    EXPECT_FALSE(ask("") || ask("<html>") || ask(R"({"countryCode": "US"})", 503));
    EXPECT_TRUE(location.IsHasInfo() && location.IsRegionGDPR());
}

TEST_F(WebServicesTest, TheConsentReportIsAnEscapedForm) {
    server.Answer("");
    DeviceHelpers::SendATTAnalytic("asked & shown");
    Frames();
    // In the form body a blank becomes a plus sign, and the & inside the value is escaped so that
    // it does not start a new field. MyEscapeURL differs: it writes a blank as %20.
    EXPECT_THAT(server.LastRequest(),
                AllOf(StartsWith("POST /sendAnalyticEvent.php "), HasSubstr("&data%5BeventName%5D=asked+%26+shown&")));
    EXPECT_EQ(DeviceHelpers::MyEscapeURL("a b+c"), "a%20b%2Bc");
}

}  // namespace
}  // namespace Qelv
