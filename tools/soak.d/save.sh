# The section of tools/soak that troubles the player's save from outside: another program's lock, packages and data
# folders with other keys, and damaged files.

key_of() { sed -E 's/.*"DBKey": "(([^"\\]|\\.)*)".*/\1/; s/\\(.)/\1/g' "$1"; }

# hold_lock SECONDS|forever: a sqlcipher shell, as a player who looks inside starts it, keeps a read transaction open
# on the save. "forever" lasts until release_lock.
hold_lock() {
  local key wait
  key=$(key_of "$data/Data.bytes")
  rm -f "$work/held"
  : >"$work/hold"
  wait=".shell sleep $1"
  [[ $1 != forever ]] || wait=".shell while [ -e $work/hold ]; do sleep 0.02; done"
  sqlcipher -cmd "PRAGMA key = '${key//\'/\'\'}';" -cmd 'BEGIN;' -cmd 'SELECT count(*) FROM player_info;' \
    -cmd ".shell touch $work/held" "$data/tmp.png" "$wait" >/dev/null 2>"$work/lock-errors" &
  holder=$!
  for _ in {1..500}; do
    [[ ! -e $work/held ]] || return 0
    kill -0 "$holder" 2>/dev/null || break
    sleep 0.01
  done
  fail "the lock was not taken: $(<"$work/lock-errors")"
}

release_lock() {
  rm -f "$work/hold"
  wait "$holder" || fail "the shell that held the lock failed: $(<"$work/lock-errors")"
}

