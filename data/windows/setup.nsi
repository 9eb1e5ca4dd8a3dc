; The setup program: installs HX Qelvaris for the current user, without
; administrator rights, with a Start-menu entry and an entry in the installed
; apps; /S installs and uninstalls without a question.
;
; makensis -DROOT=<installed folder> -DUNINSTALL=<Uninstall.exe> -DOUTFILE=<setup.exe> -DVERSION=<x.y>
;          -DICON=<icon.ico> setup.nsi
;
; The uninstaller written here is UninstallSteps.exe; Uninstall.exe, which
; users and the installed apps' entry start, runs it and passes its status on
; (data/windows/uninstall.cpp).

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
!define MUI_FINISHPAGE_RUN_TEXT "$(StartProgram)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The pages speak the user's display language where the program does (the
; first is the default for every other language).
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"

; The setup program's own texts, in the same languages.
LangString StartProgram ${LANG_ENGLISH} "Start ${PRODUCT}"
LangString StartProgram ${LANG_GERMAN} "${PRODUCT} starten"
LangString StartProgram ${LANG_FRENCH} "Lancer ${PRODUCT}"
LangString StartProgram ${LANG_SPANISH} "Iniciar ${PRODUCT}"
LangString StartProgram ${LANG_PORTUGUESEBR} "Iniciar o ${PRODUCT}"
LangString StartProgram ${LANG_ITALIAN} "Avvia ${PRODUCT}"
LangString StartProgram ${LANG_RUSSIAN} "Запустить ${PRODUCT}"
LangString StartProgram ${LANG_POLISH} "Uruchom ${PRODUCT}"
LangString StartProgram ${LANG_TURKISH} "${PRODUCT}'i başlat"
LangString StartProgram ${LANG_JAPANESE} "${PRODUCT} を起動する"
LangString StartProgram ${LANG_SIMPCHINESE} "启动 ${PRODUCT}"
LangString ProgramRunning ${LANG_ENGLISH} "${PRODUCT} is running. Close it, then choose Retry."
LangString ProgramRunning ${LANG_GERMAN} "${PRODUCT} läuft gerade. Schließe das Programm und wähle dann „Wiederholen“."
LangString ProgramRunning ${LANG_FRENCH} "${PRODUCT} est en cours d'exécution. Fermez-le, puis choisissez Réessayer."
LangString ProgramRunning ${LANG_SPANISH} "${PRODUCT} se está ejecutando. Ciérralo y luego elige Reintentar."
LangString ProgramRunning ${LANG_PORTUGUESEBR} "O ${PRODUCT} está em execução. Feche o programa e escolha Repetir."
LangString ProgramRunning ${LANG_ITALIAN} "${PRODUCT} è in esecuzione. Chiudilo, poi scegli Riprova."
LangString ProgramRunning ${LANG_RUSSIAN} "Программа ${PRODUCT} запущена. Закройте её и нажмите «Повторить»."
LangString ProgramRunning ${LANG_POLISH} "${PRODUCT} jest uruchomiony. Zamknij program, a następnie wybierz „Ponów”."
LangString ProgramRunning ${LANG_TURKISH} "${PRODUCT} çalışıyor. Programı kapatın, ardından $\"Yeniden dene$\" seçeneğini seçin."
LangString ProgramRunning ${LANG_JAPANESE} "${PRODUCT} が実行中です。終了してから「再試行」を選んでください。"
LangString ProgramRunning ${LANG_SIMPCHINESE} "${PRODUCT} 正在运行。请先将其关闭，然后选择“重试”。"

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
            "$(ProgramRunning)" /SD IDCANCEL IDRETRY check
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
    !insertmacro ${Action} "translations\qtbase_de.qm"
    !insertmacro ${Action} "translations\qtbase_fr.qm"
    !insertmacro ${Action} "translations\qtbase_es.qm"
    !insertmacro ${Action} "translations\qtbase_pt_BR.qm"
    !insertmacro ${Action} "translations\qtbase_it.qm"
    !insertmacro ${Action} "translations\qtbase_ru.qm"
    !insertmacro ${Action} "translations\qtbase_pl.qm"
    !insertmacro ${Action} "translations\qtbase_tr.qm"
    !insertmacro ${Action} "translations\qtbase_ja.qm"
    !insertmacro ${Action} "translations\qtbase_zh_CN.qm"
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
    CreateDirectory "$INSTDIR\translations"
    !insertmacro FormerFiles RemoveFile
    !insertmacro ProgramFiles InstallFile
    File "/oname=Uninstall.exe" "${UNINSTALL}"
    WriteUninstaller "$INSTDIR\UninstallSteps.exe"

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
    ; Started through Uninstall.exe, these two are running; it removes them
    ; when this ends.
    Delete "$INSTDIR\Uninstall.exe"
    Delete "$INSTDIR\UninstallSteps.exe"
    RMDir "$INSTDIR\platforms"
    RMDir "$INSTDIR\styles"
    RMDir "$INSTDIR\translations"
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
