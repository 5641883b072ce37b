# Debian packages the project needs; sourced by ./run and ./test.

# To build and run the program.
EVAP_RUN_PACKAGES=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev libpng-dev
  fonts-arphic-uming fonts-arphic-ukai xdg-utils
)

# Only for the tests, the sanitizer and fuzz builds and the benchmarks.
EVAP_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libfast-float-dev libdouble-conversion-dev
  clang libclang-rt-14-dev clang-format ccache
  xvfb xauth xdotool xclip imagemagick x11-utils x11-xserver-utils
  desktop-file-utils appstream dpkg-dev
)

# Only for the Windows build: the MinGW-w64 cross compiler (the -posix variant,
# with std::thread), zlib for it, wine to run the result, NSIS for the
# installer.
EVAP_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 nsis
)
