; uninstall.exe, the uninstaller the user and Settings › Apps start. NSIS's own
; uninstaller (remove.exe) runs on from a copy of itself in the temp folder and
; exits at once, so its exit status says nothing; this one first checks that
; Yarvo is closed, with a real exit status, then hands over to remove.exe.
; makensis -INPUTCHARSET UTF8 -DOUTFILE=<uninstall.exe> uninstall.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
AutoCloseWindow true

!define NAME "Yarvo 职业性格测试"
Name "${NAME}"
Caption "${NAME} 卸载"
OutFile "${OUTFILE}"
Icon "${__FILEDIR__}\yarvo.ico"

VIProductVersion "1.0.0.0"
VIAddVersionKey /LANG=2052 "ProductName" "Yarvo"
VIAddVersionKey /LANG=2052 "ProductVersion" "1.0.0"
VIAddVersionKey /LANG=2052 "FileVersion" "1.0.0"
VIAddVersionKey /LANG=2052 "FileDescription" "${NAME} 卸载程序"
VIAddVersionKey /LANG=2052 "CompanyName" "Yarvo Studio"
VIAddVersionKey /LANG=2052 "LegalCopyright" "© 2026 Yarvo Studio"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"

!include "${__FILEDIR__}\running.nsh"
!insertmacro yarvo_running_check ""

Function .onInit
    Call wait_until_yarvo_closed
    ClearErrors
    ${If} ${Silent}
        Exec '"$EXEDIR\remove.exe" /S'
    ${Else}
        Exec '"$EXEDIR\remove.exe"'
    ${EndIf}
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "找不到 $EXEDIR\remove.exe，无法卸载。" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    SetErrorLevel 0
    Quit
FunctionEnd

Section
SectionEnd
