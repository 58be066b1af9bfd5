#pragma once

#include <memory>

#include "core/cheats/cheat_code_param.h"
#include "engine/base/failure.h"
#include "engine/records/record.h"

namespace Qelv {

/// Debug-panel items for the switches, numbers and texts of a record. It asks for the record anew at every use,
/// because the shared ones get replaced while the game runs.
class FieldEditor {
public:
    using Source = std::function<engine::FieldTable()>;

    /// `onChange` may be empty.
    FieldEditor(std::string className, Source source, engine::Action onChange);

    std::vector<std::shared_ptr<CheatCodeParam>> Items() const;
    /// Shows the values that have changed. What was typed into the other fields stays.
    void Refresh();

private:
    struct Row {
        std::string name;
        std::shared_ptr<CheatCodeParam> item;
        std::string shown;
    };

    void Show(Row& row, const engine::Field& field) const;

    std::string m_ClassName;
    Source m_Source;
    std::vector<Row> m_Rows;
};

}  // namespace Qelv
