# The form reader and every kind-data decoder, on arbitrary bytes.
evap_fuzzer(form_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/form_reader_fuzzer.cc LIBS ui_form)
