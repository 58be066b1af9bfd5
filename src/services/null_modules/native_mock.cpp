/*
 * Turns each native request into log lines at info level, and the two dialogs then answer their
 * callback with true. Requests with a text share one helper, so they look alike in the log; the
 * preloader calls write only their own name.
 */
#include "services/null_modules/native_mock.h"

#include "engine/base/failure.h"
#include "engine/base/log.h"

namespace Qelv {

namespace {

// Writes two entries, the operation first and then the text: title "Hi" and message "Bye" give "Hi
// : Bye".
void LogDialog(const char* operation, const std::string& title, const std::string& message) {
    engine::Log::Info(operation);
    engine::Log::Info(title + " : " + message);
}

}  // namespace

void NativeMock::Share(const std::string& title, const std::string& message) {
    LogDialog("Share", title, message);
}

// The picture leaves no trace in the log beyond the different operation name.
void NativeMock::Share(const std::string& title, const std::string& message, engine::Sprite) {
    LogDialog("Share image", title, message);
}

void NativeMock::ShowPreloader() {
    engine::Log::Info("ShowPreloader");
}

void NativeMock::HidePreloader() {
    engine::Log::Info("HidePreloader");
}

// The address is left out of the log.
void NativeMock::SendMail(const std::string& title, const std::string& message, const std::string&) {
    LogDialog("SendMail", title, message);
}

void NativeMock::ShowConfirm(const std::string& title, const std::string& message, ResultCallback callback,
                             const std::string&, const std::string&) {
    LogDialog("ShowConfirm", title, message);
    engine::Invoke(callback, true);
    engine::Invoke(callback, true);
}

// The button text is ignored, and the callback gets true as soon as the text is logged.
void NativeMock::ShowAlert(const std::string& title, const std::string& message, ResultCallback callback,
                           const std::string&) {
    LogDialog("ShowAlert", title, message);
    engine::Invoke(callback, true);
}

}  // namespace Qelv
