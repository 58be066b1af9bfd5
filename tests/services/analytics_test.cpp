/*
 * Follows events from the hub to the back ends and checks what arrives there. The event table, the
 * clock and the scripted answers of the device are set first, then events or ads go through the
 * hub, and Received gives the lines that one back end got under one name. These lines outlast a
 * restart, so counts cover the whole test. Some tests skip the hub and work on ServiceData, the
 * journal or the config classes alone.
 */
#include "ads/hub_test.h"
#include "services/hub/service_data.h"
#include "shop/catalogue/shop_config.h"

namespace Qelv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Analytics = HubTest;

TEST_F(Analytics, EachBackEndGetsTheParametersInOrderAndInItsOwnTypes) {
    SetTable(
        R"({"gameEvent":"big win-2","param":{"adjustEventId":"tok","isPushEventFirebase":true,"isAdjustRev":true}})");
    device->Script("ads", "no-fill");
    Wake();
    Frames(10);
    // The caller's count of 99 must not get through: both back ends report count 1, the hub's own
    // number for this first push.
    hub->PushEvent("big win-2", "menu", 2.5f,
                   {{"count", 99}, {"level", 12}, {"won", true}, {"share", 0.5f}, {"by", "me"}}, nullptr);

    const std::string tail = R"("share":0.5,"by":"me","Dx":1,"Dy":1,"cumulative_revenue":0.0,"position":"menu"}})";
    EXPECT_THAT(Received("social", "big win-2"),
                ElementsAre(testing::EndsWith(R"("value":2.5,"params":{"count":1,"level":12,"won":true,)" + tail)));
    // Here the space and the hyphen in the name are replaced, true becomes 1, and value is the
    // level, 12.0, instead of the 2.5 that the social back end receives.
    EXPECT_THAT(
        Received("app-analytics", "big_win_2"),
        ElementsAre(testing::EndsWith(R"({"value":12.0,"currency":"USD","count":1,"level":12,"won":1,)" + tail)));
    EXPECT_THAT(Received("attribution", "tok"), ElementsAre(HasSubstr(R"({"revenue":2.5,"currency":"USD"})")));
}

TEST_F(Analytics, AUniqueEventGoesOnceForEachInstallButAlwaysToTheSocialBackEnd) {
    SetTable(R"({"gameEvent":"first","param":{"adjustEventId":"tok","isPushEventFirebase":true,"isUnique":true}},
                {"gameEvent":"ignored","param":{}})");
    device->Script("app-analytics", "silent");
    Wake();
    // The back end does not answer yet, so the events have to wait; they arrive only after the
    // script changes to ok.
    for (const char* name : {"first", "first", "ignored", "unlisted"}) hub->PushEvent(name);
    Frames(10);
    EXPECT_THAT(Received("app-analytics", "first"), IsEmpty());
    device->Script("app-analytics", "ok");
    Frames(2);
    EXPECT_THAT(Received("app-analytics", "first"), SizeIs(1));

    Restart();
    Start();
    hub->PushEvent("first");
    EXPECT_THAT(Received("app-analytics", "first"), SizeIs(1));
    EXPECT_THAT(Received("attribution", "tok"), SizeIs(1));
    // Two pushes before the restart and one after it make three, while the back ends that respect
    // isUnique stay at one.
    EXPECT_THAT(Received("social", "first"), SizeIs(3));
    EXPECT_THAT(Received("app-analytics", "ignored"), IsEmpty());
    EXPECT_THAT(Received("app-analytics", "unlisted"), SizeIs(1));
}

TEST_F(Analytics, WithoutATableNothingIsUniqueAndEarlyPropertiesKeepTheirLastValue) {
    Wake();
    hub->SetUserProperty("Level", "1");
    hub->SetUserProperty("Level", "2");
    hub->PushEvent("again");
    Frames(10);
    hub->PushEvent("again");
    EXPECT_THAT(Received("app-analytics", "again"), ElementsAre(HasSubstr(R"("count":1)"), HasSubstr(R"("count":2)")));
    EXPECT_THAT(Received("app-analytics", "Level"), ElementsAre(HasSubstr(R"("value":"2")")));
    EXPECT_THAT(AdjustController::GetListCompleteLevelFirstTime(), IsEmpty());
}

TEST_F(Analytics, RowNamesGiveTheMilestoneLists) {
    std::vector<std::string> rows;
    for (const char* name :
         {"play_level_5", "play_level_first_time_3", "play_level_x", "play_level_7_unique", "inter_10", "show_inter_20",
          "rev_inter_30", "rev_inter_n_reward_4", "rev_all_ad_50_cent", "rev_all_ad_60"}) {
        // Doubled braces come out as single ones. Names with a letter for the number, a suffix
        // such as _unique, or rev_all_ad without _cent must appear in none of the lists checked
        // below.
        rows.push_back(fmt::format(R"({{"gameEvent":"{}"}})", name));
    }
    SetTable(fmt::format("{}", fmt::join(rows, ",")));
    const AdjustAnalyticEventConfig& table = config->EventTable();
    EXPECT_THAT(table.GetListPlayLevel(), ElementsAre(5));
    EXPECT_THAT(table.GetListPlayLevelFirstTime(), ElementsAre(3));
    EXPECT_THAT(table.GetListInter(), ElementsAre(10, 20));
    EXPECT_THAT(table.GetListMilestone()[RevAdType::INTER], ElementsAre(30));
    EXPECT_THAT(table.GetListRevAllAdCentMilestone(), ElementsAre(testing::Field(&RevMilestone::step, 0.5f)));
    EXPECT_ANY_THROW(SetTable(R"({"gameEvent":"rev_all_ad_0_cent"})"));
}

