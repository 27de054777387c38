#include "platform/win32/picture_file.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tavrix {
namespace {

// Releases a COM interface when the value ends.
template <typename Interface>
class Released {
 public:
  ~Released() {
    if (pointer != nullptr) pointer->Release();
  }
  Interface* pointer = nullptr;
};

}  // namespace

PictureFile::~PictureFile() {
  if (picture_ != nullptr) picture_->Release();
}

bool PictureFile::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  if (bytes.empty()) return false;
  // The loader reads from a stream; the stream owns the memory block and frees it.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (memory == nullptr) return false;
  void* data = GlobalLock(memory);
  if (data == nullptr) {
    GlobalFree(memory);
    return false;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  GlobalUnlock(memory);
  Released<IStream> stream;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream.pointer))) {
    GlobalFree(memory);
    return false;
  }
  IPicture* loaded = nullptr;
  if (FAILED(OleLoadPicture(stream.pointer, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                            reinterpret_cast<void**>(&loaded))) ||
      loaded == nullptr) {
    return false;
  }
  if (picture_ != nullptr) picture_->Release();
  picture_ = loaded;
  return true;
}

void PictureFile::Draw(HDC dc, int width, int height) const {
  if (picture_ == nullptr) return;
  OLE_XSIZE_HIMETRIC pictureWidth = 0;
  OLE_YSIZE_HIMETRIC pictureHeight = 0;
  picture_->get_Width(&pictureWidth);
  picture_->get_Height(&pictureHeight);
  // The picture's own units run upwards: start at its top and go down.
  picture_->Render(dc, 0, 0, width, height, 0, pictureHeight, pictureWidth, -pictureHeight,
                   nullptr);
}

}  // namespace tavrix
