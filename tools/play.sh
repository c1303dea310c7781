#!/usr/bin/env bash
# play.sh BIN_DIR [game options]: runs the game with a local server that lasts as long as the game.
set -euo pipefail

bin=$1
shift
data=${XDG_DATA_HOME:-$HOME/.local/share}/idle-rpg
(umask 077 && mkdir -p "$data")

server=
trap '[[ -z $server ]] || { kill "$server" 2>/dev/null && wait "$server" || true; }' EXIT
# Starts the server on the port and reads where it listens into $greeting.
start_server() {
  exec 3< <(exec "$bin/game-server" --listen "127.0.0.1:$1" --db "$data/server.sqlite")
  server=$!
  read -r -t 30 greeting <&3
}

# The port the game looks at by default or, when something else has it, any free one.
port=18470
if (: </dev/tcp/127.0.0.1/$port) 2>/dev/null || ! start_server $port; then
  if ! start_server 0; then
    echo "The local game server did not start." >&2
    exit 1
  fi
fi

"$bin/game" --server "${greeting#listening on }" "$@"
