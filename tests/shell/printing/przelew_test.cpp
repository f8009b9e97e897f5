/*
 * Tests the transfer form TPrzelew and its free functions: the amount in words, and the split of
 * name and address into two lines of at most 54 characters. It also covers clamped indexed
 * properties and which stamp, mark and gap objects each of the four parts prints in the one- and
 * two-part layouts. Further tests check how the payment flags fill the amount and words cells,
 * dates, boxes and capitals, and filling from a declaration. Settings take effect through
 * UpdateZawartosc or SetRodzajDruku; the latter reloads the layout. The Deklaracja fixture
 * supplies pod_ and mal_ person data, and mokotow acts as a one-office dictionary.
 */
#include "data/kreator_dane.h"
#include "data/procedury_wspolne.h"
#include "forms/vxt_zus_cells.h"
#include "platform/text/date_text.h"
#include "resources/layout_resources.h"
#include "shell/printing/przelew.h"
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Value text of a named cell in the loaded layout; the name must exist there.
QString komorka(TPrzelew& p, const QString& nazwa) { return p.Raport().GetCell(nazwa)->GetValueText(); }

// Linear search over every view in the report; returns nullptr when no view has the name.
report::View* obiekt(TPrzelew& p, const QString& nazwa)
{
    for (report::View* v : p.Raport().Report().allViews()) {
        if (v->name() == nazwa)
            return v;
    }
    return nullptr;
}

bool drukowany(TPrzelew& p, const QString& nazwa)
{
    report::View* v = obiekt(p, nazwa);
    EXPECT_NE(v, nullptr) << nazwa.toStdString();
    // For these objects visible and printable are expected to change together, so the result can
    // rely on visible alone.
    EXPECT_EQ(v->visible, v->printable) << nazwa.toStdString();
    return v && v->visible;
}

// The named view must be a memo; its text is what the layout will draw.
QString tekst(TPrzelew& p, const QString& nazwa) { return dynamic_cast<report::MemoView*>(obiekt(p, nazwa))->text; }

} // namespace

TEST(TransferForm, AmountInWordsNamesEachDigitThenZlotyAndHundredths)
{
    // Each digit becomes a three-letter word, joined by *, followed by zł and the hundredths over
    // 100. For example, 123.45 gives jed, dwa, trz, then zł and 45/100, and 1234.5 writes its
    // hundredths as 50.
    const std::pair<double, const char*> przypadki[] = {
        {123.45, "jed*dwa*trz*zł*45/100"},
        {0, "zer*zł*00/100"},
        {1234.5, "jed*dwa*trz*czt*zł*50/100"},
        {9876.01, "dzi*osi*sie*sze*zł*01/100"},
        // A sign has no digit before it: only its separator is written.
        {-12.5, "*jed*dwa*zł*50/100"},
    };
    for (const auto& [kwota, slownie] : przypadki)
        EXPECT_EQ(KwotaSlownie(kwota), QString::fromUtf8(slownie)) << kwota;
}

