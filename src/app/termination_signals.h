#pragma once

namespace quillbay {

// SIGINT and SIGTERM end the program through the event loop, as a normal end
// does, so that the sound is stopped and the browser closed.
void quitOnTerminationSignals();

} // namespace quillbay
