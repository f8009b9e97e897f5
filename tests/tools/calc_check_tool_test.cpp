// `davevo-tool calc --check` on a joint PIT-36 with a PIT/PM and the spouse's
// PIT/ZG: one line per message in order, the summary last, exit 1 on errors;
// every stand-alone form kind is checked by its own rules, and a form with
// notices only exits 0.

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

// The joint return is named with --spouse, and its two attachments with --attach. The return's
// values come from the checker's data file and the attachment values from the temporary TSV, each
// passed as its own --input.
TEST(CalcCheckTool, Pit36MessagesOneLineEachAndExitOneOnErrors)
{
    davevo::test::TempProgramFolder folder;
    // Each row is form, field and value separated by tabs. The file sits in the same temporary
    // folder that --program-dir points at.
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
    // stderr is shown only on failure, to explain a wrong exit code.
    EXPECT_EQ(p.exitCode(), 1) << p.readAllStandardError().toStdString();
    // The return's own notices (employment costs, no advances) are suppressed by the attachments' errors.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()),
              QString::fromUtf8("Error\tPIT/PM poz. 12\tData nie może być wcześniejsza niż: 2023-01-01\n"
                                "Error\tPIT/ZG (M) poz. 7\tPole nie może być puste\n"
                                "Error\t\tW ZESTAWIE DEKLARACJI POJAWIŁY SIĘ BŁĘDY! KLIKNIJ NA JEDEN Z NICH ABY "
                                "PRZEJŚĆ DO KOMÓRKI WYMAGAJĄCEJ POPRAWY\n"));
}

// Runs the tool on a new set of one form, with its values; stdout and the exit code.
std::pair<QString, int> sprawdzFormularz(const davevo::test::TempProgramFolder& folder, const QString& rodzaj,
                                         const QByteArray& wartosci = {})
{
    // Every call starts a new set holding only this form. With no values, no --input is passed, so
    // the form is checked empty.
    QStringList argumenty{"calc", "--form", rodzaj, "--check", "--program-dir", folder.path()};
    if (!wartosci.isEmpty()) {
        // Every call reuses wartosci.tsv. WriteOnly truncates it, so no earlier form's values
        // carry over.
        QFile plik(folder.file(QStringLiteral("wartosci.tsv")));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void, and this one returns a pair.
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(wartosci);
        plik.close();
        argumenty << "--input" << plik.fileName();
    }
    QProcess p;
    p.start(QStringLiteral(DAVEVO_BINARY_DIR "/bin/davevo-tool"), argumenty);
    // A timeout is recorded as a failure, but whatever output was read is still returned.
    EXPECT_TRUE(p.waitForFinished(60000));
    return {QString::fromUtf8(p.readAllStandardOutput()), p.exitCode()};
}

