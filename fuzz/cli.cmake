# The CSV reader and batch of evapindex on arbitrary bytes.
evap_fuzzer(csv SOURCES ${CMAKE_CURRENT_LIST_DIR}/csv_fuzzer.cc LIBS cli_core)
