// The bulk import window offscreen: its preconditions' messages, creation
// offered only after an analysis without errors, the run buttons off while a
// run goes on, the file names kept for the next time, and its picture.
//
// With DAVEVO_SCREENSHOTS set to a folder the window is also written there.

#include "efiling/frm_edeklaracje_masowe_import.h"

#include "platform/ini/ini_file.h"
#include "tests/efiling/import_masowy_fixture.h"

#include <QDir>

using namespace davevo;
using namespace davevo::test;

namespace {

// The window is created only after the base fixture's SetUp, so it is built on the kreator and
// files that the fixture has just prepared.
class OknoImportu : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        okno = std::make_unique<TfrmEdeklaracjeMasoweImport>(kreator);
    }
    // Copies the six paths from the fixture's written files into the window's edit fields, the way
    // a user would pick them.
    void wskazPliki()
    {
        okno->edPlikPracownicy->setText(imp.pliki.pracownicy[0]);
        okno->edPlikPracownicy2->setText(imp.pliki.pracownicy[1]);
        okno->edPlikPracownicy3->setText(imp.pliki.pracownicy[2]);
        okno->edPlikWybraniPracownicy->setText(imp.pliki.wybrani);
        okno->edPlikDzieci->setText(imp.pliki.dzieci);
        okno->edPlikPrzychZagr->setText(imp.pliki.przychodyZagr);
    }
    // Writes two employees, A and B, with their amounts and marks both as chosen, then points the
    // window at the files. drugaData lets a case give B a malformed birth date, and only B carries
    // the extra eleven-digit field.
    void dwochPracownikow(const QString& drugaData = QStringLiteral("1981-05-17"))
    {
        pliki({{"A", "JAN", "1980-05-17", {{"P_29", "90000"}, {"P_33", "8000"}}},
               {"B", "ADAM", drugaData, {{"P_29", "50000"}, {"P_33", "4000"}}, "81051700003"}},
              {}, {}, {Wybrany("A", "JAN", "1980-05-17", "1"), Wybrany("B", "ADAM", drugaData, "2")});
        wskazPliki();
    }
    std::unique_ptr<TfrmEdeklaracjeMasoweImport> okno;
};

TEST_F(OknoImportu, creation_is_offered_only_after_an_analysis_without_errors)
{
    okno->show();
    // Creation stays off until an analysis finishes without errors.
    EXPECT_FALSE(okno->bTworzEdeklaracje->isEnabled());

    // A precondition: its message, nothing else changes.
    okno->bImportujClick();
    // With no paths set, the check stops at the first employee file and shows one message only.
    EXPECT_EQ(komunikaty(), QStringList{"Pierwszy plik danych pracowników (XML) nie istnieje."});
    EXPECT_FALSE(okno->bTworzEdeklaracje->isEnabled());
    EXPECT_EQ(okno->gbAnaliza->title(), "Analiza danych i sprawdzenie deklaracji");

    // An employee with a wrong birth date: the run lists the first, creation stays off.
    dwochPracownikow("1981-5-17");
    okno->bImportujClick();
    EXPECT_EQ(okno->clbDane->count(), 1);
    EXPECT_FALSE(okno->bTworzEdeklaracje->isEnabled());
    EXPECT_EQ(okno->gbAnaliza->title(), "Analiza danych (pracowników: 1, dzieci: 0)");

    dwochPracownikow();
    okno->bImportujClick();
    // On failure the console text is printed to explain why the list differs.
    ASSERT_EQ(okno->clbDane->count(), 2) << konsolaTekst().toStdString();
    EXPECT_EQ(okno->clbDane->item(0)->text(), "XML1 - 1. A JAN, ur. 1980-05-17 [s:1][kwota: 1][iban: BRAK]");
    EXPECT_TRUE(okno->bTworzEdeklaracje->isEnabled());
    EXPECT_EQ(okno->gbAnaliza->title(), "Analiza danych (pracowników: 2, dzieci: 0)");
    EXPECT_EQ(okno->richKonsola->linie().back().tekst, "Nie wykryto błedów.");

    // Creating the declarations leaves the button on and reports two PIT-37/PIT-36 and no PIT-O.
    okno->bTworzEdeklaracjeClick();
    EXPECT_EQ(okno->gbTworzenie->title(), "Tworzenie e-Deklaracji (PIT-37/PIT-36 utworzono: 2, PIT-O utworzono: 0)");
    EXPECT_TRUE(okno->bTworzEdeklaracje->isEnabled());

    // A failed precondition keeps what the run before gave.
    okno->edPlikDzieci->setText(plik("brak.csv"));
    okno->bImportujClick();
    EXPECT_EQ(komunikaty().last(), "Plik danych dzieci (CSV) nie istnieje.");
    EXPECT_TRUE(okno->bTworzEdeklaracje->isEnabled());
    EXPECT_EQ(okno->clbDane->count(), 2);

    // The screenshot is written only when the variable names a folder.
    const QString folder = qEnvironmentVariable("DAVEVO_SCREENSHOTS");
    if (!folder.isEmpty())
        okno->grab().save(QDir(folder).filePath("frmEdeklaracjeMasoweImport.png"));
}

