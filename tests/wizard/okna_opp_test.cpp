// The organisation-choice windows: the rotating order of the featured
// organisations, the chosen item, the free item before and after a number is
// typed, the free entry's check, the change window's answers, the browser
// addresses and the pictures read only from the "img" folder.

#include "data/okno_glowne.h"
#include "forms/vevavu_combo.h"
#include "tests/support/fake_services.h"
#include "wizard/jeden_procent.h"
#include "wizard/okna_opp.h"

#include <QDir>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <map>

using namespace davevo;

namespace {

class OknaOPPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The organisation lookup is a replaceable global. It is swapped for a lookup in slownik
        // and restored in TearDown, so other tests keep the real lookup.
        dawneSzukanie = SzukajOrganizacji;
        SzukajOrganizacji = [this](const QString& krs) -> std::optional<QString> {
            const auto it = slownik.find(krs);
            return it == slownik.end() ? std::nullopt : std::optional<QString>(it->second);
        };
        // Four numbers, three of them counted as unique, with B featured and rotation offsets "2"
        // and "0" used in turn at each opening.
        o.opcje_oppListaKRS = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
        o.opcje_oppListaKRSIlePierwszychNiepowtarzalnych = 3;
        o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce = QStringLiteral("B");
        o.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru = {QStringLiteral("2"), QStringLiteral("0")};
    }
    void TearDown() override { SzukajOrganizacji = dawneSzukanie; }

    // Three real-looking organisations for the window.
    void trzyOrganizacje()
    {
        // Three organisations: the second has no link, only the third has an extra link, the
        // second is featured, and a free item is enabled.
        o.opcje_oppListaKRS = {QStringLiteral("0000000001"), QStringLiteral("0000000002"), QStringLiteral("0000000003")};
        o.opcje_oppListaKRSOpisy = {QStringLiteral("Opis jeden"), QStringLiteral("Opis dwa"), QStringLiteral("Opis trzy")};
        o.opcje_oppListaKRSLinki = {QStringLiteral("https://example.org/1"), QString(), QStringLiteral("https://example.org/3")};
        o.opcje_oppListaKRSLinkiDodatkowe = {QString(), QString(), QStringLiteral("https://www.example.org/3")};
        o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce = QStringLiteral("0000000002");
        o.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru = {QStringLiteral("0")};
        o.opcje_oppMorowyKRSCzyDodatkowaPozycjaSwobodna = true;
    }
    static QString krsy(const TfrmMorowyWyborKRS& w)
    {
        // Joins each item's number with commas. The free item carries an empty number, so the
        // result ends with a trailing comma.
        QStringList t;
        for (TfrmMorowyItem* i : w.itemyOPP)
            t << i->fNrKRS;
        return t.join(QLatin1Char(','));
    }

    test::FakeServices uslugi;
    test::TempProgramFolder folder;
    OpcjeProgramu o;
    std::map<QString, QString> slownik = {
        {QStringLiteral("0000000001"), QStringLiteral("Fundacja Pierwsza")},
        {QStringLiteral("0000000002"), QStringLiteral("Fundacja Druga")},
        {QStringLiteral("0000000003"), QStringLiteral("Fundacja Trzecia")},
        {QStringLiteral("0000000777"), QString(56, QLatin1Char('N'))},
    };
    std::function<std::optional<QString>(const QString&)> dawneSzukanie;
};

} // namespace

