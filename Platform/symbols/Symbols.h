#pragma once

#include "Platform/symbols/SymbolConfiguration.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace platform {

// Symbols by the names the Parts use, drawn from the bundled SVG set. An unknown name draws the
// placeholder "questionmark.square.dashed". Thread-safe.
class Symbols {
public:
    static constexpr QLatin1StringView kPlaceholderName{"questionmark.square.dashed"};

    Symbols();
    ~Symbols();
    Symbols(const Symbols&) = delete;
    Symbols& operator=(const Symbols&) = delete;

    bool exists(const QString& name) const;
    // A premultiplied ARGB image of pointSize x scale pixels a side, the symbol tinted with the
    // configuration's colour on a transparent ground.
    QImage image(const QString& name, const SymbolConfiguration& configuration) const;
    // Every bundled name, sorted.
    QStringList catalogue() const;

private:
    QStringList names_;
};

}  // namespace platform
