; The Windows installer of the calculator, compiled by makensis from
; cmake/WindowsPackaging.cmake (target windows_installer).  It installs
; evapcalc.exe, evapindex.exe and the two Arphic fonts, which the program
; looks for in its own folder, into one folder under Program Files, adds a
; Start-menu shortcut and registers an uninstaller that removes exactly what
; was installed.  `setup.exe /S` installs silently, `Uninstall.exe /S`
; uninstalls silently; /D=FOLDER (last on the command line) installs
; elsewhere.
;
; This file is UTF-8 with a byte-order mark, as makensis expects for the
; Chinese texts.  The build passes in the version and the files:
;   EVAP_VERSION        the project's version, e.g. 0.1.0
;   EVAP_OUTFILE        the installer to write
;   EVAP_CALC_EXE       evapcalc.exe     EVAP_INDEX_EXE  evapindex.exe
;   EVAP_UMING_FONT     uming.ttc        EVAP_UKAI_FONT  ukai.ttc
;   EVAP_ICON           the application icon (.ico)

Unicode true
; A 64-bit installer for a 64-bit program: it needs no 32-bit layer of
; Windows (or of wine) to run, and it reads and writes the 64-bit registry
; and Program Files as they are.
Target amd64-unicode

!macro EVAP_REQUIRE NAME
  !ifndef ${NAME}
    !error "${NAME} is not defined: build the installer with the windows_installer target"
  !endif
!macroend
!insertmacro EVAP_REQUIRE EVAP_VERSION
!insertmacro EVAP_REQUIRE EVAP_OUTFILE
!insertmacro EVAP_REQUIRE EVAP_CALC_EXE
!insertmacro EVAP_REQUIRE EVAP_INDEX_EXE
!insertmacro EVAP_REQUIRE EVAP_UMING_FONT
!insertmacro EVAP_REQUIRE EVAP_UKAI_FONT
!insertmacro EVAP_REQUIRE EVAP_ICON

; The program's names in the two languages of the installer, as the Linux
; desktop entry gives them.  The folder under Program Files, the uninstall key
; and the publisher are the same in every language; the Debian package names
; its vendor the same.
!define NAME_ENGLISH "Evaporation Index Calculator"
!define NAME_SIMPCHINESE "蒸发指数计算法"
!define PRODUCT_FOLDER "Evaporation Index Calculator"
!define PUBLISHER "Evaporation index calculator developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\evapindex"
; The installer's language, kept in the uninstall key so that the uninstaller
; removes the shortcut under the name the installer gave it.
!define LANGUAGE_VALUE "InstallerLanguage"

!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh

Name "$(ProductName)"
OutFile "${EVAP_OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT_FOLDER}"
RequestExecutionLevel admin
ManifestSupportedOS all
ManifestDPIAware true
SetCompressor /SOLID lzma
; No file times in the installer, so that the same files give the same bytes.
SetDateSave off
ShowInstDetails show
ShowUninstDetails show
BrandingText " "

VIProductVersion "${EVAP_VERSION}.0"
VIFileVersion "${EVAP_VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME_ENGLISH}"
VIAddVersionKey /LANG=0 "ProductVersion" "${EVAP_VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${EVAP_VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME_ENGLISH} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${EVAP_ICON}"
!define MUI_UNICON "${EVAP_ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used where the user's language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

; The names and comments of the Linux desktop entry, in the same two languages.
LangString ProductName ${LANG_ENGLISH} "${NAME_ENGLISH}"
LangString ProductName ${LANG_SIMPCHINESE} "${NAME_SIMPCHINESE}"
LangString ProductComment ${LANG_ENGLISH} "Compute the evaporation index of a motor-fuel sample from its oxygen content and distillation temperatures"
LangString ProductComment ${LANG_SIMPCHINESE} "“蒸发指数”用来评价油品的蒸发性能。"
LangString NeedsWindows7 ${LANG_ENGLISH} "$(ProductName) needs a 64-bit Windows, 7 or later."
LangString NeedsWindows7 ${LANG_SIMPCHINESE} "$(ProductName)需要 64 位 Windows 7 或更高版本。"

Function .onInit
  ; A 32-bit Windows does not start a 64-bit installer at all.
  ${IfNot} ${AtLeastWin7}
    MessageBox MB_OK|MB_ICONSTOP "$(NeedsWindows7)" /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "-Program" SectionProgram
  SetOutPath "$INSTDIR"
  File "/oname=evapcalc.exe" "${EVAP_CALC_EXE}"
  File "/oname=evapindex.exe" "${EVAP_INDEX_EXE}"
  File "/oname=uming.ttc" "${EVAP_UMING_FONT}"
  File "/oname=ukai.ttc" "${EVAP_UKAI_FONT}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; An earlier install in the other language named its shortcut in that one.
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "${LANGUAGE_VALUE}"
  ${If} $1 == ${LANG_ENGLISH}
  ${AndIf} $LANGUAGE != ${LANG_ENGLISH}
    Delete "$SMPROGRAMS\${NAME_ENGLISH}.lnk"
  ${EndIf}
  ${If} $1 == ${LANG_SIMPCHINESE}
  ${AndIf} $LANGUAGE != ${LANG_SIMPCHINESE}
    Delete "$SMPROGRAMS\${NAME_SIMPCHINESE}.lnk"
  ${EndIf}
  ; The working folder of the shortcut is the install folder ($OUTDIR).
  CreateShortcut "$SMPROGRAMS\$(ProductName).lnk" "$INSTDIR\evapcalc.exe" "" \
      "$INSTDIR\evapcalc.exe" 0 SW_SHOWNORMAL "" "$(ProductComment)"

  SectionGetSize ${SectionProgram} $0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "$(ProductName)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\evapcalc.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${EVAP_VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "${LANGUAGE_VALUE}" "$LANGUAGE"
SectionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  ; The shortcut's name is in the language the installer used.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "${LANGUAGE_VALUE}"
  ${If} $0 != ""
    StrCpy $LANGUAGE $0
  ${EndIf}
FunctionEnd

; Removes what the installer put there and nothing else: a file the user
; left in the folder keeps the folder.  The registry key goes last, so that
; a key that is gone means the uninstaller has done its work.
Section "Uninstall"
  Delete "$SMPROGRAMS\$(ProductName).lnk"
  Delete "$INSTDIR\evapcalc.exe"
  Delete "$INSTDIR\evapindex.exe"
  Delete "$INSTDIR\uming.ttc"
  Delete "$INSTDIR\ukai.ttc"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
