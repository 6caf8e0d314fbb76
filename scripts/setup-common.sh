# Shared by scripts/run, scripts/test and scripts/test-sanitizers: installs
# the Debian packages the build needs (only those missing) and configures and
# builds, in build/ unless told otherwise.
#
# Fonts: the windows name "Arial" for many of their texts; fonts-liberation2's
# Liberation Sans has Arial's widths and fontconfig takes it for "Arial", so
# those texts measure as designed on every machine.  DejaVu is the default face.
#
# Locales: the tests make a German locale (decimal comma) from the sources of
# Debian's locales package and run the suite under it too.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config sqlite3 libsqlite3-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev libgl-dev
  libqt6svg6
  googletest libgtest-dev libbenchmark-dev poppler-utils
  fontconfig fonts-dejavu-core fonts-liberation2
  locales
)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure_and_build [FOLDER [CMAKE OPTION...]]: build/ as RelWithDebInfo
# unless told otherwise; the options apply when the folder is first configured.
configure_and_build() {
  local dir="${1:-$BUILD}"
  [ $# -gt 0 ] && shift
  if [ ! -f "$dir/build.ninja" ]; then
    if [ $# -eq 0 ]; then set -- -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi
    # QUARVEL_WERROR=ON in the environment (CI sets it) makes every warning an error.
    if [ "${QUARVEL_WERROR:-OFF}" = "ON" ]; then set -- "$@" -DQUARVEL_WERROR=ON; fi
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
