// Statements: the dispatcher and the control flow of blocks, loops, labels and jumps.

#include "engine/keyword_table.h"
#include "engine/messages.h"
#include "engine/operators.h"
#include "engine/script_engine.h"

namespace tavrix {

// Reports leftover tokens as illegal text at the first one's column; callers stop on false.
bool ScriptEngine::ExpectEndOfLine(const TokenList& tokens, size_t position) {
  const Token& token = tokens.At(position);
  if (token.kind == TokenKind::EndOfLine) return true;
  ReportError(kErrorIllegalText, token.column);
  return false;
}

// Runs a line that is only a function call and drops its result.
void ScriptEngine::ExecuteCallLine(const TokenList& tokens) {
  const Token& first = tokens.At(0);
  if (first.kind != TokenKind::BuiltinFunction && first.kind != TokenKind::UserFunction) {
    return ReportError(kErrorUnableToParseLine, first.column);
  }
  size_t position = 0;
  Variant discarded;
  int status = first.kind == TokenKind::BuiltinFunction
                   ? CallBuiltinFunction(tokens, position, discarded)
                   : CallUserFunction(tokens, position, discarded);
  if (status == 0) ExpectEndOfLine(tokens, position);
}

// nextLine changes only when control goes somewhere other than the following line.
void ScriptEngine::ExecuteKeyword(const TokenList& tokens, int32_t& nextLine) {
  switch (KeywordOf(tokens.At(0))) {
    case Keyword::If: ExecuteIf(tokens, nextLine); return;
    case Keyword::Else:
    case Keyword::ElseIf:
      // Reached at the end of a taken branch: leave the block.
      if (blocks_.ifs.Empty()) return ReportError(kErrorElseWithoutIf, -1);
      // endLine is the EndIf line, so control lands there and ExecuteEndIf pops the If's record.
      nextLine = blocks_.ifs.Top().endLine;
      return;
    case Keyword::EndIf: ExecuteEndIf(tokens); return;
    case Keyword::While: ExecuteWhile(tokens, nextLine); return;
    case Keyword::Wend: ExecuteWend(tokens, nextLine); return;
    case Keyword::Do: ExecuteDo(tokens); return;
    case Keyword::Until: ExecuteUntil(tokens, nextLine); return;
    case Keyword::For: ExecuteFor(tokens, nextLine); return;
    case Keyword::Next: ExecuteNext(tokens, nextLine); return;
    case Keyword::ExitLoop: ExecuteExitLoop(tokens, nextLine); return;
    case Keyword::ContinueLoop: ExecuteContinueLoop(tokens, nextLine); return;
    case Keyword::Select: ExecuteSelect(tokens, nextLine); return;
    case Keyword::Case:
      if (blocks_.selects.Empty()) return ReportError(kErrorCaseWithoutSelect, -1);
      // Likewise, a Case reached after its branch lands on the EndSelect, which pops the Select
      // record.
      nextLine = blocks_.selects.Top().endLine;
      return;
    case Keyword::EndSelect: ExecuteEndSelect(tokens); return;
    case Keyword::Dim:
    case Keyword::ReDim:
    case Keyword::Local:
    case Keyword::Global: ExecuteDeclaration(tokens, KeywordOf(tokens.At(0))); return;
    // A Func reached in sequence skips its body by jumping past its EndFunc.
    case Keyword::Func: SkipFunction(tokens, nextLine); return;
    case Keyword::Return: ExecuteReturn(tokens); return;
    // An EndFunc reached by running the body returns as a bare Return does, with ReturnValue
    // untouched.
    case Keyword::EndFunc: run_.ReturnFlag = true; return;
    case Keyword::Exit: ExecuteExit(tokens); return;
    case Keyword::Tag: return;  // a label reached in sequence: the next line runs
    case Keyword::Goto: ExecuteGoto(nextLine); return;
    default: ReportError(kErrorInvalidKeyword, -1);
  }
}

// Reached by running off the last branch, by a jump from Else or ElseIf, or when no branch was
// taken.
void ScriptEngine::ExecuteEndIf(const TokenList& tokens) {
  if (!ExpectEndOfLine(tokens, 1)) return;
  if (blocks_.ifs.Empty()) return ReportError(kErrorEndIfWithoutIf, -1);
  blocks_.ifs.Pop();
}

void ScriptEngine::ExecuteEndSelect(const TokenList& tokens) {
  if (!ExpectEndOfLine(tokens, 1)) return;
  if (blocks_.selects.Empty()) return ReportError(kErrorEndSelectWithoutSelect, -1);
  blocks_.selects.Pop();
}

// Without a known definition the next line simply runs.
void ScriptEngine::SkipFunction(const TokenList& tokens, int32_t& nextLine) {
  const Token& name = tokens.At(1);
  if (name.kind != TokenKind::UserFunction) return;
  if (const FunctionDefinition* function = functions_.Find(name.value.AsText())) {
    nextLine = function->endLine + 1;
  }
}

// Then followed by more tokens makes a one-line If; Then ending the line opens a block.
void ScriptEngine::ExecuteIf(const TokenList& tokens, int32_t& nextLine) {
  size_t position = 1;
  bool taken = false;
  if (EvaluateCondition(tokens, position, taken) != 0) return;
  const Token& then = tokens.At(position);
  if (!IsKeyword(then, Keyword::Then)) return ReportError(kErrorIfWithoutThen, then.column);
  ++position;

  if (tokens.At(position).kind != TokenKind::EndOfLine) {
    // One-line If: the rest of the line is a statement of its own. A line whose tokens are
    // kept keeps that statement too.
    if (!taken) return;
    const int32_t line = frame_.currentLine;
    // The address comparison tells whether these are the line's kept tokens.
    const bool kept = prepared_.tokens.Find(line) == &tokens;
    if (const TokenList* statement = kept ? prepared_.oneLineStatements.Find(line) : nullptr) {
      return ExecuteLine(*statement, nextLine);
    }
    TokenList statement;
    for (; tokens.At(position).kind != TokenKind::EndOfLine; ++position) {
      const Token& token = tokens.At(position);
      // Only kind, column and value are copied; the cached fields start empty.
      statement.Append(token.kind, token.column).value = token.value;
    }
    // Keeping the original end column makes errors at the end point at the line's real end.
    statement.Append(TokenKind::EndOfLine, tokens.At(position).column);
    // A kept line's statement is built once and stored under the line, where the Find above reuses
    // it; otherwise it is rebuilt on each run.
    if (!kept) return ExecuteLine(statement, nextLine);
    ExecuteLine(prepared_.oneLineStatements.Keep(line, std::move(statement)), nextLine);
    return;
  }

  // Block If: find the branch to run and the EndIf, evaluating ElseIf conditions on the way.
  const int32_t ifLine = frame_.currentLine;
  // A block If whose partners a completed scan kept skips the scan.
  if (const std::vector<int32_t>* known = blocks_.partners.Find(ifLine)) {
    return EnterKnownIf(*known, taken, nextLine);
  }
  // target 0 means no branch has been chosen yet.
  int32_t target = taken ? ifLine + 1 : 0;
  bool elseSeen = false;
  // depth counts nested block Ifs, whose Else, ElseIf and EndIf lines are passed over.
  int depth = 0;
  TokenList scratch;
  std::vector<int32_t> partners;
  for (int32_t index = ifLine + 1;; ++index) {
    const std::string* text = store_.GetLine(index);
    if (text == nullptr) {
      // Running out of indexed lines reports the missing EndIf against the If line.
      frame_.currentLine = ifLine;
      return ReportError(kErrorIfWithoutEndIf, -1);
    }
    frame_.currentLine = index;  // errors on a scanned line are reported for that line
    const TokenList* scannedLine = LineTokens(index, scratch);
    // A line that cannot be split ends the scan with nothing kept or pushed.
    if (scannedLine == nullptr) return;
    const TokenList& scanned = *scannedLine;
    const Token& first = scanned.At(0);
    if (first.kind != TokenKind::Keyword) continue;
    switch (KeywordOf(first)) {
      case Keyword::If:
        // A nested If opens a block only when Then ends it: "If $a Then Foo()" leaves depth alone.
        for (size_t i = 1; i < scanned.Count(); ++i) {
          if (IsKeyword(scanned.At(i), Keyword::Then) &&
              scanned.At(i + 1).kind == TokenKind::EndOfLine) {
            ++depth;
            break;
          }
        }
        break;
      case Keyword::Else:
        if (depth > 0) break;
        if (elseSeen) return ReportError(kErrorTooManyElse, -1);
        // Every Else, ElseIf and EndIf at this depth is recorded in order for EnterKnownIf.
        partners.push_back(index);
        elseSeen = true;
        if (!ExpectEndOfLine(scanned, 1)) return;
        // Else is chosen only when nothing before it was.
        if (!taken) {
          taken = true;
          target = index + 1;
        }
        break;
      case Keyword::ElseIf: {
        if (depth > 0) break;
        if (elseSeen) return ReportError(kErrorTooManyElse, -1);
        partners.push_back(index);
        // Once a branch is taken, later ElseIf conditions are never evaluated.
        if (taken) break;
        size_t conditionPosition = 1;
        bool condition = false;
        if (EvaluateCondition(scanned, conditionPosition, condition) != 0) return;
        const Token& elseIfThen = scanned.At(conditionPosition);
        if (elseIfThen.kind != TokenKind::Keyword) {
          return ReportError(kErrorIfWithoutThen, elseIfThen.column);
        }
        if (condition) {
          taken = true;
          target = index + 1;
        }
        break;
      }
      case Keyword::EndIf:
        if (depth > 0) {
          --depth;
          break;
        }
        // Errors and the pushed record refer to the If line again.
        frame_.currentLine = ifLine;
        partners.push_back(index);
        // Partners are kept only once the scan reaches the EndIf, so a scan that stopped early
        // runs again.
        blocks_.partners.Keep(ifLine, std::move(partners));
        // Example: If false at 10, ElseIf true at 12, EndIf at 14 keeps {12, 14} and runs 13; had
        // no branch been taken, control would land on 14, whose EndIf pops the record.
        if (!taken) target = index;
        blocks_.ifs.Push(BlockKind::If, ifLine, index);
        nextLine = target;
        return;
      default: break;
    }
  }
}

// A scan that completed checked every partner line: splitting one afresh (a line with "%"
// while ExpandEnvStrings is on) changes only the values of its strings. What is left to do is
// what depends on values, the conditions the scan did not need, so only the partner lines are
// visited, and only until the branch to run is known.
void ScriptEngine::EnterKnownIf(const std::vector<int32_t>& partners, bool taken,
                                int32_t& nextLine) {
  const int32_t ifLine = frame_.currentLine;
  int32_t target = ifLine + 1;
  TokenList scratch;
  // A true If skips the loop and runs ifLine + 1; otherwise partners are visited until one is
  // taken.
  for (auto index = partners.begin(); !taken && index != partners.end(); ++index) {
    frame_.currentLine = *index;
    const TokenList* scanned = LineTokens(*index, scratch);
    if (scanned == nullptr) return;
    const Keyword keyword = KeywordOf(scanned->At(0));
    // Else and EndIf have no condition and are taken as they stand.
    if (keyword == Keyword::ElseIf) {
      size_t conditionPosition = 1;
      if (EvaluateCondition(*scanned, conditionPosition, taken) != 0) return;
      const Token& elseIfThen = scanned->At(conditionPosition);
      if (elseIfThen.kind != TokenKind::Keyword) {
        return ReportError(kErrorIfWithoutThen, elseIfThen.column);
      }
      if (!taken) continue;
    }
    taken = true;
    // Taking the EndIf means no branch ran: with partners {12, 14} and a false ElseIf at 12,
    // control lands on 14, which pops the record.
    target = keyword == Keyword::EndIf ? *index : *index + 1;
  }
  frame_.currentLine = ifLine;
  blocks_.ifs.Push(BlockKind::If, ifLine, partners.back());
  nextLine = target;
}

// Evaluates the kept Case lines in order until one is chosen; the default target is the EndSelect,
// which pops the record.
void ScriptEngine::EnterKnownSelect(const std::vector<int32_t>& partners, int32_t& nextLine) {
  const int32_t selectLine = frame_.currentLine;
  int32_t target = partners.back();
  bool chosen = false;
  TokenList scratch;
  // The closing line is last, and no Case comes after it.
  for (auto index = partners.begin(); !chosen && index + 1 != partners.end(); ++index) {
    frame_.currentLine = *index;
    const TokenList* scanned = LineTokens(*index, scratch);
    if (scanned == nullptr) return;
    size_t position = 1;
    // chosen starts true so that a Case Else is chosen; otherwise EvaluateCondition sets it.
    chosen = true;
    if (IsKeyword(scanned->At(position), Keyword::Else)) {
      ++position;
    } else if (EvaluateCondition(*scanned, position, chosen) != 0) {
      return;
    }
    if (!ExpectEndOfLine(*scanned, position)) return;
    if (chosen) target = *index + 1;
  }
  frame_.currentLine = selectLine;
  blocks_.selects.Push(BlockKind::Select, selectLine, partners.back());
  nextLine = target;
}

// Returns the matching closing line, 0 when the indexed lines run out, or -1 when a line cannot be
// split. A found line is kept as a one-entry partner list for later runs.
int32_t ScriptEngine::FindClosingLine(Keyword opening, Keyword closing) {
  const int32_t openingLine = frame_.currentLine;
  if (const std::vector<int32_t>* known = blocks_.partners.Find(openingLine)) return known->back();
  int depth = 0;
  TokenList scratch;
  for (int32_t index = openingLine + 1;; ++index) {
    const std::string* text = store_.GetLine(index);
    if (text == nullptr) break;
    frame_.currentLine = index;
    const TokenList* scannedLine = LineTokens(index, scratch);
    if (scannedLine == nullptr) return -1;
    const TokenList& scanned = *scannedLine;
    const Token& first = scanned.At(0);
    if (IsKeyword(first, opening)) {
      ++depth;
    } else if (IsKeyword(first, closing) && depth-- == 0) {
      frame_.currentLine = openingLine;
      blocks_.partners.Keep(openingLine, {index});
      return index;
    }
  }
  frame_.currentLine = openingLine;
  // No closing line: callers report their own missing-closer error.
  return 0;
}

// Saving the If, Select and call depths lets ExitLoop and ContinueLoop drop blocks opened in the
// body and refuse loops of a calling function.
BlockRecord& ScriptEngine::EnterLoop(BlockKind kind, int32_t endLine) {
  const int32_t ifDepth = blocks_.ifs.Depth();
  const int32_t selectDepth = blocks_.selects.Depth();
  BlockRecord& record = blocks_.loops.Push(kind, frame_.currentLine, endLine);
  record.savedIfDepth = ifDepth;
  record.savedSelectDepth = selectDepth;
  record.savedCallDepth = run_.CallDepth;
  return record;
}

void ScriptEngine::ExecuteWhile(const TokenList& tokens, int32_t& nextLine) {
  size_t position = 1;
  bool condition = false;
  if (EvaluateCondition(tokens, position, condition) != 0) return;
  if (!ExpectEndOfLine(tokens, position)) return;
  const int32_t wendLine = FindClosingLine(Keyword::While, Keyword::Wend);
  if (wendLine < 0) return;
  if (wendLine == 0) return ReportError(kErrorWhileWithoutWend, -1);
  // True pushes a record and enters the body; false jumps past the Wend.
  if (condition) {
    EnterLoop(BlockKind::While, wendLine);
  } else {
    nextLine = wendLine + 1;
  }
}

void ScriptEngine::ExecuteWend(const TokenList& tokens, int32_t& nextLine) {
  if (!ExpectEndOfLine(tokens, 1)) return;
  if (blocks_.loops.Empty() || blocks_.loops.Top().kind != BlockKind::While) {
    return ReportError(kErrorWendWithoutWhile, -1);
  }
  // Wend returns to the While line itself and pops, so the condition is tested again and a true
  // one pushes a fresh record.
  nextLine = blocks_.loops.Top().startLine;
  blocks_.loops.Pop();
}

// Do enters its body unconditionally; Until jumps back to the line after Do, so Do runs once per
// entry.
void ScriptEngine::ExecuteDo(const TokenList& tokens) {
  if (!ExpectEndOfLine(tokens, 1)) return;
  const int32_t untilLine = FindClosingLine(Keyword::Do, Keyword::Until);
  if (untilLine < 0) return;
  if (untilLine == 0) return ReportError(kErrorDoWithoutUntil, -1);
  EnterLoop(BlockKind::Do, untilLine);
}

void ScriptEngine::ExecuteUntil(const TokenList& tokens, int32_t& nextLine) {
  if (blocks_.loops.Empty() || blocks_.loops.Top().kind != BlockKind::Do) {
    return ReportError(kErrorUntilWithoutDo, -1);
  }
  size_t position = 1;
  bool condition = false;
  if (EvaluateCondition(tokens, position, condition) != 0) return;
  if (!ExpectEndOfLine(tokens, position)) return;
  // True pops the record; false jumps to the first body line and keeps it.
  if (condition) {
    blocks_.loops.Pop();
  } else {
    nextLine = blocks_.loops.Top().startLine + 1;
  }
}

// Compares on a copy, so the variable is unchanged: upwards uses <=, otherwise >=.
bool ScriptEngine::ForLoopContinuesOnValues(const Variant& variable, const Variant& limit,
                                            bool upwards) {
  Variant passes = variable;
  ApplyBinary(upwards ? Operator::LessEqual : Operator::GreaterEqual, passes, limit);
  return passes.IsTrue();
}

void ScriptEngine::ExecuteFor(const TokenList& tokens, int32_t& nextLine) {
  size_t position = 1;
  // position is captured by reference, so errors point at the token reached when reported.
  auto badlyFormatted = [&]() { ReportError(kErrorBadFor, tokens.At(position).column); };
  const Token& variableToken = tokens.At(position);
  if (variableToken.kind != TokenKind::Variable) return badlyFormatted();
  ++position;
  if (tokens.At(position).kind != TokenKind::Equal) return badlyFormatted();
  ++position;
  Variant start;
  if (EvaluateExpression(tokens, position, start) != 0) return;
  if (!IsKeyword(tokens.At(position), Keyword::To)) return badlyFormatted();
  ++position;
  Variant limit;
  if (EvaluateExpression(tokens, position, limit) != 0) return;
  Variant step = Variant::Integer(1);
  if (IsKeyword(tokens.At(position), Keyword::Step)) {
    ++position;
    if (EvaluateExpression(tokens, position, step) != 0) return;
  } else if (tokens.At(position).kind != TokenKind::EndOfLine) {
    return badlyFormatted();
  }
  if (!ExpectEndOfLine(tokens, position)) return;

  Variant* variable = FindVariable(variableToken);
  // Unknown variables are errors under MustDeclareVars and are otherwise created in the automatic
  // scope.
  if (variable == nullptr) {
    if (options_.MustDeclareVars != 0) {
      return ReportError(kErrorUndeclaredVariable, variableToken.column);
    }
    variable = &variables_.Assign(SiteOf(variableToken), Variant(), ScopeSelector::Auto);
  }
  *variable = start;

  // start is already assigned, so a skipped loop leaves the variable at start.
  const int32_t nextStatementLine = FindClosingLine(Keyword::For, Keyword::Next);
  if (nextStatementLine < 0) return;
  if (nextStatementLine == 0) return ReportError(kErrorForWithoutNext, -1);
  if (ForLoopContinues(*variable, limit, step)) {
    BlockRecord& record = EnterLoop(BlockKind::For, nextStatementLine);
    // Limit and step are evaluated once, on entry, and kept for Next.
    record.limit = std::move(limit);
    record.step = std::move(step);
    // Next reads the variable from the For line's tokens: when they are the line's kept ones
    // and it has no "%", every later reading gives the same token.
    if (&tokens == prepared_.tokens.Find(frame_.currentLine) &&
        store_.GetLine(frame_.currentLine)->find('%') == std::string::npos) {
      // Without this token, Next finds the variable by splitting the For line again.
      record.forVariable = &variableToken;
    }
  } else {
    nextLine = nextStatementLine + 1;
  }
}

// Resuming at the line after For keeps the start value from being assigned again.
void ScriptEngine::ExecuteNext(const TokenList& tokens, int32_t& nextLine) {
  if (!ExpectEndOfLine(tokens, 1)) return;
  if (blocks_.loops.Empty() || blocks_.loops.Top().kind != BlockKind::For) {
    return ReportError(kErrorNextWithoutFor, -1);
  }
  // The record is updated where it stands; it leaves the stack when the loop ends or fails.
  const BlockRecord& record = blocks_.loops.MutableTop();
  const Token* forVariable = record.forVariable;
  Variant* variable =
      forVariable != nullptr ? FindVariable(*forVariable) : FindForVariableAfresh(record.startLine);
  // FindForVariableAfresh reports on its own, so only the cached-token case reports here.
  if (variable == nullptr) {
    blocks_.loops.Pop();
    if (forVariable != nullptr) ReportError(kErrorUndeclaredVariable, forVariable->column);
    return;
  }
  // The sum is numeric: $i = 3 with Step 2 becomes 5.
  variable->SetNumber(variable->AsNumber() + record.step.AsNumber());
  if (ForLoopContinues(*variable, record.limit, record.step)) {
    nextLine = record.startLine + 1;
  } else {
    blocks_.loops.Pop();
  }
}

Variant* ScriptEngine::FindForVariableAfresh(int32_t forLine) {
  TokenList scratch;
  const TokenList* tokens = LineTokens(forLine, scratch);
  if (tokens == nullptr) return nullptr;
  const Token& name = tokens->At(1);
  Variant* variable = FindVariable(name);
  if (variable == nullptr) ReportError(kErrorUndeclaredVariable, name.column);
  return variable;
}

// One level by default; 0 leaves every loop of the current call, and a negative count does
// nothing.
void ScriptEngine::ExecuteExitLoop(const TokenList& tokens, int32_t& nextLine) {
  int32_t levels = 1;
  size_t position = 1;
  if (tokens.At(position).kind != TokenKind::EndOfLine) {
    Variant count;
    if (EvaluateExpression(tokens, position, count) != 0) return;
    if (!ExpectEndOfLine(tokens, position)) return;
    levels = count.AsInteger();
  }
  if (levels < 0) return;
  const bool allLoops = levels == 0;
  for (int32_t done = 0; allLoops || done < levels; ++done) {
    // A caller's loop, or no loop, stops the unwinding, with an error only for a count. Loops
    // already left stay left, so ExitLoop 3 inside two loops pops both, then reports.
    if (blocks_.loops.Empty() || blocks_.loops.Top().savedCallDepth != run_.CallDepth) {
      if (!allLoops) ReportError(kErrorLoopControlOutsideLoop, -1);
      return;
    }
    const BlockRecord& loop = blocks_.loops.Top();
    nextLine = loop.endLine + 1;
    blocks_.ifs.PopTo(loop.savedIfDepth);
    blocks_.selects.PopTo(loop.savedSelectDepth);
    blocks_.loops.Pop();
  }
}

// Landing on the closing line itself lets its Wend, Until or Next run the loop's usual step; the
// loop record stays.
void ScriptEngine::ExecuteContinueLoop(const TokenList& tokens, int32_t& nextLine) {
  if (!ExpectEndOfLine(tokens, 1)) return;
  if (blocks_.loops.Empty() || blocks_.loops.Top().savedCallDepth != run_.CallDepth) {
    return ReportError(kErrorLoopControlOutsideLoop, -1);
  }
  const BlockRecord& loop = blocks_.loops.Top();
  nextLine = loop.endLine;
  blocks_.ifs.PopTo(loop.savedIfDepth);
  blocks_.selects.PopTo(loop.savedSelectDepth);
}

// On a first run this scans to the matching EndSelect, choosing the first Case that holds or Case
// Else, and keeps the Case lines and the EndSelect for EnterKnownSelect.
void ScriptEngine::ExecuteSelect(const TokenList& tokens, int32_t& nextLine) {
  if (!ExpectEndOfLine(tokens, 1)) return;
  const int32_t selectLine = frame_.currentLine;
  if (const std::vector<int32_t>* known = blocks_.partners.Find(selectLine)) {
    return EnterKnownSelect(*known, nextLine);
  }
  int32_t target = 0;
  bool caseFound = false;
  int depth = 0;
  TokenList scratch;
  std::vector<int32_t> partners;
  for (int32_t index = selectLine + 1;; ++index) {
    const std::string* text = store_.GetLine(index);
    if (text == nullptr) break;
    frame_.currentLine = index;
    const TokenList* scannedLine = LineTokens(index, scratch);
    if (scannedLine == nullptr) return;
    const TokenList& scanned = *scannedLine;
    const Token& first = scanned.At(0);
    if (IsKeyword(first, Keyword::Select)) {
      ++depth;
    } else if (IsKeyword(first, Keyword::EndSelect)) {
      if (depth-- > 0) continue;
      frame_.currentLine = selectLine;
      // With no Case before it, the EndSelect ends the scan with the Select-without-Case error,
      // keeping nothing.
      if (!caseFound) break;
      partners.push_back(index);
      blocks_.partners.Keep(selectLine, std::move(partners));
      blocks_.selects.Push(BlockKind::Select, selectLine, index);
      // No Case chosen: control lands on the EndSelect, which pops the record.
      nextLine = target != 0 ? target : index;
      return;
    } else if (IsKeyword(first, Keyword::Case) && depth == 0) {
      partners.push_back(index);
      caseFound = true;
      // After a Case is chosen, later ones are only recorded.
      if (target != 0) continue;
      size_t position = 1;
      bool chosen = true;
      if (IsKeyword(scanned.At(position), Keyword::Else)) {
        ++position;
      } else if (EvaluateCondition(scanned, position, chosen) != 0) {
        return;
      }
      if (!ExpectEndOfLine(scanned, position)) return;
      if (chosen) target = index + 1;
    }
  }
  frame_.currentLine = selectLine;
  ReportError(kErrorSelectWithoutCase, -1);
}

// Any expression after Exit is evaluated and checked, but its value is dropped.
void ScriptEngine::ExecuteExit(const TokenList& tokens) {
  size_t position = 1;
  if (tokens.At(position).kind != TokenKind::EndOfLine) {
    Variant ignored;
    if (EvaluateExpression(tokens, position, ignored) != 0) return;
    if (!ExpectEndOfLine(tokens, position)) return;
  }
  run_.RunState = kStopping;
}

void ScriptEngine::ExecuteReturn(const TokenList& tokens) {
  size_t position = 1;
  if (tokens.At(position).kind != TokenKind::EndOfLine) {
    // A bare Return leaves ReturnValue as it was.
    if (EvaluateExpression(tokens, position, run_.ReturnValue) != 0) return;
    if (!ExpectEndOfLine(tokens, position)) return;
  }
  run_.ReturnFlag = true;
}

void ScriptEngine::ExecuteGoto(int32_t& nextLine) {
  // Labels are matched on the stored text, byte for byte, newest registration first.
  const std::string& text = *store_.GetLine(frame_.currentLine);
  // The name is what follows the first five characters: "Goto Top" looks up "Top".
  const std::string name = text.size() > 5 ? text.substr(5) : std::string();
  // An unknown name leaves nextLine alone; a known one resumes after the label line.
  if (const int32_t tagLine = tags_.Find(name); tagLine != 0) nextLine = tagLine + 1;
}

}  // namespace tavrix
