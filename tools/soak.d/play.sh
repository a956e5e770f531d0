# The sections of tools/soak that play the game with tumble-autoplay.

# Real seconds after which a process counts as frozen.
patience=600
small_window=(--window 160x284)
# So small a picture gains nothing from the software renderer's threads, and the jobs need the cores.
export LP_NUM_THREADS=0

# spawn COMMAND...: runs it beside at most $jobs - 1 others, with a folder $job of its own. A failure does not stop the
# rest, so that one long run shows them all.
spawn() {
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  {
    job=$(mktemp -d -p "$work")
    ("$@") || echo >>"$work/failures"
    rm -rf "$job"
  } &
}

await_jobs() {
  wait
  [[ ! -e $work/failures ]] || fail "$(wc -l <"$work/failures") runs failed"
}

# with_master FOLDER TABLE FILTER: makes FOLDER/tumble-autoplay, whose built-in server hands out the master with that
# table put through a jq filter. It is a copy, since a program looks for its package beside itself.
with_master() {
  local package=$1/share/tumble-trek
  mkdir -p "$package" &&
    cp -r "$root/master" "$1" &&
    jq "$3" "$root/master/$2.json" >"$1/master/$2.json" &&
    "$bin/tumble-master" pack "$1/master" "$package/content" &&
    ln -s "$bin"/share/tumble-trek/{resources,Data.bytes} "$package" &&
    { ln "$bin/tumble-autoplay" "$1" 2>/dev/null || cp "$bin/tumble-autoplay" "$1"; } ||
    fail "cannot make a master with $2: $3"
}

# set_parameters PATTERN NUMBER: prints the filter.
set_parameters() { echo ".[2:][] |= if .[1] | test(\"$1\") then .[2] = $2 else . end"; }

# The shipped pacing makes interstitials rare. Here every occasion for one is taken, and the timers are short.
with_frequent_ads() {
  with_master "$1" parameter "$(set_parameters '^fullscreen_ad_(show|interval)' 2) |
    $(set_parameters '^show_(before|after)_|start_ad$' 1) | $(set_parameters '^home_.*_ad_interval' 7) |
    $(set_parameters '^ingame_.*_ad_interval' 16)"
}

# play FOLDER ARGUMENT...: an audited run, which must succeed without a word on standard error.
play() {
  timeout $patience "$1/tumble-autoplay" --data-dir "$job/data" --audit "$job/ledger" "${@:2}" >"$job/races" \
    2>"$job/errors" && [[ ! -s $job/errors ]] || fail "TZ=$TZ ${1##*/}/tumble-autoplay ${*:2}: $(<"$job/errors")"
}

# Level 37 stands for the far end of the numbers.
race_batch() {
  local batch=$1 count=$2 data=$job/data
  local styles=("--style good" "--style idle" "--style random" "--style good --screens random")
  local rates=(10 30 60) zones=(Asia/Tokyo Europe/Berlin) ads=house folder=$bin
  local level=$((1 + (seed + batch) % 37))
  ((level < 37)) || level=2147483645
  case $(((batch + batch / 12) % 3)) in
    0) folder=$work/frequent-ads-${bin##*/} ;;
    1) ads=none ;;
  esac
  TZ=${zones[batch / 36 % 2]} play "$folder" ${styles[batch % 4]} --fps "${rates[batch % 3]}" --ads $ads \
    --level $level --races "$count" --seed $((seed * 100000 + batch))

  local stored paid misplaced
  misplaced=$(jq -c 'select(.ball_faults != 0)' "$job/races")
  [[ -z $misplaced ]] || fail "batch $batch: a ball hung over nothing or stood in the scenery: $misplaced"
  stored=$(stored_coins)
  paid=$(awk '{ sum += $2 } END { print sum + 0 }' "$job/ledger")
  ((stored == paid)) || fail "batch $batch: the screens paid $paid coins, the save holds $stored"
  cp "$job/races" "$work/races.$batch"
  cp "$job/ledger" "$work/ledger.$batch"
  grep -i inter "$data/events.jsonl" >"$work/interstitials.$batch" || true
}

races() {
  local count=${size:-10000} usual=$bin sanitized=${build:-$root/build/sanitize} sanitized_count=0 batch left
  local batch_size=$((count < 1000 ? 1 : 10))
  with_frequent_ads "$work/frequent-ads-${bin##*/}"
  [[ -n $build ]] || bin=$sanitized with_frequent_ads "$work/frequent-ads-sanitize"
  # The periods of styles, rates, ads, levels and builds share no factor, so that in time each meets all the others.
  for ((batch = 0, left = count; left > 0; ++batch, left -= batch_size)); do
    ((left >= batch_size)) || batch_size=$left
    bin=$usual
    if [[ -z $build ]] && ((batch % 23 == 0)); then bin=$sanitized && ((sanitized_count += batch_size)); fi
    spawn race_batch $batch $batch_size
  done
  await_jobs
  jq -rs '"\(length) races on \(map(.stage) | unique | length) stages, \(map(select(.result == "win")) | length) won,"
    + " the longest \(map(.seconds) | max) s, \(map(.ball_faults) | add) frames with a ball out of place"' "$work"/races.*
  [[ -n $build ]] || echo "$sanitized_count of them under the sanitizers"
  echo "$(cat "$work"/interstitials.* | wc -l) interstitials; audited payments:"
  cut -d ' ' -f 1 "$work"/ledger.* | sort | uniq -c
}

