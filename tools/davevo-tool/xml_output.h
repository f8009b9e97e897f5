#pragma once

// `calc ... --xml OUT.xml`: the e-declaration of the calculated set.

#include <QString>
#include <QStringList>

namespace davevo {
class ZestawObliczeniowy;
}

namespace davevo::tool {

// Takes "--xml FILE" out of the arguments; the file, or empty when absent.
// std::invalid_argument when the option has no value.
QString WyjmijOpcjeXml(QStringList& arguments);

// Writes the e-declaration of the set's main report (with its attachments),
// as the store keeps it, to the file. The declaration is stored in a
// database of its own in a temporary folder, never in the user's database.
// ZestawError on failure.
void ZapiszXmlZestawu(ZestawObliczeniowy& zestaw, const QString& plik);

} // namespace davevo::tool
