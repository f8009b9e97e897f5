// The relief road: which return hosts PIT/O and PIT/D, the attachments and
// the topic steps the controlling step makes, the children cards as they
// fill their PIT/O slots, and the housing steps' cells.

#include "calc/rejestr_klas.h"
#include "data/baza_danych.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/db/dataset.h"
#include "platform/text/date_text.h"
#include "tests/support/fake_services.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/inf_o_dzieciach.h"
#include "wizard/steps/ulgi_odliczenia.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QDate>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

using namespace davevo;

namespace {

// ---------------------------------------------------------------- stand-ins

// The relief-sources step as the relief steps read it: its boxes, counts and
// the two panels, and its insertion of the choice step (several candidate
// returns and a PIT/O or PIT/D relief) or of the controlling step.
const char* const kPolaZrodel[] = {
    "ster_dochod_darowizny", "ster_dochod_cele_rehabilitacyjne", "ster_dochod_zwrot_swiadczen",
    "ster_dochod_internet", "ster_dochod_technologie", "ster_dochod_IKZE", "ster_pitO_skl_czlonkowskie_podatnik",
    "ster_pitO_zabytki_podatnik", "ster_pitO_udzialy_podatnik", "ster_dochod_inne_ulgi",
    "ster_podatek_wyszkolenie_uczniow", "ster_podatek_pomoc_domowa", "ster_podatek_ulga_art27g",
    "ster_podatek_inne_odliczenia", "ster_podatek_wychowanie_dzieci", "ster_pitO_jedno_dziecko_renta",
    "ster_podatek_oszczednosci", "ster_podatek_ulga_odsetkowa",
};

// Builds the control table of the relief-sources step: one top panel, a checkbox for each field of
// kPolaZrodel (its caption is the field name), two count spinners capped by "max=60", and two
// hidden panels. The tests show these panels to signal the children restriction and the one-child
// pension case.
std::vector<KontrolkaKroku> tabelaZrodel()
{
    // A deque keeps the earlier strings in place as it grows, so the c_str() pointers stored in
    // the table stay valid for the whole run; a vector could move them on reallocation.
    static std::deque<std::string> t;
    auto n = [](const char* r) { return t.emplace_back(std::string("kre_ZrodlaUlgOdliczen_") + r).c_str(); };
    // Every control is a child of pan_1 and carries its full "kre_ZrodlaUlgOdliczen_" name, which
    // is the name the fixture's zaznacz and policz look up.
    std::vector<KontrolkaKroku> w = {{n("pan_1"), kPanel, "", "", 0, 0, 760, 600, "top"}};
    // y is raised before each row is placed. The 18 checkboxes sit 22 apart (22 to 396), the
    // spinners follow at 420 and 444, and the panels at 468 and 492.
    int y = 0;
    for (const char* p : kPolaZrodel)
        w.push_back({n(p), kCheckbox, n("pan_1"), p, 8, y += 22, 400, 20, ""});
    for (const char* p : {"ster_pitO_liczba_obdarowanych_pit36_37_28", "ster_pitO_liczba_dzieci_pit36_37_28"})
        w.push_back({n(p), kIntSpin, n("pan_1"), "", 420, y += 24, 80, 22, "max=60"});
    for (const char* p : {"pan_pitO_liczba_dzieci_pit36_37_ograniczenie", "pan_pitO_jedno_dziecko_renta"})
        w.push_back({n(p), kPanel, n("pan_1"), "", 420, y += 24, 80, 22, "hidden"});
    return w;
}

// Replaces the program's relief-sources step for these tests. It builds its table once, and the
// rest of the road is decided only by the next-steps logic below.
class KrokZrodelUlg final : public TwzfmKreatorKrok {
public:
    explicit KrokZrodelUlg(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // The table is built once and shared by every instance; Zbuduj makes the widgets from it
        // on each construction.
        static const std::vector<KontrolkaKroku> w = tabelaZrodel();
        Zbuduj(w);
    }
    // A fixed title, unlike the topic steps, which report their frame name.
    QString GetNazwa() override { return QStringLiteral("Skontroluj ulgi i odliczenia"); }
    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        // Reads the ticked boxes, the counts and the set's returns into flags: which returns could
        // host PIT/O or PIT/D and whether either relief is wanted.
        const RozpoznanieUlg r = RozpoznajDeklaracjeUlg(*this);
        // PIT-36 and PIT-37 together count as one candidate. For example, PIT-37 with the
        // taxpayer's PIT-36L gives 1 + 0 + 0 + 1 + 0 = 2 candidates, while a lone PIT-37 gives 1.
        const int kandydaci = int(r.p36 || r.p37) + r.p28 + r.p28s + r.p36L + r.p36Ls;
        WstawianieKrokow w(*this, czyRekursywnie);
        // The choice step comes only when there are two or more candidates and a PIT/O or PIT/D
        // relief is wanted. Otherwise the summary step is inserted as the controlling step, and it
        // makes the attachments and the topic steps itself.
        if (kandydaci > 1 && (r.pitO || r.pitD))
            w.Wstaw(QLatin1String(kRamkaZrodlaUlgOdliczenInformacje), tpNieznany, dNieznana, 0, {.podkroki = true});
        else
            w.Wstaw(QLatin1String(kRamkaZrodlaUlgOdliczenPodsumowanie), tpNieznany, dNieznana, 0,
                    {.podkroki = true, .sterujacy = true});
        // The insertion result tells the road how many steps were added.
        return w.Wynik();
    }
};

// A plain step standing for a topic step built elsewhere.
class KrokTematu final : public TwzfmKreatorKrok {
public:
    explicit KrokTematu(const KontekstKroku& k) : TwzfmKreatorKrok(k) {}
    // Titled by its frame name, so a road listing shows which topic it stands for.
    QString GetNazwa() override { return Name(); }
};

// Registers class K under the frame name, with the class name formed by prefixing 'T'. The factory
// only constructs the step; the road owns it once inserted.
template <class K>
void zarejestruj(const char* ramka)
{
    KlasaKroku::Zarejestruj(QLatin1Char('T') + QLatin1String(ramka), QLatin1String(ramka),
                            [](const KontekstKroku& k) -> TwzfmKreatorKrok* { return new K(k); });
}

// Topic frames whose program steps are replaced in this suite. The child cards, housing steps and
// controlling step stay the program's own.
const char* const kTematyZastepcze[] = {
    "fmKreatorKrok_OdliczeniaOdDochodu", "fmKreatorKrok_DaneObdarowanych", "fmKreatorKrok_OdliczeniaOdPodatku",
    "fmKreatorKrok_UlgaProrodzinnaUzupelnienie",
};

// Forms the XML name a road step reports, "fmKreatorKrok_<frame>_<form>_<person>_<number>_". The
// enums are printed as numbers, so a default-keyed step gives the frame followed by the default
// values.
QString klucz(const char* ramka, TDeklaracja forma = dNieznana, TTypPodatnika osoba = tpNieznany, int numer = 0)
{
    return QStringLiteral("fmKreatorKrok_%1_%2_%3_%4_").arg(QLatin1String(ramka)).arg(forma).arg(osoba).arg(numer);
}

