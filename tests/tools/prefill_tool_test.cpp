// davevo-tool prefill: the keys of both parties' runs printed, the saved set
// holding every printed key and value, the ticked returns, and a failed run
// that prints and saves nothing.

#include "data/kreator_dane.h"
#include "data/pfr_klucze.h"
#include "platform/text/date_text.h"
#include "tests/data/pfr_fixture.h"
#include "tests/support/fake_services.h"
#include "tests/support/tool_run.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// Fixture whose folder receives the input JSON files and the saved set; each test starts with an
// empty folder.
class PrefillTool : public ::testing::Test {
protected:
    // Writes the text as UTF-8 into the folder and returns its path; a failed open is recorded as
    // a test failure, but the path is still returned.
    QString plik(const QString& nazwa, const QString& tresc)
    {
        const QString sciezka = folder.filePath(nazwa);
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc.toUtf8());
        return sciezka;
    }
    // KEY -> VALUE of the printed lines, in order.
    static QList<QPair<QString, QString>> linie(const QString& wyjscie)
    {
        QList<QPair<QString, QString>> l;
        for (const QString& linia : wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // E.g. "pfr_CzyPodatnik\t1" gives tab 15, key "pfr_CzyPodatnik" and value "1". A line
            // with no tab gives -1, and left(-1) and mid(0) both return the whole line, as key and
            // as value.
            const int tab = linia.indexOf(QLatin1Char('\t'));
            l.append({linia.left(tab), linia.mid(tab + 1)});
        }
        return l;
    }

    QTemporaryDir folder;
};

TEST_F(PrefillTool, BothPartiesArePrintedAndSavedAlike)
{
    // The spouse's person record, used in the spouse's PIT-37; its first name is expected back as
    // mal_Imie1.
    PfrOsoba malzonka;
    malzonka.pesel = QStringLiteral("82010112345");
    malzonka.imie = QStringLiteral("Anna");
    const QString podatnik = plik(QStringLiteral("pod.json"), pfrOdpowiedzPodatnika());
    // The spouse's response has a PIT-37 with one row whose last field is "6", which the expected
    // keys count as one child with "6" in pfr_mal_dziecko1_miechy. It also has a PIT-40A with P_36
    // 99.9.
    const QString malzonek = plik(
        QStringLiteral("mal.json"),
        pfrOdpowiedz({pfrElement(QStringLiteral("PIT37"),
                                 pfrZeznanie(QStringLiteral("PIT-37"), malzonka,
                                             {{QStringLiteral("15321012345"), QString(), QString(), QString(),
                                               QStringLiteral("6")}})),
                      pfrElement(QStringLiteral("PIT40A"), pfrInformacja(QStringLiteral("PIT-40A"),
                                                                         {{QStringLiteral("P_36"), QStringLiteral("99.9")}}))}));
    // Not created here; the tool itself must write this file.
    const QString zestaw = folder.filePath(QStringLiteral("zestaw.xml"));
    const WynikProgramu w = uruchomNarzedzie({QStringLiteral("prefill"), podatnik, QStringLiteral("--spouse"), malzonek,
                                              QStringLiteral("--save"), zestaw});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const QList<QPair<QString, QString>> l = linie(w.wyjscie);
    QMap<QString, QString> mapa;
    // A key printed twice fails here, so each key maps to one value when the saved set is compared
    // below.
    for (const auto& [k, v] : l) {
        EXPECT_FALSE(mapa.contains(k)) << "printed twice: " << k.toStdString();
        mapa.insert(k, v);
    }
    // Only these keys are checked by value; every printed key is compared with the saved set
    // further down.
    const std::pair<const char*, const char*> oczekiwane[] = {
        {"pfr_pod_PIT37", "1"},         {"pfr_pod_PIT38", "1"},          {"pfr_CzyPodatnik", "1"},
        {"pfr_CzyMalzonek", "1"},       {"malzonek_wybr", "1"},          {"pfr_pod_pit11_ile", "2"},
        {"pfr_PIT11_pod_0_P_29", "52000.1"}, {"pfr_PIT11_pod_1_P_29", "8000"}, {"pfr_PIT11_pod_0_P_118", "0"},
        {"pfr_PIT8C_pod_0_P_23", "150.75"}, {"pfr_mal_pit11A_40A_ile", "1"}, {"pfr_PIT11A_40A_mal_0_rodzaj", "PIT40A"},
        {"pfr_PIT11A_40A_mal_0_P_36", "99.9"}, {"pfr_ile_dzieci", "1"},   {"pfr_mal_dziecko1_miechy", "6"},
        {"pod_PESEL_NIP", "80051412345"}, {"mal_Imie1", "Anna"},         {"pod_dataur", "1980-05-14"},
        {"rok_deklaracyjny", "2025"},
    };
    // value() returns an empty string for an absent key, so a key that was not printed fails the
    // comparison instead of being skipped.
    for (const auto& [k, v] : oczekiwane)
        EXPECT_EQ(mapa.value(QString::fromLatin1(k)), QString::fromUtf8(v)) << k;

    // The saved set's global node holds every printed value.
    TKreatorDane dane;
    // ASSERT ends the test when the file does not load, so the loop below never reads a set that
    // failed to load.
    ASSERT_TRUE(dane.ImportDataFromFile(zestaw)) << dane.lastError().toStdString();
    EXPECT_EQ(dane.Metoda(), kmKreator);
    TKreatorDaneNode& g = dane.Globalne();
    // Saved values are read back as strings and brought to the printed form. "true"/"false" become
    // "1"/"0", and keys ending in dataur, which are stored as a day count, become yyyy-MM-dd, so
    // pod_dataur compares as "1980-05-14".
    for (const auto& [k, v] : l) {
        QString zapisane = g.GetWartoscAsString(k);
        if (zapisane == QLatin1String("true") || zapisane == QLatin1String("false"))
            zapisane = g.GetWartoscAsBoolean(k) ? QStringLiteral("1") : QStringLiteral("0");
        else if (k.endsWith(QLatin1String("dataur")))
            zapisane = dateFromDayCount(g.GetWartoscAsDate(k)).toString(QStringLiteral("yyyy-MM-dd"));
        EXPECT_EQ(zapisane, v) << k.toStdString();
    }
}

