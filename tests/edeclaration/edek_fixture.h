#pragma once

// What the e-declaration tests share: a database module with small
// dictionaries, the wizard data, running the factory and reading back the
// stored record, and validation against the ministry's schemas of the test
// data through their catalog.

#include "data/kreator_dane.h"
#include "edeclaration/fabryka.h"
#include "edeclaration/vxt_report_source.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "forms/vxt_typed_cells.h"
#include "resources/layout_resources.h"
#include "platform/xml/schema_validator.h"
#include "tests/data/slowniki_fixture.h"
#include "tests/edeclaration/fake_report.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace davevo::test {

inline const QString SchematPIT38 = QStringLiteral("http://crd.gov.pl/wzor/2025/10/09/13914/schemat.xsd");
inline const QString SchematPITO = QStringLiteral(
    "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO3X/PIT_O(30)_Z3X_v1-0E.xsd");
inline const QString SchematPITD =
    QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/PIT_D(31)_Z_v1-0E.xsd");
inline const QString SchematPIT2K =
    QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/PIT-2K(9)_Z_v2-0E.xsd");
inline const QString SchematORDZU =
    QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/ORD-ZU(3)_v10-0E.xsd");

// The schema of each attachment a PIT-37 carries, by its root element.
inline const std::map<QString, QString> SchematyZalacznikow = {
    {"zo3x:Zalacznik_PIT_O", SchematPITO},
    {"zd:Zalacznik_PIT_D", SchematPITD},
    {"z2k:Zalacznik_PIT-2K", SchematPIT2K},
    {"zzu:Zalacznik_ORD-ZU", SchematORDZU},
};

// Validation errors of a document text against a schema (compiled once).
inline QStringList waliduj(const QByteArray& tekst, const QString& schemat)
{
    static std::map<QString, std::unique_ptr<xml::SchemaValidator>> cache;
    auto& v = cache[schemat];
    if (!v)
        v = std::make_unique<xml::SchemaValidator>(schemat, schemaCatalog());
    return v->validate(tekst);
}

// A stored return the ministry's schema takes whole, while the same with a
// year the form does not take is refused: the validator is really at work.
inline void sprawdzZeSchematem(const QString& tresc, const QString& schemat, const char* nazwa)
{
    EXPECT_EQ(waliduj(tresc.toUtf8(), schemat), QStringList()) << nazwa << "\n" << tresc.toStdString();
    QString zlyRok = tresc;
    zlyRok.replace("<Rok>2025</Rok>", "<Rok>2024</Rok>");
    EXPECT_FALSE(waliduj(zlyRok.toUtf8(), schemat).isEmpty()) << nazwa;
}

// A stored document is two lines, the XML declaration and the whole
// document, which begins with `poczatek` (header, root and person pinned
// byte for byte).
inline void sprawdzPoczatek(const QString& tresc, const QString& poczatek)
{
    const QStringList linie = tresc.split('\n');
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_TRUE(linie[1].startsWith(poczatek)) << linie[1].left(poczatek.size()).toStdString();
}

// Each nested attachment of a stored document as a document of its own: its
// prefix and the shared definitions declared on its root as the main root
// declares them.
struct Zalacznik {
    QString nazwa; // qualified root name
    QByteArray tekst;
};
inline std::vector<Zalacznik> zalaczniki(const QString& tresc)
{
    const xml::Document doc = xml::Document::parse(tresc.toUtf8());
    const xml::Element root = doc.root();
    std::vector<Zalacznik> wynik;
    for (const xml::Element& z : root.firstChild(QStringLiteral("Zalaczniki")).children()) {
        QByteArray t = z.toXml();
        const int koniecNazwy = t.indexOf(z.name().toUtf8()) + z.name().toUtf8().size();
        QByteArray deklaracje;
        for (const QString& prefiks : {z.prefix(), QStringLiteral("etd")}) {
            const QString nazwa = QStringLiteral("xmlns:") + prefiks;
            if (!t.contains(nazwa.toUtf8() + "="))
                deklaracje += " " + nazwa.toUtf8() + "=\"" + root.attribute(nazwa).toUtf8() + "\"";
        }
        t.insert(koniecNazwy, deklaracje);
        wynik.push_back({z.name(), t});
    }
    return wynik;
}

