// A set saved by `davevo-tool calc --save` opens in the program with the same
// forms: its form choice is answered as its report list stands, so the
// wizard window (as `wizard --data` drives it) prints what `calc --set`
// prints.

#include "data/kreator_dane.h"
#include "tests/support/fake_services.h"
#include "tests/support/tool_run.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;

TEST(CalcSaveWizard, TheSavedChoiceOpensTheSameFormsInTheWizardWindow)
{
    test::TempProgramFolder program;
    QTemporaryDir dir;
    QFile wartosci(dir.filePath(QStringLiteral("v.tsv")));
    ASSERT_TRUE(wartosci.open(QIODevice::WriteOnly));
    wartosci.write("PIT-37\tkom_pit37_doch_przych_praca\t100000\nPIT-37\tkom_pit37_doch_koszt_praca\t3000\n"
                   "PIT/O:1\tkom_pitO_pesel_dziecko1\t44051401458\n");
    wartosci.close();
    const QString zestaw = dir.filePath(QStringLiteral("zestaw.xml"));
    const QStringList opis = {QStringLiteral("--program-dir"), program.path(), QStringLiteral("--form"),
                              QStringLiteral("PIT-37"),        QStringLiteral("--attach"), QStringLiteral("PIT/O:P:0"),
                              QStringLiteral("--attach"), QStringLiteral("PIT/O:P:1")};
    const test::WynikProgramu zapis = test::uruchomNarzedzie(
        QStringList{QStringLiteral("calc")} + opis
        + QStringList{QStringLiteral("--input"), wartosci.fileName(), QStringLiteral("--save"), zestaw});
    ASSERT_EQ(zapis.kod, 0) << zapis.bledy.toStdString();

    // The choice stands in the set: PIT-37 and two copies of PIT/O.
    TKreatorDane dane;
    ASSERT_TRUE(dane.ImportDataFromFile(zestaw));
    TKreatorDaneNode& wybor = dane.GetKrok(QStringLiteral("fmKreatorKrok_WyborDeklaracji_0_0_0_"));
    EXPECT_TRUE(wybor.GetWartoscAsBoolean(QStringLiteral("cbPit37Podatnik")));
    EXPECT_TRUE(wybor.GetWartoscAsBoolean(QStringLiteral("cbZalPit37PodatnikPitO")));
    EXPECT_EQ(wybor.GetWartoscAsInteger(QStringLiteral("edZalPit37PodatnikPitO")), 2);
    EXPECT_FALSE(wybor.GetWartoscAsBoolean(QStringLiteral("cbPit36Podatnik")));

    const test::WynikProgramu calc = test::uruchomNarzedzie(QStringList{QStringLiteral("calc")} + opis
                                                            + QStringList{QStringLiteral("--set"), zestaw});
    ASSERT_EQ(calc.kod, 0) << calc.bledy.toStdString();
    const test::WynikProgramu kreator = test::uruchomNarzedzie(
        {QStringLiteral("wizard"), QStringLiteral("--program-dir"), program.path(), QStringLiteral("--data"), zestaw});
    ASSERT_EQ(kreator.kod, 0) << kreator.bledy.toStdString();
    EXPECT_TRUE(kreator.wyjscie.contains(QStringLiteral("PIT/O:1\tkom_pitO_pesel_dziecko1\t44051401458\n")));
    EXPECT_EQ(kreator.wyjscie, calc.wyjscie);
}
