/*
 * Answers per-KRS look-ups from ";" and "#" separated option texts, and keeps the rotation of the
 * configured organisations across runs in two enciphered INI files. Each reader fills a list and a
 * position in the options object from its file. Each writer deciphers the file, changes one key or
 * section, enciphers it again and swallows IniError. nastepnaPozycjaRotacji ties these together:
 * it reloads the cycle and opens a new one from the seed when needed. It leaves the new position
 * only in the options object, so the public step saves it after each call.
 */
#include "data/rotacja_krs.h"

#include "data/procedury_wspolne.h"
#include "data/zaszyfrowane_ini.h"
#include "platform/ini/ini_file.h"
#include "platform/shell/program_folder.h"

#include <algorithm>
#include <vector>

namespace davevo {

namespace {

const QString SekcjaKrsy = QStringLiteral("krsy");
const QString SekcjaGlobalne = QStringLiteral("globalne");
const QString KluczIndeksu = QStringLiteral("aktywnyIndexKRSListaWazona");
const QString KluczIndeksuSeeda = QStringLiteral("aktywnyIndexSeedKRSListaWazona");

// Every item of a look-up text as (KRS trimmed, value).
template <class F>
void dlaKazdejPary(const QString& tekst, F&& f) {
    // Each item is trimmed before it is cut at "#", so a value keeps spaces after the "#" but none
    // at its end.
    QStringList pozycje;
    PodzielTekst(tekst, QLatin1Char(';'), pozycje);
    QStringList czesci;
    for (const QString& pozycja : pozycje) {
        czesci.clear();
        PodzielTekst(pozycja, QLatin1Char('#'), czesci);
        // An item with no "#", or with more than one, is skipped without calling f; f returning
        // false stops the walk.
        if (czesci.size() == 2 && !f(czesci.at(0).trimmed(), czesci.at(1)))
            return;
    }
}

void wczytajListe(const QString& plik, const QString& kluczIndeksu, int domyslnyIndeks, QStringList* lista,
                  int& indeks) {
    // A missing or unreadable file leaves the list empty and the index at domyslnyIndeks; an
    // IniError keeps whatever was read before it. A null list rereads only the index.
    if (lista)
        lista->clear();
    indeks = domyslnyIndeks;
    try {
        TZaszyfrowaneIni ini(plik);
        ini.Odszyfruj();
        if (lista)
            for (const QString& klucz : ini.readSection(SekcjaKrsy))
                lista->append(ini.readString(SekcjaKrsy, klucz));
        indeks = ini.readInteger(SekcjaGlobalne, kluczIndeksu, domyslnyIndeks);
    } catch (const IniError&) {
        // An unreadable file is one that is not there yet.
    }
}

void zapiszIndeks(const QString& plik, const QString& klucz, int indeks) {
    try {
        TZaszyfrowaneIni ini(plik);
        ini.Odszyfruj();
        // Only this key changes; section krsy is written back as the deciphered file holds it.
        ini.writeInteger(SekcjaGlobalne, klucz, indeks);
        ini.Szyfruj();
    } catch (const IniError&) {
    }
}

// A random order of the configured list, starting with `pierwszy` when given
// and listed: one uniform order with that entry moved to the front is as
// likely as any order that starts with it, and needs no repeated draws.
void zapiszLosowaKolejnosc(const OpcjeProgramu& o, const QString& plik, const QString* pierwszy) {
    const QStringList& konfiguracja = o.opcje_oppListaKRS;
    QStringList kolejnosc;
    // With both counts equal to the list size, every index from "0" to "n-1" lands in a random
    // order. For example, list A, B, C with the order "2","0","1" gives C, A, B. With pierwszy B,
    // it is found at place 2 and swapped to place 0, giving B, A, C; a pierwszy that is not listed
    // leaves the order as drawn.
    LosowaKolejnosc(int(konfiguracja.size()), int(konfiguracja.size()), kolejnosc);
    if (pierwszy) {
        for (qsizetype i = 0; i < kolejnosc.size(); ++i) {
            if (konfiguracja.value(kolejnosc.at(i).toInt()) == *pierwszy) {
                kolejnosc.swapItemsAt(0, i);
                break;
            }
        }
    }
    try {
        TZaszyfrowaneIni ini(plik);
        ini.Odszyfruj();
        // Keys of a longer earlier list would make the order never fit again.
        ini.eraseSection(SekcjaKrsy);
        for (qsizetype i = 0; i < kolejnosc.size(); ++i)
            ini.writeString(SekcjaKrsy, QStringLiteral("krs") + QString::number(i),
                            konfiguracja.value(kolejnosc.at(i).toInt()));
        ini.Szyfruj();
    } catch (const IniError&) {
    }
}

// " 123" and "123" count as one organisation.
bool rowneKRS(const QString& a, const QString& b) { return a.trimmed() == b.trimmed(); }

// A stored position that does not point into a list of n entries counts as none.
int wZakresie(int indeks, qsizetype n) { return indeks >= 0 && indeks < n ? indeks : -1; }

} // namespace

// --- look-ups ------------------------------------------------------------------

QString WartoscDlaKRS(const QString& tekst, const QString& krs) {
    QString wynik;
    const QString szukany = krs.trimmed();
    dlaKazdejPary(tekst, [&](const QString& k, const QString& wartosc) {
        // The first match stops the walk, so "1#x;2#y;1#z" with krs "1" gives "x" here, and x, z
        // from WartosciDlaKRS.
        if (k != szukany)
            return true;
        wynik = wartosc;
        return false;
    });
    return wynik;
}

QStringList WartosciDlaKRS(const QString& tekst, const QString& krs) {
    QStringList wynik;
    const QString szukany = krs.trimmed();
    dlaKazdejPary(tekst, [&](const QString& k, const QString& wartosc) {
        if (k == szukany)
            wynik << wartosc;
        return true;
    });
    return wynik;
}

QString opcje_zwrocCelDlaListaKRS(const OpcjeProgramu& o, const QString& krs) {
    return WartoscDlaKRS(o.opcje_oppListKRSCele, krs);
}

QString opcje_dajPierwszyCelKRSListaElastyczneCele(const OpcjeProgramu& o, const QString& krs) {
    return WartoscDlaKRS(o.opcje_oppListKRSCele, krs);
}

void opcje_zwrocListeCelowDlaKRSElastyczneCele(const OpcjeProgramu& o, const QString& krs, QStringList& listaCelow) {
    listaCelow = WartosciDlaKRS(o.opcje_oppListKRSCele, krs);
}

QString opcje_zwrocNazwaDlaKRS(const OpcjeProgramu& o, const QString& krs) {
    return WartoscDlaKRS(o.opcje_oppKRSNazwy, krs);
}

QString opcje_zwrocRodzajElastycznegoCeluDlaListaKRS(const OpcjeProgramu& o, const QString& krs) {
    return WartoscDlaKRS(o.opcje_oppListKRSElastyczneCeleRodzaje, krs);
}

QString opcje_zwrocStanCeluDlaListaKRS(const OpcjeProgramu& o, const QString& krs) {
    return WartoscDlaKRS(o.opcje_oppMoroweStanyCelow, krs);
}

bool opcje_zwrocZgodeDlaListaKRS(const OpcjeProgramu& o, const QString& krs) {
    QStringList zgody;
    // Each number is trimmed before comparing, so "1, 2" holds 2.
    PodzielTekst(o.opcje_oppMoroweZgody, QLatin1Char(','), zgody);
    for (const QString& z : zgody)
        if (rowneKRS(z, krs))
            return true;
    return false;
}

// --- rotation ------------------------------------------------------------------

QString PlikRotacjiKRS() { return ProgramFolder::file(QStringLiteral("gen.ini")); }
QString PlikSeedaRotacjiKRS() { return ProgramFolder::file(QStringLiteral("gen_seed.ini")); }

void opcje_wczytajListaKRSWazona(OpcjeProgramu& o) {
    wczytajListe(PlikRotacjiKRS(), KluczIndeksu, -1, &o.opcje_kolejnoscListaKRSWazona, o.opcje_aktywnyIndexKRSListaWazona);
}

void opcje_wczytajSeedListaKRSWazona(OpcjeProgramu& o) {
    wczytajListe(PlikSeedaRotacjiKRS(), KluczIndeksuSeeda, -1, &o.opcje_kolejnoscSeedListaKRSWazona,
                 o.opcje_aktywnyIndexSeedKRSListaWazona);
}

void wczytajAktywnyIndexKRSListaWazona(OpcjeProgramu& o) {
    // Default 1 and no list: only the position is reread, and a cycle file without a stored
    // position yields its second entry.
    wczytajListe(PlikRotacjiKRS(), KluczIndeksu, 1, nullptr, o.opcje_aktywnyIndexKRSListaWazona);
}

void zapiszAktywnyIndexKRSListaWazona(const OpcjeProgramu& o) {
    zapiszIndeks(PlikRotacjiKRS(), KluczIndeksu, o.opcje_aktywnyIndexKRSListaWazona);
}

void zapiszAktywnyIndexSeedKRSListaWazona(const OpcjeProgramu& o) {
    zapiszIndeks(PlikSeedaRotacjiKRS(), KluczIndeksuSeeda, o.opcje_aktywnyIndexSeedKRSListaWazona);
}

void opcje_generujSeedListaKRSWazona(const OpcjeProgramu& o) { zapiszLosowaKolejnosc(o, PlikSeedaRotacjiKRS(), nullptr); }

void opcje_generujListaKRSWazona(const OpcjeProgramu& o, const QString& pierwszy) {
    zapiszLosowaKolejnosc(o, PlikRotacjiKRS(), &pierwszy);
}

namespace {

// Moves the cycle on by one, opening a new cycle when needed.
void nastepnaPozycjaRotacji(OpcjeProgramu& o) {
    const QStringList& konfiguracja = o.opcje_oppListaKRS;
    const qsizetype n = konfiguracja.size();
    opcje_wczytajListaKRSWazona(o);
    int pozycja = o.opcje_aktywnyIndexKRSListaWazona;
    // A new cycle starts when the stored cycle differs in length from the configured list, when
    // the position is outside it, or when its last entry was given. For n = 3, position 1 moves to
    // 2, and position 2 opens a new cycle at 0. n is never 0 here, because the only caller returns
    // early on an empty list; this keeps the modulo defined.
    if (o.opcje_kolejnoscListaKRSWazona.size() != n || wZakresie(pozycja, n) < 0 || pozycja == n - 1) {
        // A new cycle, opened by the seed's next organisation.
        opcje_wczytajSeedListaKRSWazona(o);
        int seed = wZakresie(o.opcje_aktywnyIndexSeedKRSListaWazona, n);
        const QStringList& ziarno = o.opcje_kolejnoscSeedListaKRSWazona;
        // With seed -1, (seed + 1) % n is 0, so a missing position checks the seed's first entry.
        // Only that next entry is compared with the configured list.
        const bool pasuje = ziarno.size() == n && konfiguracja.contains(ziarno.value((seed + 1) % n));
        if (seed < 0 || seed == n - 1 || !pasuje) {
            opcje_generujSeedListaKRSWazona(o);
            opcje_wczytajSeedListaKRSWazona(o);
            // A new seed is used from its first entry, so that over N cycles
            // every organisation opens one.
            seed = -1;
        }
        o.opcje_aktywnyIndexSeedKRSListaWazona = int((seed + 1) % n);
        zapiszAktywnyIndexSeedKRSListaWazona(o);
        // The seed's entry at the new position goes first in the regenerated cycle. Rereading
        // loads it from the file, and pozycja -1 makes the step below land on 0.
        opcje_generujListaKRSWazona(o, o.opcje_kolejnoscSeedListaKRSWazona.value(o.opcje_aktywnyIndexSeedKRSListaWazona));
        opcje_wczytajListaKRSWazona(o);
        pozycja = -1;
    }
    // Only the options object gets the position; the caller writes it.
    o.opcje_aktywnyIndexKRSListaWazona = int((pozycja + 1) % n);
}

} // namespace

QString opcje_updateListaKRSLosowaWstawianaNaStaleWazona(OpcjeProgramu& o) {
    if (o.opcje_oppListaKRS.isEmpty())
        return QString();
    const bool wyrozniony = o.opcje_oppCzyMorowyWyborKRS;
    // The featured organisation is skipped only while the list holds another;
    // each cycle holds every organisation, so one turns up within two cycles.
    bool moznaPominac = false;
    if (wyrozniony)
        for (const QString& krs : o.opcje_oppListaKRS)
            moznaPominac = moznaPominac || !rowneKRS(krs, o.opcje_oppNrKRS);
    // Bounds the skipping: after 2n+1 skipped attempts the featured KRS is taken anyway. Each
    // skipped attempt still saves its position, so the next call moves past it.
    const int limitPominiec = 2 * int(o.opcje_oppListaKRS.size()) + 1;
    for (int proba = 0;; ++proba) {
        nastepnaPozycjaRotacji(o);
        const QString krs = o.opcje_kolejnoscListaKRSWazona.value(o.opcje_aktywnyIndexKRSListaWazona);
        zapiszAktywnyIndexKRSListaWazona(o);
        if (moznaPominac && proba < limitPominiec && rowneKRS(krs, o.opcje_oppNrKRS))
            continue;
        if (wyrozniony) {
            // That KRS leads the choice window and is left out of the window's random order.
            o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce =
                o.opcje_oppMoroweDomyslnyKRS.isEmpty() ? krs : o.opcje_oppMoroweDomyslnyKRS;
            if (o.opcje_oppCzyMorowyWyborKRSCzyDomyslnaWazona)
                o.opcje_oppNrKRS = krs;
            opcje_oppMorowyKRSgenerujListeLosowegoRozkalduOknoWyboru(o, o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce);
            o.opcje_oppMorowyKRSLicznikUruchomienOknaWyboru = 0;
            if (o.opcje_oppListKRSCzyCeleJakoFrazy) {
                o.opcje_oppCelFraza = opcje_zwrocCelDlaListaKRS(o, o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce);
                o.opcje_oppCel.clear();
            }
        } else if (o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazona) {
            o.opcje_oppNrKRS = krs;
            if (o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow) {
                o.opcje_oppCelFraza = opcje_zwrocCelDlaListaKRS(o, o.opcje_oppNrKRS);
                o.opcje_oppCel.clear();
            }
        }
        return krs;
    }
}

void OdtworzWyroznionyKRSPoOtwarciu(OpcjeProgramu& o) {
    opcje_wczytajListaKRSWazona(o);
    // The list read already set the position with default -1. Rereading with default 1 makes a
    // cycle without a stored position pick its second entry rather than the options' KRS.
    wczytajAktywnyIndexKRSListaWazona(o);
    const int pozycja = o.opcje_aktywnyIndexKRSListaWazona;
    const QStringList& cykl = o.opcje_kolejnoscListaKRSWazona;
    o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce =
        pozycja >= 0 && pozycja < cykl.size() ? cykl.at(pozycja) : o.opcje_oppNrKRS.trimmed();
    opcje_oppMorowyKRSgenerujListeLosowegoRozkalduOknoWyboru(o, o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce);
}

void opcje_oppMorowyKRSgenerujListeLosowegoRozkalduOknoWyboru(OpcjeProgramu& o, const QString& pomijanyKRS) {
    // A count beyond the list counts as the whole list.
    const int m = std::clamp(o.opcje_oppListaKRSIlePierwszychNiepowtarzalnych, 0, int(o.opcje_oppListaKRS.size()));
    // A negative count gives 0 and an empty order. The skip compares untrimmed texts. For example,
    // list A, B, C with m = 3, pomijanyKRS B and the order "2","1","0" gives "2","0".
    QStringList kolejnosc;
    LosowaKolejnosc(m, m, kolejnosc);
    o.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru.clear();
    for (const QString& indeks : kolejnosc)
        if (o.opcje_oppListaKRS.at(indeks.toInt()) != pomijanyKRS)
            o.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru << indeks;
}

std::optional<QString> LosujKRSWazony(const OpcjeProgramu& o) {
    const QStringList& lista = o.opcje_oppListaKRS;
    // Nothing is drawn for a differing count, a weight that is not an integer, a negative weight,
    // or a sum of 0 or above 1000000. The cap keeps int(suma) within int.
    if (o.opcje_listaKRSWagi.size() != lista.size())
        return std::nullopt;
    std::vector<int> wagi;
    qint64 suma = 0;
    for (const QString& tekst : o.opcje_listaKRSWagi) {
        bool liczba = false;
        const int waga = tekst.trimmed().toInt(&liczba);
        if (!liczba || waga < 0)
            return std::nullopt;
        wagi.push_back(waga);
        suma += waga;
    }
    if (suma <= 0 || suma > 1000000)
        return std::nullopt;
    // The pool in which organisation i stands weight-i times, in list order.
    int los = LosowaLiczba(0, int(suma));
    // Example: weights 2, 0, 3 sum to 5. A los of 0 or 1 picks the first. A los of 3 passes the
    // first (3 - 2 = 1), passes the zero weight and picks the third. A zero weight is never drawn.
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (los < wagi[size_t(i)])
            return lista.at(i);
        los -= wagi[size_t(i)];
    }
    return std::nullopt;
}

} // namespace davevo
