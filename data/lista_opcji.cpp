/*
 * Keeps an ordered list of name and value pairs whose names match without regard to case, and
 * fills it from text split by two separator characters.
 */
#include "data/lista_opcji.h"

#include <QStringList>

namespace davevo {

// Overwrites the first pair that matches without regard to case and keeps its spelling and
// position; otherwise it appends a new pair.
void ListaOpcji::ustaw(const QString& nazwa, const QString& wartosc) {
    for (auto& para : pary_) {
        if (para.first.compare(nazwa, Qt::CaseInsensitive) == 0) {
            para.second = wartosc;
            return;
        }
    }
    pary_.append({nazwa, wartosc});
}

QString ListaOpcji::wartosc(const QString& nazwa) const {
    for (const auto& para : pary_)
        if (para.first.compare(nazwa, Qt::CaseInsensitive) == 0)
            return para.second;
    return {};
}

bool ListaOpcji::zawiera(const QString& nazwa) const {
    for (const auto& para : pary_)
        if (para.first.compare(nazwa, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Clears wynik first. Empty items are skipped, and a repeated name keeps its last value.
bool ParsujListeOpcji(const QString& tekst, ListaOpcji& wynik, QChar separatorPozycji, QChar separatorWartosci) {
    wynik.clear();
    bool kompletna = true;
    for (const QString& pozycja : tekst.split(separatorPozycji, Qt::SkipEmptyParts)) {
        const qsizetype separator = pozycja.indexOf(separatorWartosci);
        // An item without the value separator is still kept, with the whole item as its name, but
        // the function then returns false.
        if (separator < 0)
            kompletna = false;
        const QString nazwa = separator < 0 ? pozycja : pozycja.left(separator);
        const QString wartosc = separator < 0 ? QString() : pozycja.mid(separator + 1);
        // An empty value is stored as " ", so the stored value differs from the empty string that
        // wartosc returns for an absent name.
        wynik.ustaw(nazwa, wartosc.isEmpty() ? QStringLiteral(" ") : wartosc);
    }
    return kompletna;
}

} // namespace davevo
