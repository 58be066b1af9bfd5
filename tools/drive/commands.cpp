// The driver's command lines. Each command is a row of the table at the end.

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/core.h"
#include "driver.h"
#include "engine/render/screenshot.h"
#include "gallery/gallery.h"
#include "level_bot.h"
#include "monkey.h"
#include "platform/platform.h"
#include "platform/standins/analytics/analytics_journal.h"
#include "services/ab_test/ab_test_controller.h"
#include "services/analytics/analytic_save_data.h"
#include "services/hub/services_config.h"
#include "services/hub/services_controller.h"
#include "services/interfaces/data_service.h"
#include "services/storage/data_controller.h"
#include "way_to_level.h"

namespace Qelv {
namespace {

/// One command being carried out: the words that follow its name, and the members of its answer.
struct Call {
    Driver& driver;
    std::string_view rest;
    JsonWriter& answer;

    // Cuts the next word off rest together with the spaces behind it: "12 34" gives "12" and
    // leaves "34". On the last word find_first_not_of gives npos, which min brings down to the
    // size, so rest ends up empty. An empty rest gives an empty word.
    std::string OptionalWord() {
        const std::string_view word = rest.substr(0, rest.find(' '));
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', word.size()), rest.size()));
        return std::string(word);
    }
    std::string Word() {
        if (rest.empty()) Fail("an argument is missing");
        return OptionalWord();
    }
    // Takes all that is left, spaces included, so names and texts of several words arrive whole.
    // It has to be the last read, since it leaves rest empty.
    std::string Rest() {
        if (rest.empty()) Fail("an argument is missing");
        return std::string(std::exchange(rest, {}));
    }
    // The whole word must be a number: from_chars stops at the first character it can't use, and
    // *end is the closing zero only when nothing follows. So "1e3" passes and "12px" fails. The
    // words inf and nan do parse, hence the isfinite check.
    double Number() {
        const std::string word = Word();
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || *end || !std::isfinite(value)) Fail(word + " is not a number");
        return value;
    }
    // Uses up two words, x first. Reading x in a statement of its own makes that order plain.
    Vec2 Point() {
        const double x = Number();
        return {x, Number()};
    }
    // Adds one member to the object that BeginAnswer left open. Codec<T> picks the JSON form by
    // the value's type.
    template <class T>
    void Answer(std::string_view name, const T& value) {
        answer.Key(name);
        Codec<T>::Write(answer, value);
    }
};

// One entry in the answer of `ui`, rounded to whole pixels. x and y are the point where a finger
// reaches the button, not its corner.
struct ButtonAnswer {
    std::string name;
    int x, y, w, h;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, name, x, y, w, h); }
};

void Tap(Call& call) {
    // "270 600" is a point; a lone "270" or "Set Level" is a name. A name that starts with a digit
    // and has a space is read as a point. The search for a space comes first because front() needs
    // a text that isn't empty, and the mask keeps isdigit's argument from being negative.
    const bool isPoint = call.rest.find(' ') != std::string_view::npos && std::isdigit(call.rest.front() & 0x7f);
    isPoint ? call.driver.TapAt(call.Point()) : call.driver.Tap(call.Rest());
}

void Drag(Call& call) {
    // The start is read before the call, since C++ leaves the order in which arguments are
    // evaluated open, and two Point() calls there could swap the ends.
    const Vec2 from = call.Point();
    call.driver.Drag(from, call.Point());
}

void Ui(Call& call) {
    std::vector<ButtonAnswer> buttons;
    for (const auto& [name, position, size] : call.driver.Buttons()) {
        buttons.push_back(
            {name, RoundToInt(position.x), RoundToInt(position.y), RoundToInt(size.x), RoundToInt(size.y)});
    }
    call.Answer("showing", call.driver.Showing());
    call.Answer("texts", call.driver.Texts());
    call.Answer("buttons", buttons);
}

