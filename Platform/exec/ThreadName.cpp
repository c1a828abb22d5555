#include "Platform/exec/ThreadName.h"

#include <QString>

#include <pthread.h>

namespace platform {

namespace {
constexpr qsizetype kLongestName = 15;  // the kernel's limit, without the terminating NUL
}

QByteArray threadNameFor(QStringView label) {
    QStringView part = label.mid(label.lastIndexOf(u'.') + 1);
    if (part.endsWith(u"-qos")) part.chop(4);
    if (part.isEmpty()) part = label;
    QByteArray name = part.toUtf8();
    if (name.size() > kLongestName) {
        name.truncate(kLongestName);
        // A cut through a multi-byte character would leave an invalid name: drop its first bytes.
        qsizetype lead = name.size() - 1;
        while (lead > 0 && (uchar(name[lead]) & 0xC0) == 0x80) --lead;
        const uchar first = uchar(name[lead]);
        const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (lead + length > name.size()) name.truncate(lead);
    }
    return name;
}

void nameCurrentThread(QStringView label) {
    thread_local QString namedFor;
    if (namedFor == label) return;
    namedFor = label.toString();
    pthread_setname_np(pthread_self(), threadNameFor(label).constData());
}

}  // namespace platform
