#include "Platform/symbols/Symbols.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace platform {

namespace {

constexpr QLatin1StringView kFolder{":/platform/symbols/"};
constexpr QLatin1StringView kSuffix{".svg"};

QString pathFor(const QString& name) { return kFolder + name + kSuffix; }

}  // namespace

Symbols::Symbols() {
    for (const QString& file : QDir(kFolder).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        names_.append(file.chopped(kSuffix.size()));
}

Symbols::~Symbols() = default;

bool Symbols::exists(const QString& name) const { return names_.contains(name); }

QImage Symbols::image(const QString& name, const SymbolConfiguration& c) const {
    const int side = std::max(1, int(std::lround(c.pointSize * c.scale)));
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QSvgRenderer renderer(pathFor(exists(name) ? name : QString(kPlaceholderName)));
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    // The set is drawn in black; the colour goes on where the symbol has coverage.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(out.rect(), c.color);
    painter.end();
    return out;
}

QStringList Symbols::catalogue() const { return names_; }

}  // namespace platform