TEST_F(OknaOPPTest, EachOpeningStartsTheRotationAtTheNextOffsetAndTheFirstShownLeads)
{
    // B leads every list as the featured number. The first and third openings give B, C, A and the
    // second gives B, A, C, as the offsets alternate between 2 and 0. The expected lists hold only
    // A, B and C, which matches the count of three unique numbers.
    EXPECT_EQ(KolejnoscWyboruKRS(o, 14), QStringList({"B", "C", "A"}));
    // Each call raises the opening counter by one, starting from 1 after the first call.
    EXPECT_EQ(o.opcje_oppMorowyKRSLicznikUruchomienOknaWyboru, 1);
    EXPECT_EQ(KolejnoscWyboruKRS(o, 14), QStringList({"B", "A", "C"}));
    EXPECT_EQ(KolejnoscWyboruKRS(o, 14), QStringList({"B", "C", "A"}));

    // No offsets: the configured order from the first shown.
    o.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru.clear();
    EXPECT_EQ(KolejnoscWyboruKRS(o, 14), QStringList({"B", "C", "A"}));
    // A fixed order wins; numbers not configured are left out; the window's limit holds.
    o.opcje_oppListaKRSWymuszonaKolejnosc = {QStringLiteral("D"), QStringLiteral("X"), QStringLiteral("A"),
                                             QStringLiteral("C")};
    // The fixed order D, X, A, C comes out as D, A, C, because X is not configured. A limit of 2
    // then keeps only D and A.
    EXPECT_EQ(KolejnoscWyboruKRS(o, 14), QStringList({"D", "A", "C"}));
    EXPECT_EQ(KolejnoscWyboruKRS(o, 2), QStringList({"D", "A"}));
}

TEST_F(OknaOPPTest, TheChoiceWindowListsTheItemsMarksTheChosenAndReturnsTheChoice)
{
    trzyOrganizacje();
    TfrmMorowyWyborKRS w(o);
    w.fWybranyKRS = QStringLiteral("0000000003");
    w.Przygotuj();
    ASSERT_EQ(w.itemyOPP.size(), 4u);
    // The featured 0000000002 leads, the others follow in configured order, and the free item
    // comes last.
    EXPECT_EQ(krsy(w), QStringLiteral("0000000002,0000000001,0000000003,"));
    TfrmMorowyItem* trzecia = w.itemyOPP[2];
    EXPECT_EQ(trzecia->lNazwaOPP->text(), QStringLiteral("Fundacja Trzecia"));
    EXPECT_EQ(trzecia->lNrKRS->text(), QStringLiteral("KRS: 0000000003"));
    EXPECT_EQ(trzecia->lOpis->text(), QStringLiteral("Opis trzy"));
    // For the chosen item the choose button is hidden and the check picture is shown. Both of its
    // links are visible, with the extra link placed to the left of the main one.
    EXPECT_TRUE(trzecia->bWybierz->isHidden());
    EXPECT_FALSE(trzecia->imgWybrano->isHidden());
    EXPECT_FALSE(trzecia->lWiecej->isHidden());
    EXPECT_FALSE(trzecia->lWiecejDodatkowy->isHidden());
    EXPECT_LT(trzecia->lWiecejDodatkowy->x(), trzecia->lWiecej->x());
    EXPECT_TRUE(w.itemyOPP[0]->lWiecej->isHidden()); // no link configured
    EXPECT_TRUE(w.itemyOPP[0]->imgWybrano->isHidden());
    EXPECT_EQ(w.itemyOPP[3]->lNazwaOPP->text(), QStringLiteral("DOWOLNA ORGANIZACJA"));
    EXPECT_EQ(w.itemyOPP[3]->lNrKRS->text(), QStringLiteral("KRS: 0000000000"));

    // Choosing the second item sets the chosen number and closes the window with result 1.
    w.itemyOPP[1]->bWybierz->Click();
    EXPECT_EQ(w.fWybranyKRS, QStringLiteral("0000000001"));
    EXPECT_EQ(w.result(), 1);
}

