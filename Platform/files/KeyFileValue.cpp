#include "Platform/files/KeyFileValue.h"

namespace platform {

std::optional<QString> keyFileValue(QStringView text, QAnyStringView group, QAnyStringView key) {
    bool inGroup = false;
    for (const QStringView raw : text.tokenize(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inGroup = QAnyStringView::equal(line, group);
            continue;
        }
        if (!inGroup) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && QAnyStringView::equal(line.left(equals).trimmed(), key)) return line.mid(equals + 1).trimmed().toString();
    }
    return std::nullopt;
}

}  // namespace platform
