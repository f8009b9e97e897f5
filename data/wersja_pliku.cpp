#include "data/wersja_pliku.h"

#include <QStringList>

namespace davevo {

QString WersjaPliku(const QString& nazwaPliku, const QString& format) {
    if (!nazwaPliku.isEmpty())
        return {};
    QStringList czesci = QStringLiteral(DAVEVO_VERSION).split(QLatin1Char('.'));
    while (czesci.size() < 4)
        czesci << QStringLiteral("0");
    // Only "%d" is filled in: the format never decides how many values are read.
    QString wynik;
    int nastepna = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size() && format.at(i + 1) == QLatin1Char('d') &&
            nastepna < 4) {
            wynik += QString::number(czesci.at(nastepna++).toInt());
            ++i;
        } else {
            wynik += format.at(i);
        }
    }
    return wynik;
}

} // namespace davevo
