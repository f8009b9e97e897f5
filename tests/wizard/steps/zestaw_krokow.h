#pragma once

// A wizard window of a new guided set with the helpers the steps' tests of
// reliefs, contributions and cards share: steps put on the list by frame
// name and keys, the set's returns and attachments, and every cell of a
// return taken down to compare.

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/kreator_lista.h"

#include <QLocale>
#include <QMap>

namespace davevo::test {

class ZestawKrokowTest : public OknoKrokowTest {
protected:
    void SetUp() override
    {
        OknoKrokowTest::SetUp();
        okno->Dane().SetMetoda(kmKreator);
    }

    // A new set on a new window, for the next case of a table.
    void nowyZestaw()
    {
        TearDown();
        SetUp();
    }

    TKreatorLista& lista() { return okno->Kroki(); }
    TKreatorDaneNode& globalne() { return okno->Dane().Globalne(); }
    void malzonek(bool tak) { globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), tak); }

    // The step of that frame and keys, appended when it is not on the list.
    TwzfmKreatorKrok* wstaw(const QString& ramka, TTypPodatnika osoba = tpNieznany, TDeklaracja forma = dNieznana,
                            int numer = 0, int parent = -1)
    {
        lista().InsertSingleton(lista().Count(), KlasaKroku::Ramka(ramka), osoba, forma, numer, parent);
        return krok(ramka, osoba, forma, numer);
    }
    TwzfmKreatorKrok* krok(const QString& ramka, TTypPodatnika osoba = tpNieznany, TDeklaracja forma = dNieznana,
                           int numer = 0)
    {
        return lista().GetFrame(lista().IndexOf(ramka, osoba, forma, numer));
    }

    TVXTReport* dodaj(TDeklaracja forma, TTypPodatnika osoba = tpPodatnik)
    {
        const int i = okno->Deklaracje().Add(forma, osoba, okno->EkranObliczen());
        return i < 0 ? nullptr : okno->Deklaracje().GetReport(i);
    }
    TVXTReport* zeznanie(TDeklaracja forma, TTypPodatnika osoba = tpPodatnik)
    {
        const int i = okno->Deklaracje().IndexOf(forma, osoba);
        return i < 0 ? nullptr : okno->Deklaracje().GetReport(i);
    }
    TVXTReport* dodajZalacznik(TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj, TTypPodatnika osobaZal,
                               int numer)
    {
        okno->Deklaracje().AddAnnex(okno->Deklaracje().IndexOf(forma, osoba), rodzaj, osobaZal,
                                    okno->EkranObliczen(), numer);
        return zalacznik(forma, osoba, rodzaj, osobaZal, numer);
    }
    TVXTReport* zalacznik(TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj, TTypPodatnika osobaZal,
                          int numer)
    {
        TVXTReport* r = zeznanie(forma, osoba);
        if (!r)
            return nullptr;
        const int i = r->AnnexList().IndexOf(rodzaj, osobaZal, numer);
        return i < 0 ? nullptr : r->AnnexList().GetAnnex(i);
    }
    int liczbaZalacznikow(TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj, TTypPodatnika osobaZal)
    {
        const int i = okno->Deklaracje().IndexOf(forma, osoba);
        return i < 0 ? -1 : okno->Deklaracje().GetAnnexesCount(i, rodzaj, osobaZal);
    }

    // Every cell of every report of the set and its attachments, as shown.
    QMap<QString, QString> komorkiZestawu()
    {
        QMap<QString, QString> m;
        auto zbierz = [&m](const TVXTReport& r, const QString& klucz) {
            for (TVXTCustomCell* c : r.AllCells())
                if (c->CellType != etConst)
                    m.insert(klucz + c->name(), c->AsString());
        };
        for (int i = 0; i < okno->Deklaracje().Count(); ++i) {
            TVXTReport* r = okno->Deklaracje().GetReport(i);
            const QString klucz = r->ReportName + QString::number(r->TypeTag) + QLatin1Char('/');
            zbierz(*r, klucz);
            for (int a = 0; a < r->AnnexList().Count(); ++a) {
                TVXTReport* z = r->AnnexList().GetAnnex(a);
                zbierz(*z, klucz + z->ReportName + QString::number(z->TypeTag) + QString::number(z->ReportNumber) +
                               QLatin1Char('/'));
            }
        }
        return m;
    }

    // The amount as written, before any cap of the form.
    double kwota(const TVXTReport* r, const QString& komorka) { return r->GetCell(komorka)->RealAsFloat(); }
};

// The Polish settings the program runs under, for the time of a test.
class UstawieniaPolskie {
public:
    UstawieniaPolskie() : poprzednie_(QLocale()) { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    ~UstawieniaPolskie() { QLocale::setDefault(poprzednie_); }

private:
    QLocale poprzednie_;
};

} // namespace davevo::test
