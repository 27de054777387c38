#pragma once
// Where the engine's parts send a numbered error. The run loop shows it and stops the run;
// tavrix-run --check prints it.

namespace tavrix {

class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // `column` is the 0-based position of the offending token in the current line, -1 for none.
  virtual void ReportError(int messageNumber, int column) = 0;
};

}  // namespace tavrix
