#!/usr/bin/env bash
# End-to-end benchmark of the command line: generates fixed-record listings of both types with
# 10^4, 10^5 and 10^6 detail records, runs `lisvert --save` on each (best wall time and peak
# memory of three runs; the Open alone is timed too, without --save) and, on the same machine in the same run, `gzip -1` on the XML document
# that was written (the cost of the deflate step alone: our floor).
# Usage: bench/run-bench.sh [BUILD_DIR]     (default: build/bench, a Release build)
#        SIZES="10000 100000" bench/run-bench.sh   to choose the sizes
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
sizes=${SIZES:-"10000 100000 1000000"}
runs=${RUNS:-3}

if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLISVERT_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target lisvert lisvert_benchtool -- -j2 >/dev/null
app="$build/src/app/lisvert"
tool="$build/bench/lisvert_benchtool"

work=$(mktemp -d "${TMPDIR:-/tmp}/lisvert-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf '[Lisvert]\r\nSenderVatNumber=0123456749\r\nSenderName=Fiduciaire\r\nSenderMail=info@fid.be\r\nSenderPhon=+32 2 123 45 67\r\n' >"$work/lisvert.INI"

# Best wall time (s) and largest peak resident size (KiB) of $runs runs of a command.
timed() {
    local best="" peak=0 wall rss
    for ((i = 0; i < runs; i++)); do
        [[ -n "${before:-}" ]] && eval "$before"
        /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null
        read -r wall rss <"$work/time"
        if [[ -z "$best" ]] || awk "BEGIN{exit !($wall < $best)}"; then best=$wall; fi
        ((rss > peak)) && peak=$rss
    done
    echo "$best $peak"
}

mib() { awk "BEGIN{printf \"%.1f\", $(stat -c %s "$1") / 1048576}"; }

echo "| detail records | listing | input MiB | XML MiB | container MiB | lisvert --save s | of which Open s | peak memory MiB | gzip -1 s | lisvert / gzip -1 |"
echo "|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|"
for n in $sizes; do
    for type in list intra; do
        input="$work/$type-$n.txt"
        target="$work/OUT-$type-$n.LK"
        "$tool" generate "$type" "$n" "$input"
        before="rm -f '$target'"
        read -r wall rss < <(timed "$app" --settings "$work/lisvert.INI" --save "$target" "$input")
        unset before
        read -r open _ < <(timed "$app" --settings "$work/lisvert.INI" "$input")
        "$tool" extract "$target" "$work/doc.xml"
        read -r gzip _ < <(timed sh -c "gzip -1 -c '$work/doc.xml' >/dev/null")
        ratio=$(awk "BEGIN{printf \"%.2f\", $wall / ($gzip > 0 ? $gzip : 0.01)}")
        echo "| $n | $type | $(mib "$input") | $(mib "$work/doc.xml") | $(mib "$target") | $wall | $open | $(awk "BEGIN{printf \"%.0f\", $rss / 1024}") | $gzip | $ratio |"
        rm -f "$input" "$target" "$work/doc.xml"
    done
done