TEST(TransferForm, NameAndAddressSplitIntoTwoLinesOfAtMost54)
{
    struct Przypadek {
        const char* opis;
        QString a1, a2, adres, miasto, l1, l2;
    };
    const QString a10(10, 'A'), b10(10, 'B'), c10(10, 'C'), d10(10, 'D'), e12(12, 'E');
    const QString ulica40 = QStringLiteral("UL. ") + QString(36, 'K');
    const Przypadek przypadki[] = {
        {"short name, street line and town", "JAN", "KOWALSKI", "DŁUGA 5/3", "BUK", "JAN KOWALSKI", "DŁUGA 5/3 BUK"},
        {"a leading postal code is cut", "JAN", "NOWAK", "00-950 UL. MYSIA 2", "WARSZAWA", "JAN NOWAK",
         "UL. MYSIA 2 WARSZAWA"},
        {"too short for a postal code", "JAN", "NOWAK", "00-95", "WARSZAWA", "JAN NOWAK", "00-95 WARSZAWA"},
        {"a town starting UL. is shortened only when the line is too long", "JAN", "NOWAK", ulica40,
         "UL. MIASTECZKO", "JAN NOWAK", ulica40 + " MIASTECZKO"},
        {"a short line keeps UL.", "JAN", "NOWAK", "MYSIA 2", "OŚ. ZIELONE", "JAN NOWAK", "MYSIA 2 OŚ. ZIELONE"},
        {"a first part ending in - joins a second that starts differently", "A-", "B", "MYSIA 2", "BUK", "AB",
         "MYSIA 2 BUK"},
        {"a second part starting with the same letter is not joined", "A-", "a", "MYSIA 2", "BUK", "A- a",
         "MYSIA 2 BUK"},
        {"a long address goes up to the name", "JAN", "NOWAK", QString(30, 'X'), QString(30, 'M'),
         "JAN NOWAK " + QString(30, 'X'), QString(30, 'M')},
        {"over 54: split at the last word starting within 55", a10, b10 + " " + c10 + " " + d10 + " " + e12,
         "UL X 1", "MIASTO", a10 + " " + b10 + " " + c10 + " " + d10, e12 + " UL X 1 MIASTO"},
        {"a word starting at 55 opens the second line", a10,
         b10 + " " + c10 + " " + d10 + " " + QString(9, 'E') + " " + QString(10, 'F'), "UL X 1", "MIASTO",
         a10 + " " + b10 + " " + c10 + " " + d10 + " " + QString(9, 'E'), QString(10, 'F') + " UL X 1 MIASTO"},
        {"a second line over 45 falls back to a cut at 54", "X", QString(80, 'Y'), "", "", "X " + QString(52, 'Y'),
         QString(28, 'Y') + "  "},
        {"a town that fits no more is left out", "X", QString(80, 'Y'), "", QString(30, 'Z'),
         "X " + QString(52, 'Y'), QString(28, 'Y') + " "},
    };
    // Besides the exact lines, every case must keep both lines within 54 characters.
    for (const auto& p : przypadki) {
        const DwieLinie w = PodzielNazweIAdres(p.a1, p.a2, p.adres, p.miasto);
        EXPECT_EQ(w.L1, p.l1) << p.opis;
        EXPECT_EQ(w.L2, p.l2) << p.opis;
        EXPECT_LE(w.L1.size(), 54) << p.opis;
        EXPECT_LE(w.L2.size(), 54) << p.opis;
    }
}

