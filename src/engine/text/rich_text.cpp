#include "engine/text/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kUnreadable = 0xfffd;

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"black", 0x000000},  {"white", 0xffffff}, {"grey", 0x808080}, {"red", 0xff0000},    {"orange", 0xff8000},
    {"yellow", 0xffeb04}, {"green", 0x00c000}, {"blue", 0x0000ff}, {"purple", 0xa020f0},
};

// The text must not be empty. At least one byte is taken even from broken input, so the caller's
// loop moves on.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the sequence's length: none for ASCII, 2 to 4
    // for the rest. A single one marks a continuation byte, which can't start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kUnreadable;
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that doesn't fit is left in place, since it may start the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kUnreadable;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code <= 0x10ffff ? code : kUnreadable;
}

template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kColorNames) {
        if (text == name) return Color::Rgb(rgb);
    }
    std::uint32_t hex = 0;
    if (!text.starts_with('#') || !ParseWhole(text.substr(1), hex, 16)) return std::nullopt;
    // Spreads the digits apart and doubles each: #f80 becomes 0x0f0800, and times 0x11 that is
    // 0xff8800.
    if (text.size() == 4) return Color::Rgb(((hex & 0xf00) << 8 | (hex & 0xf0) << 4 | (hex & 0xf)) * 0x11);
    if (text.size() == 7) return Color::Rgb(hex);
    if (text.size() == 9) return Color::Rgb(hex >> 8, static_cast<float>(hex & 255) / 255);
    return std::nullopt;
}

// With a base of 40, "80%" gives 32, "-4" gives 36 and "+50%" gives 60. Anything below 1 is raised
// to 1.
std::optional<float> ParseSize(std::string_view text, float base) {
    const bool isPercent = text.ends_with('%'), isRelative = text.starts_with('+') || text.starts_with('-');
    if (isPercent) text.remove_suffix(1);
    // from_chars reads a minus but refuses a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    // from_chars also accepts "inf" and "nan", which are no sizes.
    if (!ParseWhole(text, value) || !std::isfinite(value)) return std::nullopt;
    return std::max(1.0f, (isPercent ? base * value / 100 : value) + (isRelative ? base : 0));
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float size) : m_BaseSize(size) {}

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Read(std::string_view tag) {
        const bool opens = !tag.starts_with('/');
        if (!opens) tag.remove_prefix(1);
        // These three are flags and don't nest: one closing tag ends however many were opened.
        if (bool* flag = tag == "b" ? &m_IsBold : tag == "i" ? &m_IsItalic : tag == "s" ? &m_IsStruck : nullptr) {
            *flag = opens;
            return true;
        }
        if (!opens) return tag == "color" ? Close(m_Colors) : tag == "size" && Close(m_Sizes);
        if (tag.starts_with("color=")) return Open(m_Colors, ParseColor(ValueOf(tag)));
        // Percentages and signs refer to the text's own size, not the enclosing tag's, so nested
        // sizes don't compound.
        return tag.starts_with("size=") && Open(m_Sizes, ParseSize(ValueOf(tag), m_BaseSize));
    }

    StyledCharacter Style(char32_t code) const {
        return {code,
                m_Sizes.empty() ? m_BaseSize : m_Sizes.back(),
                m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()),
                m_IsBold,
                m_IsItalic,
                m_IsStruck};
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        // A value that didn't parse leaves the stack alone, and the false makes the tag ordinary
        // text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Close(std::vector<T>& stack) {
        // With nothing left to close it still counts as a tag, so it vanishes from the text.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float m_BaseSize;
    std::vector<float> m_Sizes;
    std::vector<Color> m_Colors;
    bool m_IsBold = false, m_IsItalic = false, m_IsStruck = false;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size, bool readsTags) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(size);
    while (!text.empty()) {
        const std::size_t end = readsTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        // When this is no tag, just the '<' is taken as a character, so a tag right behind a stray
        // bracket is still found.
        if (end != std::string_view::npos && tags.Read(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
        } else {
            characters.push_back(tags.Style(TakeCharacter(text)));
        }
    }
    return characters;
}

std::string ToUtf8(const std::vector<StyledCharacter>& characters) {
    constexpr unsigned kLeadMarks[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const StyledCharacter& character : characters) {
        const char32_t code = character.code;
        // The number of continuation bytes: 0x20ac needs two and comes out as 0xe2 0x82 0xac.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(kLeadMarks[following] | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3f));
    }
    return text;
}

}  // namespace engine