// The same report on the built-in layout of its kind, every cell set through
// the cell's own type: a writer reading a cell the layout lacks, or in a type
// the cell does not hold, fails here as it would in the program.
inline std::unique_ptr<TVXTReport> naUkladzie(const FakeReport& f)
{
    RegisterVXTCells();
    auto r = std::make_unique<TVXTReport>();
    const QString uklad = SkryptyDeklaracji[f.Tag()];
    r->SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_") + uklad)));
    r->Tag = f.Tag();
    r->TypeTag = f.TypeTag();
    r->ReportNumber = f.ReportNumber();
    r->ReportName = f.ReportName();
    r->ScriptFile = uklad;
    r->AutoLoadData = false;
    r->AutoSaveData = false;
    for (auto it = f.cells().begin(); it != f.cells().end(); ++it) {
        TVXTCustomCell* c = r->GetCell(it.key());
        const QVariant& v = it.value();
        switch (c->ControlType()) {
        case ctCheckBox:
        case ctPlusMinusCheckBox:
            c->SetAsBoolean(v.toBool());
            break;
        case ctDate:
            c->SetAsDate(v.typeId() == QMetaType::QDate ? dayCountFromDate(v.toDate()) : v.toDouble());
            break;
        case ctFloat:
        case ctMoney:
            c->SetAsFloat(v.toDouble());
            break;
        case ctInteger:
            c->SetAsInteger(v.toInt());
            break;
        default:
            c->SetAsString(v.toString());
        }
    }
    for (const auto& z : f.annexes())
        r->AnnexList().Add(naUkladzie(*z).release());
    return r;
}

// One case of a table over a return's positions: a change to the filled
// return, texts its XML must hold and texts it must not.
struct PrzypadekPozycji {
    const char* nazwa;
    std::function<void(FakeReport&)> zmien;
    QStringList sa;
    QStringList brak;
};

class EdekTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza.services.messages.shown.clear(); // what loading the dictionaries said
        TKreatorDaneNode& g = dane.Globalne();
        g.SetWartoscAsString(QStringLiteral("pod_Imie1"), QStringLiteral("JAN"));
        g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("KOWALSKI"));
        g.SetWartoscAsDate(QStringLiteral("pod_dataur"), dayCountFromDate(QDate(1980, 5, 17)));
        g.SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral("80051712345"));
        g.SetWartoscAsInteger(QStringLiteral("pod_DBID"), 7);
        g.SetWartoscAsString(QStringLiteral("mal_Imie1"), QStringLiteral("ANNA"));
        g.SetWartoscAsString(QStringLiteral("mal_Nazwisko"), QStringLiteral("KOWALSKA"));
        g.SetWartoscAsDate(QStringLiteral("mal_dataur"), dayCountFromDate(QDate(1982, 2, 1)));
        g.SetWartoscAsString(QStringLiteral("mal_PESEL_NIP"), QStringLiteral("82020112345"));
        g.SetWartoscAsInteger(QStringLiteral("mal_DBID"), 8);
    }

    db::Dataset& edek() { return baza.modul->tblEDek; }

    // Runs the factory; returns the stored XML of the table's current record.
    QString utworz(FakeReport& raport, QStringList* cicha = nullptr)
    {
        UtworzEDeklaracje(&raport, &dane, cicha);
        return edek().text(QStringLiteral("TRESC_PODPISANA"));
    }

    // The same through the built-in layouts and the form engine's report.
    QString utworzNaUkladzie(const FakeReport& f, QStringList* cicha = nullptr)
    {
        std::unique_ptr<TVXTReport> r = naUkladzie(f);
        UtworzEDeklaracje(*r, &dane, cicha);
        return edek().text(QStringLiteral("TRESC_PODPISANA"));
    }

    // Each case on a fresh return of `rodzaj` filled by `wypelnij`.
    void sprawdzPozycje(TDeklaracja rodzaj, const std::function<void(FakeReport&)>& wypelnij,
                        const std::vector<PrzypadekPozycji>& cases)
    {
        for (const PrzypadekPozycji& c : cases) {
            FakeReport f(rodzaj);
            wypelnij(f);
            c.zmien(f);
            const QString tresc = utworz(f);
            for (const QString& s : c.sa)
                EXPECT_TRUE(tresc.contains(s)) << c.nazwa << ": " << s.toStdString() << "\n" << tresc.toStdString();
            for (const QString& s : c.brak)
                EXPECT_FALSE(tresc.contains(s)) << c.nazwa << ": " << s.toStdString();
        }
    }

    int rekordy()
    {
        if (!edek().active())
            edek().open();
        edek().refresh();
        return edek().recordCount();
    }

    ModulBazy baza;
    TKreatorDane dane;
};

