#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [extra cmake options...]
# BUILD_TARGETS limits what is built (default: everything). Unless CMAKE_BUILD_PARALLEL_LEVEL is set, the
# job count fits the cores and the memory free now, at BUILD_JOB_MIB (default 1500) per compile job.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
if [[ -z ${CMAKE_BUILD_PARALLEL_LEVEL:-} ]]; then
  free_mib=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo)
  jobs=$((free_mib / ${BUILD_JOB_MIB:-1500}))
  cores=$(nproc)
  ((jobs > cores)) && jobs=$cores
  ((jobs < 1)) && jobs=1
  export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
fi
targets=()
for target in ${BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$root/$dir" "${targets[@]}"
