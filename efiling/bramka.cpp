/*
 * All six public gateway calls go through two helpers that take a test flag, so
 * GetGateServicePortType alone picks the endpoint. The signed flag chooses between sendDocument
 * and sendUnsignDocument. Both helpers hand the reply's three fields to WynikBramki.
 */
#include "efiling/bramka.h"

namespace davevo {

namespace {

QString wyslij(bool test, bool podpisany, const QByteArray& dokument)
{
    GateServicePortType usluga = GetGateServicePortType(test);
    const OdpowiedzWysylki o = podpisany ? usluga.sendDocument(dokument) : usluga.sendUnsignDocument(dokument);
    return WynikBramki(o.refId, o.status, o.statusOpis);
}

QString upo(bool test, const QString& numer)
{
    const OdpowiedzUPO o = GetGateServicePortType(test).requestUPO(numer);
    return WynikBramki(o.upo, o.status, o.statusOpis);
}

} // namespace

QString WynikBramki(const QString& pierwsze, int status, const QString& statusOpis)
{
    const QString gw = QStringLiteral("*");
    // Example: WynikBramki("abc", 200, "OK") gives "abc*200*OK*". A "*" inside a field is not
    // escaped and shows up as one more separator.
    return pierwsze + gw + QString::number(status) + gw + statusOpis + gw;
}

QString WyslijDokument(const QByteArray& dokument) { return wyslij(false, true, dokument); }
QString WyslijNiepodpisanyDokument(const QByteArray& dokument) { return wyslij(false, false, dokument); }
QString PobierzUPO(const QString& numerReferencyjny) { return upo(false, numerReferencyjny); }
QString WyslijDokumentTest(const QByteArray& dokument) { return wyslij(true, true, dokument); }
QString WyslijNiepodpisanyDokumentTest(const QByteArray& dokument) { return wyslij(true, false, dokument); }
QString PobierzUPOTest(const QString& numerReferencyjny) { return upo(true, numerReferencyjny); }

} // namespace davevo