class KrokiUlgTest : public ::testing::Test {
protected:
    // Order matters here. The program's steps are registered first and the test classes after
    // them, so that the relief-sources frame and the topic frames build the test classes.
    void SetUp() override
    {
        ZarejestrujKlasyObliczen();
        ZarejestrujKroki();
        zarejestruj<KrokZrodelUlg>(kRamkaZrodlaUlgOdliczen);
        for (const char* r : kTematyZastepcze)
            zarejestruj<KrokTematu>(r);
        // Clears the record of steps already initialised once, so every test, and each SetUp run
        // again inside a case loop, starts with first-time initialisation.
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        okno = std::make_unique<TfrmKreator>();
        // The steps reach the window through this global, so it is set before any step is
        // inserted.
        OknoKreatoraListy = okno.get();
        // A real size gives the steps' controls room when widgets are shown or hidden.
        okno->resize(1100, 700);
        okno->Dane().SetMetoda(kmKreator);
    }
    void TearDown() override
    {
        // The window and its steps go before the global is cleared, so nothing they do on
        // destruction finds it unset.
        okno.reset();
        OknoKreatoraListy = nullptr;
        // Drops the test classes and registers the program's steps again, so the next test or case
        // starts from the real registry.
        KlasaKroku::Wyrejestruj(QLatin1String(kRamkaZrodlaUlgOdliczen));
        for (const char* r : kTematyZastepcze)
            KlasaKroku::Wyrejestruj(QLatin1String(r));
        ZarejestrujKroki();
    }

    TKreatorLista& lista() { return okno->Kroki(); }
    TKreatorDaneNode& globalne() { return okno->Dane().Globalne(); }
    void malzonek() { globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true); }

    // The returns of the set, then the relief-sources step shown first.
    TwzfmKreatorKrok* start(std::initializer_list<std::pair<TDeklaracja, TTypPodatnika>> zeznania)
    {
        for (const auto& [forma, osoba] : zeznania)
            okno->Deklaracje().Add(forma, osoba, okno->EkranObliczen());
        lista().InsertSingleton(0, KlasaKroku::Ramka(QLatin1String(kRamkaZrodlaUlgOdliczen)), tpNieznany, dNieznana, 0, -1);
        lista().Start();
        return zrodla();
    }
    // Finds the relief-sources step by frame name wherever earlier insertions have moved it.
    TwzfmKreatorKrok* zrodla() { return lista().GetFrame(lista().IndexOfByNazwa(QLatin1String(kRamkaZrodlaUlgOdliczen))); }
    // Each field name is prefixed with the step's control prefix and its checkbox ticked. The
    // boxes take effect only at the next dalej().
    void zaznacz(std::initializer_list<const char*> pola)
    {
        for (const char* p : pola)
            zrodla()->K<TSCCheckbox>(QStringLiteral("kre_ZrodlaUlgOdliczen_") + QLatin1String(p))->SetChecked(true);
    }
    void policz(const char* licznik, int ile)
    {
        zrodla()->K<TSCIntSpinEdit>(QStringLiteral("kre_ZrodlaUlgOdliczen_") + QLatin1String(licznik))->SetIntValue(ile);
    }
    // Ticks the child-raising relief and sets the child count. The controlling step then makes one
    // child card per child, for example 17 children give 17 cards.
    void dzieci(int ile)
    {
        zaznacz({"ster_podatek_wychowanie_dzieci"});
        policz("ster_pitO_liczba_dzieci_pit36_37_28", ile);
    }
    // Every step behind the relief sources.
    QStringList droga()
    {
        QStringList n;
        for (int i = lista().IndexOfByNazwa(QLatin1String(kRamkaZrodlaUlgOdliczen)) + 1; i < lista().Count(); ++i)
            n << lista().GetFrame(i)->XMLNazwa();
        return n;
    }
    int ile(const char* ramka)
    {
        int n = 0;
        for (int i = 0; i < lista().Count(); ++i)
            n += lista().GetFrame(i)->Name() == QLatin1String(ramka);
        return n;
    }
    TwzfmKreatorKrok* krok(const char* ramka, TTypPodatnika osoba, TDeklaracja forma, int numer = 0)
    {
        return lista().GetFrame(lista().IndexOf(QLatin1String(ramka), osoba, forma, numer));
    }
    // "PIT/O:0 PIT/O:1 PIT/D:0" of a return's attachments ("M" for the spouse's).
    QString zalaczniki(TDeklaracja forma, TTypPodatnika osoba = tpPodatnik)
    {
        const int i = okno->Deklaracje().IndexOf(forma, osoba);
        if (i < 0)
            return QStringLiteral("-");
        QStringList z;
        const TVXTAnnexList& a = okno->Deklaracje().GetReport(i)->AnnexList();
        for (int j = 0; j < a.Count(); ++j) {
            const TVXTReport* r = a.Items(j);
            // Only the three relief attachments are listed; any other attachment of the return is
            // skipped.
            if (r->Tag == dPITO || r->Tag == dPITD || r->Tag == dPIT2K)
                z << r->ReportName + (r->TypeTag == tpMalzonek ? QStringLiteral(":M:") : QStringLiteral(":")) +
                         QString::number(r->ReportNumber);
        }
        return z.join(QLatin1Char(' '));
    }
    TVXTReport* zalacznik(TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj, int numer)
    {
        TDeklaracjeLista& l = okno->Deklaracje();
        const int i = l.IndexOf(forma, osoba);
        // The attachment is looked up with the same person as its main return, so a spouse's
        // PIT-28 is searched for spouse attachments.
        const int a = i < 0 ? -1 : l.IndexOfAnnex(i, rodzaj, osoba, numer);
        return a < 0 ? nullptr : l.GetReport(i)->AnnexList().Items(a);
    }
    // ASSERT inside a helper returns only from the helper, so a failed Next reports the failure
    // but the test body carries on.
    void dalej() { ASSERT_TRUE(lista().Next()); }

    // The fake services answer message boxes from the queue in messages.answers; the removal test
    // pushes its confirmation there.
    test::FakeServices uslugi;
    // A temporary program folder for the database file that the register test creates.
    test::TempProgramFolder folder;
    std::unique_ptr<TfrmKreator> okno;
};

// The controlling summary step's XML name carries a different prefix from klucz, with zero form,
// person and number.
const QString kSterujacy = QStringLiteral("fmKreatorKrokSterujacy_ZrodlaUlgOdliczenPodsumowanie_0_0_0_");

} // namespace

// ---------------------------------------------------------------- the controlling step

TEST_F(KrokiUlgTest, SeventeenChildrenAndThreeDoneesOnPit37MakeThreePitOAndEveryCard)
{
    // Three donees and 17 children on PIT-37 alone. The expected counts fit eight child slots per
    // PIT/O: 17 cards need three PIT/O, 9 cards need two, and the tenth card lands in slot 2 of
    // the second.
    start({{dPIT37, tpPodatnik}});
    zaznacz({"ster_dochod_darowizny"});
    policz("ster_pitO_liczba_obdarowanych_pit36_37_28", 3);
    dzieci(17);
    dalej();
    EXPECT_EQ(zalaczniki(dPIT37), QStringLiteral("PIT/O:0 PIT/O:1 PIT/O:2"));
    EXPECT_EQ(ile("fmKreatorKrok_InfODzieciach"), 17);
    EXPECT_EQ(ile("fmKreatorKrok_DaneObdarowanych"), 3);
    const QStringList d = droga();
    // The road after the relief sources is the controller, 3 donee cards, 17 child cards, then the
    // family summary.
    ASSERT_EQ(d.size(), 1 + 3 + 17 + 1);
    EXPECT_EQ(d[0], kSterujacy);
    EXPECT_EQ(d[1], klucz("DaneObdarowanych", dPIT37, tpPodatnik, 0));
    EXPECT_EQ(d[4], klucz("InfODzieciach", dPIT37, tpPodatnik, 0));
    EXPECT_EQ(d[20], klucz("InfODzieciach", dPIT37, tpPodatnik, 16));
    EXPECT_EQ(d[21], klucz("UlgaProrodzinnaUzupelnienie", dNieznana, tpPodatnik));
    // The cards hang under the relief sources; the controller is passed over.
    EXPECT_EQ(lista().CurrentFrame()->XMLNazwa(), d[1]);
    // Parent index 0 is the relief-sources step, which the fixture inserted first.
    EXPECT_EQ(lista().CurrentFrame()->ParentListIndex(), 0);
    // Road index 1 is the controller itself, marked by its state flag.
    EXPECT_TRUE(lista().GetFrame(1)->Stan().Zawiera(ksSterujacy));

    // Fewer children: the copies follow, the cards with them.
    lista().PokazKrok(0);
    policz("ster_pitO_liczba_dzieci_pit36_37_28", 9);
    dalej();
    EXPECT_EQ(zalaczniki(dPIT37), QStringLiteral("PIT/O:0 PIT/O:1"));
    EXPECT_EQ(ile("fmKreatorKrok_InfODzieciach"), 9);
}

