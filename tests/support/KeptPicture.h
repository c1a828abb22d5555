#pragma once

#include <QString>

class QImage;
class QWidget;

namespace varomint::test {

// The folder VAROMINT_TEST_PICTURES names, made if need be: where tests and benchmarks keep what
// they drew for a person to look at. Empty when unset: then no picture is kept, and no result
// depends on one.
QString pictureFolder();

// Keeps `picture` as "<name>.png" in the picture folder, when one is named. False when it could
// not be written there.
bool keepPicture(const QImage& picture, const QString& name);
// `widget` as it is drawn now, grabbed only when a folder is named.
bool keepPicture(QWidget& widget, const QString& name);
// A tall picture in screen-high parts, "<name>-1.png", "<name>-2.png"…, to be looked at one by one.
void keepPictureInParts(const QImage& picture, const QString& name);

}  // namespace varomint::test
