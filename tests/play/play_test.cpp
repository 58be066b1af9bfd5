/*
 * Owns the one game a test runs and the folder its data lives in, which stays the same across
 * starts, so a second start finds what the first one saved. Failures logged while it runs become
 * test failures.
 */
#include "play/play_test.h"

#include <cstdio>
#include <cstdlib>

namespace Qelv {

void PlayTest::SetUp() {
    dataDir = m_Folder.Path();
    // The game logs a great deal in its stride; TARNWICK_LOG=1 shows it all.
    Log::SetSink([isVerbose = std::getenv("TARNWICK_LOG") != nullptr](LogLevel level, const std::string& message) {
        if (isVerbose) std::fprintf(stderr, "%s\n", message.c_str());
        if (level == LogLevel::Failure) ADD_FAILURE() << "caught at a boundary: " << message;
    });
}

void PlayTest::TearDown() {
    // The game ends while the sink is still set, so a failure during its shutdown also fails the
    // test.
    game.reset();
    Log::SetSink({});
}

Driver& PlayTest::Start(Driver::Options options) {
    // The old game must be gone before a new one opens the same folder.
    game.reset();
    options.dataDir = dataDir;
    game = std::make_unique<Driver>(std::move(options));
    game->AcceptConsent();
    return *game;
}

std::string PlayTest::Do(const std::string& command) {
    std::string answer = game->Run(command);
    if (!answer.starts_with(R"({"ok":true)")) Fail(command + " answered " + answer);
    return answer;
}

std::vector<std::string> PlayTest::Tracked() {
    constexpr std::string_view kStart = R"("backend":"app-analytics","kind":"event","name":")";
    const std::string journal = Do("events");
    std::vector<std::string> events;
    for (auto at = journal.find(kStart); at != std::string::npos; at = journal.find(kStart, at)) {
        at += kStart.size();
        // The added comma ends the last parameter like the others, so a search for "helper":4,
        // doesn't match "helper":40.
        events.push_back(journal.substr(at, journal.find('}', at) - at) + ",");
    }
    return events;
}

Vec2 PlayTest::PixelOf(const Node& node) {
    return Screen::ToWindow(Vec2(node.FindAbove<Canvas>()->RootCamera().WorldToScreen(node.Position())));
}

}  // namespace Qelv
