/*
 * Builds the consent screen in code and hands its parts to the controller's public references. It
 * has a camera, canvas and layer of its own, so it can show while the rest of the UI isn't up. The
 * references must be filled before StartGetConsent, which uses them unchecked.
 */
#include "ads/consent/consent_controller.h"
#include "ui/framework/sorting.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(ConsentController& consent) {
    Camera& camera = Canvas::CreateCamera("ConsentCamera", sorting::kConsentCameraDepth, sorting::kConsentLayer);
    camera.node().SetParent(&consent.node());
    // Starts hidden; StartGetConsent turns it on and Finish turns it off.
    Node& canvas = consent.node().AddChild("canvasConsent").SetLayer(sorting::kConsentLayer).SetActive(false);
    canvas.Add<Canvas>(camera);
    consent.canvasConsent = canvas;

    auto screen = kit::Box(canvas).Group("screen");
    // Lets the background catch touches that miss the buttons.
    screen.Background().Get<Image>().raycastTarget = true;
    // A sibling of the panel, not a child, because Ask hides the spinner as it shows the panel.
    consent.loadingObj = screen.Picture("consent_spinner", 180).Named("loadingObj");

    auto panel = screen.Group("panelConsent");
    consent.panelConsent = panel;
    // With no close button, Accept is the way on.
    auto dialog = kit::Dialog(panel.node(), "Welcome!", {.close = false});
    dialog.blackPanel.Tint(Color::Clear());
    dialog.Showcase("consent_bags", 300);
    dialog.Label("Tarnwick Shelves", theme::Heading);
    dialog.Inset().Label(
        "Ads keep this game free. We and our partners use your device's advertising ID, and data on how you play, "
        "to choose ads for you and to improve the game.",
        theme::Body.Sized(46));
    dialog.Label("Tap Accept to agree to this and start playing.", theme::Note);
    consent.btnAccept = dialog.Button("btnAccept", theme::Green, "Accept");
    // Ask replaces this label with the policy's address once it is tapped.
    consent.btnConsentURL =
        dialog.TextButton("btnConsentURL", "Read our Privacy Policy", theme::Value.Tinted(theme::Blue.face));
}

}  // namespace Qelv
