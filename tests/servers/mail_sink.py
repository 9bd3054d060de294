#!/ usr / bin / python3
"""A real SMTP server (aiosmtpd) on a free loopback port.

Prints the port on the first line of its output, then keeps every message it
accepts in the folder given as its argument: N.eml holds the message as the
server has it (dot-stuffing undone), N.env the sender and the recipients.
Ends on SIGTERM, or after ten minutes should nobody stop it. With --discard
it keeps nothing (for timings).
"""
import asyncio
import os
import signal
import socket
import sys

from aiosmtpd.smtp import SMTP


class Keeper:
    def __init__(self, folder):
        self.folder = folder  # None: keep nothing
        self.count = 0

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
        self._write(f"{self.count}.eml", envelope.original_content)
        return "250 OK"


async def main(folder):
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    sock.bind(("127.0.0.1", 0))
    keeper = Keeper(folder)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(keeper, decode_data=False, hostname="sink.test"), sock=sock)
    done = asyncio.Event()
    loop.add_signal_handler(signal.SIGTERM, done.set)
    loop.call_later(600, done.set)
    print(sock.getsockname()[1], flush=True)
    await done.wait()
    server.close()


if __name__ == "__main__":
    asyncio.run(main(None if sys.argv[1] == "--discard" else sys.argv[1]))