TEST_F(OknoImportu, the_run_buttons_are_off_while_a_run_goes_on)
{
    okno->show();
    dwochPracownikow();
    int linii = 0;
    bool wlaczone = false;
    // Runs on each console line appended during the run. It records whether either run button was
    // ever enabled mid-run and re-enters both click handlers. FormCloseQuery must refuse to close
    // while the run goes on.
    QObject::connect(okno->richKonsola, &TRichKonsola::dopisano, okno.get(), [&] {
        ++linii;
        wlaczone = wlaczone || okno->bImportuj->isEnabled() || okno->bTworzEdeklaracje->isEnabled();
        // A click that reaches the window between two lines starts nothing.
        okno->bImportujClick();
        okno->bTworzEdeklaracjeClick();
        EXPECT_FALSE(okno->FormCloseQuery());
    });
    okno->bImportujClick();
    EXPECT_GT(linii, 0);
    EXPECT_FALSE(wlaczone);
    EXPECT_EQ(okno->clbDane->count(), 2);
    // The re-entered clicks neither restarted nor doubled the run. The two employees are counted
    // once, the buttons come back on, and tblEDek stays empty because only the analysis ran.
    EXPECT_EQ(okno->Import().fLiczPracownikow, 2);
    EXPECT_TRUE(okno->bImportuj->isEnabled());
    EXPECT_TRUE(okno->bTworzEdeklaracje->isEnabled());
    EXPECT_EQ(baza.modul->tblEDek.recordCount(), 0);
}

TEST_F(OknoImportu, file_names_and_boxes_are_kept_for_the_next_time)
{
    okno->show();
    dwochPracownikow();
    okno->cbCzyNaUnicode->setChecked(true);
    okno->cbCzyPrzychodyZagr->setChecked(false);
    okno->clbDane->addItem("wynik");
    // Closing while idle is allowed and writes the paths and boxes to "eifsf.ini" under the
    // window's section.
    ASSERT_TRUE(okno->FormCloseQuery());
    IniFile ini(plik("eifsf.ini"));
    EXPECT_EQ(ini.readString("frmEdeklaracjeMasoweImport", "edPlikDzieci"), imp.pliki.dzieci);

    // A second window reads those settings on creation. The analysis list and the creation button
    // are not restored.
    TfrmEdeklaracjeMasoweImport drugie(kreator);
    drugie.show();
    EXPECT_EQ(drugie.edPlikPracownicy3->text(), imp.pliki.pracownicy[2]);
    EXPECT_TRUE(drugie.cbCzyNaUnicode->isChecked());
    EXPECT_FALSE(drugie.cbCzyPrzychodyZagr->isChecked());
    EXPECT_EQ(drugie.clbDane->count(), 0);
    EXPECT_FALSE(drugie.bTworzEdeklaracje->isEnabled());
}

} // namespace
