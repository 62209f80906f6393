# shellcheck shell=bash
# What the shell tests share. Source it:
#
#   source "$(dirname "$0")/../support/shell_test.sh"
#   scratch_start               # a directory of the test's own, made the working
#                               # directory ($SCRATCH) and removed when the test ends
#   fail "what went wrong"      # prints "FAIL: ..." and counts it in $failures
#   fail_now "what went wrong"  # prints "FAIL: ..." and ends the test with 1
#   [ "$failures" = 0 ] || exit 1

failures=0
SCRATCH=

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

fail_now() {
  echo "FAIL: $*"
  exit 1
}

scratch_start() {
  SCRATCH=$(mktemp -d)
  trap 'rm -rf "$SCRATCH"' EXIT
  cd "$SCRATCH" || exit 1
}
