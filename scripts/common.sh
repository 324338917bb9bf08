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

# A private PostgreSQL cluster for one run (test.sh, bench.sh): kuvo_pg_start sets KUVO_PG_SOCKET and
# KUVO_PG_PORT; the caller stops it with kuvo_pg_stop from its EXIT trap.
KUVO_PG_ROOT=""

kuvo_as_postgres() {
  if [ "$(id -un)" = "postgres" ]; then "$@"
  elif [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"
  else sudo -u postgres "$@"; fi
}

kuvo_pg_bin() {
  ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1
}

kuvo_pg_start() {
  local pg_bin port started=0
  pg_bin="$(kuvo_pg_bin)"
  if [ -z "$pg_bin" ]; then
    echo "PostgreSQL server binaries not found" >&2
    exit 1
  fi
  KUVO_PG_ROOT="$(mktemp -d /tmp/kuvo-pg.XXXXXX)"
  chmod 0755 "$KUVO_PG_ROOT"
  mkdir -p "$KUVO_PG_ROOT/data" "$KUVO_PG_ROOT/socket"
  chown -R postgres:postgres "$KUVO_PG_ROOT"
  echo "== starting a private PostgreSQL cluster in $KUVO_PG_ROOT"
  kuvo_as_postgres "$pg_bin/initdb" -D "$KUVO_PG_ROOT/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
  for port in $(seq $((54000 + RANDOM % 500)) 54999); do
    ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || continue
    if kuvo_as_postgres "$pg_bin/pg_ctl" -D "$KUVO_PG_ROOT/data" -l "$KUVO_PG_ROOT/server.log" -w -t 60 start \
         -o "-k $KUVO_PG_ROOT/socket -p $port -c listen_addresses=127.0.0.1 -c fsync=off \
             -c synchronous_commit=off -c full_page_writes=off -c max_connections=400" >/dev/null; then
      started=1
      break
    fi
  done
  if [ "$started" -ne 1 ]; then
    echo "PostgreSQL did not start" >&2
    cat "$KUVO_PG_ROOT/server.log" >&2 || true
    exit 1
  fi
  KUVO_PG_SOCKET="$KUVO_PG_ROOT/socket"
  KUVO_PG_PORT="$port"
  echo "== PostgreSQL listening on $KUVO_PG_SOCKET and 127.0.0.1:$KUVO_PG_PORT"
}

kuvo_pg_stop() {
  [ -n "$KUVO_PG_ROOT" ] || return 0
  if [ -f "$KUVO_PG_ROOT/data/postmaster.pid" ]; then
    echo "== stopping PostgreSQL"
    kuvo_as_postgres "$(kuvo_pg_bin)/pg_ctl" -D "$KUVO_PG_ROOT/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$KUVO_PG_ROOT"
  KUVO_PG_ROOT=""
}

# kuvo_bench_smoke <engine label>: every benchmark program of the build once, one round each
# (KUVO_BENCH_SMOKE), on the engine the caller's environment names; 1 when one fails or stops.
kuvo_bench_smoke() {
  local label="$1" b rc=0 start one
  start=$SECONDS
  for b in "$KUVO_BUILD"/bench/kuvo_bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    one=$SECONDS
    if ! KUVO_BENCH_SMOKE=1 "$b" --benchmark_format=console >"$KUVO_BUILD/bench/$(basename "$b").smoke.log" 2>&1; then
      echo "benchmark $(basename "$b") failed on $label:" >&2
      tail -n 20 "$KUVO_BUILD/bench/$(basename "$b").smoke.log" >&2
      rc=1
    fi
    echo "   $(basename "$b"): $((SECONDS - one)) s"
  done
  echo "== benchmarks' smoke run on $label: $((SECONDS - start)) s"
  return "$rc"
}
