# The BMP decoder (pictures stored in the form) on arbitrary bytes.
evap_fuzzer(bmp SOURCES bmp_fuzz.cc LIBS platform_gfx)
# Font blocks and GBK text into the fonts, the line breaker and text drawing.
evap_fuzzer(text_layout SOURCES text_layout_fuzz.cc LIBS platform_font)
# Runs of edits on the edit box's text model.
evap_fuzzer(edit_model SOURCES edit_model_fuzz.cc LIBS platform_controls)
# The icon and pointer decoders (the application icon, the hand pointer).
evap_fuzzer(icon SOURCES icon_fuzz.cc LIBS platform_gfx)
evap_fuzzer(cursor SOURCES cursor_fuzz.cc LIBS platform_gfx)
# Clipboard text both ways: UTF-8 pasted into an edit box, GBK copied out.
evap_fuzzer(gbk SOURCES gbk_fuzz.cc LIBS platform_controls platform_text)
# Desktop entries and Exec-style command lines (the opener of the link line).
evap_fuzzer(desktop_entry SOURCES desktop_entry_fuzz.cc LIBS platform_shell)
