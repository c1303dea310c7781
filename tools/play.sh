#!/usr/bin/env bash
# play.sh BIN_DIR [game options]: runs the game with a local server that lasts as long as the game.
set -euo pipefail

bin=$1
shift
data=${XDG_DATA_HOME:-$HOME/.local/share}/idle-rpg
(umask 077 && mkdir -p "$data")

# The port the game looks at by default or, when something else is there already, any free one.
port=18470
if (: </dev/tcp/127.0.0.1/$port) 2>/dev/null; then port=0; fi

exec 3< <(exec "$bin/game-server" --listen "127.0.0.1:$port" --db "$data/server.sqlite")
server=$!
trap 'kill "$server" 2>/dev/null && wait "$server" || true' EXIT
if ! read -r -t 30 greeting <&3; then
  echo "The local game server did not start." >&2
  exit 1
fi

"$bin/game" --server "${greeting#listening on }" "$@"
