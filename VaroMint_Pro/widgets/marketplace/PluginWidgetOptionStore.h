#pragma once

#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace platform {
class DefaultsDomain;
}

namespace varomint {

// The values a plug-in widget's options hold, as plug-ins read them back: each lives in the
// standard defaults domain under "widget." + widget id + "." + option key, nothing escaped, in
// one fixed form per kind — a toggle a boolean, a picker or text a string, a slider a double,
// a table a string of compact JSON (an array of objects whose members are all strings). An
// option never changed has no entry. A read of an entry that is not in its kind's form returns
// the caller's default. The settings rows and the plug-ins' host callbacks both go through
// here. Not thread-safe beyond what the domain is.
class PluginWidgetOptionStore {
public:
    explicit PluginWidgetOptionStore(platform::DefaultsDomain& domain) : domain_(&domain) {}

    // The store over the current platform's standard domain.
    static PluginWidgetOptionStore standard();

    // "widget." + widgetId + "." + key, exactly.
    static QString optionKey(const QString& widgetId, const QString& key);

    // ---- Reads: the stored value in its kind's form, else `fallback`.
    // A boolean entry, or a number that is exactly 0 or 1.
    bool boolValue(const QString& widgetId, const QString& key, bool fallback) const;
    // Any number entry, as the platform's values convert numbers (a boolean is 0 or 1).
    double doubleValue(const QString& widgetId, const QString& key, double fallback) const;
    // A string entry only.
    QString stringValue(const QString& widgetId, const QString& key, const QString& fallback) const;
    // A string entry holding a JSON array of objects with string members only; any other
    // entry, or text that does not parse so, reads as `fallback` as a whole.
    QList<WidgetTableRow> tableRows(const QString& widgetId, const QString& key,
                                    const QList<WidgetTableRow>& fallback) const;
    // The stored table text as written, when it reads as a table (what a plug-in asking for
    // the JSON itself gets).
    std::optional<QString> tableText(const QString& widgetId, const QString& key) const;

    // ---- Writes, one per user change. A value the settings file could not hold (text with a
    // character it cannot keep) is not written.
    void setBool(const QString& widgetId, const QString& key, bool value) const;
    void setDouble(const QString& widgetId, const QString& key, double value) const;
    void setString(const QString& widgetId, const QString& key, const QString& value) const;
    // False, with nothing written, when the rows have no JSON form or were not written.
    bool setTableRows(const QString& widgetId, const QString& key, const QList<WidgetTableRow>& rows) const;

    // ---- The table's JSON text both ways.
    // Compact, "/" written as "\/"; an empty table is "[]".
    static std::optional<QString> encodeTableRows(const QList<WidgetTableRow>& rows);
    // Null unless `text` is an array of objects whose members are all strings.
    static std::optional<QList<WidgetTableRow>> decodeTableRows(const QString& text);

private:
    platform::DefaultsDomain* domain_;
};

}  // namespace varomint
