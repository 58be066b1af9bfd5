/*
 * Builds the tutorial sheet hidden and collects its step panels, which the caller keeps and passes
 * back to have them grow in.
 */
#include "ui/kit/tutorial_steps.h"

namespace Qelv::kit {

Box TutorialSteps(const Box& screen, const std::vector<std::pair<std::string_view, std::string>>& items,
                  std::vector<Ref<Node>>& steps) {
    const Box sheet = screen.Group("m_panelTut").Hidden();
    sheet.Backdrop();
    const Box column = sheet.Column(theme::Gap).At(anchor::Centre);
    for (const auto& [picture, text] : items) {
        const Box step = column.Panel().Size(900, 0).Row(theme::Gap);
        step.Picture(picture, 140);
        step.Column().Size(620, 0).Label(text, theme::Body.Sized(46));
        // The row sits inside the panel, so its parent is what gets scaled.
        steps.push_back(step->Parent());
    }
    column.Label("Tap anywhere to go on", theme::Caption);
    return sheet;
}

void ShowTutorialSteps(Node& sheet, const std::vector<Ref<Node>>& steps, bool isShow) {
    constexpr float kStepSeconds = 0.1f;
    if (isShow) {
        float delay = 0;
        for (const Ref<Node>& step : steps) {
            // Each step starts as the one before it ends: three steps start at 0.1, 0.2 and 0.3
            // seconds.
            delay += kStepSeconds;
            step->SetLocalScale(0);
            tween::Scale(step, 1, kStepSeconds).SetDelay(delay);
        }
    }
    sheet.SetActive(isShow);
}

}  // namespace Qelv::kit
