# Sourced by test.sh and run.sh: installs the Debian packages the project needs
# (idempotent) and knows how to configure and build.

KW_PACKAGES=(
  cmake ninja-build g++ pkg-config git
  libboost-dev libboost-regex-dev libboost-program-options-dev libboost-date-time-dev
  libcurl4-openssl-dev libtinyxml-dev libssl-dev librpm-dev libpam0g-dev zlib1g-dev libexpat1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  locales libxml2-utils python3 iproute2
  gettext nodejs
  python3-rpm python3-apt rpm
  python3-pyftpdlib tinyproxy openssl
  golang-github-knqyf263-go-rpmdb-dev
  libsolv-tools dose-distcheck
  createrepo-c
  curl python3-h11 slowhttptest
  apt-utils dnf python3-dnf gnupg debconf-utils
  python3-requests nginx apache2-utils chromium
  tmux opencc
  libpam-wrapper lighttpd socat
  libjs-prototype clang libclang-rt-14-dev
  strace
)

kw_install_packages() {
  local missing=()
  local p
  for p in "${KW_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# Locales that the tests switch to (in child processes with env -i LANG=...).
# A fresh machine has only C and POSIX; localedef comes with libc-bin and the
# locale sources with the "locales" package.  Tests skip a locale that is missing.
kw_generate_locales() {
  local want=(de_DE ja_JP en_US es_ES it_IT fr_FR pt_BR pl_PL ko_KR nl_NL ru_RU zh_CN zh_TW)
  local have
  have=$(locale -a 2>/dev/null || true)
  local l
  for l in "${want[@]}"; do
    if ! grep -qi "^${l}\.utf-\?8$" <<<"$have"; then
      localedef -i "$l" -f UTF-8 "$l.UTF-8" >/dev/null 2>&1 ||
        echo "Warning: could not generate the locale $l.UTF-8; tests that need it are skipped" >&2
    fi
  done
}

# Configures every time, so that -D arguments reach an existing build tree too
# (a configured tree takes a second); CMAKE_BUILD_PARALLEL_LEVEL caps the jobs.
kw_configure() {
  local dir=$1
  shift
  if [[ -f "$dir/build.ninja" ]]; then
    cmake -S . -B "$dir" "$@" >/dev/null
  else
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  fi
}

# Everything: the program, the tests and the sample.
kw_configure_and_build() {
  kw_configure "$@"
  cmake --build "$1" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# Only the named targets and what they need: kw_build_targets DIR TARGET...
kw_build_targets() {
  local dir=$1
  shift
  kw_configure "$dir"
  cmake --build "$dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "$@"
}

# The version-order tests read the machine's Debian package lists.
kw_ensure_apt_lists() {
  if ! compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
    apt-get update -qq
  fi
}

# The browser tests' driver (tests/web/package-lock.json); never a browser
# download: the tests drive Debian's chromium.  npm comes with the nodejs
# package of some sources and is a package of its own in Debian.
kw_install_web_test_modules() {
  if ! command -v npm >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null
  fi
  if [[ ! -f tests/web/node_modules/playwright-core/package.json ||
        tests/web/package-lock.json -nt tests/web/node_modules/playwright-core/package.json ]]; then
    (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)
  fi
}

if [[ $(id -u) -eq 0 ]]; then
  kw_install_packages
  kw_install_web_test_modules
  kw_ensure_apt_lists
  kw_generate_locales
fi
