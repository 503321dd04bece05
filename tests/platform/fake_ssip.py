# A stand-in for the speech service on a unix socket: it answers every SSIP
# command with success and writes each command, and each text it was asked
# to say (unescaped as the service does), as one JSON line to the log.
import json
import os
import socket
import sys
import threading

path, log = sys.argv[1], sys.argv[2]
lock = threading.Lock()


def record(entry):
    with lock, open(log, "a", encoding="utf-8") as out:
        out.write(json.dumps(entry) + "\n")


def unescape(text):
    if text.startswith(b".."):
        text = text[1:]
    return text.replace(b"\r\n..", b"\r\n.")


def serve(conn):
    buf, data, message = b"", False, 0
    with conn:
        while True:
            chunk = conn.recv(65536)
            if not chunk:
                return
            buf += chunk
            while True:
                if data:
                    end = buf.find(b"\r\n.\r\n")
                    if end < 0:
                        break
                    message += 1
                    record({"speak": unescape(buf[:end]).decode("utf-8")})
                    buf, data = buf[end + 5:], False
                    conn.sendall(b"225-%d\r\n225 OK MESSAGE QUEUED\r\n" % message)
                    continue
                end = buf.find(b"\r\n")
                if end < 0:
                    break
                line, buf = buf[:end].decode("utf-8"), buf[end + 2:]
                record({"command": line})
                if line.upper() == "SPEAK":
                    data = True
                    conn.sendall(b"230 OK RECEIVING DATA\r\n")
                else:
                    conn.sendall(b"200 OK\r\n")


server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(8)
print("listening", flush=True)
while True:
    connection, _ = server.accept()
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
