#!/usr/bin/python3
"""The SMS gateway app's local server, as its OpenAPI description has it.

Prints the port on the first line of its output, then keeps the exact bytes
of every request in the folder given as its first argument (N.req, in the
order they came). Ends on SIGTERM, or after ten minutes should nobody stop it.

  POST /message[?skipPhoneValidation=true]  Basic authorization; a JSON body
      {"message": ..., "phoneNumbers": [...], "withDeliveryReport": ...}
      (from 1.39.0 on "textMessage": {"text": ...} in place of "message";
      an earlier app fails on it with 500); 202 {"id", "state", ...}
  GET /message/{id}                         Basic authorization; 404 for an
                                            unknown id
  GET /health                               no authorization; 200, or 500
                                            when a check fails
Errors come as {"message": ...}: 400 for a request the app refuses, 401
without the right credentials.

Options after the folder:
  --tls CERT KEY        TLS from the first byte
  --user USER --password PASSWORD   the credentials (default sms / secret)
  --version V           the app's version (default 1.40.0)
  --health fail         the phone's own checks fail
  --id ID               the id of the next message taken (repeatable), in
                        place of msg-N
  --answers A,B,...     how the next POST /message requests are answered:
      accepted    202, Content-Length
      chunked     202, chunked transfer coding
      closed      202, the body up to the close
      400 / 500   an error with a message
      html        200 with an HTML page
      slow        202 after five seconds
      drop        the connection closed without an answer
    after the list, "accepted".
  --states S,T,...      how the next GET /message/{id} requests of a message
      it took are answered: a state (Pending, Processed, Sent, Delivered,
      Cancelling, Cancelled), Failed:ERROR (the recipient's error), or
      401 / 403 / 404 / html / drop as above; the last one again after the
      list (default Pending). Each recipient of the message is listed with
      that state, but one refused.
  --refuse NUMBER       the phone cannot send to this number (repeatable):
      the answer to the message lists that recipient as Failed at once, as
      every answer on its state does.
"""
import argparse
import base64
import json
import os
import signal
import socket
import ssl
import threading
import time
import urllib.parse


def answer(status, body, framing="length"):
    reasons = {200: "OK", 202: "Accepted", 400: "Bad Request", 401: "Unauthorized",
               403: "Forbidden", 404: "Not Found", 500: "Internal Server Error"}
    head = f"HTTP/1.1 {status} {reasons.get(status, 'X')}\r\nContent-Type: application/json\r\n"
    data = body.encode()
    if framing == "chunked":
        half = len(data) // 2
        chunks = b"".join(b"%x\r\n%s\r\n" % (len(p), p) for p in (data[:half], data[half:]) if p)
        return (head + "Transfer-Encoding: chunked\r\n\r\n").encode() + chunks + b"0\r\n\r\n"
    if framing == "closed":
        return (head + "Connection: close\r\n\r\n").encode() + data
    return (head + f"Content-Length: {len(data)}\r\n\r\n").encode() + data


def error(status, message):
    return answer(status, json.dumps({"message": message}))


