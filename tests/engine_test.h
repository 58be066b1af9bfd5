/*
 * Gives each test a Runtime of its own that moves only when stepped, a sixtieth of a second at a
 * time, and compares the failures caught with those expected at the end.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/failure.h"
#include "engine/runtime.h"

namespace engine {

/// A running engine with an empty scene.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(CaughtFailures(), expectedFailures); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.Step(1 / 60.0f);
    }
    void Wait(float seconds) { Frames(RoundToInt(seconds * 60)); }

    Runtime runtime;
    int expectedFailures = 0;
};

}  // namespace engine
