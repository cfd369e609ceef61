#!/usr/bin/env bash
# The journal's crash test with many kills (default 1000; the test command runs 60), and the
# share of the driver's time spent inside the journal's writes, which is about the share of
# kills that land in the middle of one. Needs build/release built.
# Usage: bench/journal_crash.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/bin
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$bin/journal_crash_driver" "$folder" 1 5000 >/dev/null
TALLYMAT_CRASH_ROUNDS="${1:-1000}" "$bin/tallymat_journal_tests" --gtest_filter='JournalCrash.*'
