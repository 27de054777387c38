#pragma once
// The engine's numbered messages (1 to 61) and the text of an error report.

#include <string>
#include <string_view>

namespace tavrix {

inline constexpr int kMessageCount = 61;
inline constexpr int kInternalErrorCaption = 1;

// The numbers of the messages that the engine reports.
inline constexpr int kErrorOutOfMemory = 2;
inline constexpr int kErrorBadFunc = 4;
inline constexpr int kErrorUnableToParseLine = 6;
inline constexpr int kErrorMissingRightBracket = 7;
inline constexpr int kErrorUnbalancedBrackets = 9;
inline constexpr int kErrorInExpression = 10;
inline constexpr int kErrorParsingCall = 11;
inline constexpr int kErrorParameterCount = 12;
inline constexpr int kErrorNoPerformanceCounter = 13;
inline constexpr int kErrorIllegalText = 14;
inline constexpr int kErrorIfWithoutEndIf = 15;
inline constexpr int kErrorElseWithoutIf = 16;
inline constexpr int kErrorEndIfWithoutIf = 17;
inline constexpr int kErrorTooManyElse = 18;
inline constexpr int kErrorWhileWithoutWend = 19;
inline constexpr int kErrorWendWithoutWhile = 20;
inline constexpr int kErrorUndeclaredVariable = 21;
inline constexpr int kErrorSubscriptRange = 22;
inline constexpr int kErrorBadSubscript = 23;
inline constexpr int kErrorSubscriptOnNonArray = 24;
inline constexpr int kErrorTooManyDimensions = 25;
inline constexpr int kErrorNoVariableDeclared = 27;
inline constexpr int kErrorExpectedEquals = 28;
inline constexpr int kErrorInvalidKeyword = 29;
inline constexpr int kErrorArrayTooLarge = 30;
inline constexpr int kErrorFuncWithoutEndFunc = 31;
inline constexpr int kErrorDuplicateFunction = 32;
inline constexpr int kErrorUnknownFunction = 33;
inline constexpr int kErrorUnknownMacro = 34;
inline constexpr int kErrorRunFailed = 35;
inline constexpr int kErrorNoProcessList = 36;
inline constexpr int kErrorRegistryAccess = 37;
inline constexpr int kErrorUnknownOption = 38;
inline constexpr int kErrorInternetLibraries = 39;
inline constexpr int kErrorDimBeforeAssign = 40;
inline constexpr int kErrorTooManyOpenFiles = 41;
inline constexpr int kErrorInvalidFileHandle = 42;
inline constexpr int kErrorInvalidFileFilter = 43;
inline constexpr int kErrorExpectedVariable = 44;
inline constexpr int kErrorDoWithoutUntil = 45;
inline constexpr int kErrorUntilWithoutDo = 46;
inline constexpr int kErrorPictureNotLoaded = 47;
inline constexpr int kErrorNextWithoutFor = 48;
inline constexpr int kErrorLoopControlOutsideLoop = 49;
inline constexpr int kErrorForWithoutNext = 50;
inline constexpr int kErrorCaseWithoutSelect = 51;
inline constexpr int kErrorEndSelectWithoutSelect = 52;
inline constexpr int kErrorRecursionTooDeep = 53;
inline constexpr int kErrorRunAsUnavailable = 54;
inline constexpr int kErrorStringMissingQuote = 55;
inline constexpr int kErrorBadVariableOrMacro = 56;
inline constexpr int kErrorBadFor = 57;
inline constexpr int kErrorSelectWithoutCase = 58;
inline constexpr int kErrorIfWithoutThen = 59;

// The text of message `number`; empty for a number outside 1 to 61.
std::string_view MessageText(int number);

// "Line N:", an empty line, the line's text, the text up to the column followed by "^ ERROR"
// (only when column >= 0), an empty line and "Error: " with the message.
std::string FormatErrorReport(int lineNumber, std::string_view lineText, int column,
                              std::string_view message);

}  // namespace tavrix
