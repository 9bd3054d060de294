#!/usr/bin/python3
"""A web form gateway that takes every post and keeps nothing: 200 and a
short page for any POST. Prints its port on the first line of its output;
ends on SIGTERM, or after ten minutes should nobody stop it."""
import http.server
import os
import signal


class Sink(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", "0")))
        page = b"<html><body>OK</body></html>"
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Sink)
print(server.server_address[1], flush=True)
signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
signal.alarm(600)
server.serve_forever()
