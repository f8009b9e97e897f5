#pragma once

// The item lists of the maker's server replies, "name#value|name#value",
// read by both programs (the main program's version reply, the notifier's
// message reply).

#include <QChar>
#include <QList>
#include <QPair>
#include <QString>

namespace davevo {

// Name=value pairs parsed from a reply's item list. Names are looked up
// without regard to letter case.
class ListaOpcji {
public:
    void clear() { pary_.clear(); }
    // Adds the pair, replacing an earlier one of the same name in its place.
    void ustaw(const QString& nazwa, const QString& wartosc);
    QString wartosc(const QString& nazwa) const;   // empty when absent
    bool zawiera(const QString& nazwa) const;
    int count() const { return int(pary_.size()); }
    const QList<QPair<QString, QString>>& pary() const { return pary_; }

private:
    QList<QPair<QString, QString>> pary_;
};

// Parses items separated by separatorPozycji, each a name and a value
// separated by separatorWartosci (taken literally, blanks included) into
// wynik, cleared first. An empty value, or an item without the value
// separator, is stored as " " (one blank); empty items are skipped.
// False when some item lacked the value separator: a reader that takes such
// a list as malformed (the notifier) ignores the whole reply.
bool ParsujListeOpcji(const QString& tekst, ListaOpcji& wynik, QChar separatorPozycji, QChar separatorWartosci);

} // namespace davevo
