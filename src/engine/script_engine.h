#pragma once
// The interpreter: one object for the life of the program. It runs the lines of the
// ScriptLineStore one turn at a time, and keeps its options, globals and tags across runs.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/block_control.h"
#include "engine/builtin_context.h"
#include "engine/builtin_registry.h"
#include "engine/error_reporter.h"
#include "engine/evaluation_stacks.h"
#include "engine/execution_frame.h"
#include "engine/expression_program.h"
#include "engine/function_table.h"
#include "engine/keyword_table.h"
#include "engine/options.h"
#include "engine/prepared_lines.h"
#include "engine/run_flags.h"
#include "engine/script_events.h"
#include "engine/script_line_store.h"
#include "engine/script_location.h"
#include "engine/script_services.h"
#include "engine/tag_table.h"
#include "engine/token.h"
#include "engine/variable_table.h"
#include "engine/variant.h"
#include "engine/version_record.h"
#include "keyboard/key_sender.h"
#include "platform/engine_host.h"

namespace tavrix {

inline constexpr int32_t kCallDepthLimit = 384;
// Expressions evaluated inside one another at once: operands that call functions or read
// subscripts, through every call level. Deeper nesting in a line, or recursion through deeply
// nested arguments, ends with the recursion error rather than overflowing the thread's stack.
inline constexpr int32_t kExpressionDepthLimit = 1500;

// The subscripts of one array access, read before the element is looked up. A list longer
// than any array's dimension count keeps one value more than the limit, so it fits no array.
class SubscriptList {
 public:
  void Clear() { count_ = 0; }
  void Push(int32_t subscript) {
    if (count_ < values_.size()) values_[count_++] = subscript;
  }
  operator std::span<const int32_t>() const { return {values_.data(), count_}; }

 private:
  std::array<int32_t, Variant::kMaxDimensions + 1> values_;  // the first count_ are set
  size_t count_ = 0;
};

// The built-ins a program hands to the engine: their table and the state they keep.
struct BuiltinLibrary {
  const BuiltinRegistry& registry;
  BuiltinState& state;
};

class ScriptEngine final : public ErrorReporter, public ScriptServices {
 public:
  ScriptEngine(ScriptLineStore& store, VariableTable& variables, const EngineHost& host,
               const BuiltinLibrary& builtins);

  // Readies the script in the store for a run: functions, calls, paths. 0, or 1 after a report.
  int Prepare(const std::string& robotPath);
  // Runs lines from `startLine` until the script ends, stops or returns. 1 when the call-depth
  // limit refused a nested execution.
  int Execute(int32_t startLine, bool topLevel);
  // A nested execution with the engine's per-call state saved and restored.
  int SaveExecute(int32_t startLine, bool restoreErrorCode);

  // Stops the run before its next line; may be called from any thread.
  void SetStop() { run_.StopFlag.store(true); }
  bool StopRequested() const override { return run_.StopFlag.load(); }
  // Set for good once the run loop took the program's quit message.
  bool ShuttingDown() const { return run_.shuttingDown; }

  void ReportError(int messageNumber, int column) override;
  void ReportErrorDetail(int messageNumber, std::string_view detail) override;
  // A report without a column marker whose message is not one of the numbered ones.
  void ReportMessage(std::string_view message) override;

