/*
 * Tests of the transfer-form print dialog TfrmDrukPrzelew and its options window
 * TfrmDrukPrzelewOpcje, run on the PIT-37 layout with a recording printer and settings kept in
 * memory. Each test builds a SrodowiskoDruku before the dialog, so FormShow reads and FormClose
 * writes the in-memory store, then drives the dialog through its actions. The checks look at the
 * recorded job, the pages prepared for the last print as returned by strony, the stored keys, or
 * the TPrzelew model. Options windows opened modally are answered by handlers registered in the
 * fake services, and the last test also grabs both windows and a printed page as images.
 */
#include "data/kreator_dane.h"
#include "platform/report/report_output.h"
#include "resources/layout_resources.h"
#include "shell/printing/frm_druk_przelew.h"
#include "tests/shell/printing/druk_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace davevo;
using davevo::test::SrodowiskoDruku;

namespace {

// A PIT-37 of the open set leaving 3040 to pay, with its wizard data.
struct Zestaw {
    // Both must outlive the dialog: lista() hands out a pointer to pit37 and the dialog receives
    // the address of dane.
    TKreatorDane dane;
    TVXTReport pit37;
    Zestaw()
    {
        pit37.Tag = dPIT37;
        pit37.TypeTag = tpPodatnik;
        pit37.SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_PIT37"))));
        // The amount due; the copy test expects it back on the form as "**3040,00".
        pit37.GetCell(QStringLiteral("kom_pit37_do_zaplaty"))->SetAsFloat(3040);
        TKreatorDaneNode& g = dane.Globalne();
        g.SetWartoscAsString(QStringLiteral("pod_Imie1"), QStringLiteral("JAN"));
        g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("KOWALSKI"));
        g.SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral("44051401359"));
    }
    // One declaration, labelled "PIT-37", pointing at this object's own report.
    std::vector<DeklaracjaPrzelewu> lista() { return {{QStringLiteral("PIT-37"), &pit37}}; }
};

// Office lookup that finds nothing, so no office data enters the form.
std::optional<UrzadPrzelewu> bezUrzedu(const QString&) { return std::nullopt; }

// The dialog of that set on settings in memory, shown (options loaded).
struct Okno {
    // Declaration order is construction order: the environment comes first so FormShow reads the
    // in-memory store, and z and model precede dlg, whose initializer uses them; destruction runs
    // in reverse, so the dialog is gone before the store and printer are restored.
    SrodowiskoDruku env;
    Zestaw z;
    TPrzelew model;
    TfrmDrukPrzelew dlg{nullptr, z.lista(), &z.dane, &model};
    Okno()
    {
        dlg.Urzad = bezUrzedu;
        dlg.FormShow();
    }
};

// The texts each prepared page draws, joined.
QStringList strony(const TwzDruk& dlg)
{
    QStringList wynik;
    // PrepRaport holds the pages of the latest print, so the result follows the last triggered
    // action; each entry is one sheet with its texts joined by '|'.
    for (const auto& s : dlg.PrepRaport().prepared().pages) {
        QStringList teksty;
        for (const auto& t : report::drawnTexts(*s, report::DrawTarget::Printer))
            teksty << t.text;
        wynik << teksty.join(QLatin1Char('|'));
    }
    return wynik;
}

} // namespace

