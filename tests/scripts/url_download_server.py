"""A loopback HTTP server for the download test. It listens on 127.0.0.1 only, on a port the
system chooses, which it writes to the file named by its first argument, and ends by itself
after 60 seconds. Paths: /data (the test's bytes), /cut (announces all the bytes, sends a part
and drops the connection), /missing (404)."""

import http.server
import socket
import sys
import threading

DATA = bytes((i * 7 + i // 251) % 256 for i in range(50000))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        if self.path == "/data":
            self.answer(200, DATA)
        elif self.path == "/cut":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(DATA)))
            self.end_headers()
            self.wfile.write(DATA[:20000])
            self.wfile.flush()
            self.connection.shutdown(socket.SHUT_RDWR)
            self.close_connection = True
        else:
            self.answer(404, b"no such file")

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *arguments):
        pass


def main():
    if len(sys.argv) > 2:  # write the expected bytes for the test to compare with
        with open(sys.argv[2], "wb") as data_file:
            data_file.write(DATA)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    with open(sys.argv[1], "w") as port_file:
        port_file.write(str(server.server_address[1]))
    threading.Timer(60, server.shutdown).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
