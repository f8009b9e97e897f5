/*
 * Reads the distribution's options from the enciphered "opcje.ini" and "podz.ini" into
 * OpcjeProgramu, and writes back the few values a user may change. Tables of key names paired with
 * member pointers drive most of the reading, so CzytajOpcje walks each table in the same way.
 * Banners, per-number descriptions, the KRS filter text and the highlighted number are derived
 * after the plain values. WczytajOpcje must decipher both files before CzytajOpcje reads them.
 * Each writer deciphers, writes one key and enciphers again.
 */
#include "shell/opcje_programu.h"

#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "data/zaszyfrowane_ini.h"
#include "platform/shell/program_folder.h"

#include <stdexcept>

namespace davevo {

namespace {

// Most keys live in section "opcje"; the "save" section holds only the values a user can change
// during a run.
const QString SekcjaOpcje = QStringLiteral("opcje");
const QString SekcjaSave = QStringLiteral("save");

// Keys of section "opcje" read as they stand: the field is "opcje_" + key.
struct OpcjaTekst {
    const char* klucz;
    QString OpcjeProgramu::*pole;
};
struct OpcjaFlaga {
    const char* klucz;
    bool OpcjeProgramu::*pole;
};
struct OpcjaLiczba {
    const char* klucz;
    int OpcjeProgramu::*pole;
};
// Lists read as one text and split at their separator.
struct OpcjaLista {
    const char* klucz;
    char separator;
    QStringList OpcjeProgramu::*pole;
};

// The key text is the macro argument itself, so TEKST(oppCel) reads key "oppCel" into
// opcje_oppCel; a key must therefore match its field's suffix exactly.
#define TEKST(nazwa) OpcjaTekst{#nazwa, &OpcjeProgramu::opcje_##nazwa}
#define FLAGA(nazwa) OpcjaFlaga{#nazwa, &OpcjeProgramu::opcje_##nazwa}
#define LICZBA(nazwa) OpcjaLiczba{#nazwa, &OpcjeProgramu::opcje_##nazwa}

const OpcjaTekst Teksty[] = {
    TEKST(linkLogoSplash), TEKST(linkLogoProgram), TEKST(linkLogoProgram2), TEKST(linkLogoPartnerSplash),
    TEKST(linkLogoPartnerBelka), TEKST(hostKomunikacja), TEKST(hostStronaProducenta), TEKST(hostStronaRovex),
    TEKST(hostStatystyki), TEKST(hostInformacje),
    TEKST(oppRodzajKRS), TEKST(oppRodzajCel), TEKST(oppNrKRS), TEKST(oppKRSNazwaWyswietlana),
    TEKST(oppCzyKRSEdytowalnyWracajacyResztaUkrytaKomunikat), TEKST(oppKRSFiltrOgolny), TEKST(oppCel),
    TEKST(oppLinkPrzyciskuWiecej), TEKST(oppCelFraza), TEKST(oppCelFrazaLacznik), TEKST(oppNazwaPrzyciskuWiecej),
    TEKST(oppJedenProcentNaglowek), TEKST(oppMoroweDomyslnyKRS), TEKST(oppPojedynczyOpisKRS),
    TEKST(oppPojedynczyObrazekKRS), TEKST(oppPojedynczyLinkKRS), TEKST(oppKRSWyrozniony),
    TEKST(oppPolitykaPrywatnosciWyroznionej), TEKST(oppListaKRSOpis), TEKST(oppListaKRSLink),
    TEKST(oppListKRSCele), TEKST(oppKRSNazwy), TEKST(oppListKRSElastyczneCeleRodzaje),
    TEKST(oppMoroweStanyCelow), TEKST(oppMoroweZgody), TEKST(oppMorowaListaWymuszonaKolejnosc),
    TEKST(jedynySlusznyUS), TEKST(jedyneSluszneWojewodztwo), TEKST(jedynySlusznyPowiat),
    TEKST(jedynaSlusznaGmina), TEKST(proponowanyUSFiltr), TEKST(podpowiedzWypelniWMiejscowosci),
    TEKST(kodyUSKtorychMaNiebycGdyNiewidocznyFiltr), TEKST(wersjaInfo),
};

// Every flag reads as false when its key is absent, whatever default the field has in
// OpcjeProgramu.
const OpcjaFlaga Flagi[] = {
    FLAGA(banerCzyLosowo),
    FLAGA(oppCzyListaKRS),
    FLAGA(oppListaKRSCzyDomyslnaWymuszaZaznaczenieNaLiscie),
    FLAGA(oppCzyKRSYWazone),
    FLAGA(oppCzyLosowyKRSInicjujacy),
    FLAGA(oppCzyZgoda),
    FLAGA(oppCzyKRSEdytowalnyWracajacyResztaUkryta),
    FLAGA(oppCzyKRSPustyNieprawidlowy),
    FLAGA(oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem),
    FLAGA(oppCzyKRSEdytowalnyWracajacyNieupartyResztaUkrytaZKreatorem),
    FLAGA(oppCzyKRSListaLosowaCzyszczonyFiltr),
    FLAGA(oppCelCzyLista),
    FLAGA(oppCzyPrzyciskWiecej),
    FLAGA(oppWyborKRSUkrytaStrzalkaDwuklik),
    FLAGA(czyTelefonEmail),
    FLAGA(czyEdycjaListyOPP),
    FLAGA(oppKRSPominWyborPozostawPusty),
    FLAGA(oppFrazaCzyInfo),
    FLAGA(oppCzyFrazaDlaWszystkich),
    FLAGA(czyWylaczycWiadomosciAutomatyczne),
    FLAGA(czyBezLinkaLogoVevavu),
    FLAGA(oppCzyListaKRSLosowaWstawianaNaStaleWazona),
    FLAGA(oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow),
    FLAGA(oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy),
    FLAGA(oppCzyMoroweStanyCelow),
    FLAGA(oppCzyMorowyWyborKRS),
    FLAGA(oppCzyMoroweOpisyKRS),
    FLAGA(oppCzyMorowyWyborKRSCzyDomyslnaWazona),
    FLAGA(oppMorowyKRSCzyDodatkowaPozycjaSwobodna),
    FLAGA(oppMorowyCzyDomyslnyNieNaLiscie),
    FLAGA(oppMorwyWymusLinkWyboru),
    FLAGA(oppCzyMorowyOpisBezLinkaZmianyOPP),
    FLAGA(oppCzyMorowaStrzalkaKRS),
    FLAGA(czyUkrycNazweOPP),
    FLAGA(oppListKRSCzyCeleJakoFrazy),
    FLAGA(oppCelCzyAlphaNumericWithSpace),
    FLAGA(oppListKRSCzyElastyczneCele),
    FLAGA(czyWstawiacKRSHelpowy),
    FLAGA(czyInformacjaProgramWspolfinansowanoKreator),
    FLAGA(czyWyswietlamySplashNaStarcie),
    FLAGA(edeklaracjeNipPeselDziewiatkiNieDrukuje),
    FLAGA(stosujObecnyRok),
    FLAGA(czyOkrycKolumneMiastoNaLiscieOPP),
    FLAGA(CZY_PROGRAM_DO_TESTOW),
    FLAGA(czyKestrumImportWysylkaMasowaPit37PitO),
    FLAGA(velmoCzyBezInfoPoAktu),
    FLAGA(czyBezFacebook),
    FLAGA(czyUkrycPozyteczneProgramy),
    FLAGA(stosujWysylkaMasowaEdeklaracje),
};

const OpcjaLiczba Liczby[] = {
    LICZBA(oppSzerokoscPrzyciskuWiecej),
    LICZBA(oppListaKRSIlePierwszychNiepowtarzalnych),
};

// Listed by hand because some keys differ from their fields, for example "oppListaKRSWagi" fills
// opcje_listaKRSWagi; each list has its own separator, so links and images split at ';' and
// purposes at '#'.
const OpcjaLista Listy[] = {
    {"oppListaKRS", ',', &OpcjeProgramu::opcje_oppListaKRS},
    {"oppMorowaListaUkryciaOpisuLogaNazwy", ',', &OpcjeProgramu::opcje_oppMorowaListaUkryciaOpisuLogaNazwy},
    {"oppListaKRSWagi", ',', &OpcjeProgramu::opcje_listaKRSWagi},
    {"oppListaKRSLinki", ';', &OpcjeProgramu::opcje_oppListaKRSLinki},
    {"oppListaKRSLinkiDodatkowePoOpisie", ';', &OpcjeProgramu::opcje_oppListaKRSLinkiDodatkowe},
    {"oppCelLista", '#', &OpcjeProgramu::opcje_oppCelLista},
    {"oppListaKRSObrazki", ';', &OpcjeProgramu::opcje_oppListaKRSObrazki},
};

#undef TEKST
#undef FLAGA
#undef LICZBA

// Key names are plain ASCII, so a Latin-1 conversion keeps them unchanged.
QString klucz(const char* nazwa) { return QString::fromLatin1(nazwa); }

} // namespace

// Yields n + 1 values, 0..n, shuffled in place: step j swaps slot j with a slot r taken as j plus
// a draw bounded by n - j + 1, so slots before j are never touched again. For n = 2 it starts from
// [0,1,2]; a first draw of 2 swaps slots 0 and 2, giving [2,1,0].
QVector<int> LosowaPermutacja(int n, RandomSource& random) {
    QVector<int> kolejnosc(n + 1);
    for (int i = 0; i <= n; ++i)
        kolejnosc[i] = i;
    for (int j = 0; j <= n; ++j) {
        const int r = j + int(random.bounded(quint32(n - j + 1)));
        std::swap(kolejnosc[j], kolejnosc[r]);
    }
    return kolejnosc;
}

// The list applies either when the KRS kind is "wiele" with the list flag set, or when the fixed
// weighted random list with choice from the list is on, which needs neither of the other two.
bool CzyListaKRSZOpcji(const OpcjeProgramu& o) {
    return (o.opcje_oppRodzajKRS == QLatin1String("wiele") && o.opcje_oppCzyListaKRS) ||
           o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy;
}

void CzytajOpcje(OpcjeProgramu& o, const CustomIniFile& ini, const CustomIniFile& podz, RandomSource& random) {
    // Starting from a default-built struct clears whatever an earlier read left, including lists
    // that are appended to below.
    o = OpcjeProgramu{};
    for (const OpcjaTekst& t : Teksty)
        o.*t.pole = ini.readString(SekcjaOpcje, klucz(t.klucz), o.*t.pole);
    for (const OpcjaFlaga& f : Flagi)
        o.*f.pole = ini.readBool(SekcjaOpcje, klucz(f.klucz), false);
    for (const OpcjaLiczba& l : Liczby)
        o.*l.pole = ini.readInteger(SekcjaOpcje, klucz(l.klucz), o.*l.pole);

    // Banners: the keys numbered k + 1 fill slot order[k].
    QVector<int> kolejnosc(LiczbaBanerow);
    for (int k = 0; k < LiczbaBanerow; ++k)
        kolejnosc[k] = k;
    // LosowaPermutacja(n) returns n + 1 values, hence LiczbaBanerow - 1 here gives exactly one
    // entry per banner slot.
    if (o.opcje_banerCzyLosowo)
        kolejnosc = LosowaPermutacja(LiczbaBanerow - 1, random);
    // With order [2,0,1], keys "baner1" and "banerLink1" fill slot 2, "baner2" fills slot 0 and
    // "baner3" fills slot 1, so a banner and its link always stay in the same slot.
    for (int k = 0; k < LiczbaBanerow; ++k) {
        const QString numer = QString::number(k + 1);
        o.opcje_baner[kolejnosc[k]] = ini.readString(SekcjaOpcje, QStringLiteral("baner") + numer);
        o.opcje_banerLink[kolejnosc[k]] = ini.readString(SekcjaOpcje, QStringLiteral("banerLink") + numer);
    }

    // Set here rather than read from the file, so no key can turn the statistics off.
    o.opcje_CZY_WYSYLAC_STATY = true;

    // These lists must be split before the description loop below, which takes its count from
    // opcje_oppListaKRS; the keys are numbered from 0, as "oppListaKRSOpisy0".
    for (const OpcjaLista& l : Listy)
        PodzielTekst(ini.readString(SekcjaOpcje, klucz(l.klucz)), QLatin1Char(l.separator), o.*l.pole);
    // One description per KRS number, an absent key giving an empty one.
    for (qsizetype i = 0; i < o.opcje_oppListaKRS.size(); ++i)
        o.opcje_oppListaKRSOpisy << ini.readString(SekcjaOpcje, QStringLiteral("oppListaKRSOpisy") + QString::number(i));

    // Read last from section "save", after the "opcje" values, since the writers below keep these
    // keys up to date.
    o.opcje_stosujNoweParametry = ini.readBool(SekcjaSave, QStringLiteral("CZY_STOSUJ_NOWE_PARAMETRY"), false);
    o.opcje_stosujObecnyRok_save = ini.readBool(SekcjaSave, QStringLiteral("stosujObecnyRok"), false);

    // For numbers ["123","456"] the filter becomes "(KRS = '123') or (KRS = '456')"; an empty list
    // leaves it empty, and with the flag off it stays at its default.
    if (o.opcje_oppCzyListaKRS) {
        QStringList warunki;
        for (const QString& krs : o.opcje_oppListaKRS)
            warunki << QStringLiteral("(KRS = '") + krs + QStringLiteral("')");
        o.opcje_oppListaKRSFilter = warunki.join(QStringLiteral(" or "));
    }

    // Split only when the text is present, so an empty setting leaves the list at its default.
    if (!o.opcje_kodyUSKtorychMaNiebycGdyNiewidocznyFiltr.isEmpty())
        PodzielTekst(o.opcje_kodyUSKtorychMaNiebycGdyNiewidocznyFiltr, QLatin1Char(','),
                     o.opcje_listaKodyUSKtorychMaNiebycGdyNiewidocznyFiltr);
    try {
        ParsujListeWartosci(o.opcje_oppKRSNazwy, o.opcje_oppListaSamychKRSDlaListyNazw, QLatin1Char(';'),
                            QLatin1Char('#'));
    } catch (const std::out_of_range&) {
        // A malformed name list in the distribution's settings must not stop
        // the program: the organisations then show without their names.
        o.opcje_oppListaSamychKRSDlaListyNazw.clear();
    }

    // KRSWyrozniony is not a member of opcje, so this read also sets that value; a blank or
    // whitespace-only setting makes it empty instead of going through DopelnijZLewej.
    KRSWyrozniony = o.opcje_oppKRSWyrozniony.trimmed().isEmpty()
                        ? QString()
                        : DopelnijZLewej(o.opcje_oppKRSWyrozniony.trimmed(), QLatin1Char('0'), 10);

    // Only this value comes from "podz.ini", from that file's own "opcje" section.
    o.opcje_emailFormularzaPodziekowan = podz.readString(SekcjaOpcje, QStringLiteral("emailFormularzaPodziekowan"));
}

void WczytajOpcje(OpcjeProgramu& opcje) {
    TZaszyfrowaneIni plikOpcji(ProgramFolder::file(QStringLiteral("opcje.ini")));
    TZaszyfrowaneIni plikPodz(ProgramFolder::file(QStringLiteral("podz.ini")));
    try {
        plikOpcji.Odszyfruj();
    } catch (const IniError&) {
        // An unreadable options file reads as a missing one: every option
        // keeps its default.
    }
    // An unreadable "podz.ini" is ignored in the same way, leaving the e-mail address empty.
    try {
        plikPodz.Odszyfruj();
    } catch (const IniError&) {
    }
    // Both files are read even when deciphering failed, so the defaults above come into play.
    CzytajOpcje(opcje, plikOpcji, plikPodz, Services::random());
}

namespace {

// Deciphers the file, writes one value and enciphers it again; failures
// leave the file as it was and are not reported.
void zapiszWartosc(const QString& plik, const QString& sekcja, const QString& kluczOpcji, const QString& wartosc) {
    try {
        TZaszyfrowaneIni ini(ProgramFolder::file(plik));
        // Deciphering first keeps the file's other keys, since the whole file is enciphered again
        // with just this one value changed.
        ini.Odszyfruj();
        ini.writeString(sekcja, kluczOpcji, wartosc);
        ini.Szyfruj();
    } catch (const IniError&) {
    }
}

// Flags are stored as the text "1" or "0".
QString flaga(bool wartosc) { return wartosc ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

// Any other option kind returns without touching the file.
void zapiszOpcje_save(const OpcjeProgramu& opcje, const QString& ARodzajOpcji) {
    if (ARodzajOpcji != QLatin1String("stosujObecnyRok"))
        return;
    zapiszWartosc(QStringLiteral("opcje.ini"), SekcjaSave, QStringLiteral("stosujObecnyRok"),
                  flaga(opcje.opcje_stosujObecnyRok_save));
}

void zapiszEmailFormularzaPodziekowan(OpcjeProgramu& opcje, const QString& email) {
    // The in-memory value changes first, so it holds for the rest of the run even if writing
    // "podz.ini" fails.
    opcje.opcje_emailFormularzaPodziekowan = email;
    zapiszWartosc(QStringLiteral("podz.ini"), SekcjaOpcje, QStringLiteral("emailFormularzaPodziekowan"), email);
}

void zapiszStosujNoweParametry(OpcjeProgramu& opcje, bool zaznaczone) {
    // As with the e-mail, the run keeps the new state even when the file cannot be written.
    opcje.opcje_stosujNoweParametry = zaznaczone;
    zapiszWartosc(QStringLiteral("opcje.ini"), SekcjaSave, QStringLiteral("CZY_STOSUJ_NOWE_PARAMETRY"),
                  flaga(zaznaczone));
}

} // namespace davevo
