/*
 * Keeps actions by name and outcome, and runs the one that a script line asks for. Both Add
 * methods wrap the action in a check on its value, so Run can call either kind alike.
 */
#include "platform/script_registry.h"

#include <fmt/format.h>

#include <stdexcept>

namespace platform {
namespace {

template <class Map>
const auto& Pick(const Map& choices, const std::string& key, const std::string& kind) {
    if (const auto found = choices.find(key); found != choices.end()) return found->second;
    std::string known;
    for (const auto& choice : choices) known += (known.empty() ? "" : ", ") + choice.first;
    throw std::invalid_argument(fmt::format("unknown {} '{}' (known: {})", kind, key, known));
}

}  // namespace

void ScriptRegistry::Add(const std::string& name, const std::string& outcome, std::function<void()> action) {
    // Registering the same name and outcome again replaces the earlier action.
    m_Actions[name][outcome] = [outcome, action = std::move(action)](const std::string& value) {
        if (!value.empty()) throw std::invalid_argument(fmt::format("'{}' takes no value", outcome));
        action();
    };
}

void ScriptRegistry::AddWithValue(const std::string& name, const std::string& outcome,
                                  std::function<void(const std::string&)> action) {
    m_Actions[name][outcome] = [outcome, action = std::move(action)](const std::string& value) {
        if (value.empty()) throw std::invalid_argument(fmt::format("'{}' needs a value", outcome));
        action(value);
    };
}

void ScriptRegistry::Run(const std::string& name, const std::string& outcome) const {
    // Splits at the first space or equals sign: "open=12" gives "open" and "12". Without either,
    // split is npos, so substr keeps the whole outcome and the value is empty.
    const size_t split = outcome.find_first_of(" =");
    const auto& action = Pick(Pick(m_Actions, name, "service"), outcome.substr(0, split), name + " outcome");
    action(split == std::string::npos ? "" : outcome.substr(split + 1));
}

}  // namespace platform
