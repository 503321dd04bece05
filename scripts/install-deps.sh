#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
# A second run finds nothing to do and never touches the network.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev zlib1g-dev libminizip-dev libpcre3-dev
  libtinyxml-dev libjsoncpp-dev
  libwxgtk3.2-dev libwxgtk-webview3.2-dev
  libcurl4-openssl-dev libglib2.0-dev
  libwebkit2gtk-4.0-dev libspeechd-dev
  libx11-dev libgdk-pixbuf-2.0-dev libfontconfig-dev
  xvfb xauth wget python3
  xdotool openbox
  fonts-dejavu-core
  python3.11-doc libjs-bootstrap5 vim-runtime
  vsftpd openssh-server openssl
  apache2-bin apache2-utils curl ca-certificates
)

# "make fuzz" builds with clang and links libFuzzer from its runtime.
if [[ "${1:-}" == "--fuzz" ]]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi
# "make bench" times find in files against ripgrep, and a big page against
# two plain editors.
if [[ "${1:-}" == "--bench" ]]; then
  PACKAGES+=(ripgrep scite geany)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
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
