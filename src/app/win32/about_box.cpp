/*
 * Runs the about dialog. On start it doubles and bolds the dialog font for the name label and
 * centres the box on its owner. The kLinks table is the one lookup every handler uses to tell the
 * three link labels from other controls. Those labels get blue text and a hand cursor, and a click
 * opens their own text through the shell, with "mailto:" before the two addresses.
 */
#include "app/win32/about_box.h"

#include <shellapi.h>

#include <string>

#include "app/win32/app_ids.h"
#include "ui/win32/control_text.h"

namespace tavrix {
namespace {

struct Link {
  int id;
  const char* prefix;  // "mailto:" for an address
  const char* failure;
};

constexpr Link kLinks[] = {
    {IDC_ABOUT_SUPPORT, "mailto:", "We are unable to locate your default e-mail program."},
    {IDC_ABOUT_SALES, "mailto:", "We are unable to locate your default e-mail program."},
    {IDC_ABOUT_WEB, "", "We are unable to locate your default browser."},
};

const Link* LinkOf(int id) {
  for (const Link& link : kLinks) {
    if (link.id == id) return &link;
  }
  return nullptr;
}

}  // namespace

INT_PTR AboutBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      LOGFONTA font = {};
      HFONT dialogFont = reinterpret_cast<HFONT>(SendMessageA(hwnd(), WM_GETFONT, 0, 0));
      if (dialogFont) GetObjectA(dialogFont, sizeof font, &font);
      // Doubling lfHeight keeps its sign, so a character height stays a character height, twice as
      // tall; with no dialog font the zeroed LOGFONT keeps height 0, the default size.
      font.lfHeight = font.lfHeight * 2;
      font.lfWeight = FW_BOLD;
      nameFont_ = GdiObject<HFONT>(CreateFontIndirectA(&font));
      if (nameFont_) {
        SendMessageA(Item(IDC_ABOUT_NAME), WM_SETFONT,
                     reinterpret_cast<WPARAM>(nameFont_.get()), TRUE);
      }
      CenterOnOwner();
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(hwnd(), LOWORD(wParam));
      } else if (HIWORD(wParam) == STN_CLICKED && LinkOf(LOWORD(wParam))) {
        OpenLink(LOWORD(wParam));
      }
      return TRUE;
    case WM_SETCURSOR:
      if (LinkOf(GetDlgCtrlID(reinterpret_cast<HWND>(wParam)))) {
        SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
        SetResult(TRUE);
        return TRUE;
      }
      return FALSE;
    case WM_CTLCOLORSTATIC:
      if (LinkOf(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)))) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 204));
        SetBkMode(dc, TRANSPARENT);
        // Returning a brush from WM_CTLCOLORSTATIC paints the label's background in the
        // button-face colour, and TRANSPARENT mode lets the text draw over it.
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
      }
      return FALSE;
    default:
      return FALSE;
  }
}

void AboutBox::OpenLink(int id) {
  // Reached only for ids LinkOf recognises, so the pointer is not null here.
  const Link& link = *LinkOf(id);
  const std::string target = link.prefix + ControlText(Item(id));
  const HINSTANCE result =
      ShellExecuteA(hwnd(), "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // ShellExecute reports success with a value above 32.
  if (reinterpret_cast<INT_PTR>(result) <= 32) MessageBoxA(hwnd(), link.failure, "Tavrix", MB_OK);
}

}  // namespace tavrix
