/*
 * Writes sample records to JSON, reads them back and checks the text, the values and the error
 * messages. Each record lists its members in Fields(), and that one list serves writing, reading,
 * range limits and editing by field name. The reading mode matters throughout: strict reading
 * refuses unknown names and values outside their range, while the default reading lets both pass.
 * The last test covers the date type that records store.
 */
#include "engine/records/record.h"
#include "engine_test.h"

namespace engine {
namespace {

enum class Fruit { Apple, Pear };
ENUM_NAMES(Fruit, Apple, Pear)

struct Row {
    int cost = 1;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, cost); }
    // The name passed to Require becomes the end of the reported path, as in rows[1].cost.
    void Validate() const { Require(cost > 0, "cost", "must be above 0"); }
};

struct Save {
    int gold = 7;
    // This value is above 2^53, so a trip through a double would change it; it must be written and
    // read as a whole number.
    std::int64_t ticks = DateTime::kMaxTicks;
    float speed = 1;
    std::string name = "a\"b\n";
    DateTime when = DateTime(2026, 3, 10, 15, 4, 5, DateKind::Utc).AddSeconds(0.25);
    std::vector<Row> rows{{}};
    std::optional<std::vector<int>> absent;
    std::map<Fruit, Fruit> table{{Fruit::Pear, Fruit::Pear}};

    void Fields(FieldTable& fields) {
        RECORD_FIELDS(fields, gold, ticks, speed, name, when, rows, absent, table);
        // A computed field is written along with the rest, and strict reading has to accept its
        // name when the text comes back.
        fields.AddComputed("isRich", [this] { return gold > 5; });
    }
};

/// Numbers with declared ranges, alone and inside a list and a table.
struct Tuning {
    int lives = 5;
    float delay = 0;
    int unlockLevel = 1;
    int percent = 50;
    std::vector<int> steps{1};
    std::map<std::string, int> prices;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, lives, delay, unlockLevel, percent, steps, prices);
        // Above(0) refuses 0 itself, while AtLeast(0) accepts it. On a list or a table, as below,
        // the limit applies to the elements, and the error names the index or the key.
        table.Limit(lives, Above(0)).Limit(delay, AtLeast(0)).Limit(unlockLevel, AtLeast(1));
        table.Limit(percent, Between(0, 100)).Limit(steps, Above(0)).Limit(prices, AtLeast(0));
    }
};

using RecordsTest = EngineTest;

TEST_F(RecordsTest, TheStoredFormAndItsReading) {
    const std::string json = ToJson(Save{});
    // Enum keys are written by name but enum values by number, hence "Pear":1.
    EXPECT_EQ(json,
              R"({"gold":7,"ticks":3155378975999999999,"speed":1.0,"name":"a\"b\n","when":"2026-03-10T15:04:05.25Z",)"
              R"("rows":[{"cost":1}],"absent":null,"table":{"Pear":1},"isRich":true})");
    // The default Save already holds one row and the stored one is added to it, giving 2. Strict
    // reading replaces the list, so the next check gets the same text back.
    EXPECT_EQ(FromJson<Save>(json).rows.size(), 2u) << "stored lists are filled in place";
    EXPECT_EQ(ToJson(FromJson<Save>(json, ReadMode::Strict)), json);

    // Field names match whatever their case, unknown ones are skipped, and members not mentioned
    // keep their defaults.
    const Save partial = FromJson<Save>(R"({"GOLD":3,"unknown":[1],"absent":[]})");
    EXPECT_EQ(partial.gold, 3);
    EXPECT_EQ(partial.speed, 1);
    EXPECT_TRUE(partial.absent);
}

TEST_F(RecordsTest, TextKeepsItsQuotesAndBackslashes) {
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"plain", R"("plain")"},
        {R"(")", R"("\"")"},
        {R"(\)", R"("\\")"},
        {R"({"a":"b\"c"})", R"("{\"a\":\"b\\\"c\"}")"},
        {R"(end")", R"("end\"")"},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(ToJson(text), json) << text;
        EXPECT_EQ(FromJson<std::string>(json), text) << text;
    }
}

TEST_F(RecordsTest, AnErrorNamesTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rows":[{"cost":1},{"cost":0}]})", "rows[1].cost: must be above 0"},
        {R"({"gold":3000000000})", "gold: is out of range"},
        {R"({"gold":"7"})", "gold: must be a whole number"},
        {R"({"glod":1})", "glod: there is no such field"},
        {R"({"table":{"Apple":"Plum"}})", "table.Apple: must be one of Apple, Pear"},
        {R"({"when":"2026-02-30"})", "when: must be a date"},
        {R"({"gold":)", "parse error"},
    };
    // Paths join fields with dots and list positions with brackets. The number 3000000000 is
    // refused because it exceeds the int limit of 2147483647, and broken JSON is reported without
    // a field.
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([text = json] { FromJson<Save>(text, ReadMode::Strict); },
                    testing::ThrowsMessage<JsonError>(testing::StartsWith(message)));
    }
}

TEST_F(RecordsTest, ADeclaredRangeRefusesWhatLiesOutsideIt) {
    const std::pair<const char*, const char*> refused[] = {
        {R"({"lives":0})", "lives: must be above 0"},
        {R"({"delay":-0.5})", "delay: must not be negative"},
        {R"({"unlockLevel":0})", "unlockLevel: must be at least 1"},
        {R"({"percent":101})", "percent: must be from 0 to 100"},
        {R"({"steps":[3,-1]})", "steps[1]: must be above 0"},
        {R"({"prices":{"hint":-5}})", "prices.hint: must not be negative"},
    };
    for (const auto& [json, message] : refused) {
        EXPECT_THAT([text = json] { FromJson<Tuning>(text, ReadMode::Strict); },
                    testing::ThrowsMessage<JsonError>(testing::StrEq(message)));
    }

    // Values lying exactly on an inclusive limit pass, and 1 is the least whole number above 0.
    const Tuning edges =
        FromJson<Tuning>(R"({"lives":1,"delay":0,"unlockLevel":1,"percent":0,"prices":{"x":0}})", ReadMode::Strict);
    EXPECT_EQ(edges.lives, 1);
    EXPECT_EQ(edges.percent, 0);
    EXPECT_EQ(FromJson<Tuning>(R"({"lives":-3})").lives, -3) << "a stored record is read as it is";

    Tuning edited;
    EXPECT_THROW(FieldsOf(edited).Find("lives")->SetJson("0"), JsonError) << "the editors hold to the range too";
    // The refused edit must leave the old value in place.
    EXPECT_EQ(edited.lives, 5);
}

TEST_F(RecordsTest, DatesSpanTheYearsOneTo9999) {
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
    // A tick is 100 nanoseconds, so the last moment shows seven decimals.
    EXPECT_EQ(DateTime(DateTime::kMaxTicks).ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    // Three in the morning at +07:00 is 20:00 UTC on the day before, which is 29 February in a
    // leap year.
    EXPECT_EQ(DateTime::ParseIso("2024-03-01T03:00:00+07:00")->ToIso(), "2024-02-29T20:00:00+00:00");
    // Days count from Sunday as 0, so this Tuesday is 2.
    EXPECT_EQ(DateTime(2026, 3, 10).DayOfWeek(), 2);
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
}

}  // namespace
}  // namespace engine
