; The installer of Yarvo for Windows: a per-user install that needs no
; administrator rights, a Start-menu shortcut that starts in the install folder
; (the program reads image\ relative to its working directory), and an
; uninstaller registered under the current user's Uninstall key. Neither
; changes anything while Yarvo runs (running.nsh).
; makensis -INPUTCHARSET UTF8 -DFILES=<files.nsh>
;          -DUNINSTALL=<uninstall.exe from uninstall.nsi> -DOUTFILE=<setup.exe> installer.nsi
; FILES lists the laid-out files: the installer takes them in its fixed order,
; so that every build gives the same bytes, and the uninstaller removes exactly
; those and never a file it did not install. The uninstaller proper is remove.exe;
; uninstall.exe checks that Yarvo is closed and starts it.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "Yarvo 职业性格测试"
!define VERSION "1.0.0"
!define PUBLISHER "Yarvo Studio"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Yarvo"
!define SHORTCUT "$SMPROGRAMS\${NAME}.lnk"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Yarvo"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=2052 "ProductName" "Yarvo"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "FileDescription" "${NAME} ${VERSION} 安装程序"
VIAddVersionKey /LANG=2052 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "© 2026 ${PUBLISHER}"

!include "MUI2.nsh"
!define MUI_ICON "${__FILEDIR__}\yarvo.ico"
!define MUI_UNICON "${__FILEDIR__}\yarvo.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\yarvo.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

!include "${FILES}"
!include "${__FILEDIR__}\running.nsh"
!insertmacro yarvo_running_check ""
!insertmacro yarvo_running_check "un."

Function .onInit
    Call wait_until_yarvo_closed
FunctionEnd

Function un.onInit
    Call un.wait_until_yarvo_closed
FunctionEnd

; An earlier install, here or in another folder, is removed first by its own
; uninstaller, run in place (_?=) so that it finishes before the new files
; come: files the new version lacks go, and the shortcut and the Uninstall key
; are made once. It removes only the files it installed.
Function remove_earlier_install
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 == ""
        Return
    ${EndIf}
    ; An install from before remove.exe has its uninstaller proper as uninstall.exe.
    ${If} ${FileExists} "$1\remove.exe"
        StrCpy $2 "$1\remove.exe"
    ${ElseIf} ${FileExists} "$1\uninstall.exe"
        StrCpy $2 "$1\uninstall.exe"
    ${Else}
        Return
    ${EndIf}
    ExecWait '"$2" /S _?=$1'
    Delete "$2"
    RMDir "$1"
FunctionEnd

Section
    Call remove_earlier_install
    !insertmacro install_files
    SetOutPath "$INSTDIR"
    File "/oname=uninstall.exe" "${UNINSTALL}"
    WriteUninstaller "$INSTDIR\remove.exe"

    ; The shortcut starts in the folder last given to SetOutPath.
    SetOutPath "$INSTDIR"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\yarvo.exe" "" "$INSTDIR\yarvo.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\yarvo.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    Delete "${SHORTCUT}"
    !insertmacro remove_installed_files
    ; uninstall.exe may still be closing after it started this copy.
    ${For} $0 1 50
        ClearErrors
        Delete "$INSTDIR\uninstall.exe"
        ${IfNot} ${Errors}
            ${Break}
        ${EndIf}
        Sleep 100
    ${Next}
    Delete "$INSTDIR\remove.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
