// SPDX-License-Identifier: MIT
// The small pictures the windows show, drawn at run time.
#pragma once

#include <QPixmap>
#include <string>

namespace qtbackend {

// The picture of the given resource name ("stopwatch", "options", "setupbanner"); any other
// name gives a plain clock face. The background is transparent.
QPixmap BuiltInPicture(const std::string& name, QSize size);

}  // namespace qtbackend