TEST_F(KrokiUlgTest, HostsAttachmentsAndStepsFollowTheReliefsAndReturns)
{
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<TDeklaracja, TTypPodatnika>> zeznania;
        std::vector<const char*> pola;
        int dzieci;
        bool zablokowane;
        QString pit36, pit37, pit28, pit28s;
        QStringList kroki;
    };
    // Each case lists its returns, ticked fields, child count, whether the children panel is
    // shown, the attachment string expected on each of the four returns, and the road expected
    // after the relief sources.
    const Przypadek przypadki[] = {
        {"housing and interest on PIT-37 alone", {{dPIT37, tpPodatnik}},
         {"ster_podatek_oszczednosci", "ster_podatek_ulga_odsetkowa"}, 0, false,
         "-", "PIT/D:0 PIT-2K:0", "-", "-",
         {kSterujacy, klucz("OdliczeniaWydMiszkOdDochodu", dPIT37, tpPodatnik),
          klucz("OdliczeniaWydMiszkOdPodatku", dPIT37, tpPodatnik), klucz("RodzajInwestycji", dPIT37, tpPodatnik),
          klucz("WydatkiMieszkanioweUlgaOdsetkowa", dPIT37, tpPodatnik)}},
        {"housing without interest on PIT-36", {{dPIT36, tpPodatnik}}, {"ster_podatek_oszczednosci"}, 0, false,
         "PIT/D:0", "-", "-", "-",
         {kSterujacy, klucz("OdliczeniaWydMiszkOdDochodu", dPIT36, tpPodatnik),
          klucz("OdliczeniaWydMiszkOdPodatku", dPIT36, tpPodatnik)}},
        {"children barred: no cards, no summary, one PIT/O for the other relief", {{dPIT37, tpPodatnik}},
         {"ster_dochod_internet"}, 12, true, "-", "PIT/O:0", "-", "-",
         {kSterujacy, klucz("OdliczeniaOdDochodu", dPIT37)}},
        {"children barred alone: no PIT/O at all", {{dPIT37, tpPodatnik}}, {}, 3, true, "-", "", "-", "-", {kSterujacy}},
        {"tax reliefs on the spouse's PIT-28 alone", {{dPIT28, tpMalzonek}}, {"ster_podatek_inne_odliczenia"}, 0, false,
         "-", "-", "-", "PIT/O:M:0", {kSterujacy, klucz("OdliczeniaOdPodatku", dPIT28)}},
        {"a PIT-28 child card, no family summary without PIT-36/37", {{dPIT28, tpPodatnik}}, {}, 1, false, "-", "-",
         "PIT/O:0", "-", {kSterujacy, klucz("InfODzieciach", dPIT28, tpPodatnik)}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The fixture is rebuilt for each case and torn down at its end, so the registry, window
        // and init record do not carry over. The fixture's own TearDown afterwards finds the last
        // case's state.
        SetUp();
        malzonek();
        // Returns go in before start({}), which adds none of its own.
        for (const auto& [forma, osoba] : p.zeznania)
            okno->Deklaracje().Add(forma, osoba, okno->EkranObliczen());
        start({});
        for (const char* pole : p.pola)
            zaznacz({pole});
        if (p.dzieci)
            dzieci(p.dzieci);
        // Showing the hidden restriction panel is how a case bars the children relief. No child
        // card or summary follows, and any PIT/O comes only from other reliefs.
        if (p.zablokowane)
            zrodla()->K<QWidget>(QStringLiteral("kre_ZrodlaUlgOdliczen_pan_pitO_liczba_dzieci_pit36_37_ograniczenie"))->show();
        dalej();
        EXPECT_EQ(zalaczniki(dPIT36), p.pit36);
        EXPECT_EQ(zalaczniki(dPIT37), p.pit37);
        EXPECT_EQ(zalaczniki(dPIT28), p.pit28);
        EXPECT_EQ(zalaczniki(dPIT28, tpMalzonek), p.pit28s);
        EXPECT_EQ(droga(), p.kroki);
        TearDown();
    }
}

