#include "Platform/app/PortalColorScheme.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>

namespace platform {

namespace {

using namespace Qt::StringLiterals;

const QString kService = u"org.freedesktop.portal.Desktop"_s;
const QString kPath = u"/org/freedesktop/portal/desktop"_s;
const QString kInterface = u"org.freedesktop.portal.Settings"_s;
const QString kNamespace = u"org.freedesktop.appearance"_s;
const QString kKey = u"color-scheme"_s;
// A portal that does not answer in this time leaves the scheme to the platform theme.
constexpr int kReadTimeoutMs = 3000;

// The setting's value: 0 no preference, 1 dark, 2 light; anything else is no preference.
PortalColorScheme::Scheme schemeOf(const QVariant& value) {
    QVariant v = value;
    // A value may come wrapped once more.
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = qvariant_cast<QDBusVariant>(v).variant();
    bool ok = false;
    const uint code = v.toUInt(&ok);
    if (ok && code == 1) return PortalColorScheme::Scheme::dark;
    if (ok && code == 2) return PortalColorScheme::Scheme::light;
    return PortalColorScheme::Scheme::noPreference;
}

}  // namespace

class PortalColorScheme::Listener final : public QObject {
    Q_OBJECT
public:
    explicit Listener(PortalColorScheme& owner) : owner_(owner) {}

public Q_SLOTS:
    void onRead(const QDBusMessage& reply) {
        // A change heard before the answer is newer than it.
        if (!owner_.scheme_) owner_.take(schemeOf(reply.arguments().value(0)));
    }
    void onReadFailed(const QDBusError&) {}
    void onSettingChanged(const QDBusMessage& change) {
        const QVariantList arguments = change.arguments();
        if (arguments.size() == 3 && arguments[0].toString() == kNamespace && arguments[1].toString() == kKey) {
            owner_.take(schemeOf(arguments[2]));
        }
    }

private:
    PortalColorScheme& owner_;
};

PortalColorScheme::PortalColorScheme(QString busConnectionName, std::function<void()> changed)
    : busConnectionName_(std::move(busConnectionName)),
      changed_(std::move(changed)),
      listener_(std::make_unique<Listener>(*this)) {
    if (busConnectionName_.isEmpty()) return;
    QDBusConnection bus(busConnectionName_);
    if (!bus.isConnected()) return;
    listening_ = bus.connect(kService, kPath, kInterface, u"SettingChanged"_s, listener_.get(),
                             SLOT(onSettingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"ReadOne"_s);
    read.setArguments({kNamespace, kKey});
    bus.callWithCallback(read, listener_.get(), SLOT(onRead(QDBusMessage)), SLOT(onReadFailed(QDBusError)),
                         kReadTimeoutMs);
}

PortalColorScheme::~PortalColorScheme() {
    if (listening_)
        QDBusConnection(busConnectionName_)
            .disconnect(kService, kPath, kInterface, u"SettingChanged"_s, listener_.get(),
                        SLOT(onSettingChanged(QDBusMessage)));
}

void PortalColorScheme::take(std::optional<Scheme> scheme) {
    if (scheme == scheme_) return;
    scheme_ = scheme;
    if (changed_) changed_();
}

}  // namespace platform

#include "PortalColorScheme.moc"
