#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace corvalle {
class SettingsEnvironment;
}

namespace varomint {

// Hands a page every value of the settings scroll target it sees: the value present each time
// the page comes on screen, and each later change while it is shown. Nothing on creation. [main]
class SettingsScrollTargetWatcher : public QObject {
    Q_OBJECT

public:
    using Action = std::function<void(const std::optional<QString>&)>;

    // Lives as long as `page`.
    static SettingsScrollTargetWatcher* onSettingsScrollTarget(QWidget& page, Action action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SettingsScrollTargetWatcher(QWidget& page, Action action);
    void attach();
    void tell();

    QWidget& page_;
    Action action_;
    QPointer<corvalle::SettingsEnvironment> environment_;
    QMetaObject::Connection changes_;
    std::optional<QString> last_;
};

}  // namespace varomint
