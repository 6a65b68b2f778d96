// SPDX-License-Identifier: MIT
// The layout's pixels on the screen: the model places controls in pixels of a 96-DPI screen,
// and the system's DPI scales them, so text and frames stay sharp on a high-DPI screen.
#pragma once

namespace win32backend {

// The system's DPI, read once (the program declares itself aware of the system DPI).
int SystemDpi();
// Model pixels to device pixels, and back (rounded to the nearest).
int ToDevice(int modelPixels);
int ToModel(int devicePixels);

}  // namespace win32backend
