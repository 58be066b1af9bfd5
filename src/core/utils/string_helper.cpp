/*
 * Reads numbers, tests and lowers texts, and cuts marked parts out of them. The cutting functions
 * look for the closing mark only behind the opening one, so a closing mark further forward is
 * ignored.
 */
#include "core/utils/string_helper.h"

#include "core/utils/parse_number.h"

namespace Qelv {

std::optional<int> StringHelper::ParseInt(std::string_view text) {
    return ParseWholeText<int>(text);
}

bool StringHelper::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f") == text.npos;
}

// Changes A to Z only; other bytes, such as those of accented letters in UTF-8, stay as they are.
std::string StringHelper::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string StringHelper::RemoveBetweenString(std::string original, std::string_view start, std::string_view end) {
    const std::size_t opening = original.find(start);
    if (opening == original.npos) return original;
    const std::size_t inside = opening + start.size();
    const std::size_t closing = original.find(end, inside);
    // "a()b" stays whole, while "a(1)b" becomes "ab".
    if (closing == original.npos || closing == inside) return original;
    return original.erase(opening, closing + end.size() - opening);
}

std::string StringHelper::RemoveBetweenParenthesis(const std::string& original) {
    return RemoveBetweenString(original, "(", ")");
}

std::string StringHelper::GetBetweenString(std::string_view original, std::string_view start, std::string_view end,
                                           bool includeStartEndString) {
    const std::size_t opening = original.find(start);
    if (opening == original.npos) return {};
    const std::size_t inside = opening + start.size();
    // An empty mark would be found at once, right at `inside`, and the part would come out empty;
    // hence the separate case.
    const std::size_t closing = end.empty() ? original.size() : original.find(end, inside);
    if (closing == original.npos) return {};
    return std::string(includeStartEndString ? original.substr(opening, closing + end.size() - opening)
                                             : original.substr(inside, closing - inside));
}

}  // namespace Qelv
