/*
 * Keeps a signed timer that each Update lowers by the frame's time and each callback raises by one
 * step, so both owed steps and time run ahead carry over to the next call.
 */
#include "core/scene/custom_fixed_update.h"

#include <chrono>

#include "core/engine.h"

namespace Qelv {

CustomFixedUpdate::CustomFixedUpdate(float aTimeStep, Callback aCallback, float aMaxAllowedTimestep)
    : MaxAllowedTimeStep(aMaxAllowedTimestep), m_Callback(std::move(aCallback)) {
    if (!m_Callback) Fail("CustomFixedUpdate needs a valid callback");
    if (!(aTimeStep > 0)) Fail("TimeStep needs to be greater than 0");
    SetDeltaTime(aTimeStep);
}

void CustomFixedUpdate::SetDeltaTime(float seconds) {
    constexpr float kShortestStep = 0.000001f;
    // The floor keeps a zero or negative step from stalling the loop in Update, which ends by
    // adding steps.
    m_FixedTimeStep = std::max(kShortestStep, seconds);
}

void CustomFixedUpdate::Update(float aDeltaTime) {
    // The run's clocks stand still within a frame, so the budget is measured on the processor's own.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(MaxAllowedTimeStep);
    // With a step of 0.02 and the timer at 0, a frame of 0.05 runs three steps and leaves 0.01 in
    // hand.
    m_Timer -= aDeltaTime;
    while (m_Timer < 0 && (MaxAllowedTimeStep <= 0 || Clock::now() < deadline)) {
        m_Callback(m_FixedTimeStep);
        m_Timer += m_FixedTimeStep;
    }
}

void CustomFixedUpdate::Update() {
    Update(Time::Delta());
}

}  // namespace Qelv
