/*
 * Shared helpers for the bulk import tests. They write the three employee XML files and the three
 * Windows-1250 lists into the program folder, derive valid personal numbers from birth dates, and
 * build list rows. ImportFixture registers the calculation classes, points frmKreator at a fake
 * wizard in the active-forms method, and builds ImportMasowy over that wizard and a console that
 * keeps its lines. A test writes its files with pliki() and then runs the import, reading the
 * outcome through linieRodzaju, komunikaty and konsolaTekst.
 */
#pragma once

// The bulk import's tests share: input files written into the program
// folder (employee files as the employers' XML, the three lists in
// Windows-1250), valid personal numbers, and a run on a wizard window with a
// real set, real calculations and a database with small dictionaries.

#include "calc/rejestr_klas.h"
#include "data/kreator_dane.h"
#include "efiling/import_masowy.h"
#include "efiling/konsola_masowa.h"
#include "platform/text/code_page.h"
#include "tests/data/slowniki_fixture.h"
#include "tests/wizard/fake_okno_kreatora.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace davevo::test {

// A PESEL of the birth date with a valid check digit.
inline QString Pesel(const QDate& d, int seria)
{
    // Years from 2000 add 20 to the month. For 2001-03-05 with seria 100, the digits are
    // 0123050100. The weighted last digits sum to 0+3+4+7+0+5+0+9+0+0 = 28, so the check digit is
    // (10 - 8) % 10 = 2.
    int miesiac = d.month() + (d.year() >= 2000 ? 20 : 0);
    QString s = QStringLiteral("%1%2%3%4")
                    .arg(d.year() % 100, 2, 10, QLatin1Char('0'))
                    .arg(miesiac, 2, 10, QLatin1Char('0'))
                    .arg(d.day(), 2, 10, QLatin1Char('0'))
                    .arg(seria, 4, 10, QLatin1Char('0'));
    const int wagi[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += (s[i].digitValue() * wagi[i]) % 10;
    return s + QString::number((10 - suma % 10) % 10);
}

// One entry of an employee file.
struct WpisPIT11 {
    // An entry with a name, a yyyy-MM-dd birth date and optional positions and PESEL. The
    // kodUrzedu, adres and szczegoly fields are set afterwards.
    WpisPIT11(QString n, QString i, QString d, std::map<QString, QString> p = {}, QString identyfikator = {})
        : nazwisko(std::move(n)), imie(std::move(i)), dataUr(std::move(d)), pozycje(std::move(p)),
          id(std::move(identyfikator))
    {
    }
    QString nazwisko;
    QString imie;
    QString dataUr;
    std::map<QString, QString> pozycje; // "P_29" -> "60000.00"
    QString id;                         // the PESEL of the birth date when empty
    QString kodUrzedu = QStringLiteral("0202");
    // Clearing adres leaves out the address block, and clearing szczegoly leaves out the positions
    // block.
    bool adres = true;
    bool szczegoly = true;
};

inline QByteArray PlikPIT11(const std::vector<WpisPIT11>& wpisy)
{
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<tns:Deklaracje xmlns:tns=\"http://example.org/pit11\">\n");
    // Starts at 100 and rises with each derived PESEL, so two people with one birth date still get
    // different numbers. An unreadable date uses one fixed number.
    int seria = 100;
    for (const WpisPIT11& w : wpisy) {
        QString id = w.id;
        if (id.isEmpty()) {
            const QDate d = QDate::fromString(w.dataUr, QStringLiteral("yyyy-MM-dd"));
            id = d.isValid() ? Pesel(d, seria++) : QStringLiteral("80051712345");
        }
        x += QStringLiteral("  <tns:Pozycja>\n    <tns:KodUrzeduP>%1</tns:KodUrzeduP>\n    <tns:Podmiot2>\n"
                            "      <tns:OsobaFizyczna><tns:PESEL>%2</tns:PESEL><tns:ImiePierwsze>%3</tns:ImiePierwsze>"
                            "<tns:Nazwisko>%4</tns:Nazwisko><tns:DataUrodzenia>%5</tns:DataUrodzenia></tns:OsobaFizyczna>\n")
                 .arg(w.kodUrzedu, id, w.imie, w.nazwisko, w.dataUr);
        if (w.adres)
            x += QStringLiteral("      <tns:AdresZamieszkania><tns:KodKraju>PL</tns:KodKraju><tns:Wojewodztwo>MAZOWIECKIE"
                                "</tns:Wojewodztwo><tns:Powiat>WARSZAWA</tns:Powiat><tns:Gmina>WARSZAWA</tns:Gmina>"
                                "<tns:Ulica>PROSTA</tns:Ulica><tns:NrDomu>12</tns:NrDomu><tns:Miejscowosc>WARSZAWA"
                                "</tns:Miejscowosc><tns:KodPocztowy>00-950</tns:KodPocztowy></tns:AdresZamieszkania>\n");
        x += QStringLiteral("    </tns:Podmiot2>\n");
        if (w.szczegoly) {
            x += QStringLiteral("    <tns:PozycjeSzczegolowe>");
            // The map yields the positions in string order, so P_105 is written before P_29.
            for (const auto& [p, v] : w.pozycje)
                x += QStringLiteral("<tns:%1>%2</tns:%1>").arg(p, v);
            x += QStringLiteral("</tns:PozycjeSzczegolowe>\n");
        }
        x += QStringLiteral("  </tns:Pozycja>\n");
    }
    x += QStringLiteral("</tns:Deklaracje>\n");
    return x.toUtf8();
}

