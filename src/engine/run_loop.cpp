// The run loop: preparation, executions one line per turn, nested executions, error reports.

#include <algorithm>
#include <filesystem>
#include <new>

#include "engine/messages.h"
#include "engine/script_engine.h"
#include "engine/tokeniser.h"
#include "platform/host_files.h"

namespace tavrix {

ScriptEngine::ScriptEngine(ScriptLineStore& store, VariableTable& variables, const EngineHost& host,
                           const BuiltinLibrary& builtins)
    : store_(store),
      variables_(variables),
      host_(host),
      keySender_(host.keyboard, host.clock, &StopFlag),
      builtins_(builtins.registry),
      builtinState_(builtins.state),
      builtinContext_(*this, host_, options_, keySender_, builtins.state),
      version_(MakeVersionRecord(host.system.Version())) {}

int ScriptEngine::Tokenise(std::string_view text, TokenList& tokens) {
  return tavrix::Tokenise(text, tokens, {*this, host_.environment, builtins_,
                                    options_.ExpandEnvStrings != 0});
}

const TokenList* ScriptEngine::LineTokens(int32_t index, TokenList& scratch) {
  if (options_.ExpandEnvStrings == 0) {
    if (const TokenList* kept = lineTokens_.Find(index)) return kept;
  }
  const std::string* text = store_.GetLine(index);
  if (text == nullptr) return nullptr;
  const bool reusable = options_.ExpandEnvStrings == 0 || text->find('%') == std::string::npos;
  if (reusable) {
    if (const TokenList* kept = lineTokens_.Find(index)) return kept;
  }
  // A line with a lexical error is never kept, so its error is reported each time it is met.
  if (Tokenise(*text, scratch) != 0) return nullptr;
  return reusable ? &lineTokens_.Keep(index, std::move(scratch)) : &scratch;
}

int ScriptEngine::Prepare(const std::string& robotPath) {
  lineTokens_.Reset(store_.Count());
  oneLineStatements_.Reset(store_.Count());
  keptArguments_.clear();
  programs_.clear();
  blockPartners_.Reset(store_.Count());
  FindTagLines();
  if (ScanFunctions() != 0 || CheckCalls() != 0) return 1;

  std::error_code ignored;
  scriptPath_ = std::filesystem::absolute(robotPath, ignored).string();
  if (scriptPath_.empty()) scriptPath_ = robotPath;
  size_t separator = scriptPath_.size();
  while (separator > 0 && !IsPathSeparator(scriptPath_[separator - 1])) --separator;
  scriptFileName_ = scriptPath_.substr(separator);
  scriptDirectory_ = scriptPath_.substr(0, separator > 0 ? separator - 1 : 0);

  builtinState_.ScriptPrepared();
  StopFlag.store(false);
  return 0;
}

int ScriptEngine::Execute(int32_t startLine, bool topLevel) {
  if (topLevel) {
    RunState = kRunning;
  } else {
    if (CallDepth >= kCallDepthLimit) {
      ReportError(kErrorRecursionTooDeep, -1);
      return 1;
    }
    ++CallDepth;
  }
  ReturnFlag = false;
  RegisterTags(startLine);
  nextLine_ = startLine;

  TokenList scratch;
  while (!ReturnFlag && !shuttingDown_) {
    if (!host_.messages.PumpMessages()) {
      shuttingDown_ = true;
      RunState = kStopping;
      break;
    }
    if (RunState == kStopping) break;
    if (ServiceEvents()) continue;

    currentLine_ = nextLine_++;
    if (currentLine_ < 1 || currentLine_ > store_.Count() || StopFlag.load()) {
      RunState = kStopping;
      continue;
    }
    try {
      if (const TokenList* line = LineTokens(currentLine_, scratch)) ExecuteLine(*line, nextLine_);
    } catch (const std::bad_alloc&) {
      // A value the line asked for did not fit in memory or passed a value bound:
      // the run ends with a report, and the nested executions it is part of end as after
      // any other error.
      ReportError(kErrorOutOfMemory, -1);
    }
  }

  ReturnFlag = false;
  if (!topLevel) --CallDepth;
  return 0;
}

int ScriptEngine::SaveExecute(int32_t startLine, bool restoreErrorCode) {
  const int32_t savedCurrentLine = currentLine_;
  const int32_t savedNextLine = nextLine_;
  const int32_t savedErrorCode = ErrorCode;
  const uint32_t savedWaitStart = waitStart_;
  const uint32_t savedWaitTimeout = waitTimeout_;
  WaitCondition* const savedWaitCondition = waitCondition_;
  // A hotkey or AdLib function that searches for windows must not change an interrupted
  // wait's search.
  builtinState_.NestedExecutionBegins();
  const int32_t savedIfDepth = ifStack_.Depth();
  const int32_t savedLoopDepth = loopStack_.Depth();
  const int32_t savedSelectDepth = selectStack_.Depth();

  int status = Execute(startLine, false);

  ifStack_.PopTo(savedIfDepth);
  loopStack_.PopTo(savedLoopDepth);
  selectStack_.PopTo(savedSelectDepth);
  currentLine_ = savedCurrentLine;
  nextLine_ = savedNextLine;
  waitStart_ = savedWaitStart;
  waitTimeout_ = savedWaitTimeout;
  waitCondition_ = savedWaitCondition;
  builtinState_.NestedExecutionEnds();
  if (restoreErrorCode) ErrorCode = savedErrorCode;
  return status;
}

bool ScriptEngine::ServiceEvents() {
  if (ServiceScriptHotkey() || ServiceAdLib()) return true;
  if (RunState < kWaitDelay) return false;
  // A stop request ends a wait at once: the run ends before its next line in any case, and a
  // wait without a time-out (a window that never comes, a program that never ends) would
  // otherwise outlast the user's end key.
  // Like a time-out, it leaves an unfinished wait with the result 0.
  if (StopFlag.load()) {
    if (RunState != kWaitDelay) ReturnValue = Variant::Integer(0);
    RunState = kStopping;
    return true;
  }
  if (RunState == kWaitCondition && waitCondition_->CheckedBeforePause()) {
    ServiceWaitCondition();
    return true;
  }
  // A wait: every turn sleeps, then checks the time-out (0 means none).
  host_.clock.Sleep(10);
  if (waitTimeout_ != 0 && host_.clock.Milliseconds() - waitStart_ >= waitTimeout_) {
    // Only a delay has done its work when its time is up; every other wait has failed.
    if (RunState != kWaitDelay) ReturnValue = Variant::Integer(0);
    ReturnFlag = true;
    RunState = kRunning;
    return true;
  }
  if (RunState == kWaitCondition) ServiceWaitCondition();
  return true;
}

void ScriptEngine::ReportError(int messageNumber, int column) {
  const std::string* line = store_.GetLine(currentLine_);
  host_.reports.ShowError(MessageText(kInternalErrorCaption),
                          FormatErrorReport(store_.GetLineNumber(currentLine_), line ? *line : "",
                                            column, MessageText(messageNumber)));
  RunState = kStopping;
}

void ScriptEngine::ReportErrorDetail(int messageNumber, std::string_view detail) {
  ReportMessage(std::string(MessageText(messageNumber)) + "\n\n" + std::string(detail));
}

void ScriptEngine::ReportMessage(std::string_view message) {
  const std::string* line = store_.GetLine(currentLine_);
  std::string report = "Line " + std::to_string(store_.GetLineNumber(currentLine_)) + ":\n\n";
  if (line) report += *line;
  report += "\n\nError: ";
  report.append(message);
  host_.reports.ShowError(MessageText(kInternalErrorCaption), report);
  RunState = kStopping;
}

void ScriptEngine::FindTagLines() {
  tagLines_.clear();
  for (int32_t index = 1; index <= store_.Count(); ++index) {
    if (store_.GetLine(index)->compare(0, 5, "TAG $") == 0) tagLines_.push_back(index);
  }
}

void ScriptEngine::RegisterTags(int32_t startLine) {
  if (startLine < 1) return;
  // In line order, so that of two labels with one name the later one is the newer.
  auto first = std::lower_bound(tagLines_.begin(), tagLines_.end(), startLine);
  for (auto line = first; line != tagLines_.end(); ++line) {
    TagList.Register(store_.GetLine(*line)->substr(4), *line);
  }
}

}  // namespace tavrix
