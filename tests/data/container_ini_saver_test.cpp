/*
 * Tests for TContainerIniSaver, which writes the state of a form's named child controls to one
 * section of an INI file and reads it back. Okno builds a form with each kind of control the tests
 * need, some inside a group box, and `wypelnij` moves all of them away from their empty state. The
 * tests cover the round trip with excepted controls and the form size, and loading from a missing
 * file. They also cover how the section name is chosen and the exact bytes written.
 */
#include "data/container_ini_saver.h"
#include "forms/grupa_radiowa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// A window with every kind of control the saver handles, some inside a group.
struct Okno {
    // The form's object name becomes the default INI section, so the controls below are looked up
    // by their own names within it.
    Okno()
    {
        forma.setObjectName("frmOpcje");
        forma.resize(300, 200);
        auto* grupa = new QGroupBox(&forma);
        grupa->setObjectName("gbOpcje");
        cbPodpis = new QCheckBox(grupa);
        cbPodpis->setObjectName("cbPodpis");
        rgTryb = new TGrupaRadiowa("Tryb", {"Produkcja", "Test", "Demo"}, &forma);
        rgTryb->setObjectName("rgTryb");
        rbPlik = new QRadioButton(grupa);
        rbPlik->setObjectName("rbPlik");
        rbKarta = new QRadioButton(grupa);
        rbKarta->setObjectName("rbKarta");
        cmbCertyfikat = new QComboBox(grupa);
        cmbCertyfikat->setObjectName("cmbCertyfikat");
        cmbCertyfikat->setEditable(true);
        cmbRok = new QComboBox(&forma);
        cmbRok->setObjectName("cmbRok");
        cmbRok->addItems({"2024", "2025"});
        // The year list starts with no selection, so a restored index of 1 is a real change.
        cmbRok->setCurrentIndex(-1);
        edtKatalog = new QLineEdit(grupa);
        edtKatalog->setObjectName("edtKatalog");
        clbDane = new QListWidget(&forma);
        clbDane->setObjectName("clbDane");
        // The middle item holds ';', the character that separates checked items in the saved list.
        for (const char* tekst : {"PIT-37", "PIT/O;PIT/D", "Załącznik"}) {
            auto* item = new QListWidgetItem(u(tekst), clbDane);
            item->setCheckState(Qt::Unchecked);
        }
        edtHaslo = new QLineEdit(&forma);
        edtHaslo->setObjectName("edtHaslo");
        spnKopie = new QSpinBox(&forma);
        spnKopie->setObjectName("spnKopie");
    }

    // Every control gets a non-empty value and the form a new size, so each restored value can be
    // told apart from a fresh window.
    void wypelnij()
    {
        cbPodpis->setChecked(true);
        rgTryb->SetItemIndex(2);
        rbKarta->setChecked(true);
        cmbCertyfikat->setEditText(u("Jan Kowalski – kwalifikowany"));
        cmbRok->setCurrentIndex(1);
        edtKatalog->setText("C:\\e-deklaracje");
        clbDane->item(0)->setCheckState(Qt::Checked);
        clbDane->item(1)->setCheckState(Qt::Checked);
        clbDane->item(2)->setCheckState(Qt::Checked);
        edtHaslo->setText("tajne");
        spnKopie->setValue(3);
        forma.resize(410, 220);
    }

    QWidget forma;
    QCheckBox* cbPodpis;
    TGrupaRadiowa* rgTryb;
    QRadioButton* rbPlik;
    QRadioButton* rbKarta;
    QComboBox* cmbCertyfikat;
    QComboBox* cmbRok;
    QLineEdit* edtKatalog;
    QListWidget* clbDane;
    QLineEdit* edtHaslo;
    QSpinBox* spnKopie;
};

// Reads the raw bytes of the file; a file that cannot be opened gives an empty array.
QByteArray bajty(const QString& sciezka)
{
    QFile plik(sciezka);
    plik.open(QIODevice::ReadOnly);
    return plik.readAll();
}

} // namespace

