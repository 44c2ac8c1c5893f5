# Process figures for the scripts (sourced: `. scripts/lib/figures.sh`): CPU seconds and peak
# resident memory of whole runs, measured by GNU time (installed by scripts/setup).
#
#   measured FILE CMD...   runs CMD under GNU time; FILE gets "user system peak-kB" as its last line
#                          (GNU time writes a line before it when CMD exits non-zero). CMD's exit
#                          code is returned.
#   figures FILE...        prints "CPU <user+system summed> s, peak resident <largest> MB" over the
#                          files that `measured` wrote (a run of several processes side by side:
#                          the shards of a sweep, or the road beside them).
#
# A process's peak counts the largest of the process and the children it waited for, so measuring
# a test runner that starts the game gives the largest game process.

measured() {
  local out=$1
  shift
  /usr/bin/time -f '%U %S %M' -o "$out" "$@"
}

figures() {
  local f
  for f in "$@"; do tail -n 1 "$f"; done |
    awk '{c += $1 + $2; if ($3 > m) m = $3} END {printf "CPU %.1f s, peak resident %.0f MB\n", c, m / 1024}'
}
