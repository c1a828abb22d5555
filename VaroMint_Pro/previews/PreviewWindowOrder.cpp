#include "VaroMint_Pro/previews/PreviewWindowOrder.h"

#include <algorithm>
#include <vector>

namespace varomint {

namespace {

using quellarix::CapturedWindow;

// Later first; equal keeps order.
bool laterFirst(const QDateTime& a, const QDateTime& b) { return a > b; }

bool recentlyUsedBefore(const CapturedWindow& a, const CapturedWindow& b) {
    if (a.lastInteractionTime != b.lastInteractionTime) return laterFirst(a.lastInteractionTime, b.lastInteractionTime);
    return laterFirst(a.creationTime, b.creationTime);
}

bool creationTimeBefore(const CapturedWindow& a, const CapturedWindow& b) {
    if (a.creationTime != b.creationTime) return laterFirst(a.creationTime, b.creationTime);
    return laterFirst(a.lastInteractionTime, b.lastInteractionTime);
}

// A run of digits starting at i: its value without leading zeros, as text, and its end.
QStringView digitRun(QStringView s, qsizetype& i) {
    const qsizetype start = i;
    while (i < s.size() && s[i].isDigit()) ++i;
    QStringView run = s.mid(start, i - start);
    qsizetype zeros = 0;
    while (zeros + 1 < run.size() && run[zeros] == u'0') ++zeros;
    return run.mid(zeros);
}

}  // namespace

int localizedStandardCompare(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const QStringView ra = digitRun(a, i);
            const QStringView rb = digitRun(b, j);
            if (ra.size() != rb.size()) return ra.size() < rb.size() ? -1 : 1;
            if (const int c = ra.compare(rb); c != 0) return c < 0 ? -1 : 1;
            continue;
        }
        const char32_t ca = QChar::toCaseFolded(a[i].unicode());
        const char32_t cb = QChar::toCaseFolded(b[j].unicode());
        if (ca != cb) return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

QString windowTitleSortKey(const CapturedWindow& window, const QString& ownerName) {
    if (window.title) {
        const QString trimmed = window.title->trimmed();
        if (!trimmed.isEmpty()) return trimmed;
    }
    if (!ownerName.isEmpty()) return ownerName;
    return window.ownerBundleID.value_or(QString());
}

void sortWindows(QList<CapturedWindow>& windows, WindowPanelSortOrder order,
                 const std::function<QString(const CapturedWindow&)>& ownerName) {
    switch (order) {
    case WindowPanelSortOrder::recentlyUsed:
        std::stable_sort(windows.begin(), windows.end(), recentlyUsedBefore);
        return;
    case WindowPanelSortOrder::creationTime:
        std::stable_sort(windows.begin(), windows.end(), creationTimeBefore);
        return;
    case WindowPanelSortOrder::appName:
    case WindowPanelSortOrder::windowTitle:
        break;
    }
    // Names are computed once per window, then sorted with their windows.
    struct Keyed {
        QString name;
        CapturedWindow window;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(windows.size()));
    for (CapturedWindow& w : windows) {
        const QString owner = ownerName(w);
        QString name = order == WindowPanelSortOrder::appName
                           ? (owner.isEmpty() ? w.ownerBundleID.value_or(QString()) : owner)
                           : windowTitleSortKey(w, owner);
        keyed.push_back({std::move(name), std::move(w)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const int c = localizedStandardCompare(a.name, b.name);
        if (c != 0) return c < 0;
        return recentlyUsedBefore(a.window, b.window);
    });
    windows.clear();
    for (Keyed& k : keyed) windows.append(std::move(k.window));
}

}  // namespace varomint
