# shellcheck shell=bash
# Serves a folder on a free loopback port for the length of the calling
# script. Source it, then:
#
#   serve_site DIR     # sets SITE_URL (http://127.0.0.1:PORT) once it answers;
#                      # an EXIT trap stops the server by its process id
serve_site() {
  local dir=$1 port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
  python3 "$(dirname "${BASH_SOURCE[0]}")/serve-pages.py" "$dir" "$port" >/dev/null 2>&1 &
  SITE_SERVER_PID=$!
  trap 'kill "$SITE_SERVER_PID" 2>/dev/null || true' EXIT
  SITE_URL="http://127.0.0.1:$port"
  # The server answers once it listens.
  for _ in $(seq 100); do
    python3 -c "import urllib.request; urllib.request.urlopen('$SITE_URL/index.html')" 2>/dev/null && return 0
    sleep 0.1
  done
}
