"""A loopback HTTP server for the live update tests. It listens on 127.0.0.1 only, on a port
the system chooses, which it writes to the file named by its first argument, and ends by itself
after 120 seconds. Every GET is answered from the file named by its second argument, read at
each request: a first line "STATUS DELAY" (an HTTP status and seconds to wait before answering)
and the body after it. Each request's path is appended to that file's name + ".log"."""

import http.server
import sys
import threading
import time

ANSWER_FILE = ""


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        with open(ANSWER_FILE + ".log", "a") as log:
            log.write(self.path + "\n")
        with open(ANSWER_FILE, "rb") as answer:
            first, _, body = answer.read().partition(b"\n")
        status, delay = first.split()
        time.sleep(float(delay))
        try:
            self.send_response(int(status))
            self.send_header("Content-Type", "text/xml")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        except ConnectionError:
            pass  # the program gave up waiting, as it should

    def log_message(self, *arguments):
        pass


def main():
    global ANSWER_FILE
    ANSWER_FILE = sys.argv[2]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    with open(sys.argv[1], "w") as port_file:
        port_file.write(str(server.server_address[1]))
    threading.Timer(120, server.shutdown).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
