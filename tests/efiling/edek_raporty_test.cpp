// The four status reports of the bulk window as golden files, written from
// stored rows whose declarations are restored onto their forms: a PIT-37
// correction with a spouse and a PIT/O with two children, a PIT-36 of a
// name outside the ANSI code page, a PIT-11 and an unticked row.
//
// DAVEVO_UPDATE_GOLDEN=1 rewrites the golden files.

#include "efiling/edek_raporty.h"

#include "data/baza_danych.h"
#include "efiling/edek_masowe.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/text/date_text.h"
#include "resources/layout_resources.h"
#include "tests/data/slowniki_fixture.h"
#include "tests/efiling/edek_raporty_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

QByteArray czytaj(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Raporty : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZapiszWierszeRaportow(baza.modul->tblEDek);
        baza.services.messages.shown.clear();
    }

    ModulBazy baza;
    ListaLiniiKonsoli lista;
    Konsola konsola{lista, LogKonsoli(QStringLiteral("edekSendLogFile.ini"), QStringLiteral("net"))};
    TEdekMasowe m{baza.modul->tblEDek, konsola};
};

TEST_F(Raporty, the_four_reports_match_their_golden_files)
{
    for (int numer = 1; numer <= 4; ++numer) {
        SCOPED_TRACE(numer);
        const QString plik = baza.folder.file(QStringLiteral("raport%1.csv").arg(numer));
        ZapiszRaport(m, numer, plik);
        const QString wzor = sourceDir() + QStringLiteral("/tests/efiling/data/raport_%1.csv").arg(numer);
        if (qEnvironmentVariableIsSet("DAVEVO_UPDATE_GOLDEN")) {
            QFile::remove(wzor);
            QFile::copy(plik, wzor);
        }
        const QByteArray wynik = czytaj(plik);
        EXPECT_EQ(wynik, czytaj(wzor)) << wynik.toStdString();
        EXPECT_EQ(baza.services.messages.shown.back().text, "Utworzono raport: " + plik);
        EXPECT_FALSE(wynik.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    }
}

TEST_F(Raporty, statuses_fields_and_line_ends)
{
    struct S {
        QString upo, kod, tekst;
    };
    for (const S& s : {S{"U", "413", "JEST"}, S{"", "", ""}, S{"", "200", "CZEKA"}, S{"", "303", "CZEKA"},
                       S{"", "304", "BŁĄD (304)"}, S{"", "455", "BŁĄD (455)"}})
        EXPECT_EQ(StatusRaportu(s.upo, s.kod), s.tekst);
    EXPECT_EQ(PoleCsv("a;b"), "\"a;b\"");
    EXPECT_EQ(PoleCsv("powiedział \"tak\""), "\"powiedział \"\"tak\"\"\"");
    EXPECT_EQ(PoleCsv("dwa\r\nwiersze"), "\"dwa\r\nwiersze\"");
    EXPECT_EQ(PoleCsv("zwykły tekst, z przecinkiem"), "zwykły tekst, z przecinkiem");
    EXPECT_EQ(LiniaRaportu(1, {"Iñes", "Łódź"}, true), QString("I?es;Łódź;\r\n").toUtf8());
    EXPECT_EQ(LiniaRaportu(4, {"Łódź"}), QByteArray("\xA3\xF3" "d\x9F\r\n"));

    // Nothing ticked: a message, no file.
    m.Zaznacz(RegulaZaznaczania::Zadna);
    const QString plik = baza.folder.file("pusty.csv");
    ZapiszRaport(m, 1, plik);
    EXPECT_FALSE(QFile::exists(plik));
    EXPECT_EQ(baza.services.messages.shown.back().text, "Nie zaznaczono żadnego dokumentu.");
}

} // namespace
