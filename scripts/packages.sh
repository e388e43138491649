# Debian packages the build, the tests and the demo need; sourced by run.sh and test.sh.
TAMIRON_PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-dev pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n liblitehtml-dev libgumbo-dev libxapian-dev
  libgtest-dev libgmock-dev libbenchmark-dev liblzma-dev libpng-dev
  fonts-liberation2 fonts-dejavu-core
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  xvfb xauth poppler-utils
)

# Installs what is missing: with apt-get when root, otherwise prints the command to run.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "${TAMIRON_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}
