#pragma once

#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>

namespace varomint {

// Reads the commands of a scripting dictionary from the start and end of its elements.
class SdefCommandParser {
public:
    struct Command {
        QString name;
        QString description;
        // The direct parameter's description, or lacking one its type.
        std::optional<QString> directParameter;
    };

    void didStartElement(QStringView elementName, const QXmlStreamAttributes& attributes);
    void didEndElement(QStringView elementName);

    // Commands with a name, in document order.
    const QList<Command>& commands() const { return commands_; }

    // The commands of `xml`; none when the XML is malformed, even after some were read.
    static std::optional<QList<Command>> parse(const QByteArray& xml);

private:
    QList<Command> commands_;
    std::optional<Command> currentCommand_;
};

}  // namespace varomint
