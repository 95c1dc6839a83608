"""What the stand-ins on loopback in front of a server share: the line on to the server, and the
listener that serves each client on a thread of its own for as long as the stand-in lives."""
import socket
import threading
import time


class Onward:
    """The line to the server, opened again when the server has closed it: it closes a line that
    sends it nothing for a few seconds, as a held one does not."""

    def __init__(self, server_port, client):
        self.server_port, self.client = server_port, client
        self.line, self.closed = None, threading.Event()

    def send(self, piece):
        if self.line is None or self.closed.is_set():
            self.line, self.closed = socket.create_connection(("127.0.0.1", self.server_port)), \
                threading.Event()
            threading.Thread(target=self.answers, args=(self.line, self.closed),
                             daemon=True).start()
        self.line.sendall(piece)

    def answers(self, line, closed):
        try:
            while piece := line.recv(1 << 16):
                self.client.sendall(piece)
        except OSError:
            pass
        closed.set()


def serve_for(port, life, serve, ready):
    """Listens on 127.0.0.1:port, says ready once it does, and hands each client to serve on a
    thread of its own until life seconds have passed."""
    listener = socket.create_server(("127.0.0.1", port))
    listener.settimeout(1)
    print(ready, flush=True)
    ends = time.monotonic() + life
    while time.monotonic() < ends:
        try:
            client, _ = listener.accept()
        except socket.timeout:
            continue
        threading.Thread(target=serve, args=(client,), daemon=True).start()