class Phone:
    def __init__(self, folder, user, password, answers, states, version, health, ids, refused):
        self.folder = folder
        self.version = version
        self.health = health
        self.given_ids = ids
        self.states = states
        self.ids = {}
        self.refused = set(refused)
        self.credentials = "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode()
        self.answers = answers
        self.count = 0
        self.lock = threading.Lock()

    def keep(self, raw):
        with self.lock:
            self.count += 1
            path = os.path.join(self.folder, f"{self.count}.req")
        with open(path + ".tmp", "wb") as f:
            f.write(raw)
        os.rename(path + ".tmp", path)

    def next_state(self):
        with self.lock:
            return self.states.pop(0) if len(self.states) > 1 else self.states[0]

    def state_answer(self, id):
        kind = self.next_state()
        if kind == "drop":
            return b""
        if kind in ("401", "403", "404"):
            return error(int(kind), f"phone says {kind}")
        if kind == "html":
            return answer(200, "<html><body>It works</body></html>")
        state, _, failure = kind.partition(":")
        with self.lock:
            numbers = self.ids[id]
        recipients = [self.recipient(n, state, failure) for n in numbers]
        return answer(200, json.dumps({"id": id, "deviceId": "phone", "state": state,
                                       "isHashed": False, "isEncrypted": False,
                                       "recipients": recipients,
                                       "states": {state: "2026-01-01T00:00:00Z"}}))

    def recipient(self, number, state, failure=""):
        if number in self.refused:
            return {"phoneNumber": number, "state": "Failed", "error": "invalid phone number"}
        recipient = {"phoneNumber": number, "state": state}
        if failure:
            recipient["error"] = failure
        return recipient

    def older_than(self, major, minor):
        return tuple(int(n) for n in self.version.split(".")[:2]) < (major, minor)

    def next_answer(self):
        with self.lock:
            return self.answers.pop(0) if self.answers else "accepted"

    def read_request(self, conn):
        raw = b""
        while b"\r\n\r\n" not in raw:
            piece = conn.recv(4096)
            if not piece:
                return None
            raw += piece
        head, _, body = raw.partition(b"\r\n\r\n")
        length = 0
        for line in head.split(b"\r\n")[1:]:
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                length = int(value.strip())
        while len(body) < length:
            piece = conn.recv(4096)
            if not piece:
                break
            body += piece
        return head, body

    def serve(self, conn):
        with conn:
            request = self.read_request(conn)
            if request is None:
                return
            head, body = request
            self.keep(head + b"\r\n\r\n" + body)
            lines = head.decode("latin-1").split("\r\n")
            method, target, version = (lines[0].split(" ") + ["", "", ""])[:3]
            headers = {}
            for line in lines[1:]:
                name, _, value = line.partition(":")
                headers[name.strip().lower()] = value.strip()
            conn.sendall(self.respond(method, target, version, headers, body))

    def respond(self, method, target, version, headers, body):
        if version != "HTTP/1.1" or "host" not in headers:
            return error(400, "bad request line or no Host")
        path, _, query = target.partition("?")
        if method == "GET" and path == "/health":
            failing = self.health == "fail"
            checks = {"battery:level": {"description": "Battery level in percent",
                                        "observedUnit": "percent",
                                        "observedValue": 3 if failing else 80,
                                        "status": "fail" if failing else "pass"},
                      "connection:status": {"description": "Internet connection status",
                                            "observedUnit": "boolean", "observedValue": 1,
                                            "status": "pass"}}
            return answer(500 if failing else 200,
                          json.dumps({"status": "fail" if failing else "pass",
                                      "version": self.version, "releaseId": 1,
                                      "checks": checks}))
        if headers.get("authorization") != self.credentials:
            return error(401, "Unauthorized")
        if method == "GET" and path.startswith("/message/"):
            id = urllib.parse.unquote(path[len("/message/"):])
            with self.lock:
                known = id in self.ids
            return self.state_answer(id) if known else error(404, "message not found")
        if method != "POST" or path != "/message" or query not in ("", "skipPhoneValidation=true"):
            return error(404, "not found")
        if headers.get("content-type") != "application/json":
            return error(400, "content type must be application/json")
        try:
            message = json.loads(body.decode("utf-8"))
            if "textMessage" in message and self.older_than(1, 39):
                return error(500, "Internal Server Error")
            text = message["message"] if "message" in message else message["textMessage"]["text"]
            numbers = message["phoneNumbers"]
            assert isinstance(text, str) and text
            assert isinstance(numbers, list) and numbers and all(isinstance(n, str) for n in numbers)
            assert isinstance(message.get("withDeliveryReport", True), bool)
        except (ValueError, KeyError, TypeError, AssertionError):
            return error(400, "invalid request body")
        if query == "" and not all(n.startswith("+") for n in numbers):
            return error(400, "invalid phone number: not in international format")
        kind = self.next_answer()
        with self.lock:
            id = self.given_ids.pop(0) if self.given_ids else f"msg-{self.count}"
            self.ids[id] = numbers
        accepted = json.dumps({"id": id, "state": "Pending",
                               "isHashed": False, "isEncrypted": False,
                               "recipients": [self.recipient(n, "Pending") for n in numbers]})
        if kind == "drop":
            return b""
        if kind == "slow":
            time.sleep(5)
        if kind in ("400", "500"):
            return error(int(kind), f"phone says {kind}")
        if kind == "html":
            page = b"<html><body>It works</body></html>"
            return b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: %d\r\n\r\n%s" % (
                len(page), page)
        return answer(202, accepted, {"chunked": "chunked", "closed": "closed"}.get(kind, "length"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--tls", nargs=2)
    parser.add_argument("--user", default="sms")
    parser.add_argument("--password", default="secret")
    parser.add_argument("--answers", default="")
    parser.add_argument("--states", default="Pending")
    parser.add_argument("--version", default="1.40.0")
    parser.add_argument("--health", default="pass")
    parser.add_argument("--id", action="append", default=[])
    parser.add_argument("--refuse", action="append", default=[])
    args = parser.parse_args()
    phone = Phone(args.folder, args.user, args.password,
                  [a for a in args.answers.split(",") if a],
                  [s for s in args.states.split(",") if s] or ["Pending"],
                  args.version, args.health, args.id, args.refuse)
    context = None
    if args.tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.tls[0], args.tls[1])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    signal.alarm(600)

    def handle(conn):
        try:
            if context:
                conn = context.wrap_socket(conn, server_side=True)
            phone.serve(conn)
        except (OSError, ssl.SSLError):
            pass

    while True:
        conn, _ = listener.accept()
        threading.Thread(target=handle, args=(conn,), daemon=True).start()


if __name__ == "__main__":
    main()
