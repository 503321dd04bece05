#!/usr/bin/env bash
# Starts and stops the transfer test servers on 127.0.0.1:
#   servers.sh start <state folder>   writes <state folder>/servers.env
#   servers.sh stop <state folder>
# Two vsftpd (plain with explicit TLS, and implicit TLS), OpenSSH's sshd for
# SFTP and Apache with WebDAV over HTTP and HTTPS, all as one throwaway user
# whose home is the servers' shared root. Servers are stopped by process id.
set -euo pipefail

ACTION=${1:-}
STATE=${2:-}
if [[ -z "$ACTION" || -z "$STATE" ]]; then
  echo "usage: $0 start|stop <state folder>" >&2
  exit 2
fi

if [[ $(id -u) -ne 0 ]]; then
  exec sudo -n "$0" "$@"
fi

APACHE_MODULES=/usr/lib/apache2/modules

require() {
  for program in "$@"; do
    if [[ ! -x "$program" ]]; then
      echo "servers.sh: $program is missing; run scripts/install-deps.sh" >&2
      exit 1
    fi
  done
}

free_ports() {
  python3 - "$1" <<'PY'
import socket, sys
socks = []
for _ in range(int(sys.argv[1])):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    socks.append(s)
print(" ".join(str(s.getsockname()[1]) for s in socks))
PY
}

# A run of free ports for passive data connections, below the ports the
# system hands out to outgoing connections: a client's closed connection
# holds its port for a minute, and after a few thousand uploads too many of a
# range among them were held for vsftpd to find one in ten tries.
free_range() {
  python3 - <<'PY'
import random, socket
try:
    low = int(open("/proc/sys/net/ipv4/ip_local_port_range").read().split()[0])
except (OSError, ValueError, IndexError):
    low = 0
first, last = (10000, low - 200) if low > 12000 else (20000, 59000)
for _ in range(200):
    base = random.randint(first, last)
    socks = []
    try:
        for p in range(base, base + 200):
            s = socket.socket()
            s.bind(("127.0.0.1", p))
            socks.append(s)
        print(base, base + 199)
        break
    except OSError:
        pass
    finally:
        for s in socks:
            s.close()
PY
}

start_in_group() {
  local log=$1; shift
  setsid "$@" >"$log" 2>&1 </dev/null &
  echo $!
}

write_vsftpd_conf() {
  local conf=$1 port=$2 implicit=$3
  cat >"$conf" <<CONF
listen=YES
listen_ipv6=NO
background=NO
listen_address=127.0.0.1
listen_port=$port
anonymous_enable=NO
local_enable=YES
write_enable=YES
local_umask=022
chroot_local_user=NO
pasv_enable=YES
pasv_address=127.0.0.1
pasv_min_port=$PASV_MIN
pasv_max_port=$PASV_MAX
port_enable=YES
connect_from_port_20=NO
max_clients=0
max_per_ip=0
pam_service_name=vsftpd
userlist_enable=NO
seccomp_sandbox=NO
secure_chroot_dir=$STATE/empty
ssl_enable=YES
implicit_ssl=$implicit
rsa_cert_file=$STATE/cert.pem
rsa_private_key_file=$STATE/key.pem
force_local_logins_ssl=$implicit
force_local_data_ssl=$implicit
require_ssl_reuse=NO
ssl_ciphers=HIGH
xferlog_enable=YES
xferlog_std_format=NO
log_ftp_protocol=YES
vsftpd_log_file=$STATE/vsftpd-$port.log
syslog_enable=NO
CONF
}

write_sshd_conf() {
  cat >"$STATE/sshd_config" <<CONF
Port $SFTP_PORT
ListenAddress 127.0.0.1
HostKey $STATE/ssh_host_ed25519_key
PidFile $STATE/sshd.pid
StrictModes no
PasswordAuthentication yes
KbdInteractiveAuthentication yes
PubkeyAuthentication no
UsePAM yes
AllowUsers $USER_NAME
Subsystem sftp internal-sftp
LogLevel VERBOSE
MaxStartups 100:30:200
CONF
}

