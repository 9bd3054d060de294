#!/usr/bin/python3
"""The same parts as parlino_smtp_timing sends, by Python's smtplib over one
connection. Usage: smtplib_send.py host:port [parts]"""
import smtplib
import sys
import time

host, port = sys.argv[1].rsplit(":", 1)
parts = int(sys.argv[2]) if len(sys.argv) > 2 else 100
own, to = "bench@example.org", "0501234567@sms.example.net"


def message(k):
    subject = "Bench" if k == 1 else f"B{k}"
    return (f"From: bench<{own}>\r\nTo: {to}\r\nSubject: {subject}\r\nX-Mailer: Wirepost\r\n"
            "Mime-Version: 1.0\r\nContent-Type: text/plain; charset=us-ascii\r\n\r\n\r\n"
            + "x" * 134 + "\r\n").encode("ascii")


start = time.perf_counter()
s = smtplib.SMTP(host, int(port))
s.helo("bench")
for k in range(1, parts + 1):
    s.rset()
    s.sendmail(own, [to], message(k))
s.quit()
elapsed = (time.perf_counter() - start) * 1e6
print(f"smtplib: {parts} parts in {elapsed / 1000:.1f} ms, {elapsed / parts:.1f} us a part")
