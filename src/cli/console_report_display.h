#pragma once
// tavrix-run's error reports: printed to the console, each followed by an empty line, and
// counted for the exit status.

#include <ostream>
#include <string_view>

#include "platform/engine_host.h"

namespace tavrix {

class ConsoleReportDisplay final : public ReportDisplay {
 public:
  explicit ConsoleReportDisplay(std::ostream& out) : out_(out) {}
  void ShowError(std::string_view, std::string_view text) override {
    out_ << text << "\n\n";
    ++count_;
  }
  int Count() const { return count_; }

 private:
  std::ostream& out_;
  int count_ = 0;
};

}  // namespace tavrix
