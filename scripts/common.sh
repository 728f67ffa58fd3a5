# Shared by the scripts of this folder and by .ci/run. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
  g++ cmake ninja-build libsqlite3-dev libcli11-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation fonts-dejavu-core
)
test_packages=(libgtest-dev libgmock-dev locales)

# install_packages PACKAGE...: installs those of the Debian packages that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system. Make sure that you have the counterparts of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Please have these Debian packages installed: ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build_in FOLDER [CMAKE_OPTION...]: warnings are errors only with PLOVER_WERROR=ON.
build_in() {
  local folder=$root/$1
  shift
  cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${PLOVER_WERROR:-OFF}" "$@" >&2
  cmake --build "$folder" >&2
}

# test_in FOLDER [CTEST_OPTION...]
test_in() {
  local folder=$root/$1
  shift
  ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

# Sets $scratch to a new folder that goes when the script ends.
make_scratch_folder() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
}
