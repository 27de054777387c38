#pragma once
// "About Tavrix": the program's name and version and links to its support, sales and web site.

#include <windows.h>

#include "platform/win32/gdi_object.h"
#include "ui/win32/dialog.h"

namespace tavrix {

class AboutBox final : public Dialog {
 public:
  AboutBox() = default;

 protected:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OpenLink(int id);

  GdiObject<HFONT> nameFont_;
};

}  // namespace tavrix