TEST_F(Analytics, EveryPricedProductHasARevenueRow) {
    const auto table = LoadConfig<AdjustAnalyticEventConfig>("config/event_table.json");
    for (const char* catalogue : {"config/shop_normal.json", "config/shop_segment.json"}) {
        for (const InappProduct& product : LoadConfig<ShopConfig>(catalogue).allPack()) {
            if (product.price <= 0) continue;
            const auto* row = table.GetEventParam("iap_com_tarnwick_" + product.inappID);
            // ASSERT and not EXPECT, because the next line dereferences row and must not run with
            // null.
            ASSERT_NE(row, nullptr) << product.inappID;
            EXPECT_TRUE(row->param.isAdjustRev && !row->param.adjustEventId.empty()) << product.inappID;
        }
    }
}

TEST_F(Analytics, TheDayCountersFollowDatesAndWholeDays) {
    // Dx moves on with a new date, Dy only after a full 24 hours. From 23:00 to 00:30 the date
    // changes but only 1.5 hours pass, giving 2 and 1; at 23:00 a full day has passed, giving 2
    // and 2. Setting the clock back raises Dx again, and Dy holds.
    const std::pair<DateTime, const char*> steps[] = {{{2026, 3, 10, 23}, R"("Dx":1,"Dy":1)"},
                                                      {{2026, 3, 11, 0, 30}, R"("Dx":2,"Dy":1)"},
                                                      {{2026, 3, 11, 23}, R"("Dx":2,"Dy":2)"},
                                                      {{2026, 3, 8, 12}, R"("Dx":3,"Dy":2)"}};
    for (const auto& [now, counters] : steps) {
        Restart();
        clock.local = now;
        Start();
        hub->PushEvent("day");
        EXPECT_THAT(Received("social", "day").back(), HasSubstr(counters));
        hub->SaveData();
    }
}

TEST_F(Analytics, ALargePaymentFiresEachCentMilestoneOnceAndTheMarksSurviveALoad) {
    std::map<std::string, float> fired;
    // Adds up the values per event name, so a milestone that fired twice for one payment would
    // show 0.242 instead of 0.121.
    const auto record = [&](const std::string& name, float value, const AnalyticParams&) { fired[name] += value; };
    ServiceData data;
    data.Init(nullptr, record);
    data.OnAdRevenue(AdsEnum::BANNER_BOTTOM, 0.009f);
    EXPECT_THAT(fired, IsEmpty());
    // The 0.009 from before fired nothing but was kept, so the events report 0.009 + 0.112 =
    // 0.121.
    data.OnAdRevenue(AdsEnum::REWARD, 0.112f);
    EXPECT_THAT(fired, testing::AllOf(SizeIs(3), testing::Each(testing::Pair(testing::_, testing::FloatEq(0.121f)))));

    fired.clear();
    auto loaded = FromJson<ServiceData>(ToJson(data));
    loaded.Init(nullptr, record);
    loaded.OnAdRevenue(AdsEnum::INTERSTITIAL, 0.01f);
    EXPECT_THAT(fired, ElementsAre(testing::Pair("rev_all_ad_1_cent", testing::FloatNear(0.01f, 1e-6f))));
    EXPECT_FLOAT_EQ(loaded.revInterNReward, 0.122f);
}

TEST_F(Analytics, TheTenthAdReportsTheRevenueSinceEachMilestone) {
    SetTable(R"({"gameEvent":"rev_inter_5"},{"gameEvent":"rev_inter_10"})");
    device->Script("ads", "revenue 0.25");
    Start();
    // Read before the first full ad, because the purchase event reports this earlier revenue on
    // top of ten times 0.25.
    const float bannerRevenue = hub->GetRevAllAd();
    for (int i = 0; i < 10; ++i) {
        hub->ShowFullAds("menu_home", {});
        Frames(3);
    }
    // Five ads at 0.25 make 1.25. The second report says 1.25 again and not 2.5, because the sum
    // starts over at each milestone.
    EXPECT_THAT(Received("social", "rev_inter_5"),
                testing::AllOf(SizeIs(2), testing::Each(HasSubstr(R"("value":1.25)"))));
    EXPECT_THAT(Received("social", "rev_inter_10"), ElementsAre(HasSubstr(R"("value":2.5)")));
    EXPECT_THAT(Received("social", "purchase"),
                ElementsAre(HasSubstr(fmt::format(R"("value":{})", 2.5f + bannerRevenue))));
    EXPECT_THAT(Received("social", "inter_ads_general"), SizeIs(10));
    EXPECT_THAT(Received("social", "rev_full_ad"), SizeIs(10));
}

TEST_F(Analytics, TheJournalFilesStayBounded) {
    for (int i = 0; i < 1000; ++i) device->Journal().Append("social", "event", std::string(1000, 'x'), {});
    EXPECT_LT(FileText("analytics_social.jsonl").size(), platform::AnalyticsJournal::kMaxFileBytes);
    // The older file gets a margin of 2000 bytes, room for one line of a thousand characters plus
    // its other fields.
    EXPECT_LT(FileText("analytics_social.jsonl.1").size(), platform::AnalyticsJournal::kMaxFileBytes + 2000);
}

}  // namespace
}  // namespace Qelv
