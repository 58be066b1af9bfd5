#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Qelv {

enum class CheatCodeType { Button, ButtonWithInputText, ButtonWithDropdown };

/// Thrown by an item's action, before it has changed anything, to turn down what the tester typed. The panel logs and
/// shows the reason; it doesn't count as a failure of the game.
struct CheatRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text field of a debug-panel item. Numbers are read strictly: anything but one finite number that fits the
/// type is refused.
struct InputParam {
    std::string label;
    std::string value;

    int Int() const;
    std::int64_t Long() const;
    float Float() const;
    double Double() const;
};

struct DropdownParam {
    std::vector<std::string> options;
    int value = 0;

    /// Empty when there is no such option.
    std::string selected() const;
};

/// One row of the debug panel.
struct CheatCodeParam {
    using Callback = std::function<void(CheatCodeParam&)>;

    CheatCodeType type = CheatCodeType::Button;
    Callback action;
    /// The label, by which the item is also found. Its action may rewrite it.
    std::string buttonText;
    std::vector<InputParam> inputParams;
    DropdownParam dropdownParam;
    /// The label that it was added with, so that adding it again replaces it even after it was relabelled.
    std::string firstText;

    /// The first field, which for most items is the only one.
    const InputParam& Input() const { return inputParams.at(0); }
};

/// How the labels spell a switch.
inline const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace Qelv