write_apache_conf() {
  cat >"$STATE/apache.conf" <<CONF
ServerRoot "$STATE"
ServerName 127.0.0.1
LoadModule mpm_event_module $APACHE_MODULES/mod_mpm_event.so
LoadModule authn_core_module $APACHE_MODULES/mod_authn_core.so
LoadModule authz_core_module $APACHE_MODULES/mod_authz_core.so
LoadModule auth_basic_module $APACHE_MODULES/mod_auth_basic.so
LoadModule authn_file_module $APACHE_MODULES/mod_authn_file.so
LoadModule authz_user_module $APACHE_MODULES/mod_authz_user.so
LoadModule dav_module $APACHE_MODULES/mod_dav.so
LoadModule dav_fs_module $APACHE_MODULES/mod_dav_fs.so
LoadModule ssl_module $APACHE_MODULES/mod_ssl.so
User $USER_NAME
Group $USER_NAME
Listen 127.0.0.1:$HTTP_PORT
Listen 127.0.0.1:$HTTPS_PORT https
PidFile $STATE/apache-run/apache.pid
DefaultRuntimeDir $STATE/apache-run
Mutex file:$STATE/apache-run default
ErrorLog $STATE/apache-error.log
LogLevel warn
DavLockDB $STATE/apache-run/davlock
DocumentRoot "$HOME_DIR"
<Directory "/">
  Require all denied
  AllowOverride None
</Directory>
<Directory "$HOME_DIR">
  Dav On
  Options None
  AuthType Basic
  AuthName "transfer tests"
  AuthUserFile $STATE/htpasswd
  Require valid-user
</Directory>
<VirtualHost 127.0.0.1:$HTTPS_PORT>
  SSLEngine on
  SSLCertificateFile $STATE/cert.pem
  SSLCertificateKeyFile $STATE/key.pem
</VirtualHost>
CONF
}