TEST(ContainerIniSaver, ControlsComeBackAsSavedExceptTheExcepted)
{
    QTemporaryDir dir;
    const QString sciezka = dir.filePath("esfsf.ini");
    Okno pierwsze;
    pierwsze.wypelnij();
    TContainerIniSaver zapis(sciezka, &pierwsze.forma);
    // The exception is named in upper case here and in its own case on load, so exception names
    // match regardless of case.
    zapis.AddException("EDTHASLO");
    zapis.RememberContainerSize = true;
    ASSERT_TRUE(zapis.saveControls());

    Okno drugie;
    drugie.edtHaslo->setText("bez zmian");
    TContainerIniSaver odczyt(sciezka, &drugie.forma);
    odczyt.AddException("edtHaslo");
    odczyt.RememberContainerSize = true;
    odczyt.loadControls();
    EXPECT_TRUE(drugie.cbPodpis->isChecked());
    EXPECT_EQ(drugie.rgTryb->ItemIndex(), 2);
    EXPECT_FALSE(drugie.rbPlik->isChecked());
    EXPECT_TRUE(drugie.rbKarta->isChecked());
    EXPECT_EQ(drugie.cmbCertyfikat->currentText(), u("Jan Kowalski – kwalifikowany"));
    EXPECT_EQ(drugie.cmbRok->currentIndex(), 1);
    EXPECT_EQ(drugie.edtKatalog->text(), "C:\\e-deklaracje");
    EXPECT_EQ(drugie.clbDane->item(0)->checkState(), Qt::Checked);
    // The item is saved as "PIT/O;PIT/D;", which on load splits into two texts that name no item.
    EXPECT_EQ(drugie.clbDane->item(1)->checkState(), Qt::Unchecked) << "an item holding ';' is not restored";
    EXPECT_EQ(drugie.clbDane->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(drugie.edtHaslo->text(), "bez zmian");
    EXPECT_EQ(drugie.spnKopie->value(), 0) << "number boxes are not saved";
    EXPECT_EQ(drugie.forma.size(), QSize(410, 220));

    IniFile plik(sciezka);
    // Checked items are saved as their texts, each followed by ';'.
    EXPECT_EQ(plik.readString("frmOpcje", "clbDane"), u("PIT-37;PIT/O;PIT/D;Załącznik;"));
    EXPECT_FALSE(plik.valueExists("frmOpcje", "edtHaslo"));
    EXPECT_FALSE(plik.valueExists("frmOpcje", "spnKopie"));
    EXPECT_FALSE(plik.valueExists("frmOpcje", "gbOpcje"));
    // The width goes under the form's name with "_width" appended.
    EXPECT_EQ(plik.readString("frmOpcje", "frmOpcje_width"), "410");
}

// A file that does not exist makes load reset every control, while the form keeps its size.
TEST(ContainerIniSaver, MissingKeysGiveEveryControlItsEmptyState)
{
    QTemporaryDir dir;
    Okno okno;
    okno.wypelnij();
    TContainerIniSaver saver(dir.filePath("brak.ini"), &okno.forma);
    saver.RememberContainerSize = true;
    saver.loadControls();
    EXPECT_FALSE(okno.cbPodpis->isChecked());
    EXPECT_EQ(okno.rgTryb->ItemIndex(), 0);
    // Load clears even the button the window checked itself.
    EXPECT_FALSE(okno.rbKarta->isChecked()) << "even the checked button of its group";
    EXPECT_EQ(okno.cmbCertyfikat->currentText(), "");
    EXPECT_EQ(okno.cmbRok->currentIndex(), -1);
    EXPECT_EQ(okno.edtKatalog->text(), "");
    for (int i = 0; i < okno.clbDane->count(); ++i)
        EXPECT_EQ(okno.clbDane->item(i)->checkState(), Qt::Unchecked);
    EXPECT_EQ(okno.forma.size(), QSize(410, 220)) << "the size stays as it is";
    EXPECT_FALSE(QFile::exists(dir.filePath("brak.ini"))) << "loading writes nothing";
}

TEST(ContainerIniSaver, SectionsAndTheBytesOfTheFile)
{
    QTemporaryDir dir;
    QWidget forma;
    forma.setObjectName("frmEdeklaracjeMasowe");
    auto* cb = new QCheckBox(&forma);
    cb->setObjectName("cbTest");
    cb->setChecked(true);
    auto* edt = new QLineEdit(&forma);
    edt->setObjectName("edtKod");
    edt->setText(u("Ż=1"));
    new QLineEdit(&forma); // no name: passed by

    const QString sciezka = dir.filePath("esfsf.ini");
    TContainerIniSaver saver(sciezka, &forma);
    // The section is the form's name until SectionSuffix appends "_" and the suffix, and
    // SectionInstead replaces the whole name.
    EXPECT_EQ(saver.Section(), "frmEdeklaracjeMasowe");
    ASSERT_TRUE(saver.saveControls());
    saver.SectionSuffix = "2";
    EXPECT_EQ(saver.Section(), "frmEdeklaracjeMasowe_2");
    saver.SectionInstead = "TFOknoEPodpis";
    EXPECT_EQ(saver.Section(), "TFOknoEPodpis");
    cb->setChecked(false);
    // The second save goes to the replacing section, so the first section keeps cbTest=1.
    ASSERT_TRUE(saver.saveControls());
    // Plain text in the ANSI code page ("\xAF" is Ż), CR LF line ends.
    EXPECT_EQ(bajty(sciezka), QByteArray("[frmEdeklaracjeMasowe]\r\ncbTest=1\r\nedtKod=\xAF=1\r\n"
                                         "[TFOknoEPodpis]\r\ncbTest=0\r\nedtKod=\xAF=1\r\n"));

    cb->setChecked(true);
    edt->clear();
    // Load reads the TFOknoEPodpis section, where cbTest is 0; the value "Ż=1" comes back whole
    // despite its '='.
    saver.loadControls();
    EXPECT_FALSE(cb->isChecked());
    EXPECT_EQ(edt->text(), u("Ż=1"));
}