// The check covers only the first message and the closing summary of each kind, not the full list.
// Both prove that the form's own rules ran.
TEST(CalcCheckTool, EveryStandAloneFormIsCheckedByItsOwnRules)
{
    davevo::test::TempProgramFolder folder;
    // The first message of an empty form of each kind.
    const std::pair<const char*, const char*> pierwsze[] = {
        {"PIT-36L", "PIT-36L poz. 1\tPole nie może być puste"},
        {"PIT-36LS", "PIT-36LS poz. 1\tPole nie może być puste"},
        {"PIT-38", "PIT-38 poz. 1\tPole nie może być puste"},
        {"PIT-39", "PIT-39 poz. 1\tPole nie może być puste"},
        {"PIT-28", "PIT-28 poz. 1\tPole nie może być puste"},
        {"PIT-28S", "PIT-28S poz. 1\tPole nie może być puste"},
        {"PIT-16A", "PIT-16A poz. 1\tPole nie może być puste"},
        {"PIT-19A", "PIT-19A poz. 1\tPole nie może być puste"},
        {"DSF-1", "DSF-1 poz. 1\tPole nie może być puste"},
        {"PIT-OP", "PIT-OP poz. 1\tPole nie może być puste"},
        {"PIT-DZ", "PIT-DZ poz. 1\tPole nie może być puste"},
        {"PIT-CSR", "PIT-CSR poz. 1\tPole nie może być puste"},
        {"PIT-CSRS", "PIT-CSRS poz. 1\tPole nie może być puste"},
        {"PIT-RB", "PIT-RB poz. 1\tPole nie może być puste"},
        {"PIT-RBS", "PIT-RBS poz. 1\tPole nie może być puste"},
        {"NIP-7", "NIP-7 poz. 4\tWybierz przynajmniej jeden status ewidencyjny"},
        {"ZAP-3", "ZAP-3 poz. 4\tPole nie może być puste"},
        {"PIT-11", "PIT-11 poz. 1\tPole nie może być puste"},
        {"PIT-4R", "PIT-4R poz. 1\tPole nie może być puste"},
        {"PIT-8AR", "PIT-8AR poz. 1\tPole nie może być puste"},
        {"IFT-1", "IFT-1 poz. 4\tData nie może być wcześniejsza niż: 2025-01-01"},
        {"IFT-1R", "IFT-1R poz. 4\tData nie może być wcześniejsza niż: 2025-01-01"},
    };
    // One program folder serves every kind. Each run makes a fresh one-form set, so the kinds do
    // not affect each other.
    for (const auto& [rodzaj, pierwszy] : pierwsze) {
        const auto [wyjscie, kod] = sprawdzFormularz(folder, QString::fromLatin1(rodzaj));
        EXPECT_EQ(kod, 1) << rodzaj;
        // section(..., 0, 0) is the text before the first newline. For "NIP-7", for example, it
        // must equal "Error\tNIP-7 poz. 4\tWybierz przynajmniej jeden status ewidencyjny".
        EXPECT_EQ(wyjscie.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Error\t") + QString::fromUtf8(pierwszy));
        // The summary line comes last, as in the PIT-36 case. Its error wording is what ties the
        // exit code 1 to errors being present.
        EXPECT_TRUE(wyjscie.endsWith(QString::fromUtf8("W ZESTAWIE DEKLARACJI POJAWIŁY SIĘ BŁĘDY! KLIKNIJ NA JEDEN Z NICH "
                                                        "ABY PRZEJŚĆ DO KOMÓRKI WYMAGAJĄCEJ POPRAWY\n")))
            << rodzaj;
    }
}

// With only Info messages the exit code is 0. The summary is then the Info variant, with an empty
// location column between the two tabs.
TEST(CalcCheckTool, Pit11WithANoticeOnlyExitsZero)
{
    davevo::test::TempProgramFolder folder;
    const auto [wyjscie, kod] = sprawdzFormularz(folder, QStringLiteral("PIT-11"), R"(PIT-11	kom_pit11_nip	5260250274
PIT-11	kom_pit11_nr_informacji	1
PIT-11	kom_pit11_urzad	Urząd Skarbowy Warszawa-Bielany
PIT-11	kom_pit11_nazwa	Spółka A
PIT-11	kom_pit11_nip_pesel_podatnik	44051401359
PIT-11	kom_pit11_zal_pitr2	1
PIT-11	kom_pit11_przy_praca1	1000
)");
    EXPECT_EQ(kod, 0);
    // Each line has the form kind, location and text. Here the location names two positions at
    // once ("poz. 29 i 33").
    EXPECT_EQ(wyjscie, QString::fromUtf8("Info\tPIT-11 poz. 29 i 33\tPole przychód lub zaliczka jest puste. Upewnij się, że "
                                         "wprowadziłeś wszystkie niezbędne kwoty.\n"
                                         "Info\t\tW ZESTAWIE DEKLARACJI POJAWIŁY SIĘ POZYCJE INFORMACYJNE, KTÓRE ZALECAMY "
                                         "SKONTROLOWAĆ\n"));
}

} // namespace