inline void ZapiszPlik(const QString& sciezka, const QByteArray& tresc)
{
    QFile f(sciezka);
    // On failure the ASSERT returns from this function, and the test stops at its end.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << sciezka.toStdString();
    f.write(tresc);
}

// A list: its heading, then the rows, in Windows-1250 with CR LF.
inline QByteArray Lista(const QStringList& wiersze)
{
    QString t = QStringLiteral("Lp;Nazwisko;Imię;...\r\n");
    for (const QString& w : wiersze)
        t += w + QStringLiteral("\r\n");
    // toAnsi gives the Windows-1250 bytes that the list readers expect.
    return toAnsi(t);
}

// The window's run on a wizard window in the active-forms method of the
// bulk import, with its console kept as lines.
class ImportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what loading the dictionaries reported, so komunikaty() holds only the import's
        // messages.
        baza.services.messages.shown.clear(); // what loading the dictionaries said
        ZarejestrujKlasyObliczen();
        kreator.SetMetoda(kmAktywna);
        kreator.dane.CzyMasowyImport = true;
        // frmKreator points at the fixture's wizard, and TearDown resets it so no pointer outlives
        // the fixture.
        frmKreator = &kreator;
        imp.pliki.pracownicy[0] = plik(QStringLiteral("xml1.xml"));
        imp.pliki.pracownicy[1] = plik(QStringLiteral("xml2.xml"));
        imp.pliki.pracownicy[2] = plik(QStringLiteral("xml3.xml"));
        imp.pliki.wybrani = plik(QStringLiteral("wybrani.csv"));
        imp.pliki.dzieci = plik(QStringLiteral("dzieci.csv"));
        imp.pliki.przychodyZagr = plik(QStringLiteral("zagr.csv"));
    }
    void TearDown() override { frmKreator = nullptr; }

    QString plik(const QString& nazwa) const { return baza.folder.file(nazwa); }

    // The input files; an empty list is a file with the heading only.
    void pliki(const std::vector<WpisPIT11>& xml1, const std::vector<WpisPIT11>& xml2,
               const std::vector<WpisPIT11>& xml3, const QStringList& wybrani, const QStringList& dzieci = {},
               const QStringList& zagr = {})
    {
        // All six files are always written; an empty list still gets its heading row.
        ZapiszPlik(imp.pliki.pracownicy[0], PlikPIT11(xml1));
        ZapiszPlik(imp.pliki.pracownicy[1], PlikPIT11(xml2));
        ZapiszPlik(imp.pliki.pracownicy[2], PlikPIT11(xml3));
        ZapiszPlik(imp.pliki.wybrani, Lista(wybrani));
        ZapiszPlik(imp.pliki.dzieci, Lista(dzieci));
        ZapiszPlik(imp.pliki.przychodyZagr, Lista(zagr));
    }

    // The console lines of one kind, in order.
    QStringList linieRodzaju(int rodzaj) const
    {
        QStringList w;
        for (const LiniaKonsoli& l : linie.linie)
            if (l.rodzaj == rodzaj)
                w << l.tekst;
        return w;
    }
    QStringList komunikaty() const
    {
        QStringList w;
        for (const MessageRequest& m : baza.services.messages.shown)
            w << m.text;
        return w;
    }
    QString konsolaTekst() const
    {
        QString t;
        for (const LiniaKonsoli& l : linie.linie)
            t += QString::number(l.rodzaj) + QLatin1Char(' ') + l.tekst + QLatin1Char('\n');
        return t;
    }

    // The declaration order is the construction order: log before kreator, linie before konsola,
    // and kreator and konsola before imp, which takes both.
    ModulBazy baza;
    QStringList log;
    FakeOknoKreatora kreator{log};
    ListaLiniiKonsoli linie;
    Konsola konsola{linie, LogKonsoli(QStringLiteral("edekImportLogFile.ini"), QStringLiteral("import"))};
    ImportMasowy imp{kreator, konsola};
};

// A chosen-employees row: the thirteen fields.
inline QString Wybrany(const QString& nazwisko, const QString& imie, const QString& data, const QString& kwota,
                       const QString& iban = QStringLiteral("X"), const QString& kraj = QStringLiteral("X"),
                       const QString& sposob = QStringLiteral("1"), const QString& relacja = QString(),
                       const QString& krs = QStringLiteral("X"), const QString& cel = QStringLiteral("X"),
                       const QString& swift = QStringLiteral("X"))
{
    // The fields in order are: "1", surname, first name, date, amount, IBAN, country, "PLN",
    // SWIFT, method, relation, KRS, aim. SWIFT is the last parameter but the ninth field.
    return QStringList{QStringLiteral("1"), nazwisko, imie, data, kwota, iban, kraj, QStringLiteral("PLN"), swift,
                       sposob, relacja, krs, cel}
        .join(QLatin1Char(';'));
}

inline QString Malzonek(const QString& nazwisko, const QString& imie, const QString& data, const QString& relacja)
{
    // A row of kind "2" holding only the names, the date and the relation prefixed with "M_".
    return QStringList{QStringLiteral("2"), nazwisko, imie, data, QString(), QString(), QString(), QString(),
                       QString(), QString(), QStringLiteral("M_") + relacja, QString(), QString()}
        .join(QLatin1Char(';'));
}

} // namespace davevo::test
