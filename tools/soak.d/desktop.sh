# The section of tools/soak that crowds the game's built-in content server from another program.

# hold_connections ADDRESS SILENT STALLED: opens that many connections to HOST:PORT, says nothing on the silent ones and
# half a request on the others, prints "open", and prints "closed" once the server has closed every one.
hold_connections() {
  local connection connections=() i
  for ((i = 0; i < $2 + $3; ++i)); do
    exec {connection}<>"/dev/tcp/${1%:*}/${1##*:}" || return 1
    connections+=("$connection")
    ((i < $2)) || printf 'GET /remote-config.json HTTP/1.1\r\nHost: %s\r\n' "$1" >&"$connection"
  done
  echo open
  for connection in "${connections[@]}"; do cat <&"$connection" >/dev/null; done
  echo closed
}

# listening_port PID: the loopback port on which that process listens, once it does.
listening_port() {
  local sockets hex
  for _ in {1..1000}; do
    sockets=$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n' | paste -sd ' ')
    # Listening is state 0A; the address is in hex, 0100007F being 127.0.0.1.
    hex=$(awk -v sockets=" $sockets " '$4 == "0A" && $2 ~ /^0100007F:/ && index(sockets, " " $10 " ") {
      print substr($2, 10); exit }' /proc/net/tcp)
    [[ -z $hex ]] || {
      echo $((16#$hex))
      return
    }
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.005
  done
  return 1
}

idle() {
  local silent=${size:-50} stalled=5 port since status
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  display=$!
  trap 'kill $display ${game:-} ${neighbour:-} 2>/dev/null; wait; rm -rf "$work"' EXIT
  await_line '^[0-9]' "$work/display" >/dev/null || fail "Xvfb did not start"

  mkdir -p "$data"
  : >"$data/events.jsonl"
  DISPLAY=:$(<"$work/display") SDL_AUDIODRIVER=dummy "$bin/tumble-trek" --data-dir "$data" 2>"$work/errors" &
  game=$!
  port=$(listening_port $game) || fail "the game did not start its content server: $(<"$work/errors")"
  since=${EPOCHREALTIME/./}
  hold_connections "127.0.0.1:$port" "$silent" $stalled >"$work/neighbour" &
  neighbour=$!
  await_line open "$work/neighbour" >/dev/null || fail "could not connect to the content server"
  # The boot asks for its master data after a fixed pause of two seconds, so these come first.
  ((${EPOCHREALTIME/./} - since < 1000000)) || fail "the server took more than a second to take $silent connections"

  await_line '"Connect"' "$data/events.jsonl" >/dev/null ||
    fail "the boot did not get its master data beside $silent idle connections: $(<"$work/errors")"
  await_line closed "$work/neighbour" >/dev/null || fail "the server left idle connections open"
  local closed=$(((${EPOCHREALTIME/./} - since) / 1000))
  kill -TERM $game
  status=0
  wait $game || status=$?
  ((status == 0)) && [[ ! -s $work/errors ]] || fail "the game ended with status $status: $(<"$work/errors")"
  echo "booted beside $silent silent and $stalled stalled connections, which the server closed within $closed ms"
}