TEST_F(KrokiUlgTest, APensionCardWithARefundAloneMakesAPitO)
{
    start({{dPIT37, tpPodatnik}});
    // The pension card goes right after the relief sources, so the controller sees its refund
    // amount when Next runs.
    lista().InsertSingleton(1, KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_Pit40A_11A")), tpPodatnik, dNieznana, 0, -1);
    TwzfmKreatorKrok* karta = krok("fmKreatorKrok_Pit40A_11A", tpPodatnik, dNieznana);
    ASSERT_NE(karta, nullptr);
    // A refund amount alone, with no relief box ticked, is enough for a PIT/O on PIT-37.
    karta->K<TVevavuComboFloat>(QStringLiteral("kre_Pit40A_11A_kom_pit36_37_zwrot_art34_ust10_10b"))->SetValue(120.50);
    dalej();
    EXPECT_EQ(zalaczniki(dPIT37), QStringLiteral("PIT/O:0"));
    EXPECT_EQ(droga().first(), kSterujacy);
}

// PIT-37 and the spouse's PIT-28 make two candidates, and donations plus housing ask for PIT/O and
// PIT/D, so Next stops on the choice step rather than the controller.
TEST_F(KrokiUlgTest, TheChoiceStepMovesPitOAndTheCardsToTheSpousesPit28)
{
    malzonek();
    start({{dPIT37, tpPodatnik}, {dPIT28, tpMalzonek}});
    zaznacz({"ster_dochod_darowizny", "ster_podatek_oszczednosci"});
    policz("ster_pitO_liczba_obdarowanych_pit36_37_28", 2);
    dalej();
    TwzfmKreatorKrok* inf = lista().CurrentFrame();
    ASSERT_EQ(inf->Name(), QLatin1String(kRamkaZrodlaUlgOdliczenInformacje));
    // Visibility is read with isHidden, since a child of a window that is never shown is never
    // visible.
    auto widoczny = [inf](const char* n) { return !inf->K<QWidget>(QLatin1String(n))->isHidden(); };
    EXPECT_TRUE(widoczny("ZrodlaUlgOdliczenInformacje_pan_pitO_do_ktorej_pit36_37"));
    EXPECT_TRUE(widoczny("ZrodlaUlgOdliczenInformacje_pan_pitO_do_ktorej_pit28_malz"));
    EXPECT_FALSE(widoczny("ZrodlaUlgOdliczenInformacje_pan_pitO_do_ktorej_pit28_pod"));
    EXPECT_TRUE(widoczny("kre_ZrodlaUlgOdliczenInformacje_pan_pitD_do_zeznania"));
    EXPECT_FALSE(widoczny("kre_ZrodlaUlgOdliczenInformacje_pan_pitD_podatnikCzyMalzonek_pitD"));
    EXPECT_EQ(inf->K<TSCRadioButton>(QStringLiteral("kre_ZrodlaUlgOdliczenInformacje_ster_pitD_2K_do_ktorej_pit28"))->text(),
              QStringLiteral("PIT-28 malzonka"));
    auto* r3637 = inf->K<TSCRadioButton>(QStringLiteral("ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit36_37"));
    auto* r28m = inf->K<TSCRadioButton>(QStringLiteral("ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit28_malz"));
    EXPECT_EQ(r3637->text(), QStringLiteral("PIT-37"));
    EXPECT_TRUE(r3637->Checked()); // the first shown one by default
    dalej();
    EXPECT_EQ(zalaczniki(dPIT37), QStringLiteral("PIT/O:0 PIT/D:0"));
    // The spouse's PIT-28 exists but carries nothing yet, hence an empty string rather than "-".
    EXPECT_EQ(zalaczniki(dPIT28, tpMalzonek), QString());

    lista().PokazKrok(lista().IndexOfByNazwa(QLatin1String(kRamkaZrodlaUlgOdliczenInformacje)));
    // Choosing the spouse's PIT-28 clears the PIT-37 radio, so only one host is chosen at a time.
    // The next Next moves PIT/O, PIT/D and the donee cards to it.
    r28m->click();
    EXPECT_FALSE(r3637->Checked());
    inf->K<TSCRadioButton>(QStringLiteral("kre_ZrodlaUlgOdliczenInformacje_ster_pitD_2K_do_ktorej_pit28"))->click();
    dalej();
    EXPECT_EQ(zalaczniki(dPIT37), QString());
    EXPECT_EQ(zalaczniki(dPIT28, tpMalzonek), QStringLiteral("PIT/O:M:0 PIT/D:M:0"));
    EXPECT_EQ(ile("fmKreatorKrok_DaneObdarowanych"), 2);
    // Donee cards now take the spouse's PIT-28 key, numbered from 0; the second one has number 1.
    EXPECT_NE(krok("fmKreatorKrok_DaneObdarowanych", tpMalzonek, dPIT28, 1), nullptr);
    EXPECT_NE(krok("fmKreatorKrok_OdliczeniaWydMiszkOdDochodu", tpMalzonek, dPIT28), nullptr);
}

TEST_F(KrokiUlgTest, WithTheChoiceStepASinglePitDCandidateStillHostsPitD)
{
    // PIT-37 and the taxpayer's PIT-36L call for the choice step, which asks
    // nothing about PIT/D: PIT-37 is its only candidate.
    start({{dPIT37, tpPodatnik}, {dPIT36L, tpPodatnik}});
    // Internet asks for PIT/O and housing for PIT/D, with two candidates, so the choice step
    // comes.
    zaznacz({"ster_dochod_internet", "ster_podatek_oszczednosci"});
    dalej();
    ASSERT_EQ(lista().CurrentFrame()->Name(), QLatin1String(kRamkaZrodlaUlgOdliczenInformacje));
    EXPECT_TRUE(lista().CurrentFrame()->K<QWidget>(QStringLiteral("kre_ZrodlaUlgOdliczenInformacje_pan_pitD_do_zeznania"))->isHidden());
    // PIT/O is sent to the taxpayer's PIT-36L, while PIT/D stays with PIT-37 as the only PIT/D
    // candidate.
    lista().CurrentFrame()->K<TSCRadioButton>(QStringLiteral("ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit36L_pod"))->click();
    dalej();
    EXPECT_EQ(zalaczniki(dPIT37), QStringLiteral("PIT/D:0"));
    EXPECT_EQ(zalaczniki(dPIT36L), QStringLiteral("PIT/O:0"));

    // Back to PIT-37: the PIT/O leaves PIT-36L, it is never claimed twice.
    lista().PokazKrok(lista().IndexOfByNazwa(QLatin1String(kRamkaZrodlaUlgOdliczenInformacje)));
    lista().CurrentFrame()->K<TSCRadioButton>(QStringLiteral("ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit36_37"))->click();
    dalej();
    // PIT/O returning to PIT-37 follows its existing PIT/D in the attachment list.
    EXPECT_EQ(zalaczniki(dPIT37), QStringLiteral("PIT/D:0 PIT/O:0"));
    EXPECT_EQ(zalaczniki(dPIT36L), QString());
}

TEST_F(KrokiUlgTest, TheOneChildPensionBoxGoesIntoTheFirstPitOOnlyWhileAsked)
{
    start({{dPIT37, tpPodatnik}});
    dzieci(1);
    zaznacz({"ster_pitO_jedno_dziecko_renta"});
    dalej();
    // The controlling step is found by frame name and made to rewrite its cells directly, without
    // another Next.
    TwzfmKreatorKrok* sterujacy = lista().GetFrame(lista().IndexOfByNazwa(QLatin1String(kRamkaZrodlaUlgOdliczenPodsumowanie)));
    TVXTReport* pitO = zalacznik(dPIT37, tpPodatnik, dPITO, 0);
    ASSERT_NE(pitO, nullptr);
    sterujacy->PrzepiszDoAktywnych();
    // With the pension panel still hidden, the ticked box is not written, so the disability cell
    // stays false.
    EXPECT_FALSE(pitO->GetCell(QStringLiteral("kom_pitO_dzieci_niepelnosprawnosc"))->AsBoolean());
    // Showing the panel is what lets the ticked box reach the first PIT/O at the next rewrite.
    zrodla()->K<QWidget>(QStringLiteral("kre_ZrodlaUlgOdliczen_pan_pitO_jedno_dziecko_renta"))->show();
    sterujacy->PrzepiszDoAktywnych();
    EXPECT_TRUE(pitO->GetCell(QStringLiteral("kom_pitO_dzieci_niepelnosprawnosc"))->AsBoolean());
}

// ---------------------------------------------------------------- the children cards

namespace {

// Yields null for any step that is not a child card, which the tests check with ASSERT_NE where it
// matters.
TfmKreatorKrok_InfODzieciach* karta(TwzfmKreatorKrok* k) { return dynamic_cast<TfmKreatorKrok_InfODzieciach*>(k); }

// Names a month checkbox, with m running from 1 to 12. For example, miesiac(12, true) gives
// "kre_InfODzieciach_cb_mc_XII_malzonek_dziecko".
QString miesiac(int m, bool malzonek)
{
    static const char* const r[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    return QStringLiteral("kre_InfODzieciach_cb_mc_") + QLatin1String(r[m - 1]) +
           (malzonek ? QLatin1String("_malzonek_dziecko") : QLatin1String("_podatnik_dziecko"));
}

// Gives twelve characters, one per month: '-' disabled, 'x' ticked, '.' enabled and unticked. A
// whole year for the taxpayer reads "xxxxxxxxxxxx".
QString zaznaczoneMiesiace(TwzfmKreatorKrok* k, bool malzonek)
{
    QString s;
    for (int m = 1; m <= 12; ++m) {
        const auto* c = k->K<TSCCheckbox>(miesiac(m, malzonek));
        s += !c->isEnabled() ? QLatin1Char('-') : c->Checked() ? QLatin1Char('x') : QLatin1Char('.');
    }
    return s;
}

} // namespace

TEST_F(KrokiUlgTest, ChildCardsWriteTheirSlotAndWorkOutTheMonthlyRelief)
{
    start({{dPIT37, tpPodatnik}});
    dzieci(10);
    dalej();
    // Card 9 (the tenth child) writes slot 2 of the second PIT/O.
    auto* k9 = karta(krok(kRamkaInfODzieciach, tpPodatnik, dPIT37, 9));
    ASSERT_NE(k9, nullptr);
    // Init loads the card and sets its controls up; the slot query and the default months depend
    // on it.
    k9->Init();
    int slot = 0;
    // PitODziecka returns the PIT/O the card writes, and gives its slot through the pointer.
    EXPECT_EQ(k9->PitODziecka(&slot), zalacznik(dPIT37, tpPodatnik, dPITO, 1));
    EXPECT_EQ(slot, 2);
    k9->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_pesel_dziecko"))->SetText(QStringLiteral("15230112345"));
    // Rewriting puts the PESEL into slot 2 along with the default twelve taxpayer months. The
    // untouched name field is written as an empty string.
    k9->PrzepiszDoAktywnych();
    TVXTReport* pitO1 = zalacznik(dPIT37, tpPodatnik, dPITO, 1);
    EXPECT_EQ(pitO1->GetCell(QStringLiteral("kom_pitO_pesel_dziecko2"))->AsString(), QStringLiteral("15230112345"));
    EXPECT_EQ(pitO1->GetCell(QStringLiteral("kom_pitO_liczba_miesiecy_podatnik2"))->AsInteger(), 12);
    EXPECT_EQ(pitO1->GetCell(QStringLiteral("kom_pitO_imie_dziecko2"))->AsString(), QString());

    // Monthly rates by the child's order: the third child 166.67, the fifth 225.00.
    const std::pair<int, double> stawki[] = {{0, 12 * 92.67}, {1, 12 * 92.67}, {2, 2000.04}, {3, 2700}, {4, 2700}};
    for (const auto& [numer, kwota] : stawki) {
        auto* k = karta(krok(kRamkaInfODzieciach, tpPodatnik, dPIT37, numer));
        k->Init();
        EXPECT_NEAR(k->K<TVevavuComboFloat>(QStringLiteral("kre_InfODzieciach_kom_pitO_kwota_dzieci_podatnik"))->Value(),
                    kwota, 0.005)
            << numer;
    }
    // The rate for order 7 is the same 225.00 as the fourth and fifth.
    EXPECT_DOUBLE_EQ(KwotaUlgiNaDziecko(7), 225.00);
}

TEST_F(KrokiUlgTest, TheMonthRangeAndThePersonsMonthsOfAChildCard)
{
    malzonek();
    start({{dPIT37, tpPodatnik}});
    dzieci(3);
    dalej();
    // Card 2 is the third child, so its monthly rate is 166.67.
    auto* k = karta(krok(kRamkaInfODzieciach, tpPodatnik, dPIT37, 2));
    k->Init();
    auto* kwotaP = k->K<TVevavuComboFloat>(QStringLiteral("kre_InfODzieciach_kom_pitO_kwota_dzieci_podatnik"));
    auto* kwotaM = k->K<TVevavuComboFloat>(QStringLiteral("kre_InfODzieciach_kom_pitO_kwota_dzieci_malzonek"));
    // By default the taxpayer claims the whole year.
    EXPECT_EQ(zaznaczoneMiesiace(k, false), QStringLiteral("xxxxxxxxxxxx"));
    EXPECT_EQ(zaznaczoneMiesiace(k, true), QStringLiteral("............"));
    // A month taken by the spouse leaves the taxpayer.
    k->K<TSCCheckbox>(miesiac(12, true))->click();
    EXPECT_EQ(zaznaczoneMiesiace(k, false), QStringLiteral("xxxxxxxxxxx."));
    EXPECT_NEAR(kwotaP->Value(), 11 * 166.67, 0.005);
    EXPECT_NEAR(kwotaM->Value(), 166.67, 0.005);

    auto* od = k->K<TSCCombobox>(QStringLiteral("kre_InfODzieciach_ster_pitO_miesiac_uprawinienia_od_dziecko"));
    auto* doM = k->K<TSCCombobox>(QStringLiteral("kre_InfODzieciach_ster_pitO_miesiac_uprawinienia_do_dziecko"));
    // Each combobox change is signalled by hand, since SetText alone does not run the card's
    // handler. From 3 to 5 enables only March to May, so both rows read "--" then three months,
    // then seven dashes.
    od->SetText(QStringLiteral("3"));
    Q_EMIT od->OnChange(od);
    doM->SetText(QStringLiteral("5"));
    Q_EMIT doM->OnChange(doM);
    EXPECT_EQ(zaznaczoneMiesiace(k, false), QStringLiteral("--xxx-------"));
    EXPECT_EQ(zaznaczoneMiesiace(k, true), QStringLiteral("--...-------"));
    EXPECT_NEAR(kwotaP->Value(), 3 * 166.67, 0.005);
    EXPECT_DOUBLE_EQ(kwotaM->Value(), 0);
    // The spouse's all-months button takes the enabled months from the taxpayer.
    k->K<TVevavuButton>(QStringLiteral("ster_InfODzieciach_cb_mc_wszystkie_malzonek_dziecko"))->Click();
    EXPECT_EQ(zaznaczoneMiesiace(k, false), QStringLiteral("--...-------"));
    EXPECT_EQ(zaznaczoneMiesiace(k, true), QStringLiteral("--xxx-------"));
    // A last month before the first leaves the amounts as they were.
    od->SetText(QStringLiteral("6"));
    Q_EMIT od->OnChange(od);
    EXPECT_NEAR(kwotaM->Value(), 3 * 166.67, 0.005);

    // With that range in place, the spouse's month count in slot 3 is written as 0 even though the
    // amount field still shows three months.
    k->PrzepiszDoAktywnych();
    TVXTReport* pitO = zalacznik(dPIT37, tpPodatnik, dPITO, 0);
    EXPECT_EQ(pitO->GetCell(QStringLiteral("kom_pitO_liczba_miesiecy_malzonek3"))->AsInteger(), 0);
}

TEST_F(KrokiUlgTest, PrefilledChildrenAndTheRegisterFillTheCard)
{
    start({{dPIT37, tpPodatnik}});
    dzieci(2);
    dalej();
    auto* k = karta(krok(kRamkaInfODzieciach, tpPodatnik, dPIT37, 1));
    k->Init();
    // Prefill keys number children from 1, so "dziecko2" feeds card 1. Ten taxpayer months and two
    // spouse months give the first ten to the taxpayer and the last two to the spouse.
    globalne().SetWartoscAsString(QStringLiteral("pfr_dziecko2_imie"), QStringLiteral("Ala"));
    globalne().SetWartoscAsString(QStringLiteral("pfr_dziecko2_nazwisko"), QStringLiteral("Nowak"));
    globalne().SetWartoscAsString(QStringLiteral("pfr_dziecko2_data_ur"), QStringLiteral("07-03-2019"));
    globalne().SetWartoscAsString(QStringLiteral("pfr_pod_dziecko2_miechy"), QStringLiteral("10"));
    globalne().SetWartoscAsString(QStringLiteral("pfr_mal_dziecko2_miechy"), QStringLiteral("2"));
    k->UstawPFR();
    EXPECT_EQ(zaznaczoneMiesiace(k, false), QStringLiteral("xxxxxxxxxx.."));
    EXPECT_EQ(zaznaczoneMiesiace(k, true), QStringLiteral("..........xx"));
    EXPECT_FALSE(k->K<TSCCheckbox>(QStringLiteral("kre_InfODzieciach_kom_pitO_czy_posiada_pesel"))->Checked());
    // The title is built from the prefilled first name and surname and the return's name.
    EXPECT_EQ(k->GetNazwa(), QStringLiteral("(Ala Nowak) (PIT-37)"));
    k->PrzepiszDoAktywnych();
    TVXTReport* pitO = zalacznik(dPIT37, tpPodatnik, dPITO, 0);
    EXPECT_EQ(pitO->GetCell(QStringLiteral("kom_pitO_nazwisko_dziecko2"))->AsString(), QStringLiteral("Nowak"));
    EXPECT_EQ(pitO->GetCell(QStringLiteral("kom_pitO_pesel_dziecko2"))->AsString(), QString());
    // The birth date is stored as a day count, compared through the same conversion.
    EXPECT_DOUBLE_EQ(pitO->GetCell(QStringLiteral("kom_pitO_data_ur_dziecko2"))->AsDate(), dayCountFromDate(QDate(2019, 3, 7)));
    EXPECT_EQ(pitO->GetCell(QStringLiteral("kom_pitO_liczba_miesiecy_podatnik2"))->AsInteger(), 10);

    // Lists that form no date write the zero date.
    k->K<TSCCombobox>(QStringLiteral("kre_InfODzieciach_kom_pitO_data_ur_dziecko_d"))->SetText(QStringLiteral("31"));
    k->K<TSCCombobox>(QStringLiteral("kre_InfODzieciach_kom_pitO_data_ur_dziecko_m"))->SetText(QStringLiteral("2"));
    k->PrzepiszDoAktywnych();
    EXPECT_DOUBLE_EQ(pitO->GetCell(QStringLiteral("kom_pitO_data_ur_dziecko2"))->AsDate(), 0);

    // The register hands over the chosen child.
    QString podatnik;
    // The register hook is swapped for one returning one child row, and the taxpayer id it
    // receives is captured. The hook is restored right after the click, before any expectation
    // runs.
    const auto dawny = RejestrDzieci;
    RejestrDzieci = [&](db::Dataset& dzieci, const QString& idP, const QString&) {
        podatnik = idP;
        dzieci.append();
        dzieci.setValue(QStringLiteral("NAZWISKO"), QStringLiteral(" Kowalska "));
        dzieci.setValue(QStringLiteral("IMIE"), QStringLiteral("Ewa"));
        dzieci.setValue(QStringLiteral("PESEL"), QStringLiteral("18251512346"));
        dzieci.setValue(QStringLiteral("DATA_UR"), QDate(2018, 5, 15));
        dzieci.post();
        return true;
    };
    // The card passes this global value as the taxpayer id to the register.
    globalne().SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral("80010112345"));
    // A real database module is set as the global for the click only, then cleared, because the
    // local object ends with the test.
    TdmBazaDanych baza(folder.file(QStringLiteral("Dane.db")));
    baza.DataModuleCreate();
    dmBazaDanych = &baza;
    k->K<TVevavuButton>(QStringLiteral("ster_InfODzieciach_btn_pobierz_dane_dziecka"))->Click();
    RejestrDzieci = dawny;
    dmBazaDanych = nullptr;
    EXPECT_EQ(podatnik, QStringLiteral("80010112345"));
    // The surname arrives with its surrounding spaces trimmed.
    EXPECT_EQ(k->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_nazwisko_dziecko"))->Text(), QStringLiteral("Kowalska"));
    // A child with a PESEL ticks the PESEL box, enables the PESEL field and disables the name
    // fields. The birth year is taken from the stored date.
    EXPECT_TRUE(k->K<TSCCheckbox>(QStringLiteral("kre_InfODzieciach_kom_pitO_czy_posiada_pesel"))->Checked());
    EXPECT_TRUE(k->K<QWidget>(QStringLiteral("kre_InfODzieciach_kom_pitO_pesel_dziecko"))->isEnabled());
    EXPECT_FALSE(k->K<QWidget>(QStringLiteral("kre_InfODzieciach_kom_pitO_imie_dziecko"))->isEnabled());
    EXPECT_EQ(k->K<TSCCombobox>(QStringLiteral("kre_InfODzieciach_kom_pitO_data_ur_dziecko_r"))->Text(), QStringLiteral("2018"));
}

TEST_F(KrokiUlgTest, ASpousesPit28CardShowsOnlyTheSpouses4PlusAndWritesItForItsFiler)
{
    malzonek();
    // The spouse files the PIT-28 here, so the card acts for the spouse.
    start({{dPIT28, tpMalzonek}});
    dzieci(4);
    dalej();
    auto* k = karta(krok(kRamkaInfODzieciach, tpMalzonek, dPIT28, 0));
    ASSERT_NE(k, nullptr);
    k->Init();
    auto widoczny = [k](const char* n) { return !k->K<QWidget>(QLatin1String(n))->isHidden(); };
    // Only the spouse's 4+ panel and its container show; the taxpayer's panel, the months, the
    // amount and the info panel are hidden.
    EXPECT_TRUE(widoczny("kre_InfODzieciach_pan_pitO_4plus_mal"));
    EXPECT_TRUE(widoczny("kre_InfODzieciach_pan_pitO_4plus"));
    for (const char* n : {"kre_InfODzieciach_pan_pitO_4plus_pod", "kre_InfODzieciach_pan_pitO_miesiace",
                          "kre_InfODzieciach_pan_pitO_kwota_podatnik", "kre_InfODzieciach_pan_pitO_4plus_info"})
        EXPECT_FALSE(widoczny(n)) << n;
    // The spouse's 4+ tick lands in the PIT/O's taxpayer column, because on this PIT/O the spouse
    // is the filer.
    k->K<TSCCheckbox>(QStringLiteral("kre_InfODzieciach_kom_pitO_4plus_mal"))->click();
    k->PrzepiszDoAktywnych();
    TVXTReport* pitO = zalacznik(dPIT28, tpMalzonek, dPITO, 0);
    ASSERT_NE(pitO, nullptr);
    EXPECT_TRUE(pitO->GetCell(QStringLiteral("kom_pitO_4plus_podatnik1"))->AsBoolean());
    EXPECT_FALSE(pitO->GetCell(QStringLiteral("kom_pitO_4plus_malzonek1"))->AsBoolean());
}

TEST_F(KrokiUlgTest, ARemovedChildCardLeavesItsWholeSlotEmpty)
{
    malzonek();
    start({{dPIT37, tpPodatnik}});
    dzieci(4);
    dalej();
    auto* k = karta(krok(kRamkaInfODzieciach, tpPodatnik, dPIT37, 3));
    k->Init();
    // Unticking the PESEL box opens the name fields. Together with the spouse's January tick, this
    // gives 11 and 1 months in slot 4.
    k->K<TSCCheckbox>(QStringLiteral("kre_InfODzieciach_kom_pitO_czy_posiada_pesel"))->click();
    k->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_imie_dziecko"))->SetText(QStringLiteral("Jan"));
    k->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_nazwisko_dziecko"))->SetText(QStringLiteral("Nowak"));
    k->K<TSCCheckbox>(miesiac(1, true))->click();
    // Own amounts are enabled by their boxes before values are set, and land in the "_pomoc"
    // cells.
    k->K<TSCCheckbox>(QStringLiteral("kre_InfODzieciach_ster_pitO_kwota_dzieci_wlasna_malzonek"))->click();
    k->K<TVevavuComboFloat>(QStringLiteral("kre_InfODzieciach_kom_pitO_kwota_dzieci_wlasna_malzonek"))->SetValue(100);
    k->K<TSCCheckbox>(QStringLiteral("kre_InfODzieciach_ster_pitO_kwota_dzieci_wlasna_podatnik"))->click();
    k->K<TVevavuComboFloat>(QStringLiteral("kre_InfODzieciach_kom_pitO_kwota_dzieci_wlasna_podatnik"))->SetValue(50);
    for (const char* n : {"kre_InfODzieciach_kom_pitO_4plus_pod", "kre_InfODzieciach_kom_pitO_4plus_mal"})
        k->K<TSCCheckbox>(QLatin1String(n))->click();
    k->PrzepiszDoAktywnych();
    TVXTReport* pitO = zalacznik(dPIT37, tpPodatnik, dPITO, 0);
    struct Komorka {
        const char* nazwa;
        QString przed;
    };
    const Komorka komorki[] = {
        {"kom_pitO_imie_dziecko4", QStringLiteral("Jan")},
        {"kom_pitO_nazwisko_dziecko4", QStringLiteral("Nowak")},
        {"kom_pitO_liczba_miesiecy_podatnik4", QStringLiteral("11")},
        {"kom_pitO_liczba_miesiecy_malzonek4", QStringLiteral("1")},
        {"kom_pitO_przyslugujace_odliczenie_podatnik4_pomoc", QStringLiteral("50")},
        {"kom_pitO_przyslugujace_odliczenie_malzonek4_pomoc", QStringLiteral("100")},
        {"kom_pitO_4plus_podatnik4", QStringLiteral("1")},
        {"kom_pitO_4plus_malzonek4", QStringLiteral("1")},
    };
    // Reads a cell as text by name: 4plus cells as 0 or 1, cells named "dziecko" as strings,
    // everything else as a number.
    auto wartosc = [pitO](const char* n) {
        const TVXTCustomCell* c = pitO->GetCell(QLatin1String(n));
        return QString(n).contains(QLatin1String("4plus")) ? QString::number(int(c->AsBoolean()))
                                                           : QString(n).contains(QLatin1String("dziecko"))
                                                                 ? c->AsString()
                                                                 : QString::number(c->AsFloat());
    };
    for (const Komorka& c : komorki)
        EXPECT_EQ(wartosc(c.nazwa), c.przed) << c.nazwa;

    // Zeruj clears the card's whole slot 4, so each cell reads empty or 0 and the birth date is
    // the zero date.
    k->Zeruj();
    for (const Komorka& c : komorki)
        EXPECT_TRUE(wartosc(c.nazwa).isEmpty() || wartosc(c.nazwa) == QLatin1String("0")) << c.nazwa;
    EXPECT_DOUBLE_EQ(pitO->GetCell(QStringLiteral("kom_pitO_data_ur_dziecko4"))->AsDate(), 0);
}

TEST_F(KrokiUlgTest, RemovingAChildCardMovesTheOthersUpAndEmptiesTheLastSlot)
{
    start({{dPIT37, tpPodatnik}});
    dzieci(3);
    dalej();
    const char* const imiona[] = {"Adam", "Basia", "Celina"};
    for (int n = 0; n < 3; ++n) {
        TwzfmKreatorKrok* k = krok(kRamkaInfODzieciach, tpPodatnik, dPIT37, n);
        k->Init();
        // The PESEL field carries a distinct text per card, so the slots show which card wrote
        // each one.
        k->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_pesel_dziecko"))->SetText(QLatin1String(imiona[n]));
        k->PrzepiszDoAktywnych();
        k->Save();
    }
    TVXTReport* pitO = zalacznik(dPIT37, tpPodatnik, dPITO, 0);
    auto sloty = [&] {
        QStringList s;
        for (int i = 1; i <= 4; ++i)
            s << pitO->GetCell(QStringLiteral("kom_pitO_pesel_dziecko%1").arg(i))->AsString();
        return s.join(QLatin1Char('|'));
    };
    ASSERT_EQ(sloty(), QStringLiteral("Adam|Basia|Celina|"));

    // Queues the answer the fake services give to the removal question; 1 confirms.
    uslugi.messages.answers.push_back({1, {}}); // the removal confirmed
    auto* pierwsza = karta(krok(kRamkaInfODzieciach, tpPodatnik, dPIT37, 0));
    lista().PokazKrok(lista().IndexOf(pierwsza));
    // Removing the first card lowers the child count on the relief-sources step and drops one
    // card.
    pierwsza->findChild<TVevavuButton*>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_ster_usun_karte"))->Click();
    EXPECT_EQ(zrodla()->K<TSCIntSpinEdit>(QStringLiteral("kre_ZrodlaUlgOdliczen_ster_pitO_liczba_dzieci_pit36_37_28"))->IntValue(), 2);
    ASSERT_EQ(ile(kRamkaInfODzieciach), 2);
    // The two remaining cards are renumbered from 0 and rewritten. Their slots move up by one, and
    // the old third slot is emptied rather than left with a copy.
    for (int n = 0; n < 2; ++n)
        krok(kRamkaInfODzieciach, tpPodatnik, dPIT37, n)->PrzepiszDoAktywnych();
    // The removed child is gone and no child stands twice.
    EXPECT_EQ(sloty(), QStringLiteral("Basia|Celina||"));
}

TEST_F(KrokiUlgTest, ChildCardTitlesAndCorrectness)
{
    start({{dPIT37, tpPodatnik}});
    dzieci(1);
    dalej();
    auto* k = karta(krok(kRamkaInfODzieciach, tpPodatnik, dPIT37, 0));
    k->Init();
    // Cards are titled by their 1-based order and the return's name.
    EXPECT_EQ(k->GetNazwa(), QStringLiteral("1 dziecko (PIT-37)"));
    EXPECT_FALSE(k->GetIsCorrectOut()); // PESEL box ticked, no PESEL
    EXPECT_FALSE(k->K<QWidget>(QStringLiteral("kre_InfODzieciach_pan_pitO_4plus_info"))->isHidden());
    // A PESEL with spaces around it passes the check.
    k->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_pesel_dziecko"))->SetText(QStringLiteral(" 1 "));
    EXPECT_TRUE(k->GetIsCorrectOut());
    // Without the PESEL box, the card is correct only once both first name and surname are filled.
    k->K<TSCCheckbox>(QStringLiteral("kre_InfODzieciach_kom_pitO_czy_posiada_pesel"))->click();
    EXPECT_FALSE(k->GetIsCorrect());
    k->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_imie_dziecko"))->SetText(QStringLiteral("Ola"));
    EXPECT_FALSE(k->GetIsCorrect());
    k->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_nazwisko_dziecko"))->SetText(QStringLiteral("Lis"));
    EXPECT_TRUE(k->GetIsCorrect());
}

// ---------------------------------------------------------------- the housing steps

TEST_F(KrokiUlgTest, TheInterestAndInvestmentStepsWriteThePit2KCells)
{
    start({{dPIT37, tpPodatnik}});
    zaznacz({"ster_podatek_oszczednosci", "ster_podatek_ulga_odsetkowa"});
    dalej();
    TVXTReport* pit2K = zalacznik(dPIT37, tpPodatnik, dPIT2K, 0);
    ASSERT_NE(pit2K, nullptr);
    auto komorka = [pit2K](const char* n) { return pit2K->GetCell(QLatin1String(n)); };

    TwzfmKreatorKrok* odsetki = krok("fmKreatorKrok_WydatkiMieszkanioweUlgaOdsetkowa", tpPodatnik, dPIT37);
    odsetki->Init();
    auto* rok3 = odsetki->K<TSCCombobox>(QStringLiteral("kre_WydatkiMieszkanioweUlgaOdsetkowa_kom_pit2K_rok3"));
    // The third year field starts prefilled before anything is typed.
    EXPECT_EQ(rok3->Text(), QStringLiteral("2002"));
    // A blank year writes 0, and the amount 150000.99 is written as 150000. The first year keeps
    // its prefilled 2002.
    rok3->SetText(QString());
    odsetki->K<TVevavuComboFloat>(QStringLiteral("kre_WydatkiMieszkanioweUlgaOdsetkowa_kom_pit2K_kwota3"))->SetValue(150000.99);
    odsetki->K<TSCCombobox>(QStringLiteral("kre_WydatkiMieszkanioweUlgaOdsetkowa_kom_pit2K_rok2"))->SetText(QStringLiteral("2024"));
    odsetki->PrzepiszDoAktywnych();
    EXPECT_EQ(komorka("kom_pit2K_rok3")->AsInteger(), 0);
    EXPECT_DOUBLE_EQ(komorka("kom_pit2K_kwota3")->AsFloat(), 150000);
    EXPECT_EQ(komorka("kom_pit2K_rok1")->AsInteger(), 2002);
    EXPECT_EQ(komorka("kom_pit2K_rok2")->AsInteger(), 2024);

    TwzfmKreatorKrok* inwestycja = krok("fmKreatorKrok_RodzajInwestycji", tpPodatnik, dPIT37);
    inwestycja->Init();
    // The investment step stays incorrect until one of its radios is chosen.
    EXPECT_FALSE(inwestycja->IsCorrect());
    inwestycja->K<TSCRadioButton>(QStringLiteral("kre_RodzajInwestycji_kom_pit2K_rodz_inwest_budowa"))->click();
    EXPECT_TRUE(inwestycja->IsCorrect());
    inwestycja->PrzepiszDoAktywnych();
    EXPECT_TRUE(komorka("kom_pit2K_rodz_inwest_budowa")->AsBoolean());
    // The radios are written as a group: choosing another clears the previous cell at the next
    // rewrite.
    inwestycja->K<TSCRadioButton>(QStringLiteral("kre_RodzajInwestycji_kom_pit2K_rodz_inwest_wniesienie"))->click();
    inwestycja->PrzepiszDoAktywnych();
    EXPECT_FALSE(komorka("kom_pit2K_rodz_inwest_budowa")->AsBoolean());
    EXPECT_TRUE(komorka("kom_pit2K_rodz_inwest_wniesienie")->AsBoolean());
}

TEST_F(KrokiUlgTest, TheHousingStepsShowTheirHostsPanelsAndWriteItsPitD)
{
    // Runs the housing steps on a spouse's PIT-28 host and a taxpayer's PIT-37 host. pit3637
    // selects which panels and cells belong to the host.
    struct Przypadek {
        const char* opis;
        TDeklaracja forma;
        TTypPodatnika osoba;
        bool pit3637;
    };
    const Przypadek przypadki[] = {
        {"the spouse's PIT-28", dPIT28, tpMalzonek, false},
        {"the taxpayer's PIT-37", dPIT37, tpPodatnik, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        malzonek();
        // Housing plus interest on a single return with no children gives the housing steps with
        // no choice step in between.
        start({{p.forma, p.osoba}});
        zaznacz({"ster_podatek_oszczednosci", "ster_podatek_ulga_odsetkowa"});
        dalej();
        TVXTReport* pitD = zalacznik(p.forma, p.osoba, dPITD, 0);
        ASSERT_NE(pitD, nullptr);
        TwzfmKreatorKrok* dochod = krok("fmKreatorKrok_OdliczeniaWydMiszkOdDochodu", p.osoba, p.forma);
        TwzfmKreatorKrok* podatek = krok("fmKreatorKrok_OdliczeniaWydMiszkOdPodatku", p.osoba, p.forma);
        ASSERT_NE(dochod, nullptr);
        ASSERT_NE(podatek, nullptr);
        dochod->Init();
        podatek->Init();
        auto widoczny = [](TwzfmKreatorKrok* k, const char* n) { return !k->K<QWidget>(QLatin1String(n))->isHidden(); };
        EXPECT_TRUE(widoczny(dochod, "kre_OdliczeniaWydMiszkOdDochodu_pan_pitD_kwota_odsetek"));
        // The income-step panels for PIT-36/37 and PIT-28 show opposite to each other, according
        // to the host.
        EXPECT_EQ(widoczny(dochod, "kre_OdliczeniaWydMiszkOdDochodu_pan_pitD_odliczenie_przychodu_podatnik_pit36_37"), p.pit3637);
        EXPECT_EQ(widoczny(dochod, "kre_OdliczeniaWydMiszkOdDochodu_pan_pitD_ogolem_odliczenia_pit28"), !p.pit3637);
        EXPECT_EQ(widoczny(podatek, "kre_OdliczeniaWydMiszkOdPodatku_pan_pitD_razem_odliczenia_od_podatku_pit28"), !p.pit3637);

        auto wpisz = [](TwzfmKreatorKrok* k, const char* n, double v) {
            k->K<TVevavuComboFloat>(QLatin1String(n))->SetValue(v);
        };
        wpisz(dochod, "kre_OdliczeniaWydMiszkOdDochodu_kom_pitD_kwota_odsetek", 1200);
        wpisz(dochod, "kre_OdliczeniaWydMiszkOdDochodu_kom_pitD_ogolem_odliczenia_pit28", 300);
        wpisz(dochod, "kre_OdliczeniaWydMiszkOdDochodu_kom_pitD_odliczenie_przychodu_malzonek_pit36_37", 400);
        dochod->K<TSCMaskEdit>(QStringLiteral("kre_OdliczeniaWydMiszkOdDochodu_kom_pitD_prawa_nabyte_rodzaj"))
            ->SetText(QStringLiteral("remont"));
        wpisz(podatek, "kre_OdliczeniaWydMiszkOdDochodu_kom_pitD_oszczednosci_kwota", 50);
        wpisz(podatek, "kre_OdliczeniaWydMiszkOdDochodu_kom_pitD_razem_odliczenia_od_podatku_pit28", 60);
        wpisz(podatek, "kre_OdliczeniaWydMiszkOdDochodu_kom_pitD_razem_odliczenia_od_podatku_pit36_37", 70);
        wpisz(podatek, "fmKreatorKrokre_OdliczeniaWydMiszkOdPodatku_kom_pitD_razem_odliczenia_od_podatku_pit28", 80);
        dochod->PrzepiszDoAktywnych();
        podatek->PrzepiszDoAktywnych();
        // Reads a PIT/D cell as a number; a cell not written for this host reads 0.
        auto kwota = [pitD](const char* n) { return pitD->GetCell(QLatin1String(n))->AsFloat(); };
        EXPECT_DOUBLE_EQ(kwota("kom_pitD_kwota_odsetek"), 1200);
        EXPECT_EQ(pitD->GetCell(QStringLiteral("kom_pitD_prawa_nabyte_rodzaj"))->AsString(), QStringLiteral("remont"));
        EXPECT_DOUBLE_EQ(kwota("kom_pitD_oszczednosci_kwota"), 50);
        // Each host gets only the cells of its own kind.
        EXPECT_DOUBLE_EQ(kwota("kom_pitD_ogolem_odliczenia_pit28"), p.pit3637 ? 0 : 300);
        EXPECT_DOUBLE_EQ(kwota("kom_pitD_odliczenie_przychodu_malzonek_pit36_37"), p.pit3637 ? 400 : 0);
        EXPECT_DOUBLE_EQ(kwota("kom_pitD_odliczenie_podatku_podatnik_pit28"), p.pit3637 ? 0 : 60);
        EXPECT_DOUBLE_EQ(kwota("kom_pitD_razem_odliczenia_od_podatku_pit28"), p.pit3637 ? 0 : 80);
        EXPECT_DOUBLE_EQ(kwota("kom_pitD_odliczenie_podatku_podatnik_pit36_37"), p.pit3637 ? 70 : 0);
        // The interest steps write the host's PIT-2K too.
        EXPECT_NE(krok("fmKreatorKrok_RodzajInwestycji", p.osoba, p.forma), nullptr);
        EXPECT_NE(zalacznik(p.forma, p.osoba, dPIT2K, 0), nullptr);
        TearDown();
    }
}
