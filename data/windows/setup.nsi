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
!insertmacro MUI_LANGUAGE "Arabic"
!insertmacro MUI_LANGUAGE "Farsi"
!insertmacro MUI_LANGUAGE "Hebrew"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "TradChinese"
!insertmacro MUI_LANGUAGE "Vietnamese"
!insertmacro MUI_LANGUAGE "Thai"
!insertmacro MUI_LANGUAGE "Indonesian"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Greek"
!insertmacro MUI_LANGUAGE "Romanian"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "Hungarian"
!insertmacro MUI_LANGUAGE "Swedish"
!insertmacro MUI_LANGUAGE "Danish"
!insertmacro MUI_LANGUAGE "Finnish"
!insertmacro MUI_LANGUAGE "Norwegian"
!insertmacro MUI_LANGUAGE "Slovak"
!insertmacro MUI_LANGUAGE "Bulgarian"
!insertmacro MUI_LANGUAGE "Croatian"
!insertmacro MUI_LANGUAGE "Catalan"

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
LangString StartProgram ${LANG_ARABIC} "تشغيل ${PRODUCT}"
LangString StartProgram ${LANG_FARSI} "اجرای ${PRODUCT}"
LangString StartProgram ${LANG_HEBREW} "הפעלת ${PRODUCT}"
LangString StartProgram ${LANG_KOREAN} "${PRODUCT} 실행"
LangString StartProgram ${LANG_TRADCHINESE} "執行 ${PRODUCT}"
LangString StartProgram ${LANG_VIETNAMESE} "Khởi động ${PRODUCT}"
LangString StartProgram ${LANG_THAI} "เริ่มใช้งาน ${PRODUCT}"
LangString StartProgram ${LANG_INDONESIAN} "Jalankan ${PRODUCT}"
LangString StartProgram ${LANG_UKRAINIAN} "Запустити ${PRODUCT}"
LangString StartProgram ${LANG_DUTCH} "${PRODUCT} starten"
LangString StartProgram ${LANG_GREEK} "Εκκίνηση του ${PRODUCT}"
LangString StartProgram ${LANG_ROMANIAN} "Pornește ${PRODUCT}"
LangString StartProgram ${LANG_CZECH} "Spustit ${PRODUCT}"
LangString StartProgram ${LANG_HUNGARIAN} "${PRODUCT} indítása"
LangString StartProgram ${LANG_SWEDISH} "Starta ${PRODUCT}"
LangString StartProgram ${LANG_DANISH} "Start ${PRODUCT}"
LangString StartProgram ${LANG_FINNISH} "Käynnistä ${PRODUCT}"
LangString StartProgram ${LANG_NORWEGIAN} "Start ${PRODUCT}"
LangString StartProgram ${LANG_SLOVAK} "Spustiť ${PRODUCT}"
LangString StartProgram ${LANG_BULGARIAN} "Стартиране на ${PRODUCT}"
LangString StartProgram ${LANG_CROATIAN} "Pokreni ${PRODUCT}"
LangString StartProgram ${LANG_CATALAN} "Inicia ${PRODUCT}"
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
LangString ProgramRunning ${LANG_ARABIC} "البرنامج ${PRODUCT} قيد التشغيل. أغلقه، ثم اختر «إعادة المحاولة»."
LangString ProgramRunning ${LANG_FARSI} "‏${PRODUCT} در حال اجراست. آن را ببندید و سپس «امتحان مجدد» را انتخاب کنید."
LangString ProgramRunning ${LANG_HEBREW} "התוכנה ${PRODUCT} פועלת. יש לסגור אותה ולבחור $\"נסה שוב$\"."
LangString ProgramRunning ${LANG_KOREAN} "${PRODUCT} 프로그램이 실행 중입니다. 프로그램을 닫은 후 '다시 시도'를 선택하세요."
LangString ProgramRunning ${LANG_TRADCHINESE} "${PRODUCT} 正在執行。請先將它關閉，再按「重試」。"
LangString ProgramRunning ${LANG_VIETNAMESE} "${PRODUCT} đang chạy. Hãy đóng chương trình, rồi chọn Thử lại."
LangString ProgramRunning ${LANG_THAI} "${PRODUCT} กำลังทำงานอยู่ โปรดปิดโปรแกรม แล้วเลือก ลองใหม่"
LangString ProgramRunning ${LANG_INDONESIAN} "${PRODUCT} sedang berjalan. Tutup program tersebut, lalu pilih Coba Lagi."
LangString ProgramRunning ${LANG_UKRAINIAN} "${PRODUCT} уже запущено. Закрийте програму й натисніть «Повторити»."
LangString ProgramRunning ${LANG_DUTCH} "${PRODUCT} is actief. Sluit het programma en kies daarna Opnieuw."
LangString ProgramRunning ${LANG_GREEK} "Το ${PRODUCT} εκτελείται. Κλείστε το και, στη συνέχεια, επιλέξτε «Επανάληψη»."
LangString ProgramRunning ${LANG_ROMANIAN} "${PRODUCT} rulează. Închide-l, apoi alege Reîncercare."
LangString ProgramRunning ${LANG_CZECH} "Program ${PRODUCT} je spuštěn. Zavřete jej a potom klikněte na Opakovat."
LangString ProgramRunning ${LANG_HUNGARIAN} "A ${PRODUCT} fut. Zárd be, majd kattints az Újra gombra."
LangString ProgramRunning ${LANG_SWEDISH} "${PRODUCT} körs. Stäng programmet och välj sedan Försök igen."
LangString ProgramRunning ${LANG_DANISH} "${PRODUCT} kører. Luk programmet, og vælg derefter Prøv igen."
LangString ProgramRunning ${LANG_FINNISH} "${PRODUCT} on käynnissä. Sulje se ja valitse sitten ”Yritä uudelleen”."
LangString ProgramRunning ${LANG_NORWEGIAN} "${PRODUCT} kjører. Lukk programmet, og velg deretter «Prøv igjen»."
LangString ProgramRunning ${LANG_SLOVAK} "Program ${PRODUCT} je spustený. Zatvorte ho a potom kliknite na Opakovať."
LangString ProgramRunning ${LANG_BULGARIAN} "${PRODUCT} работи. Затворете програмата и изберете „Повторен опит“."
LangString ProgramRunning ${LANG_CROATIAN} "${PRODUCT} je pokrenut. Zatvorite ga, a zatim odaberite Pokušaj ponovno."
LangString ProgramRunning ${LANG_CATALAN} "${PRODUCT} s'està executant. Tanca'l i després tria Reintenta."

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
