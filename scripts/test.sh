#!/usr/bin/env bash
# Builds everything twice (normal, and with address+undefined sanitizers) and runs every test on both.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh || exit 1
jobs=$(nproc)
status=0
run_build() {
  local dir=$1; shift
  echo "=== $dir ==="
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$jobs" || return 1
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}
run_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_WERROR=ON || status=1
# LeakSanitizer's tracking of dynamic TLS can read a garbage slot left by the dlopen'ed Mesa
# drivers and crash at exit (seen under CTest, not when run by hand); without it the leak
# check itself still runs.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
  run_build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_SANITIZE=ON -DTESS_BENCH=OFF -DTESS_WERROR=ON || status=1
exit $status
