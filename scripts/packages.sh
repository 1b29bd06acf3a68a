# Sourced by the other scripts: the Debian packages that each of them needs, and how they are installed.

build_packages=(g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libx11-dev libpugixml-dev nlohmann-json3-dev fonts-league-spartan xdg-utils)
display_packages=(xvfb xauth)
test_packages=("${display_packages[@]}" openbox xdotool x11-apps x11-utils imagemagick libgtest-dev libgmock-dev
    clang-format-19 clang-tidy-19 python3)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. Quiverly needs the likes of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}
