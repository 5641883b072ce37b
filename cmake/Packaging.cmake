# The Debian package, made by CPack from the install rules (cmake/Install.cmake):
#     cmake --preset release && cmake --build --preset release && cpack --preset release
# writes build/release/package/evapindex_<version>_<architecture>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME evapindex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Evaporation index calculator developers")
set(CPACK_PACKAGE_CONTACT "Evaporation index calculator developers <maintainers@evapindex.example>")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "evaporation index calculator for fuel-testing labs")
# The long description, in lines short enough for package tools to show as
# they are.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "From four measured values of a motor-fuel sample, the oxygen content in"
  "per cent by mass and the temperatures at which 10, 50 and 90 per cent of"
  "the sample has distilled, the calculator computes the evaporation index"
  "DI = 1.5 T10 + 3 T50 + T90 + 11 O2 and shows it with up to 13 significant"
  "digits, the same text every time."
  "."
  "The package holds the desktop program evapcalc with its menu entry and"
  "the command-line calculator evapindex for batches of samples in CSV files.")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\\\.git/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (SDL2, FreeType, fontconfig, libpng, the C++
# runtime) come from dpkg-shlibdeps; what they use without linking it is
# listed: the fonts the form's typefaces fall back on, and xdg-open, which
# opens the link line's address.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-arphic-ukai, xdg-utils")

include(CPack)
