# Cross-building the 64-bit Windows program (Windows 7 or later, x64) with
# Debian's MinGW-w64 compilers.  The -posix variants are the ones with
# std::thread and std::mutex.  Libraries are looked for only in the MinGW
# sysroot and in the prefix of our own cross-built dependencies (EVAP_WINDOWS_DEPS,
# made by tools/windows-deps), never on the Linux host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 6.1)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT EVAP_WINDOWS_DEPS)
  set(EVAP_WINDOWS_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build/windows-deps/prefix")
endif()
get_filename_component(EVAP_WINDOWS_DEPS "${EVAP_WINDOWS_DEPS}" ABSOLUTE)
set(EVAP_WINDOWS_DEPS "${EVAP_WINDOWS_DEPS}" CACHE PATH "Prefix of the cross-built dependencies")

# zlib from libz-mingw-w64-dev, linked in rather than beside the program as zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)

set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${EVAP_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees only the dependencies' own .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "${EVAP_WINDOWS_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# One self-contained program: the C and C++ runtimes and winpthreads linked in,
# so that the .exe imports only the system's own libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
