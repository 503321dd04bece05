#!/usr/bin/env bash
# install-deps.sh [run] [test] [bench] [fuzz] [screenshot]: installs the Debian
# packages that building the program and the named uses need, only those
# missing ("run" when none is named). A second run finds nothing to do and
# never touches the network.
set -euo pipefail

# Building the editor and running it (on a virtual display when there is none).
RUN=(
  build-essential cmake ninja-build pkg-config ccache python3
  libsqlite3-dev zlib1g-dev libminizip-dev libpcre3-dev
  libtinyxml-dev libjsoncpp-dev
  libwxgtk3.2-dev libwxgtk-webview3.2-dev
  libcurl4-openssl-dev libglib2.0-dev
  libwebkit2gtk-4.0-dev libspeechd-dev
  libx11-dev libxcb1-dev libgdk-pixbuf-2.0-dev libfontconfig-dev
  xvfb xauth wget ca-certificates fonts-dejavu-core
)
# The readers' corpora, which tests and benchmarks both read.
CORPORA=(python3.11-doc libjs-bootstrap5 vim-runtime)
# The servers of the transfer tests and the upload benchmark
# (tests/transfer/servers.sh starts and stops them itself) and curl, which
# the benchmark uploads with beside the program.
SERVERS=(vsftpd openssh-server openssl apache2-bin apache2-utils curl)
# "make test": the test libraries, the test build's linker, the window
# manager, key sender and accessibility bus (which finds widgets) of the
# end-to-end tests, the corpora and the servers.
TEST=(
  libgtest-dev libgmock-dev
  openbox xdotool lld libatspi2.0-dev at-spi2-core dbus-daemon
  "${CORPORA[@]}" "${SERVERS[@]}"
)
# "make bench" times find in files against ripgrep and the quick search
# against fzf, a big page against two plain editors (xdotool types into
# them, on a bare display and under openbox) and uploads against curl;
# python3 writes the large site it measures; dbus-daemon gives the programs
# the session bus a desktop has.
BENCH=(libbenchmark-dev ripgrep fzf python3 scite geany xdotool openbox dbus-daemon "${CORPORA[@]}" "${SERVERS[@]}")
# "make fuzz" builds with clang, links libFuzzer from its runtime and the
# targets' shared helpers from the test support.
FUZZ=(clang libclang-rt-14-dev libgtest-dev libgmock-dev)
SCREENSHOT=(openbox)
# Packages whose install would start and enable a system service.
SERVICES=(vsftpd openssh-server)

PACKAGES=("${RUN[@]}")
for use in "${@:-run}"; do
  case "${use#--}" in
    run) ;;
    test) PACKAGES+=("${TEST[@]}") ;;
    bench) PACKAGES+=("${BENCH[@]}") ;;
    fuzz) PACKAGES+=("${FUZZ[@]}") ;;
    screenshot) PACKAGES+=("${SCREENSHOT[@]}") ;;
    *) echo "usage: $0 [run] [test] [bench] [fuzz] [screenshot]" >&2; exit 2 ;;
  esac
done

missing=()
for pkg in $(printf '%s\n' "${PACKAGES[@]}" | sort -u); do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "install-deps: missing packages: ${missing[*]}"
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  SUDO=(sudo)
fi

# A server package installed here must not start listening nor come back at
# boot: its start is refused during the install and its units are disabled
# afterwards. A machine's own policy file is left as it is.
services=()
for pkg in "${missing[@]}"; do
  [[ " ${SERVICES[*]} " == *" $pkg "* ]] && services+=("$pkg")
done
policy=/usr/sbin/policy-rc.d
own_policy=no
if [[ ${#services[@]} -gt 0 && ! -e $policy ]]; then
  printf '#!/bin/sh\nexit 101\n' | "${SUDO[@]}" tee "$policy" >/dev/null
  "${SUDO[@]}" chmod 755 "$policy"
  own_policy=yes
  trap '"${SUDO[@]}" rm -f "$policy"' EXIT
fi

export DEBIAN_FRONTEND=noninteractive
APT_OPTS=(-y -q --no-install-recommends -o DPkg::Lock::Timeout=600)
if ! "${SUDO[@]}" apt-get update -q -o DPkg::Lock::Timeout=600; then
  echo "install-deps: cannot reach the package archive; still missing: ${missing[*]}" >&2
  exit 1
fi
if ! "${SUDO[@]}" apt-get install "${APT_OPTS[@]}" "${missing[@]}"; then
  echo "install-deps: installing failed; still missing: ${missing[*]}" >&2
  exit 1
fi

for pkg in "${services[@]}"; do
  while read -r path; do
    unit=$(basename "$path")
    case "$path" in
      */systemd/system/*.service | */systemd/system/*.socket)
        "${SUDO[@]}" deb-systemd-helper disable "$unit" >/dev/null 2>&1 || true
        if [[ $own_policy == no && -d /run/systemd/system ]]; then
          "${SUDO[@]}" systemctl stop "$unit" >/dev/null 2>&1 || true
        fi
        ;;
      /etc/init.d/*)
        "${SUDO[@]}" update-rc.d "$unit" disable >/dev/null 2>&1 || true
        ;;
    esac
  done < <(dpkg-query -L "$pkg")
  echo "install-deps: $pkg is installed with its service disabled; the tests start their own servers."
done
