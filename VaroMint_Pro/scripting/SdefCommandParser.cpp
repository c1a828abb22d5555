#include "VaroMint_Pro/scripting/SdefCommandParser.h"

#include <QXmlStreamReader>

namespace varomint {

using namespace Qt::StringLiterals;

void SdefCommandParser::didStartElement(QStringView elementName, const QXmlStreamAttributes& attributes) {
    if (elementName == u"command") {
        currentCommand_ = Command{attributes.value(u"name"_s).toString(), attributes.value(u"description"_s).toString(),
                                  std::nullopt};
    } else if (elementName == u"direct-parameter" && currentCommand_) {
        if (attributes.hasAttribute(u"description"_s))
            currentCommand_->directParameter = attributes.value(u"description"_s).toString();
        else if (attributes.hasAttribute(u"type"_s))
            currentCommand_->directParameter = attributes.value(u"type"_s).toString();
        else
            currentCommand_->directParameter.reset();
    }
}

void SdefCommandParser::didEndElement(QStringView elementName) {
    if (elementName != u"command" || !currentCommand_) return;
    if (!currentCommand_->name.isEmpty()) commands_.append(*currentCommand_);
    currentCommand_.reset();
}

std::optional<QList<SdefCommandParser::Command>> SdefCommandParser::parse(const QByteArray& xml) {
    SdefCommandParser parser;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) parser.didStartElement(reader.name(), reader.attributes());
        else if (reader.isEndElement()) parser.didEndElement(reader.name());
    }
    if (reader.hasError()) return std::nullopt;
    return parser.commands_;
}

}  // namespace varomint
