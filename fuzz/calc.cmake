evap_fuzzer(to_number SOURCES to_number_fuzz.cc LIBS calc)
evap_fuzzer(compute_index SOURCES compute_index_fuzz.cc LIBS calc)
