#pragma once

#include <QByteArray>
#include <QString>

namespace varomint {

// Where scripts find the program on the session bus.
inline constexpr char kScriptingServiceName[] = "com.varomintpro.VaroMintPro";
inline constexpr char kScriptingObjectPath[] = "/com/varomintpro/VaroMintPro";
inline constexpr char kScriptingInterfaceName[] = "com.varomintpro.VaroMintPro.Scripting";

// The scripting dictionary (sdef XML) of the command table.
QByteArray scriptingDictionaryXml();

// The bus interface of the command table: one method per command taking the direct parameter
// as one value ("v") and the named arguments as a map ("a{sv}"), each answering text.
QString scriptingIntrospectionXml();

}  // namespace varomint
