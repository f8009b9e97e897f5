// `davevo-tool edek store|list|send --id|upo --id` on a program folder's
// database against the strict fake gateway: a PIT-37 stored from a set,
// authorised by amount, sent, its receipt fetched at once; the gates refuse
// a second send; a failed call stores nothing.

#include "tests/support/fake_gateway.h"
#include "tests/support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo::test;

namespace {

// Each test gets a new temporary folder containing an empty "program" folder, a CA file for the
// fake gateway, and v.tsv with the PIT-37 values. Every test therefore starts with no stored
// records.
class EdekBazaTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath("program");
        QDir().mkpath(program);
        // The CA file is what lets the tool accept the fake gateway's certificate. gdzie() passes
        // it with --ca-file.
        ca = gateway.writeCaFile(dir.path());
        QString v;
        // With this prefix, each appended line reads form, field name and value, separated by
        // tabs.
        const QString r = QStringLiteral("PIT-37\tkom_pit37_");
        v += r + "NIP_PESEL_podatnik\t80051712345\n" + r + "imie_podatnik\tJAN\n" + r + "nazwisko_podatnik\tKOWALSKI\n" +
             r + "data_ur_podatnik\t1980-05-17\n" + r + "urzad\tUrząd Skarbowy Warszawa-Mokotów\n" + r +
             "kraj_podatnik\tPOLSKA\n" + r + "wojew_podatnik\tMAZOWIECKIE\n" + r + "powiat_podatnik\tWARSZAWA\n" + r +
             "gmina_podatnik\tWARSZAWA\n" + r + "miasto_podatnik\tWARSZAWA\n" + r + "dom_podatnik\t12\n" + r +
             "kod_poczt_podatnik\t02515\n" + r + "doch_przych_praca\t85000\n";
        QFile f(dir.filePath("v.tsv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is flushed and closed by QFile's destructor when SetUp returns, before any test
        // reads it.
        f.write(v.toUtf8());
    }

    WynikProgramu edek(const QStringList& arguments)
    {
        return uruchomNarzedzie(QStringList{"edek"} + arguments + QStringList{"--program-dir", program});
    }
    // Only the gateway-facing subcommands (send, upo) get these options. store and list run on the
    // database alone.
    QStringList gdzie() const { return {"--gateway", gateway.endpoint().toString(), "--ca-file", ca}; }

    // A column of the stored record, read straight from the file.
    QString kolumna(const QString& nazwa, int id = 1)
    {
        QString wynik;
        {
            // The inner scope destroys the QSqlDatabase and QSqlQuery before removeDatabase.
            // Otherwise Qt warns that the named connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "edek_baza_tool_test");
            db.setDatabaseName(QDir(program).filePath("Dane.db"));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            q.prepare("SELECT " + nazwa + " FROM E_DEKLARACJA WHERE ID = ?");
            q.addBindValue(id);
            if (q.exec() && q.next())
                wynik = q.value(0).toString();
        }
        QSqlDatabase::removeDatabase("edek_baza_tool_test");
        return wynik;
    }

    FakeGateway gateway;
    QTemporaryDir dir;
    QString program;
    QString ca;
};

TEST_F(EdekBazaTool, a_stored_pit37_is_authorised_by_amount_sent_and_its_receipt_fetched)
{
    const WynikProgramu zapis = edek({"store", "--form", "PIT-37", "--input", dir.filePath("v.tsv")});
    ASSERT_EQ(zapis.kod, 0) << zapis.bledy.toStdString();
    // The first store adds record 1. Storing the same form again edits that record rather than
    // adding record 2.
    EXPECT_EQ(zapis.wyjscie, "EDEK\t1\tADD\n");
    const WynikProgramu ponownie = edek({"store", "--form", "PIT-37", "--input", dir.filePath("v.tsv")});
    EXPECT_EQ(ponownie.wyjscie, "EDEK\t1\tEDIT\n") << ponownie.bledy.toStdString();
    const QString tresc = kolumna("TRESC_PODPISANA");
    // The office name from the values appears in the stored XML as a KodUrzedu element.
    ASSERT_TRUE(tresc.contains("<KodUrzedu>1433</KodUrzedu>"));

    // Without --yes the questions refuse.
    const WynikProgramu bezTak = edek(QStringList{"send", "--id", "1", "--amount", "81000.5"} + gdzie());
    EXPECT_EQ(bezTak.kod, 1);
    EXPECT_TRUE(bezTak.bledy.contains("--yes")) << bezTak.bledy.toStdString();
    EXPECT_TRUE(gateway.calls().empty());

    gateway.script(GatewayReply::response(QStringLiteral("REF-1"), 300, QStringLiteral("Brak dokumentu")));
    // --test marks the record as a test send. The amount 81000.5 must appear with two decimals, as
    // 81000.50.
    const WynikProgramu w = edek(QStringList{"send", "--id", "1", "--amount", "81000.5", "--yes", "--test"} + gdzie());
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const std::vector<GatewayCall> calls = gateway.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "sendUnsignDocument");
    // The splice: the fixed declaration, the stored root up to its closing
    // tag, the authorising element, the closing tag.
    const QByteArray wyslany = calls[0].document;
    // korzen drops the stored XML declaration. przed stops before the last closing tag, so the
    // authorising element can be spliced in there.
    const QString korzen = tresc.mid(tresc.indexOf("<Deklaracja"));
    const QString przed = korzen.left(korzen.lastIndexOf("</Deklaracja>"));
    ASSERT_TRUE(wyslany.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>" + przed.toUtf8()));
    // 55 is the length of the fixed declaration string above. Skipping it and przed leaves reszta
    // starting at the authorising element.
    const QByteArray reszta = wyslany.mid(55 + przed.toUtf8().size());
    EXPECT_TRUE(reszta.startsWith("<podp:DaneAutoryzujace ")) << reszta.toStdString();
    EXPECT_TRUE(reszta.contains("<podp:Kwota>81000.50</podp:Kwota>"));
    EXPECT_TRUE(reszta.endsWith("</podp:DaneAutoryzujace></Deklaracja>"));
    // 13 is the length of "</Deklaracja>". DANE_AUT holds the authorising element alone, without
    // the root's closing tag.
    EXPECT_EQ(kolumna("DANE_AUT").toUtf8(), reszta.left(reszta.size() - 13));
    // Stored: the number, the time, the test flag; the receipt at once.
    EXPECT_EQ(calls[1].operation, "requestUPO");
    EXPECT_EQ(calls[1].refId, "REF-1");
    EXPECT_EQ(kolumna("NR_REF"), "REF-1");
    // The send time is stored as day-month-year and hour:minute, for example "05-03-2026 14:07".
    EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d$").match(kolumna("DATA_WYS")).hasMatch())
        << kolumna("DATA_WYS").toStdString();
    // This send used --test. The send in the second test has no --test and stores 0.
    EXPECT_EQ(kolumna("CZY_TESTOWY"), "1");
    EXPECT_TRUE(w.wyjscie.contains("NR_REF\tREF-1\n"));
    EXPECT_TRUE(w.wyjscie.contains("UPO_JEST\tJEST\n")) << w.wyjscie.toStdString();
    EXPECT_FALSE(kolumna("NR_REF_UPO").isEmpty());

    const WynikProgramu lista = edek({"list"});
    const QStringList pola = lista.wyjscie.trimmed().split('\t');
    // Each record is one line of nine tab-separated fields. Fields 3, 5 and 6 are not checked
    // here.
    ASSERT_EQ(pola.size(), 9) << lista.wyjscie.toStdString();
    EXPECT_EQ(pola[0], "1");
    EXPECT_EQ(pola[1], "PIT-37");
    // The description is surname, first name and identifier, and a test send is marked "(test)".
    EXPECT_EQ(pola[2], "KOWALSKI JAN - 80051712345 (test)");
    EXPECT_EQ(pola[4], "REF-1");
    EXPECT_EQ(pola[7], "JEST");
    EXPECT_EQ(pola[8], "1");

    // Sent and received: a second send is refused, the receipt answers.
    const WynikProgramu drugi = edek(QStringList{"send", "--id", "1", "--amount", "1", "--yes"} + gdzie());
    EXPECT_EQ(drugi.kod, 1);
    EXPECT_TRUE(drugi.bledy.contains("Wybrana deklaracja była już wysłana")) << drugi.bledy.toStdString();
    EXPECT_EQ(gateway.calls().size(), 2u);
}

TEST_F(EdekBazaTool, a_failed_call_stores_nothing_and_a_status_is_stored_with_its_explanation)
{
    ASSERT_EQ(edek({"store", "--form", "PIT-37", "--input", dir.filePath("v.tsv")}).kod, 0);
    // A gateway failure exits 2. Neither a reference nor a send time is stored, so the record can
    // still be sent.
    gateway.script(GatewayReply::of(GatewayReply::Kind::Http500));
    const WynikProgramu blad = edek(QStringList{"send", "--id", "1", "--amount", "100", "--yes"} + gdzie());
    EXPECT_EQ(blad.kod, 2);
    EXPECT_EQ(kolumna("NR_REF"), "");
    EXPECT_EQ(kolumna("DATA_WYS"), "");

    // Two replies are scripted: the send gets REF-2 with status 301, and the next call gets status
    // 414 without a reference. The record keeps the last status, 414.
    gateway.script(GatewayReply::response(QStringLiteral("REF-2"), 301, QStringLiteral("W trakcie")));
    gateway.script(GatewayReply::response(std::nullopt, 414, QStringLiteral("Niezgodna kwota")));
    ASSERT_EQ(edek(QStringList{"send", "--id", "1", "--amount", "100", "--yes"} + gdzie()).kod, 0);
    EXPECT_EQ(kolumna("KOD_BLEDU"), "414");
    // No --test was given, so the record is stored as a real send.
    EXPECT_EQ(kolumna("CZY_TESTOWY"), "0");

    gateway.script(GatewayReply::response(std::nullopt, 301, QStringLiteral("W trakcie")));
    const WynikProgramu upo = edek(QStringList{"upo", "--id", "1"} + gdzie());
    EXPECT_EQ(upo.kod, 0) << upo.bledy.toStdString();
    // The printed and stored status is the gateway's 301. TEKST is the tool's own explanation of
    // that code, not the gateway's text "W trakcie".
    EXPECT_TRUE(upo.wyjscie.startsWith("KOD_BLEDU\t301\n")) << upo.wyjscie.toStdString();
    EXPECT_TRUE(upo.wyjscie.contains("TEKST\tDokument jest w trakcie przetwarzania")) << upo.wyjscie.toStdString();
    EXPECT_EQ(kolumna("KOD_BLEDU"), "301");
}

} // namespace
