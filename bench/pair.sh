#!/usr/bin/env bash
# Runs the benchmarks of two builds in alternating rounds (A, B, then B, A, ...), so a busy
# machine slows both alike, and prints each figure's min / median / max for each build.
#   bench/pair.sh BASE_BENCH_DIR NEW_BENCH_DIR [ROUNDS] [WHAT...]
# The folders hold the bench_* programs (build/bench of each build, or a copy of one); WHAT is any
# of chart render clock song (default: chart render clock). Run from the repository root, headless:
#   SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy bench/pair.sh base/bench build/bench 6
set -uo pipefail
base=$1
new=$2
rounds=${3:-6}
shift $(($# < 3 ? $# : 3))
what=("$@")
[ ${#what[@]} -eq 0 ] && what=(chart render clock)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# Each prints "name value" lines for one run of one build (older builds without a figure's own
# median give the benchmark's mean time instead).
chart() {
  "$1/bench_chart" --benchmark_filter=BM_BuildNotes 2>/dev/null |
    awk '/^BM_BuildNotes/ {v = $2; for (i = 1; i <= NF; i++) if ($i == "median") v = $(i + 1); print "chart.build+destroy_ms", v}'
}
render() {
  # The paired comparison alone; line-buffered, so nothing is lost should the program abort at exit.
  stdbuf -oL "$1/bench_render" --benchmark_filter=NONE 2>/dev/null | awk '
    /^our renderer/ {for (i = 1; i <= NF; i++) if ($i == "ms") print "render.ours_cpu_ms", $(i - 1)}
    /^SDL_Renderer/ {for (i = 1; i <= NF; i++) if ($i == "ms") print "render.sdl_cpu_ms", $(i - 1)}
    /^ratio/ {print "render.wall_ratio", $5; print "render.cpu_ratio", $8}'
}
clock() {
  "$1/bench_audio_clock" --seconds 5 2>/dev/null | awk '
    /^  first second/ {v = $0; sub(/.*max +/, "", v); sub(/ ms.*/, "", v); print "clock.first_second_max_ms", v}
    /^  whole run/ {v = $0; sub(/.*max +/, "", v); sub(/ ms.*/, "", v); print "clock.whole_run_max_ms", v}'
}
song() {
  "$1/bench_song" 2>/dev/null | awk '
    /^[a-z].*: [0-9]+ notes, / {chart = $1}
    /^  (start|end) +[0-9]+ frames/ {
      for (i = 1; i <= NF; i++) {
        if ($i == "update" && $(i + 1) == "median") print "song." chart "." $1 ".update_median_ms", $(i + 2)
        if ($i == "draw" && $(i + 1) == "median") print "song." chart "." $1 ".draw_median_ms", $(i + 2)
      }
    }'
}

for ((round = 0; round < rounds; round++)); do
  for item in "${what[@]}"; do
    if ((round % 2 == 0)); then order=(base new); else order=(new base); fi
    for side in "${order[@]}"; do
      dir=$base
      [ "$side" = new ] && dir=$new
      "$item" "$dir" | sed "s/^/$side /" >>"$results"
    done
  done
done

awk '{key = $2 " " $1; values[key] = values[key] " " $3}
  END {
    for (key in values) {
      n = split(values[key], v, " ")
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) {t = v[i]; v[i] = v[j]; v[j] = t}
      median = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      printf "%-44s %s  min %8.3f  median %8.3f  max %8.3f  (%d runs)\n", substr(key, 1, index(key, " ") - 1), substr(key, index(key, " ") + 1), v[1], median, v[n], n
    }
  }' "$results" | sort
