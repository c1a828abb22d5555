#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace corvalle {

// A centred placeholder for an empty list: a large symbol, a title and an optional subtitle.
// [main]
class SettingsEmptyState : public QWidget {
    Q_OBJECT

public:
    SettingsEmptyState(const QString& systemImage, const QString& title, std::optional<QString> subtitle,
                       QWidget* parent = nullptr);
};

}  // namespace corvalle
