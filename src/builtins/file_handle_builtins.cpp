#include "builtins/file_handle_builtins.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "builtins/builtin_shared_state.h"
#include "engine/builtin_context.h"
#include "engine/messages.h"

namespace tavrix {
namespace {

// The longest piece of a line that one read returns; a longer line comes in several pieces,
// so that nothing of it is lost.
constexpr size_t kMaxLineBytes = 65534;
// FILEREAD grows its result by this much at a time, so a huge count costs only what is read.
constexpr size_t kReadChunkBytes = 65536;

enum class Access { Read, Write };

// The stream one call works on: the table's stream for a handle, or a file opened for this
// call alone when the script gives a name.
class CallStream {
 public:
  CallStream() = default;
  ~CallStream() {
    if (owned_) std::fclose(file_);
  }
  CallStream(const CallStream&) = delete;
  CallStream& operator=(const CallStream&) = delete;

  void Borrow(std::FILE* file) { file_ = file; }
  void Own(std::FILE* file) {
    file_ = file;
    owned_ = file != nullptr;
  }
  std::FILE* file() const { return file_; }
  // Closes a file opened for this call; false when its buffered bytes could not be written.
  bool Finish() {
    if (!owned_) return true;
    owned_ = false;
    return std::fclose(file_) == 0;
  }

 private:
  std::FILE* file_ = nullptr;
  bool owned_ = false;
};

// Fills `stream` for the call's first argument. 1 after fatal error 42 (a handle that is not an
// open file); otherwise 0, with no stream when the file cannot serve the access.
int OpenForCall(BuiltinContext& context, const Variant& target, Access access, CallStream& stream) {
  if (target.IsString()) {
    stream.Own(std::fopen(target.AsText().c_str(), access == Access::Read ? "rb" : "a+b"));
    return 0;
  }
  FileHandleTable::Slot* slot = SharedState(context).Files().Find(target.AsInteger());
  if (slot == nullptr || slot->isSearch) {
    context.ReportError(kErrorInvalidFileHandle, -1);
    return 1;
  }
  const bool readable = slot->mode == FileOpenMode::Read;
  if (readable == (access == Access::Read)) stream.Borrow(slot->file);
  return 0;
}

// Consumes a line end at the stream's position, if there is one.
bool ConsumeLineEnd(std::FILE* file) {
  const int c = std::getc(file);
  if (c == '\n') return true;
  if (c == '\r') {
    const int next = std::getc(file);
    if (next != '\n' && next != EOF) std::ungetc(next, file);
    return true;
  }
  if (c != EOF) std::ungetc(c, file);
  return false;
}

// Reads up to the next line end (LF, CR or CR LF), which is consumed but not kept. False when
// the end of the file came before anything could be read.
bool ReadLine(std::FILE* file, std::string& line) {
  line.clear();
  for (;;) {
    if (ConsumeLineEnd(file)) return true;
    const int c = std::getc(file);
    if (c == EOF) return !line.empty();
    line.push_back(static_cast<char>(c));
    if (line.size() == kMaxLineBytes) {
      ConsumeLineEnd(file);
      return true;
    }
  }
}

// Writes the text and pushes it out of the stream's buffer, so that a failing write (disk full,
// a broken stream) is seen now and not lost at close.
bool WriteAll(std::FILE* file, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

int WriteBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result,
                 bool endLine) {
  CallStream stream;
  if (OpenForCall(context, arguments[0], Access::Write, stream) != 0) return 1;
  if (stream.file() == nullptr) {
    result.SetInteger(0);
    return 0;
  }
  const std::string& text = arguments[1].AsText();
  bool written = WriteAll(stream.file(), text);
  if (endLine && written && !text.empty() && text.back() != '\r' && text.back() != '\n') {
    written = WriteAll(stream.file(), "\r\n");
  }
  written = stream.Finish() && written;
  result.SetInteger(written ? 1 : 0);
  return 0;
}

}  // namespace

int FileOpenBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  FileHandleTable& files = SharedState(context).Files();
  if (files.Full()) {
    context.ReportError(kErrorTooManyOpenFiles, -1);
    return 1;
  }
  const int32_t mode = arguments[1].AsInteger();
  const bool known = OpenModeText(mode) != nullptr;
  result.SetInteger(known ? files.OpenFile(arguments[0].AsText(), static_cast<FileOpenMode>(mode))
                          : -1);
  return 0;
}

int FileCloseBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  if (!SharedState(context).Files().Close(arguments[0].AsInteger())) {
    context.ReportError(kErrorInvalidFileHandle, -1);
    return 1;
  }
  return 0;
}

int FileReadLineBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                        Variant& result) {
  CallStream stream;
  if (OpenForCall(context, arguments[0], Access::Read, stream) != 0) return 1;
  result.SetString("");
  std::FILE* file = stream.file();
  if (file == nullptr) {
    context.SetError(1);
    return 0;
  }
  std::string line;
  if (arguments.Count() > 1) {
    const int32_t lineNumber = arguments[1].AsInteger();
    std::rewind(file);
    if (lineNumber <= 0) return 0;
    for (int32_t skipped = 1; skipped < lineNumber; ++skipped) {
      if (!ReadLine(file, line)) {
        context.SetError(-1);
        return 0;
      }
    }
  }
  if (!ReadLine(file, line)) {
    context.SetError(-1);
    return 0;
  }
  result.SetString(std::move(line));
  return 0;
}

int FileReadBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  CallStream stream;
  if (OpenForCall(context, arguments[0], Access::Read, stream) != 0) return 1;
  result.SetString("");
  std::FILE* file = stream.file();
  if (file == nullptr) {
    context.SetError(1);
    return 0;
  }
  std::string bytes;
  size_t remaining = static_cast<size_t>(std::max(arguments[1].AsInteger(), 0));
  while (remaining > 0) {
    const size_t wanted = std::min(remaining, kReadChunkBytes);
    const size_t before = bytes.size();
    bytes.resize(before + wanted);
    const size_t got = std::fread(bytes.data() + before, 1, wanted, file);
    bytes.resize(before + got);
    remaining -= got;
    if (got < wanted) break;
  }
  if (bytes.empty()) {
    context.SetError(-1);
    return 0;
  }
  result.SetString(std::move(bytes));
  return 0;
}

int FileWriteLineBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  return WriteBuiltin(context, arguments, result, true);
}

int FileWriteBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  return WriteBuiltin(context, arguments, result, false);
}

int FileFindFirstFileBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                             Variant& result) {
  FileHandleTable& files = SharedState(context).Files();
  if (files.Full()) {
    context.ReportError(kErrorTooManyOpenFiles, -1);
    return 1;
  }
  result.SetInteger(files.StartSearch(arguments[0].AsText()));
  return 0;
}

int FileFindNextFileBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result) {
  FileHandleTable::Slot* slot = SharedState(context).Files().Find(arguments[0].AsInteger());
  if (slot == nullptr || !slot->isSearch) {
    context.ReportError(kErrorInvalidFileHandle, -1);
    return 1;
  }
  if (slot->pendingName) {
    result.SetString(std::move(*slot->pendingName));
    slot->pendingName.reset();
    return 0;
  }
  FoundName found;
  if (!slot->search->Next(found)) {
    result.SetString("");
    context.SetError(1);
    return 0;
  }
  result.SetString(std::move(found.name));
  return 0;
}

}  // namespace tavrix
