/*
 * Wraps a plain text in rich-text markup. The styling calls all end in Wrap, which adds an opening
 * tag at the back of one run and its closing tag at the front of another, then returns the same
 * builder so that calls chain. The text stays untouched in String until ToString, or the implicit
 * conversion, puts it between the two runs.
 */
#pragma once

#include <string>

namespace Qelv::StringFormatter {

/// Wraps a text in rich-text tags, which nest in the order added: `FormattedStringBuilder("Go").Bold().Red()`.
class FormattedStringBuilder {
public:
    FormattedStringBuilder(std::string value = {}) : String(std::move(value)) {}

    std::string String;

    // Touches the opening run only, so a caller that adds a tag here must add its closing tag with
    // PushToEnd.
    void Append(const std::string& value) { m_OpeningTags += value; }
    // Goes in front of the closing tags already there, so the tag opened last closes first: after
    // Bold and Red, the colour closes before the bold.
    void PushToEnd(const std::string& value) { m_ClosingTags.insert(0, value); }
    // Leaves String alone, so one builder can put the same tags around several texts.
    std::string Apply(const std::string& value) const { return m_OpeningTags + value + m_ClosingTags; }
    std::string ToString() const { return Apply(String); }
    operator std::string() const { return ToString(); }

    FormattedStringBuilder& Size(int size) { return Wrap("size", "=" + std::to_string(size)); }
    FormattedStringBuilder& Bold() { return Wrap("b"); }
    FormattedStringBuilder& Italic() { return Wrap("i"); }
    /// A colour's name or its hex code.
    FormattedStringBuilder& Color(const std::string& color) { return Wrap("color", "=" + color); }

    FormattedStringBuilder& Aqua() { return Color("aqua"); }
    FormattedStringBuilder& Black() { return Color("black"); }
    FormattedStringBuilder& Blue() { return Color("blue"); }
    FormattedStringBuilder& Brown() { return Color("brown"); }
    FormattedStringBuilder& Cyan() { return Color("cyan"); }
    FormattedStringBuilder& DarkBlue() { return Color("darkblue"); }
    FormattedStringBuilder& Fuchsia() { return Color("fuchsia"); }
    FormattedStringBuilder& Green() { return Color("green"); }
    FormattedStringBuilder& Grey() { return Color("grey"); }
    FormattedStringBuilder& LightBlue() { return Color("lightblue"); }
    FormattedStringBuilder& Lime() { return Color("lime"); }
    FormattedStringBuilder& Magenta() { return Color("magenta"); }
    FormattedStringBuilder& Maroon() { return Color("maroon"); }
    FormattedStringBuilder& Navy() { return Color("navy"); }
    FormattedStringBuilder& Olive() { return Color("olive"); }
    FormattedStringBuilder& Orange() { return Color("orange"); }
    FormattedStringBuilder& Purple() { return Color("purple"); }
    FormattedStringBuilder& Red() { return Color("red"); }
    FormattedStringBuilder& Silver() { return Color("silver"); }
    FormattedStringBuilder& Teal() { return Color("teal"); }
    FormattedStringBuilder& White() { return Color("white"); }
    FormattedStringBuilder& Yellow() { return Color("yellow"); }

private:
    // The argument goes into the opening tag only: Size(20) opens with size=20 and closes with
    // size alone.
    FormattedStringBuilder& Wrap(const std::string& tag, const std::string& argument = {}) {
        Append("<" + tag + argument + ">");
        PushToEnd("</" + tag + ">");
        return *this;
    }

    std::string m_OpeningTags, m_ClosingTags;
};

}  // namespace Qelv::StringFormatter
