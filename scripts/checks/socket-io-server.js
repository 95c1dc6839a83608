// The peer of the socket-io-server check. Prints its address, then does what the client asks.
const http = require("http").createServer();
const io = new (require("socket.io").Server)(http, { pingInterval: 100, pingTimeout: 1000 });

io.use((socket, next) =>
    next(socket.handshake.auth.token === "right" ? undefined : new Error("not let in")));

io.on("connection", (socket) => {
    socket.on("echo", (value) => socket.emit("echo", value));
    socket.on("send away", () => socket.disconnect());
    socket.on("drop the line", () => socket.conn.transport.socket.terminate());
    socket.on("stop pinging", () => (socket.conn.sendPacket = socket.conn.onClose = () => {}));
    socket.on("tell after three pongs", () => {
        let pongs = 0;
        socket.conn.on("packet", ({ type }) => {
            if (type === "pong" && ++pongs === 3) socket.emit("pinged");
        });
    });
});

http.listen(0, "127.0.0.1", () => console.log(`http://127.0.0.1:${http.address().port}/`));
