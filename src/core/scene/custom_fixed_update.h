#pragma once

#include <functional>

namespace Qelv {

/// Runs a callback at a fixed step of its own, however long the frames are. With a budget of real seconds for each
/// call, the steps that don't fit stay owed until the next.
class CustomFixedUpdate {
public:
    using Callback = std::function<void(float stepSeconds)>;

    /// An empty callback or a step that isn't above 0 throws.
    CustomFixedUpdate(float aTimeStep, Callback aCallback, float aMaxAllowedTimestep = 0);
    explicit CustomFixedUpdate(Callback aCallback) : CustomFixedUpdate(0.01f, std::move(aCallback)) {}
    CustomFixedUpdate(Callback aCallback, float aFPS, float aMaxAllowedTimestep = 0)
        : CustomFixedUpdate(1 / aFPS, std::move(aCallback), aMaxAllowedTimestep) {}

    float deltaTime() const { return m_FixedTimeStep; }
    void SetDeltaTime(float seconds);
    float updateRate() const { return 1 / m_FixedTimeStep; }
    void SetUpdateRate(float stepsPerSecond) { SetDeltaTime(1 / stepsPerSecond); }

    void Update(float aDeltaTime);
    /// With the time of this frame.
    void Update();

    /// The budget; 0 for none.
    float MaxAllowedTimeStep = 0;

private:
    float m_FixedTimeStep = 0;
    double m_Timer = 0;
    Callback m_Callback;
};

}  // namespace Qelv
