; The Windows setup: lisvert-VERSION-setup.exe, made by scripts/windows-package with Debian's
; makensis from the folder the download is made of.
;   makensis -DVERSION=0.1 -DSTAGE=folder -DOUTFILE=setup.exe lisvert.nsi
; It installs for the user alone (in %LOCALAPPDATA%\Programs) or for every user of the machine
; (in Program Files), as the user chooses; silently (/S) for every user when it may, else for the
; user; /CurrentUser or /AllUsers choose on the command line. The program knows itself installed
; by the folder its entry in the list of programs records, and then keeps its settings in
; %APPDATA%\lisvert; uninstalling leaves them there.
; A 64-bit setup for a 64-bit program: it sees the 64-bit registry and Program Files as they are.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define NAME "Lisvert"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lisvert"
!define PROGID "Lisvert.Listing"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Lisvert"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

!define MUI_ICON "${STAGE}/lisvert.ico"
!define MUI_UNICON "${STAGE}/lisvert.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\lisvert.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one for a system in none of them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "French"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${NAME} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
    ; The entry that records this folder says for whom it was installed.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        Call un.MultiUser.InstallMode.CurrentUser
    ${Else}
        Call un.MultiUser.InstallMode.AllUsers
    ${EndIf}
FunctionEnd

; Lisvert in the "Open with" list of a listing's kinds of files, their own program unchanged.
!macro OpenWith EXT
    WriteRegStr SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}" ""
    WriteRegStr SHCTX "Software\Classes\Applications\lisvert.exe\SupportedTypes" "${EXT}" ""
!macroend
!macro NoLongerOpenWith EXT
    DeleteRegValue SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty SHCTX "Software\Classes\${EXT}\OpenWithProgids"
    DeleteRegKey /ifempty SHCTX "Software\Classes\${EXT}"
!macroend

Section "Lisvert"
    SetOutPath "$INSTDIR"
    File "${STAGE}/lisvert.exe"
    File "${STAGE}/lisvert-cli.exe"
    File "${STAGE}/lisvert.ico"
    File "${STAGE}/README.txt"
    File /r "${STAGE}/licences"
    File /r "${STAGE}/examples"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\lisvert.exe"

    WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "Listing"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\lisvert.exe,0"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" \
        '"$INSTDIR\lisvert.exe" --window "%1"'
    WriteRegStr SHCTX "Software\Classes\Applications\lisvert.exe" "FriendlyAppName" "${NAME}"
    WriteRegStr SHCTX "Software\Classes\Applications\lisvert.exe\shell\open\command" "" \
        '"$INSTDIR\lisvert.exe" --window "%1"'
    !insertmacro OpenWith ".txt"
    !insertmacro OpenWith ".xml"
    !insertmacro OpenWith ".sdf"

    ; The entry in Windows' list of programs.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lisvert.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

    ; Explorer reads the associations again.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !insertmacro NoLongerOpenWith ".txt"
    !insertmacro NoLongerOpenWith ".xml"
    !insertmacro NoLongerOpenWith ".sdf"
    DeleteRegKey SHCTX "Software\Classes\${PROGID}"
    DeleteRegKey SHCTX "Software\Classes\Applications\lisvert.exe"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"

    Delete "$INSTDIR\lisvert.exe"
    Delete "$INSTDIR\lisvert-cli.exe"
    Delete "$INSTDIR\lisvert.ico"
    Delete "$INSTDIR\README.txt"
    RMDir /r "$INSTDIR\licences"
    RMDir /r "$INSTDIR\examples"
    Delete "$INSTDIR\uninstall.exe"
    ; The folder goes when nothing of the user's is left in it.
    RMDir "$INSTDIR"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
