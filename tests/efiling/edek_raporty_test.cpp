// The four status reports of the bulk window as golden files, written from
// stored rows whose declarations are restored onto their forms: a PIT-37
// correction with a spouse and a PIT/O with two children, a PIT-36 of a
// name outside the ANSI code page, a PIT-11 and an unticked row.
//
// DAVEVO_UPDATE_GOLDEN=1 rewrites the golden files.

#include "efiling/edek_raporty.h"

#include "data/baza_danych.h"
#include "edeclaration/vxt_report_source.h"
#include "efiling/edek_masowe.h"
#include "efiling/edek_masowe_druk.h"
#include "efiling/okno_epodpis.h"
#include "platform/report/report_objects.h"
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

// Returns an empty array when the file cannot be opened, so a missing golden file fails the
// comparison with the report's bytes printed.
QByteArray czytaj(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test starts from the four fixture rows, three of them ticked, and with no shown messages.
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
    // Writes reports 1 to 4 to the working folder and compares each byte for byte with its file
    // under the source tree.
    for (int numer = 1; numer <= 4; ++numer) {
        SCOPED_TRACE(numer);
        const QString plik = baza.folder.file(QStringLiteral("raport%1.csv").arg(numer));
        ZapiszRaport(m, numer, plik);
        const QString wzor = sourceDir() + QStringLiteral("/tests/efiling/data/raport_%1.csv").arg(numer);
        // With the variable set, the golden file is replaced before the comparison, so the check
        // passes by construction.
        if (qEnvironmentVariableIsSet("DAVEVO_UPDATE_GOLDEN")) {
            QFile::remove(wzor);
            QFile::copy(plik, wzor);
        }
        const QByteArray wynik = czytaj(plik);
        EXPECT_EQ(wynik, czytaj(wzor)) << wynik.toStdString();
        // Each report confirms with a message naming the written file.
        EXPECT_EQ(baza.services.messages.shown.back().text, "Utworzono raport: " + plik);
        EXPECT_FALSE(wynik.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    }
}

TEST_F(Raporty, statuses_fields_and_line_ends)
{
    struct S {
        QString upo, kod, tekst;
    };
    // With NR_REF_UPO set, the status is JEST whatever the code. No code gives an empty status.
    // 200 and 303 read as waiting, and 304 and 455 as an error with the code in brackets.
    for (const S& s : {S{"U", "413", "JEST"}, S{"", "", ""}, S{"", "200", "CZEKA"}, S{"", "303", "CZEKA"},
                       S{"", "304", "BŁĄD (304)"}, S{"", "455", "BŁĄD (455)"}})
        EXPECT_EQ(StatusRaportu(s.upo, s.kod), s.tekst);
    // A field with a semicolon, a quote or a line break is quoted, with inner quotes doubled. A
    // comma alone is left as is, since the separator is a semicolon.
    EXPECT_EQ(PoleCsv("a;b"), "\"a;b\"");
    EXPECT_EQ(PoleCsv("powiedział \"tak\""), "\"powiedział \"\"tak\"\"\"");
    EXPECT_EQ(PoleCsv("dwa\r\nwiersze"), "\"dwa\r\nwiersze\"");
    EXPECT_EQ(PoleCsv("zwykły tekst, z przecinkiem"), "zwykły tekst, z przecinkiem");
    // With the third argument, each field ends in a semicolon and the line in CRLF. The bytes are
    // UTF-8, with ñ replaced by '?'.
    EXPECT_EQ(LiniaRaportu(1, {"Iñes", "Łódź"}, true), QString("I?es;Łódź;\r\n").toUtf8());
    // Report 4 without that argument writes its text in an encoding other than UTF-8, with no
    // trailing semicolon.
    EXPECT_EQ(LiniaRaportu(4, {"Łódź"}), QByteArray("\xA3\xF3" "d\x9F\r\n"));

    // Nothing ticked: a message, no file.
    m.Zaznacz(RegulaZaznaczania::Zadna);
    const QString plik = baza.folder.file("pusty.csv");
    ZapiszRaport(m, 1, plik);
    EXPECT_FALSE(QFile::exists(plik));
    EXPECT_EQ(baza.services.messages.shown.back().text, "Nie zaznaczono żadnego dokumentu.");
}

TEST_F(Raporty, ticked_declarations_go_to_pdf_files_named_by_their_rows)
{
    UstawieniaPartii u;
    // With programDoTestow set, the command refuses with a message and returns an empty header.
    u.programDoTestow = true;
    EXPECT_TRUE(m.ZapiszZaznaczoneDoPdf(u).naglowek.isEmpty());
    EXPECT_EQ(baza.services.messages.shown.back().text, "PROGRAM przeznaczony do TESTÓW, bez wysyłki e-Deklaracji.");

    // Three ticked rows give three PDFs, and the unticked row is skipped.
    const WynikPartii w = m.ZapiszZaznaczoneDoPdf(UstawieniaPartii{});
    EXPECT_EQ(w.naglowek, "Zapisywanie do PDF (zapisano e-Deklaracji 3 z 3)");
    // The names are sorted, and a correction's name ends in " (k)". The PDF folder is opened once
    // after the batch.
    QStringList pliki = QDir(baza.folder.file("PDF")).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    EXPECT_EQ(pliki, (QStringList{"E-deklaracja PIT-11 - ŁUKASZEWICZ ŁUCJA - 75010112345.pdf",
                                  "E-deklaracja PIT-36 - NOWAK Iñes - 5260250995.pdf",
                                  "E-deklaracja PIT-37 - KOWALSKI JAN - 80051712345 (k).pdf"}));
    EXPECT_EQ(czytaj(baza.folder.file("PDF/" + pliki[2])).left(5), "%PDF-");
    ASSERT_EQ(baza.services.urls.openedFiles.size(), 1u);
    EXPECT_EQ(baza.services.urls.openedFiles[0], baza.folder.path() + "/PDF/");
    EXPECT_EQ(lista.linie.back(), (LiniaKonsoli{0, "Zapisano e-Deklarację do pliku PDF"}));
}

TEST_F(Raporty, the_page_caption_and_the_placeholder_identifier)
{
    db::Dataset& t = baza.modul->tblEDek;
    t.first(); // the PIT-37 correction, sent, with a reference number
    TVXTReport r;
    // Restores the form and its attachment from the current record.
    ASSERT_TRUE(WczytajDeklaracjeZRekordu(r, t));
    PodstawDaneUPO(r, t);
    // A sent row's caption shows its send time and reference, and an unsent row's caption shows
    // its creation time.
    EXPECT_EQ(r.GetFastReportCell("lblNazwaDeklaracji")->text, "E-Deklaracja - wysłano 2026-03-01 09:00 / Nr ref.: REF-1");
    t.next(); // never sent
    PodstawDaneUPO(r, t);
    EXPECT_EQ(r.GetFastReportCell("lblNazwaDeklaracji")->text, "E-Deklaracja - utworzono 2026-02-01 10:00");

    // Puts the placeholder identifier into the main form and its PIT/O attachment.
    r.GetCell("kom_pit37_NIP_PESEL_podatnik")->SetAsString("9999999999");
    r.AnnexList().GetAnnex(0)->GetCell("kom_pitO_NIP_PESEL_podatnik")->SetAsString("9999999999");
    // Clears only cells belonging to the named form's layouts, so for PIT-36 the PIT-37 cell keeps
    // its value.
    WyczyscPusteIdentyfikatory(r, "PIT-36");
    EXPECT_EQ(r.GetCell("kom_pit37_NIP_PESEL_podatnik")->AsString(), "9999999999") << "another form's cell";
    WyczyscPusteIdentyfikatory(r, "PIT-37");
    EXPECT_EQ(r.GetCell("kom_pit37_NIP_PESEL_podatnik")->AsString(), "");
    EXPECT_EQ(r.AnnexList().GetAnnex(0)->GetCell("kom_pitO_NIP_PESEL_podatnik")->AsString(), "")
        << "the attachment is known by its layout's name";
}

} // namespace
