#pragma once
// A picture file loaded by the system's picture loader (bitmaps, JPEG, GIF, icons and
// metafiles), drawn stretched to a rectangle.

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <string>

namespace tavrix {

class PictureFile {
 public:
  PictureFile() = default;
  ~PictureFile();
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;

  // False when the file cannot be read or is no picture the loader knows.
  bool Load(const std::string& path);
  bool IsLoaded() const { return picture_ != nullptr; }
  void Draw(HDC dc, int width, int height) const;

 private:
  IPicture* picture_ = nullptr;
};

}  // namespace tavrix
