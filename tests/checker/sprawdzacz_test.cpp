// The checker's frame: scopes, the summary line and the two flags, titles
// of the spouse's forms, cell states, the income of the set, gating of the
// closing notices, the bulk mode and the notice window.

#include "checker/frm_sprawdzacz_info.h"
#include "forms/vxt_preview.h"
#include "forms/modal_result.h"
#include "forms/vevavu_button.h"
#include "tests/checker/checker_fixtures.h"
#include "tests/support/fake_services.h"

#include <QDir>

using namespace davevo;
using namespace davevo::test;

namespace {

// Expected content of every "field must not be empty" error; the tests compare it against whole
// Komunikat values and against bulk-mode lines.
const QString P = QString::fromUtf8("Pole nie może być puste");

// Builds a QString from a UTF-8 literal, so texts with Polish diacritics compare equal to what the
// checker emits.
QString tekst(const char* s) { return QString::fromUtf8(s); }

// The summary line: the last message, empty title, no cell.
Komunikat podsumowanie(const CollectingCheckerForm& form)
{
    // A summary is read from messages.back(), so callers expect at least one message. Its empty
    // title and cell name are what set it apart from rule messages.
    EXPECT_FALSE(form.messages.empty());
    const auto& m = form.messages.back();
    EXPECT_TRUE(m.title.isEmpty());
    EXPECT_TRUE(m.cellName.isEmpty());
    return {m.kind, m.title, m.content, m.cellName, m.report};
}

// Each test gets a fresh dictionary set, declaration set and collecting form. Members are built in
// declaration order, so the dictionaries exist before the set and the form.
class Sprawdzacz : public ::testing::Test {
protected:
    SmallDictionaries slowniki;
    Zestaw z;
    CollectingCheckerForm form;
};

TEST_F(Sprawdzacz, SetWithoutDeclarationsHasNoErrorsAndSetsNoFlag)
{
    // With no declarations, a full-set check emits only the summary line and leaves both flags
    // unset.
    SprawdzZestawDeklaracji(&form, true, z.kontekst());
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(podsumowanie(form).content, tekst("W ZESTAWIE DEKLARACJI NIE WYKRYTO BŁĘDÓW"));
    EXPECT_EQ(podsumowanie(form).kind, mkInfo);
    EXPECT_FALSE(z.czyBledy);
    EXPECT_FALSE(z.czyInformacyjne);
}

TEST_F(Sprawdzacz, ValidPit37SetPassesWithNoErrors)
{
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    wypelnijPITO(z.zalacz(pit37, dPITO));
    SprawdzZestawDeklaracji(&form, true, z.kontekst());
    // If the count is wrong, the first message's title is printed to show which rule fired
    // unexpectedly.
    ASSERT_EQ(form.messages.size(), 1u) << form.messages.front().title.toStdString();
    EXPECT_EQ(podsumowanie(form).content, tekst("W ZESTAWIE DEKLARACJI NIE WYKRYTO BŁĘDÓW"));
    EXPECT_FALSE(z.czyBledy);
}

TEST_F(Sprawdzacz, ErrorSummaryTellsTheGuidedUserToGoBackAndOthersToClick)
{
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    // Blanking the first name gives exactly one rule error, titled "PIT-37 poz. 11".
    ustaw(pit37, "kom_pit37_imie_podatnik", "");
    // The summary wording depends on two inputs. The method picks "go back to the wizard" for
    // kmKreator and "click an error" for the others. The scope flag picks "W ZESTAWIE" for the
    // whole set and "W BIEŻĄCEJ" for the current declaration.
    const struct {
        TKreatorMetoda metoda;
        bool zestaw;
        const char* tekst;
    } przypadki[] = {
        {kmKreator, true, "W ZESTAWIE DEKLARACJI POJAWIŁY SIĘ BŁĘDY! WRÓĆ DO KREATORA ABY JE POPRAWIĆ"},
        {kmKreator, false, "W BIEŻĄCEJ DEKLARACJI POJAWIŁY SIĘ BŁĘDY! WRÓĆ DO KREATORA ABY JE POPRAWIĆ"},
        {kmAktywna, true,
         "W ZESTAWIE DEKLARACJI POJAWIŁY SIĘ BŁĘDY! KLIKNIJ NA JEDEN Z NICH ABY PRZEJŚĆ DO KOMÓRKI WYMAGAJĄCEJ POPRAWY"},
        {kmPracodawca, false,
         "W BIEŻĄCEJ DEKLARACJI POJAWIŁY SIĘ BŁĘDY! KLIKNIJ NA JEDEN Z NICH ABY PRZEJŚĆ DO KOMÓRKI WYMAGAJĄCEJ POPRAWY"},
    };
    for (const auto& p : przypadki) {
        // The error flag is reset by hand because a check only ever sets it. form.shown tells the
        // current-declaration scope which report is open.
        z.metoda = p.metoda;
        z.czyBledy = false;
        form.shown = &pit37;
        SprawdzZestawDeklaracji(&form, p.zestaw, z.kontekst());
        // Each iteration again expects exactly two messages, so each call replaces the form's
        // earlier messages instead of appending to them.
        ASSERT_EQ(form.messages.size(), 2u);
        EXPECT_EQ(form.messages[0].title, "PIT-37 poz. 11");
        // The whole summary is compared: error kind, empty title and cell, and no report to jump
        // to.
        EXPECT_EQ(podsumowanie(form), (Komunikat{mkError, {}, tekst(p.tekst), {}, nullptr}));
        EXPECT_TRUE(z.czyBledy);
        EXPECT_FALSE(z.czyInformacyjne);
    }
}

TEST_F(Sprawdzacz, NoticesAloneGiveTheNoticeSummaryAndFlag)
{
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    // A contribution of 100 raises a notice rather than an error, so the summary is informational
    // and only czyInformacyjne is set.
    ustaw(pit37, "kom_pit37_skladki_na_ub_sp_i_zdr", 100.0);
    SprawdzZestawDeklaracji(&form, true, z.kontekst());
    ASSERT_EQ(form.messages.size(), 2u);
    EXPECT_EQ(podsumowanie(form).content,
              tekst("W ZESTAWIE DEKLARACJI POJAWIŁY SIĘ POZYCJE INFORMACYJNE, KTÓRE ZALECAMY SKONTROLOWAĆ"));
    EXPECT_EQ(podsumowanie(form).kind, mkInfo);
    EXPECT_FALSE(z.czyBledy);
    EXPECT_TRUE(z.czyInformacyjne);
}

TEST_F(Sprawdzacz, ErrorsAndNoticesTogetherSetBothFlags)
{
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    ustaw(pit37, "kom_pit37_skladki_na_ub_sp_i_zdr", 100.0);
    // With an error and a notice together, the summary takes the error kind, and both flags end up
    // set.
    ustaw(pit37, "kom_pit37_NIP_PESEL_podatnik", "");
    SprawdzZestawDeklaracji(&form, true, z.kontekst());
    EXPECT_EQ(podsumowanie(form).kind, mkError);
    EXPECT_TRUE(z.czyBledy);
    EXPECT_TRUE(z.czyInformacyjne);
}

TEST_F(Sprawdzacz, FlagsAreOnlyEverSetNeverCleared)
{
    // Flags raised before the call survive a check of an empty set that finds nothing.
    z.czyBledy = true;
    z.czyInformacyjne = true;
    SprawdzZestawDeklaracji(&form, true, z.kontekst());
    EXPECT_TRUE(z.czyBledy);
    EXPECT_TRUE(z.czyInformacyjne);
}

TEST_F(Sprawdzacz, CurrentDeclarationWhileAnAttachmentIsShownChecksItsMaster)
{
    TVXTReport& pierwszy = z.dodaj(dPIT37);
    wypelnijPIT37(pierwszy);
    TVXTReport& drugi = z.dodaj(dPIT37, tpMalzonek);
    wypelnijPIT37(drugi);
    // The spouse's PIT-37 and its PIT/O each get one blank field. The taxpayer's PIT-37 is valid
    // but carries a leftover error state.
    ustaw(drugi, "kom_pit37_urzad", "");
    TVXTReport& pitO = z.zalacz(drugi, dPITO, tpMalzonek);
    wypelnijPITO(pitO);
    ustaw(pitO, "kom_pitO_imie_podatnik", "");
    // Stale states of the other declaration are cleared as well.
    pierwszy.GetCell("kom_pit37_urzad")->SetCellState(csError);

    // With the PIT/O shown and the current scope, the check covers its master and the PIT/O
    // itself, master first. Both titles carry "(M)" because they are the spouse's. The taxpayer's
    // declaration gives no message, yet its cell state is still reset.
    form.shown = &pitO;
    SprawdzZestawDeklaracji(&form, false, z.kontekst());
    ASSERT_EQ(form.messages.size(), 3u);
    EXPECT_EQ(komunikaty(form)[0], (Komunikat{mkError, "PIT-37 (M) poz. 6", P, "kom_pit37_urzad", nullptr}));
    EXPECT_EQ(form.messages[0].report, &drugi);
    EXPECT_EQ(komunikaty(form)[1], (Komunikat{mkError, "PIT/O (M) poz. 6", P, "kom_pitO_imie_podatnik", nullptr}));
    EXPECT_EQ(form.messages[1].report, &pitO);
    EXPECT_EQ(form.messages[2].content,
              tekst("W BIEŻĄCEJ DEKLARACJI POJAWIŁY SIĘ BŁĘDY! KLIKNIJ NA JEDEN Z NICH ABY PRZEJŚĆ DO KOMÓRKI WYMAGAJĄCEJ "
                    "POPRAWY"));
    // Reset cells end at csNormal, while the cells that were just reported hold csError.
    EXPECT_EQ(pierwszy.GetCell("kom_pit37_urzad")->CellState, csNormal);
    EXPECT_EQ(drugi.GetCell("kom_pit37_urzad")->CellState, csError);
    EXPECT_EQ(pitO.GetCell("kom_pitO_imie_podatnik")->CellState, csError);
}

// A mark without "%s" is prefixed with the form name and a space, e.g. "poz. 28" gives "PIT-11
// poz. 28". "%s" is replaced by the form name, with " (M)" only for the spouse.
TEST_F(Sprawdzacz, TitlesOfPayerFormsAndBareMarks)
{
    TVXTReport pit11;
    pit11.Tag = dPIT11;
    pit11.TypeTag = tpPodatnik;
    EXPECT_EQ(TytulKomunikatuSprawdzacza(pit11, "poz. 28"), "PIT-11 poz. 28");
    TVXTReport pitO;
    pitO.Tag = dPITO;
    pitO.TypeTag = tpMalzonek;
    EXPECT_EQ(TytulKomunikatuSprawdzacza(pitO, "%s poz. 50"), "PIT/O (M) poz. 50");
    EXPECT_EQ(TytulKomunikatuSprawdzacza(pitO, "%s"), "PIT/O (M)");
    pitO.TypeTag = tpPodatnik;
    EXPECT_EQ(TytulKomunikatuSprawdzacza(pitO, "%s"), "PIT/O");
}

TEST_F(Sprawdzacz, StatesByKind)
{
    // Both info and hint map to csChecked, and mkNone maps to csNormal.
    EXPECT_EQ(StanKomorkiKomunikatu(mkNone), csNormal);
    EXPECT_EQ(StanKomorkiKomunikatu(mkError), csError);
    EXPECT_EQ(StanKomorkiKomunikatu(mkWarning), csWarning);
    EXPECT_EQ(StanKomorkiKomunikatu(mkInfo), csChecked);
    EXPECT_EQ(StanKomorkiKomunikatu(mkHint), csChecked);
}

// The set's income reaches the attachment rules of the PIT-37 whatever is
// checked: a PIT-38's tax base counts toward the one-child limit.
TEST_F(Sprawdzacz, SetIncomeIncludesEveryDeclaration)
{
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    // The PIT-37 alone gives 50000 of set income.
    ustaw(pit37, "kom_pit37_dochod_po_odliczeniach", 50000.0);
    TVXTReport& pitO = z.zalacz(pit37, dPITO);
    wypelnijPITO(pitO);
    ustaw(pitO, "kom_pitO_dzieci_ile", 1);
    ustaw(pitO, "kom_pitO_pesel_dziecko1", "16321500006");
    ustaw(pitO, "kom_pitO_liczba_miesiecy_podatnik1", 12);
    // The new PIT-38 has no tax base yet, so the income stays 50000.
    TVXTReport& pit38 = z.dodaj(dPIT38);

    EXPECT_DOUBLE_EQ(DochodZestawu(z.kontekst().deklaracje), 50000.0);
    // 50000 plus 6001 gives 56001. That is enough to make the one-child relief on the PIT/O an
    // error.
    ustaw(pit38, "kom_pit38_podstawa_ob_podatku", 6001.0); // a whole-zloty base
    EXPECT_DOUBLE_EQ(DochodZestawu(z.kontekst().deklaracje), 56001.0);

    form.shown = &pitO;
    // Only the PIT/O and its master are checked, yet the PIT-38's base still counts toward the
    // income their rules see.
    SprawdzZestawDeklaracji(&form, false, z.kontekst());
    const auto k = komunikaty(form);
    ASSERT_GE(k.size(), 2u);
    // The title has no "(M)" because zalacz defaults to the taxpayer here.
    EXPECT_EQ(k[0].title, "PIT/O poz. 50");
    EXPECT_EQ(k[0].cell, "kom_pitO_dzieci_niepelnosprawnosc");
}

TEST_F(Sprawdzacz, AnAttachmentErrorSuppressesTheClosingNotices)
{
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    // An income of 2000000 raises the over-one-million closing notice, which appears together with
    // the summary.
    ustaw(pit37, "kom_pit37_dochod_po_odliczeniach", 2000000.0);
    SprawdzZestawDeklaracji(&form, true, z.kontekst());
    ASSERT_EQ(form.messages.size(), 2u);
    EXPECT_TRUE(form.messages[0].content.startsWith(tekst("Twój dochód przekroczył 1 000 000 zł.")));

    TVXTReport& pitO = z.zalacz(pit37, dPITO);
    wypelnijPITO(pitO);
    // Once the attachment has an error, that error takes the notice's place and the message count
    // stays at two.
    ustaw(pitO, "kom_pitO_NIP_PESEL_podatnik", "");
    SprawdzZestawDeklaracji(&form, true, z.kontekst());
    ASSERT_EQ(form.messages.size(), 2u);
    EXPECT_EQ(form.messages[0].title, "PIT/O poz. 1");
}

TEST_F(Sprawdzacz, BulkModeCollectsTheSameErrorsAsTextAndCountsThem)
{
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    ustaw(pit37, "kom_pit37_NIP_PESEL_podatnik", "");
    ustaw(pit37, "kom_pit37_skladki_na_ub_sp_i_zdr", 100.0); // a notice: never a line
    TVXTReport& pitO = z.zalacz(pit37, dPITO, tpMalzonek);
    wypelnijPITO(pitO);
    ustaw(pitO, "kom_pitO_nazwisko_podatnik", "");

    QStringList bledy;
    const double dochod = DochodZestawu(z.kontekst().deklaracje);
    // In bulk mode there is no form; errors go to the list as "title: content" and the call
    // returns how many there are. The notice adds no line and is not counted.
    EXPECT_EQ(SprawdzDeklaracjeZZalacznikami(z.kontekst(), &pit37, nullptr, &bledy, dochod), 2);
    EXPECT_EQ(bledy, (QStringList{tekst("PIT-37 poz. 1: Pole nie może być puste"),
                                  tekst("PIT/O (M) poz. 5: Pole nie może być puste")}));
    EXPECT_EQ(pit37.GetCell("kom_pit37_NIP_PESEL_podatnik")->CellState, csError) << "states are set without a form";

    // With a form the same errors are the form's error messages.
    SprawdzDeklaracjeZZalacznikami(z.kontekst(), &pit37, &form, nullptr, dochod);
    // The form's error messages are rebuilt into the same "title: content" shape. This shows that
    // both output paths give the same texts in the same order.
    QStringList zFormularza;
    for (const auto& m : form.messages)
        if (m.kind == mkError)
            zFormularza << m.title + ": " + m.content;
    EXPECT_EQ(zFormularza, bledy);
}

TEST_F(Sprawdzacz, BulkModeWithOnlyNoticesGivesAnEmptyList)
{
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    ustaw(pit37, "kom_pit37_skladki_na_ub_sp_i_zdr", 100.0);
    QStringList bledy;
    // The income is passed as 0; a set with notices only returns 0 and leaves the list empty.
    EXPECT_EQ(SprawdzDeklaracjeZZalacznikami(z.kontekst(), &pit37, nullptr, &bledy, 0), 0);
    EXPECT_TRUE(bledy.isEmpty());
}

TEST_F(Sprawdzacz, ResultWithAFormCountsTheFormsErrors)
{
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    ustaw(pit37, "kom_pit37_imie_podatnik", "");
    form.AddMessage(mkWarning, "earlier", "x", {}, nullptr);
    EXPECT_EQ(SprawdzDeklaracjeZZalacznikami(z.kontekst(), &pit37, &form, nullptr, 0), 2);
}

// The wizard window's on-screen form takes the messages with their jump data.
TEST_F(Sprawdzacz, MessagesReachTheOnScreenForm)
{
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    ustaw(pit37, "kom_pit37_imie_podatnik", "");
    // A real preview widget receives the messages through the PreviewCheckerForm adapter instead
    // of a collecting form.
    TVXTPreview preview;
    preview.SetVXTReport(&pit37);
    PreviewCheckerForm ekran(preview);
    SprawdzZestawDeklaracji(&ekran, false, z.kontekst());

    // Two error-kind entries: the blank-name error and the error summary line.
    ASSERT_EQ(preview.GetCountMessages({mkError}), 2);
    const TVevavuMessageItem& pierwszy = preview.Messages()->Item(0);
    // The preview caption is the title with two trailing spaces.
    EXPECT_EQ(pierwszy.Caption, "PIT-37 poz. 11  ");
    // Each entry carries a message object with the cell name and the report it belongs to.
    const auto* cel = pierwszy.DataAs<TVXTMessageObject>();
    ASSERT_NE(cel, nullptr);
    EXPECT_EQ(cel->CellName(), "kom_pit37_imie_podatnik");
    EXPECT_EQ(cel->Report(), &pit37);
    EXPECT_EQ(ekran.Messages().size(), 2u);
    EXPECT_EQ(ekran.Messages()[1].kind, mkError);
    preview.SetShowMessages(true);
    preview.SetMessageHeight(120);
    preview.resize(900, 700);
    // The screenshot is saved to the temp folder for a visual check and is not asserted.
    preview.grab().save(QDir::temp().filePath("checker_on_screen_form.png"));

    // The next check starts from an empty list.
    ustaw(pit37, "kom_pit37_imie_podatnik", "Jan");
    // After the field is fixed, only the summary remains, and the earlier error state is cleared
    // from the cell.
    SprawdzZestawDeklaracji(&ekran, false, z.kontekst());
    ASSERT_EQ(preview.Messages()->Count(), 1);
    EXPECT_EQ(pit37.GetCell("kom_pit37_imie_podatnik")->CellState, csNormal);
}

// --- Notice window ------------------------------------------------------------

class OknoInformacji : public Sprawdzacz {
protected:
    // Stands in for modal dialogs; handlers keyed by a dialog's name run in place of showing it.
    FakeServices services;

