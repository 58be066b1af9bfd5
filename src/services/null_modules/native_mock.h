#pragma once

#include "services/interfaces/platform_native.h"

namespace Qelv {

/// Native dialogs that only log what they would show, and agree to everything.
class NativeMock : public IPlatformNative {
public:
    void Share(const std::string& title, const std::string& message) override;
    void Share(const std::string& title, const std::string& message, engine::Sprite image) override;
    void ShowPreloader() override;
    void HidePreloader() override;
    void SendMail(const std::string& title, const std::string& message, const std::string& address) override;
    /// Calls back twice, once for each button.
    void ShowConfirm(const std::string& title, const std::string& message, ResultCallback callback,
                     const std::string& positiveBtnText, const std::string& negativeBtnText) override;
    void ShowAlert(const std::string& title, const std::string& message, ResultCallback callback,
                   const std::string& btnText) override;
};

class AndroidNativeMock final : public NativeMock {};
class IOSNativeMock final : public NativeMock {};
class EditorNativeMock final : public NativeMock {};

}  // namespace Qelv
