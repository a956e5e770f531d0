# The section of tools/soak that crowds the game's built-in content server from another program.

# hold_connections ADDRESS SILENT STALLED [TRICKLING]: opens that many connections to HOST:PORT, says nothing on the
# silent ones and half a request on the others, of which the trickling ones then send a byte every 4 s; prints "open",
# and prints "closed" once the server has closed every one.
hold_connections() {
  local connection connections=() open i tick
  local -A trickles=()
  trap '' PIPE # a byte may go to a connection that the server has just closed
  for ((i = 0; i < $2 + $3 + ${4:-0}; ++i)); do
    exec {connection}<>"/dev/tcp/${1%:*}/${1##*:}" || return 1
    connections+=("$connection")
    ((i < $2)) || printf 'GET /remote-config.json HTTP/1.1\r\nHost: %s\r\n' "$1" >&"$connection"
    ((i < $2 + $3)) || trickles[$connection]=1
  done
  echo open
  # The server answers none of them, so one that has something to read has been closed.
  for ((tick = 0; ${#connections[@]}; ++tick)); do
    open=()
    for connection in "${connections[@]}"; do
      if read -r -t 0 -u "$connection"; then
        exec {connection}<&-
      else
        open+=("$connection")
        ((tick % 40 || !${trickles[$connection]:-0})) || printf x >&"$connection" 2>/dev/null || :
      fi
    done
    connections=("${open[@]}")
    sleep 0.1
  done
  echo closed
}

# as_stranger FUNCTION ARGUMENTS...: runs a function of this file as another user of this machine (made when absent)
# when the soak runs as root, and as this user otherwise.
as_stranger() {
  if ((EUID)); then
    "$@"
    return
  fi
  id tumbleneighbour &>/dev/null || useradd -m tumbleneighbour 2>/dev/null || id tumbleneighbour >/dev/null || return 1
  runuser -u tumbleneighbour -- bash -c "$(declare -f "$1")"$'\n''"$@"' bash "$@"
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

# open_display: starts an X server of the section's own, whose process $display is. The section's trap must end it.
open_display() {
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  display=$!
}

# await_display: waits for the server that open_display started, and prints its name.
await_display() {
  await_line '^[0-9]' "$work/display" >/dev/null || fail "Xvfb did not start"
  echo ":$(<"$work/display")"
}

idle() {
  local silent=${size:-50} stalled=5 trickling=$((${size:-50} * 2)) port since status booted closing closed
  local crowd="$silent silent, $stalled stalled and $((trickling * 2)) trickling connections"
  open_display
  trap 'kill $display ${game:-} ${neighbour:-} ${stranger:-} ${closing:-} 2>/dev/null; wait; rm -rf "$work"' EXIT
  DISPLAY=$(await_display)
  export DISPLAY

  mkdir -p "$data"
  : >"$data/events.jsonl"
  SDL_AUDIODRIVER=dummy "$bin/tumble-trek" --data-dir "$data" 2>"$work/errors" &
  game=$!
  port=$(listening_port $game) || fail "the game did not start its content server: $(<"$work/errors")"
  since=${EPOCHREALTIME/./}
  hold_connections "127.0.0.1:$port" "$silent" $stalled "$trickling" >"$work/neighbour" &
  neighbour=$!
  as_stranger hold_connections "127.0.0.1:$port" 0 0 "$trickling" >"$work/stranger" &
  stranger=$!
  await_line open "$work/neighbour" >/dev/null && await_line open "$work/stranger" >/dev/null ||
    fail "could not connect to the content server"
  # The boot asks for its master data after a fixed pause of two seconds, so these come first.
  ((${EPOCHREALTIME/./} - since < 1000000)) || fail "the server took more than a second to take $crowd"

  # Timed apart, as either may come first.
  {
    await_line closed "$work/neighbour" >/dev/null && await_line closed "$work/stranger" >/dev/null &&
      echo $(((${EPOCHREALTIME/./} - since) / 1000))
  } >"$work/closed" &
  closing=$!
  await_line '"Connect"' "$data/events.jsonl" >/dev/null ||
    fail "the boot did not get its master data beside $crowd: $(<"$work/errors")"
  booted=$(((${EPOCHREALTIME/./} - since) / 1000))
  wait $closing || fail "the server left connections open"
  closed=$(<"$work/closed")
  # Each may take the server's patience of 5 s from its start, and they all started in the first second.
  ((closed < 7000)) || fail "the server took $closed ms to close $crowd"
  kill -TERM $game
  status=0
  wait $game || status=$?
  ((status == 0)) && [[ ! -s $work/errors ]] || fail "the game ended with status $status: $(<"$work/errors")"
  echo "booted in $booted ms beside $crowd, which the server closed within $closed ms"
}
