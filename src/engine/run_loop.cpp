// The run loop: preparation, executions one line per turn, nested executions, error reports.

#include <algorithm>
#include <new>

#include "engine/messages.h"
#include "engine/script_engine.h"
#include "engine/tokeniser.h"

namespace tavrix {

ScriptEngine::ScriptEngine(ScriptLineStore& store, VariableTable& variables, const EngineHost& host,
                           const BuiltinLibrary& builtins)
    : store_(store),
      variables_(variables),
      host_(host),
      keySender_(host.keyboard, host.clock, &run_.StopFlag),
      builtins_(builtins.registry),
      builtinState_(builtins.state),
      builtinContext_(*this, host_, options_, keySender_, builtins.state),
      version_(MakeVersionRecord(host.system.Version())) {}

int ScriptEngine::Tokenise(std::string_view text, TokenList& tokens) {
  return tavrix::Tokenise(text, tokens, {*this, host_.environment, builtins_,
                                    options_.ExpandEnvStrings != 0});
}

const TokenList* ScriptEngine::SplitLine(int32_t index, TokenList& scratch) {
  const std::string* text = store_.GetLine(index);
  if (text == nullptr) return nullptr;
  const bool reusable = options_.ExpandEnvStrings == 0 || text->find('%') == std::string::npos;
  if (reusable) {
    if (const TokenList* kept = prepared_.tokens.Find(index)) return kept;
  }
  // A line with a lexical error is never kept, so its error is reported each time it is met.
  if (Tokenise(*text, scratch) != 0) return nullptr;
  return reusable ? &prepared_.tokens.Keep(index, std::move(scratch)) : &scratch;
}

int ScriptEngine::Prepare(const std::string& robotPath) {
  prepared_.Reset(store_.Count());
  blocks_.partners.Reset(store_.Count());
  FindTagLines();
  if (ScanFunctions() != 0 || CheckCalls() != 0) return 1;
  location_ = ScriptLocation::Of(robotPath);
  builtinState_.ScriptPrepared();
  run_.StopFlag.store(false);
  return 0;
}

// The lines of one execution level from `startLine` until it returns, the run stops or the
// program closes. Inline in both kinds of execution: a user function call runs it every time.
inline void ScriptEngine::RunLines(int32_t startLine) {
  run_.ReturnFlag = false;
  RegisterTags(startLine);
  frame_.nextLine = startLine;

  TokenList scratch;
  while (!run_.ReturnFlag && !run_.shuttingDown) {
    if (!host_.messages.PumpMessages()) {
      run_.shuttingDown = true;
      run_.RunState = kStopping;
      break;
    }
    if (run_.RunState == kStopping) break;
    if (ServiceEvents()) continue;

    frame_.currentLine = frame_.nextLine++;
    if (frame_.currentLine < 1 || frame_.currentLine > store_.Count() || run_.StopFlag.load()) {
      run_.RunState = kStopping;
      continue;
    }
    try {
      if (const TokenList* line = LineTokens(frame_.currentLine, scratch)) {
        ExecuteLine(*line, frame_.nextLine);
      }
    } catch (const std::bad_alloc&) {
      // A value the line asked for did not fit in memory or passed a value bound:
      // the run ends with a report, and the nested executions it is part of end as after
      // any other error.
      ReportError(kErrorOutOfMemory, -1);
    }
  }
  run_.ReturnFlag = false;
}

bool ScriptEngine::EnterNestedLevel() {
  if (run_.CallDepth >= kCallDepthLimit) {
    ReportError(kErrorRecursionTooDeep, -1);
    return false;
  }
  ++run_.CallDepth;
  return true;
}

int ScriptEngine::Execute(int32_t startLine, bool topLevel) {
  if (topLevel) {
    run_.RunState = kRunning;
  } else if (!EnterNestedLevel()) {
    return 1;
  }
  RunLines(startLine);
  if (!topLevel) --run_.CallDepth;
  return 0;
}

int ScriptEngine::SaveExecute(int32_t startLine, bool restoreErrorCode) {
  const ExecutionFrame savedFrame = frame_;
  const BlockControl::Depths savedBlocks = blocks_.Depth();
  const int32_t savedErrorCode = run_.ErrorCode;
  // A hotkey or AdLib function that searches for windows must not change an interrupted
  // wait's search.
  builtinState_.NestedExecutionBegins();

  const bool entered = EnterNestedLevel();
  if (entered) {
    RunLines(startLine);
    --run_.CallDepth;
  }

  blocks_.PopTo(savedBlocks);
  frame_ = savedFrame;
  builtinState_.NestedExecutionEnds();
  if (restoreErrorCode) run_.ErrorCode = savedErrorCode;
  return entered ? 0 : 1;
}

void ScriptEngine::ServiceWait() {
  // A stop request ends a wait at once: the run ends before its next line in any case, and a
  // wait without a time-out (a window that never comes, a program that never ends) would
  // otherwise outlast the user's end key.
  // Like a time-out, it leaves an unfinished wait with the result 0.
  if (run_.StopFlag.load()) {
    if (run_.RunState != kWaitDelay) run_.ReturnValue = Variant::Integer(0);
    run_.RunState = kStopping;
    return;
  }
  if (run_.RunState > kWaitDelay && frame_.waitCondition->CheckedBeforePause()) {
    ServiceWaitCondition();
    return;
  }
  // A wait: every turn sleeps, then checks the time-out (0 means none).
  host_.clock.Sleep(10);
  const uint32_t waited = host_.clock.Milliseconds() - frame_.waitStart;
  if (frame_.waitTimeout != 0 && waited >= frame_.waitTimeout) {
    // Only a delay has done its work when its time is up; every other wait has failed.
    if (run_.RunState != kWaitDelay) run_.ReturnValue = Variant::Integer(0);
    run_.ReturnFlag = true;
    run_.RunState = kRunning;
    return;
  }
  if (run_.RunState > kWaitDelay) ServiceWaitCondition();
}

void ScriptEngine::ReportError(int messageNumber, int column) {
  const std::string* line = store_.GetLine(frame_.currentLine);
  host_.reports.ShowError(MessageText(kInternalErrorCaption),
                          FormatErrorReport(store_.GetLineNumber(frame_.currentLine),
                                            line ? *line : "", column, MessageText(messageNumber)));
  run_.RunState = kStopping;
}

void ScriptEngine::ReportErrorDetail(int messageNumber, std::string_view detail) {
  ReportMessage(std::string(MessageText(messageNumber)) + "\n\n" + std::string(detail));
}

void ScriptEngine::ReportMessage(std::string_view message) {
  const std::string* line = store_.GetLine(frame_.currentLine);
  std::string report = "Line " + std::to_string(store_.GetLineNumber(frame_.currentLine)) + ":\n\n";
  if (line) report += *line;
  report += "\n\nError: ";
  report.append(message);
  host_.reports.ShowError(MessageText(kInternalErrorCaption), report);
  run_.RunState = kStopping;
}

void ScriptEngine::FindTagLines() {
  prepared_.tagLines.clear();
  for (int32_t index = 1; index <= store_.Count(); ++index) {
    if (store_.GetLine(index)->compare(0, 5, "TAG $") == 0) prepared_.tagLines.push_back(index);
  }
}

void ScriptEngine::RegisterTagsFrom(int32_t startLine) {
  if (startLine < 1) return;
  // In line order, so that of two labels with one name the later one is the newer.
  auto first = std::lower_bound(prepared_.tagLines.begin(), prepared_.tagLines.end(), startLine);
  for (auto line = first; line != prepared_.tagLines.end(); ++line) {
    tags_.Register(store_.GetLine(*line)->substr(4), *line);
  }
}

}  // namespace tavrix
