#!/usr/bin/env bash
# Builds the fuzz configuration (if needed) and runs every harness for SECONDS,
# in parallel as far as the machine's processors allow; then prints, per
# harness, the executions, the coverage (cov: edges, ft: features) and any
# crash, leak, timeout or out-of-memory input found.
#
#   tests/fuzz/run_fuzzers.sh SECONDS [BUILD_DIR]
#
# BUILD_DIR defaults to build-fuzz at the top of the tree. It needs clang++
# with its fuzzer runtime (Debian: clang, libclang-rt-14-dev), cmake, and the
# libraries of the normal build (libpng). The corpus grown by a run is kept in
# BUILD_DIR/tests/fuzz/corpus/<harness> for the next; faults go to
# BUILD_DIR/tests/fuzz/artifacts/<harness>/. Exit status: 0 when no harness
# found a fault, 1 when one did, 2 on a usage or build failure.
# GLYPH_FUZZ_JOBS overrides the number of harnesses run at once.
set -euo pipefail

usage() {
  echo "usage: $0 SECONDS [BUILD_DIR]" >&2
  exit 2
}

[[ $# -ge 1 && $# -le 2 && $1 =~ ^[0-9]+$ && $1 -gt 0 ]] || usage
seconds=$1
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build_dir=$(realpath -m "${2:-$source_dir/build-fuzz}")
fuzz_dir=$build_dir/tests/fuzz

# Size limits of the inputs: a little more than the largest valid input.
max_len() {
  case $1 in
    font_reader_fuzzer) echo 34000 ;;
    sheet_file_fuzzer | picture_readers_fuzzer) echo 66000 ;;
    palette_reader_fuzzer) echo 2048 ;;
    font_imports_fuzzer) echo 20000 ;;
    text_drawing_fuzzer) echo 36000 ;;
    data_files09_fuzzer) echo 50000 ;;
    editor_session_fuzzer | editor09_session_fuzzer) echo 603 ;;
    *) echo 4096 ;;
  esac
}

configure_and_build() {
  if ! grep -qs '^GLYPH_FUZZ:BOOL=ON' "$build_dir/CMakeCache.txt"; then
    local generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S "$source_dir" -B "$build_dir" "${generator[@]}" -DGLYPH_FUZZ=ON \
      -DCMAKE_CXX_COMPILER="${CXX:-clang++}" -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 2
  fi
  cmake --build "$build_dir" --parallel "$(nproc)" || exit 2
}

# The last "cov:"/"ft:" values and the executions from libFuzzer's log.
summarise() {
  local name=$1 log=$2 artifacts=$3
  local stats executions cov ft faults
  # A log without the lines leaves the values empty, shown as "?".
  stats=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1) || true
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$stats")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$stats")
  executions=$(sed -nE 's/^stat::number_of_executed_units: ([0-9]+)/\1/p' "$log" | tail -n 1) || true
  faults=$(find "$artifacts" -maxdepth 1 -type f \
    \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | sort)
  printf '%-24s executions %-10s cov %-6s ft %-7s' "$name" "${executions:-?}" "${cov:-?}" \
    "${ft:-?}"
  if [[ -n $faults ]]; then
    echo " FAULT"
    # shellcheck disable=SC2001  # indents every line, the first too
    sed 's/^/    /' <<<"$faults"
    grep -m 3 -E 'invariant broken|ERROR: |runtime error|SUMMARY' "$log" | sed 's/^/    /' || true
    return 1
  fi
  if [[ -z $executions ]]; then
    echo " DID NOT FINISH (see $log)"
    return 1
  fi
  echo " ok"
}

configure_and_build
mapfile -t harnesses < <(grep -v '^$' "$fuzz_dir/fuzzers.txt")
[[ ${#harnesses[@]} -gt 0 ]] || { echo "no harnesses in $fuzz_dir" >&2; exit 2; }

jobs=${GLYPH_FUZZ_JOBS:-$(nproc)}
work_base=$(mktemp -d "${TMPDIR:-/tmp}/glyph-fuzz-run-XXXXXX")
[[ -d /dev/shm && -w /dev/shm ]] && work_base=$(mktemp -d /dev/shm/glyph-fuzz-run-XXXXXX)
trap 'rm -rf "$work_base"' EXIT

echo "Running ${#harnesses[@]} harnesses for ${seconds} s each, up to $jobs at once."
running=0
for name in "${harnesses[@]}"; do
  corpus=$fuzz_dir/corpus/$name
  artifacts=$fuzz_dir/artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  # Faults of earlier runs are kept aside, so that the summary is this run's.
  find "$artifacts" -maxdepth 1 -type f -exec mkdir -p "$artifacts/earlier" \; \
    -exec mv -t "$artifacts/earlier" {} +
  options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
    -max_len="$(max_len "$name")" -artifact_prefix="$artifacts/")
  # A session's depth is its length: let sessions be long from the start.
  [[ $name == *session_fuzzer ]] && options+=(-len_control=0)
  dict=$source_dir/tests/fuzz/$name.dict
  [[ -f $dict ]] && options+=(-dict="$dict")
  (
    export GLYPH_FUZZ_TMP=$work_base
    "$fuzz_dir/$name" "${options[@]}" "$corpus" "$fuzz_dir/seeds/$name" \
      >"$fuzz_dir/$name.log" 2>&1
  ) &
  running=$((running + 1))
  if [[ $running -ge $jobs ]]; then
    # A harness that found a fault ends with a failure: the summary reports it.
    wait -n || true
    running=$((running - 1))
  fi
done
wait

status=0
for name in "${harnesses[@]}"; do
  summarise "$name" "$fuzz_dir/$name.log" "$fuzz_dir/artifacts/$name" || status=1
done
exit $status
