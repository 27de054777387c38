/*
 * Downloads a URL into a file through the system's internet library, which is bound at run time on
 * first use. DownloadUrlToFile opens a session and a request that always goes to the server and
 * rejects HTTP error statuses. It streams the body in fixed blocks into a temporary file made in
 * the target's folder. The temporary file is moved over the target only when every read and write
 * succeeded and the byte count matches any announced length. On every other exit its destructor
 * deletes it, and the InternetHandle wrappers close the request before the session.
 */
#include "platform/url_download.h"

#include <windows.h>
#include <wininet.h>

#include <memory>
#include <vector>

namespace tavrix {
namespace {

constexpr DWORD kBlockSize = 8192;

using InternetOpenFunction = HINTERNET(WINAPI*)(LPCSTR, DWORD, LPCSTR, LPCSTR, DWORD);
using InternetOpenUrlFunction = HINTERNET(WINAPI*)(HINTERNET, LPCSTR, LPCSTR, DWORD, DWORD,
                                                   DWORD_PTR);
using InternetReadFileFunction = BOOL(WINAPI*)(HINTERNET, LPVOID, DWORD, LPDWORD);
using InternetCloseHandleFunction = BOOL(WINAPI*)(HINTERNET);
using HttpQueryInfoFunction = BOOL(WINAPI*)(HINTERNET, DWORD, LPVOID, LPDWORD, LPDWORD);

// The internet library's functions, bound once; absent on systems without the library.
struct InternetLibrary {
  InternetOpenFunction open = nullptr;
  InternetOpenUrlFunction openUrl = nullptr;
  InternetReadFileFunction readFile = nullptr;
  InternetCloseHandleFunction closeHandle = nullptr;
  HttpQueryInfoFunction queryInfo = nullptr;  // optional: only for HTTP answers

  bool IsComplete() const { return open && openUrl && readFile && closeHandle; }
};

template <typename Function>
Function Bind(HMODULE library, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const InternetLibrary& Library() {
  // A function-local static: the library is loaded and bound once, on the first call.
  static const InternetLibrary library = [] {
    InternetLibrary bound;
    const HMODULE module = LoadLibraryA("wininet.dll");  // kept for the program's life
    // Without the library every pointer stays null and IsComplete is false.
    if (module == nullptr) return bound;
    bound.open = Bind<InternetOpenFunction>(module, "InternetOpenA");
    bound.openUrl = Bind<InternetOpenUrlFunction>(module, "InternetOpenUrlA");
    bound.readFile = Bind<InternetReadFileFunction>(module, "InternetReadFile");
    bound.closeHandle = Bind<InternetCloseHandleFunction>(module, "InternetCloseHandle");
    bound.queryInfo = Bind<HttpQueryInfoFunction>(module, "HttpQueryInfoA");
    return bound;
  }();
  return library;
}

class InternetHandle {
 public:
  InternetHandle(const InternetLibrary& library, HINTERNET handle)
      : library_(library), handle_(handle) {}
  ~InternetHandle() {
    if (handle_ != nullptr) library_.closeHandle(handle_);
  }
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  HINTERNET get() const { return handle_; }

 private:
  // A reference to the static from Library(), which lives for the whole program.
  const InternetLibrary& library_;
  HINTERNET handle_;
};

// A number from the answer's HTTP header; false when it has none (or is no HTTP answer).
bool QueryNumber(const InternetLibrary& library, HINTERNET request, DWORD item, DWORD& number) {
  if (library.queryInfo == nullptr) return false;
  DWORD size = sizeof(number);
  // HTTP_QUERY_FLAG_NUMBER asks for the header converted to a DWORD; `size` is its byte count.
  return library.queryInfo(request, item | HTTP_QUERY_FLAG_NUMBER, &number, &size, nullptr) !=
         FALSE;
}

// A file that deletes itself unless kept.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& beside) {
    char full[MAX_PATH] = {};
    char* namePart = nullptr;
    const DWORD length = GetFullPathNameA(beside.c_str(), MAX_PATH, full, &namePart);
    // On failure path_ stays empty and file_ invalid, so IsOpen is false and nothing is deleted
    // later.
    if (length == 0 || length >= MAX_PATH || namePart == nullptr) return;
    // The folder up to the name, separator included: for C:\data\out.bin it is C:\data\.
    const std::string folder(full, namePart);
    char temporary[MAX_PATH] = {};
    if (GetTempFileNameA(folder.c_str(), "tvx", 0, temporary) == 0) return;
    path_ = temporary;
    // GetTempFileNameA with 0 creates the empty file under its unique name; CREATE_ALWAYS opens it
    // again for writing.
    file_ = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ~TemporaryFile() {
    Close();
    if (!path_.empty()) DeleteFileA(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
  bool Write(const char* data, DWORD size) {
    DWORD written = 0;
    // A short write counts as a failure.
    return WriteFile(file_, data, size, &written, nullptr) && written == size;
  }
  // Closes the file and puts it in the place of `target`.
  bool Keep(const std::string& target) {
    // The file is closed first because it was opened without sharing.
    if (!Close()) return false;
    if (!MoveFileExA(path_.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
      return false;
    }
    // Cleared so the destructor does not delete the moved file.
    path_.clear();
    return true;
  }

 private:
  bool Close() {
    if (file_ == INVALID_HANDLE_VALUE) return true;
    const bool closed = CloseHandle(file_) != FALSE;
    file_ = INVALID_HANDLE_VALUE;
    return closed;
  }

  std::string path_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace

UrlDownload DownloadUrlToFile(const std::string& url, const std::string& path) {
  const InternetLibrary& library = Library();
  if (!library.IsComplete()) return UrlDownload::kLibraryMissing;
  const InternetHandle session(
      library, library.open("Tavrix", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (session.get() == nullptr) return UrlDownload::kFailed;
  // Always from the server: a copy kept from an earlier download may be out of date.
  const InternetHandle request(
      library, library.openUrl(session.get(), url.c_str(), nullptr, 0, INTERNET_FLAG_RELOAD, 0));
  if (request.get() == nullptr) return UrlDownload::kFailed;
  // An HTTP error answer carries an error page, not the resource.
  DWORD status = 0;
  // Only when the status can be read: a non-HTTP answer has none, and the download goes on.
  if (QueryNumber(library, request.get(), HTTP_QUERY_STATUS_CODE, status) && status >= 400) {
    return UrlDownload::kFailed;
  }
  DWORD announcedLength = 0;
  const bool lengthKnown =
      QueryNumber(library, request.get(), HTTP_QUERY_CONTENT_LENGTH, announcedLength);

  TemporaryFile file(path);
  if (!file.IsOpen()) return UrlDownload::kFailed;
  std::vector<char> block(kBlockSize);
  uint64_t received = 0;
  for (;;) {
    DWORD read = 0;
    if (!library.readFile(request.get(), block.data(), kBlockSize, &read)) {
      return UrlDownload::kFailed;
    }
    // A successful read of zero bytes marks the end of the data.
    if (read == 0) break;
    if (!file.Write(block.data(), read)) return UrlDownload::kFailed;
    received += read;
  }
  // A connection that closed early ends the reads as if the data were complete.
  if (lengthKnown && received != announcedLength) return UrlDownload::kFailed;
  // When the move fails, the temporary file's destructor still removes it.
  return file.Keep(path) ? UrlDownload::kDone : UrlDownload::kFailed;
}

}  // namespace tavrix
