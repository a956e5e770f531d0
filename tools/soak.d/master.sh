# The sections of tools/soak that serve the game masters with a table left out, and stages of absurd length.

# What a race or the home screen reads, and the kinds of ride and bonus goal that the shipped stages name. A download
# that leaves one of them empty is not taken for current.
race_tables=" word parameter stage_order stage stage_content field gimmick after_gimmick goal_gimmick npc npc_name bg skin "

# Makes $host, whose programs' built-in server hands out what serve_master packed last, and $work/master, a copy of
# the shipped tables to change. The programs are copies, since a program looks for its package beside itself.
make_host() {
  host=$work/host
  local package
  package=$(readlink -f "$bin/share/tumble-trek")
  mkdir -p "$host/share/tumble-trek" && cp -r "$root/master" "$work/master" &&
    ln -s "$package"/{resources,Data.bytes} "$host/share/tumble-trek" || fail "cannot make a host"
  local program
  for program in tumble-drill tumble-autoplay; do
    ln "$bin/$program" "$host" 2>/dev/null || cp "$bin/$program" "$host" || fail "cannot copy $program"
  done
}

# serve_master VERSION [TABLE...]: from now on the host hands out $work/master as game master VERSION, less those
# tables.
serve_master() {
  local content=$host/share/tumble-trek/content table left_out=()
  jq ".[2:][][3] = $1" "$root/master/released_master.json" >"$work/master/released_master.json"
  for table in "${@:2}"; do left_out+=(--leave-out "$table"); done
  rm -rf "$content"
  "$bin/tumble-master" pack "$work/master" "$content" "${left_out[@]}" || fail "cannot pack a master without ${*:2}"
}

# start_game WHAT: a start up to the home screen.
start_game() { "$host/tumble-drill" --data-dir "$data" >/dev/null 2>"$work/errors" || fail "$1: $(<"$work/errors")"; }

stored_version() { sql 'SELECT game_version FROM player_info;'; }

# expect_to_play WHAT: the next start plays a race to its end.
expect_to_play() {
  "$host/tumble-autoplay" --data-dir "$data" --races 1 --fps 10 --seed "$RANDOM" >"$work/race" 2>"$work/errors" &&
    grep -qE '"result":"(win|lose)"' "$work/race" || fail "$1: the next race did not play: $(<"$work/errors")"
}

masters() {
  local tables table count good version i
  make_host
  mapfile -t tables < <(find "$root/master" -maxdepth 1 -name '*.json' ! -name version_info.json \
    ! -name released_master.json -printf '%f\n' | sed 's/\.json$//' | sort)
  count=${size:-${#tables[@]}}
  # What a whole master is once stored, which every start below must come back to.
  serve_master 2
  rm -rf "$data"
  start_game "a first start"
  good=$(master_checksum)

  for ((i = 0; i < count; ++i)); do
    table=${tables[(seed + i) % ${#tables[@]}]}
    # An installed game keeps its own rows of the table, and takes the rest of the new master.
    rm -rf "$data"
    serve_master 1
    start_game "a start on master 1"
    serve_master 2 "$table"
    start_game "an update without $table"
    [[ $(master_checksum) == "$good" ]] || fail "an update without $table did not keep the stored rows"
    (($(stored_version) == 2)) || fail "an update without $table was not recorded"
    expect_to_play "after an update without $table"

    # A first start has nothing to keep. Without a table that a race needs it tries again at the next one.
    rm -rf "$data"
    start_game "a first start without $table"
    [[ $race_tables == *" $table "* ]] && version=0 || version=2
    (($(stored_version) == version)) || fail "a first start without $table recorded version $(stored_version)"
    (($(sql "SELECT count(*) FROM $table;") == 0)) || fail "a first start without $table has rows of it"
    serve_master 2
    start_game "the whole master after a first start without $table"
    (($(stored_version) == 2)) || fail "the whole master after a first start without $table was not recorded"
    ((version == 2)) || [[ $(master_checksum) == "$good" ]] ||
      fail "the whole master after a first start without $table was not stored"
    expect_to_play "after a first start without $table"
  done
  echo "$count tables left out of an update and of a first start, and each time the next start played"
}

# long_stage ROWS: level 1's stage made that long, of its first row over and over, before the other stages' rows.
long_stage() {
  jq --argjson rows "$1" '.[:2] + ([range($rows) as $i | .[2]] + [.[2:][] | select(.[1] != 1)]
    | to_entries | map(.value[0] = .key + 1 | .value))' "$root/master/stage_content.json" \
    >"$work/master/stage_content.json" || fail "cannot make a stage of $1 rows"
}

# measured COMMAND...: runs it, and prints how long it took and, where GNU time is there, its peak memory.
measured() {
  local start=${EPOCHREALTIME/./} status=0
  if [[ -x /usr/bin/time ]]; then
    /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>>"$work/errors" || status=$?
  else
    "$@" >/dev/null 2>>"$work/errors" || status=$?
  fi
  echo "$((status)) $(((${EPOCHREALTIME/./} - start) / 1000)) ms$([[ ! -s $work/peak ]] || echo ", $(($(tail -n 1 "$work/peak") / 1024)) MB")"
  rm -f "$work/peak"
}

stages() {
  local rows progress outcome lengths=(100 100000)
  make_host
  for rows in ${size:-${lengths[@]}}; do
    long_stage "$rows"
    ! "$bin/tumble-master" check "$work/master" 2>"$work/errors" &&
      grep -q "^stage, row 1, column id: stage_content has $rows rows" "$work/errors" ||
      fail "tumble-master check let a stage of $rows rows pass"
    serve_master 1
    rm -rf "$data"
    : >"$work/errors"
    outcome=$(measured "$host/tumble-drill" --data-dir "$data")
    [[ $outcome == "0 "* ]] || fail "a first start with a stage of $rows rows: $(<"$work/errors")"
    echo "a first start with a stage of $rows rows: ${outcome#* }"
    progress=$(sql 'SELECT coin, current_stage_num, (SELECT count(*) FROM player_skin) FROM player_info;')

    : >"$work/errors"
    outcome=$(measured "$host/tumble-autoplay" --data-dir "$data" --races 1 --fps 10 --seed "$RANDOM")
    [[ $outcome == "1 "* ]] && grep -q 'error notice' "$work/errors" ||
      fail "level 1 with a stage of $rows rows was not refused: $(<"$work/errors")"
    echo "level 1 refused with a notice: ${outcome#* }"
    [[ $(sql 'PRAGMA integrity_check;') == ok ]] || fail "a stage of $rows rows damaged the database"
    [[ $(sql 'SELECT coin, current_stage_num, (SELECT count(*) FROM player_skin) FROM player_info;') == "$progress" ]] ||
      fail "the refused stage of $rows rows changed the player's progress"
  done
}
