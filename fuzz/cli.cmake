# The CSV reader and batch of evapindex on arbitrary bytes.
evap_fuzzer(csv SOURCES csv_fuzz.cc LIBS cli_core)
# The command line of evapindex, and the program run on it.
evap_fuzzer(arguments SOURCES arguments_fuzz.cc LIBS cli_core)