TEST_F(PrefillTool, TickedReturnsAndFailedRuns)
{
    const QString podatnik = plik(QStringLiteral("pod.json"), pfrOdpowiedzPodatnika());
    // Ticking only PIT-38 leaves no PIT-11 rows (count 0, no pfr_PIT11_pod_0 keys) and one PIT-8C.
    WynikProgramu w = uruchomNarzedzie({QStringLiteral("prefill"), podatnik, QStringLiteral("--pick"), QStringLiteral("PIT-38")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // The newlines on both sides make each search match a whole line other than the first, not a
    // longer key ending in the same characters.
    EXPECT_TRUE(w.wyjscie.contains(QStringLiteral("\npfr_pod_pit11_ile\t0\n")));
    EXPECT_TRUE(w.wyjscie.contains(QStringLiteral("\npfr_pod_pit8C_ile\t1\n")));
    EXPECT_FALSE(w.wyjscie.contains(QStringLiteral("pfr_PIT11_pod_0")));

    // A response whose PIT-11 has "x" as P_29; it is used both as the taxpayer's file and as the
    // spouse's file.
    const QString zepsuty = plik(
        QStringLiteral("zly.json"),
        pfrOdpowiedz({pfrElement(QStringLiteral("PIT37"), pfrZeznanie(QStringLiteral("PIT-37"), PfrOsoba())),
                      pfrElement(QStringLiteral("PIT11"), pfrInformacja(QStringLiteral("PIT-11"),
                                                                        {{QStringLiteral("P_29"), QStringLiteral("x")}}))}));
    const QString zestaw = folder.filePath(QStringLiteral("zestaw.xml"));
    // Each case must exit 2, print nothing on standard output, name its error on standard error
    // and leave no file at zestaw. Cases without --save check the same path, so they pass only if
    // no earlier run created it.
    const struct Przypadek {
        QStringList argumenty;
        const char* blad;
    } przypadki[] = {
        {{QStringLiteral("prefill"), zepsuty, QStringLiteral("--save"), zestaw}, "Błąd wczytania danych XML"},
        {{QStringLiteral("prefill"), podatnik, QStringLiteral("--spouse"), zepsuty, QStringLiteral("--save"), zestaw},
         "Błąd wczytania danych XML"},
        {{QStringLiteral("prefill"), plik(QStringLiteral("obiekt.json"), QStringLiteral("{}")), QStringLiteral("--save"),
          zestaw},
         "Błąd danych: odpowiedź nie jest tablicą JSON"},
        {{QStringLiteral("prefill"), folder.filePath(QStringLiteral("brak.json"))}, "Nie można odczytać pliku"},
        {{QStringLiteral("prefill"), podatnik, QStringLiteral("--pick"), QStringLiteral("PIT-28")}, "no return to tick"},
    };
    for (const Przypadek& p : przypadki) {
        w = uruchomNarzedzie(p.argumenty);
        EXPECT_EQ(w.kod, 2) << p.blad;
        EXPECT_TRUE(w.wyjscie.isEmpty()) << p.blad;
        EXPECT_TRUE(w.bledy.contains(QString::fromUtf8(p.blad))) << w.bledy.toStdString();
        EXPECT_FALSE(QFile::exists(zestaw)) << p.blad;
    }
}

} // namespace
