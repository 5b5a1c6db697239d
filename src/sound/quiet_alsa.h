#pragma once

namespace quillbay {

// ALSA writes its configuration errors to stderr when a computer has no sound card,
// and SDL asks it for a device when no sound server answers. The game reports
// nothing, so those messages go nowhere. Harmless where ALSA is not installed.
void quietAlsaErrors();

} // namespace quillbay
