# Shared by the other scripts: installing what is missing, and building.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
  ccache clang-16 cmake g++ mold ninja-build pkg-config
  libbenchmark-dev libboost1.81-dev libbox2d-dev libcli11-dev libfmt-dev libfontconfig-dev libgmock-dev libgtest-dev
  libhowardhinnant-date-dev libimgui-dev libopenal-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsndfile1-dev libspdlog-dev
  libcurl4-openssl-dev libnotify-dev libsqlite3-dev libsqlitecpp-dev libssl-dev nlohmann-json3-dev
  fonts-noto-cjk fonts-quicksand libgl1-mesa-dri
)

install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]. It talks on standard error, which leaves standard output to the program.
build() {
  local preset=$1
  shift
  install_packages "${build_packages[@]}"
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}
