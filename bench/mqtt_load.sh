#!/usr/bin/env bash
# The load run of the tournament broker: MATS scoreboards (real windows, offscreen), each
# changing its match CHANGES_PER_SECOND times a second for SECONDS seconds, through one
# Mosquitto started for the run. Prints messages lost, end-to-end delay and CPU use.
#   bench/mqtt_load.sh [MATS [CHANGES_PER_SECOND [SECONDS]]]     (defaults 30 10 60)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build/release --target mqtt_load >/dev/null
QT_QPA_PLATFORM=offscreen exec build/release/bin/mqtt_load "${1:-30}" "${2:-10}" "${3:-60}"
