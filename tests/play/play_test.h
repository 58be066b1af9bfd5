#pragma once

#include <gmock/gmock.h>

#include "driver.h"
#include "temporary_folder.h"

namespace Qelv {

/// A new install of the whole game in a folder of its own. The test fails when any boundary caught a failure.
class PlayTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the game on the test's data folder (whatever `options` names), and accepts the consent screen.
    Driver& Start(Driver::Options options = {});
    /// Runs a command that must succeed, and returns its answer.
    std::string Do(const std::string& command);
    /// The window pixel over the middle of a node of the UI, whatever lies on top of it there.
    static Vec2 PixelOf(const Node& node);
    /// The tracking events since the last call, each as `name","params":{...`.
    std::vector<std::string> Tracked();
    /// Matches a list that holds this event, with this parameter if one is given: `"helper":4`.
    static testing::Matcher<std::vector<std::string>> Has(const std::string& name, const std::string& parameter = {}) {
        return testing::Contains(testing::AllOf(testing::StartsWith(name + '"'), testing::HasSubstr(parameter + ",")));
    }

    std::string dataDir;
    std::unique_ptr<Driver> game;

private:
    TemporaryFolder m_Folder;
};

}  // namespace Qelv
