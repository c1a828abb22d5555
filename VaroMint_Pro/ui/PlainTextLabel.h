#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

namespace varomint {

// A label that shows `text` as plain text (never rich text, whatever it holds) in `font` and
// `color`. [main]
QLabel* plainTextLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);

}  // namespace varomint
