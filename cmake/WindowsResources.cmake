# The resources a Windows program file carries: its version block and, when
# given, the application icon.
#   evap_windows_resources(TARGET DESCRIPTION [ICON file.ico])
# The product's name and publisher are the installer's.
set(EVAP_RC_PRODUCT "Evaporation Index Calculator")
set(EVAP_RC_PUBLISHER "Evaporation index calculator developers")

function(evap_windows_resources target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "ICON" "")
  set(EVAP_RC_NAME ${target})
  set(EVAP_RC_DESCRIPTION "${description}")
  set(EVAP_RC_ICON "")
  if(arg_ICON)
    set(EVAP_RC_ICON "1 ICON \"${arg_ICON}\"")
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.rc.in ${rc} @ONLY)
  enable_language(RC)
  target_sources(${target} PRIVATE ${rc})
  if(arg_ICON)
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${arg_ICON})
  endif()
endfunction()
