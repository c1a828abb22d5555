#include "VaroMint_Pro/scripting/ScriptingDictionary.h"

#include "VaroMint_Pro/scripting/ScriptCommandTable.h"

#include <QXmlStreamWriter>

namespace varomint {

using namespace Qt::StringLiterals;
using Argument = ScriptCommandEntry::Argument;

QByteArray scriptingDictionaryXml() {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(u"dictionary"_s);
    xml.writeAttribute(u"title"_s, u"VaroMint Pro Terminology"_s);
    xml.writeStartElement(u"suite"_s);
    xml.writeAttribute(u"name"_s, u"VaroMint Pro Suite"_s);
    xml.writeAttribute(u"description"_s, u"Commands for scripting VaroMint Pro."_s);
    for (const ScriptCommandEntry& entry : scriptCommandTable()) {
        xml.writeStartElement(u"command"_s);
        xml.writeAttribute(u"name"_s, entry.name);
        xml.writeAttribute(u"description"_s, entry.description);
        xml.writeEmptyElement(u"cocoa"_s);
        xml.writeAttribute(u"class"_s, entry.className);
        if (entry.direct != Argument::none) {
            xml.writeEmptyElement(u"direct-parameter"_s);
            xml.writeAttribute(u"type"_s, u"text"_s);
            xml.writeAttribute(u"description"_s, entry.directDescription);
            if (entry.direct == Argument::optional) xml.writeAttribute(u"optional"_s, u"yes"_s);
        }
        if (entry.named != Argument::none) {
            xml.writeStartElement(u"parameter"_s);
            xml.writeAttribute(u"name"_s, entry.namedName);
            xml.writeAttribute(u"type"_s, u"text"_s);
            if (entry.named == Argument::optional) xml.writeAttribute(u"optional"_s, u"yes"_s);
            xml.writeEmptyElement(u"cocoa"_s);
            xml.writeAttribute(u"key"_s, entry.namedKeys.value(0));
            xml.writeEndElement();
        }
        xml.writeEmptyElement(u"result"_s);
        xml.writeAttribute(u"type"_s, u"text"_s);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QString scriptingIntrospectionXml() {
    QString out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartElement(u"interface"_s);
    xml.writeAttribute(u"name"_s, QString::fromLatin1(kScriptingInterfaceName));
    for (const ScriptCommandEntry& entry : scriptCommandTable()) {
        xml.writeStartElement(u"method"_s);
        xml.writeAttribute(u"name"_s, entry.methodName);
        const auto argument = [&xml](const QString& name, const QString& type) {
            xml.writeEmptyElement(u"arg"_s);
            xml.writeAttribute(u"name"_s, name);
            xml.writeAttribute(u"type"_s, type);
            xml.writeAttribute(u"direction"_s, u"in"_s);
        };
        if (entry.direct != Argument::none) argument(u"directParameter"_s, u"v"_s);
        if (entry.named != Argument::none) argument(u"arguments"_s, u"a{sv}"_s);
        xml.writeEmptyElement(u"arg"_s);
        xml.writeAttribute(u"name"_s, u"answer"_s);
        xml.writeAttribute(u"type"_s, u"s"_s);
        xml.writeAttribute(u"direction"_s, u"out"_s);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return out;
}

}  // namespace varomint
