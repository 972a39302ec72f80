#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every suite headless.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/packages.sh tests
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=Europe/Rome
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build build-fuzz -j "$(nproc)"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVELONTRA_TESTS=ON -DVELONTRA_SANITIZE=ON \
      -DVELONTRA_FUZZ_DIR="$PWD/build-fuzz" > /dev/null
cmake --build build-test -j "$(nproc)"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
