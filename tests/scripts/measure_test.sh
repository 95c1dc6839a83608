#!/usr/bin/env bash
# Runs scripts/measure in a copy of its tree whose build is a stand-in, so that it takes no time:
# one benchmark of the classic group and one half of the newcomers' second run die part-way, as a
# benchmark does when the disk fills. The script must still write its tables, with those figures
# failed and every other figure in place.
set -euo pipefail
measure=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/scripts" "$tree/build/bin"
cp "$measure" "$tree/scripts/measure"
printf '#!/bin/sh\n' >"$tree/scripts/set-up"
# A benchmark that writes its result, or, for the two that die, the head of its JSON and an abort.
cat >"$tree/build/bin/orvanta-bench" <<'BENCH'
#!/usr/bin/env bash
for argument; do
    case $argument in
        --benchmark_filter=*) name=${argument#*=^} name=${name%\$} ;;
        --benchmark_out=*) out=${argument#*=} ;;
    esac
done
case $name in
    ClassicMatch/* | NewcomerCareers/first:37/last:48/kind:2/*)
        printf '{\n  "context": {\n' >"$out"
        exit 134 ;;
    NewcomerCareers/*) label='won 30 of 120 (25%), below zero 2, 25 runs against 26' ;;
esac
printf '{"benchmarks": [{"name": "%s", "real_time": 1, "fps": 60, "label": "%s"}]}\n' \
    "$name" "${label:-}" >"$out"
BENCH
chmod +x "$tree/scripts/set-up" "$tree/scripts/measure" "$tree/build/bin/orvanta-bench"
git -C "$tree" init -q
git -C "$tree" -c user.name=measure -c user.email=measure@localhost commit -q --allow-empty -m tree

"$tree/scripts/measure" classic newcomer >"$tree/output" 2>&1 ||
    { cat "$tree/output"; echo "FAIL: the script stopped"; exit 1; }
figures=$tree/build/measured/figures.md
[ -f "$figures" ] || { cat "$tree/output"; echo "FAIL: no $figures"; exit 1; }

fails=0
expect() { # a line of the tables that must be there
    grep -qF -- "$1" "$figures" || { echo "FAIL: no line with: $1"; fails=1; }
}
expect "| the classic game's quick match, a new guest (?) | failed | failed | failed | failed MiB |"
# Two halves counted in every run but the practised newcomer's second, whose lost half fails it.
expect "60 of 240 (4 below zero) and 60 of 240 (4 below zero); 60 of 240 (4 below zero) and \
60 of 240 (4 below zero); 60 of 240 (4 below zero) and failed |"
[ "$fails" -eq 0 ] || { cat "$figures"; exit 1; }
