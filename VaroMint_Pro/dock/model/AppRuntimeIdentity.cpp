#include "VaroMint_Pro/dock/model/AppRuntimeIdentity.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"

#include <QFileInfo>

namespace varomint {

namespace {

bool isInvisible(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Format || category == QChar::Other_Control || c == U'\u200B' ||
           c == U'\uFEFF';
}

std::optional<QString> nonEmpty(QString text) {
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

QString AppRuntimeIdentity::sanitizedName(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        if (!isInvisible(c)) kept.append(QString::fromUcs4(&c, 1));
    return kept.trimmed();
}

std::optional<QString> AppRuntimeIdentity::bundleDisplayName(const QUrl& bundleURL) {
    const QString path = bundleURL.toLocalFile();
    if (path.isEmpty()) return std::nullopt;
    if (const std::optional<platform::Bundle> bundle = platform::Platform::current().bundles().bundleAt(path)) {
        for (const char* key : {"CFBundleDisplayName", "CFBundleName"}) {
            const platform::Value value = bundle->objectForInfoDictionaryKey(QString::fromLatin1(key));
            if (const std::optional<QString> text = value.toString())
                if (auto name = nonEmpty(sanitizedName(*text))) return name;
        }
    }
    return nonEmpty(sanitizedName(QFileInfo(path).completeBaseName()));
}

QString AppRuntimeIdentity::runningAppDisplayName(const platform::RunningApplication& application) {
    if (const std::optional<QUrl> url = application.bundleURL())
        if (auto name = bundleDisplayName(*url)) return *name;
    return sanitizedName(application.localizedName().value_or(QString()));
}

std::optional<QString> AppRuntimeIdentity::appKey(const platform::RunningApplication& application) {
    if (auto id = application.bundleIdentifier(); id && !id->isEmpty()) return id;
    return nonEmpty(runningAppDisplayName(application));
}

QString AppRuntimeIdentity::filterKey(const platform::RunningApplication& application) {
    if (auto id = application.bundleIdentifier(); id && !id->isEmpty()) return *id;
    if (const std::optional<QUrl> url = application.bundleURL())
        if (auto name = bundleDisplayName(*url)) return *name;
    return sanitizedName(application.localizedName().value_or(QString()));
}

}  // namespace varomint
