// `davevo-tool calc --check` on a joint PIT-36 with a PIT/PM and the spouse's
// PIT/ZG: one line per message in order, the summary last, exit 1 on errors.

#include "tests/support/fake_services.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Attachments beside the complete joint PIT-36 of the checker's test data.
const char* const Zalaczniki = R"(PIT/PM	kom_pitPM_kraj_1	NIEMCY
PIT/PM	kom_pitPM_rodzaj_skladnika_majatku_1	Udziały
PIT/PM	kom_pitPM_data_przeniesienia_1	2022-12-31
PIT/PM	kom_pitPM_wartrosc_rynkowa_1	10000
PIT/ZG:M	kom_pitZG_NIP_PESEL_podatnik	02070803628
PIT/ZG:M	kom_pitZG_nazwisko_podatnik	Kowalska
PIT/ZG:M	kom_pitZG_imie_podatnik	Anna
PIT/ZG:M	kom_pitZG_data_ur_podatnik	1944-05-14
)";

TEST(CalcCheckTool, Pit36MessagesOneLineEachAndExitOneOnErrors)
{
    davevo::test::TempProgramFolder folder;
    QFile zalaczniki(folder.file(QStringLiteral("zalaczniki.tsv")));
    ASSERT_TRUE(zalaczniki.open(QIODevice::WriteOnly));
    zalaczniki.write(Zalaczniki);
    zalaczniki.close();

    QProcess p;
    p.start(QStringLiteral(DAVEVO_BINARY_DIR "/bin/davevo-tool"),
            {"calc", "--form", "PIT-36", "--spouse", "--attach", "PIT/PM", "--attach", "PIT/ZG:M", "--input",
             QStringLiteral(DAVEVO_SOURCE_DIR "/tests/checker/data/pit36_malzonkowie.values.tsv"), "--input",
             zalaczniki.fileName(), "--check", "--program-dir", folder.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1) << p.readAllStandardError().toStdString();
    // The return's own notices (employment costs, no advances) are suppressed by the attachments' errors.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()),
              QString::fromUtf8("Error\tPIT/PM poz. 12\tData nie może być wcześniejsza niż: 2023-01-01\n"
                                "Error\tPIT/ZG (M) poz. 7\tPole nie może być puste\n"
                                "Error\t\tW ZESTAWIE DEKLARACJI POJAWIŁY SIĘ BŁĘDY! KLIKNIJ NA JEDEN Z NICH ABY "
                                "PRZEJŚĆ DO KOMÓRKI WYMAGAJĄCEJ POPRAWY\n"));
}

} // namespace
