#pragma once
// The budget of one fuzz input's run: a number of executed lines and pauses and a span of
// simulated time. Spending it asks the engine to stop, exactly as the user's end key does, so
// that endless loops and long pauses end.

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/engine_host.h"

namespace tavrix {

class FuzzBudget {
 public:
  FuzzBudget(uint32_t turns, uint32_t milliseconds) : turns_(turns), milliseconds_(milliseconds) {}
  // What spending the budget does: the stop request of whoever runs.
  void OnSpent(std::function<void()> stop) { stop_ = std::move(stop); }

  // One more line run, pause taken or message pump turn.
  void SpendTurn() {
    if (turns_ > 0) --turns_;
    CheckSpent();
  }
  void SpendTime(uint32_t milliseconds) {
    milliseconds_ = milliseconds < milliseconds_ ? milliseconds_ - milliseconds : 0;
    CheckSpent();
  }

 private:
  void CheckSpent() {
    if ((turns_ == 0 || milliseconds_ == 0) && stop_) stop_();
  }

  uint32_t turns_;
  uint32_t milliseconds_;
  std::function<void()> stop_;
};

// The message pump the run loop turns between lines.
class BudgetMessagePump final : public MessagePump {
 public:
  explicit BudgetMessagePump(FuzzBudget& budget) : budget_(budget) {}
  bool PumpMessages() override {
    budget_.SpendTurn();
    return true;
  }

 private:
  FuzzBudget& budget_;
};

// A simulated clock: sleeping moves it at once and spends the budget.
class BudgetClock final : public Clock {
 public:
  explicit BudgetClock(FuzzBudget& budget) : budget_(budget) {}
  uint32_t Milliseconds() override { return now_; }
  void Sleep(uint32_t milliseconds) override { Pass(milliseconds); }
  void PreciseSleep(int32_t milliseconds) override {
    Pass(milliseconds > 0 ? static_cast<uint32_t>(milliseconds) : 0);
  }
  void SleepUntilCounter(int64_t ticks) override {
    const int64_t remaining = ticks - static_cast<int64_t>(now_) * 1000;
    Pass(remaining > 0 ? static_cast<uint32_t>((remaining + 999) / 1000) : 0);
  }
  bool HighResolutionCounter(int64_t& ticks, int64_t& ticksPerSecond) override {
    ticks = static_cast<int64_t>(now_) * 1000;
    ticksPerSecond = 1000000;
    return true;
  }

 private:
  void Pass(uint32_t milliseconds) {
    now_ += milliseconds;
    budget_.SpendTurn();
    budget_.SpendTime(milliseconds);
  }

  FuzzBudget& budget_;
  uint32_t now_ = 0;
};

}  // namespace tavrix
