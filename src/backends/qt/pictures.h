// SPDX-License-Identifier: MIT
// The small pictures the windows show, drawn at run time.
#pragma once

#include <QPixmap>
#include <cstddef>
#include <string>

namespace qtbackend {

// The picture of the given resource name ("stopwatch", "options", the about box's banner
// "about", the setup's banner "setupbanner"); any other name gives a plain clock face. The
// background is transparent around the small pictures; the banners fill their size.
QPixmap BuiltInPicture(const std::string& name, QSize size);

// A PNG image built into the program, read by Qt's own PNG reader alone: a reader left free to
// choose would first load every image-format plugin installed, to ask each whether it reads
// PNG, and keep them all in memory.
QPixmap PngPixmap(const unsigned char* data, std::size_t size);

}  // namespace qtbackend
