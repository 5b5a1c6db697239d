#pragma once

namespace quillbay::browser {

// Sets up the web engine's process before the application object exists.
// Chromium's sandbox cannot start as root, so it is switched off only then;
// background networking (update checks and the like) is always off. Without a
// GPU, Qt Quick draws in software. With the desktop's screen reader on, the
// page is in the accessible tree.
void prepareWebEngine();

} // namespace quillbay::browser
