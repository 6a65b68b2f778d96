// SPDX-License-Identifier: MIT
// The small pictures the windows show, drawn at run time.
#pragma once

#include <QPixmap>
#include <string>

namespace qtbackend {

// The picture of the given resource name ("stopwatch", "options", the about box's banner
// "about", the setup's banner "setupbanner"); any other name gives a plain clock face. The
// background is transparent around the small pictures; the banners fill their size.
QPixmap BuiltInPicture(const std::string& name, QSize size);

}  // namespace qtbackend