/// A feature's record as it stands, or else as it was last saved.
void RecordState(Call& call, const std::string& key) {
    const auto& data = Controllers::Get<DataController>();
    std::optional<std::string> text = data.RecordJson(key);
    if (!text && Shared::Services().DataSecure().HasKey(key)) text = Shared::Services().DataSecure().GetString(key, "");
    if (!text) {
        // The error lists the keys worth trying: those saved automatically, and two service
        // records added by hand.
        std::vector<std::string> keys = data.AutoSaveKeys();
        keys.insert(keys.end(), {ServicesController::SERVICE_DATA_KEY, AnalyticSaveData::ANALYTIC_DATA_KEY});
        Fail(fmt::format("there is no record {}; the game saves {}", key, fmt::join(keys, ", ")));
    }
    call.answer.Key(key);
    // A stored text needn't be JSON. Put in raw, anything else would spoil the whole answer line,
    // so it goes in as a quoted string.
    nlohmann::json::accept(*text) ? call.answer.Raw(*text) : call.answer.Text(*text);
}

// With a key it answers with that record alone. Without one it gives the player, the game and the
// level, where the level is null if ModeOfLevel finds no mode.
void State(Call& call) {
    if (const std::string key = call.OptionalWord(); !key.empty()) return RecordState(call, key);
    call.Answer("player", Shared::PlayerData());
    call.Answer("game", Shared::Game());
    call.answer.Key("level");
    const ModeDrive* mode = ModeOfLevel();
    mode ? mode->WriteLevel(call.answer) : call.answer.Null();
}

void Solve(Call& call) {
    const SolveResult result = SolveLevel(call.driver);
    call.Answer("won", result.won);
    call.Answer("moves", result.moves);
    call.Answer("deals", result.deals);
}

void Monkey(Call& call) {
    // The number is cut, not rounded: 2.9 counts as 2.
    const MonkeyReport report = RunMonkey(call.driver, TruncateToInt(call.Number()));
    call.Answer("screens", std::vector(report.screens.begin(), report.screens.end()));
    call.Answer("wins", report.wins);
}

/// Takes a name such as AB_20240206_v2.
void Variant(Call& call) {
    const std::string name = call.Word();
    call.driver.AcceptConsent();
    for (const ABTestConfig* test : Shared::Services().config->GetListAbTestConfig()) {
        const auto variant = std::ranges::find(test->ListEventsAB, name);
        if (variant == test->ListEventsAB.end()) continue;
        // One key names the test to force, and the test's own key holds the variant's place in its
        // list, so the third entry is stored as 2. Both are written before the restart, so that
        // the new start finds them. The first test that lists the name is taken.
        Shared::Services().DataSecure().SetString(ABTestControllerBase::FORCE_SET_KEY, test->KeyName);
        Shared::Services().DataNormal().SetInt(test->KeyName, static_cast<int>(variant - test->ListEventsAB.begin()));
        return call.driver.Restart();
    }
    Fail("there is no variant " + name);
}

void Set(Call& call) {
    const std::string path = call.Word();
    // Splits at the first dot: "player.hasRated" gives the record "player" and the field
    // "hasRated". Without a dot npos + 1 wraps to 0, so the whole word is looked up as a field.
    const std::string record = path.substr(0, path.find('.'));
    if (record != "player" && record != "game") Fail("the field must start with player. or game.");
    const FieldTable table = record == "player" ? FieldsOf(Shared::PlayerData()) : FieldsOf(Shared::Game());
    const Field* field = table.Find(path.substr(path.find('.') + 1));
    if (!field) Fail("there is no field " + path);
    // The value is the rest of the line, so it may contain spaces.
    field->SetJson(call.Rest());
}

// The first word names the service and the rest is its script. It goes to the platform that is
// running now, whereas Options::scripts are passed on again at every launch.
void Service(Call& call) {
    const std::string name = call.Word();
    platform::Platform::Current().Script(name, call.Rest());
}

