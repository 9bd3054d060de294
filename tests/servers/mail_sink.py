#!/usr/bin/python3
"""A real SMTP server (aiosmtpd) on a free loopback port.

Prints the port on the first line of its output, then keeps every message it
accepts in the folder given as its first argument: N.eml holds the message as
the server has it (dot-stuffing undone), N.env the sender and the recipients,
N.json what Python's email parser (policy default) reads of it.
Ends on SIGTERM, or after ten minutes should nobody stop it.

Options after the folder:
  --starttls CERT KEY   offer STARTTLS and take no mail before it
  --tls CERT KEY        TLS from the first byte
  --auth USER PASSWORD  take mail only after this sign-in
  --auth-login-only     offer AUTH LOGIN alone
  --auth-in-clear-only  offer AUTH before STARTTLS but not after it
  --echo-refused        a refused sign-in's answer quotes the password given
  --refuse-rcpt ADDRESS RCPT TO this address is answered 550
With --discard instead of the folder it keeps nothing (for timings).
"""
import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import signal
import socket
import ssl
import warnings

from aiosmtpd.smtp import SMTP, AuthResult


def read_back(data):
    """The headers and the text as a mail reader takes them, in UTF-8."""
    message = email.message_from_bytes(data, policy=email.policy.default)
    date = message["date"]
    when = date.datetime if date is not None else None
    return {
        "subject": str(message["subject"] or ""),
        "text": message.get_content(),
        "date": str(date or ""),
        "date_has_offset": bool(when is not None and when.utcoffset() is not None),
        "message_id": str(message["message-id"] or ""),
        "defects": [str(d) for part in message.walk() for d in part.defects],
    }


class Keeper:
    def __init__(self, folder):
        self.folder = folder  # None: keep nothing
        self.count = 0
        self.only_clear_auth = False
        self.refused_rcpt = None

    def _write(self, name, data):
        path = os.path.join(self.folder, name)
        with open(path + ".tmp", "wb") as f:
            f.write(data)
        os.rename(path + ".tmp", path)

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        if self.folder is None:
            return "250 OK"
        env = "\n".join([envelope.mail_from] + list(envelope.rcpt_tos)) + "\n"
        self._write(f"{self.count}.env", env.encode("latin-1", "replace"))
        kept = read_back(envelope.original_content)
        kept["session"] = session.peer[1]  # the client's port: one per connection
        self._write(f"{self.count}.json", json.dumps(kept).encode())
        self._write(f"{self.count}.eml", envelope.original_content)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address == self.refused_rcpt:
            return "550 5.1.1 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        if self.only_clear_auth and session.ssl is not None:
            responses = [r for r in responses if not r.startswith("250-AUTH")]
        return responses


def context_of(pair):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(pair[0], pair[1])
    return context


async def main(args):
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    sock.bind(("127.0.0.1", 0))
    keeper = Keeper(None if args.discard else args.folder)
    keeper.only_clear_auth = args.auth_in_clear_only
    keeper.refused_rcpt = args.refuse_rcpt
    options = {"decode_data": False, "hostname": "sink.test"}
    if args.starttls:
        options.update(tls_context=context_of(args.starttls), require_starttls=True)
    if args.auth:
        def authenticator(server, session, envelope, mechanism, data):
            ok = (data.login.decode(), data.password.decode()) == tuple(args.auth)
            echo = None
            if not ok and args.echo_refused:
                echo = f"535 5.7.8 password {data.password.decode()} refused"
            return AuthResult(success=ok, handled=False, message=echo)
        options.update(authenticator=authenticator, auth_required=True)
    if args.auth_login_only:
        options.update(auth_exclude_mechanism=["PLAIN"])
    if args.tls or args.auth_in_clear_only:
        options.update(auth_require_tls=False)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(keeper, **options), sock=sock,
        ssl=context_of(args.tls) if args.tls else None)
    done = asyncio.Event()
    loop.add_signal_handler(signal.SIGTERM, done.set)
    loop.call_later(600, done.set)
    print(sock.getsockname()[1], flush=True)
    await done.wait()
    server.close()


if __name__ == "__main__":
    # Refused handshakes and sign-ins are what the tests play; they need no traceback.
    logging.disable(logging.CRITICAL)
    warnings.simplefilter("ignore")
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?")
    parser.add_argument("--discard", action="store_true")
    parser.add_argument("--starttls", nargs=2)
    parser.add_argument("--tls", nargs=2)
    parser.add_argument("--auth", nargs=2)
    parser.add_argument("--auth-login-only", action="store_true")
    parser.add_argument("--auth-in-clear-only", action="store_true")
    parser.add_argument("--echo-refused", action="store_true")
    parser.add_argument("--refuse-rcpt")
    asyncio.run(main(parser.parse_args()))
