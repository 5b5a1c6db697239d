#pragma once

namespace quillbay::browser {

// Sets up the web engine's process before the application object exists.
// Chromium's sandbox cannot start as root, so it is switched off only then;
// background networking (update checks and the like) is always off. Without a
// GPU, Qt Quick draws in software.
void prepareWebEngine();

} // namespace quillbay::browser
