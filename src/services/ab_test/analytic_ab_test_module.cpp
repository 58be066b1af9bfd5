/*
 * Assigns players to variants and reads the assignments back through the data service. SetUpTest
 * validates a test, draws a variant once and stores its index under the test's key; GetValue later
 * turns the stored number into a usable index. The same storage also serves keys that belong to no
 * test, which are read and written as plain integers.
 */
#include "services/ab_test/analytic_ab_test_module.h"

#include "core/utils/math_helper.h"
#include "services/interfaces/data_service.h"

namespace Qelv {
namespace {

void Validate(const ABTestConfig& config) {
    // The two lists may still differ in length here, as Faults reports that only afterwards, so
    // the loop stops at the shorter one. A single zero weight is just a warning, while a sum of
    // zero is a fault.
    for (std::size_t i = 0; i < std::min(config.ListRandomRatio.size(), config.ListEventsAB.size()); ++i) {
        if (config.ListRandomRatio[i] != 0) continue;
        Log::Warning(fmt::format("AB ratio = 0: {},{} (warning)", config.KeyName, config.ListEventsAB[i]));
    }
    const auto faults = config.Faults();
    for (const std::string& fault : faults) Log::Error(fault);
    if (!faults.empty()) throw FatalError(faults.front());
}

}  // namespace

AnalyticABTestModule::AnalyticABTestModule(IDataService& dataService, const std::vector<ABTestConfig>& abTestConfigs)
    : m_Data(dataService) {
    for (const ABTestConfig& config : abTestConfigs) {
        // The map holds pointers into the caller's vector, which must therefore outlive this
        // module and not be resized.
        if (!m_Configs.emplace(config.KeyName, &config).second)
            throw FatalError("AB Duplicate key name:" + config.KeyName);
    }
}

void AnalyticABTestModule::SetUpTest(const ABTestConfig& config, bool isNewInstall,
                                     std::function<void(const std::string&)> actionLog) {
    // Validation precedes the early return, so a faulty test throws even when it is inactive or
    // already assigned.
    Validate(config);
    // An existing value ends the setup, which keeps players in their variant when weights or the
    // forced value change later.
    if (!config.IsActive || (config.IsOnlyNewInstall && !isNewInstall) || HasValue(config.KeyName)) return;

    const int drawn = GetRandomIndexByRatioList(config.ListRandomRatio, static_cast<int>(config.ListEventsAB.size()));
    const int value = config.IsForceValue ? config.ForceValue : drawn;
    m_Data.SetInt(config.KeyName, value);
    m_Data.SetInt("Ver" + config.KeyName, 1);
    Invoke(actionLog, config.ListEventsAB.at(value));
    Log::Info("AB Test: " + config.KeyName);
    Log::Info(fmt::format("AB Value: {}", value));
}

bool AnalyticABTestModule::IsActive(const std::string& keyNameAB) {
    const ABTestConfig* config = GetConfig(keyNameAB);
    return config && config->IsActive;
}

bool AnalyticABTestModule::HasValue(const std::string& keyNameAB) {
    return m_Data.HasKey(keyNameAB);
}

int AnalyticABTestModule::GetValue(const std::string& keyNameAB, int defaultValue) {
    const ABTestConfig* config = GetConfig(keyNameAB);
    // For a known test, the passed default is ignored in favour of the config's own, and a forced
    // value wins over whatever is stored.
    if (!config) return m_Data.GetInt(keyNameAB, defaultValue);
    if (config->IsForceValue) return config->ForceValue;
    const int stored = m_Data.GetInt(keyNameAB, config->DefaultValue);
    const int variants = static_cast<int>(config->ListEventsAB.size());
    // Wrapping keeps an old index valid after variants were removed: 5 stored with 3 variants left
    // gives 2. Negative values pass through unchanged, and the check for zero variants avoids
    // dividing by zero.
    return stored < 0 || variants == 0 ? stored : stored % variants;
}

void AnalyticABTestModule::SetValue(const std::string& keyNameAB, int value) {
    m_Data.SetInt(keyNameAB, value);
}

const ABTestConfig* AnalyticABTestModule::GetConfig(const std::string& keyNameAB) {
    const auto found = m_Configs.find(keyNameAB);
    return found == m_Configs.end() ? nullptr : found->second;
}

int AnalyticABTestModule::GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength) {
    return MathHelper::GetRandomIndexByRatioList(ratio, itemLength);
}

}  // namespace Qelv