    // Hooks the notice dialog and copies each row as caption|subitems into skopiowane. It then
    // clicks the named button, or rejects when the name is null. The result is whatever
    // PokazInformacjeSprawdzacza makes of the dialog result.
    bool pokazIKliknij(const char* przycisk)
    {
        services.modal.handlers["frmSprawdzaczInfo"] = [this, przycisk](QDialog& d) {
            auto& okno = static_cast<TfrmSprawdzaczInfo&>(d);
            for (int n = 0; n < okno.mlInformacje->Count(); ++n)
                skopiowane << okno.mlInformacje->Item(n).Caption + "|" + okno.mlInformacje->Item(n).SubItems.join("|");
            if (przycisk)
                d.findChild<TVevavuButton*>(przycisk)->Click();
            else
                d.reject();
            return d.result();
        };
        return PokazInformacjeSprawdzacza(form);
    }
    // Never cleared between calls, so it accumulates rows from every dialog shown in a test.
    QStringList skopiowane;
};

TEST_F(OknoInformacji, ContinueOnlyWithKontynuuj)
{
    form.AddMessage(mkInfo, "PIT-37 poz. 53", "pierwsza\ndruga", "kom_pit37_doch_koszt_praca", nullptr);
    form.AddMessage(mkInfo, "", "W ZESTAWIE DEKLARACJI POJAWIŁY SIĘ POZYCJE INFORMACYJNE, KTÓRE ZALECAMY SKONTROLOWAĆ",
                    "", nullptr);
    // Only bWyslijBezPodpisu makes the function return true. bZamknijUruchom and closing the
    // window both give false.
    EXPECT_TRUE(pokazIKliknij("bWyslijBezPodpisu"));
    EXPECT_FALSE(pokazIKliknij("bZamknijUruchom"));
    EXPECT_FALSE(pokazIKliknij(nullptr)) << "closing the window";
    // Three dialogs times two rows each gives 6 copied rows.
    ASSERT_EQ(skopiowane.size(), 6);
    EXPECT_TRUE(skopiowane[0].startsWith("PIT-37 poz. 53")) << skopiowane[0].toStdString();
    EXPECT_TRUE(skopiowane[0].endsWith("pierwsza\ndruga")) << "the whole text of a long message";
    EXPECT_TRUE(skopiowane[1].contains(tekst("ZALECAMY SKONTROLOWAĆ"))) << "the summary line too";
}

TEST_F(OknoInformacji, LooksLikeTheWindow)
{
    TfrmSprawdzaczInfo okno;
    // The caption is padded with trailing spaces in the same way the preview pads it.
    okno.mlInformacje->AddMessage(mkInfo, "PIT-37 poz. 144, 145  ", tekst("Do sumy składek społecznych ..."));
    okno.mlInformacje->AddMessage(mkInfo, "  ", tekst("W ZESTAWIE DEKLARACJI POJAWIŁY SIĘ POZYCJE INFORMACYJNE, KTÓRE "
                                                      "ZALECAMY SKONTROLOWAĆ"));
    EXPECT_EQ(okno.labTytulOkna->text(), tekst("Informacja po sprawdzeniu deklaracji"));
    EXPECT_FALSE(okno.Label1->isHidden());
    EXPECT_TRUE(okno.Label2->isHidden());
    // One button is marked as the dialog's default and the other as its cancel button.
    EXPECT_TRUE(okno.bWyslijBezPodpisu->Default());
    EXPECT_TRUE(okno.bZamknijUruchom->Cancel());
    const QString png = QDir::temp().filePath("frmSprawdzaczInfo.png");
    EXPECT_TRUE(okno.grab().save(png));
}

} // namespace
