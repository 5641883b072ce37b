# The form reader and every kind-data decoder on arbitrary bytes.
evap_fuzzer(form_reader SOURCES form_reader_fuzz.cc LIBS ui_form)
# Random kind data into every component kind's create on the headless screen.
evap_fuzzer(kinds SOURCES kinds_fuzz.cc LIBS ui_kind_libraries platform_backend)
