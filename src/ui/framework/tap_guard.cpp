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

}  // namespace

void TapGuard::Cover(Node& popup) {
    Node* pane = PaneOf(popup);
    if (!pane) {
        pane = &popup.AddChild(std::string(kName)).Stretch();
        pane->Add<Image>(Sprite(), Color::Clear()).raycastTarget = true;
        pane->Add<TapGuard>();
    }
    auto& guard = pane->Get<TapGuard>();
    guard.m_CoveredFrame = Time::Frame();
    guard.m_SeenSince.reset();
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
    if (Time::Frame() <= m_CoveredFrame) return;
    if (!m_SeenSince) m_SeenSince = Time::RealSinceStart();
    if (Time::RealSinceStart() - *m_SeenSince >= kSeconds) node().SetActive(false);
}

}  // namespace Qelv
