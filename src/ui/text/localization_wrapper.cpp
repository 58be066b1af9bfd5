/*
 * Sets a label's text from its pieces and keeps one record for each label, so a second call for
 * the same label replaces its pieces.
 */
#include "ui/text/localization_wrapper.h"

#include <algorithm>

namespace Qelv {

void LocalizationWrapper::TextTransInfo::Localize() const {
    std::string text;
    for (const auto& [content, isLocalize] : listContent) text += isLocalize ? GetTranslation(content) : content;
    textTrans->text = text;
}

void LocalizationWrapper::Translation(Text& text, const std::string& term, const std::string& suffix,
                                      const std::string& prefix) {
    // The prefix comes first in the text although it is the last parameter.
    Translation(text, std::vector<LocalizeContent>{{prefix, false}, {term, true}, {suffix, false}});
}

void LocalizationWrapper::Translation(Text& text, std::vector<LocalizeContent> listContent) {
    auto& labels = listTextTransInfo();
    // Records whose reference is empty are dropped on each call, before the search for this label.
    std::erase_if(labels, [](const TextTransInfo& label) { return !label.textTrans; });
    auto found = std::ranges::find_if(labels, [&](const TextTransInfo& label) { return label.textTrans == &text; });
    if (found == labels.end()) found = labels.insert(found, {text, {}});
    found->listContent = std::move(listContent);
    found->Localize();
}

}  // namespace Qelv