TEST(TransferForm, IndexedPropertiesAreClampedAndOutOfRangeTextsIgnored)
{
    TPrzelew p;
    // An index below 0 reads entry 0 and one above 3 reads entry 3. The setter clamps the same
    // way, so index 7 writes entry 3.
    EXPECT_EQ(p.DlaKogo(-5), DomyslniAdresaci[0]);
    EXPECT_EQ(p.DlaKogo(9), DomyslniAdresaci[3]);
    p.SetDlaKogo(7, QStringLiteral("urzędu"));
    EXPECT_EQ(p.DlaKogo(3), QStringLiteral("urzędu"));
    EXPECT_EQ((std::vector<bool>{p.Pieczatka(0), p.Pieczatka(1), p.Pieczatka(2), p.Pieczatka(3)}),
              (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(p.Pasery(0) && p.Pasery(1) && p.Pasery(2) && p.Pasery(3));
    // Texts outside the valid index range are ignored on write, so index 14 still reads empty.
    p.SetTekst(14, QStringLiteral("x"));
    p.SetTekst(-1, QStringLiteral("x"));
    EXPECT_EQ(p.Tekst(14), QString());
    EXPECT_EQ(p.Waluta(), QStringLiteral("PLN"));
    EXPECT_TRUE(p.Wplata());
    EXPECT_TRUE(p.CzystaKartka());
    EXPECT_EQ(p.MarginesOdstep(), 5);
    EXPECT_EQ(p.RodzajDruku(), prdJeden);
}

TEST(TransferForm, EachPartShowsItsStampFieldAndMarksInBothLayouts)
{
    for (TPrzelewRodzajDruku rodzaj : {prdJeden, prdDwa}) {
        TPrzelew p;
        // Marks are turned off for part 3 only, so each part's marks must follow its own index.
        p.SetPasery(2, false);
        p.SetRodzajDruku(rodzaj);
        for (int n = 1; n <= 4; ++n) {
            const QString s = QStringLiteral("Str%1").arg(n);
            // Only part 1 prints the stamp label; the other parts print the frame and both
            // no-stamp shapes instead.
            const bool pieczatka = n == 1;
            EXPECT_EQ(drukowany(p, "lblPieczatka" + s), pieczatka) << n;
            for (const char* ksztalt : {"shpPieczatkaRamka", "shpBezPieczatki1", "shpBezPieczatki2"})
                EXPECT_EQ(drukowany(p, QLatin1String(ksztalt) + s), !pieczatka) << ksztalt << n;
            for (const char* paser : {"lblPaser1", "lblPaser2", "lblPaser3"})
                EXPECT_EQ(drukowany(p, QLatin1String(paser) + s), n != 3) << paser << n;
            EXPECT_EQ(tekst(p, "lblDlaKogo" + s), "Odcinek dla " + DomyslniAdresaci[n - 1]);
        }
        // The gaps between parts exist only where two parts share a sheet.
        p.SetLiczbaOpcji(TPrzelew::lMarginesOdstep, 10);
        p.UpdateZawartosc();
        report::View* odstep = obiekt(p, QStringLiteral("lblOdstepStr1Str2"));
        ASSERT_EQ(odstep != nullptr, rodzaj == prdDwa);
        if (odstep) {
            EXPECT_NEAR(odstep->height, 37.7953, 1e-9);
            EXPECT_NEAR(dynamic_cast<report::Band*>(odstep->parent())->height, odstep->top + 37.7953, 1e-9);
        }
    }
}

TEST(TransferForm, CashPaymentAndTransferFillTheMarksAmountAndWordsField)
{
    TPrzelew p;
    p.SetRodzajDruku(prdDwa);
    p.SetKwota(1234.5);
    p.SetTekst(TPrzelew::tZobowiazanyRachunek, QStringLiteral("61109010140000071219812874"));
    p.SetTekst(TPrzelew::tWalutaCzysta, QStringLiteral("EUR"));
    struct Przypadek {
        bool wplata, zadruk, gwiazdki;
        const char *w, *pz, *kwota, *slownie;
        bool maskaKwoty, maskaSlownie;
    };
    const Przypadek przypadki[] = {
        {true, true, true, "X", "", "**1234,50", "jed*dwa*trz*czt*zł*50/100", false, false},
        {false, true, false, "", "X", "1234,50", "61109010140000071219812874", true, true},
        {true, false, false, "", "", "1234,50", "jed*dwa*trz*czt*zł*50/100", true, false},
    };
    for (const auto& c : przypadki) {
        p.SetFlagaOpcji(TPrzelew::fWplata, c.wplata);
        p.SetFlagaOpcji(TPrzelew::fZadrukWP, c.zadruk);
        p.SetFlagaOpcji(TPrzelew::fGwiazdkiPrzyKwocie, c.gwiazdki);
        p.SetCzystaKartka(!c.wplata); // also writes the model
        for (int n = 1; n <= 4; ++n) {
            const QString s = QStringLiteral("Str%1").arg(n);
            EXPECT_EQ(komorka(p, "lblZnacznikW" + s), QLatin1String(c.w));
            EXPECT_EQ(komorka(p, "lblZnacznikP" + s), QLatin1String(c.pz));
            EXPECT_EQ(komorka(p, "lblKwota" + s), QLatin1String(c.kwota));
            EXPECT_EQ(komorka(p, "lblSlownie" + s), QString::fromUtf8(c.slownie));
            EXPECT_EQ(komorka(p, "lblWaluta" + s), c.wplata ? QStringLiteral("PLN") : QStringLiteral("EUR"));
            EXPECT_EQ(static_cast<TVXTCell*>(p.Raport().GetCell("lblKwota" + s))->ValueMaskApply, c.maskaKwoty);
            EXPECT_EQ(static_cast<TVXTCell*>(p.Raport().GetCell("lblSlownie" + s))->ValueMaskApply, c.maskaSlownie);
        }
    }
}

TEST(TransferForm, DatesBoxesAndCapitals)
{
    TPrzelew p;
    p.SetRodzajDruku(prdJeden);
    p.SetTekst(TPrzelew::tZobowiazanyNazwa, QStringLiteral("Jan Kowalski"));
    // The date is stored as a day count; 0 means no date and leaves the date field empty.
    p.SetDataDruku(dayCountFromDate(QDate(2026, 3, 5)));
    p.SetTekst(TPrzelew::tFormatDaty, QStringLiteral("dd-mm-rrrr"));
    p.UpdateZawartosc();
    EXPECT_EQ(tekst(p, "lblDataStr4"), QStringLiteral("05-03-2026"));
    p.SetTekst(TPrzelew::tFormatDaty, QStringLiteral("rrrr-mm-dd"));
    p.UpdateZawartosc();
    EXPECT_EQ(tekst(p, "lblDataStr1"), QStringLiteral("2026-03-05"));
    p.SetDataDruku(0);
    p.UpdateZawartosc();
    EXPECT_EQ(tekst(p, "lblDataStr2"), QString());

    // Grey ticks in every box cell with "kosteczki".
    p.SetFlagaOpcji(TPrzelew::fKosteczki, true);
    p.UpdateZawartosc();
    EXPECT_EQ(static_cast<TVXTZUSCustomCell*>(p.Raport().GetCell("lblOplataStr3"))->MarkerColor, report::kColorGray);
    p.SetFlagaOpcji(TPrzelew::fKosteczki, false);
    p.UpdateZawartosc();
    EXPECT_EQ(static_cast<TVXTZUSCustomCell*>(p.Raport().GetCell("lblKwotaStr3"))->MarkerColor, report::kColorNone);

    // Capitals stay until the layout is loaded again.
    p.SetFlagaOpcji(TPrzelew::fDuzeLitery, true);
    p.UpdateZawartosc();
    EXPECT_EQ(komorka(p, "lblNazwaZobowiazanegoStr1"), QStringLiteral("JAN KOWALSKI"));
    p.SetFlagaOpcji(TPrzelew::fDuzeLitery, false);
    p.UpdateZawartosc();
    EXPECT_EQ(komorka(p, "lblNazwaZobowiazanegoStr2"), QStringLiteral("JAN KOWALSKI"));
    // Setting the same layout kind again still reloads the layout, which is what brings back the
    // original case.
    p.SetRodzajDruku(prdJeden);
    EXPECT_EQ(komorka(p, "lblNazwaZobowiazanegoStr2"), QStringLiteral("Jan Kowalski"));
}

TEST(TransferForm, AnUnreadableLayoutGivesTheTransferFormError)
{
    TPrzelew p;
    // Both an empty layout and one with an unclosed tag must raise ReportError with the same
    // message. The lambda captures uklad by reference, so it returns the current loop element.
    for (const QByteArray& uklad : {QByteArray(), QByteArray("<TfrxReport><niedomkniety")}) {
        p.ZrodloUkladu = [&](const QString&) { return uklad; };
        try {
            p.SetRodzajDruku(prdDwa);
            ADD_FAILURE() << "no error for " << uklad.constData();
        } catch (const report::ReportError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Błąd podczas odczytu druku przelewów."));
        }
    }
}

namespace {

// A main report of the set with its amount to pay, and the set's persons.
struct Deklaracja {
    TKreatorDane dane;
    TVXTReport raport;
    // Counts OnLoadData calls, so a test can see that the fill loads the report data exactly once.
    int ladowania = 0;

    Deklaracja(TDeklaracja rodzaj, const QString& uklad, int osoba)
    {
        // Tag carries the declaration kind and TypeTag the person; the fill uses the person to
        // choose the pod_ or mal_ values.
        raport.Tag = rodzaj;
        raport.TypeTag = osoba;
        raport.SetScript(QString::fromUtf8(resources::layoutResource(uklad)));
        raport.OnLoadData = [this](TVXTReport*) { ++ladowania; };
        TKreatorDaneNode& g = dane.Globalne();
        g.SetWartoscAsString("urzad_skarbowy", " Urząd Skarbowy Warszawa-Mokotów ");
        for (const QString& p : {QStringLiteral("pod_"), QStringLiteral("mal_")}) {
            const bool pod = p == QLatin1String("pod_");
            g.SetWartoscAsString(p + "Imie1", pod ? "JAN" : "ANNA");
            g.SetWartoscAsString(p + "Nazwisko", "KOWALSK" + QString(pod ? "I" : "A"));
            g.SetWartoscAsString(p + "ulica", "PUŁAWSKA");
            g.SetWartoscAsString(p + "nrdomu", "12");
            g.SetWartoscAsString(p + "nrlokalu", pod ? "3" : "");
            g.SetWartoscAsString(p + "miejscowosc", "WARSZAWA");
            // The taxpayer has a blank-surrounded eleven-digit identifier and the spouse a
            // ten-digit one, so fills can be checked for trimming and for the P or N identifier
            // type.
            g.SetWartoscAsString(p + "PESEL_NIP", pod ? " 44051401359 " : "5260250274");
            g.SetWartoscAsString(p + "rachunek", pod ? "61109010140000071219812874" : "");
        }
    }
};

std::optional<UrzadPrzelewu> mokotow(const QString& nazwa)
{
    // Exact match on the name without its surrounding blanks; any other name gives nullopt.
    if (nazwa != QStringLiteral("Urząd Skarbowy Warszawa-Mokotów"))
        return std::nullopt;
    return UrzadPrzelewu{nazwa, QStringLiteral("02-515 UL. POSTĘPU 14"), QStringLiteral("WARSZAWA")};
}

} // namespace

TEST(TransferForm, FillFromADeclarationTakesPersonOfficeAndAmount)
{
    Deklaracja d(dPIT37, QStringLiteral("VXT_PIT37"), tpPodatnik);
    d.raport.GetCell("kom_pit37_do_zaplaty")->SetAsFloat(3040);
    TPrzelew p;
    p.SetRodzajDruku(prdJeden);
    p.WypelnijZDeklaracji(d.raport, d.dane, mokotow);
    EXPECT_EQ(d.ladowania, 1);
    EXPECT_EQ(p.OrganNazwa(), QStringLiteral("Urząd Skarbowy Warszawa-Mokotów "));
    // The office's leading postal code is dropped from its address before the town is appended.
    EXPECT_EQ(p.OrganNazwa2(), QStringLiteral("UL. POSTĘPU 14 WARSZAWA"));
    // The payee's account is the taxpayer's own micro-account, whatever
    // blanks surround the number.
    EXPECT_EQ(p.OrganRachunek(), QStringLiteral("27101000712221440514013590"));
    EXPECT_EQ(p.ZobowiazanyNazwa(), QStringLiteral("JAN KOWALSKI"));
    EXPECT_EQ(p.ZobowiazanyNazwa2(), QStringLiteral("PUŁAWSKA 12/3 WARSZAWA"));
    // Judged after trimming, kept as entered.
    EXPECT_EQ(p.ZobowiazanyIdentyfikator(), QStringLiteral(" 44051401359 "));
    EXPECT_EQ(p.TypIdentyfikatora(), QStringLiteral("P"));
    EXPECT_EQ(p.ZobowiazanyRachunek(), QStringLiteral("61109010140000071219812874"));
    EXPECT_EQ(p.Okres(), QStringLiteral("25R  "));
    EXPECT_EQ(p.SymbolFormularza(), QStringLiteral("PIT-37"));
    EXPECT_DOUBLE_EQ(p.Kwota(), 3040);
    EXPECT_EQ(komorka(p, "lblKwotaStr2"), QStringLiteral("3040,00"));
    EXPECT_EQ(komorka(p, "lblSymbolStr4"), QStringLiteral("PIT-37"));
    EXPECT_EQ(komorka(p, "lblOkresStr1"), QStringLiteral("25R  "));
    // The obligation identifier cell stays empty after a fill.
    EXPECT_EQ(komorka(p, "lblIdentyfZobowiazaniaStr1"), QString());
}

TEST(TransferForm, FillForTheSpouseAndWithoutOfficeOrAmountCell)
{
    // The spouse's return: the "mal_" values, a NIP.
    Deklaracja d(dPIT38, QStringLiteral("VXT_PIT38"), tpMalzonek);
    d.raport.GetCell("kom_pit38_do_zaplaty")->SetAsFloat(17);
    TPrzelew p;
    p.SetTekst(TPrzelew::tOrganNazwa, QStringLiteral("poprzedni"));
    p.SetTekst(TPrzelew::tOrganRachunek, QStringLiteral("00"));
    p.WypelnijZDeklaracji(d.raport, d.dane, [](const QString&) { return std::nullopt; });
    // An office not in the dictionary leaves the payee as it was.
    EXPECT_EQ(p.OrganNazwa(), QStringLiteral("poprzedni"));
    EXPECT_EQ(p.OrganRachunek(), QStringLiteral("00"));
    EXPECT_EQ(p.ZobowiazanyNazwa(), QStringLiteral("ANNA KOWALSKA"));
    EXPECT_EQ(p.ZobowiazanyNazwa2(), QStringLiteral("PUŁAWSKA 12 WARSZAWA"));
    EXPECT_EQ(p.TypIdentyfikatora(), QStringLiteral("N"));
    EXPECT_EQ(p.SymbolFormularza(), QStringLiteral("PIT-38"));
    EXPECT_DOUBLE_EQ(p.Kwota(), 17);

    // A kind without an amount to pay.
    Deklaracja d11(dPIT11, QStringLiteral("VXT_PIT11"), 0);
    p.WypelnijZDeklaracji(d11.raport, d11.dane, mokotow);
    EXPECT_DOUBLE_EQ(p.Kwota(), 0);
    EXPECT_EQ(p.SymbolFormularza(), QStringLiteral("PIT-11"));
    // Without a person prefix the global values have none either.
    EXPECT_EQ(p.ZobowiazanyNazwa(), QStringLiteral(" "));
    // PolaKwotyDoZaplaty maps a declaration kind to the name of its amount-to-pay cell; these
    // kinds do not use the do_zaplaty names seen above.
    EXPECT_EQ(PolaKwotyDoZaplaty(dPIT36S), QStringLiteral("kom_pit36_kwota_do_zaplaty"));
    EXPECT_EQ(PolaKwotyDoZaplaty(dPIT28S), QStringLiteral("kom_pit28_kwota_do_zaplaty"));
    EXPECT_EQ(PolaKwotyDoZaplaty(dDSF1), QStringLiteral("kom_DSF1_nalezna_danina"));
}
