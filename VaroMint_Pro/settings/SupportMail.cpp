#include "VaroMint_Pro/settings/SupportMail.h"

#include "VaroMint_Pro/core/LocalizedText.h"

#include <QByteArray>
#include <QString>

#ifndef VAROMINT_SUPPORT_EMAIL_ADDRESS
#error "VAROMINT_SUPPORT_EMAIL_ADDRESS is set by the build"
#endif

namespace varomint {

namespace {

constexpr QLatin1StringView kSupportEmailAddress{VAROMINT_SUPPORT_EMAIL_ADDRESS};
constexpr QLatin1StringView kMailtoScheme{"mailto"};
constexpr QLatin1StringView kSubjectItem{"subject"};
constexpr QLatin1StringView kBodyItem{"body"};

// Besides the unreserved characters, those kept as they are in a query value. "&", "=", "#"
// and "+" are encoded, so a translation holding one can neither end the value nor be read as a
// space by a mail application.
constexpr char kQueryValueKeeps[] = "!$'()*,;:@";
// Besides the unreserved characters, those a URL path may hold as they are.
constexpr char kPathKeeps[] = "!$&'()*+,;=:@";

QByteArray encoded(const QString& text, const char* keeps) {
    return QUrl::toPercentEncoding(text, QByteArray(keeps));
}

}  // namespace

QLatin1StringView supportEmailAddress() { return kSupportEmailAddress; }

std::optional<QUrl> supportMailURL() {
    const QString subject = localizedText(u"VaroMint Pro Support", u"Support email subject");
    const QString body = localizedText(u"Describe the issue here:", u"Support email body prompt");

    const QByteArray query = QByteArray(kSubjectItem.data(), kSubjectItem.size()) + '=' +
                             encoded(subject, kQueryValueKeeps) + '&' +
                             QByteArray(kBodyItem.data(), kBodyItem.size()) + '=' +
                             encoded(body, kQueryValueKeeps);
    QUrl url;
    url.setScheme(kMailtoScheme);
    url.setPath(QString::fromLatin1(encoded(QString(supportEmailAddress()), kPathKeeps)), QUrl::StrictMode);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

}  // namespace varomint
