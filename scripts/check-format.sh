#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what .clang-format makes of it.
# Fix with: git ls-files '*.cpp' '*.hpp' | xargs clang-format -i
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  files=$(find src tests bench -name '*.cpp' -o -name '*.hpp')
else
  files=$(git ls-files '*.cpp' '*.hpp')
fi
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
