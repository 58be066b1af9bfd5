#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/kit/box.h"

namespace Qelv::kit {

/// A tutorial over a whole popup: a dark sheet with one panel for each step, a picture beside its text, that any
/// press puts away. Returns the sheet; the steps' panels are added to `steps`.
Box TutorialSteps(const Box& screen, const std::vector<std::pair<std::string_view, std::string>>& items,
                  std::vector<Ref<Node>>& steps);
/// Shows the sheet, its steps growing in one after another, or hides it.
void ShowTutorialSteps(Node& sheet, const std::vector<Ref<Node>>& steps, bool isShow);

}  // namespace Qelv::kit
