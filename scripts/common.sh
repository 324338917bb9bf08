# Shared by run.sh, test.sh and bench.sh: package installation and the build.
set -euo pipefail

KUVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KUVO_BUILD="${KUVO_BUILD:-$KUVO_ROOT/build}"

kuvo_packages() {
  grep -vE '^\s*(#|$)' "$KUVO_ROOT/scripts/packages.txt"
}

kuvo_missing_packages() {
  local p
  for p in $(kuvo_packages); do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}

kuvo_install_packages() {
  local missing
  missing="$(kuvo_missing_packages)"
  if [ -z "$missing" ]; then
    echo "== all packages present"
    return
  fi
  echo "== installing:" $missing
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "Missing packages and no root rights: $missing" >&2; exit 1
    fi
  fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

kuvo_check_packages() {
  local missing
  missing="$(kuvo_missing_packages)"
  if [ -n "$missing" ]; then
    echo "These packages are still missing: $missing" >&2
    exit 1
  fi
  echo "== every listed package is installed"
}

kuvo_build() {
  local type="${1:-RelWithDebInfo}"
  echo "== configuring in $KUVO_BUILD ($type)"
  cmake -S "$KUVO_ROOT" -B "$KUVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DKUVO_WERROR=ON
  echo "== building"
  cmake --build "$KUVO_BUILD" --parallel "$(nproc)"
}
