# The sections of tools/soak that serve the game masters with a table left out, masters that no race can be built
# from, masters that repeat an id, and stages of absurd length.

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
  jq ".[2:][][3] = $1" "$root/master/released_master.json" >"$work/master/released_master.json"
  pack_master "${@:2}"
}

# pack_master [TABLE...]: packs $work/master for the host as it stands, less those tables.
pack_master() {
  local content=$host/share/tumble-trek/content table left_out=()
  for table in "$@"; do left_out+=(--leave-out "$table"); done
  rm -rf "$content"
  "$bin/tumble-master" pack "$work/master" "$content" "${left_out[@]}" || fail "cannot pack a master without $*"
}

# serve_changed VERSION TABLE FILTER: serves the whole master as VERSION, but with that table changed by the jq filter,
# after tumble-master check has refused it and written its lines to $work/check. $work/master is whole again
# afterwards.
serve_changed() {
  local file=$work/master/$2.json
  jq ".[2:][][3] = $1" "$root/master/released_master.json" >"$work/master/released_master.json"
  jq "$3" "$file" >"$work/changed" && mv "$work/changed" "$file" || fail "cannot change $2 with $3"
  ! "$bin/tumble-master" check "$work/master" 2>"$work/check" || fail "tumble-master check let $2 with $3 pass"
  pack_master
  cp "$root/master/$2.json" "$file"
}

# checked LINE: tumble-master check named that line of its own.
checked() { grep -qxF "$1" "$work/check"; }

# start_game WHAT: a start up to the home screen.
start_game() { "$host/tumble-drill" --data-dir "$data" >/dev/null 2>"$work/errors" || fail "$1: $(<"$work/errors")"; }

stored_version() { sql 'SELECT game_version FROM player_info;'; }

# The stored game master alone. A refused one leaves the version master that came before it stored.
game_checksum() {
  sql $'\n.dump' | grep '^INSERT INTO' | grep -vE '^INSERT INTO "?(player_|version_info|released_master)' | sort | cksum
}

