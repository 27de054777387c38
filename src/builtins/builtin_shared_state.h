#pragma once
// What the built-in families keep between calls, for the life of the program: the files and
// searches scripts hold open, the window search, the random generator and the credentials
// RUN and RUNWAIT start programs with. The program makes one and hands it to the engine with
// the built-ins' table.

#include <cstdint>
#include <optional>
#include <vector>

#include "builtins/file_handle_table.h"
#include "builtins/random_generator.h"
#include "builtins/window_search.h"
#include "engine/builtin_context.h"
#include "engine/script_services.h"
#include "platform/processes.h"

namespace tavrix {

class BuiltinSharedState final : public BuiltinState {
 public:
  FileHandleTable& Files() { return files_; }
  const WindowSearch& Search() const { return search_; }
  // The search, to be changed. Its first change within a nested execution keeps the value the
  // interrupted call had, to be given back when the nested execution ends.
  WindowSearch& SearchToChange() {
    if (nesting_ > 0 && (savedSearches_.empty() || savedSearches_.back().nesting != nesting_)) {
      savedSearches_.push_back({nesting_, search_});
    }
    return search_;
  }
  RandomGenerator& Random() { return random_; }
  // None: programs start as the current user.
  std::optional<RunAsCredentials>& RunAs() { return runAs_; }

  // A new run draws a new random sequence.
  void ScriptPrepared() override { random_.SeedFromClock(); }
  // A function run in the middle of a call (a user function, a hotkey or AdLib function) must
  // not change the search of the call it interrupts, a window wait's for one.
  void NestedExecutionBegins() override { ++nesting_; }
  void NestedExecutionEnds() override {
    if (!savedSearches_.empty() && savedSearches_.back().nesting == nesting_) {
      search_ = std::move(savedSearches_.back().search);
      savedSearches_.pop_back();
    }
    --nesting_;
  }

 private:
  FileHandleTable files_;
  // The search before its first change at a nesting level, saved only when it changes: most
  // nested executions are user function calls that search for no window.
  struct SavedSearch {
    int32_t nesting;
    WindowSearch search;
  };
  WindowSearch search_;
  std::vector<SavedSearch> savedSearches_;
  int32_t nesting_ = 0;
  RandomGenerator random_;
  std::optional<RunAsCredentials> runAs_;
};

// The shared state of the engine a call runs in: the one the program handed it with the table.
inline BuiltinSharedState& SharedState(BuiltinContext& context) {
  return static_cast<BuiltinSharedState&>(context.State());
}

}  // namespace tavrix
