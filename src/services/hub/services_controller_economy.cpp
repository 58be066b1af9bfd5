// The reports of gold and items coming into the player's record and going out of it.

#include "core/core.h"
#include "services/hub/services_controller.h"
#include "tracking/economy_events.h"

namespace Qelv {
namespace {

// Logs when the id is missing, so call it only for rewards already known to come from a purchase.
bool HasProduct(const RewardOrigin& origin) {
    if (origin.iapID.empty()) Log::Error("IAP ID is NULL");
    return !origin.iapID.empty();
}

}  // namespace

// The sign gives the direction, and zero counts as coming in. Income sends GoldIn plus at most one
// event for its source, where isRA wins over isIAP. A purchase without an id still sends GoldIn,
// but not gold_in_iap.
void ServicesController::ReportGold(int amount, const RewardOrigin& origin) {
    // The loss is reported as a positive number: -50 is sent as 50. Multiplying by a double keeps
    // the negation itself from overflowing, even for the lowest int.
    if (amount < 0) return PushEvent(TrackingEvent::GoldOut{origin.action, TruncateToInt(-1.0 * amount)});
    PushEvent(TrackingEvent::GoldIn{origin.action, amount, origin.isRA});
    if (origin.isRA) {
        PushEvent(TrackingEvent::gold_in_sra{origin.action, amount});
    } else if (!origin.isIAP) {
        PushEvent(TrackingEvent::gold_in_origin{origin.action, amount});
    } else if (HasProduct(origin)) {
        PushEvent(TrackingEvent::gold_in_iap{origin.iapID, amount});
    }
}

// Picks the source in the same order as ReportGold but has no general event for income, so a
// purchased item without an id leaves only the log line. For an item going out, the count is sent
// and the amount is not.
void ServicesController::ReportItem(const char* item, int amount, int count, const RewardOrigin& origin) {
    if (amount < 0) {
        PushEvent(TrackingEvent::item_out{item, count});
    } else if (origin.isRA) {
        PushEvent(TrackingEvent::item_in_ra{item, origin.action, amount, count});
    } else if (!origin.isIAP) {
        PushEvent(TrackingEvent::item_in_origin{item, origin.action, amount, count});
    } else if (HasProduct(origin)) {
        PushEvent(TrackingEvent::item_in_iap{item, origin.iapID, amount, count});
    }
}

}  // namespace Qelv
