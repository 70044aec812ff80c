; SPDX-FileCopyrightText: 2026 Tajnovka developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the game for the current user alone, so without
; administrator rights, in %LOCALAPPDATA%\Programs\Tajnovka, with a Start-menu
; shortcut and an entry in the list of installed programs; the uninstaller
; leaves nothing of it behind. In Czech, or in English for other users.
; makensis -DEXE=/abs/tajnovka.exe -DVERSION=1.0.0 -DOUTDIR=/abs/dir win32/installer.nsi
; (makensis reads relative paths from this folder, hence absolute ones) makes
; OUTDIR/tajnovka-VERSION-setup.exe.
!ifndef EXE | VERSION | OUTDIR
    !error "define EXE, VERSION and OUTDIR"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tajnovka"

Name "Tajnovka"
OutFile "${OUTDIR}/tajnovka-${VERSION}-setup.exe"
InstallDir "$LOCALAPPDATA\Programs\Tajnovka"

!include MUI2.nsh
!include FileFunc.nsh
!define MUI_ICON "../resources/icon/tajnovka.ico"
!define MUI_UNICON "../resources/icon/tajnovka.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tajnovka.exe"
!insertmacro MUI_PAGE_LICENSE "../LICENSE"
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one for users whose Windows speaks neither.
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "English"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=tajnovka.exe" "${EXE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Tajnovka.lnk" "$INSTDIR\tajnovka.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tajnovka"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tajnovka developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tajnovka.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; Quoted: the folder is under the user's name, which may have blanks.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Tajnovka.lnk"
    Delete "$INSTDIR\tajnovka.exe"
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: whatever else the player put there stays.
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
