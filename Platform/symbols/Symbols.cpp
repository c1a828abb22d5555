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

constexpr qsizetype kMaxDrawn = 512;

}  // namespace

Symbols::Symbols() {
    for (const QString& file : QDir(kFolder).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        names_.append(file.chopped(kSuffix.size()));
}

Symbols::~Symbols() = default;

bool Symbols::exists(const QString& name) const { return names_.contains(name); }

QImage Symbols::image(const QString& name, const SymbolConfiguration& c) const {
    const int side = std::max(1, int(std::lround(c.pointSize * c.scale)));
    const QString key = QStringLiteral("%1|%2|%3").arg(name).arg(side).arg(c.color.rgba64(), 0, 16);
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = drawn_.constFind(key); found != drawn_.cend()) return *found;
    }
    QImage out = render(name, side, c.color);
    const std::lock_guard lock(mutex_);
    // Views ask for a few dozen combinations; a bound keeps an animated colour from growing it.
    if (drawn_.size() >= kMaxDrawn) drawn_.clear();
    drawn_.insert(key, out);
    return out;
}

QImage Symbols::render(const QString& name, int side, const QColor& color) const {
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QSvgRenderer renderer(pathFor(exists(name) ? name : QString(kPlaceholderName)));
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    // The set is drawn in black; the colour goes on where the symbol has coverage.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(out.rect(), color);
    painter.end();
    return out;
}

QStringList Symbols::catalogue() const { return names_; }

QString Symbols::label(const QString& name) {
    QStringList words;
    for (const QString& part : name.split(u'.', Qt::SkipEmptyParts))
        words.append(part == u"fill" ? QStringLiteral("filled") : part);
    QString text = words.join(u' ');
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace platform
