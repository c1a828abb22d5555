#include "Corvalle/controls/SettingsTintedLabel.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QList>

#include <optional>
#include <utility>

namespace corvalle {

SettingsTintedLabel::SettingsTintedLabel(const QString& text, const QFont& font, double primaryOpacity, QWidget* parent)
    : QLabel(text, parent), opacity_(primaryOpacity) {
    setTextFormat(Qt::PlainText);
    setFont(font);
    apply();
}

void SettingsTintedLabel::setPrimaryOpacity(double opacity) {
    opacity_ = opacity;
    fixed_.reset();
    apply();
}

void SettingsTintedLabel::setFixedColor(std::optional<QColor> color) {
    fixed_ = color;
    apply();
}

namespace {

// What a wrapped label's sizes follow from.
struct MeasuredAs {
    QString text;
    QFont font;
    QMargins margins;
    int margin = 0;
    int indent = 0;
    int frameWidth = 0;
    int maximumWidth = 0;
    int dpiX = 0;
    int dpiY = 0;
    Qt::Alignment alignment;
    Qt::TextFormat format = Qt::PlainText;

    bool operator==(const MeasuredAs&) const = default;
};

size_t qHash(const MeasuredAs& m, size_t seed = 0) {
    return qHashMulti(seed, m.text, m.font, m.margin, m.indent, m.maximumWidth, m.dpiY, m.margins.left(),
                      m.margins.right());
}

}  // namespace

struct SettingsTintedLabel::Measures {
    std::optional<QSize> hint;
    std::optional<QSize> minimumHint;
    QList<std::pair<int, int>> heights;
};

SettingsTintedLabel::Measures* SettingsTintedLabel::measures() const {
    if (!wordWrap()) return nullptr;
    ensurePolished();  // polishing may change the font
    // Main thread only, as every widget; the texts of the settings pages are a few hundred.
    // Callers look their entry up again after measuring: a pointer into the table does not
    // outlive another entry being added meanwhile.
    static QHash<MeasuredAs, Measures> kept;
    if (kept.size() > 4000) kept.clear();
    return &kept[MeasuredAs{text(), font(), contentsMargins(), margin(), indent(), frameWidth(), maximumWidth(),
                            logicalDpiX(), logicalDpiY(), alignment(), textFormat()}];
}

int SettingsTintedLabel::heightForWidth(int width) const {
    const Measures* m = measures();
    if (!m) return QLabel::heightForWidth(width);
    for (const auto& [measuredWidth, height] : m->heights)
        if (measuredWidth == width) return height;
    const int height = QLabel::heightForWidth(width);
    QList<std::pair<int, int>>& heights = measures()->heights;
    // A few widths are enough: a layout settles on one width, its neighbours try one or two more.
    if (heights.size() >= 8) heights.removeFirst();
    heights.append({width, height});
    return height;
}

QSize SettingsTintedLabel::sizeHint() const {
    const Measures* m = measures();
    if (!m) return QLabel::sizeHint();
    if (m->hint) return *m->hint;
    const QSize hint = QLabel::sizeHint();
    measures()->hint = hint;
    return hint;
}

QSize SettingsTintedLabel::minimumSizeHint() const {
    const Measures* m = measures();
    if (!m) return QLabel::minimumSizeHint();
    if (m->minimumHint) return *m->minimumHint;
    const QSize hint = QLabel::minimumSizeHint();
    measures()->minimumHint = hint;
    return hint;
}

void SettingsTintedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) apply();
}

void SettingsTintedLabel::apply() {
    if (applying_) return;
    applying_ = true;
    // The primary colour of the surroundings, not our own tinted one.
    const QPalette around = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    QColor color = fixed_.value_or(around.color(QPalette::WindowText));
    if (!fixed_) color.setAlphaF(float(color.alphaF() * opacity_));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    applying_ = false;
}

}  // namespace corvalle
