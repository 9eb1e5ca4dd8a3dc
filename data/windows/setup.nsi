; The setup program: installs HX Qelvaris for the current user, without
; administrator rights, with a Start-menu entry and an entry in the installed
; apps; /S installs and uninstalls without a question.
;
; makensis -DROOT=<installed folder> -DOUTFILE=<setup.exe> -DVERSION=<x.y> -DICON=<icon.ico> setup.nsi

Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUCT "HX Qelvaris"
!define PROGRAM "HXFreeQelvaris"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PROGRAM}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} v${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "Halvexa"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright 2026 Halvexa"

; The program holds its single-instance lock file open, unshared, while it
; runs, so an open of it fails then. Its files cannot be replaced or removed
; while it runs: rather than leave a half-installed folder, ask the user to
; close it. Silently (/S), end with status 2 and change nothing.
!define LOCK_FILE "$LOCALAPPDATA\${PROGRAM}\${PROGRAM}.lock"
!macro RefuseWhileRunning
    SetShellVarContext current
    check:
        IfFileExists "${LOCK_FILE}" 0 free
        ClearErrors
        FileOpen $0 "${LOCK_FILE}" r
        IfErrors 0 unlocked
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${PRODUCT} is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY check
        SetErrorLevel 2
        Quit
    unlocked:
        FileClose $0
    free:
!macroend

Function .onInit
    !insertmacro RefuseWhileRunning
FunctionEnd

Function un.onInit
    !insertmacro RefuseWhileRunning
FunctionEnd

; Every file the setup program installs, so the uninstaller removes exactly
; these and never what else the user keeps in the folder they chose.
!macro ProgramFiles Action
    !insertmacro ${Action} "${PROGRAM}.exe"
    !insertmacro ${Action} "Qt6Core.dll"
    !insertmacro ${Action} "Qt6Gui.dll"
    !insertmacro ${Action} "Qt6Widgets.dll"
    !insertmacro ${Action} "NOTICE.txt"
    !insertmacro ${Action} "platforms\qwindows.dll"
    !insertmacro ${Action} "styles\qwindowsvistastyle.dll"
!macroend
; Files an earlier version installed that this one no longer needs: the
; MinGW runtime, now linked into the program and Qt.
!macro FormerFiles Action
    !insertmacro ${Action} "libstdc++-6.dll"
    !insertmacro ${Action} "libgcc_s_seh-1.dll"
    !insertmacro ${Action} "libwinpthread-1.dll"
!macroend
!macro InstallFile Name
    File "/oname=${Name}" "${ROOT}/${Name}"
!macroend
!macro RemoveFile Name
    Delete "$INSTDIR\${Name}"
!macroend

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    CreateDirectory "$INSTDIR\platforms"
    CreateDirectory "$INSTDIR\styles"
    !insertmacro FormerFiles RemoveFile
    !insertmacro ProgramFiles InstallFile
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Halvexa"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !insertmacro ProgramFiles RemoveFile
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR\platforms"
    RMDir "$INSTDIR\styles"
    RMDir "$INSTDIR"
    ; The per-user programs folder the setup program made, if it is empty.
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; What the program kept for this user: the reminder's date and the
    ; folder of its single-instance lock.
    DeleteRegKey HKCU "Software\VB and VBA Program Settings\${PROGRAM}"
    Delete "$LOCALAPPDATA\${PROGRAM}\${PROGRAM}.lock"
    RMDir "$LOCALAPPDATA\${PROGRAM}"
SectionEnd
