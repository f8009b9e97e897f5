// The open-set sequence and `davevo-tool wizard` in process, with stand-in
// seed steps: a set saved and opened again prints the same cells; its steps;
// the documents that cannot be opened.

#include "wizard/narzedzie_kreatora.h"

#include "calc/rejestr_klas.h"
#include "data/okno_glowne.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/support/fake_services.h"
#include "tests/wizard/kroki_testowe.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/otwieranie_zestawu.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

class NarzedzieKreatoraTest : public ::testing::Test {
protected:
    // Registers the calculation classes and the wizard window, and clears the record of
    // first-initialised steps, so each test starts with no step counted as already initialised.
    void SetUp() override
    {
        ZarejestrujKlasyObliczen();
        ZarejestrujTfrmKreator();
        glowna::KrokiZainicjowanePierwszyRaz().clear();
    }
    // Clears the registered wizard window so that no later test sees this one's.
    void TearDown() override { ZarejestrujOknoKreatora({}); }

    // An active-forms set with those forms and a few values, saved to a file.
    QString zapiszZestaw(const QString& formy, QStringList* komorki = nullptr)
    {
        TfrmKreator okno;
        // List code reaches the window through this global, which must point at the live window
        // while the set is built.
        OknoKreatoraListy = &okno;
        okno.SetMetoda(kmAktywna);
        okno.Kroki().Start();
        okno.InicjujAktywne();
        // Moves from the taxpayer step to the form-choice step, whose text control is set next.
        okno.Kroki().Next();
        TwzfmKreatorKrok* wybor = okno.Kroki().CurrentFrame();
        wybor->K<TSCMaskEdit>(QStringLiteral("kre_WyborDeklaracji_kom_tekst"))->SetText(formy);
        // The test relies on this to build the set's reports from the typed forms. Report 0 is
        // then PIT-37, because it is the first main word.
        wybor->Przepisz();
        okno.actDalejExecute();
        TVXTReport* pit37 = okno.Deklaracje().GetReport(0);
        pit37->GetCell(QStringLiteral("kom_pit37_zwolnione_praca"))->SetAsFloat(1234.56);
        pit37->GetCell(QStringLiteral("kom_pit37_cel_1"))->SetAsBoolean(true);
        // Cell values are recalculated before the step is saved and the list is written and
        // recounted, so the snapshot and the file hold calculated values.
        pit37->CalcData(nullptr);
        okno.Kroki().CurrentFrame()->Save();
        okno.ZapiszListeDeklaracji();
        okno.PrzeliczListeDeklaracji();
        if (komorki)
            *komorki = KomorkiZestawu(okno.Deklaracje());
        const QString plik = folder.file(QStringLiteral("zestaw.xml"));
        EXPECT_TRUE(okno.Dane().ExportDataToFile(plik));
        // The pointer is reset because okno is destroyed when the function returns.
        OknoKreatoraListy = nullptr;
        return plik;
    }

    int uruchom(const QStringList& argumenty)
    {
        // Both buffers are emptied first, so each run's output stands on its own.
        wyjscie.clear();
        bledy.clear();
        QTextStream out(&wyjscie);
        QTextStream err(&bledy);
        const int kod = KomendaKreatora(argumenty, out, err);
        // Flushing moves the text buffered in the streams into wyjscie and bledy before they are
        // read.
        out.flush();
        err.flush();
        return kod;
    }

    FakeServices uslugi;
    TempProgramFolder folder;
    // The four seed frames stay registered for the whole test and are unregistered when the
    // fixture is destroyed.
    KrokiPoczatkowe seeds;
    QString wyjscie;
    QString bledy;
};

} // namespace

TEST_F(NarzedzieKreatoraTest, ASavedSetOpensWithTheSameCellsAndSavesAlike)
{
    QStringList przed;
    const QString plik = zapiszZestaw(QStringLiteral("PIT-37 PIT/O"), &przed);
    // Opening the saved file must print exactly the cell lines that were captured before saving,
    // in the same order.
    ASSERT_EQ(uruchom({QStringLiteral("--data"), plik}), 0) << bledy.toStdString();
    const QStringList po = wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(po.size(), przed.size());
    for (int i = 0; i < po.size(); ++i)
        ASSERT_EQ(po[i], przed[i]);
    // The amount 1234.56 is printed with a dot for thousands and a comma for decimals, and the
    // boolean is printed as "True".
    EXPECT_TRUE(wyjscie.contains(QRegularExpression(QStringLiteral("PIT-37\tkom_pit37_zwolnione_praca\t1.234,56\n"))));
    EXPECT_TRUE(wyjscie.contains(QStringLiteral("PIT-37\tkom_pit37_cel_1\tTrue\n")));
    EXPECT_TRUE(wyjscie.contains(QStringLiteral("PIT/O\t")));

    const QString kopia = folder.file(QStringLiteral("kopia.xml"));
    // A copy saved from the opened set must print the same output when it is opened again.
    ASSERT_EQ(uruchom({QStringLiteral("--data"), plik, QStringLiteral("--save"), kopia}), 0);
    const QString pierwsze = wyjscie;
    ASSERT_EQ(uruchom({QStringLiteral("--data"), kopia}), 0);
    EXPECT_EQ(wyjscie, pierwsze);
}

