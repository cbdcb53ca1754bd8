; The Windows installer: Vintrale into Program Files, a Start-menu folder, an uninstaller that
; takes away everything it put there. makensis gets the paths and the version from CMake:
;   /DVERSION=... /DOUT_FILE=... /DPROGRAM=... /DREADME=... /DLICENCE=... [/DENGINE=...]
; The program is 64-bit only, and so is its installer: Wine without its 32-bit part runs it too.
Target amd64-unicode
!include "MUI2.nsh"

Name "Vintrale"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\Vintrale"
InstallDirRegKey HKLM "Software\Vintrale" "InstallDir"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=2052 "ProductName" "Vintrale"
VIAddVersionKey /LANG=2052 "CompanyName" "Harnwick"
VIAddVersionKey /LANG=2052 "FileDescription" "Vintrale 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "Copyright 2026 Harnwick"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\vintrale.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vintrale"

Section
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "/oname=vintrale.exe" "${PROGRAM}"
    File "/oname=README.txt" "${README}"
    File "/oname=LICENCE.txt" "${LICENCE}"
!ifdef ENGINE
    ; A player without administrator rights cannot write into Program Files, so the program
    ; could not put its skin engine beside itself there: the installer does, hidden, as the
    ; program would have.
    File "/oname=SkinH_EL.dll" "${ENGINE}"
    SetFileAttributes "$INSTDIR\SkinH_EL.dll" HIDDEN
!endif
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\Vintrale"
    CreateShortcut "$SMPROGRAMS\Vintrale\Vintrale.lnk" "$INSTDIR\vintrale.exe"
    CreateShortcut "$SMPROGRAMS\Vintrale\卸载 Vintrale.lnk" "$INSTDIR\uninstall.exe"

    WriteRegStr HKLM "Software\Vintrale" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Vintrale"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Harnwick"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vintrale.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$INSTDIR\vintrale.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENCE.txt"
    ; The engine is hidden, whether the installer or the program wrote it.
    SetFileAttributes "$INSTDIR\SkinH_EL.dll" NORMAL
    Delete "$INSTDIR\SkinH_EL.dll"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\Vintrale\Vintrale.lnk"
    Delete "$SMPROGRAMS\Vintrale\卸载 Vintrale.lnk"
    RMDir "$SMPROGRAMS\Vintrale"

    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\Vintrale"
SectionEnd
