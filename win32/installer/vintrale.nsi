; The Windows installer: Vintrale for every user of the machine (Program Files, the common Start
; menu, HKLM) or for the player alone, without administrator rights (their own Programs folder,
; their Start menu, HKCU), and an uninstaller that takes away what its kind put there.
; makensis gets the paths, the version and the maker from CMake:
;   /DVERSION=... /DPUBLISHER=... /DCOPYRIGHT=... /DOUT_FILE=... /DPROGRAM=... /DREADME=...
;   /DLICENCE=... /DICON=... [/DENGINE=...]
; The program is 64-bit only, and so is its installer: Wine without its 32-bit part runs it too.
;
; An administrator is asked for elevation and gets the install for all users, a player without
; those rights gets theirs without being asked; the page after the licence lets an administrator
; choose, and /AllUsers or /CurrentUser choose for a silent (/S) run.
Target amd64-unicode

Name "Vintrale"
OutFile "${OUT_FILE}"
SetCompressor /SOLID lzma
; No file times inside: they would be the build's, and two builds of one commit would differ.
; Installed files take the time of the install.
SetDateSave off
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=2052 "ProductName" "Vintrale"
VIAddVersionKey /LANG=2052 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=2052 "FileDescription" "Vintrale 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "InternalName" "vintrale-setup"
VIAddVersionKey /LANG=2052 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=2052 "OriginalFilename" "vintrale-${VERSION}-setup.exe"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vintrale"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Vintrale"
!define MULTIUSER_INSTALLMODE_FUNCTION FolderOfThisKind
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "只有管理员才能为本机所有用户安装 Vintrale。"
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\vintrale.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

; A new version goes where the same kind of install put the last one.
Function FolderOfThisKind
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Section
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

    ; SHCTX is HKLM for all users and HKCU for one, as MultiUser set the shell context.
    ${GetSize} "$INSTDIR" "/S=0B /G=0" $0 $1 $2
    IntOp $0 $0 + 1023
    IntOp $0 $0 / 1024
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Vintrale"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vintrale.exe,0"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Which kind this uninstaller belongs to: the one whose entry names its folder. Both kinds may be
; on one machine, and each uninstaller must leave the other's folder, menu and entry alone; a
; folder no entry names (copied, or its entry gone) loses only its own files.
Var OwnEntry

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
    StrCpy $OwnEntry ""
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        Call un.MultiUser.InstallMode.CurrentUser
        StrCpy $OwnEntry 1
    ${ElseIf} $1 == $INSTDIR
        ${If} $MultiUser.Privileges != "Admin"
        ${AndIf} $MultiUser.Privileges != "Power"
            MessageBox MB_OK|MB_ICONSTOP "只有管理员才能删除为所有用户安装的 Vintrale。" /SD IDOK
            Quit
        ${EndIf}
        Call un.MultiUser.InstallMode.AllUsers
        StrCpy $OwnEntry 1
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Delete "$INSTDIR\vintrale.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENCE.txt"
    ; The engine is hidden, whether the installer or the program wrote it.
    SetFileAttributes "$INSTDIR\SkinH_EL.dll" NORMAL
    Delete "$INSTDIR\SkinH_EL.dll"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    ${If} $OwnEntry == 1
        Delete "$SMPROGRAMS\Vintrale\Vintrale.lnk"
        Delete "$SMPROGRAMS\Vintrale\卸载 Vintrale.lnk"
        RMDir "$SMPROGRAMS\Vintrale"
        DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
