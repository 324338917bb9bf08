#!/usr/bin/env bash
# Builds and runs the benchmarks (release build, SQLite).
source "$(dirname "$0")/common.sh"
kuvo_install_packages
KUVO_BUILD="$KUVO_ROOT/build-bench" kuvo_build Release
for b in "$KUVO_ROOT"/build-bench/bench/kuvo_bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
