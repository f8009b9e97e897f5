/*
 * Tests the factory that makes the wizard window, and the window's loading and recalculation of
 * its declaration list. The first test registers an empty creator and checks that nothing can be
 * made. It then registers one that builds a fake window writing to a shared log, and checks that
 * the window has no parent, is hidden and clears both program-wide pointers when it is destroyed.
 * The second test hooks a logging calculation class to three return kinds and checks the order in
 * which reports are reached.
 */
#include "wizard/okno_kreatora.h"

#include "data/deklaracje_lista.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "tests/wizard/fake_okno_kreatora.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Records each load and calculation as "Load <report>" or "Calc <report>", adding " cell" when a
// cell is passed; the log is mutable because the overridden methods are const.
class LoggingClass final : public TVXTCalcDataKlasa {
public:
    mutable QStringList log;
    void CalcData(TVXTReport* r, TVXTCustomCell* c) const override
    {
        log << QStringLiteral("Calc ") + r->ReportName + (c ? QStringLiteral(" cell") : QString());
    }
    void LoadData(TVXTReport* r) const override { log << QStringLiteral("Load ") + r->ReportName; }
};

} // namespace

TEST(OknoKreatora, TheFactoryMakesAWindowOnlyOnceOneIsRegistered)
{
    // An empty creator counts as no registration, so the factory hands back null.
    ZarejestrujOknoKreatora({});
    EXPECT_FALSE(CzyOknoKreatoraZarejestrowane());
    EXPECT_EQ(UtworzOknoKreatora(), nullptr);

    QStringList log;
    ZarejestrujOknoKreatora([&log] { return std::make_unique<test::FakeOknoKreatora>(log); });
    EXPECT_TRUE(CzyOknoKreatoraZarejestrowane());
    std::unique_ptr<OknoKreatora> okno = UtworzOknoKreatora();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->parent(), nullptr);
    EXPECT_FALSE(okno->isVisible());

    // The program-wide references die with the window.
    frmKreator = okno.get();
    OknoKreatoraListy = okno.get();
    okno.reset();
    EXPECT_EQ(frmKreator, nullptr);
    EXPECT_EQ(OknoKreatoraListy, nullptr);
    EXPECT_EQ(log, (QStringList{QStringLiteral("utworzono"), QStringLiteral("zwolniono")}));
    // Registration is program-wide state, so it is cleared to keep the fake window away from later
    // tests.
    ZarejestrujOknoKreatora({});
}

TEST(OknoKreatora, LoadsAndCalculatesEachMainReportThenItsAttachmentsInListOrder)
{
    LoggingClass logging;
    for (TDeklaracja kind : {dPIT37, dPITO, dPIT38})
        RejestrujKlaseObliczen(kind, &logging);
    {
        QStringList log;
        test::FakeOknoKreatora okno(log);
        okno.SetMetoda(kmAktywna);
        ASSERT_GE(okno.Deklaracje().Add(dPIT37, tpPodatnik, &okno.ekran), 0);
        ASSERT_GE(okno.Deklaracje().AddAnnex(0, dPITO, tpPodatnik, &okno.ekran, 1), 0);
        ASSERT_GE(okno.Deklaracje().Add(dPIT38, tpPodatnik, &okno.ekran), 0);
        // Adding the reports already logs calls, so the log is emptied and only the calls made
        // below are counted.
        logging.log.clear();

        // A report's own load and calculation run the calculations its cells
        // need, so only the order in which the reports are reached counts.
        auto kolejnosc = [&](const QString& rodzaj) {
            QStringList raporty;
            for (const QString& wpis : logging.log)
                if (wpis.startsWith(rodzaj) && !raporty.contains(wpis.mid(5)))
                    raporty << wpis.mid(5);
            logging.log.clear();
            return raporty;
        };
        const QStringList oczekiwane{"PIT-37", "PIT/O", "PIT-38"};
        okno.WczytajListeDeklaracji();
        EXPECT_EQ(kolejnosc(QStringLiteral("Load ")), oczekiwane);
        okno.PrzeliczListeDeklaracji();
        EXPECT_EQ(kolejnosc(QStringLiteral("Calc ")), oczekiwane);
        EXPECT_EQ(okno.Metoda(), kmAktywna);
        okno.SetCzyMasowyImport(true);
        EXPECT_TRUE(okno.Dane().CzyMasowyImport);
    }
    // The class is unregistered because the registry would otherwise keep pointing at the local
    // object destroyed when the test ends.
    for (TDeklaracja kind : {dPIT37, dPITO, dPIT38})
        RejestrujKlaseObliczen(kind, nullptr);
}