  int Tokenise(std::string_view text, TokenList& tokens);
  // The tokens of script line `index`: kept ones when they cannot differ from a fresh split
  // (a line with "%" is split afresh while ExpandEnvStrings is on), otherwise split into
  // `scratch`. nullptr when the line does not exist or has a lexical error (reported).
  const TokenList* LineTokens(int32_t index, TokenList& scratch) {
    if (options_.ExpandEnvStrings == 0) {
      if (const TokenList* kept = prepared_.tokens.Find(index)) return kept;
    }
    return SplitLine(index, scratch);
  }
  // The value of the expression at `position`, which moves past it; 1 after a report.
  // Inline: most expressions are one operand or one operator between two, which need neither
  // the evaluation stacks nor the depth count.
  int EvaluateExpression(const TokenList& tokens, size_t& position, Variant& result) {
    if (evaluation_.depth < kExpressionDepthLimit) {
      const ExpressionProgram* program = ProgramAt(tokens, position);
      if (program != nullptr && RunShortProgram(*program, tokens, position, result)) return 0;
    }
    return EvaluateOnStacks(tokens, position, result);
  }
  // EvaluateExpression for everything else: the depth limit, then a program (when there is
  // one) on the evaluation stacks, or the token walker.
  int EvaluateOnStacks(const TokenList& tokens, size_t& position, Variant& result);
  // The value of the Macro token at `position`, which is advanced past it. 1 after error 34.
  int MacroValue(const TokenList& tokens, size_t& position, Variant& result);
  // Whether the expression at `position` is true. Inline: a comparison of two Numbers is
  // decided without a value made for it.
  int EvaluateCondition(const TokenList& tokens, size_t& position, bool& isTrue) {
    if (evaluation_.depth < kExpressionDepthLimit) {
      const ExpressionProgram* program = ProgramAt(tokens, position);
      if (program != nullptr && DecideSimpleComparison(*program, tokens, position, isTrue)) {
        return 0;
      }
    }
    return EvaluateConditionValue(tokens, position, isTrue);
  }
  // EvaluateCondition through the expression's value.
  int EvaluateConditionValue(const TokenList& tokens, size_t& position, bool& isTrue);
  // Runs one line's statement. Inline: every line of a run passes through it.
  void ExecuteLine(const TokenList& tokens, int32_t& nextLine) {
    switch (tokens.At(0).kind) {
      case TokenKind::EndOfLine: return;
      case TokenKind::Variable: return ExecuteAssignment(tokens);
      case TokenKind::Keyword: return ExecuteKeyword(tokens, nextLine);
      default: return ExecuteCallLine(tokens);
    }
  }
  // Off: every expression is evaluated by the token walker, the reference the compiled form is
  // checked against.
  void SetCompileExpressions(bool on) { evaluation_.compile = on; }
  // Calls the built-in at `index` of the registry with evaluated arguments, as a call in the
  // script does once their count is checked.
  int CallBuiltin(int index, std::vector<Variant>& arguments, Variant& result);

  void SetError(int32_t code) override { run_.ErrorCode = code; }
  int32_t GetErrorCode() const { return run_.ErrorCode; }
  int32_t GetRunState() const override { return run_.RunState; }
  VariableTable& Variables() override { return variables_; }

  // Engine services for the built-ins.
  const FunctionDefinition* FindFunctionByName(std::string_view name) const override;
  void CallWithoutArguments(const FunctionDefinition& function, Variant& result) override;
  void Delay(uint32_t milliseconds) override;
  Variant Wait(WaitCondition& condition, uint32_t timeoutMilliseconds) override;
  AdLibState& AdLib() override { return events_.adLib; }
  std::array<ScriptHotkeySlot, kScriptHotkeySlots>& HotkeySlots() override {
    return events_.hotkeySlots;
  }
  // Lets go of every key and modifier the run's key sending left down; the runner calls it
  // after each run, however the run ended.
  void ReleaseHeldKeys() { keySender_.ReleaseHeldKeys(); }
  // Nothing makes a window the engine's host, so there is never one.
  WindowId HostWindow() const override { return 0; }
  void SetBreakFlag(int32_t flag) override { run_.breakFlag = flag; }

 private:
  // Runs the lines of one execution level; Execute and SaveExecute differ only around it.
  void RunLines(int32_t startLine);
  // Counts a nested execution level in; false after the recursion error at the limit.
  bool EnterNestedLevel();
  // LineTokens for a line whose kept tokens cannot serve.
  const TokenList* SplitLine(int32_t index, TokenList& scratch);

