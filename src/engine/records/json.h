#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A text that isn't JSON, or not of the shape asked for. The message starts with the field's path.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ReadMode {
    /// For saves: unknown names are skipped, lists and maps are filled in place, and a null empties a text or list.
    Stored,
    /// For assets and editors: an unknown name is an error, lists and maps are replaced, and Validate runs.
    Strict,
};

/// Writes JSON on one line.
class JsonWriter {
public:
    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    /// The shortest text that reads back the same, always with a decimal point.
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);
    /// A value that already is JSON.
    void Raw(std::string_view json);
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open('{'); }
    void Key(std::string_view name);
    void EndObject() { Close('}'); }

    std::string Take() { return std::move(m_Text); }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string m_Text;
    bool m_NeedsComma = false;
};

/// A view of one parsed JSON value that knows where in the document it stands. Asking for the wrong type throws.
/// It keeps the JSON library out of the headers.
class JsonReader {
public:
    static void Parse(std::string_view json, ReadMode mode, const std::function<void(const JsonReader&)>& read);

    bool IsStrict() const { return m_Mode == ReadMode::Strict; }
    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsObject() const;
    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    std::string Text() const;
    /// Exactly `count` numbers of an array.
    void Numbers(float* values, int count) const;
    void EachItem(const std::function<void(const JsonReader&)>& read) const;
    void EachMember(const std::function<void(const std::string& name, const JsonReader&)>& read) const;
    /// Runs `check`, and puts this value's path in front of what it refuses.
    void Validate(const std::function<void()>& check) const;
    [[noreturn]] void Refuse(std::string_view problem) const;

private:
    JsonReader(const void* value, ReadMode mode, const JsonReader* parent, std::string_view name, int index)
        : m_Value(value), m_Mode(mode), m_Parent(parent), m_Name(name), m_Index(index) {}
    std::string Path() const;

    const void* m_Value;
    ReadMode m_Mode;
    const JsonReader* m_Parent;
    std::string_view m_Name;
    int m_Index;
};

}  // namespace engine
