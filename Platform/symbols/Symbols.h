#pragma once

#include "Platform/symbols/SymbolConfiguration.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <mutex>

namespace platform {

// Symbols by the names the program's views use ("chevron.right", "pin.slash"), drawn from the
// bundled SVG set. An unknown name draws the placeholder "questionmark.square.dashed".
// Thread-safe.
class Symbols {
public:
    static constexpr QLatin1StringView kPlaceholderName{"questionmark.square.dashed"};

    Symbols();
    ~Symbols();
    Symbols(const Symbols&) = delete;
    Symbols& operator=(const Symbols&) = delete;

    bool exists(const QString& name) const;
    // A premultiplied ARGB image of pointSize x scale pixels a side, the symbol tinted with the
    // configuration's colour on a transparent ground. Drawn once per name, size and colour: views
    // ask again on every paint.
    QImage image(const QString& name, const SymbolConfiguration& configuration) const;
    // Every bundled name, sorted.
    QStringList catalogue() const;
    // What a person reads for a symbol: its name's words ("tray.and.arrow.down" is "Tray and
    // arrow down", "star.fill" is "Star filled"). The name itself stays what is stored.
    static QString label(const QString& name);

private:
    QImage render(const QString& name, int side, const QColor& color) const;

    QStringList names_;
    mutable std::mutex mutex_;
    mutable QHash<QString, QImage> drawn_;
};

}  // namespace platform