start() {
  require /usr/sbin/vsftpd /usr/sbin/sshd /usr/sbin/apache2 /usr/bin/htpasswd /usr/bin/openssl /usr/bin/ssh-keygen \
    /usr/sbin/chpasswd /usr/sbin/useradd
  stop
  # Logs and keys of an earlier run go.
  rm -rf -- "$STATE"
  mkdir -p "$STATE"
  chmod 755 "$STATE"
  mkdir -p "$STATE/empty" "$STATE/apache-run"

  USER_NAME="lwt$(openssl rand -hex 4)"
  HOME_DIR=$(mktemp -d /tmp/lw-transfer-home.XXXXXX)
  chmod 755 "$HOME_DIR"
  useradd --no-create-home --home-dir "$HOME_DIR" --shell /bin/bash --user-group "$USER_NAME"
  chown "$USER_NAME:$USER_NAME" "$HOME_DIR" "$STATE/apache-run"
  echo "$USER_NAME" >"$STATE/user"
  echo "$HOME_DIR" >"$STATE/home"

  umask 077
  openssl rand -hex 16 | tr -d '\n' >"$STATE/password"
  chmod 644 "$STATE/password"
  { printf '%s:' "$USER_NAME"; cat "$STATE/password"; echo; } | chpasswd
  cat "$STATE/password" | htpasswd -i -c -B "$STATE/htpasswd" "$USER_NAME" 2>/dev/null
  chmod 644 "$STATE/htpasswd"
  umask 022

  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" \
    -keyout "$STATE/key.pem" -out "$STATE/cert.pem" 2>/dev/null
  chmod 600 "$STATE/key.pem"
  ssh-keygen -q -t ed25519 -N "" -f "$STATE/ssh_host_ed25519_key"

  read -r FTP_PORT FTPS_PORT SFTP_PORT HTTP_PORT HTTPS_PORT < <(free_ports 5)
  read -r PASV_MIN PASV_MAX < <(free_range)

  write_vsftpd_conf "$STATE/vsftpd-plain.conf" "$FTP_PORT" NO
  write_vsftpd_conf "$STATE/vsftpd-implicit.conf" "$FTPS_PORT" YES
  write_sshd_conf
  write_apache_conf
  mkdir -p /run/sshd

  start_in_group "$STATE/vsftpd-plain.out" /usr/sbin/vsftpd "$STATE/vsftpd-plain.conf" >"$STATE/vsftpd-plain.pid"
  start_in_group "$STATE/vsftpd-implicit.out" /usr/sbin/vsftpd "$STATE/vsftpd-implicit.conf" >"$STATE/vsftpd-implicit.pid"
  start_in_group "$STATE/sshd.log" /usr/sbin/sshd -D -e -f "$STATE/sshd_config" >"$STATE/sshd.group"
  start_in_group "$STATE/apache.out" /usr/sbin/apache2 -f "$STATE/apache.conf" -DFOREGROUND >"$STATE/apache.group"

  for port in "$FTP_PORT" "$FTPS_PORT" "$SFTP_PORT" "$HTTP_PORT" "$HTTPS_PORT"; do
    if ! wait_for_port "$port"; then
      echo "servers.sh: nothing answers on port $port" >&2
      tail -n 20 "$STATE"/*.out "$STATE/sshd.log" "$STATE/apache-error.log" 2>/dev/null >&2 || true
      stop
      exit 1
    fi
  done

  local hostkey fingerprint
  hostkey=$(cut -d' ' -f1,2 "$STATE/ssh_host_ed25519_key.pub")
  fingerprint=$(ssh-keygen -l -E sha256 -f "$STATE/ssh_host_ed25519_key.pub" | cut -d' ' -f2)
  cat >"$STATE/servers.env.tmp" <<ENV
LW_FTP_PORT=$FTP_PORT
LW_FTPS_PORT=$FTPS_PORT
LW_SFTP_PORT=$SFTP_PORT
LW_HTTP_PORT=$HTTP_PORT
LW_HTTPS_PORT=$HTTPS_PORT
LW_USER=$USER_NAME
LW_PASSWORD_FILE=$STATE/password
LW_CERT=$STATE/cert.pem
LW_HOME=$HOME_DIR
LW_HOSTKEY=$hostkey
LW_HOSTKEY_FINGERPRINT=$fingerprint
LW_FTP_LOG=$STATE/vsftpd-$FTP_PORT.log
LW_FTPS_LOG=$STATE/vsftpd-$FTPS_PORT.log
LW_SSHD_LOG=$STATE/sshd.log
ENV
  chmod 644 "$STATE/servers.env.tmp" "$STATE"/*.log 2>/dev/null || true
  mv "$STATE/servers.env.tmp" "$STATE/servers.env"
}

wait_for_port() {
  python3 - "$1" <<'PY'
import socket, sys, time
for _ in range(100):
    try:
        socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=1).close()
        sys.exit(0)
    except OSError:
        time.sleep(0.1)
sys.exit(1)
PY
}

stop_group() {
  local file=$1
  [[ -f "$file" ]] || return 0
  local pid
  pid=$(cat "$file")
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM -- "-$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$pid" 2>/dev/null || true
  fi
  rm -f "$file"
}

stop() {
  for name in vsftpd-plain.pid vsftpd-implicit.pid sshd.group apache.group; do
    stop_group "$STATE/$name"
  done
  if [[ -f "$STATE/user" ]]; then
    local user
    user=$(cat "$STATE/user")
    if id "$user" >/dev/null 2>&1; then
      # Sessions the servers started for the user, each by its id.
      for pid in $(ps -o pid= -u "$user" 2>/dev/null); do
        kill -KILL "$pid" 2>/dev/null || true
      done
      userdel -f "$user" 2>/dev/null || true
      getent group "$user" >/dev/null && groupdel "$user" 2>/dev/null || true
    fi
    rm -f "$STATE/user"
  fi
  if [[ -f "$STATE/home" ]]; then
    rm -rf -- "$(cat "$STATE/home")"
    rm -f "$STATE/home"
  fi
  rm -f "$STATE/servers.env" "$STATE/password" "$STATE/htpasswd"
}

case "$ACTION" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop <state folder>" >&2; exit 2 ;;
esac
