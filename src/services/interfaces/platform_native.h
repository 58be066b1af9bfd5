/*
 * Declares the interface through which game code reaches the device's dialogs, mail and sharing.
 * Only the confirm and alert dialogs answer back, each with a single bool.
 */
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "services/interfaces/result_callback.h"

namespace Qelv {

/// The device's own dialogs and sharing.
class IPlatformNative {
public:
    virtual ~IPlatformNative() = default;

    virtual void Share(const std::string& title, const std::string& message) = 0;
    virtual void Share(const std::string& title, const std::string& message, engine::Sprite image) = 0;
    virtual void ShowPreloader() = 0;
    virtual void HidePreloader() = 0;
    // All three are strings, so swapped arguments still compile: the address comes last, after
    // title and message.
    virtual void SendMail(const std::string& title, const std::string& message, const std::string& address) = 0;
    virtual void ShowConfirm(const std::string& title, const std::string& message, ResultCallback callback,
                             const std::string& positiveBtnText, const std::string& negativeBtnText) = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message, ResultCallback callback,
                           const std::string& btnText) = 0;
};

}  // namespace Qelv
