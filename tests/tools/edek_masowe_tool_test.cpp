// `davevo-tool edek send --ticked`, `edek upo --ticked --pdf` and `edek report`
// on a program folder's database against the strict fake gateway: console
// lines and the caption on stdout, messages on stderr, exit codes.

#include "tests/data/slowniki_fixture.h"
#include "tests/efiling/edek_raporty_fixture.h"
#include "tests/support/fake_gateway.h"
#include "tests/support/tool_run.h"

#include "data/baza_danych.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// All three rows share this minimal document. It has a CRLF after the XML declaration and an empty
// header.
const QString Tresc = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2025/11/26/13564/\">"
    "<Naglowek/></Deklaracja>");

class EdekMasoweTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        ca = gateway.writeCaFile(baza.folder.path());
        db::Dataset& t = baza.modul->tblEDek;
        // ADAMSKI and CEBULA have no reference. BAK has reference OLD-1 and, only because of that,
        // a send time, so it counts as already sent.
        for (const auto& [nazwisko, ref] : {std::pair{"ADAMSKI", ""}, std::pair{"BAK", "OLD-1"}, std::pair{"CEBULA", ""}}) {
            ZapiszWiersz(t, {"PIT-37", nazwisko, "JAN", "80051712345", QString::fromLatin1(ref).isEmpty() ? "" : "2026-02-02 10:00",
                             ref, "", "", 0, 1, QString(), {}});
            // The row written by ZapiszWiersz is then edited to add the signed content and the
            // authorised amount of 50000.
            t.edit();
            t.setValue("TRESC_PODPISANA", Tresc);
            t.setValue("KWOTA_AUT", 50000);
            t.post();
        }
    }
    WynikProgramu edek(const QStringList& arguments)
    {
        return uruchomNarzedzie(QStringList{"edek"} + arguments + QStringList{"--program-dir", baza.folder.path()});
    }
    QStringList gdzie() const { return {"--gateway", gateway.endpoint().toString(), "--ca-file", ca}; }

    ModulBazy baza;
    FakeGateway gateway;
    QString ca;
};

TEST_F(EdekMasoweTool, ticked_rows_are_sent_their_receipts_fetched_to_pdf_and_reported)
{
    const WynikProgramu wysylka = edek(QStringList{"send", "--ticked"} + gdzie());
    ASSERT_EQ(wysylka.kod, 0) << wysylka.bledy.toStdString();
    const QStringList linie = wysylka.wyjscie.split('\n', Qt::SkipEmptyParts);
    // Seven non-empty lines. The first two are ADAMSKI's start and success, the fourth is BAK
    // being skipped, and the last is the caption.
    ASSERT_EQ(linie.size(), 7) << wysylka.wyjscie.toStdString();
    EXPECT_TRUE(linie[0].startsWith("1\tWysyałnie e-Deklaracji: PIT-37 dla ADAMSKI JAN"));
    EXPECT_TRUE(linie[1].startsWith("0\tUdana wysyłka dokumentu: nr referencyjny ("));
    EXPECT_EQ(linie[3], "2\tE-deklaracja już była wysłana");
    // The caption counts documents sent out of documents ticked: 2 of 3, because BAK is skipped.
    EXPECT_EQ(linie[6], "CAPTION\tWysyłanie i pobieranie UPO (wysłano e-Deklaracji 2 z 3)");
    std::vector<GatewayCall> calls = gateway.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "sendUnsignDocument");
    // The authorising data sent to the gateway carries the person's surname from the row.
    EXPECT_TRUE(calls[0].document.contains("<podp:Nazwisko>ADAMSKI</podp:Nazwisko>"));

    // --tick 1 ticks only row 1. Its receipt is fetched and saved as a PDF in the program folder's
    // PDF folder, named after the person.
    const WynikProgramu upo = edek(QStringList{"upo", "--ticked", "--pdf", "--tick", "1"} + gdzie());
    ASSERT_EQ(upo.kod, 0) << upo.bledy.toStdString();
    EXPECT_TRUE(upo.wyjscie.contains("0\tUdane pobranie UPO\n"));
    EXPECT_TRUE(upo.wyjscie.endsWith("CAPTION\tWysyłanie i pobieranie UPO (pobrano UPO e-Deklaracji 1 z 1)\n"));
    const QStringList pdf = QDir(baza.folder.file("PDF")).entryList({"*.pdf"});
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(pdf[0].startsWith("UPO dla ADAMSKI JAN"));

    const QString plik = baza.folder.file("stan.csv");
    // Report 1 on rows 1 and 2. The confirmation goes to stderr, alone or as the last line.
    const WynikProgramu raport = edek({"report", "1", plik, "--tick", "1,2"});
    ASSERT_EQ(raport.kod, 0) << raport.bledy.toStdString();
    EXPECT_TRUE(raport.bledy.trimmed().endsWith("\nUtworzono raport: " + plik) || raport.bledy.trimmed() == "Utworzono raport: " + plik)
        << raport.bledy.toStdString();
    QFile csv(plik);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The rows end with CRLF. Splitting gives four pieces, and pieces 1 and 2 are the two ticked
    // rows.
    const QStringList wiersze = QString::fromUtf8(csv.readAll()).split("\r\n");
    ASSERT_EQ(wiersze.size(), 4);
    // ADAMSKI's send time was set by the send above, so only its century prefix is fixed.
    EXPECT_TRUE(wiersze[1].startsWith("PIT-37;ADAMSKI;JAN;1980-05-17;80051712345;20")) << wiersze[1].toStdString();
    EXPECT_TRUE(wiersze[1].endsWith(";JEST;"));
    // BAK keeps the send time set in SetUp, and its last two fields are empty.
    EXPECT_EQ(wiersze[2], "PIT-37;BAK;JAN;1980-05-17;80051712345;2026-02-02 10:00;;");
}

TEST_F(EdekMasoweTool, a_filter_that_selects_nothing_sends_nothing_and_a_stopped_batch_exits_1)
{
    // This quoted filter text selects no row. The run exits 1 with the message on stderr, still
    // prints a 0-of-0 caption, and makes no call.
    const WynikProgramu nic = edek(QStringList{"send", "--ticked", "--filter", "%' OR '1'='1"} + gdzie());
    EXPECT_EQ(nic.kod, 1);
    EXPECT_TRUE(nic.bledy.trimmed().endsWith("Nie zaznaczono żadnego dokumentu.")) << nic.bledy.toStdString();
    EXPECT_EQ(nic.wyjscie, "CAPTION\tWysyłanie i pobieranie UPO (wysłano e-Deklaracji 0 z 0)\n");
    EXPECT_TRUE(gateway.calls().empty());

    // A reply without a reference stops the batch. Only ADAMSKI's send reaches the gateway, and
    // the run exits 1.
    gateway.script(GatewayReply::response(std::nullopt, 301, "x"));
    const WynikProgramu stop = edek(QStringList{"send", "--ticked"} + gdzie());
    EXPECT_EQ(stop.kod, 1) << stop.bledy.toStdString();
    EXPECT_TRUE(stop.wyjscie.contains("2\tBłąd akcji: brak numeru referencyjnego (wysylkaWyslij)\n"));
    EXPECT_EQ(gateway.calls().size(), 1u);

    // Report kind 7 makes the run exit 2.
    const WynikProgramu zle = edek({"report", "7", "x.csv"});
    EXPECT_EQ(zle.kod, 2);
}

} // namespace
