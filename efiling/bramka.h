#pragma once

// The six functions through which the system talks to the e-declaration
// gateway: send a signed document, send a document carrying authorising
// data, and request a receipt, each at the production or the test endpoint.
// The reply is flattened into one text of three fields, each followed by "*":
// the reference number (for a receipt request the whole receipt document),
// the status in decimal, and the status text, each copied as it came.
//
// The documents are taken as bytes and go on the wire unchanged (callers
// pass the UTF-8 bytes of the file or text they send). A failed call (no
// connection, TLS, HTTP, a fault, an unreadable reply) throws BladBramki
// and returns no text.

#include "efiling/gate_service.h"

#include <QByteArray>
#include <QString>

namespace davevo {

QString WyslijDokument(const QByteArray& dokument);
QString WyslijNiepodpisanyDokument(const QByteArray& dokument);
QString PobierzUPO(const QString& numerReferencyjny);
QString WyslijDokumentTest(const QByteArray& dokument);
QString WyslijNiepodpisanyDokumentTest(const QByteArray& dokument);
QString PobierzUPOTest(const QString& numerReferencyjny);

// "<a>*<status>*<c>*".
QString WynikBramki(const QString& pierwsze, int status, const QString& statusOpis);

} // namespace davevo
