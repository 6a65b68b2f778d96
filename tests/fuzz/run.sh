#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one fuzz target of build/fuzz on a copy of its seed corpus, so the checkout is never
# written to:  tests/fuzz/run.sh TARGET SECONDS [more libFuzzer options]
# A crash fails the run and prints the input that reproduces it, as bytes and as a command.
set -euo pipefail
cd "$(dirname "$0")/../.."

target=$1 seconds=$2
shift 2
binary=build/fuzz/tests/fuzz/$target
work=$(mktemp -d "${TMPDIR:-/tmp}/horalix-fuzz-$target.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/crashes"
cp tests/fuzz/corpus/"$target"/* "$work/corpus/"
# A dictionary by the target's first word: settings.dict serves both settings targets.
dict=()
[ -f "tests/fuzz/${target%%_*}.dict" ] && dict=(-dict="tests/fuzz/${target%%_*}.dict")

# Inputs no longer than the program meets: a settings file of a few KiB, a typed field or a
# locale's time format, a few hundred keys. Options given after SECONDS override these.
case $target in
  settings_*) limits=(-max_len=4096) ;;
  conversions_fuzz) limits=(-max_len=128) ;;
  key_filter_fuzz) limits=(-max_len=256) ;;
  *) limits=() ;;
esac

# One process owns the corpus, so it is not read again every second for others' finds.
status=0
"$binary" "$work/corpus" "${dict[@]}" "${limits[@]}" -reload=0 -max_total_time="$seconds" \
  -timeout=5 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$work/crashes/" "$@" 2>"$work/log" || status=$?
grep -E '^(#[0-9]+[[:space:]]+DONE|stat::)' "$work/log" || true
if [ "$status" -ne 0 ]; then
  grep -m1 -E '^(Broken property|==[0-9]+==ERROR|SUMMARY)' "$work/log" || true
  tail -n 40 "$work/log"
  kept=${TMPDIR:-/tmp}/horalix-fuzz-crashes/$target
  mkdir -p "$kept"
  for input in "$work"/crashes/*; do
    [ -e "$input" ] || continue
    cp "$input" "$kept/"
    echo "Reproducer $kept/$(basename "$input"), as bytes:"
    od -An -c "$input" | head -n 40
    echo "Run it again with: $binary $kept/$(basename "$input")"
  done
  echo "$target: FAILED" >&2
  exit "$status"
fi
echo "$target: no crash in ${seconds} s"