# expect_no_key FILE: the key never shows in what the game writes.
expect_no_key() { ! grep -qF "$(key_of "$bin/share/tumble-trek/Data.bytes" | tr -d "x'")" "$1" || fail "$1 holds the key"; }

# play_races N: tumble-autoplay wins races; the last race's line is left in $work/out.
play_races() {
  status=0
  "$bin/tumble-autoplay" --data-dir "$data" --races "$1" --style good --seed $RANDOM >"$work/out" 2>"$work/errors" ||
    status=$?
  expect_no_key "$work/errors"
}

# expect_race_saved WHEN: the file holds the balance and the level of the last race.
expect_race_saved() {
  local race level
  race=$(tail -n 1 "$work/out")
  [[ $race =~ \"level\":([0-9]+).*\"result\":\"([a-z]+).*\"coins\":([0-9]+) ]] || fail "$1: no race was played"
  level=${BASH_REMATCH[1]}
  [[ ${BASH_REMATCH[2]} != win ]] || ((++level))
  (($(stored_coins) == BASH_REMATCH[3])) || fail "$1: ${BASH_REMATCH[3]} coins were won, $(stored_coins) are saved"
  (($(stored_level) == level)) || fail "$1: level $level was reached, $(stored_level) is saved"
}

save_locks() {
  local rounds=$1 i
  start_afresh 0
  for ((i = 0; i < rounds; ++i)); do
    hold_lock 2
    play_races 3
    ((status == 0)) || fail "a lock of 2 s: the game ended with status $status: $(<"$work/errors")"
    ! grep -q . "$work/errors" || fail "a lock of 2 s: $(<"$work/errors")"
    release_lock
    expect_race_saved "a lock of 2 s"
  done

  cp "$data/tmp.png" "$work/before"
  hold_lock forever
  play_races 2
  ((status == 1)) || fail "a lock never let go: the game ended with status $status"
  grep -qF "could not be saved in $data/tmp.png (database is locked)" "$work/errors" ||
    fail "a lock never let go: the game did not say so: $(<"$work/errors")"
  cmp -s "$data/tmp.png" "$work/before" || fail "a lock never let go: the save changed under the lock"
  release_lock
  expect_whole_save "after a lock never let go" "$(stored_coins)"
  echo "$rounds games beside a lock of 2 s saved every race; one beside a lock never let go said so and failed"
}

# with_key FOLDER KEY: makes FOLDER/tumble-drill, whose package holds that key. It is a copy, since a program looks for
# its package beside itself.
with_key() {
  local package=$1/share/tumble-trek built
  built=$(readlink -f "$bin/share/tumble-trek")
  mkdir -p "$package" &&
    ln -s "$built"/{resources,content} "$package" &&
    printf '{"DBKey": "%s", "ServerTimeKey": "", "ServerTimeIV": ""}\n' "$2" >"$package/Data.bytes" &&
    { ln "$bin/tumble-drill" "$1" 2>/dev/null || cp "$bin/tumble-drill" "$1"; } ||
    fail "cannot make a package with another key"
}

save_keys() {
  local own=$bin/share/tumble-trek/Data.bytes other=$work/other coins
  with_key "$other" "x'$(openssl rand -hex 32)'"

  start_afresh 5
  coins=$(stored_coins)
  "$other/tumble-drill" --data-dir "$data" --saves 3 >/dev/null 2>"$work/errors" ||
    fail "a build with another key: $(<"$work/errors")"
  cmp -s "$data/Data.bytes" "$own" || fail "a build with another key replaced the key that opens the save"
  grep -qF "key in $data/Data.bytes stays" "$work/errors" || fail "a build with another key: nothing said"
  (($(stored_coins) == coins + 3)) || fail "a build with another key did not play on"

  cp "$other/share/tumble-trek/Data.bytes" "$data/Data.bytes"
  drill >/dev/null || fail "a copy with another key: the game did not start"
  cmp -s "$data/Data.bytes" "$own" || fail "a copy with another key was not replaced by the key that opens the save"

  rm -rf "$data"
  "$other/tumble-drill" --data-dir "$data" --saves 1 >/dev/null || fail "a first start with another key failed"
  cmp -s "$data/Data.bytes" "$other/share/tumble-trek/Data.bytes" || fail "a first start kept no key of its own"

  cp "$data/tmp.png" "$work/before"
  printf '{"DBKey": "%s"}\n' "x'$(openssl rand -hex 32)'" >"$data/Data.bytes"
  cp "$data/Data.bytes" "$work/copy"
  ! drill >/dev/null 2>"$work/errors" || fail "no key that opens the save: the game started"
  grep -qF "could not be read: $data/tmp.png" "$work/errors" || fail "no key that opens the save: $(<"$work/errors")"
  cmp -s "$data/tmp.png" "$work/before" || fail "no key that opens the save: the save changed"
  cmp -s "$data/Data.bytes" "$work/copy" || fail "no key that opens the save: the copy was replaced"
  expect_no_key "$work/errors"
  echo "a build and a data folder with another key each kept the key that opens the save"
}

# expect_notice WHEN: the start stops at the notice and leaves the save as it was in $work/damaged.
expect_notice() {
  ! drill >/dev/null 2>"$work/errors" || fail "$1: the game started"
  grep -qF "could not be read: $data/tmp.png" "$work/errors" || fail "$1: $(<"$work/errors")"
  cmp -s "$data/tmp.png" "$work/damaged" || fail "$1: the save changed"
}

save_damage() {
  local count=$1 cut i
  start_afresh 5
  cp "$data/tmp.png" "$work/whole"
  local cuts=(1 100 1023 1024 4095 4096)
  # Spread over every length from one byte to a page of four kibibytes.
  for ((i = 0; i < count; ++i)); do cuts+=($((1 + i * 4095 / (count > 1 ? count - 1 : 1)))); done
  for cut in "${cuts[@]}"; do
    head -c "$cut" "$work/whole" >"$data/tmp.png"
    cp "$data/tmp.png" "$work/damaged"
    expect_notice "cut to $cut bytes"
  done

  for damage in 'DELETE FROM player_info;' 'DROP TABLE player_info;' 'DROP TABLE player_analytics;' \
    'DROP TABLE player_skin;'; do
    cp "$work/whole" "$data/tmp.png"
    sql "$damage"
    cp "$data/tmp.png" "$work/damaged"
    expect_notice "$damage"
  done

  : >"$data/tmp.png"
  [[ $(drill) == 0 ]] || fail "an empty save is not a new player's"
  echo "${#cuts[@]} cut saves and 4 with a part of the player's gone were left as they were"
}

saves() {
  local size=${size:-4096} holder status
  save_locks $((size < 100 ? 1 : 3))
  save_keys
  save_damage "$size"
}
