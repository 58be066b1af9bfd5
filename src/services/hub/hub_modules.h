#pragma once

// The modules that the hub owns. Only its own source files include this.

#include "services/analytics/analytic_modules.h"
#include "services/analytics/analytic_save_data.h"
#include "services/analytics/event_counters.h"
#include "services/extras/score_module.h"
#include "services/hub/service_data.h"
#include "services/hub/services_config.h"
#include "services/hub/services_controller.h"
#include "services/hub/set_up_modules.h"
#include "services/interfaces/analytic_ab_test_service.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "services/location/user_location_ip.h"
#include "services/null_modules/leader_board_mock.h"
#include "services/null_modules/login_mock.h"
#include "services/null_modules/set_up_sdk_mock.h"
#include "services/storage/json_serializer_module.h"
#include "services/storage/local_prefs_module.h"
#include "services/support/review_flow.h"
#include "services/time/time_module.h"
#include "services/time/time_server_module.h"

namespace Qelv {

inline constexpr const char* kShowFullAd = "show_full_ad";
inline constexpr const char* kShowRewardAd = "show_reward_ad";

/// Those that need no SDK, and the hub's saved records.
struct ServicesController::LocalModules {
    explicit LocalModules(ServicesController& hub);

    JsonSerializerModule json;
    TimeModule time;
    LocalPrefsModule dataNormal{json};
    std::unique_ptr<IDataService> dataSecure;
    UserLocationIP location;
    TimeServerModule timeServer;
    EventCountModule eventCount{dataNormal};
    RetentionModule retention{dataNormal, timeServer};
    ReviewFlow review;
    std::shared_ptr<ServiceData> serviceData;
    std::shared_ptr<AnalyticSaveData> analyticSaveData;
    /// The numbers of ads after which their revenue is reported.
    std::map<RevAdType, std::vector<int>> adMilestones;
    /// In the order in which they get each event. Empty until the hub has woken.
    std::vector<IAnalyticEvent*> analytics;
};

/// Those that are built when the hub wakes. Null modules stand for the social SDK and the ads until consent is settled.
struct ServicesController::ServiceModules {
    explicit ServiceModules(ServicesController& hub);

    std::unique_ptr<ISetUpSdkService> setUpSocial = std::make_unique<SetUpSdkMock>();
    SetUpFirebaseModule setUpAppAnalytics;
    std::unique_ptr<IAdsService> ads = std::make_unique<AdsMock>(false);
    bool hasStartedSdks = false;
    LoginMock login;
    LeaderBoardMock leaderBoard;
    ScoreModule score;
    std::unique_ptr<IAnalyticABTestService> abTest;
    AnalyticEventMock logAnalytic;
    FBAnalyticEvent socialAnalytic;
    FirebaseAnalyticModule appAnalytic;
    AdjustAnalyticModule attribution;
    std::unique_ptr<IInAppPurchaseService> iap;
};

}  // namespace Qelv
