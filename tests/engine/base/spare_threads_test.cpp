#include "engine/base/spare_threads.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(SpareThreadsTest, WorkNeverWaitsForASpareThreadToComeFree) {
    // More pieces of work than spare threads, each held until the last has started: with a fixed number of threads
    // the last would never start.
    SpareThreads::Start(2);
    constexpr int kPieces = 6;
    std::atomic<int> started = 0;
    std::vector<Beside<int>> pieces;
    for (int piece = 0; piece < kPieces; ++piece) {
        pieces.push_back(SpareThreads::Run([&, piece] {
            ++started;
            while (started < kPieces) std::this_thread::sleep_for(1ms);
            return piece * piece;
        }));
    }
    for (int piece = 0; piece < kPieces; ++piece) EXPECT_EQ(pieces[piece].get(), piece * piece);
}

TEST(SpareThreadsTest, DroppingTheResultWaitsForTheWorkAndAFailureReachesWhoeverAsks) {
    std::atomic<bool> hasEnded = false;
    {
        const Beside<void> dropped = SpareThreads::Run([&] {
            std::this_thread::sleep_for(20ms);
            hasEnded = true;
        });
    }
    EXPECT_TRUE(hasEnded);

    Beside<int> failing = SpareThreads::Run([]() -> int { throw std::runtime_error("levels.json is damaged"); });
    EXPECT_THAT([&] { failing.get(); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("levels.json is damaged")));

    // A result given a new piece of work first waits for its old one.
    hasEnded = false;
    Beside<int> reused = SpareThreads::Run([&] {
        std::this_thread::sleep_for(20ms);
        hasEnded = true;
        return 1;
    });
    reused = SpareThreads::Run([] { return 2; });
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(reused.get(), 2);
}

}  // namespace
}  // namespace engine
