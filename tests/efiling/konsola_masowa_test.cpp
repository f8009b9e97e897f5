// The bulk windows' console: lines keep their kinds and colours, logged lines
// reach the INI log under "time#action key", a repeated key replaces the entry.

#include "efiling/konsola_masowa.h"
#include "platform/ini/ini_file.h"
#include "tests/support/fake_services.h"

#include <QFile>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

TEST(KonsolaMasowa, logged_lines_reach_the_log_under_time_and_action_key)
{
    FakeServices services;
    TempProgramFolder folder;
    // The first two entries draw 123 in the same minute and share a key. After the clock moves one
    // minute, 7 gives a new key.
    services.random.values = {123, 123, 7};
    ListaLiniiKonsoli lista;
    Konsola konsola(lista, LogKonsoli(QStringLiteral("edekSendLogFile.ini"), QStringLiteral("net")));

    // A line added only to the console appears in the list but never in the log.
    konsola.DopiszDoKonsoli(QStringLiteral("USUWANIE:"), LiniaStartu);
    konsola.DopiszDoKonsoliILogu(QStringLiteral("pierwsza"), LiniaBledu, "pobierzUpo_" + LosowyNumerAkcji());
    // Same minute, same random number: the later line replaces the entry.
    konsola.DopiszDoKonsoliILogu(QStringLiteral("druga"), LiniaZwykla, "pobierzUpo_" + LosowyNumerAkcji());
    services.clock.current = services.clock.current.addSecs(60);
    konsola.DopiszDoKonsoliILogu(QStringLiteral("trzecia"), LiniaSukcesu, "pobierzUpo_" + LosowyNumerAkcji());

    // The console list keeps every line in order with its kind, even the one whose log entry was
    // replaced.
    EXPECT_EQ(lista.linie, (std::vector<LiniaKonsoli>{{LiniaStartu, "USUWANIE:"},
                                                       {LiniaBledu, "pierwsza"},
                                                       {LiniaZwykla, "druga"},
                                                       {LiniaSukcesu, "trzecia"}}));
    IniFile log(folder.file("edekSendLogFile.ini"));
    // Keys come in file order, and the replaced key keeps its place while taking the later text.
    EXPECT_EQ(log.readSection("net"), (QStringList{"2026-03-05 10:15#pobierzUpo_123", "2026-03-05 10:16#pobierzUpo_7"}));
    EXPECT_EQ(log.readString("net", "2026-03-05 10:15#pobierzUpo_123"), "druga");
    QFile plik(folder.file("edekSendLogFile.ini"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // The file holds CRLF line ends, the section header once, and no blank lines.
    EXPECT_EQ(plik.readAll(), "[net]\r\n2026-03-05 10:15#pobierzUpo_123=druga\r\n2026-03-05 10:16#pobierzUpo_7=trzecia\r\n");
}

// The log adds each entry to the end of the file it wrote last; a file
// changed by someone else meanwhile is read afresh, so the entry still goes
// into its section and a repeated key still replaces its line.
TEST(KonsolaMasowa, the_log_file_stays_whole_when_changed_between_entries)
{
    FakeServices services;
    TempProgramFolder folder;
    const QString sciezka = folder.file("edekImportLogFile.ini");
    const auto tresc = [&] {
        QFile plik(sciezka);
        return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("<brak>");
    };
    {
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        // With no line end after the last line, the log must add CRLF before its own entry or the
        // two would merge.
        plik.write("[import]\r\nstary=z"); // no line end after the last line
    }
    const LogKonsoli log(QStringLiteral("edekImportLogFile.ini"), QStringLiteral("import"));
    // A copy of the log writes to the same file, and its entry follows the original's without
    // losing either.
    const LogKonsoli kopia = log;
    log.ZapiszWpisLogu("1", QStringLiteral("a"));
    kopia.ZapiszWpisLogu("2", QStringLiteral("b"));
    EXPECT_EQ(tresc(), "[import]\r\nstary=z\r\n2026-03-05 10:15#1=a\r\n2026-03-05 10:15#2=b\r\n");

    // Another writer adds a section meanwhile. The log then reads the file afresh: entry 3 still
    // lands in [import] before [inne], and key 1 is rewritten in its old place.
    IniFile(sciezka).writeString("inne", "x", "1");
    log.ZapiszWpisLogu("3", QStringLiteral("c"));
    log.ZapiszWpisLogu("1", QStringLiteral("żółć"));
    EXPECT_EQ(tresc(), "[import]\r\nstary=z\r\n2026-03-05 10:15#1=\xBF\xF3\xB3\xE6\r\n2026-03-05 10:15#2=b\r\n"
                       "2026-03-05 10:15#3=c\r\n[inne]\r\nx=1\r\n");

    // After the file is removed the log creates it again with only its section header and the new
    // entries.
    QFile::remove(sciezka);
    log.ZapiszWpisLogu("4", QStringLiteral("d"));
    log.ZapiszWpisLogu("5", QStringLiteral("e"));
    EXPECT_EQ(tresc(), "[import]\r\n2026-03-05 10:15#4=d\r\n2026-03-05 10:15#5=e\r\n");
}

TEST(KonsolaMasowa, the_text_box_keeps_each_line_with_its_kind_colour_and_height)
{
    FakeServices services;
    TRichKonsola konsola;
    int sygnaly = 0;
    // The counter checks that the signal fires once for each added line, the empty one included.
    QObject::connect(&konsola, &TRichKonsola::dopisano, [&] { ++sygnaly; });
    EXPECT_TRUE(konsola.linie().empty());
    konsola.DopiszDoKonsoli(QStringLiteral("Wysyłanie"), LiniaStartu);
    konsola.DopiszDoKonsoli(QString(), LiniaZwykla);
    konsola.DopiszDoKonsoli(QStringLiteral("Udane"), LiniaSukcesu);
    konsola.DopiszDoKonsoli(QStringLiteral("Błąd"), LiniaBledu);

    EXPECT_EQ(konsola.linie(), (std::vector<LiniaKonsoli>{
                                   {LiniaStartu, "Wysyłanie"}, {LiniaZwykla, ""}, {LiniaSukcesu, "Udane"}, {LiniaBledu, "Błąd"}}));
    // Lines are joined with single newlines and no trailing one, and the empty line shows as an
    // empty paragraph.
    EXPECT_EQ(konsola.toPlainText(), "Wysyłanie\n\nUdane\nBłąd");
    EXPECT_EQ(sygnaly, 4);
    struct Oczekiwane { int blok; QColor kolor; qreal wysokosc; };
    // Start lines are blue at 12 points, success dark green and errors red at 10. The empty line
    // has no text fragment to check.
    for (const Oczekiwane& o : {Oczekiwane{0, Qt::blue, 12}, {2, Qt::darkGreen, 10}, {3, Qt::red, 10}}) {
        QTextBlock blok = konsola.document()->findBlockByNumber(o.blok);
        QTextCharFormat f = blok.begin().fragment().charFormat();
        EXPECT_EQ(f.foreground().color(), o.kolor) << o.blok;
        EXPECT_EQ(f.fontPointSize(), o.wysokosc) << o.blok;
    }
    // Clearing the box empties the kept lines too, so a later line starts a fresh text with
    // nothing before it.
    konsola.clear();
    EXPECT_TRUE(konsola.linie().empty()) << "an emptied console holds no lines";
    konsola.DopiszDoKonsoli(QStringLiteral("znowu"), LiniaZwykla);
    EXPECT_EQ(konsola.toPlainText(), "znowu");
}

} // namespace
