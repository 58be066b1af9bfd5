#pragma once

/// What is drawn over what in the UI, from the bottom to the top.
namespace Qelv::sorting {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kPopupLayer = 1;

// Orders on the default layer, where screens have 0.
inline constexpr int kHeader = 10;

// Orders on the popup layer.
inline constexpr int kPopupsBehindNavigation = -3;
inline constexpr int kNavigation = -2;
// A tab's hint is wider than its tab, and must lie over the neighbours, even a raised one.
inline constexpr int kNavigationHints = -1;
inline constexpr int kPopups = 0;
inline constexpr int kHeaderOnTop = 1;
inline constexpr int kEffects = 20;
inline constexpr int kTransition = 30;
inline constexpr int kToast = 40;

// Cameras. Those of the boards lie between these two.
inline constexpr float kWallCameraDepth = -100;
inline constexpr float kUiCameraDepth = 10;
inline constexpr int kWallLayer = 12;
// The consent screen is above the whole UI, and only ads are above that.
inline constexpr float kConsentCameraDepth = 800;
inline constexpr int kConsentLayer = 27;

}  // namespace Qelv::sorting
