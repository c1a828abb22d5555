#pragma once

#include <QString>

class QImage;

namespace varomint::test {

// The folder VAROMINT_SCREENSHOT_DIR names, made if need be: where a test's pictures are kept for
// looking at. Empty when unset: then no picture is kept, and no test depends on one.
QString pictureFolder();

// Keeps `picture` as "<name>.png" in the picture folder, when one is named.
void keepPicture(const QImage& picture, const QString& name);

}  // namespace varomint::test
