#!/usr/bin/env bash
# Starts one of the suite's programs on a project folder:
#
#   ./run.sh [PROGRAM] [PROJECT]
#
# PROGRAM defaults to Kvp (the computation shell), PROJECT to the bundled demo/ folder. The
# editor Mavmain opens the project's first point catalogue (*.pkt) with it.
# Installs the Debian packages the build needs and configures and builds into build/ when
# that has not been done, else brings PROGRAM up to date; then runs the program found under
# build/ by its name.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
program="${1:-Kvp}"
# A project given relative to the caller's folder stays that folder.
project="$(realpath -m -- "${2:-$root/demo}")"
cd "$root"
source ./scripts/setup.sh
kvp_install_packages
if [ ! -f build/build.ninja ]; then
  kvp_configure_and_build
else
  cmake --build build --target "$program"
fi
exe="$(find build -type f -perm -u+x -name "$program" -not -path '*/CMakeFiles/*' | head -n 1)"
if [ -z "$exe" ]; then
  echo "run.sh: no program named $program under build/" >&2
  exit 1
fi
if [ "$program" = Mavmain ] && [ -d "$project" ]; then
  # The editor takes a project folder and a catalogue: the folder's first point catalogue.
  catalogue="$(find "$project" -maxdepth 1 -type f -iname '*.pkt' | sort | head -n 1)"
  exec "$exe" "$project" "$catalogue"
fi
exec "$exe" "$project"
