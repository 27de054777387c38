#include "platform/screen_pixels.h"

#include <windows.h>

#include <algorithm>
#include <memory>

namespace tavrix {
namespace {

struct ScreenDcReleaser {
  void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};
struct MemoryDcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct BitmapDeleter {
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using ScreenDc = std::unique_ptr<std::remove_pointer_t<HDC>, ScreenDcReleaser>;
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;
using Bitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

// Selects a bitmap into a device context for the life of the value.
class SelectedBitmap {
 public:
  SelectedBitmap(HDC dc, HBITMAP bitmap) : dc_(dc), previous_(SelectObject(dc, bitmap)) {}
  ~SelectedBitmap() { SelectObject(dc_, previous_); }
  SelectedBitmap(const SelectedBitmap&) = delete;
  SelectedBitmap& operator=(const SelectedBitmap&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

class Win32ScreenPixels final : public ScreenPixels {
 public:
  bool ReadPixel(int32_t x, int32_t y, uint32_t& colour) override {
    const ScreenDc screen(GetDC(nullptr));
    if (!screen) return false;
    const COLORREF value = GetPixel(screen.get(), x, y);
    if (value == CLR_INVALID) return false;
    colour = value;
    return true;
  }

  bool ReadRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom,
                     ScreenImage& image) override {
    // Only the part on the (virtual) screen can be read.
    const int32_t screenLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int32_t screenTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
    int32_t screenWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    int32_t screenHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (screenWidth <= 0 || screenHeight <= 0) {  // systems without the virtual screen metrics
      screenWidth = GetSystemMetrics(SM_CXSCREEN);
      screenHeight = GetSystemMetrics(SM_CYSCREEN);
    }
    image = ScreenImage{};
    image.left = std::max(left, screenLeft);
    image.top = std::max(top, screenTop);
    const int64_t lastX = std::min<int64_t>(right, int64_t{screenLeft} + screenWidth - 1);
    const int64_t lastY = std::min<int64_t>(bottom, int64_t{screenTop} + screenHeight - 1);
    if (lastX < image.left || lastY < image.top) return true;
    image.width = static_cast<int32_t>(lastX - image.left + 1);
    image.height = static_cast<int32_t>(lastY - image.top + 1);

    const ScreenDc screen(GetDC(nullptr));
    if (!screen) return false;
    const MemoryDc memory(CreateCompatibleDC(screen.get()));
    if (!memory) return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const Bitmap bitmap(CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) return false;
    {
      const SelectedBitmap selected(memory.get(), bitmap.get());
      if (!BitBlt(memory.get(), 0, 0, image.width, image.height, screen.get(), image.left,
                  image.top, SRCCOPY)) {
        return false;
      }
    }
    GdiFlush();
    // The section holds 0x00RRGGBB per pixel; the screen's colours are 0x00BBGGRR.
    const auto* pixels = static_cast<const uint32_t*>(bits);
    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    image.colours.resize(count);
    for (size_t i = 0; i < count; ++i) {
      const uint32_t p = pixels[i];
      image.colours[i] = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
    }
    return true;
  }

  ScreenPoint ForegroundOrigin() const override {
    RECT window = {};
    const HWND foreground = GetForegroundWindow();
    if (foreground == nullptr || !GetWindowRect(foreground, &window)) return {};
    return {window.left, window.top};
  }
};

}  // namespace

ScreenPixels& HostScreenPixels() {
  static Win32ScreenPixels screen;
  return screen;
}

}  // namespace tavrix
