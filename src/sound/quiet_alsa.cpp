#include "quiet_alsa.h"

#include <QLibrary>

namespace quillbay {
namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void quietAlsaErrors() {
    // The same library SDL loads later; it stays loaded, so the handler stays set.
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    auto setErrorHandler = reinterpret_cast<SetErrorHandler>(
        QLibrary::resolve(QStringLiteral("asound"), 2, "snd_lib_error_set_handler"));
    if (setErrorHandler != nullptr) {
        setErrorHandler(&ignoreAlsaError);
    }
}

} // namespace quillbay
