#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite on SQLite and then on a
# private PostgreSQL cluster that this script starts and always stops.
source "$(dirname "$0")/common.sh"
kuvo_install_packages
kuvo_check_packages
kuvo_build

jobs="$(nproc)"
status=0

echo "== tests on SQLite"
KUVO_TEST_DB=sqlite ctest --test-dir "$KUVO_BUILD" --output-on-failure -j "$jobs" || status=1

pg_bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
if [ -z "$pg_bin" ]; then
  echo "PostgreSQL server binaries not found" >&2
  exit 1
fi

pg_root="$(mktemp -d /tmp/kuvo-pg.XXXXXX)"
chmod 0755 "$pg_root"
mkdir -p "$pg_root/data" "$pg_root/socket"
chown -R postgres:postgres "$pg_root"

as_postgres() {
  if [ "$(id -un)" = "postgres" ]; then "$@"
  elif [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"
  else sudo -u postgres "$@"; fi
}

pg_stop() {
  if [ -f "$pg_root/data/postmaster.pid" ]; then
    echo "== stopping PostgreSQL"
    as_postgres "$pg_bin/pg_ctl" -D "$pg_root/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$pg_root"
}
trap pg_stop EXIT

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

echo "== starting a private PostgreSQL cluster in $pg_root"
as_postgres "$pg_bin/initdb" -D "$pg_root/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
started=0
for port in $(seq $((54000 + RANDOM % 500)) 54999); do
  port_free "$port" || continue
  if as_postgres "$pg_bin/pg_ctl" -D "$pg_root/data" -l "$pg_root/server.log" -w -t 60 start \
       -o "-k $pg_root/socket -p $port -c listen_addresses=127.0.0.1 -c fsync=off \
           -c synchronous_commit=off -c full_page_writes=off -c max_connections=400" >/dev/null; then
    started=1
    break
  fi
done
if [ "$started" -ne 1 ]; then
  echo "PostgreSQL did not start" >&2
  cat "$pg_root/server.log" >&2 || true
  exit 1
fi
echo "== PostgreSQL listening on $pg_root/socket and 127.0.0.1:$port"

echo "== tests on PostgreSQL"
KUVO_TEST_DB=postgres KUVO_TEST_PG_SOCKET="$pg_root/socket" KUVO_TEST_PG_PORT="$port" \
  KUVO_TEST_PG_USER=postgres \
  ctest --test-dir "$KUVO_BUILD" --output-on-failure -j "$jobs" || status=1

exit "$status"
