# The Windows installer and the portable zip, both in the build folder
# (build/windows/ with the windows preset):
#     cmake --build --preset windows --target windows_installer windows_zip
# writes evapcalc-<version>-setup.exe, made by makensis from
# resources/windows/evapcalc.nsi, and evapcalc-<version>-windows-x64.zip.
# Both hold evapcalc.exe, evapindex.exe and the two Arphic fonts, which the
# program looks for in its own folder (platform/font/font_sources_windows.cc);
# tools/check-windows-installer installs, starts and uninstalls them under
# wine.  Neither is part of ALL: compressing the fonts takes half a minute.

set(EVAP_SETUP_FILE ${PROJECT_BINARY_DIR}/evapcalc-${PROJECT_VERSION}-setup.exe)
set(EVAP_ZIP_NAME evapcalc-${PROJECT_VERSION}-windows-x64)
set(EVAP_ZIP_FILE ${PROJECT_BINARY_DIR}/${EVAP_ZIP_NAME}.zip)

# The fonts come from this machine's Arphic packages (fonts-arphic-uming and
# fonts-arphic-ukai on Debian).  fontconfig says where they are; Debian's
# folder is the fallback.  The cross build's find root is the MinGW sysroot,
# so the search leaves it.
set(font_hints)
find_program(EVAP_FC_MATCH fc-match NO_CMAKE_FIND_ROOT_PATH)
if(EVAP_FC_MATCH)
  foreach(family "AR PL UMing CN" "AR PL UKai CN")
    execute_process(COMMAND ${EVAP_FC_MATCH} -f "%{file}" "${family}"
                    OUTPUT_VARIABLE matched ERROR_QUIET)
    if(matched)
      get_filename_component(matched_folder "${matched}" DIRECTORY)
      list(APPEND font_hints "${matched_folder}")
    endif()
  endforeach()
endif()
foreach(font uming ukai)
  string(TOUPPER ${font} upper)
  find_file(EVAP_FONT_${upper} ${font}.ttc
    HINTS ${font_hints}
    PATHS /usr/share/fonts/truetype/arphic /usr/share/fonts
    PATH_SUFFIXES truetype/arphic
    NO_CMAKE_FIND_ROOT_PATH
    DOC "The Arphic ${font}.ttc shipped beside the Windows program")
endforeach()
find_program(EVAP_MAKENSIS makensis NO_CMAKE_FIND_ROOT_PATH DOC "NSIS's compiler, for the installer")

# Without a font the packages would start a program that draws boxes, and
# without makensis there is no installer: the targets then fail and say why.
set(missing_for_zip)
if(NOT EVAP_FONT_UMING)
  list(APPEND missing_for_zip "uming.ttc (Debian: fonts-arphic-uming)")
endif()
if(NOT EVAP_FONT_UKAI)
  list(APPEND missing_for_zip "ukai.ttc (Debian: fonts-arphic-ukai)")
endif()
set(missing_for_installer ${missing_for_zip})
if(NOT EVAP_MAKENSIS)
  list(APPEND missing_for_installer "makensis (Debian: nsis)")
endif()

function(evap_refusing_target name missing)
  list(JOIN missing ", " missing_text)
  message(STATUS "${name} cannot be built here: missing ${missing_text}")
  add_custom_target(${name}
    COMMAND ${CMAKE_COMMAND} -E echo "${name}: missing ${missing_text}; install what is missing and configure again"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endfunction()

# The files both ship, laid out once: the programs without their symbols and
# debugging sections (a third of their size), the fonts as they are.  strip
# stamps a program with the time it ran unless told a time; the packages get
# one fixed time, on the programs and on the zip's entries, so that the same
# build gives the same installer byte for byte and the same files in the zip
# (whose bytes still vary: its entries also record when the files were last
# read and changed).
set(package_epoch 946684800)
set(package_time "2000-01-01 00:00:00 UTC")
set(package_stage ${PROJECT_BINARY_DIR}/windows-package)
set(package_folder ${package_stage}/${EVAP_ZIP_NAME})
set(package_names evapcalc.exe evapindex.exe uming.ttc ukai.ttc)
list(TRANSFORM package_names PREPEND ${package_folder}/ OUTPUT_VARIABLE package_files)
if(CMAKE_STRIP)
  set(put_program ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${package_epoch} ${CMAKE_STRIP}
                  --strip-all -o)
else()
  set(put_program ${CMAKE_COMMAND} -E copy)
endif()
if(NOT missing_for_zip)
  add_custom_command(
    OUTPUT ${package_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_folder}
    COMMAND ${put_program} ${package_folder}/evapcalc.exe $<TARGET_FILE:evapcalc>
    COMMAND ${put_program} ${package_folder}/evapindex.exe $<TARGET_FILE:evapindex>
    COMMAND ${CMAKE_COMMAND} -E copy ${EVAP_FONT_UMING} ${package_folder}/uming.ttc
    COMMAND ${CMAKE_COMMAND} -E copy ${EVAP_FONT_UKAI} ${package_folder}/ukai.ttc
    DEPENDS evapcalc evapindex ${EVAP_FONT_UMING} ${EVAP_FONT_UKAI}
    COMMENT "Laying out the files of the Windows packages"
    VERBATIM)
endif()

set(nsis_script ${PROJECT_SOURCE_DIR}/resources/windows/evapcalc.nsi)
set(application_icon ${PROJECT_SOURCE_DIR}/resources/application.ico)
if(missing_for_installer)
  evap_refusing_target(windows_installer "${missing_for_installer}")
else()
  # -WX: a warning is an error.  -NOCONFIG: the machine's nsisconf.nsh has no
  # say.  The script is UTF-8.  makensis works in the script's folder, so
  # every path is absolute.
  add_custom_command(
    OUTPUT ${EVAP_SETUP_FILE}
    COMMAND ${EVAP_MAKENSIS} -V2 -WX -NOCONFIG -INPUTCHARSET UTF8
            -DEVAP_VERSION=${PROJECT_VERSION}
            -DEVAP_OUTFILE=${EVAP_SETUP_FILE}
            -DEVAP_CALC_EXE=${package_folder}/evapcalc.exe
            -DEVAP_INDEX_EXE=${package_folder}/evapindex.exe
            -DEVAP_UMING_FONT=${package_folder}/uming.ttc
            -DEVAP_UKAI_FONT=${package_folder}/ukai.ttc
            -DEVAP_ICON=${application_icon}
            ${nsis_script}
    DEPENDS ${package_files} ${nsis_script} ${application_icon}
    COMMENT "Making the Windows installer ${EVAP_SETUP_FILE}"
    VERBATIM)
  add_custom_target(windows_installer DEPENDS ${EVAP_SETUP_FILE})
endif()

if(missing_for_zip)
  evap_refusing_target(windows_zip "${missing_for_zip}")
else()
  # The four files in one top folder, listed by name so that nothing else in
  # the folder rides along.
  list(TRANSFORM package_names PREPEND ${EVAP_ZIP_NAME}/ OUTPUT_VARIABLE zip_entries)
  add_custom_command(
    OUTPUT ${EVAP_ZIP_FILE}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${EVAP_ZIP_FILE}
    COMMAND ${CMAKE_COMMAND} -E chdir ${package_stage}
            ${CMAKE_COMMAND} -E tar cf ${EVAP_ZIP_FILE} --format=zip
            "--mtime=${package_time}" ${zip_entries}
    DEPENDS ${package_files}
    COMMENT "Making the portable zip ${EVAP_ZIP_FILE}"
    VERBATIM)
  add_custom_target(windows_zip DEPENDS ${EVAP_ZIP_FILE})
endif()
