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

// Qt's Fusion style draws a group box's frame from a PNG file of its resources, opened with a
// reader free to choose, so the first group box painted would load every image-format plugin
// (GIF, ICO, JPEG and libjpeg). The picture is read here by the PNG reader alone and put where
// Qt looks first, its pixmap cache, under the key Qt gives that file. Where the style, the
// file or the key differ (another Qt), nothing changes but that the plugins load again.
void PreloadStylePixmaps();

}  // namespace qtbackend