TEST(TransferDialog, CopiesDecideTheSheetsOfEachLayout)
{
    struct Przypadek {
        int rodzaj, kopie;
        QStringList czesci; // the first part of each printed sheet
    };
    // Each row gives the layout, the copy count and the part named first on each expected sheet:
    // the one-part layout prints one sheet per copy, so 3 copies give 3 sheets, and the two-part
    // layout also prints one sheet per copy, each holding two parts.
    const Przypadek przypadki[] = {
        {prdDwa, 1, {"banku zobowiązanego"}},
        {prdDwa, 2, {"banku zobowiązanego", "zobowiązanego"}},
        {prdJeden, 3, {"banku zobowiązanego", "banku odbiorcy", "zobowiązanego"}},
        {prdJeden, 4, {"banku zobowiązanego", "banku odbiorcy", "zobowiązanego", "odbiorcy"}},
    };
    for (const auto& p : przypadki) {
        Okno okno;
        // Okno has only public members, so a structured binding can name them.
        auto& [env, z, model, dlg] = okno;
        dlg.edtRodzajDruku->setCurrentIndex(p.rodzaj);
        model.SetLiczbaOpcji(TPrzelew::lIloscEgzemplarzy, p.kopie);
        dlg.actDruk->trigger();
        // One job per print, with as many pages as sheets.
        ASSERT_EQ(env.drukarka->zadania.size(), 1u);
        EXPECT_EQ(env.drukarka->zadania[0].strony.size(), p.czesci.size());
        const QStringList arkusze = strony(dlg);
        ASSERT_EQ(arkusze.size(), p.czesci.size());
        for (int i = 0; i < arkusze.size(); ++i) {
            // Matching with the whole "Odcinek dla " prefix keeps "zobowiązanego" from matching
            // inside "banku zobowiązanego".
            EXPECT_TRUE(arkusze[i].contains(QStringLiteral("Odcinek dla ") + p.czesci[i])) << arkusze[i].toStdString();
            // Two parts share each sheet of the two-part layout.
            EXPECT_EQ(arkusze[i].count(QStringLiteral("Odcinek dla")), p.rodzaj == prdDwa ? 2 : 1);
        }
        // Printing closes the dialog; the form was filled from the PIT-37.
        EXPECT_EQ(dlg.result(), mrOk);
        EXPECT_EQ(model.Raport().GetCell(QStringLiteral("lblSymbolStr1"))->GetValueText(), QStringLiteral("PIT-37"));
        // The amount is filled with leading asterisks and a decimal comma.
        EXPECT_EQ(model.Raport().GetCell(QStringLiteral("lblKwotaStr1"))->GetValueText(), QStringLiteral("**3040,00"));
    }
}

TEST(TransferDialog, PrintedPartsKeepTheirStampsMarksAndDate)
{
    Okno okno;
    auto& [env, z, model, dlg] = okno;
    dlg.SetOryginalnyDruk(false);
    dlg.SetJakoscDruku(ptNormal);
    // Part 1 loses its pasery and part 2 gains a stamp; the checks below expect three '+' on every
    // sheet but the second, and the stamp text on sheets 0 and 2, part 0 having its stamp on
    // already.
    model.SetPasery(1, false);
    model.SetPieczatka(2, true);
    dlg.edtDataDruku->setDate(QDate(2026, 3, 5));
    // Unticked, the date set just above must not appear; in the default dd-mm-rrrr format it would
    // read 05-03-2026.
    dlg.cbDataDruku->setChecked(false);
    dlg.actDruk->trigger();
    QStringList arkusze = strony(dlg);
    // Four sheets because the first layout defaults to four copies.
    ASSERT_EQ(arkusze.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(arkusze[i].count(QLatin1Char('+')), i == 1 ? 0 : 3) << i;
        EXPECT_EQ(arkusze[i].contains(QStringLiteral("pieczęć, data i podpis(y) zleceniodawcy")), i == 0 || i == 2) << i;
        EXPECT_FALSE(arkusze[i].contains(QStringLiteral("05-03-2026")));
    }
    // With "Data wydruku" ticked every part carries the date.
    dlg.cbDataDruku->setChecked(true);
    dlg.actDruk->trigger();
    arkusze = strony(dlg);
    for (const QString& a : arkusze)
        EXPECT_TRUE(a.contains(QStringLiteral("05-03-2026")));
}

