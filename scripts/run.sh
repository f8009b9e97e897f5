#!/usr/bin/env bash
# Installs what is missing, builds, and starts davevo on a fresh program
# folder (a copy of the one the build prepares, in a new temporary folder).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
folder=$(mktemp -d -t davevo-XXXXXX)
cp -a build/bin/. "$folder/"
echo "Program folder: $folder"
exec "$folder/davevo" --program-dir "$folder" "$@"
