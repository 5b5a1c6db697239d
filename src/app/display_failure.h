#pragma once

namespace quillbay {

// Held around the construction of the QApplication. When no display can be
// opened, Qt aborts with advice meant for a broken installation; this says so
// in one line instead and ends the program with status 1. Qt's messages of the
// construction are held back and shown once it has succeeded.
class DisplayFailureReport {
  public:
    DisplayFailureReport();
    ~DisplayFailureReport();

    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;
};

} // namespace quillbay