TEST(TransferDialog, OptionsAreStoredUnderTheirKeysWithCopiesPerLayout)
{
    SrodowiskoDruku env;
    Zestaw z;
    {
        TPrzelew model;
        TfrmDrukPrzelew dlg(nullptr, z.lista(), &z.dane, &model);
        dlg.FormShow();
        // A fresh store's defaults.
        EXPECT_EQ(dlg.edtRodzajDruku->currentIndex(), 0);
        EXPECT_TRUE(dlg.rbTypWplata->isChecked());
        EXPECT_FALSE(model.Kosteczki() || model.DuzeLitery());
        EXPECT_TRUE(model.ZadrukWP() && model.GwiazdkiPrzyKwocie());
        EXPECT_EQ(model.FormatDaty(), QStringLiteral("dd-mm-rrrr"));
        EXPECT_EQ((std::vector<int>{model.MarginesLewo(), model.MarginesGora(), model.MarginesOdstep(),
                                    model.IloscEgzemplarzy()}),
                  (std::vector<int>{10, 10, 5, 4}));
        EXPECT_EQ(model.DlaKogo(3), QStringLiteral("odbiorcy"));
        // Switching the layout keeps each layout's own copy count.
        dlg.edtRodzajDruku->setCurrentIndex(1);
        // Layout 1 keeps its own copy count, 2 by default, apart from layout 0's 4.
        EXPECT_EQ(model.IloscEgzemplarzy(), 2);
        model.SetLiczbaOpcji(TPrzelew::lIloscEgzemplarzy, 1);
        // Blanking the first and the last recipient shows how the recipient list is stored.
        model.SetDlaKogo(0, QString());
        model.SetDlaKogo(3, QString());
        model.SetTekst(TPrzelew::tWalutaCzysta, QStringLiteral("EUR"));
        dlg.rbTypPrzelew->setChecked(true);
        dlg.FormClose();
    }
    // Keys are read through env.ustawienie, which lowercases them. Copy counts are stored per
    // layout with the layout index plus one as suffix: _1 keeps layout 0's 4 and _2 the 1 set for
    // layout 1. OpcWaluta stays PLN while only OpcWalutaCzysta takes EUR. Recipients are joined
    // with CRLF, part 0's blank staying as a leading empty entry.
    const std::pair<const char*, const char*> klucze[] = {
        {"frmDrukPrzelew_edtRodzajDruku", "1"},
        {"frmDrukPrzelew_rbTypWplata", "0"},
        {"frmDrukPrzelew_rbTypPrzelew", "1"},
        {"frmDrukPrzelew_OpcIloscEgzemplarzy_1", "4"},
        {"frmDrukPrzelew_OpcIloscEgzemplarzy_2", "1"},
        {"frmDrukPrzelew_OpcKosteczki", "0"},
        {"frmDrukPrzelew_OpcDuzeLitery", "0"},
        {"frmDrukPrzelew_OpcZadrukWP", "1"},
        {"frmDrukPrzelew_OpcGwiazdkiPrzyKwocie", "1"},
        {"frmDrukPrzelew_OpcFormatDaty", "dd-mm-rrrr"},
        {"frmDrukPrzelew_OpcWaluta", "PLN"},
        {"frmDrukPrzelew_OpcWalutaCzysta", "EUR"},
        {"frmDrukPrzelew_OpcMarginesLewo", "10"},
        {"frmDrukPrzelew_OpcMarginesGora", "10"},
        {"frmDrukPrzelew_OpcMarginesOdstep", "5"},
        // Only the blank recipients at the end are dropped.
        {"frmDrukPrzelew_OpcDlaKogo", "\r\nbanku odbiorcy\r\nzobowiązanego"},
    };
    for (const auto& [klucz, wartosc] : klucze)
        EXPECT_EQ(env.ustawienie(QString::fromLatin1(klucz)), QString::fromUtf8(wartosc)) << klucz;

    // A second dialog on the same store reads back what the first one wrote.
    TPrzelew model;
    TfrmDrukPrzelew dlg(nullptr, z.lista(), &z.dane, &model);
    dlg.FormShow();
    EXPECT_EQ(dlg.edtRodzajDruku->currentIndex(), 1);
    EXPECT_TRUE(dlg.rbTypPrzelew->isChecked());
    EXPECT_EQ(model.IloscEgzemplarzy(), 1);
    // A part missing from the stored list takes its usual recipient.
    EXPECT_EQ((QStringList{model.DlaKogo(0), model.DlaKogo(1), model.DlaKogo(2), model.DlaKogo(3)}),
              (QStringList{"", "banku odbiorcy", "zobowiązanego", "odbiorcy"}));
    dlg.edtRodzajDruku->setCurrentIndex(0);
    // Switching back shows layout 0's stored 4, not the 1 of layout 1.
    EXPECT_EQ(model.IloscEgzemplarzy(), 4);
}