# expect_refused WHAT [FAULT]: the next start does not get past the master load, and names the fault on standard error,
# as tumble-master check did before it.
expect_refused() {
  ! "$host/tumble-drill" --data-dir "$data" >/dev/null 2>"$work/errors" && grep -q 'boot did not finish' "$work/errors" ||
    fail "$1 was not refused: $(<"$work/errors")"
  [[ -z ${2:-} ]] || { grep -qxF "error: the game master is refused: $2" "$work/errors" && checked "$2"; } ||
    fail "$1 was not refused as '$2' by both: the game said $(<"$work/errors"), tumble-master check $(<"$work/check")"
}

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

  local cases what filter damage fault
  mapfile -t cases < <(unbuildable_cases)
  count=${size:-${#cases[@]}}
  for ((i = 0; i < count; ++i)); do
    IFS=$'\t' read -r what table filter damage fault <<<"${cases[(seed + i) % ${#cases[@]}]}"
    # An installed game refuses the master whole, in the words of tumble-master check, and takes the good one at the
    # same version after it.
    rm -rf "$data"
    serve_master 1
    start_game "a start on master 1"
    local before
    before=$(game_checksum)
    serve_changed 2 "$table" "$filter"
    expect_refused "a master with $what" "$fault"
    [[ $(game_checksum) == "$before" ]] || fail "a master with $what changed the stored one"
    (($(stored_version) == 1)) || fail "a master with $what was recorded"
    serve_master 2
    start_game "the good master after one with $what"
    (($(stored_version) == 2)) && [[ $(master_checksum) == "$good" ]] ||
      fail "the good master after one with $what was not taken"
    expect_to_play "after a master with $what"

    # As an earlier build stored such a master and recorded it: the next start takes the master again.
    [[ -n $damage ]] || continue
    sql "$damage" || fail "cannot store $what"
    start_game "a start on a stored master with $what"
    [[ $(master_checksum) == "$good" ]] || fail "a stored master with $what was not taken again"
    expect_to_play "after a stored master with $what"
  done
  echo "$count masters that no race could be built from refused in the words of tumble-master check, each time the good" \
    "one taken after it and played"

  local tables_of_both first
  mapfile -t tables_of_both < <(find "$root/master" -maxdepth 1 -name '*.json' -printf '%f\n' | sed 's/\.json$//' | sort)
  count=${size:-${#tables_of_both[@]}}
  for ((i = 0; i < count; ++i)); do
    table=${tables_of_both[(seed + i) % ${#tables_of_both[@]}]}
    # The table as it is, or, where it is empty, with a row of ones, which suit every column. Its rows as stored are
    # what the repeat must leave. The version master is downloaded at every start, the game master with a new version.
    rm -rf "$data"
    jq 'if length > 2 then . else . + [[.[0][] | 1]] end' "$root/master/$table.json" >"$work/whole"
    [[ $table == released_master ]] && version=2 || version=1
    serve_table "$version" "$table" .
    start_game "a start on $table as it is"
    first=$(sql "SELECT * FROM $table;")
    # Its last row again under the first row's id, changed where there is one row so that a game that read it would
    # show it: another master version, an update demanded or another racer name. Each start reads the first row alone.
    serve_table 2 "$table" "$(repeat_filter "$table")"
    checked "$table, row $(($(jq length "$work/whole") - 1)), column id: an earlier row has this id too, and the game reads that one alone" ||
      fail "tumble-master check did not name the repeat in $table: $(<"$work/check")"
    expect_to_play "a master that repeats an id in $table"
    (($(stored_version) == 2)) || fail "a master that repeats an id in $table was not recorded"
    [[ $(sql "SELECT * FROM $table;") == "$first" ]] || fail "a repeated id in $table was stored as another row"
    expect_to_play "a restart after a master that repeats an id in $table"
    [[ $(sql "SELECT * FROM $table;") == "$first" ]] || fail "a restart changed $table"
  done
  echo "$count tables of both masters with a repeated id taken, raced on and stored as their first rows"
}

# serve_table VERSION TABLE FILTER: serves the whole master as VERSION, with that table made of $work/whole by the jq
# filter, and writes what tumble-master check says of it to $work/check. $work/master is whole again afterwards.
serve_table() {
  local file=$work/master/$2.json
  jq ".[2:][][3] = $1" "$root/master/released_master.json" >"$work/master/released_master.json"
  jq "$3" "$work/whole" >"$work/changed" && mv "$work/changed" "$file" || fail "cannot change $2 with $3"
  if [[ $2 == released_master ]]; then
    jq ".[2][3] = $1" "$file" >"$work/changed" && mv "$work/changed" "$file" || fail "cannot give $2 version $1"
  fi
  "$bin/tumble-master" check "$work/master" 2>"$work/check" || :
  pack_master
  cp "$root/master/$2.json" "$file"
}

# repeat_filter TABLE: the jq filter that appends the table's last row again, under the first row's id.
repeat_filter() {
  local change=''
  case $1 in
    released_master) change=' | .[3] = 99' ;;
    version_info) change=' | .[2] = "99.0.0"' ;;
    npc_name) change=' | .[1] = "Second"' ;;
  esac
  echo ".[2][0] as \$id | . + [.[-1] | .[0] = \$id$change]"
}

# The masters that no race can be built from, one a line of tab-separated fields: what is wrong, the table, a jq filter
# that breaks it, the statement that breaks a stored copy alike where a stored table can be so, and the line in which
# the game and tumble-master check name the fault. The first row of each kind is one that a stage names.
unbuildable_cases() {
  local field row
  field=$(jq '(.[0] | index("stage_id")) as $s | [.[2:][] | select(.[$s] == 1)][0][.[0] | index("field_id")]' \
    "$root/master/stage_content.json")
  row=$(jq "[.[2:][][0]] | index($field) + 1" "$root/master/field.json")
  printf '%s\t%s\t%s\t%s\t%s\n' \
    "no rows for level 1" stage_content '(.[0] | index("stage_id")) as $s | .[:2] + [.[2:][] | select(.[$s] != 1)]' \
    "DELETE FROM stage_content WHERE stage_id = 1;" "stage, row 1, column id: stage_content has no row for this stage" \
    "racers abc" stage '.[2][.[0] | index("npc_id_list")] = "abc"' "UPDATE stage SET npc_id_list = 'abc' WHERE id = 1;" \
    "stage, row 1, column npc_id_list: needs exactly one 0, the player" \
    "racers 0,0,0" stage '.[2][.[0] | index("npc_id_list")] = "0,0,0"' \
    "UPDATE stage SET npc_id_list = '0,0,0' WHERE id = 1;" "stage, row 1, column npc_id_list: needs exactly one 0, the player" \
    "a field of level 1 that names no template" field \
    "(.[0] | index(\"name\")) as \$n | (.[2:][] | select(.[0] == $field))[\$n] = \"Nowhere\"" \
    "UPDATE field SET name = 'Nowhere' WHERE id = $field;" "field, row $row, column name: there is no resource Fields/Nowhere"
  template_case "a gimmick that is the base of them all" gimmick Common "Gimmicks/Common is a template, but not of a gimmick"
  template_case "a gimmick that is the base of the roads" gimmick Road "Gimmicks/Road is a template, but not of a gimmick"
  template_case "a field among the obstacles" field ../Gimmicks/Bridge "../Gimmicks/Bridge leads into another folder than Fields/"
  template_case "a ride among the fields" after_gimmick ../Fields/Long \
    "../Fields/Long leads into another folder than AfterGimmicks/"
  template_case "a bonus goal that is missing" goal_gimmick Nowhere "there is no resource GoalGimmicks/Nowhere"
}

# template_case WHAT TABLE NAME FAULT: the first row of the table names that template.
template_case() {
  printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "(.[0] | index(\"name\")) as \$n | .[2][\$n] = \"$3\"" \
    "UPDATE $2 SET name = '$3' WHERE id = (SELECT min(id) FROM $2);" "$2, row 1, column name: $4"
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
  local rows outcome installed before lengths=(100 100000)
  make_host
  # An installed game, which each refused master must leave as it is.
  installed=$work/installed
  serve_master 1
  data=$installed start_game "a start on master 1"
  before=$(data=$installed game_checksum)
  for rows in ${size:-${lengths[@]}}; do
    long_stage "$rows"
    ! "$bin/tumble-master" check "$work/master" 2>"$work/errors" &&
      grep -q "^stage, row 1, column id: stage_content has $rows rows" "$work/errors" ||
      fail "tumble-master check let a stage of $rows rows pass"
    serve_master 2
    rm -rf "$data"
    : >"$work/errors"
    outcome=$(measured "$host/tumble-drill" --data-dir "$data")
    [[ $outcome == "1 "* ]] && grep -q 'boot did not finish' "$work/errors" ||
      fail "a first start with a stage of $rows rows was not refused: $(<"$work/errors")"
    echo "a first start with a stage of $rows rows refused: ${outcome#* }"
    [[ $(sql 'PRAGMA integrity_check;') == ok ]] || fail "a stage of $rows rows damaged the database"
    (($(sql "SELECT count(*) FROM sqlite_master WHERE name = 'stage_content';") == 0)) ||
      fail "a first start with a stage of $rows rows stored it"

    rm -rf "$data" && cp -r "$installed" "$data"
    : >"$work/errors"
    outcome=$(measured "$host/tumble-drill" --data-dir "$data")
    [[ $outcome == "1 "* ]] && grep -q 'boot did not finish' "$work/errors" ||
      fail "an update to a stage of $rows rows was not refused: $(<"$work/errors")"
    echo "an update to a stage of $rows rows refused: ${outcome#* }"
    [[ $(game_checksum) == "$before" ]] && (($(stored_version) == 1)) ||
      fail "the refused update to a stage of $rows rows changed the stored master"
  done
}
