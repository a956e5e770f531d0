# The sections of tools/soak that trouble the save and the download.

drill() { "$bin/tumble-drill" --data-dir "$data" "$@"; }

master_checksum() { sql $'\n.dump' | grep '^INSERT INTO' | grep -v '^INSERT INTO "\?player_' | sort | cksum; }

# A whole first start, whose stored masters are what every later one is held against.
start_afresh() {
  rm -rf "$data"
  drill --saves "$1" >/dev/null || fail "a first start failed"
  good_master=$(master_checksum)
}

# expect_whole_save WHEN LEAST_COINS: the game starts, and finds all that it had stored.
expect_whole_save() {
  local coins
  coins=$(drill) || fail "$1: the next start failed"
  ((coins >= $2)) || fail "$1: $2 coins were saved, $coins are left"
  [[ $(sql 'PRAGMA integrity_check;') == ok ]] || fail "$1: the database is damaged"
  [[ $(sql "SELECT count(*) FROM player_info, player_skin WHERE current_stage_num > 0 AND player_name != '0'
            AND skin_id = player_skin_id;") == 1 ]] || fail "$1: the player's record is incomplete"
  [[ $(master_checksum) == "$good_master" ]] || fail "$1: the stored master is not whole"
}

payloads() { drill --payloads "${size:-100000}" --seed "$seed"; }

microseconds() {
  local start=${EPOCHREALTIME/./}
  "$@" >/dev/null
  echo $((${EPOCHREALTIME/./} - start))
}

# kill_within MICROSECONDS COMMAND...: the command's output is left in $work/out.
kill_within() {
  local delay=$((loading + (RANDOM << 15 | RANDOM) % $1)) status=0
  timeout --foreground --signal KILL "${delay}e-6" "${@:2}" --data-dir "$data" >"$work/out" || status=$?
  ((status == 137 || status == 124)) || fail "$2 ended by itself with status $status"
  [[ ! -e $data/tmp.png-journal ]] || ((++mid_write))
}

stored_coins() { sql 'SELECT coin FROM player_info;'; }
stored_level() { sql 'SELECT current_stage_num FROM player_info;'; }

kill_boot() {
  kill_within "$boot" "$bin/tumble-drill" --saves 1000000
  local saved
  saved=$(tail -n 1 "$work/out")
  expect_whole_save "$1" "${saved:-$2}"
}

kill_first_start() {
  rm -rf "$data"
  kill_boot "killed in a first start" 0
}

kill_master_rewrite() {
  # The old master differs in an early and a late table, so that half a rewrite would show.
  sql 'UPDATE player_info SET game_version = 0; DELETE FROM word WHERE id = 1; DELETE FROM skin WHERE id = 1;'
  kill_boot "killed in a master rewrite" "$(stored_coins)"
}

# The good player buys nothing, so neither the balance nor the level may ever fall.
kill_play() {
  local coins level race
  coins=$(stored_coins)
  level=$(stored_level)
  kill_within "$play" "$bin/tumble-autoplay" --races 1000000 --style good --seed $RANDOM
  race=$(tail -n 1 "$work/out")
  if [[ $race =~ \"level\":([0-9]+).*\"result\":\"([a-z]+).*\"coins\":([0-9]+) ]]; then
    level=${BASH_REMATCH[1]} coins=${BASH_REMATCH[3]}
    [[ ${BASH_REMATCH[2]} != win ]] || ((++level))
    ((++after_race))
  fi
  expect_whole_save "killed in play" "$coins"
  (($(stored_level) >= level)) || fail "killed in play: level $level was lost"
}

# The signals that ask the game in its window to end, each of which it must answer with its last save.
ending_signals=(HUP INT TERM)

# signal_game N: ends the game in a window by the N-th signal in turn, once it has booted or at a random moment of its
# boot. Once it has booted, a change that another program then makes to the save must be undone by the last save.
signal_game() {
  local signal=${ending_signals[$1 % ${#ending_signals[@]}]} coins booted status=0 moment
  coins=$(stored_coins)
  booted=$(grep -c '"Connect"' "$data/events.jsonl" 2>/dev/null || :)
  # A command in the background of a script would ignore SIGINT, and so would the game.
  SDL_AUDIODRIVER=dummy env --default-signal=INT "$bin/tumble-trek" --data-dir "$data" 2>"$work/errors" &
  game=$!
  # Before its window, the game has not yet said what a signal means to it, and has stored nothing.
  timeout 60 xdotool search --sync --onlyvisible --pid $game >/dev/null ||
    fail "the game opened no window: $(<"$work/errors")"
  if (($1 % 2 == 0)); then
    moment="once booted"
    for _ in {1..600}; do
      (($(grep -c '"Connect"' "$data/events.jsonl" 2>/dev/null || :) > ${booted:-0})) && break
      kill -0 $game 2>/dev/null || break
      sleep 0.1
    done
    sql 'UPDATE player_info SET coin = coin + 1000;'
  else
    moment="in its boot"
    sleep "$(((RANDOM << 15 | RANDOM) % window_boot))e-6"
  fi
  kill -"$signal" $game
  for _ in {1..600}; do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
  done
  kill -0 $game 2>/dev/null && fail "SIG$signal $moment: the game did not end within a minute"
  wait $game || status=$?
  game=''
  ((status == 0)) && [[ ! -s $work/errors ]] || fail "SIG$signal $moment: status $status: $(<"$work/errors")"
  [[ $moment != "once booted" || $(stored_coins) == "$coins" ]] || fail "SIG$signal $moment: no last save"
  expect_whole_save "SIG$signal $moment" "$coins"
  ((++signalled))
}

kills() {
  local phases=(kill_first_start kill_master_rewrite kill_play signal_game) count=${size:-1000}
  local mid_write=0 after_race=0 signalled=0 loading boot play window_boot i
  open_display
  trap 'kill $display ${game:-} 2>/dev/null; wait; rm -rf "$work"' EXIT
  DISPLAY=$(await_display)
  export DISPLAY
  # Nothing is written while the program is still being loaded, so no kill is spent on that.
  loading=$(($(microseconds drill --version) / 2))
  boot=$(microseconds drill --saves 10)
  play=$(microseconds "$bin/tumble-autoplay" --races 3 --data-dir "$data")
  # After its window has opened, a boot in real time takes some seconds more.
  window_boot=4000000
  start_afresh 0
  for ((i = 0; i < count; ++i)); do "${phases[i % ${#phases[@]}]}" $((i / ${#phases[@]})); done
  echo "$((count - signalled)) kills, $mid_write of them inside a transaction, $after_race after a finished race;" \
    "$signalled ends by SIGHUP, SIGINT and SIGTERM in a window"
}

# expect_whole_events WHEN: every line of the event log and of its older file is one JSON object.
expect_whole_events() {
  local file broken
  for file in "$data/events.jsonl" "$data/events.old.jsonl"; do
    [[ -e $file ]] || continue
    broken=$(jq -nRr '[inputs] | to_entries[] | select(((.value | fromjson? | type) // "none") != "object")
                      | "line \(.key + 1): \(.value[:100])"' "$file" | head -n 1)
    [[ -z $broken ]] || fail "$1: ${file##*/} holds more or less than one event in $broken"
  done
}

# expect_causes WHEN [CAUSE]: each save that failed names what the library said (that the disk is full), not a
# rollback that came after it.
expect_causes() {
  ! grep 'could not be saved' "$work/errors" | grep -vqF "(${2:-database or disk is full})" ||
    fail "$1: a failed save names another cause: $(grep -m 1 'could not be saved' "$work/errors")"
}

# Leaves that many 4 KiB pages free.
fill_disk() {
  cat /dev/zero >"$disk/filler" 2>/dev/null || true
  truncate --size "-$(($1 * 4))K" "$disk/filler"
}

disk() {
  # A small file system of its own, which only this process sees.
  if [[ -z ${SOAK_HAS_OWN_MOUNTS:-} ]]; then
    # Root needs no user namespace for that, and gets none in a chroot.
    local own=(unshare --mount)
    ((EUID == 0)) || own+=(--map-root-user)
    local refusal
    refusal=$("${own[@]}" mount -t tmpfs none "$work" 2>&1) ||
      skip "this machine gives the soak no file system of its own (${own[*]}: ${refusal//$'\n'/; })"
    SOAK_HAS_OWN_MOUNTS=1 "${own[@]}" "$self" --build "$bin" --size "${size:-100}" --seed "$seed" disk
    return
  fi
  local disk=$work/disk data=$work/disk/data coins status refused=0 i
  mkdir "$disk"
  mount -t tmpfs -o size=2m none "$disk"
  trap 'umount "$work/disk"; rm -rf "$work"' EXIT

  start_afresh 7
  for ((i = 0; i < size; ++i)); do
    if ((i % 4 == 3)); then
      rm -rf "$data"
      coins=0
    else
      sql 'UPDATE player_info SET game_version = 0; DELETE FROM word WHERE id = 1;'
      coins=$(stored_coins)
    fi
    fill_disk $((i < 4 ? 0 : RANDOM % 48))
    status=0
    drill --saves 3 >/dev/null 2>"$work/errors" || status=$?
    # A player who has a save can go on playing. A first start may have to give up, but says why.
    if ((status != 0)); then
      ((status == 1 && i % 4 == 3)) && grep -qF "$data" "$work/errors" || fail "full disk: $(<"$work/errors")"
      ((++refused))
    fi
    rm "$disk/filler"
    expect_causes "full disk"
    expect_whole_events "full disk"
    expect_whole_save "full disk" "$coins"
  done

  # As many starts again whose first event meets the full disk: each finds the event log a few bytes short
  # of the end of a page, and no page free.
  local log=$data/events.jsonl room
  for ((i = 0; i < size; ++i)); do
    room=$((4096 - $(stat -c %s "$log" 2>/dev/null || echo 0) % 4096 - RANDOM % 64 - 1))
    ((room < 16)) || printf '{"pad":"%s"}\n' "$(head -c $((room - 11)) /dev/zero | tr '\0' x)" >>"$log"
    fill_disk 0
    drill --saves 1 >/dev/null 2>"$work/errors" || fail "a start on a full disk failed: $(<"$work/errors")"
    rm "$disk/filler"
    expect_causes "full event log"
    expect_whole_events "full event log"
  done

  coins=$(stored_coins)
  mount -o remount,bind,ro "$disk"
  status=0
  "$bin/tumble-trek" --data-dir "$data" 2>"$work/errors" || status=$?
  ((status == 1)) && grep -qF "$data" "$work/errors" || fail "read-only folder: $(<"$work/errors")"
  mount -o remount,bind,rw "$disk"
  expect_whole_save "read-only folder" "$coins"
  echo "$size starts on a full disk ($refused first starts refused), $size more at the end of the event log's page, 1 in a read-only folder"
}

# limited KIB COMMAND...: runs the command with files that can grow no larger than that.
limited() { prlimit --fsize=$(($1 << 10)) -- "${@:2}"; }

# Limits below a save without its master, below a whole save, and about and far above its size, then random ones.
file_size_limits=(8 20 38 40 60000)

limits() {
  local phases=("a first start" "a master rewrite" "play") count=${size:-100} kib phase coins status i named=0
  start_afresh 3
  for ((i = 0; i < count; ++i)); do
    kib=${file_size_limits[i % ${#file_size_limits[@]}]}
    ((i < ${#file_size_limits[@]} * ${#phases[@]})) || kib=$((4 + RANDOM % 60))
    phase=${phases[i / ${#file_size_limits[@]} % ${#phases[@]}]}
    coins=0
    status=0
    case $phase in
      "a first start")
        rm -rf "$data"
        limited "$kib" "$bin/tumble-drill" --data-dir "$data" --saves 3 >/dev/null 2>"$work/errors" || status=$?
        ;;
      "a master rewrite")
        sql 'UPDATE player_info SET game_version = 0; DELETE FROM word WHERE id = 1; DELETE FROM skin WHERE id = 1;'
        coins=$(stored_coins)
        limited "$kib" "$bin/tumble-drill" --data-dir "$data" --saves 3 >/dev/null 2>"$work/errors" || status=$?
        ;;
      play)
        coins=$(stored_coins)
        limited "$kib" "$bin/tumble-autoplay" --data-dir "$data" --races 2 --style good --seed $RANDOM \
          >/dev/null 2>"$work/errors" || status=$?
        ;;
    esac
    local when="$phase under a limit of $kib KiB"
    # As on a full disk, the game plays on, or ends in an error that names the cause.
    ((status == 0 || status == 1)) || fail "$when: status $status: $(head -c 300 "$work/errors")"
    ((status == 0)) || grep -qF '(File too large)' "$work/errors" ||
      fail "$when: the game ended without naming the limit: $(head -c 300 "$work/errors")"
    ! grep -v '(File too large)' "$work/errors" | grep -qvE 'could not save the player|boot did not finish' ||
      fail "$when: $(grep -v '(File too large)' "$work/errors" | head -n 1)"
    expect_causes "$when" "File too large"
    grep -qF '(File too large)' "$work/errors" && ((++named))
    # The save is left as it was, with no rollback that would have to wait until the limit is lifted.
    [[ ! -e $data/tmp.png-journal ]] || fail "$when: the save was left with its journal"
    expect_whole_events "$when"
    expect_whole_save "$when" "$coins"
  done
  echo "$count starts under file-size limits, $named of which named the limit"
}

# misfit FILE KIND: puts a named pipe, a device, a folder or a file too large to be read where FILE is.
misfit() {
  rm -rf "$1"
  case $2 in
    pipe) mkfifo "$1" ;;
    device) ln -s /dev/zero "$1" ;;
    folder) mkdir "$1" ;;
    oversized) truncate --size 1G "$1" ;;
  esac
}

# A listing of the data folder that shows a file that changed in kind or in size.
listing() { find "$data" -printf '%y %s %P\n' | sort; }

# A drill that would hang is ended, with status 124.
drill_for_a_while() { timeout 60 "$bin/tumble-drill" --data-dir "$data" "$@"; }

# expect_refusal WHAT REASON OPTIONS...: the game stops at once with one short line that gives the reason.
expect_refusal() {
  local status=0
  drill_for_a_while "${@:3}" >/dev/null 2>"$work/errors" || status=$?
  ((status != 124)) || fail "$1: the game hangs"
  ((status == 1)) || fail "$1: the game did not refuse to start (status $status)"
  [[ $(wc -l <"$work/errors") == 1 && $(wc -c <"$work/errors") -le 300 ]] ||
    fail "$1: not one short line: $(head -c 300 "$work/errors")"
  grep -qF -- "$2" "$work/errors" || fail "$1: does not say \"$2\": $(<"$work/errors")"
}

# expect_play_on WHAT ERRORS: the game starts and plays with no other line on standard error.
expect_play_on() {
  local status=0
  drill_for_a_while --saves 1 >/dev/null 2>"$work/errors" || status=$?
  ((status == 0)) || fail "$1: status $status: $(head -c 300 "$work/errors")"
  [[ $(<"$work/errors") == "$2" ]] || fail "$1: $(head -c 300 "$work/errors")"
}

files() {
  start_afresh 1
  cp -a "$data" "$work/good"
  local name kind before cases=0
  local -A words=([pipe]='a named pipe' [device]='a device' [folder]='a folder')
  for name in tmp.png tmp.png-journal Data.bytes lock preferences.json entries.json device.json \
    events.jsonl events.old.jsonl; do
    for kind in pipe device folder oversized; do
      rm -rf "$data"
      cp -a "$work/good" "$data"
      misfit "$data/$name" $kind
      before=$(listing)
      ((++cases))
      if [[ $kind == oversized && ($name == lock || $name == events*) ]]; then
        # These are never read, only locked or appended to; a full event log becomes the older one.
        expect_play_on "$name as $kind" ""
      elif [[ $name == events* ]]; then
        expect_play_on "$name as $kind" \
          "error: no event is written down, since $data/$name is ${words[$kind]}, not a regular file"
        [[ $(listing | grep -F " $name") == "$(grep -F " $name" <<<"$before")" ]] || fail "$name as $kind was changed"
      else
        expect_refusal "$name as $kind" "cannot use the data folder $data: its $name is" --saves 1
        [[ $(listing) == "$before" ]] || fail "$name as $kind: the data folder was changed"
      fi
    done
  done
  rm -rf "$data"
  cp -a "$work/good" "$data"
  expect_whole_save "after the misfits" 1

  # The settings file, which the options library reads.
  for kind in pipe device folder oversized; do
    misfit "$work/settings.ini" $kind
    expect_refusal "a settings file as $kind" "--config: $work/settings.ini is" --config "$work/settings.ini"
    ((++cases))
  done
  printf 'ads = %s\n' "$(head -c 10M /dev/zero | tr '\0' x)" >"$work/settings.ini"
  expect_refusal "a settings line of 10 MB" "--config: $work/settings.ini is larger than" \
    --config "$work/settings.ini"
  printf 'ads = none\n%s = 1\n' "$(head -c 2000 /dev/zero | tr '\0' x)" >"$work/settings.ini"
  expect_refusal "a settings line of 2000 characters" "--config: line 2 of $work/settings.ini" \
    --config "$work/settings.ini"
  printf 'ads = none\n' >"$work/fine.ini"
  ln -sf "$work/fine.ini" "$work/settings.ini"
  drill --config "$work/settings.ini" >/dev/null || fail "a link to a settings file was not followed"
  echo "$((cases + 3)) files that are not what they claim"
}

# await_line PATTERN FILE
await_line() {
  for _ in {1..300}; do
    ! grep -m 1 "$1" "$2" || return 0
    sleep 0.1
  done
  return 1
}

tls() {
  # The certificate is right in everything but its issuer.
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
  : >"$work/server"
  openssl s_server -accept 127.0.0.1:0 -key "$work/key.pem" -cert "$work/cert.pem" -www >"$work/server" 2>&1 &
  server=$!
  trap 'kill $server; rm -rf "$work"' EXIT
  local address
  address=$(await_line ^ACCEPT "$work/server") || fail "the https server did not start"

  ! drill --content-url "https://${address#ACCEPT }" 2>/dev/null || fail "the game started from an untrusted host"
  await_line 'alert unknown ca' "$work/server" >/dev/null || fail "the game did not refuse the certificate"
  echo "untrusted certificate refused"
}