TEST_F(OknaOPPTest, TheFreeItemAsksForANumberFirstAndThenReturnsItsTenDigits)
{
    trzyOrganizacje();
    QStringList wpisy = {QStringLiteral("12"), QStringLiteral("0000000777")};
    // The free-entry dialog handler types the next entry from wpisy and confirms. The first
    // opening uses "12", and the second uses "0000000777".
    uslugi.modal.handlers[QStringLiteral("frmWyborKrsSwobodnyShow")] = [&](QDialog& d) {
        auto* pole = d.findChild<TVevavuComboString*>(QStringLiteral("frm1procentShow_organizacja"));
        pole->SetValue(wpisy.takeFirst());
        d.findChild<TVevavuButton*>(QStringLiteral("btnZatwierdz"))->Click();
        return d.result();
    };
    TfrmMorowyWyborKRS w(o);
    w.fWybranyKRS = QStringLiteral("0000000002");
    w.Przygotuj();
    TfrmMorowyItem* swobodny = w.itemyOPP.back();

    // A number not in the dictionary is refused and leaves the free item as it was.
    swobodny->bWybierz->Click();
    // "12" is not in the dictionary. The chosen number and the stored free number stay unchanged,
    // and exactly one message is shown.
    EXPECT_EQ(w.fWybranyKRS, QStringLiteral("0000000002"));
    EXPECT_EQ(o.opcje_oppMorowyKRSSwobodny, QString());
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_EQ(uslugi.messages.shown[0].text,
              QStringLiteral("Wpisano nieprawidłowy nr KRS.\r\n\r\nSpróbuj ponownie lub przekaż 1,5% na rzecz "
                             "Organizacji z proponowanej listy."));

    // A known one: its name cut to 55 characters, then choosing returns it.
    swobodny->bWybierz->Click();
    EXPECT_EQ(o.opcje_oppMorowyKRSSwobodny, QStringLiteral("0000000777"));
    EXPECT_EQ(swobodny->lNazwaOPP->text(), QString(55, QLatin1Char('N')) + QStringLiteral("..."));
    EXPECT_EQ(swobodny->lNrKRS->text(), QStringLiteral("KRS: 0000000777"));
    // Filling in the free number does not choose it yet. Only the second click on the free item
    // sets the choice.
    EXPECT_EQ(w.fWybranyKRS, QStringLiteral("0000000002"));
    swobodny->bWybierz->Click();
    EXPECT_EQ(w.fWybranyKRS, QStringLiteral("0000000777"));
}

TEST_F(OknaOPPTest, TheChangeWindowKeepsTheTypedNumberOnlyOnItsFirstButton)
{
    struct Przypadek {
        const char* przycisk; // nullptr: closed with the title bar's button
        int wynik;
    };
    const Przypadek przypadki[] = {{"bTakZmien", 1}, {"bNieZostanPrzyDomyslnym", 0}, {nullptr, 0}};
    for (const Przypadek& p : przypadki) {
        // Each case shows the dialog, then either clicks the named button or rejects the dialog as
        // if closed from the title bar. Only "bTakZmien" gives 1.
        uslugi.modal.handlers[QStringLiteral("frmKomunikatZmianaKRSShow")] = [&](QDialog& d) {
            d.show();
            if (p.przycisk)
                d.findChild<TVevavuButton*>(QLatin1String(p.przycisk))->Click();
            else
                d.reject();
            return d.result();
        };
        EXPECT_EQ(PokazZmianeKRS(QStringLiteral("https://example.org/zmiana")), p.wynik);
    }
    // The page opens in the system browser; an address of another kind never does.
    ASSERT_EQ(uslugi.urls.opened.size(), 3u);
    EXPECT_EQ(uslugi.urls.opened[0], QUrl(QStringLiteral("https://example.org/zmiana")));
    uslugi.urls.opened.clear();
    // An address with the file scheme is not opened, and the call returns 0.
    EXPECT_EQ(PokazZmianeKRS(QStringLiteral("file:///etc/passwd")), 0);
    EXPECT_TRUE(uslugi.urls.opened.empty());
}

TEST_F(OknaOPPTest, PicturesComeOnlyFromTheImgFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("img")));
    QImage obraz(4, 4, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    ASSERT_TRUE(obraz.save(folder.file(QStringLiteral("img/kreator1.bmp")), "BMP"));
    ASSERT_TRUE(obraz.save(folder.file(QStringLiteral("poza.bmp")), "BMP"));
    // Only a name inside the program folder's "img" folder loads. A path with "..", an absolute
    // path outside "img", a missing file and an empty name all give a null picture.
    EXPECT_FALSE(ObrazekOPP(QStringLiteral("kreator1.bmp")).isNull());
    EXPECT_TRUE(ObrazekOPP(QStringLiteral("../poza.bmp")).isNull());
    EXPECT_TRUE(ObrazekOPP(folder.file(QStringLiteral("poza.bmp"))).isNull());
    EXPECT_TRUE(ObrazekOPP(QStringLiteral("brak.bmp")).isNull());
    EXPECT_TRUE(ObrazekOPP(QString()).isNull());
}
