#pragma once

#include "services/ab_test/ab_test_config.h"
#include "services/interfaces/analytic_ab_test_service.h"

namespace Qelv {

class IDataService;

/// Draws one variant of each active test for this install and keeps it in the plain store. A stored variant is never
/// drawn again, whatever happens to the test later.
class AnalyticABTestModule : public IAnalyticABTestService {
public:
    /// The store and the list must outlive the module. A repeated key is a FatalError.
    AnalyticABTestModule(IDataService& dataService, const std::vector<ABTestConfig>& abTestConfigs);

    /// An invalid test is a FatalError.
    void SetUpTest(const ABTestConfig& config, bool isNewInstall,
                   std::function<void(const std::string& variantName)> actionLog) override;
    bool IsActive(const std::string& keyNameAB) override;
    bool HasValue(const std::string& keyNameAB) override;
    /// A key that names no test reads as a plain number, so the controllers can keep draws of their own here.
    int GetValue(const std::string& keyNameAB, int defaultValue) override;
    void SetValue(const std::string& keyNameAB, int value) override;
    const ABTestConfig* GetConfig(const std::string& keyNameAB) override;

    static int GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength);

private:
    IDataService& m_Data;
    std::map<std::string, const ABTestConfig*> m_Configs;
};

}  // namespace Qelv
