/*
 * Builds a page address on a configured host. Trailing slashes of the host's path are dropped, the
 * page path is appended ("/" when empty), and any query is removed.
 */
#include "data/opcje_programu.h"

namespace davevo {

QUrl AdresStrony(const QString& host, const QString& sciezka) {
    QUrl adres(host.trimmed(), QUrl::StrictMode);
    if (!adres.isValid() || adres.host().isEmpty())
        return QUrl();
    QString sciezkaHosta = adres.path();
    while (sciezkaHosta.endsWith(QLatin1Char('/')))
        sciezkaHosta.chop(1);
    adres.setPath(sciezkaHosta + (sciezka.isEmpty() ? QStringLiteral("/") : sciezka));
    adres.setQuery(QString());
    return adres;
}

} // namespace davevo
