/*
 * Follows the reminders from the request to the list that is written out when the game pauses. The
 * scene is built with its module controller, a notification controller asks for reminders, and a
 * pause puts them into reminders.json, which the tests read back. The table of texts is checked
 * separately, by reading it from JSON in strict mode.
 */
#include "core/core.h"
#include "platform/platform_test.h"
#include "services/reminders/module_controller.h"
#include "services/reminders/notification_behaviour.h"
#include "services/reminders/notification_controller.h"

namespace Qelv {
namespace {

// The part of a written reminder that the tests look at; the member names are the JSON names.
struct Listed {
    std::string id, fireTime, text;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, id, fireTime, text); }
};

class RemindersTest : public platform::PlatformTest {
protected:
    // The module controller has to be built first, because Scheduler() reaches the behaviour
    // through its instance.
    RemindersTest() {
        Scene::Build(ModuleController::Build);
        controller = Scene::Create("Reminders").Add<NotificationController>();
    }

    static NotificationBehaviour& Scheduler() { return *ModuleController::Instance().notificationBehaviour; }

    // Pausing is what writes the list. Where nothing was written the text is empty, which is not
    // valid JSON, so an empty array takes its place.
    std::vector<Listed> AfterAPause() {
        runtime->SetPaused(true);
        runtime->SetPaused(false);
        const std::string list = FileText("reminders.json");
        return FromJson<std::vector<Listed>>(list.empty() ? "[]" : list);
    }

    Ref<NotificationController> controller;
};

TEST_F(RemindersTest, NoneUntilAskedForAndThenAlwaysTheSameEleven) {
    EXPECT_THAT(AfterAPause(), testing::IsEmpty());
    controller->RequestNotification();
    for (const bool isV2 : {false, true}) {
        Shared::Game().isNotiV2 = isV2;
        std::string days;
        // In a fire time such as 2026-03-11 15:00:00 the month and day start at position 5 and the
        // time of day at 11.
        for (const Listed& reminder : AfterAPause()) {
            days += reminder.fireTime.substr(5, 5) + " ";
            EXPECT_EQ(reminder.fireTime.substr(11), isV2 ? "15:00:00" : "00:00:00");
        }
        // Counted from 10 March these are days 1 to 8, then 14, 21 and 30. Index 9 is therefore
        // the one for 21 days.
        EXPECT_EQ(days, "03-11 03-12 03-13 03-14 03-15 03-16 03-17 03-18 03-24 03-31 04-09 ");
    }
    EXPECT_THAT(AfterAPause().at(9).text, testing::HasSubstr("for 21 days"));
}

TEST_F(RemindersTest, AKindWithNoRowIsSkipped) {
    // With a row for the long absences alone, seven of the eleven reminders drop out. The text
    // shows that each {0} is filled in, not just the first.
    Scheduler().Data()->listInfo = {{NotificationType::OfflineLongTime, "12", "Hello", "{0} days, yes {0}"}};
    controller->RequestNotification();
    const auto list = AfterAPause();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].text, "21 days, yes 21");
}

TEST_F(RemindersTest, ATableThatCannotFillEveryReminderIsRefused) {
    // Doubled braces come out of the formatting as single ones, so the message holds {0}. The last
    // placeholder takes further rows, comma included.
    const auto table = [](const char* rows) {
        return fmt::format(
            R"({{"listMgs":["Hi"],"listInfo":[{{"type":"OfflineShortTime","id":"1","message":"Day {{0}}"}}{}]}})",
            rows);
    };
    EXPECT_NO_THROW(FromJson<NotificationData>(table(R"(,{"type":"OfflineLongTime","id":"2"})"), ReadMode::Strict));
    EXPECT_THAT([&] { FromJson<NotificationData>(table(""), ReadMode::Strict); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("lacks a row for OfflineLongTime")));
    // Rows are counted from 1 in the message. A reminder has one number to fill in, so {1} would
    // have no value.
    EXPECT_THAT(
        [&] {
            FromJson<NotificationData>(table(R"(,{"type":"OfflineLongTime","id":"2","message":"{1} days"})"),
                                       ReadMode::Strict);
        },
        testing::ThrowsMessage<JsonError>(testing::HasSubstr("row 2 has a place other than {0}")));
}

TEST_F(RemindersTest, ATrialNotificationArrivesOnceWhileTheGameRuns) {
    controller->RequestNotification();
    Scheduler().Notification().SetCheatCodeShowNotificationTime(10);
    EXPECT_EQ(AfterAPause().at(0).id, "-1");
    clock.local = clock.local.AddSeconds(10);
    // Several frames pass after the due moment, so a reminder that repeated itself would be
    // counted more than once.
    Frames(3);
    EXPECT_EQ(LinesWith("Reminder: Tarnwick Shelves"), 1);
}

TEST_F(RemindersTest, TheFirstHostOutlivesSceneLoads) {
    const Ref<NotificationBehaviour> first = Scheduler();
    // The load builds a second controller; after a frame one is left, and it is still the first,
    // compared by address.
    Scene::Load(ModuleController::Build);
    Frames();
    EXPECT_EQ(first, &Scheduler());
    EXPECT_EQ(Scene::FindAll<ModuleController>().size(), 1u);
}

}  // namespace
}  // namespace Qelv