  // Expressions and calls.
  int EvaluateOperand(const TokenList& tokens, size_t& position, Variant& value);
  // The compiled form of the expression at `position`, when its list is kept and it compiles.
  const ExpressionProgram* ProgramAt(const TokenList& tokens, size_t position) {
    // Only a kept list stays unchanged at its address; the token past the end is shared.
    if (!evaluation_.compile || !tokens.Kept() || position >= tokens.Count()) return nullptr;
    const Token& first = tokens.At(position);
    return first.programTried ? first.program : CompileProgram(tokens, position);
  }
  // Compiles the expression at `position` for ProgramAt, once.
  const ExpressionProgram* CompileProgram(const TokenList& tokens, size_t position);
  int RunProgram(const ExpressionProgram& program, const TokenList& tokens, size_t& position,
                 Variant& result);
  // Programs of one operand, or of one binary operator between two operands, where each
  // operand is a literal or a variable that exists and is not an Array: run without the
  // evaluation stacks. False, with nothing done, for every other program of their length.
  // Runs `program` when it is one of the two short programs below, without the evaluation
  // stacks; false, with nothing done, otherwise.
  bool RunShortProgram(const ExpressionProgram& program, const TokenList& tokens,
                       size_t& position, Variant& result) {
    // A one-operand program has two steps, its push and its accept; a program of one binary
    // operator has four when nothing short-circuits.
    const size_t steps = program.Steps().size();
    if (steps == 2) return ReadSingleOperand(program, tokens, position, result);
    return steps == 4 && ApplySimpleBinary(program, tokens, position, result);
  }
  bool ReadSingleOperand(const ExpressionProgram& program, const TokenList& tokens,
                         size_t& position, Variant& result);
  bool ApplySimpleBinary(const ExpressionProgram& program, const TokenList& tokens,
                         size_t& position, Variant& result);
  // A condition that compares two Numbers, each a literal or a variable as above, decided
  // without a value made for the comparison's result. False, with nothing done, otherwise.
  bool DecideSimpleComparison(const ExpressionProgram& program, const TokenList& tokens,
                              size_t& position, bool& isTrue);
  // The value a push step reads, when it is a literal or a variable as above, or an element
  // as SimpleElement reads it; else nullptr. Inline: it is most of what those programs do.
  const Variant* SimpleOperand(const ExpressionStep& step, const TokenList& tokens) {
    const Token& operand = tokens.At(step.position);
    if (step.code == ExpressionStepCode::PushLiteral) return &operand.value;
    if (step.code == ExpressionStepCode::PushElement) return SimpleElement(tokens, step.position);
    if (step.code != ExpressionStepCode::PushVariable) return nullptr;
    const Variant* variable = FindVariable(operand);
    return variable == nullptr || variable->IsArray() ? nullptr : variable;
  }
  // The element a PushElement step at `position` reads when each of its subscripts is simple
  // (below), `$a[5]` or `$a[$i][$j]`, and it reads without an error; else nullptr, so that the
  // general path reads the operand and makes its report.
  Variant* SimpleElement(const TokenList& tokens, size_t position);
  // The token walker: parses the expression as it evaluates it.
  int WalkExpression(const TokenList& tokens, size_t& position, Variant& result);
  int CallBuiltinFunction(const TokenList& tokens, size_t& position, Variant& result);
  // The argument tokens of the call whose "(" is at `position`, which moves past its ")",
  // ending with an end-of-line token: kept per call site for kept lists, otherwise collected
  // into `scratch`. nullptr after error 11. Inline: a kept call site is met on every call.
  const TokenList* CollectCallTokens(const TokenList& tokens, size_t& position, int nameColumn,
                                     TokenList& scratch) {
    const Token& open = tokens.At(position);
    if (tokens.Kept() && open.arguments != nullptr) {
      position = open.arguments->endPosition;
      return &open.arguments->tokens;
    }
    return CollectCallTokensOnce(tokens, position, nameColumn, scratch);
  }
  // CollectCallTokens where the call site's tokens are not kept yet, or never are.
  const TokenList* CollectCallTokensOnce(const TokenList& tokens, size_t& position, int nameColumn,
                                         TokenList& scratch);