TEST_F(NarzedzieKreatoraTest, StepsAreListedWithTheirStateAndTitle)
{
    const QString plik = zapiszZestaw(QStringLiteral("PIT-37"));
    // Each line is the step's name, a tab, a state string, a tab and its title. Only two steps are
    // listed for this set.
    ASSERT_EQ(uruchom({QStringLiteral("--data"), plik, QStringLiteral("--steps")}), 0);
    // An opened set starts on its first step; every step counts as shown.
    EXPECT_EQ(wyjscie, QStringLiteral("fmKreatorKrok_WyborPodatnika_0_0_0_\t010100\tWybór podatnika\n"
                                      "fmKreatorKrok_WyborDeklaracji_0_0_0_\t010000\tWybór deklaracji\n"));
}

TEST_F(NarzedzieKreatoraTest, AnAttachmentOfALaterMainFormIsNamedAfterIt)
{
    TfrmKreator okno;
    OknoKreatoraListy = &okno;
    okno.SetMetoda(kmAktywna);
    UstawRaportyZestawu(okno, QStringLiteral("PIT-37 PIT/O PIT-38:M PIT/ZG:M:1"));
    const QStringList linie = KomorkiZestawu(okno.Deklaracje());
    EXPECT_FALSE(linie.filter(QRegularExpression(QStringLiteral("^PIT/O\\t"))).isEmpty());
    // The attachment's line starts with its own main form, "PIT-38:M", then '>' and the attachment
    // with its person and number.
    EXPECT_FALSE(linie.filter(QRegularExpression(QStringLiteral("^PIT-38:M>PIT/ZG:M:1\\t"))).isEmpty());
    OknoKreatoraListy = nullptr;
}

TEST_F(NarzedzieKreatoraTest, DocumentsThatCannotBeOpenedExitTwoWithNothingPrinted)
{
    const QString zly = folder.file(QStringLiteral("zly.xml"));
    QFile f(zly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The document is cut off after its opening tags, so it cannot be read. It must exit with 2,
    // print nothing to the output and report an error.
    f.write("<C_XMLKreatorDeklaracji C_XMLMetoda=\"2\"><C_XMLKroki>");
    f.close();
    EXPECT_EQ(uruchom({QStringLiteral("--data"), zly}), 2);
    EXPECT_TRUE(wyjscie.isEmpty());
    EXPECT_FALSE(bledy.isEmpty());

    const QString dobry = zapiszZestaw(QStringLiteral("PIT-37"));
    QFile d(dobry);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    QString tekst = QString::fromUtf8(d.readAll());
    d.close();
    auto zapisz = [&](const QString& t) {
        QFile p(zly);
        EXPECT_TRUE(p.open(QIODevice::WriteOnly | QIODevice::Truncate));
        p.write(t.toUtf8());
    };
    // The same valid set is then broken one way at a time: an unknown method value, an unknown
    // step frame (which the error text must name), a missing file, and --data given with no path.
    // Each must exit with 2.
    zapisz(QString(tekst).replace(QStringLiteral("C_XMLMetoda=\"2\""), QStringLiteral("C_XMLMetoda=\"7\"")));
    EXPECT_EQ(uruchom({QStringLiteral("--data"), zly}), 2);
    EXPECT_TRUE(wyjscie.isEmpty());
    zapisz(QString(tekst).replace(QStringLiteral("fmKreatorKrok_WyborDeklaracji"), QStringLiteral("fmKreatorKrok_Nieznany")));
    EXPECT_EQ(uruchom({QStringLiteral("--data"), zly}), 2);
    EXPECT_TRUE(bledy.contains(QStringLiteral("fmKreatorKrok_Nieznany")));
    EXPECT_EQ(uruchom({QStringLiteral("--data"), folder.file(QStringLiteral("brak.xml"))}), 2);
    EXPECT_EQ(uruchom({QStringLiteral("--data")}), 2);
}