TEST(TransferDialog, OptionsWindowEnablesThePartsTheCopiesPrint)
{
    Okno okno;
    auto& [env, z, model, dlg] = okno;
    dlg.edtRodzajDruku->setCurrentIndex(0);
    // The window takes its starting options from the dialog passed as owner.
    TfrmDrukPrzelewOpcje o(&dlg);
    // Returns which of the four parts are enabled, checking on the way that each part's stamp and
    // pasery boxes follow its recipient box.
    auto czynne = [&] {
        std::vector<bool> w;
        for (int i = 0; i < 4; ++i) {
            const bool e = o.edtBlankietDla[i]->isEnabled();
            EXPECT_EQ(o.cbPodpisIPieczec[i]->isEnabled(), e);
            EXPECT_EQ(o.cbPasery[i]->isEnabled(), e);
            w.push_back(e);
        }
        return w;
    };
    // In the one-part layout each copy enables one part, so 3 copies enable parts 0 to 2.
    o.SetOpcIloscEgzemplarzy(3);
    EXPECT_EQ(czynne(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(o.edtIloscEgzemplarzy->maximum(), 4);
    // In the two-part layout the maximum drops to 2 and the value 3 is clamped to 2; each copy
    // covers two parts, so 2 copies enable all four and 1 copy parts 0 and 1.
    o.edtRodzajDruku->setCurrentIndex(1);
    EXPECT_EQ(o.edtIloscEgzemplarzy->maximum(), 2);
    EXPECT_EQ(o.edtIloscEgzemplarzy->value(), 2);
    EXPECT_EQ(czynne(), (std::vector<bool>{true, true, true, true}));
    o.SetOpcIloscEgzemplarzy(1);
    EXPECT_EQ(czynne(), (std::vector<bool>{true, true, false, false}));

    // An owner other than the print dialog, here nullptr, must make the constructor throw
    // BladDruku; reaching ADD_FAILURE means it did not throw.
    try {
        TfrmDrukPrzelewOpcje obce(nullptr);
        ADD_FAILURE() << "no error for another owner";
    } catch (const BladDruku& e) {
        EXPECT_STREQ(e.what(), "Nieoczekiwany typ właściciela dla okna <TfrmDrukPrzelewOpcje>.");
    }
}

TEST(TransferDialog, OptionsOkChangesTheDialogAndTheModelCancelNothing)
{
    Okno okno;
    auto& [env, z, model, dlg] = okno;
    dlg.SetOryginalnyDruk(false);
    bool sprawdzone = false;
    // The fake services run this handler instead of showing the window named frmDrukPrzelewOpcje,
    // and its return value stands for the window's result.
    env.fakes.modal.handlers[QStringLiteral("frmDrukPrzelewOpcje")] = [&](QDialog& d) {
        auto& o = static_cast<TfrmDrukPrzelewOpcje&>(d);
        // The window opens with the model's options and the dialog's choices.
        EXPECT_EQ(o.rgRodzajPapieru->ItemIndex(), 1);
        EXPECT_TRUE(o.rbTypWplata->isChecked());
        EXPECT_EQ(o.edtBlankietDla[1]->currentText(), QStringLiteral("banku odbiorcy"));
        EXPECT_TRUE(o.cbPodpisIPieczec[0]->isChecked());
        EXPECT_FALSE(o.cbPodpisIPieczec[1]->isChecked());
        EXPECT_TRUE(o.cbPasery[3]->isChecked());
        EXPECT_EQ(o.edtIloscEgzemplarzy->value(), 4);
        EXPECT_EQ(o.edtMarginLewo->value(), 10);
        EXPECT_TRUE(o.cdGwiazdkiPrzyKwocie->isChecked());
        EXPECT_EQ(o.edtFormatDaty->currentText(), QStringLiteral("dd-mm-rrrr"));
        // The index was 1 after SetOryginalnyDruk(false); choosing 0 makes OryginalnyDruk true
        // once OK is pressed.
        o.rgRodzajPapieru->SetItemIndex(0);
        o.edtRodzajDruku->setCurrentIndex(1);
        o.rbTypPrzelew->setChecked(true);
        o.edtBlankietDla[3]->setEditText(QStringLiteral("urzędu skarbowego"));
        o.cbPasery[1]->setChecked(false);
        // cbABCD drives the model's DuzeLitery and edtWaluta2 its WalutaCzysta, as the checks
        // after OK show.
        o.cbABCD->setChecked(true);
        o.edtWaluta2->setText(QStringLiteral("EUR"));
        o.edtFormatDaty->setEditText(QStringLiteral("dd.mm.rrrr"));
        o.edtIloscEgzemplarzy->setValue(1);
        o.edtMarginOdstep->setValue(12);
        // Accepting through the action sets the result returned below; the dialog and model take
        // the changes only on that result.
        o.actZatwierdz->trigger();
        sprawdzone = true;
        return o.result();
    };
    dlg.actOpcje->trigger();
    ASSERT_TRUE(sprawdzone);
    EXPECT_TRUE(dlg.OryginalnyDruk());
    EXPECT_EQ(dlg.edtRodzajDruku->currentIndex(), 1);
    EXPECT_TRUE(dlg.rbTypPrzelew->isChecked());
    EXPECT_EQ(model.DlaKogo(3), QStringLiteral("urzędu skarbowego"));
    EXPECT_FALSE(model.Pasery(1));
    EXPECT_TRUE(model.DuzeLitery());
    EXPECT_EQ(model.WalutaCzysta(), QStringLiteral("EUR"));
    EXPECT_EQ(model.FormatDaty(), QStringLiteral("dd.mm.rrrr"));
    EXPECT_EQ(model.IloscEgzemplarzy(), 1);
    EXPECT_EQ(model.MarginesOdstep(), 12);

    // Cancel: a typed recipient is shown again as typed, nothing changes.
    env.fakes.modal.handlers[QStringLiteral("frmDrukPrzelewOpcje")] = [&](QDialog& d) {
        auto& o = static_cast<TfrmDrukPrzelewOpcje&>(d);
        EXPECT_EQ(o.edtBlankietDla[3]->currentText(), QStringLiteral("urzędu skarbowego"));
        // A maximum of 2 shows the window opened with the layout chosen by the previous OK.
        EXPECT_EQ(o.edtIloscEgzemplarzy->maximum(), 2);
        o.cbABCD->setChecked(false);
        o.edtRodzajDruku->setCurrentIndex(0);
        // Returned without accepting, so the changes to cbABCD and the layout are dropped, as the
        // two checks after it confirm.
        return int(mrCancel);
    };
    dlg.actOpcje->trigger();
    EXPECT_TRUE(model.DuzeLitery());
    EXPECT_EQ(dlg.edtRodzajDruku->currentIndex(), 1);
}

TEST(TransferDialog, WithoutDeclarationsPrintAndPreviewAreOff)
{
    SrodowiskoDruku env;
    TKreatorDane dane;
    TPrzelew model;
    TfrmDrukPrzelew dlg(nullptr, {}, &dane, &model);
    dlg.FormShow();
    // With an empty declaration list there is nothing to print or preview, but the options can
    // still be edited.
    EXPECT_EQ(dlg.cbDeklaracja->count(), 0);
    EXPECT_FALSE(dlg.actDruk->isEnabled());
    EXPECT_FALSE(dlg.actPodglad->isEnabled());
    EXPECT_TRUE(dlg.actOpcje->isEnabled());
    // The groups the dialog shows and hides.
    EXPECT_FALSE(dlg.gbOpcjeDodatkowe->isHidden());
    EXPECT_FALSE(dlg.gbDataDruku->isHidden());
    EXPECT_TRUE(dlg.gbMarginesy->isHidden());
    EXPECT_TRUE(dlg.pnlFormatPapieru->isHidden());
    EXPECT_TRUE(dlg.btnDuplex->isHidden());
}

namespace {

// The window as drawn; kept as a PNG when DAVEVO_PNG_DIR names a folder.
QImage zapiszObraz(const QImage& img, const QString& nazwa)
{
    // Without the variable nothing is written; the image is returned either way so calls can be
    // chained.
    const QString folder = qEnvironmentVariable("DAVEVO_PNG_DIR");
    if (!folder.isEmpty())
        img.save(QDir(folder).filePath(nazwa + QStringLiteral(".png")));
    return img;
}

QImage obrazOkna(QWidget& okno, const QString& nazwa)
{
    okno.show();
    // Runs pending show and layout events so grab draws the finished window.
    QApplication::processEvents();
    const QImage img = okno.grab().toImage();
    // Hidden again so later steps see the window as before.
    okno.hide();
    return zapiszObraz(img, nazwa);
}

} // namespace

TEST(TransferDialog, DialogOptionsAndAFilledPageAreDrawn)
{
    SrodowiskoDruku env;
    Zestaw z;
    z.dane.Globalne().SetWartoscAsString(QStringLiteral("pod_ulica"), QStringLiteral("PUŁAWSKA"));
    z.dane.Globalne().SetWartoscAsString(QStringLiteral("pod_nrdomu"), QStringLiteral("12"));
    z.dane.Globalne().SetWartoscAsString(QStringLiteral("pod_miejscowosc"), QStringLiteral("WARSZAWA"));
    TPrzelew model;
    TfrmDrukPrzelew dlg(nullptr, z.lista(), &z.dane, &model);
    // Unlike bezUrzedu, this lookup returns an office, so office data can reach the form.
    dlg.Urzad = [](const QString&) {
        return UrzadPrzelewu{QStringLiteral("Urząd Skarbowy Warszawa-Mokotów"), QString(), QStringLiteral("WARSZAWA")};
    };
    dlg.FormShow();
    const QImage okno = obrazOkna(dlg, QStringLiteral("frmDrukPrzelew"));
    // Colours are compared exactly, so any change of palette fails here.
    EXPECT_EQ(okno.pixelColor(3, 3), QColor(0x37, 0x82, 0xBF)); // title bar
    EXPECT_EQ(okno.pixelColor(okno.width() / 2, okno.height() - 10), QColor(0xD5, 0xE1, 0xED)); // strip
    // The declaration list sits above the option groups, all inside the window.
    EXPECT_LT(dlg.gbDeklaracja->mapTo(&dlg, QPoint(0, 0)).y(), dlg.rgRodzajPapieru->mapTo(&dlg, QPoint(0, 0)).y());
    // Positions are mapped into dialog coordinates so widgets with different parents can be
    // compared.
    EXPECT_LT(dlg.gbOpcjeDodatkowe->mapTo(&dlg, QPoint(0, dlg.gbOpcjeDodatkowe->height())).y(),
              dlg.pnlPrzyciski->mapTo(&dlg, QPoint(0, 0)).y());

    TfrmDrukPrzelewOpcje opcje(&dlg);
    const QImage obrazOpcji = obrazOkna(opcje, QStringLiteral("frmDrukPrzelewOpcje"));
    EXPECT_EQ(obrazOpcji.size(), QSize(719 + 4, 461 + 24 + 2));
    EXPECT_EQ(obrazOpcji.pixelColor(3, 3), QColor(0x37, 0x82, 0xBF));

    // Normal quality and the transfer type, then a print; page 0 of the prepared result is
    // rendered at scale 1.0 for the checks below.
    dlg.SetJakoscDruku(ptNormal);
    dlg.rbTypPrzelew->setChecked(true);
    dlg.actDruk->trigger();
    const report::ReportPage& strona = *dlg.PrepRaport().prepared().page(0);
    const QImage arkusz = zapiszObraz(report::renderPage(strona, 1.0, report::DrawTarget::Printer),
                                      QStringLiteral("przelew_strona"));
    ASSERT_FALSE(arkusz.isNull());
    // The account boxes of the payee hold ink; the page below the form is white.
    bool tusz = false;
    for (const auto& t : report::drawnTexts(strona, report::DrawTarget::Printer))
        tusz = tusz || t.text.contains(QLatin1Char('X'));
    EXPECT_TRUE(tusz);
    // Sampled halfway across, 20 pixels above the bottom edge.
    EXPECT_EQ(arkusz.pixelColor(arkusz.width() / 2, arkusz.height() - 20), QColor(Qt::white));
}