  // Variables.
  // The name of a Variable token, interned on first use.
  VariableSite& SiteOf(const Token& name) {
    if (name.site.name < 0) name.site.name = variables_.Intern(name.value.AsText());
    return name.site;
  }
  // The variable a Variable token names (Auto scope), or nullptr when there is none.
  Variant* FindVariable(const Token& name) {
    return variables_.Find(SiteOf(name), ScopeSelector::Auto);
  }
  int ReadVariable(const TokenList& tokens, size_t& position, Variant& value);
  int ReadSubscripts(const TokenList& tokens, size_t& position, SubscriptList& subscripts);
  // The subscripts from the "[" at `position` on, when each is a literal or a variable that
  // exists and is not an Array, and none is negative: read without an evaluation, as
  // ReadSubscripts would read them. The position after the last "]", or 0 with nothing
  // reported when any is not so.
  size_t ReadSimpleSubscripts(const TokenList& tokens, size_t position, SubscriptList& subscripts);
  void ExecuteAssignment(const TokenList& tokens);
  bool AppendInPlace(const TokenList& tokens, Variant& variable);
  // Evaluates a right-hand side at `position` that is one of the short programs above and the
  // rest of the line straight into `target`: such a program reads every operand before it
  // writes, reports nothing and calls nothing, so neither an error nor a reshaped array can
  // come between. False, with nothing done, for every other right-hand side.
  bool AssignShortProgram(const TokenList& tokens, size_t position, Variant& target);
  void ExecuteDeclaration(const TokenList& tokens, Keyword keyword);

  // Statements.
  // A line that starts with a function call; a line that starts with anything else but a
  // variable or a keyword is reported.
  void ExecuteCallLine(const TokenList& tokens);
  // Chooses the keyword's statement; every statement with more to do than one jump is a
  // function of its own, so that choosing costs no more than the jump.
  void ExecuteKeyword(const TokenList& tokens, int32_t& nextLine);
  void ExecuteEndIf(const TokenList& tokens);
  void ExecuteEndSelect(const TokenList& tokens);
  // A Func line reached in sequence: the body runs only when called, so the run goes on after it.
  void SkipFunction(const TokenList& tokens, int32_t& nextLine);
  void ExecuteIf(const TokenList& tokens, int32_t& nextLine);
  void ExecuteWhile(const TokenList& tokens, int32_t& nextLine);
  void ExecuteWend(const TokenList& tokens, int32_t& nextLine);
  void ExecuteDo(const TokenList& tokens);
  void ExecuteUntil(const TokenList& tokens, int32_t& nextLine);
  void ExecuteFor(const TokenList& tokens, int32_t& nextLine);
  void ExecuteNext(const TokenList& tokens, int32_t& nextLine);
  // The variable of the For line `forLine` whose tokens are not kept, split afresh; nullptr
  // after a report (the line's lexical error, or no such variable).
  Variant* FindForVariableAfresh(int32_t forLine);
  void ExecuteExitLoop(const TokenList& tokens, int32_t& nextLine);
  void ExecuteContinueLoop(const TokenList& tokens, int32_t& nextLine);
  void ExecuteSelect(const TokenList& tokens, int32_t& nextLine);
  // An If or Select run again after a complete scan of its lines, which found `partners`.
  void EnterKnownIf(const std::vector<int32_t>& partners, bool taken, int32_t& nextLine);
  void EnterKnownSelect(const std::vector<int32_t>& partners, int32_t& nextLine);
  // A loop record for the current line's loop, which ends at `endLine`, on top of the loop
  // stack, with the depths of the other stacks saved.
  BlockRecord& EnterLoop(BlockKind kind, int32_t endLine);
  void ExecuteExit(const TokenList& tokens);
  void ExecuteReturn(const TokenList& tokens);
  void ExecuteGoto(int32_t& nextLine);
  bool ExpectEndOfLine(const TokenList& tokens, size_t position);
  // The line that closes the block opened at the current line, or 0 when the script ends first.
  int32_t FindClosingLine(Keyword opening, Keyword closing);
  // Whether a For loop's variable is still within its limit, the way the step goes. Inline
  // for Numbers, as every Next asks it: what the comparison operator gives two Numbers,
  // without a value made for its result.
  bool ForLoopContinues(const Variant& variable, const Variant& limit, const Variant& step) {
    const bool upwards = step.AsNumber() >= 0;
    if (!variable.IsNumber() || !limit.IsNumber()) {
      return ForLoopContinuesOnValues(variable, limit, upwards);
    }
    const double value = variable.AsNumber();
    return upwards ? value <= limit.AsNumber() : value >= limit.AsNumber();
  }
  // ForLoopContinues through the comparison operator, for values that are not both Numbers.
  static bool ForLoopContinuesOnValues(const Variant& variable, const Variant& limit, bool upwards);
  void FindTagLines();
  // Registers the labels from `startLine` on, as an execution starting there meets them.
  // Inline: most scripts have none, and every user function call starts an execution.
  void RegisterTags(int32_t startLine) {
    if (!prepared_.tagLines.empty()) RegisterTagsFrom(startLine);
  }
  void RegisterTagsFrom(int32_t startLine);

