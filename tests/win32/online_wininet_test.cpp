// The online services' WinINet access and code page against the real system: a loopback HTTP
// server inside the test answers, refuses, cuts off or keeps silent, and the fetch reports each
// in plain words within its time-out.

#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "online/live_update.h"
#include "online/win32/system_code_page.h"
#include "online/win32/wininet_service.h"

namespace tavrix {
namespace {

using Clock = std::chrono::steady_clock;

// An HTTP server on 127.0.0.1 that sends `answer` (status line, headers and body, as given) to
// every request, or holds the connection without a word when `answer` is empty.
class LoopbackServer {
 public:
  // Port zero in the zeroed address lets the system choose a free loopback port, which getsockname
  // then reads back into port_. The serving thread starts last, so listener_ and port_ are already
  // set when Serve reads them on the other thread.
  explicit LoopbackServer(std::string answer) : answer_(std::move(answer)) {
    WSADATA data;
    // Each server pairs this WSAStartup with the WSACleanup in its destructor. Winsock counts
    // these calls, so servers whose lifetimes overlap, as in the cancel test, keep it initialised
    // until the last one is destroyed.
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    int size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // stop_ is set before the join: Serve notices it within one 50 ms select wait. Held
    // connections and the listener are closed only after the thread has ended, so Serve never
    // touches a closed socket.
    stop_ = true;
    thread_.join();
    for (SOCKET held : held_) closesocket(held);
    closesocket(listener_);
    WSACleanup();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The requests received so far, header lines and all.
  std::vector<std::string> Requests() {
    // Serve appends to requests_ from its own thread, so the copy is taken under the same mutex.
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  // Handles one connection at a time. It reads until the blank line that ends the headers, or
  // until the peer closes or fails. It records the request, then either holds the socket
  // unanswered or sends the whole answer and closes.
  void Serve() {
    while (!stop_) {
      fd_set ready;
      FD_ZERO(&ready);
      FD_SET(listener_, &ready);
      timeval wait = {0, 50000};
      // Winsock ignores select's first argument. A time-out or an error just loops back to check
      // stop_ again.
      if (select(0, &ready, nullptr, nullptr, &wait) <= 0) continue;
      const SOCKET connection = accept(listener_, nullptr, nullptr);
      if (connection == INVALID_SOCKET) continue;
      std::string request;
      char chunk[1024];
      // Only the headers are awaited, not a request body.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const int got = recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        request.append(chunk, static_cast<size_t>(got));
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
      }
      // With an empty answer the connection is kept open in held_ until the destructor. The client
      // sees a server that accepted its request and never replies, which is what the time-out and
      // cancel tests need.
      if (answer_.empty()) {
        held_.push_back(connection);
        continue;
      }
      send(connection, answer_.data(), static_cast<int>(answer_.size()), 0);
      // SD_SEND ends the stream after the answer, so the client reads everything sent and then end
      // of data. In the broken-off case this is what leaves the body short of its Content-Length.
      shutdown(connection, SD_SEND);
      closesocket(connection);
    }
  }

  const std::string answer_;
  SOCKET listener_ = INVALID_SOCKET;
  unsigned short port_ = 0;
  // The destructor writes stop_ while Serve reads it on the other thread, hence atomic.
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> requests_;
  // held_ is used only by Serve until the thread is joined, so it needs no lock.
  std::vector<SOCKET> held_;
  std::thread thread_;
};

// Content-Length is counted from the body, so "<t/>" gives "Content-Length: 4". Connection: close
// makes the server's close the end of the answer.
std::string Answer(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(OnlineWinInet, FetchesTheWholeBodyAsTheProgramNamedAgent) {
  const std::string body = "<?xml version=\"1.0\"?>\n<tavrix version=\"041\"\r\n/>\nlast line";
  LoopbackServer server(Answer("200 OK", body));
  WinInetService internet(5000);
  EXPECT_TRUE(internet.IsConnected());
  std::string fetched;
  std::string failure;
  ASSERT_TRUE(internet.FetchText(server.Url("/tavrix/tavrix_up.xml"), fetched, failure))
      << failure;
  // The body holds a bare "\n" and a "\r\n", and both must arrive unchanged.
  EXPECT_EQ(fetched, body);
  const std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // rfind starting at position 0 can only match at index 0, so a result of 0 means the request
  // begins with this line.
  EXPECT_EQ(requests[0].rfind("GET /tavrix/tavrix_up.xml HTTP/1.1\r\n", 0), 0u) << requests[0];
  EXPECT_NE(requests[0].find("\r\nUser-Agent: Tavrix\r\n"), std::string::npos) << requests[0];
}

TEST(OnlineWinInet, EachFailureIsToldInPlainWords) {
  struct Case {
    std::string answer;
    const char* failure;
  };
  // Each failure text is compared exactly. The third answer promises 100 bytes, sends the 12 of
  // "<tavrix vers" and closes. The fourth body is one byte over WinInetService::kMaxAnswer.
  const Case cases[] = {
      {Answer("404 Not Found", "<html>gone</html>"), "the server answered with HTTP status 404"},
      {Answer("500 Internal Server Error", ""), "the server answered with HTTP status 500"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n<tavrix vers",
       "the answer broke off"},
      {Answer("200 OK", std::string(WinInetService::kMaxAnswer + 1, 'x')),
       "the answer is too large"},
  };
  {
    WinInetService internet(5000);
    std::string body;
    std::string failure;
    // A scheme other than http is turned down before any connection, so this case needs no server.
    EXPECT_FALSE(internet.FetchText("ftp://127.0.0.1/up.xml", body, failure));
    EXPECT_EQ(failure, "its address is not a web address");
  }
  for (const Case& c : cases) {
    LoopbackServer server(c.answer);
    WinInetService internet(5000);
    // Starting from "stale" shows that a failed fetch empties the output rather than leaving
    // earlier text in it.
    std::string body = "stale";
    std::string failure;
    EXPECT_FALSE(internet.FetchText(server.Url("/up.xml"), body, failure)) << c.failure;
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(body, "");
  }

  // A port that nothing listens on: bound, then released.
  unsigned short closedPort = 0;
  {
    // The server is destroyed when this block ends, which closes its listener. The port was free
    // moments ago and now has nothing listening on it. Url("") has no path, so substr(17) leaves
    // only the port digits for stoi.
    LoopbackServer gone(Answer("200 OK", ""));
    closedPort = static_cast<unsigned short>(std::stoi(gone.Url("").substr(17)));
  }
  WinInetService internet(5000);
  std::string body;
  std::string failure;
  EXPECT_FALSE(internet.FetchText("http://127.0.0.1:" + std::to_string(closedPort) + "/up.xml",
                                  body, failure));
  EXPECT_EQ(failure, "the server could not be reached");
}

TEST(OnlineWinInet, AServerThatKeepsSilentCostsNoMoreThanTheTimeOut) {
  // The silent server records the request but never answers, so only the 1000 ms time-out ends the
  // fetch. The lower bound of 0.9 seconds shows the time-out did the ending, and the message gives
  // the time-out in whole seconds.
  LoopbackServer silent("");
  WinInetService internet(1000);
  std::string body;
  std::string failure;
  const Clock::time_point start = Clock::now();
  EXPECT_FALSE(internet.FetchText(silent.Url("/up.xml"), body, failure));
  const double seconds = SecondsSince(start);
  EXPECT_EQ(failure, "the server did not answer within 1 second");
  EXPECT_LT(seconds, 5.0);
  EXPECT_GE(seconds, 0.9);
}

TEST(OnlineWinInet, ACancelledFetchFailsAsTimedOutAndNoOtherFollows) {
  LoopbackServer silent("");
  WinInetService internet(2000);
  // Cancel comes from another thread 300 ms into a fetch limited to 2000 ms. It is still reported
  // in the time-out's words.
  std::thread canceller([&internet] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    internet.Cancel();
  });
  std::string body;
  std::string failure;
  const Clock::time_point start = Clock::now();
  EXPECT_FALSE(internet.FetchText(silent.Url("/up.xml"), body, failure));
  const double seconds = SecondsSince(start);
  canceller.join();
  EXPECT_EQ(failure, "the server did not answer within 2 seconds");
  // At once on Windows; Wine's WinINet goes on waiting until its time-out.
  EXPECT_LT(seconds, 4.0);
  // After the cancel, the same service fails the next fetch with the same message. The server
  // records no request, so nothing is sent once the service is cancelled.
  LoopbackServer server(Answer("200 OK", "<t/>"));
  EXPECT_FALSE(internet.FetchText(server.Url("/up.xml"), body, failure));
  EXPECT_EQ(failure, "the server did not answer within 2 seconds");
  EXPECT_TRUE(server.Requests().empty());
}

// The document's "&amp;" must come out as "&" in urlOnYes. Its version attribute "041" appears as
// "4.1" in the question shown to the user.
TEST(OnlineWinInet, TheWholeCheckReadsAServedVersionDocument) {
  LoopbackServer server(Answer(
      "200 OK", "<tavrix version=\"041\"\ndownlink=\"http://127.0.0.1/get?a=1&amp;b=2\"/>\n"));
  WinInetService internet(5000);
  SystemCodePage codePage;
  OnlineSite site;
  site.versionDocument = server.Url("/tavrix/tavrix_up.xml");
  site.upgradePage = server.Url("/tavrix/tavrix_upgrade.html");
  const UpdateAnswer answer = CheckForUpdate(internet, codePage, site);
  EXPECT_EQ(answer.text, "A newer version 4.1 is available, do you wish to download it now?");
  EXPECT_EQ(answer.urlOnYes, "http://127.0.0.1/get?a=1&b=2");
}

TEST(OnlineWinInet, CharacterReferencesConvertToTheSystemCodePage) {
  SystemCodePage codePage;
  std::string text;
  EXPECT_TRUE(codePage.AppendCharacter('A', text));
  EXPECT_EQ(text, "A");
  // Zero, both ends of the surrogate range and two code points above 0xFFFF are refused. A refusal
  // appends nothing, as the check that the text is still "A" shows.
  for (uint32_t code : {0u, 0xD800u, 0xDFFFu, 0x10000u, 0x1F600u}) {
    EXPECT_FALSE(codePage.AppendCharacter(code, text)) << code;
  }
  EXPECT_EQ(text, "A");
  // Only on code page 1252, where U+00E9 and U+20AC have the bytes E9 and 80. U+263A has no byte
  // there, and the conversion must fail instead of using a best-fit substitute.
  if (GetACP() == 1252) {
    EXPECT_TRUE(codePage.AppendCharacter(0xE9, text));
    EXPECT_TRUE(codePage.AppendCharacter(0x20AC, text));
    EXPECT_FALSE(codePage.AppendCharacter(0x263A, text));  // no best-fit stand-in
    EXPECT_EQ(text, "A\xE9\x80");
  }
}

}  // namespace
}  // namespace tavrix
