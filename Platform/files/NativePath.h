#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QUrl>

namespace platform {

// A Linux file name is bytes, not necessarily UTF-8. Paths travel through the program as QString
// without losing any: each byte that is not part of valid UTF-8 becomes one of the lone
// surrogates U+DC80..U+DCFF, which no valid UTF-8 decodes to, and turns back into that byte.
// The one rule between the two forms: a path that reaches the system goes through nativePath,
// one that comes from it through pathFromNative. A UTF-8 name is the plain QString.

// The path of native bytes.
QString pathFromNative(QByteArrayView native);
// The native bytes of a path: what pathFromNative read, byte for byte.
QByteArray nativePath(QStringView path);
// For showing only: each byte that is not UTF-8 reads as U+FFFD. Never a path to act on.
QString shownPath(const QString& path);

// The file URL of a path, its bytes percent-encoded where they are not UTF-8, as the desktop's
// file managers write such a URL.
QUrl fileUrl(const QString& path);
// The path of a local file URL, bytes kept; empty for any other URL.
QString filePathOfUrl(const QUrl& url);

}  // namespace platform
