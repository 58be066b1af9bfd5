#pragma once

#include <functional>
#include <string>

namespace Qelv {

struct ABTestConfig;

/// Assigns the player a variant of each AB test and remembers it.
class IAnalyticABTestService {
public:
    virtual ~IAnalyticABTestService() = default;

    /// `actionLog` hears the name of the variant when one is assigned.
    virtual void SetUpTest(const ABTestConfig& config, bool isNewInstall,
                           std::function<void(const std::string& variantName)> actionLog) = 0;
    virtual bool IsActive(const std::string& keyNameAB) = 0;
    virtual bool HasValue(const std::string& keyNameAB) = 0;
    /// The variant's index.
    virtual int GetValue(const std::string& keyNameAB, int defaultValue) = 0;
    virtual void SetValue(const std::string& keyNameAB, int value) = 0;
    /// Null for an unknown test.
    virtual const ABTestConfig* GetConfig(const std::string& keyNameAB) = 0;
};

}  // namespace Qelv
