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
; choose, and /AllUsers or /CurrentUser choose for a silent (/S) run, /D= its folder.
;
; An install for all users goes into Program Files and nowhere else: a folder elsewhere keeps the
; permissions it inherits (at a drive's root every signed-in account may modify what is in it),
; so any account could replace the program that administrators run. NSIS cannot set a folder's
; permissions without a plugin Debian does not carry, and copying Program Files' list by hand is
; easy to get subtly wrong; a refusal is plain and cannot be.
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
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE RefuseAFolderOthersMayChange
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

; $R9 set to 1 when $R0 (a full path) lies inside the folder ${FOLDER}, not at it.
!macro IsInside FOLDER
    StrLen $R1 "${FOLDER}\"
    StrCpy $R2 $R0 $R1
    StrCpy $R3 $R0 "" $R1
    ${If} $R2 == "${FOLDER}\"
    ${AndIf} $R3 != ""
        StrCpy $R9 1
    ${EndIf}
!macroend

; $R9 set to 1 when $INSTDIR suits this kind of install: any folder for the player alone, a
; folder inside Program Files for every user.
Function IsAFolderForThisKind
    Push $R0
    Push $R1
    Push $R2
    Push $R3
    StrCpy $R9 1
    ${If} $MultiUser.InstallMode == "AllUsers"
        StrCpy $R9 0
        ; "C:\Program Files\..\Games" is no folder inside Program Files.
        System::Call 'kernel32::GetFullPathNameW(w "$INSTDIR", i ${NSIS_MAX_STRLEN}, w .R0, p 0) i .R1'
        ${If} $R1 == 0
            StrCpy $R0 ""
        ${EndIf}
        !insertmacro IsInside "$PROGRAMFILES64"
        !insertmacro IsInside "$PROGRAMFILES32"
    ${EndIf}
    Pop $R3
    Pop $R2
    Pop $R1
    Pop $R0
FunctionEnd

!define OUTSIDE_PROGRAM_FILES "为本机所有用户安装时，Vintrale 只能安装在“$PROGRAMFILES64”中的文件夹里：别处的文件夹可能允许任何帐户替换管理员运行的程序。"

Function RefuseAFolderOthersMayChange
    Call IsAFolderForThisKind
    ${If} $R9 != 1
        MessageBox MB_OK|MB_ICONSTOP "${OUTSIDE_PROGRAM_FILES}"
        Abort
    ${EndIf}
FunctionEnd

Function .onInit
    ; /D= names the folder; the install mode would put its own default in its place.
    StrCpy $R8 "$INSTDIR"
    !insertmacro MULTIUSER_INIT
    ${If} $R8 != ""
        StrCpy $INSTDIR "$R8"
    ${EndIf}
    ${If} ${Silent}
        Call IsAFolderForThisKind
        ${If} $R9 != 1
            MessageBox MB_OK|MB_ICONSTOP "${OUTSIDE_PROGRAM_FILES}" /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${EndIf}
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
; on one machine, and each uninstaller must leave the other's folder, menu and entry alone. An
; uninstaller whose folder no entry names (copied elsewhere, or its entry gone) deletes nothing:
; the files beside it are not known to be its install's.
Var OwnEntry

!define IN_USE "Vintrale 正在运行，它的文件无法删除。请先退出程序（托盘菜单“退出程序”），再点“重试”。"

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
    ${If} $OwnEntry != 1
        MessageBox MB_OK|MB_ICONSTOP "“$INSTDIR”不是已安装的 Vintrale 的文件夹：什么也没有删除。" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    ; A running program holds its file: ask it be ended before anything is taken away.
    ${Do}
        ${IfNot} ${FileExists} "$INSTDIR\vintrale.exe"
            ${Break}
        ${EndIf}
        ClearErrors
        FileOpen $2 "$INSTDIR\vintrale.exe" a
        ${IfNot} ${Errors}
            FileClose $2
            ${Break}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${IN_USE}" /SD IDCANCEL IDRETRY again
        SetErrorLevel 2
        Quit
    again:
    ${Loop}
FunctionEnd

Section "Uninstall"
    Delete "$INSTDIR\vintrale.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENCE.txt"
    ; The engine is hidden, whether the installer or the program wrote it.
    SetFileAttributes "$INSTDIR\SkinH_EL.dll" NORMAL
    Delete "$INSTDIR\SkinH_EL.dll"

    ; Started again meanwhile: what it holds stays, and so do the uninstaller and the entry, so
    ; the player can finish once it has ended.
    ${If} ${FileExists} "$INSTDIR\vintrale.exe"
    ${OrIf} ${FileExists} "$INSTDIR\SkinH_EL.dll"
        MessageBox MB_OK|MB_ICONEXCLAMATION "有文件正在使用，未能删除。请退出 Vintrale 后再卸载一次。" /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\Vintrale\Vintrale.lnk"
    Delete "$SMPROGRAMS\Vintrale\卸载 Vintrale.lnk"
    RMDir "$SMPROGRAMS\Vintrale"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
