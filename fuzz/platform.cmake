# The BMP decoder (pictures stored in the form) on arbitrary bytes.
evap_fuzzer(bmp SOURCES bmp_fuzz.cc LIBS platform_gfx)