  // User functions.
  int ScanFunctions();
  int CheckCalls();
  int CallUserFunction(const TokenList& tokens, size_t& position, Variant& result);
  // Evaluates a call's arguments into the parameter slots of the opened `scope`.
  int BindArguments(const FunctionDefinition& function, const TokenList& arguments,
                    int nameColumn, size_t scope);

  // Events serviced between lines; true when the turn was consumed. Inline: most turns have
  // none to service.
  bool ServiceEvents() {
    int32_t identifier = 0;
    if (host_.hotkeys.NextPressed(identifier) && RunScriptHotkey(identifier)) return true;
    if (events_.adLib.enabled && ServiceAdLib()) return true;
    if (run_.RunState < kWaitDelay) return false;
    ServiceWait();
    return true;
  }
  // Runs the function of the pressed script hotkey `identifier`; false when no slot has one.
  bool RunScriptHotkey(int32_t identifier);
  bool ServiceAdLib();
  // One turn of a wait; the turn is always consumed.
  void ServiceWait();
  // Runs the wait loop for a wait kind (and its condition, unless a delay) until the wait ends
  // or the time-out (0: none) passes; the result is left in ReturnValue and returned.
  Variant WaitFor(int32_t kind, uint32_t timeoutMilliseconds, WaitCondition* condition);
  // One turn of a wait for a condition; the turn is always consumed.
  void ServiceWaitCondition();
  // Runs a hotkey or AdLib function in the middle of the script or of a wait, leaving the
  // interrupted state as it was; true when the function asked the script to stop.
  bool RunInterruptingFunction(const FunctionDefinition& function);

  ScriptLineStore& store_;
  VariableTable& variables_;
  EngineHost host_;
  EngineOptions options_;
  KeySender keySender_;
  const BuiltinRegistry& builtins_;
  BuiltinState& builtinState_;
  BuiltinContext builtinContext_;
  const VersionRecord version_;  // read once, when the engine is made with the program

  RunFlags run_;
  ExecutionFrame frame_;  // what SaveExecute saves
  ScriptLocation location_;
  ScriptEvents events_;
  BlockControl blocks_;
  TagTable tags_;  // labels registered by every execution, for the life of the program
  FunctionTable functions_;
  PreparedLines prepared_;
  EvaluationStacks evaluation_;
};

}  // namespace tavrix
