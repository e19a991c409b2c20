#!/usr/bin/env bash
# Runs one test program. On a heavily loaded machine LeakSanitizer's tracer thread sometimes
# crashes while it stops the world at exit ("Tracer caught signal"), which fails a test that
# passed. Only that failure earns a second run; every other failure, leaks included, stands.
# The crash also comes with where the process's start-up data happens to lie (a test that always
# crashed with one set of arguments ran clean with one more), so the second run has one more: a
# flag that changes nothing.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
rc=$?
cat "$out"
if [ "$rc" -ne 0 ] && grep -q "Tracer caught signal" "$out" &&
    grep -q "LeakSanitizer has encountered a fatal error" "$out"; then
    echo "LeakSanitizer's tracer crashed at exit; running the test once more"
    "$@" --gtest_print_time=1
    exit $?
fi
exit "$rc"
