; The Tavrix installer: a per-user install that needs no administrator rights. The program
; keeps its robots in the "script" folder and its share page in the "share" folder beside
; itself, so it goes where the user may write: %LOCALAPPDATA%\Programs\Tavrix.
; makensis -DSTAGE=<folder with the program's files> -DOUTFILE=<setup.exe> -DVERSION=<x.y.z>

Unicode true
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrix"

Name "Tavrix"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tavrix"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel user
SetCompressor /SOLID lzma
BrandingText "Tavrix ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tavrix.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Tavrix"
  SetOutPath "$INSTDIR"
  File "${STAGE}/Tavrix.exe"
  File "${STAGE}/tavrix.dll"
  File "${STAGE}/tavrix-run.exe"
  File /r "${STAGE}/Help"
  ; The example robots: a robot the user has changed since is kept as it is.
  SetOutPath "$INSTDIR\script"
  SetOverwrite off
  File "${STAGE}/script/*.txt"
  SetOverwrite on
  CreateDirectory "$INSTDIR\share"
  SetOutPath "$INSTDIR"

  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Tavrix.lnk" "$INSTDIR\Tavrix.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tavrix"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tavrix"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tavrix.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes the program and keeps the user's robots: the script folder, and with it the
; program's folder, stay.
Section "Uninstall"
  Delete "$INSTDIR\Tavrix.exe"
  Delete "$INSTDIR\tavrix.dll"
  Delete "$INSTDIR\tavrix-run.exe"
  RMDir /r "$INSTDIR\Help"
  RMDir /r "$INSTDIR\share"
  Delete "$INSTDIR\Uninstall.exe"
  Delete "$SMPROGRAMS\Tavrix.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  RMDir "$INSTDIR"
SectionEnd
