// SPDX-License-Identifier: MIT
#include "backends/win32/dpi.h"

#include <windows.h>

namespace win32backend {

namespace {

// The DPI the model lays its pixels out for, and the fallback when the screen's DPI cannot be
// read.
constexpr int kLayoutDpi = 96;

}  // namespace

int SystemDpi() {
  // The screen DC is read on the first call only. A missing DC or a non-positive value gives 96.
  static const int dpi = [] {
    HDC screen = GetDC(nullptr);
    const int value = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kLayoutDpi;
    if (screen) ReleaseDC(nullptr, screen);
    return value > 0 ? value : kLayoutDpi;
  }();
  return dpi;
}

int ToDevice(int modelPixels) {
  // MulDiv rounds to the nearest pixel: at 144 DPI, 10 model pixels become 10 * 144 / 96 = 15
  // device pixels.
  return MulDiv(modelPixels, SystemDpi(), kLayoutDpi);
}

int ToModel(int devicePixels) {
  return MulDiv(devicePixels, kLayoutDpi, SystemDpi());
}

}  // namespace win32backend
