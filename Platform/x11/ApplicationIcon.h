#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace platform::x11 {

// The icon an application is drawn with on X11, the first that exists of: its icon in the icon
// theme (or the image file its desktop entry names), the icon one of its windows carries, the
// theme's generic application icon, and a drawn stand-in for themes without one. Images are
// `size` pixels square, premultiplied ARGB.
struct ApplicationIcon {
    static constexpr int kSize = 128;
    // The theme's generic application icon.
    static constexpr QLatin1StringView kGenericIconName{"application-x-executable"};

    // `windowIcon` is asked only when the theme has no icon of that name.
    static QImage resolve(const QString& iconName, const std::function<QImage()>& windowIcon, int size = kSize);
    // An absolute name is an image file; any other is looked up in the icon theme. Null when
    // neither has it.
    static QImage themed(const QString& iconName, int size = kSize);
    // The theme's generic application icon, else the drawn one; never null.
    static QImage generic(int size = kSize);
    // A session that names no icon theme (a bare X server, a window manager without a desktop)
    // looks icons up in hicolor alone, which holds no file, folder or MIME type icons: then the
    // first installed full theme is used. A theme the session names that has folders is kept.
    static void ensureFullTheme();
};

}  // namespace platform::x11