void Events(Call& call) {
    call.answer.Key("events");
    call.answer.BeginArray();
    // Each journal line goes in raw as one element, so it must be valid JSON by itself.
    for (const std::string& line : platform::Platform::Current().Journal().TakeRecent()) call.answer.Raw(line);
    call.answer.EndArray();
}

void Stats(Call& call) {
    call.Answer("nodes", Scene::NodeCount());
    call.Answer("tweens", tween::Count());
    call.Answer("drawCalls", CountDrawCalls());
    call.Answer("caught", CaughtFailures());
}

void WriteGallery(Call& call) {
    // The folder can't contain spaces, as it is read as one word. The second word may be left out
    // and is then passed as an empty string.
    const std::string folder = call.Word();
    call.Answer("pictures", Gallery::Write(call.driver, folder, call.OptionalWord()));
}

// Handlers read their arguments from call.rest in the order they are typed, and words left over
// are ignored: "stats now" works as "stats". `skip` raises levels below 1 to 1. `crash` gives no
// answer, because _Exit ends the process at once, without destructors or the orderly quit.
const std::map<std::string, void (*)(Call&)> kCommands = {
    {"wait", [](Call& call) { call.driver.Wait(static_cast<float>(call.Number())); }},
    {"tap", Tap},
    {"drag", Drag},
    {"press", [](Call& call) { call.driver.Press(call.Point()); }},
    {"move", [](Call& call) { call.driver.MoveTo(call.Point()); }},
    {"release", [](Call& call) { call.driver.Release(call.Point()); }},
    {"type", [](Call& call) { call.driver.Type(call.Rest()); }},
    {"ui", Ui},
    {"state", State},
    {"set", Set},
    {"raise", [](Call& call) { RaiseEvent(call.Word()); }},
    {"away", [](Call& call) { call.driver.Away(call.Number()); }},
    {"service", Service},
    {"variant", Variant},
    {"monkey", Monkey},
    {"reach", [](Call& call) { ReachNewLevel(call.driver); }},
    {"solve", Solve},
    {"events", Events},
    {"stats", Stats},
    {"shot", [](Call& call) { call.driver.Shot(call.Rest()); }},
    {"gallery", WriteGallery},
    {"skip", [](Call& call) { call.driver.SkipToLevel(std::max(TruncateToInt(call.Number()), 1)); }},
    {"restart", [](Call& call) { call.driver.Restart(); }},
    {"kill", [](Call& call) { call.driver.KillAndRestart(); }},
    {"crash", [](Call&) { std::_Exit(EXIT_FAILURE); }},
};

// Leaves the object open, so that the command can add its members; Run closes it.
JsonWriter BeginAnswer(bool isOk) {
    JsonWriter answer;
    answer.BeginObject();
    answer.Key("ok");
    answer.Bool(isOk);
    return answer;
}

}  // namespace

// Takes the name off the line first, so a handler sees only its arguments, then lets the handler
// fill the answer. The line must outlive the call, because rest is a view into it.
std::string Driver::Run(const std::string& line) {
    JsonWriter answer = BeginAnswer(true);
    Call call{*this, line, answer};
    try {
        const std::string name = call.OptionalWord();
        if (!kCommands.contains(name)) Fail("there is no command " + name);
        kCommands.at(name)(call);
    } catch (const FatalError&) {
        // This clause has to stand before the general one, as clauses are tried in order. Such an
        // error goes on to the caller instead of becoming an answer.
        throw;
    } catch (const std::exception& error) {
        // What the command wrote so far is dropped: it already says ok is true and may have
        // stopped inside an open array. call.answer refers to this same variable, so the error
        // lands in the new writer.
        answer = BeginAnswer(false);
        call.Answer("error", std::string(error.what()));
    }
    answer.EndObject();
    return answer.Take();
}

}  // namespace Qelv
