#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on its embedded SQLite database.
source "$(dirname "$0")/common.sh"
kuvo_install_packages
kuvo_build
export KUVO_HOME="${KUVO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/kuvo-construccion}"
mkdir -p "$KUVO_HOME"
echo "== starting kuvo (program folder $KUVO_HOME)"
exec "$KUVO_BUILD/src/app/kuvo" "$@"
