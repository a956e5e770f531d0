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

kills() {
  local phases=(kill_first_start kill_master_rewrite kill_play) count=${size:-1000}
  local mid_write=0 after_race=0 loading boot play i
  # Nothing is written while the program is still being loaded, so no kill is spent on that.
  loading=$(($(microseconds drill --version) / 2))
  boot=$(microseconds drill --saves 10)
  play=$(microseconds "$bin/tumble-autoplay" --races 3 --data-dir "$data")
  start_afresh 0
  for ((i = 0; i < count; ++i)); do "${phases[i % ${#phases[@]}]}"; done
  echo "$count kills, $mid_write of them inside a transaction, $after_race after a finished race"
}

# Leaves that many 4 KiB pages free.
fill_disk() {
  cat /dev/zero >"$disk/filler" 2>/dev/null || true
  truncate --size "-$(($1 * 4))K" "$disk/filler"
}

disk() {
  # A small file system of its own, which only this process sees.
  if [[ -z ${SOAK_HAS_OWN_MOUNTS:-} ]]; then
    unshare --map-root-user --mount mount -t tmpfs none "$work" 2>/dev/null ||
      skip "this machine refuses a user namespace with a file system of its own"
    SOAK_HAS_OWN_MOUNTS=1 unshare --map-root-user --mount "$self" --build "$bin" --size "${size:-100}" --seed "$seed" disk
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
    expect_whole_save "full disk" "$coins"
  done

  coins=$(stored_coins)
  mount -o remount,bind,ro "$disk"
  status=0
  "$bin/tumble-trek" --data-dir "$data" 2>"$work/errors" || status=$?
  ((status == 1)) && grep -qF "$data" "$work/errors" || fail "read-only folder: $(<"$work/errors")"
  mount -o remount,bind,rw "$disk"
  expect_whole_save "read-only folder" "$coins"
  echo "$size starts on a full disk ($refused first starts refused), 1 in a read-only folder"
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
