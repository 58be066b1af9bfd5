/*
 * Keeps one pane per popup, found by its name among the direct children and built when first
 * needed. Cover switches it on, and its own Update switches it off when the time is up.
 */
#include "ui/framework/tap_guard.h"

namespace Qelv {
namespace {

constexpr std::string_view kName = "tapGuard";

Node* PaneOf(const Node& popup) {
    for (Node& child : popup.Children()) {
        if (child.name == kName) return &child;
    }
    return nullptr;
}

Node& PaneFor(Node& popup) {
    if (Node* pane = PaneOf(popup)) return *pane;
    Node& pane = popup.AddChild(std::string(kName)).SetActive(false).Stretch();
    pane.Add<Image>(Sprite(), Color::Clear()).raycastTarget = true;
    pane.Add<TapGuard>();
    return pane;
}

}  // namespace

void TapGuard::Prepare(Node& popup) {
    PaneFor(popup);
}

void TapGuard::Cover(Node& popup) {
    Node* pane = &PaneFor(popup);
    auto& guard = pane->Get<TapGuard>();
    guard.m_CoveredFrame = Time::Frame();
    guard.m_SeenSince.reset();
    // Last among its siblings, so that it lies over the popup's other children.
    pane->SetAsLastSibling();
    pane->SetActive(true);
}

void TapGuard::Uncover(Node& popup) {
    if (Node* pane = PaneOf(popup)) pane->SetActive(false);
}

bool TapGuard::IsCovered(const Node& popup) {
    const Node* pane = PaneOf(popup);
    return pane && pane->ActiveSelf();
}

void TapGuard::Update() {
    // Covered in frame 10, the pane starts its clock in frame 11 at the earliest, so a slow
    // opening frame uses up none of the time.
    if (Time::Frame() <= m_CoveredFrame) return;
    if (!m_SeenSince) m_SeenSince = Time::RealSinceStart();
    if (Time::RealSinceStart() - *m_SeenSince >= kSeconds) node().SetActive(false);
}

}  // namespace Qelv
