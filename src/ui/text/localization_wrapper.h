#pragma once

#include "core/engine.h"

namespace Qelv {

/// One piece of a label's text: a term to translate, or fixed text.
struct LocalizeContent {
    std::string content;
    bool isLocalize = false;
};

/// The one place through which texts would be translated. The game is in English only, so a term translates to
/// itself; the pieces of each label are remembered all the same.
struct LocalizationWrapper {
    struct TextTransInfo {
        Ref<Text> textTrans;
        std::vector<LocalizeContent> listContent;

        void Localize() const;
    };

    static std::vector<TextTransInfo>& listTextTransInfo() { return RunLocal<std::vector<TextTransInfo>>(); }
    static std::string CurrentLanguage() { return "English"; }
    static void ChangeLanguage(const std::string& /*language*/) {}
    static void LocalizeAll(bool /*isForce*/) {}
    static std::string GetTranslation(const std::string& term) { return term; }
    static void Translation(Text& text, const std::string& term, const std::string& suffix = {},
                            const std::string& prefix = {});
    static void Translation(Text& text, std::vector<LocalizeContent> listContent);
};

}  // namespace Qelv
