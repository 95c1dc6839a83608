#!/usr/bin/env python3
"""Run by connection-flood: readers that never read. Opens COUNT connections from the given
addresses (separated by commas, taken in turn), each with a receive window of 2 KB, asks each for
the same large file, and reads nothing, so that every answer stalls once the window and the
server's send buffer are full. Prints "ready" with how many were held and refused once all are
asked, then holds them until its input closes. Node can't shrink a socket's window before it
connects, so this part is Python.

    stalled-readers.py PORT FROM[,FROM...] COUNT PATH
"""
import socket
import sys

WINDOW_BYTES = 2048


def main():
    port, origins = int(sys.argv[1]), sys.argv[2].split(",")
    count, path = int(sys.argv[3]), sys.argv[4]
    request = f"GET {path} HTTP/1.1\r\nHost: x\r\n\r\n".encode()
    held = []
    refused = 0
    for i in range(count):
        line = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        # Set before the connection is made, so that the window offered is the small one.
        line.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, WINDOW_BYTES)
        line.setsockopt(socket.IPPROTO_IP, getattr(socket, "IP_BIND_ADDRESS_NO_PORT", 24), 1)
        try:
            line.bind((origins[i % len(origins)], 0))
            line.connect(("127.0.0.1", port))
            line.sendall(request)
            held.append(line)
        except OSError:
            refused += 1
            line.close()
    print(f"ready {len(held)} {refused}", flush=True)
    sys.stdin.read()
    for line in held:
        line.close()


if __name__ == "__main__":
    main()
