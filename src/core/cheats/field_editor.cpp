/*
 * Makes one panel item for each editable field of a record and carries values between the two as
 * JSON. Pressing an item looks its field up by name in a fresh table, stores the value and then
 * reports the change. Refresh works the other way: it compares each field with the text last shown
 * and rewrites the rows that differ, including those just pressed.
 */
#include "core/cheats/field_editor.h"

#include "core/engine.h"

namespace Qelv {
namespace {

using Kind = Field::Kind;

bool IsEditable(const Field& field) {
    return field.read && field.kind != Kind::Enum && field.kind != Kind::Other;
}

std::string TextOf(const Field& field) {
    const std::string json = field.ToJson();
    if (field.kind == Kind::Bool) return TrueOrFalse(json == "true");
    // A text's JSON form has quotes and escapes, so it is decoded for display; numbers are shown
    // as their JSON.
    return field.kind == Kind::Text ? FromJson<std::string>(json) : json;
}

std::string PressedValue(const Field& field, const CheatCodeParam& item) {
    switch (field.kind) {
        case Kind::Bool:
            // A switch has no input field: a press writes the opposite of the value the record
            // holds now.
            return ToJson(field.ToJson() != "true");
        case Kind::Integer:
            return ToJson(item.Input().Long());
        case Kind::Number:
            // The table doesn't say how wide the field is, so the value has to suit a float too.
            item.Input().Float();
            return ToJson(item.Input().Double());
        default:
            return ToJson(item.Input().value);
    }
}

void Store(const Field& field, const CheatCodeParam& item) {
    try {
        field.SetJson(PressedValue(field, item));
    } catch (const JsonError&) {
        throw CheatRefusal(item.Input().value + " is out of range");
    }
}

}  // namespace

FieldEditor::FieldEditor(std::string className, Source source, Action onChange)
    : m_ClassName(std::move(className)), m_Source(source) {
    // The table is a named variable so that it outlives the loop over its fields.
    for (const FieldTable table = source(); const Field& field : table.fields) {
        if (!IsEditable(field)) continue;
        Row& row = m_Rows.emplace_back(Row{std::string(field.name), std::make_shared<CheatCodeParam>(), {}});
        row.item->type = field.kind == Kind::Bool ? CheatCodeType::Button : CheatCodeType::ButtonWithInputText;
        // Captures copies, not the row or this: rows move as the vector grows, and the editor
        // itself may be moved.
        row.item->action = [source, onChange, name = row.name](CheatCodeParam& item) {
            // The temporary table lasts until Store returns. The record must still have a field of
            // this name.
            Store(*source().Find(name), item);
            Invoke(onChange);
        };
        Show(row, field);
    }
}

std::vector<std::shared_ptr<CheatCodeParam>> FieldEditor::Items() const {
    std::vector<std::shared_ptr<CheatCodeParam>> items;
    for (const Row& row : m_Rows) items.push_back(row.item);
    return items;
}

void FieldEditor::Refresh() {
    const FieldTable table = m_Source();
    for (Row& row : m_Rows) {
        const Field& field = *table.Find(row.name);
        if (TextOf(field) != row.shown) Show(row, field);
    }
}

void FieldEditor::Show(Row& row, const Field& field) const {
    row.shown = TextOf(field);
    row.item->buttonText = m_ClassName + "/" + row.name;
    if (field.kind == Kind::Bool) {
        row.item->buttonText += ": " + row.shown;
    } else {
        row.item->inputParams = {{"", row.shown}};
    }
}

}  // namespace Qelv
