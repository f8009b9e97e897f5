/*
 * Tests the window that searches a folder tree for data files. SetUp writes five empty files into
 * a temporary tree and shows the window on it. A search starts with btnSzukajClick and runs in
 * FindFile, which the tests wait on with Czekaj or end with the stop button. The program-version
 * combo picks which file name is sought. Choosing a result needs a finished search and a selected
 * row, and it leaves the path in wynik.
 */
#include "data/szukaj_userow.h"
#include "tests/support/fake_services.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

void plik(const QString& sciezka)
{
    // Creates any missing parent folders first; the file itself is left empty.
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
}

QStringList wiersze(const TfrmSzukajUserowShow& o)
{
    QStringList w;
    for (int i = 0; i < o.FoundFiles->topLevelItemCount(); ++i)
        w << QDir::fromNativeSeparators(o.FoundFiles->topLevelItem(i)->text(0));
    w.sort();
    return w;
}

class SzukajTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two Dane.db and two users.xml files at different depths, plus inny.db, which matches
        // neither kind.
        for (const char* p : {"a/Dane.db", "a/b/c/Dane.db", "a/b/users.xml", "d/users.xml", "d/e/inny.db"})
            plik(QDir(drzewo.path()).filePath(QLatin1String(p)));
        okno.edSciezka->setText(drzewo.path());
        okno.show();
    }
    QString w(const char* p) const { return QDir(drzewo.path()).filePath(QLatin1String(p)); }

    test::FakeServices services;
    QTemporaryDir drzewo;
    TfrmSzukajUserowShow okno;
};

} // namespace

TEST_F(SzukajTest, FindsTheFilesOfTheChosenKindAndSwitchingTheKindClearsTheList)
{
    okno.btnSzukajClick();
    // While the search runs, only the stop button is enabled.
    EXPECT_FALSE(okno.btnSzukaj->isEnabled());
    EXPECT_TRUE(okno.btnStop->isEnabled());
    okno.FindFile->Czekaj();
    EXPECT_EQ(wiersze(okno), (QStringList{w("a/Dane.db"), w("a/b/c/Dane.db")}));
    // The tree holds six folders counting its root: the root, a, a/b, a/b/c, d and d/e.
    EXPECT_TRUE(okno.StatusBar->currentMessage().startsWith(u("6 folderów i 2 plików znalezionych - ")))
        << okno.StatusBar->currentMessage().toStdString();
    EXPECT_TRUE(okno.btnSzukaj->isEnabled());
    EXPECT_FALSE(okno.btnStop->isEnabled());

    // Switching the kind clears the list at once.
    okno.cbWersjaProgramu->setCurrentIndex(1);
    EXPECT_EQ(okno.FoundFiles->topLevelItemCount(), 0);
    // A caller that hides the kind searches for the kind chosen last.
    okno.pnlRodzajDanych->hide();
    okno.btnSzukajClick();
    okno.FindFile->Czekaj();
    EXPECT_EQ(wiersze(okno), (QStringList{w("a/b/users.xml"), w("d/users.xml")}));
}

TEST_F(SzukajTest, StopEndsTheSearchAndSaysSo)
{
    okno.btnSzukajClick();
    // Stopping right after starting must end the search without waiting for it.
    okno.btnStopClick();
    EXPECT_TRUE(okno.StatusBar->currentMessage().startsWith(u("Szukanie przerwane - ")))
        << okno.StatusBar->currentMessage().toStdString();
    EXPECT_TRUE(okno.btnWybierz->isEnabled());
    EXPECT_FALSE(okno.FindFile->Busy());
}

TEST_F(SzukajTest, ChoosingNeedsASearchAndASelectedRow)
{
    // Before any search, choosing only shows a message.
    okno.btnWybierzClick();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, u("Wybierz SZUKAJ aby odnaleźć lokalizacje plików z danymi."));
    okno.btnSzukajClick();
    okno.FindFile->Czekaj();
    okno.FoundFiles->clearSelection();
    okno.btnWybierzClick();
    EXPECT_EQ(services.messages.shown.back().text, u("Zaznacz jeden z elementów listy."));
    EXPECT_TRUE(okno.wynik.isEmpty());
    okno.FoundFiles->topLevelItem(0)->setSelected(true);
    okno.btnWybierzClick();
    // The first row is one of the Dane.db files, and result 1 means the dialog was accepted.
    EXPECT_TRUE(QFileInfo::exists(okno.wynik));
    EXPECT_TRUE(okno.wynik.endsWith("/Dane.db"));
    EXPECT_EQ(okno.result(), 1);
}

TEST_F(SzukajTest, TheFolderComesFromTheFolderPickerOrStays)
{
    const QString przed = okno.edSciezka->text();
    // The fake folder dialog is refused, so the path field keeps its earlier text.
    services.modal.handlers["dlgWybierzFolder"] = [](QDialog&) { return int(QDialog::Rejected); };
    okno.btnUstawClick();
    EXPECT_EQ(okno.edSciezka->text(), przed);
    EXPECT_EQ(services.modal.ran.back(), "dlgWybierzFolder");
}
