# The CSV reader and batch of evapindex on arbitrary bytes.
evap_fuzzer(csv SOURCES csv_fuzz.cc LIBS cli_core)