# Prints a table's name and a filter for it on each line.
absurd_cases() {
  local pattern value file table column
  for value in 0 -5 1e-30 3e38; do
    for pattern in . ^move_ ^rotate_ 'gimmick.*_speed' increase_distance consume_distance consume_count snow_count \
      snow_ball gondora ski_jump trolley 'normal_goal_(ball|rate)' cam_ '_ad|timeout' 'coin|mult' 'skin|item|review|tenjin' random; do
      echo "parameter $(set_parameters "$pattern" $value)"
    done
  done
  echo 'stage .[2:][][2] = "1," * 200 + "0"'
  for file in "$root"/master/*.json; do
    table=$(basename "$file" .json)
    echo "$table .[:2]"
    for column in $(jq '.[2] // [] | paths(numbers)[0] | select(. > 0)' "$file"); do
      for value in 0 -2147483648 2147483647; do echo "$table .[2:][][$column] = $value"; done
    done
    for column in $(jq '.[2] // [] | paths(strings)[0]' "$file"); do
      for value in '""' '"../{}%s<color=#" + "1," * 30'; do echo "$table .[2:][][$column] = $value"; done
    done
  done
}

# Level 30 has every obstacle, and the next one is past the table. A race may get stuck or be refused with a notice.
absurd_case() {
  local run status
  with_master "$job" "$1" "$2"
  for run in "--level 30 --render-every 150 ${small_window[*]}" "--level 31 --style random"; do
    status=0
    timeout $patience "$job/tumble-autoplay" $run --fps 10 --seed "$seed" >/dev/null 2>"$job/errors" || status=$?
    # Before its notice, a refused master names each of its faults.
    ((status <= 1)) &&
      ! grep -qvE '^(tumble-autoplay: .*(stuck|error notice)|error: the game master is refused: )' "$job/errors" ||
      fail "$1 '$2', $run: status $status: $(head -n 20 "$job/errors")"
    ((status == 0)) && echo "played to the end" ||
      sed -n 's/^tumble-autoplay: //; T; s/ (seed.*//; p' "$job/errors"
  done >>"$work/outcomes"
}

absurd() {
  local cases i
  mapfile -t cases < <(absurd_cases)
  local count=${size:-${#cases[@]}}
  for ((i = 0; i < count; ++i)); do
    local chosen=${cases[(seed + i * ${#cases[@]} / count) % ${#cases[@]}]}
    spawn absurd_case "${chosen%% *}" "${chosen#* }"
  done
  await_jobs
  echo "$count absurd masters, two runs each:"
  sort "$work/outcomes" | uniq -c
}

# record NAME ARGUMENT...: keeps all that a run leaves behind but its measurements.
record() {
  play "$work/frequent-ads" --screens random --level 29 --races "${size:-30}" --fps 10 "${small_window[@]}" "${@:2}"
  { sed 's/,"frame_ms_mean.*//' "$job/races" && cat "$job/ledger" && jq .name "$job/data/events.jsonl"; } >"$work/$1"
}

repeats() {
  with_frequent_ads "$work/frequent-ads"
  spawn record drawn --seed "$seed" --render-every $((${size:-30} < 10 ? 60 : 3))
  spawn record first --seed "$seed"
  spawn record second --seed "$seed"
  spawn record other --seed $((seed + 1))
  await_jobs
  diff "$work"/{first,second} >&2 || fail "one seed gave two different runs"
  diff "$work"/{first,drawn} >&2 || fail "drawing changed the run"
  ! cmp -s "$work"/{first,other} || fail "two seeds gave the same run"
  echo "${size:-30} races repeated exactly, drawn and not"
}

# measure_growth NAME ARGUMENT...: meshes, sprites and the driver's shaders are made at their first use, so growth is
# measured only after the race in which the run showed the last of its stages and skins for the first time. Even then
# the size swings with the stage and with what the allocator hands back, so the peak of the first half of the races
# after it is held against the peak of the second half.
measure_growth() {
  local count=${size:-200} first warmed_up stages skins half early late
  play "$bin" --screens random --races $((count + 100)) --fps 10 --seed "$seed" "${@:2}"
  read -r first warmed_up stages skins half early late < <(jq -rs '
    [foreach .[] as $race ({stages: {}, skins: 0};
      .new = (.stages[$race.stage | tostring] == null or $race.skins_shown > .skins) |
        .stages[$race.stage | tostring] = true | .skins = $race.skins_shown; .new)] as $new |
    ($new | rindex(true) + 1) as $warm | map(.rss_mb) as $rss | ((length - $warm) / 2 | floor) as $half |
    [$rss[0], $warm, (map(.stage) | unique | length), .[-1].skins_shown, $half,
      ($rss[$warm:$warm + $half] | max // "none"), ($rss[$warm + $half:] | max // "none")] | @tsv' "$job/races")
  echo "$1: $first MB after one race; $stages stages and $skins skins shown by race $warmed_up; then at most" \
    "$early MB in $half races, and $late MB in the rest"
  ((half > 0)) || fail "$1: the run showed a stage or skin for the first time in one of its last races"
  jq -en "$late - $early < 5" >/dev/null || fail "$1: the process grew too much"
}

memory() {
  spawn measure_growth "not drawn"
  spawn measure_growth drawn --render-every 50 "${small_window[@]}"
  await_jobs
}
