; Files of a running program cannot be replaced or removed on Windows, so the
; installer and the uninstaller wait for Yarvo to close. Yarvo holds the named
; mutex "Local\" + its application id while it runs.
; !insertmacro yarvo_running_check "" (or "un.") defines the function
; [un.]wait_until_yarvo_closed: it returns once Yarvo is not running; while it
; runs, it asks the user to close it (Retry, Cancel), and a cancel or a silent
; run ends the installer with error level 2, having changed nothing.

!include "LogicLib.nsh"

!macro yarvo_running_check PREFIX
Function ${PREFIX}wait_until_yarvo_closed
    retry:
    ; SYNCHRONIZE access is enough to see that the mutex exists.
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Local\example.yarvo.Yarvo") p .r0'
    ${If} $0 P<> 0
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "Yarvo 职业性格测试正在运行。$\r$\n请先关闭它，再点“重试”继续。" /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
    ${EndIf}
FunctionEnd
!macroend
