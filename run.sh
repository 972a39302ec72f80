#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Its data folder is build/bin,
# beside the executable.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target velontra -j "$(nproc)"
exec build/bin/velontra "$@"
