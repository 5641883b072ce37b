# The form reader and every kind-data decoder on arbitrary bytes.
evap_fuzzer(form_reader SOURCES form_reader_fuzz.cc LIBS ui_form)
