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

# non_tables: what the save holds besides tables, one "type name" a line.
non_tables() { sql "SELECT type || ' ' || name FROM sqlite_master WHERE type != 'table' ORDER BY 1;"; }

# rows_of_all_tables: every row of every table but the player's, which the races change, and the game's masters.
rows_of_all_tables() { sql $'\n.dump' | grep '^INSERT INTO' | grep -v '^INSERT INTO "\?player_' | sort | cksum; }

# A save from another player, with SQL of its own: a trigger that never ends, one that undoes every save, one that
# fails every save, and views, one of them with a query that never ends. Races in it must be saved and read back
# at the next start, and every table and row must stay.
save_foreign_sql() {
  local rounds=$1 tables rows i
  start_afresh 3
  sql "CREATE TABLE keepsake (note TEXT); INSERT INTO keepsake VALUES ('mine');
    CREATE TRIGGER spin AFTER INSERT ON player_info BEGIN
      INSERT INTO keepsake WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c; END;
    CREATE TRIGGER undo AFTER UPDATE ON player_info BEGIN UPDATE player_info SET coin = 0, current_stage_num = 1; END;
    CREATE TRIGGER undo_replaced AFTER INSERT ON player_info BEGIN
      UPDATE player_info SET coin = 0, current_stage_num = 1; END;
    CREATE TRIGGER refuse BEFORE INSERT ON player_skin BEGIN SELECT RAISE(ABORT, 'no'); END;
    CREATE VIEW spin_view AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c;
    CREATE VIEW coins AS SELECT coin FROM player_info;"
  [[ $(non_tables | wc -l) == 6 ]] || fail "foreign SQL: it was not planted: $(non_tables)"
  tables=$(sql "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY 1;")
  rows=$(rows_of_all_tables)

  for ((i = 0; i < rounds; ++i)); do
    status=0
    timeout 300 "$bin/tumble-autoplay" --data-dir "$data" --races 3 --style good --seed $RANDOM >"$work/out" \
      2>"$work/errors" || status=$?
    ((status == 0)) || fail "foreign SQL: the game ended with status $status: $(<"$work/errors")"
    expect_race_saved "foreign SQL, round $((i + 1))"
    [[ -z $(non_tables) ]] || fail "foreign SQL: the save still holds $(non_tables)"
    if ((i == 0)); then
      grep -qF "now removed: trigger spin, trigger undo, trigger undo_replaced, trigger refuse, view spin_view, view coins" \
        "$work/errors" || fail "foreign SQL: its removal was not named: $(<"$work/errors")"
    fi
  done
  [[ $(sql "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY 1;") == "$tables" ]] ||
    fail "foreign SQL: the tables changed"
  [[ $(rows_of_all_tables) == "$rows" ]] || fail "foreign SQL: a row of a table changed"
  [[ $(sql 'SELECT note FROM keepsake;') == mine ]] || fail "foreign SQL: its table lost its row"
  [[ $(drill) == "$(stored_coins)" ]] || fail "foreign SQL: the next start did not find the coins"
  echo "a save with 4 triggers and 2 views of its own kept every race of $rounds games, and every table and row"
}

# folder_state FOLDER: each file's name, kind, owner, mode and content.
folder_state() {
  [[ ! -e $1 ]] || { find "$1" -printf '%p %y %u %m\n' && find "$1" -type f -exec md5sum {} +; } | sort
}

# expect_save_refusal WHEN FOLDER WORDS COMMAND...: the start stops in one line that holds the words, and the folder stays
# as it was, or absent.
expect_save_refusal() {
  local when=$1 folder=$2 words=$3 before
  shift 3
  before=$(folder_state "$folder")
  ! "$@" >/dev/null 2>"$work/errors" || fail "$when: the game started"
  grep -qF "$words" "$work/errors" || fail "$when: $(<"$work/errors")"
  [[ $(wc -l <"$work/errors") == 1 ]] || fail "$when: more than one line: $(<"$work/errors")"
  [[ $(folder_state "$folder") == "$before" ]] || fail "$when: the folder changed"
}

# A save that this user cannot write, because another user's copy stands in its place or because a newer build's
# table has a column that this one cannot fill, and a data folder whose path is too long for the database: each
# start is refused before anything is written.
save_unwritable() {
  local folder definition deep=$work/deep
  start_afresh 1
  definition=$(sql "SELECT sql FROM sqlite_master WHERE name = 'player_info';")
  sql "ALTER TABLE player_info RENAME TO older; ${definition% )}, newer INTEGER NOT NULL );
    INSERT INTO player_info SELECT *, 7 FROM older; DROP TABLE older;"
  expect_save_refusal "a newer build's save" "$data" "cannot write to the saved data $data/tmp.png: NOT NULL constraint failed" drill

  if ((EUID == 0)) && { id tumbleneighbour &>/dev/null || useradd -m tumbleneighbour 2>/dev/null; }; then
    folder=$work/neighbour
    chmod 711 "$work"
    mkdir "$folder" && chown tumbleneighbour "$folder"
    # A copy of the game that the second user may run, wherever root's build stands.
    local neighbours=$work/neighbour-build
    mkdir -p "$neighbours/share" && cp "$bin/tumble-drill" "$neighbours" &&
      cp -RL "$bin/share/tumble-trek" "$neighbours/share" && chmod -R a+rX "$neighbours"
    runuser -u tumbleneighbour -- "$neighbours/tumble-drill" --data-dir "$folder/save" --saves 1 >/dev/null ||
      fail "the second user's first start failed"
    cp "$folder/save/tmp.png" "$work/theirs"
    rm "$folder/save/tmp.png"
    cp "$work/theirs" "$folder/save/tmp.png" && chmod 644 "$folder/save/tmp.png"
    expect_save_refusal "root's save in the second user's folder" "$folder" \
      "cannot write to the saved data $folder/save/tmp.png: attempt to write a readonly database" \
      runuser -u tumbleneighbour -- "$neighbours/tumble-drill" --data-dir "$folder/save" --saves 1
    chown tumbleneighbour "$folder/save/tmp.png"
    runuser -u tumbleneighbour -- "$neighbours/tumble-drill" --data-dir "$folder/save" --saves 1 >/dev/null ||
      fail "the second user's own save again: the start failed"
  fi

  # The library keeps room beside the file for its journal's name: 496 bytes pass, 497 do not.
  while ((${#deep} + 101 < 497)); do deep+=/$(printf 'd%.0s' {1..100}); done
  expect_save_refusal "a path of 497 bytes" "$work/deep" "its path is too long for the database" \
    "$bin/tumble-drill" --data-dir "$deep/$(printf 'd%.0s' $(seq $((497 - ${#deep} - 1))))" --saves 1
  "$bin/tumble-drill" --data-dir "$deep/$(printf 'd%.0s' $(seq $((496 - ${#deep} - 1))))" --saves 1 >/dev/null ||
    fail "a path of 496 bytes: the start failed"
  echo "a newer build's save, another user's save and a data folder with a path of 497 bytes were each refused"
}

saves() {
  local size=${size:-4096} holder status
  save_locks $((size < 100 ? 1 : 3))
  save_keys
  save_damage "$size"
  save_foreign_sql $((size < 100 ? 1 : 3))
  save_unwritable
}
