#pragma once
// An owned COM interface pointer, released when its owner goes.

#include <objbase.h>

namespace tavrix {

template <typename Interface>
class ComPointer {
 public:
  ComPointer() = default;
  ~ComPointer() { Reset(); }
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;

  // For a call that hands out a new reference; whatever was held is released first.
  Interface** Out() {
    Reset();
    return &pointer_;
  }
  // The same, typed as the void** that QueryInterface and CoCreateInstance take.
  void** OutVoid() { return reinterpret_cast<void**>(Out()); }
  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

 private:
  void Reset() {
    if (pointer_ != nullptr) pointer_->Release();
    pointer_ = nullptr;
  }

  Interface* pointer_ = nullptr;
};

// A string the COM server allocated, freed with CoTaskMemFree.
class ComText {
 public:
  ComText() = default;
  ~ComText() { CoTaskMemFree(text_); }
  ComText(const ComText&) = delete;
  ComText& operator=(const ComText&) = delete;

  wchar_t** Out() {
    CoTaskMemFree(text_);
    text_ = nullptr;
    return &text_;
  }
  const wchar_t* get() const { return text_ ? text_ : L""; }

 private:
  wchar_t* text_ = nullptr;
};

}  // namespace tavrix
