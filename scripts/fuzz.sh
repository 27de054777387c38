#!/usr/bin/env bash
# Runs every libFuzzer target of build/fuzz for the given number of seconds each (default 12:
# the smoke run of the test command). New inputs go to a scratch folder, so the corpora in
# fuzz/corpus stay as committed; a crashing input is kept in build/fuzz/findings.
# Usage: fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-12}"
shift || true
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(tokeniser robot_file engine expression_diff key_string string_format actions xml_reader)

findings="$root/build/fuzz/findings"
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target"
  corpus="$target"
  # The differential target runs robots as the engine target does, from the same seeds.
  [ "$target" = expression_diff ] && corpus=engine
  echo "fuzz: $target for ${seconds}s"
  if ! (cd "$scratch" && "$root/build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" \
          -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
          -artifact_prefix="$findings/$target-" "$scratch/$target" "$root/fuzz/corpus/$corpus" \
          >"$scratch/$target.log" 2>&1); then
    status=1
    tail -n 60 "$scratch/$target.log"
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$scratch/$target.log" || true
done
exit "$status"