// A person's cells of an annual return (`r` is the stem, "kom_pit38_").
inline void osoba(FakeReport& f, const QString& r, const QString& s, const QString& id, const QString& imie,
                  const QString& nazwisko, QDate ur)
{
    f.set(r + "NIP_PESEL" + s, id).set(r + "imie" + s, imie).set(r + "nazwisko" + s, nazwisko)
        .set(r + "data_ur" + s, ur);
}

inline void adresPolski(FakeReport& f, const QString& r, const QString& s, const QString& kod)
{
    f.set(r + "kraj" + s, "Polska").set(r + "wojew" + s, "MAZOWIECKIE").set(r + "powiat" + s, "WARSZAWA")
        .set(r + "gmina" + s, "WARSZAWA").set(r + "ulica" + s, "MARSZAŁKOWSKA").set(r + "dom" + s, "12")
        .set(r + "lokal" + s, "").set(r + "miasto" + s, "WARSZAWA").set(r + "kod_poczt" + s, kod);
}

inline void adresZagraniczny(FakeReport& f, const QString& r, const QString& s)
{
    f.set(r + "kraj" + s, "niemcy ").set(r + "miasto" + s, "BERLIN").set(r + "kod_poczt" + s, "10115")
        .set(r + "ulica" + s, "UNTER DEN LINDEN").set(r + "dom" + s, "5");
}

// Attachments of an annual return filled as a taxpayer files them: PIT/O
// (a gift, the internet relief and one child), PIT/D (mortgage interest) and
// PIT-2K (a purchase of earlier years).
inline FakeReport& pitO(FakeReport& f, int numer = 0)
{
    const QString O = QStringLiteral("kom_pitO_");
    FakeReport& o = f.annex(dPITO, tpPodatnik, numer);
    osoba(o, O, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    o.set(O + "darowizny_art26_podatnik", 200.0).set(O + "nazwa_darowizna1", "Fundacja Dobra")
        .set(O + "kod_kraju_darowizna1", "PL").set(O + "kwota_podatnik_darowizna1", 200.0)
        .set(O + "internet_podatnik", 760.0).set(O + "razem_od_dochodu_podatnik", 960.0)
        .set(O + "dzieci_ile", 1).set(O + "przyslugujace_odliczenie_podatnik1", 1112.04)
        .set(O + "dzieci_podatnik", 1112.04).set(O + "pesel_dziecko1", "15211012345")
        .set(O + "liczba_miesiecy_podatnik1", 12.0).set(O + "razem_od_podatku_podatnik", 1112.04);
    return o;
}

inline void pitD(FakeReport& f)
{
    FakeReport& d = f.annex(dPITD);
    osoba(d, "kom_pitD_", "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    d.set("kom_pitD_kwota_odsetek", 1000.0).set("kom_pitD_kwota_odsetek_pit36_37", 1000.0)
        .set("kom_pitD_odliczenie_przychodu_podatnik_pit36_37", 1000.0).set("kom_pitD_razem_odliczenia_od_podatku", 0.0);
}

inline void pit2K(FakeReport& f)
{
    FakeReport& k = f.annex(dPIT2K);
    osoba(k, "kom_pit2K_", "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    k.set("kom_pit2K_rodz_inwest_zakup", true).set("kom_pit2K_kwota1", 300000.0).set("kom_pit2K_kwota2", 250000.0)
        .set("kom_pit2K_rok3", 2006).set("kom_pit2K_kwota3", 1000.0);
}

} // namespace davevo::test
