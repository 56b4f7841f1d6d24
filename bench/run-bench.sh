#!/usr/bin/env bash
# End-to-end benchmark of the command line: generates fixed-record listings of both types with
# 10^4, 10^5 and 10^6 detail records and runs `lisvert --save` on each (best wall time of three
# runs with its CPU time, peak memory; the Open alone is timed too, without --save). On the same
# machine in the same run it times `gzip -1` on the XML document that was written: the cost of
# the deflate step alone, our floor.
# Usage: bench/run-bench.sh [BUILD_DIR]     (default: build/bench, a Release build)
#        SIZES="10000 100000" bench/run-bench.sh   to choose the sizes
# The same for XML listings of XML_SIZES clients (default: the same sizes): an intra-community
# listing in the INTERVAT vocabulary and a client listing in the VatList vocabulary. Peak memory
# is set against the input's size and the written document's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
sizes=${SIZES:-"10000 100000 1000000"}
xml_sizes=${XML_SIZES:-$sizes}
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

# Best wall time (s), the CPU time (user + system, s) of that run and the largest peak resident
# size (KiB) of $runs runs of a command.
timed() {
    local best="" cpu="" peak=0 wall user sys rss
    for ((i = 0; i < runs; i++)); do
        [[ -n "${before:-}" ]] && eval "$before"
        /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null
        read -r wall user sys rss <"$work/time"
        if [[ -z "$best" ]] || awk "BEGIN{exit !($wall < $best)}"; then
            best=$wall
            cpu=$(awk "BEGIN{printf \"%.2f\", $user + $sys}")
        fi
        ((rss > peak)) && peak=$rss
    done
    echo "$best $cpu $peak"
}

echo "$(nproc) cores ($(lscpu | sed -n 's/^Model name: *//p')), load average before the run:" \
    "$(cut -d' ' -f1-3 /proc/loadavg); $(gzip --version | head -1)"
echo

mib() { awk "BEGIN{printf \"%.1f\", $(stat -c %s "$1") / 1048576}"; }

echo "| records | listing | input MiB | XML MiB | container MiB | peak memory MiB | peak / input | peak / XML | lisvert --save s, wall / CPU | Open alone s, wall / CPU | gzip -1 s, wall / CPU | lisvert / gzip -1, wall / CPU |"
echo "|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
# One row: generates a listing of n records of a kind, saves it and opens it, and times gzip -1 on
# the document it wrote.
row() {
    local kind=$1 n=$2 label=$3 input="$work/in-$1-$2" target="$work/OUT-$1-$2.LK"
    "$tool" generate "$kind" "$n" "$input"
    before="rm -f '$target'"
    read -r wall cpu rss < <(timed "$app" --settings "$work/lisvert.INI" --save "$target" "$input")
    unset before
    read -r open opencpu _ < <(timed "$app" --settings "$work/lisvert.INI" "$input")
    "$tool" extract "$target" "$work/doc.xml"
    read -r gzip gzipcpu _ < <(timed sh -c "gzip -1 -c '$work/doc.xml' >/dev/null")
    local ratio cpuratio
    ratio=$(awk "BEGIN{printf \"%.2f\", $wall / ($gzip > 0 ? $gzip : 0.01)}")
    cpuratio=$(awk "BEGIN{printf \"%.2f\", $cpu / ($gzipcpu > 0 ? $gzipcpu : 0.01)}")
    echo "| $n | $label | $(mib "$input") | $(mib "$work/doc.xml") | $(mib "$target") |" \
        "$(awk "BEGIN{printf \"%.0f\", $rss / 1024}") |" \
        "$(awk "BEGIN{printf \"%.2f\", $rss * 1024 / $(stat -c %s "$input")}") |" \
        "$(awk "BEGIN{printf \"%.2f\", $rss * 1024 / $(stat -c %s "$work/doc.xml")}") |" \
        "$wall / $cpu | $open / $opencpu | $gzip / $gzipcpu | $ratio / $cpuratio |"
    rm -f "$input" "$target" "$work/doc.xml"
}
for n in $sizes; do
    row list "$n" "list"
    row intra "$n" "intra"
done
for n in $xml_sizes; do
    row xml "$n" "intra, XML (INTERVAT)"
    row vatlist "$n" "list, XML (VatList)"
done
