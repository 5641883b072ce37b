# The build-time generators when the program is cross-built: the form
# generator and the byte embedder run on the machine that builds, so they are
# built for it, from this same tree, in a build folder of their own inside
# this one.  EVAP_FORM_GENERATOR and EVAP_EMBED_BYTES name the programs to run;
# EVAP_HOST_TOOLS is the target that makes them.
include(ExternalProject)

set(host_dir ${CMAKE_BINARY_DIR}/host-tools)
set(EVAP_FORM_GENERATOR ${host_dir}/tools/form_generator/form_generator)
set(EVAP_EMBED_BYTES ${host_dir}/tools/embed_bytes/embed_bytes)
ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host_dir}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DEVAP_TESTS=OFF -DEVAP_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_dir} --target form_generator embed_bytes
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${EVAP_FORM_GENERATOR} ${EVAP_EMBED_BYTES}
  INSTALL_COMMAND ""
  EXCLUDE_FROM_ALL ON)
set(EVAP_HOST_TOOLS host_tools ${EVAP_FORM_GENERATOR} ${EVAP_EMBED_BYTES})
