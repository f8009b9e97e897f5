/*
 * Asks which further data the returns need and turns the answers into wizard steps, attachments
 * and report cells. The other-data step inserts the following steps from its ticked boxes and
 * asset counts: flat-rate steps per form, interest, due advances, and one card step per asset. It
 * also sets the number of PIT/MIT, PIT/PM and PIT/NZI attachment copies and writes the EU country.
 * The flat-rate steps read the same box constants from the other-data step and write their items
 * into each person's report. The interest and advance steps write twelve monthly cells. Every
 * control table is a function-local static, built on its first call.
 */
#include "data/frm_slowniki.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

namespace davevo {

namespace {

// Prefix macros pasted into literals. Z and O here name the flat-rate and interest steps'
// controls, not the other file's.
#define P "kre_PozostaleDane_"
#define Z "kre_ZryczaltowanyPodatekDochodowy_"
#define O "kre_OdsetkiNaliczone_"
#define N "kre_NalezneZaliczki44_"

// Step names of the card and month steps this step inserts and, in DeleteKroki, removes.
const char kRamkaZaliczki44[] = "fmKreatorKrok_NalezneZaliczki44";
const char kRamkaOdsetki[] = "fmKreatorKrok_OdsetkiNaliczone";
const char kRamkaSrodkiTrwale[] = "fmKreatorKrok_InformacjeSrodkiTrwale";
const char kRamkaSkladniki[] = "fmKreatorKrok_InformacjeSkladnikiMajatku";
const char kRamkaSkladnikiUE[] = "fmKreatorKrok_InformacjeSkladnikiMajatkuUE";

// The flat-rate boxes, in the order the flat-rate steps list their items.
const char kArt29[] = P "ster_pit36_36L_38_39_zryczaltowany_podatek_art29_30_30a";
// Items and the code compare these arrays by address, so every use must name the constant itself,
// not an equal literal.
const char kArt30aUst1[] = P "ster_pit36_36L_38_39_zryczaltowany_podatek_art30a_ust1";
const char kArt30aUst9[] = P "ster_pit36_36L_38_39_zryczaltowany_podatek_art30a_ust9";
const char kArt44Ust1b[] = P "ster_pit36_36L_38_39_zryczaltowany_podatek_art44_ust1b";
// Uses the flat-rate prefix, unlike the other boxes, but still contains "_ster_", which the panel
// naming relies on.
const char kUchylonaDecyzja[] = Z "ster_pit36_36L_pod_nalezny_od_dochodu_z_ucylonej_decyzji_o_wsparciu";
const char kOdsetki[] = P "ster_pit36_36L_odsetki_naliczone";
const char kZaliczki44[] = P "ster_pit36_36L_nalezne_zaliczki_44_podatek_30G";
const char kSumaZaliczekPit38[] = P "ster_pit38_suma_zliczek_przekazanych_platnikowi";

// A count of assets on a return of a person, and the copies it calls for.
struct Skladniki {
    const char* temat;  // the control part of the topic
    const char* ramka;  // the card step
    TDeklaracja rodzaj; // the attachment
    int naKopii;        // assets per copy
    const char* etykieta;
};
// Index 2, the EU entry, is referenced by position in the constructor and OdswiezKraje, so the
// order matters. With 5 assets per copy, 7 assets need 2 copies.
const Skladniki kSkladniki[] = {
    {"informacja_srodki_trwale", kRamkaSrodkiTrwale, dPITMIT, 5, "Liczba środków trwałych"},
    {"informacja_skladniki_majatku", kRamkaSkladniki, dPITPM, 5, "Liczba składników majątku"},
    {"informacja_skladniki_majatku_UE", kRamkaSkladnikiUE, dPITNZI, 4, "Liczba składników majątku"},
};
// Parallel to kSkladniki by index, as is the panel array below.
const char* const kNaglowkiSkladnikow[] = {
    "Informacja o środkach trwałych oraz przychodach dotyczących zapłaconego podatku (art. 30G):",
    "Informacja o wysokości wartości rynkowej składnika majątku tymczasowo przeniesionego poza terytorium "
    "Rzeczypospolitej Polskiej:",
    "Informacja o wartości rynkowej składnika majątku dla państwa członkowskiego Unii Europejskiej do celów "
    "opodatkowania podatkiem równoważnym do podatku od dochodów z niezrealizowanych zysków:",
};
const char* const kPaneleNaglowkowSkladnikow[] = {
    P "pan_pit36_36L_informacja_srodki_trwale", P "pan_informacja_skladniki_majatku",
    P "pan_informacja_skladniki_majatku_UE"};

// The return and person of a count: the report the copies go on.
struct ZeznanieOsoby {
    TDeklaracja forma;
    TTypPodatnika osoba;
    const char* f;       // "pit36"
    const char* kto;     // "pod" or "mal" (counts)
    const char* osobaK;  // "pod" or "malz" (countries)
    const char* nazwa;   // "PIT-36 - podatnik"
};
// The PIT-36 spouse row attaches to the taxpayer's joint report in UpdateKrok.
const ZeznanieOsoby kZeznania[] = {
    {dPIT36, tpPodatnik, "pit36", "pod", "pod", "PIT-36 - podatnik"},
    {dPIT36, tpMalzonek, "pit36", "mal", "malz", "PIT-36 - małżonek"},
    {dPIT36L, tpPodatnik, "pit36L", "pod", "pod", "PIT-36L - podatnik"},
    {dPIT36L, tpMalzonek, "pit36L", "mal", "malz", "PIT-36L - małżonek"},
};

// For example, Licznik("ster", kZeznania[1], kSkladniki[0]) gives P
// "ster_pit36_informacja_srodki_trwale_ile_mal".
std::string Licznik(const char* rodzaj, const ZeznanieOsoby& z, const Skladniki& s)
{
    return std::string(P) + rodzaj + "_" + z.f + "_" + s.temat + "_ile_" + z.kto;
}
QString LicznikQ(const char* rodzaj, const ZeznanieOsoby& z, const Skladniki& s)
{
    return QString::fromStdString(Licznik(rodzaj, z, s));
}
// For example, Kraj("kom", kZeznania[1]) gives P "kom_pitNZI_kraj_pit36_malz", and Kraj("ster",
// kZeznania[0]) gives P "ster_pitNZI_kraj_usun_pit36_pod", the remove button.
QString Kraj(const char* rodzaj, const ZeznanieOsoby& z)
{
    return QStringLiteral(P) + QLatin1String(rodzaj) + QStringLiteral("_pitNZI_kraj_") +
           (QLatin1String(rodzaj) == QLatin1String("ster") ? QStringLiteral("usun_") : QString()) +
           QLatin1String(z.f) + QLatin1Char('_') + QLatin1String(z.osobaK);
}

std::span<const KontrolkaKroku> KontrolkiPozostalych()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    // The boxes, each on its own panel named after it.
    auto pole = [&](const std::string& grupa, const std::string& box, const char* tekst, int top) {
        std::string panel = box;
        panel.replace(panel.find("_ster_"), 6, "_pan_");
        t.Dodaj(panel, kPanel, grupa, "", 0, top, 760, 26);
        t.Dodaj(box, kCheckbox, panel, tekst, 40, 2, 700, 22);
    };
    const std::string g0 = P "pan_pit36_36L_38_39_pozostale_dane";
    // A 34-high heading row, then four 26-high boxes at tops 34, 60, 86 and 112: 34 + 4 * 26 =
    // 138.
    t.Dodaj(g0, kPanel, "", "", 0, 0, 760, 34 + 4 * 26, "top;hidden;tab=0");
    t.Dodaj(P "lab_pozostale_dane", kLabel, g0, "Zaznacz w przypadku gdy chcesz wykazać:", 16, 8, 700, 20, "bold");
    pole(g0, kArt29, "zryczałtowany podatek dochodowy (art.29, 30 i 30a)", 34);
    pole(g0, kArt30aUst1, "zryczałtowany podatek dochodowy (art.30a ust.1)", 60);
    pole(g0, kArt30aUst9, "zryczałtowany podatek dochodowy (art.30a ust.9)", 86);
    pole(g0, kArt44Ust1b, "zryczałtowany podatek dochodowy (art.44 ust.1b)", 112);
    const std::string g1 = P "pan_pit36_pit36L_pozostale_dane";
    t.Dodaj(g1, kPanel, "", "", 0, 0, 760, 2 * 26, "top;hidden;tab=1");
    pole(g1, kUchylonaDecyzja, "podatek należny od dochodu z uchylonej decyzji o wsparciu (art.21 ust.5c)", 0);
    pole(g1, kOdsetki, "odsetki naliczone (art.22e ust.1 pkt.4 i ust.2)", 26);
    const std::string g2 = P "pan_pit36_pozostale_dane";
    t.Dodaj(g2, kPanel, "", "", 0, 0, 760, 26, "top;hidden;tab=2");
    pole(g2, kZaliczki44, "należne zaliczki (art.44 ust.1a, 1c i 7)", 0);
    const std::string g3 = P "pan_pit38_suma_zliczek_przekazanych_platnikowi";
    // This box sits straight on its group panel, so InitControls shows it through that group
    // panel.
    t.Dodaj(g3, kPanel, "", "", 0, 0, 760, 30, "top;hidden;tab=3");
    t.Dodaj(kSumaZaliczekPit38, kCheckbox, g3,
            "sumę zaliczek przekazanych płatnikowi (spółce nieruchomościowej) za rok podatkowy", 40, 2, 700, 22);
    // Tab stops continue after the four group panels, which took 0 to 3.
    int tab = 4;
    for (size_t i = 0; i < std::size(kSkladniki); ++i) {
        const Skladniki& s = kSkladniki[i];
        const std::string naglowek = kPaneleNaglowkowSkladnikow[i];
        t.Dodaj(naglowek, kPanel, "", "", 0, 0, 760, 56, "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(naglowek + "_lab", kLabel, naglowek, kNaglowkiSkladnikow[i], 16, 12, 730, 40, "bold;wrap");
        // Only PIT/NZI rows carry a country line, which doubles the row height to 64.
        const bool ue = s.rodzaj == dPITNZI;
        for (const ZeznanieOsoby& z : kZeznania) {
            const std::string panel = Licznik("pan", z, s);
            t.Dodaj(panel, kPanel, "", "", 0, 0, 760, ue ? 64 : 32, "top;hidden;tab=" + std::to_string(tab++));
            t.Dodaj(Licznik("lab", z, s), kLabel, panel, std::string(s.etykieta) + " - dla " + z.nazwa + ":", 40, 6,
                    400, 20);
            // The count of assets, from 0 to 20. It drives the card steps and the attachment
            // copies.
            t.Dodaj(Licznik("ster", z, s), kIntSpin, panel, "0", 450, 2, 70, 24, "min=0;max=20;tab=0");
            if (ue) {
                t.Dodaj(Kraj("lab", z).toStdString(), kLabel, panel,
                        std::string("Kraj określenia składnika majątku - dla ") + z.nazwa + ":", 40, 36, 400, 20);
                // Read-only. Its list comes from the browser attached in TworzKontrolki, and it is
                // cleared by the remove button.
                t.Dodaj(Kraj("kom", z).toStdString(), kComboString, panel, "", 450, 34, 200, 24, "readonly;tab=1");
                t.Dodaj(Kraj("ster", z).toStdString(), kButton, panel, "", 660, 34, 60, 24);
            }
        }
    }
    return t.Wiersze();
}

} // namespace

// Which further amounts the returns need: flat-rate taxes, interest, due
// advances, the advances a real-estate company was given, and the assets
// of PIT/MIT, PIT/PM and PIT/NZI, whose cards and copies it keeps.
class TfmKreatorKrok_PozostaleDane final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_PozostaleDane(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiPozostalych());
        TylkoStrzalki(*this, QStringLiteral(P "ster_"));
        // Each EU count re-enables the country controls as it changes. `kraj` is copied into the
        // lambda, so it outlives the loop.
        for (const ZeznanieOsoby& z : kZeznania) {
            connect(K<TSCIntSpinEdit>(LicznikQ("ster", z, kSkladniki[2])), &QSpinBox::valueChanged, this,
                    [this] { OdswiezKraje(); });
            auto* usun = K<TVevavuButton>(Kraj("ster", z));
            UstawTekstPrzycisku(usun, QStringLiteral("usuń"));
            const QString kraj = Kraj("kom", z);
            connect(usun, &TVevavuButton::OnClick, this, [this, kraj] { K<TVevavuComboString>(kraj)->SetValue({}); });
        }
    }

    QString GetNazwa() override { return QStringLiteral("Pozostałe dane"); }

    // FPrzegladarki makes the country browsers attach only once, however often this is called.
    void TworzKontrolki() override
    {
        TwzfmKreatorKrok::TworzKontrolki();
        if (FPrzegladarki)
            return;
        FPrzegladarki = true;
        for (const ZeznanieOsoby& z : kZeznania)
            K<TVevavuComboString>(Kraj("kom", z))->AssignDropDownControl(new TfrmKrajeUEBrow(this));
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        const bool malzonek = CzyMalzonekWybrany(*this);
        const bool pit36 = JestZeznanie(*this, dPIT36, tpPodatnik);
        // Indexed by whether the person is the spouse: [0] for the taxpayer, [1] for the spouse.
        const bool pit36L[2] = {JestZeznanie(*this, dPIT36L, tpPodatnik), JestZeznanie(*this, dPIT36L, tpMalzonek)};
        const bool pit38 = JestZeznanie(*this, dPIT38, tpPodatnik) || JestZeznanie(*this, dPIT38, tpMalzonek);
        const bool pit39 = JestZeznanie(*this, dPIT39, tpPodatnik) || JestZeznanie(*this, dPIT39, tpMalzonek);
        const bool liniowy = pit36L[0] || pit36L[1];
        PokazKontrolke(*this, QStringLiteral(P "pan_pit36_36L_38_39_pozostale_dane"), pit36 || liniowy || pit38 || pit39);
        PokazKontrolke(*this, QStringLiteral(P "pan_pit36_pozostale_dane"), pit36);
        PokazKontrolke(*this, QStringLiteral(P "pan_pit36_pit36L_pozostale_dane"), pit36 || liniowy);
        // Headings show for PIT-36 or PIT-36L even when every count row under them is hidden.
        for (const char* p : kPaneleNaglowkowSkladnikow)
            PokazKontrolke(*this, QLatin1String(p), pit36 || liniowy);
        for (const Skladniki& s : kSkladniki)
            for (const ZeznanieOsoby& z : kZeznania) {
                // A PIT-36 spouse row needs the taxpayer's PIT-36 and a chosen spouse. A PIT-36L
                // row needs only that person's PIT-36L.
                const bool pokaz = z.forma == dPIT36 ? pit36 && (z.osoba == tpPodatnik || malzonek)
                                                     : pit36L[z.osoba == tpMalzonek];
                PokazKontrolke(*this, LicznikQ("pan", z, s), pokaz);
            }
        PokazKontrolke(*this, QStringLiteral(P "pan_pit38_suma_zliczek_przekazanych_platnikowi"), pit38);
        // Refreshes the country controls before panels are ordered, since the counts may have been
        // restored.
        OdswiezKraje();
        UporzadkujPanele();
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        WstawianieKrokow w(*this, czyRekursywnie);
        // Every inserted step hangs under this step's list entry.
        const WstawianieKrokow::Opcje opcje{.parent = ListIndex()};
        const bool pit36 = JestZeznanie(*this, dPIT36, tpPodatnik);
        const bool liniowy = JestZeznanie(*this, dPIT36L, tpPodatnik) || JestZeznanie(*this, dPIT36L, tpMalzonek);
        const bool pit38 = JestZeznanie(*this, dPIT38, tpPodatnik) || JestZeznanie(*this, dPIT38, tpMalzonek);
        const bool pit39 = JestZeznanie(*this, dPIT39, tpPodatnik) || JestZeznanie(*this, dPIT39, tpMalzonek);
        const bool panelRyczaltu = Widoczna(this, QStringLiteral(P "pan_pit36_36L_38_39_pozostale_dane"));
        // A flat-rate box counts only while its group panel is visible, so boxes ticked earlier
        // and then hidden do not insert steps.
        const bool ryczalt = panelRyczaltu && (Pole(kArt29) || Pole(kArt30aUst1) || Pole(kArt30aUst9) ||
                                               Pole(kArt44Ust1b));
        // The withdrawn-support box also requires the first group panel to be visible. For
        // example, with only PIT-38 asked and art29 ticked, none of these three steps is inserted,
        // but the PIT-38 step below is.
        if (ryczalt || (panelRyczaltu && (pit36 || liniowy) && Pole(kUchylonaDecyzja))) {
            if (pit36)
                w.Wstaw(QStringLiteral("fmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36"), tpNieznany, dPIT36, 0,
                        opcje);
            if (liniowy)
                w.Wstaw(QStringLiteral("fmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36L"), tpNieznany, dPIT36L, 0,
                        opcje);
            if (pit39)
                w.Wstaw(QStringLiteral("fmKreatorKrok_ZryczaltowanyPodatekDochodowyPit39"), tpNieznany, dPIT39, 0,
                        opcje);
        }
        // PIT-38 gets its flat-rate step from any flat box, or from the visible, ticked box for
        // advances given to the payer.
        if (pit38 && (ryczalt || (Widoczna(this, QStringLiteral(P "pan_pit38_suma_zliczek_przekazanych_platnikowi")) &&
                                  Pole(kSumaZaliczekPit38))))
            w.Wstaw(QStringLiteral("fmKreatorKrok_ZryczaltowanyPodatekDochodowyPit38"), tpNieznany, dPIT38, 0, opcje);
        if (Widoczna(this, QLatin1String(kOdsetki)) && Pole(kOdsetki))
            w.Wstaw(QLatin1String(kRamkaOdsetki), tpNieznany, dNieznana, 0, opcje);
        if (Widoczna(this, QLatin1String(kZaliczki44)) && Pole(kZaliczki44) && pit36)
            w.Wstaw(QLatin1String(kRamkaZaliczki44), tpPodatnik, dPIT36, 0, opcje);
        // One card step per asset, not per copy. A count of 3 inserts three steps with indices 0,
        // 1 and 2. A hidden panel counts as 0.
        for (const Skladniki& s : kSkladniki)
            for (const ZeznanieOsoby& z : kZeznania) {
                const int n = Widoczna(this, LicznikQ("pan", z, s)) ? Liczba(this, LicznikQ("ster", z, s)) : 0;
                for (int i = 0; i < n; ++i)
                    w.Wstaw(QLatin1String(s.ramka), z.osoba, z.forma, i, opcje);
            }
        return w.Wynik();
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Lists every step name this step can insert, so none is left behind.
        UsunKroki(*this, {kRamkaZaliczki44, "fmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36",
                          "fmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36L",
                          "fmKreatorKrok_ZryczaltowanyPodatekDochodowyPit38",
                          "fmKreatorKrok_ZryczaltowanyPodatekDochodowyPit39", kRamkaOdsetki, kRamkaSrodkiTrwale,
                          kRamkaSkladniki, kRamkaSkladnikiUE});
    }

    // Old attachments of each kind are removed from the PIT-36 taxpayer and the PIT-36L taxpayer
    // and spouse reports, and then re-added from the counts.
    void UpdateKrok() override
    {
        TwzfmKreatorKrok::UpdateKrok();
        for (const Skladniki& s : kSkladniki) {
            UsunZalaczniki(*this, dPIT36, tpPodatnik, s.rodzaj);
            UsunZalaczniki(*this, dPIT36L, tpPodatnik, s.rodzaj);
            UsunZalaczniki(*this, dPIT36L, tpMalzonek, s.rodzaj);
        }
        const bool malzonek = CzyMalzonekWybrany(*this);
        for (const Skladniki& s : kSkladniki)
            for (const ZeznanieOsoby& z : kZeznania) {
                // Without a spouse, the PIT-36 spouse count is skipped. The other counts are read
                // whether or not their panels are shown.
                if (z.forma == dPIT36 && z.osoba == tpMalzonek && !malzonek)
                    continue;
                const int c = Liczba(this, LicznikQ("ster", z, s));
                // The copy count rounds up: 7 assets at 5 per copy gives (7 + 4) / 5 = 2, 4 EU
                // assets at 4 per copy gives 1, and 0 gives 0. The PIT-36 spouse's copies go on
                // the taxpayer's report, with the spouse passed as owner.
                DodajZalaczniki(*this, z.forma, z.forma == dPIT36 ? tpPodatnik : z.osoba, s.rodzaj, z.osoba,
                                (c + s.naKopii - 1) / s.naKopii);
            }
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        for (const ZeznanieOsoby& z : kZeznania) {
            TVXTReport* raport = RaportFormy(*this, z.forma, z.osoba);
            if (!raport)
                continue;
            // Only the first PIT/NZI attachment of that person gets the country. With no
            // attachment, the row is skipped.
            const int i = raport->AnnexList().IndexOf(dPITNZI, z.osoba, 0);
            if (i < 0)
                continue;
            auto* kraj = K<TVevavuComboString>(Kraj("kom", z));
            raport->AnnexList().GetAnnex(i)->GetCell(QStringLiteral("kom_pitNZI_kraj"))
                ->SetAsString(kraj->isEnabled() ? kraj->Value() : QString());
        }
    }

private:
    // Set once the country browsers are attached.
    bool FPrzegladarki = false;

    // Tests a box of this step by name.
    bool Pole(const char* nazwa) const { return Zaznaczona(this, QLatin1String(nazwa)); }

    // A country is asked only while its person has EU-valued assets.
    void OdswiezKraje()
    {
        for (const ZeznanieOsoby& z : kZeznania) {
            // The country and its remove button are enabled only while the EU count is above 0.
            const bool tak = Liczba(this, LicznikQ("ster", z, kSkladniki[2])) > 0;
            UstawDostepnosc(K<QWidget>(Kraj("kom", z)), tak);
            UstawDostepnosc(K<QWidget>(Kraj("ster", z)), tak);
        }
    }
};

// ---------------------------------------------------------------- flat-rate taxes

namespace {

// An item of a flat-rate step: its control part, the box of the other-data
// step that asks for it, its decimals, and the cell part it goes to.
struct PozycjaRyczaltu {
    // Control and cell part. A month item ends in "_" so that the month number follows it.
    const char* I;
    // One of the box constants, matched by address.
    const char* pole;
    // Decimals of the amount field. Art.29 on PIT-36L is raised to 2 in KontrolkiRyczaltu.
    int dec;
    // True for items entered per month, 1 to 12.
    bool miesiace;
    const char* naglowek;
    const char* komorka; // the cell part ("" = as I)
};
// Each item appears on a form only when Dotyczy allows it and is shown only while its box is
// ticked.
const PozycjaRyczaltu kPozycje[] = {
    {"podatek_art29_30_30a", kArt29, 0, false,
     "Podaj kwotę zryczałtowanego podatku dochodowego zgodnie z art.29, 30, 30a", ""},
    {"podatek_art30a_ust1", kArt30aUst1, 2, false,
     "Podaj kwotę zryczałtowanego podatku dochodowego zgodnie z art.30a ust.1", ""},
    {"podatek_art30a_ust9", kArt30aUst9, 2, false,
     "Podaj kwotę zryczałtowanego podatku dochodowego zgodnie z art.30a ust.9", ""},
    {"podatek_art44_ust1b_", kArt44Ust1b, 0, true,
     "Podaj kwoty zryczałtowanego podatku dochodowego zgodnie z art.44 ust.1b", ""},
    {"pod_nalezny_od_dochodu_z_ucylonej_decyzji_o_wsparciu", kUchylonaDecyzja, 2, false,
     "Podaj kwotę podatku należnego od dochodu z uchylonej decyzji o wsparciu (art.21 ust.5c)",
     "podatek_od_doch_cofniete_pozwolenie_art21ust5c"},
    {"suma_zliczek_przekazanych_platnikowi", kSumaZaliczekPit38, 0, false,
     "Podaj kwotę sumy zaliczek przekazanych płatnikowi (spółce nieruchomościowej) za rok podatkowy",
     "suma_zliczek_przekazanych_platnikowi"},
};
const char kUwagaArt29[] = "W polu tym podajemy kwotę zaokrągloną do pełnych złotych. Jeżeli osiągasz przychody, o "
                           "których mowa w art. 30a ust. 1 pkt 1-3 ustawy, wpisz kwotę zaokrągloną do pełnych groszy "
                           "w górę.";

// The withdrawn-support item applies only to PIT-36 and PIT-36L, the advances sum only to PIT-38,
// and every other item to all four forms.
bool Dotyczy(const PozycjaRyczaltu& p, TDeklaracja forma)
{
    if (p.pole == kUchylonaDecyzja)
        return forma == dPIT36 || forma == dPIT36L;
    if (p.pole == kSumaZaliczekPit38)
        return forma == dPIT38;
    return true;
}

// Any form other than the first three maps to "pit39".
std::string Forma(TDeklaracja forma)
{
    return forma == dPIT36 ? "pit36" : forma == dPIT36L ? "pit36L" : forma == dPIT38 ? "pit38" : "pit39";
}

// The item's control of a person (taxpayer, spouse); months with m.
std::string KontrolkaPozycji(TDeklaracja forma, const PozycjaRyczaltu& p, bool malzonek, int m = 0)
{
    // For example, the art.30a ust.1 item on PIT-36 for the spouse gives Z
    // "kom_pit36_podatek_art30a_ust1_malzonek". A month item with m = 3 puts "3" after "ust1b_".
    const std::string rdzen = std::string(Z "kom_") + Forma(forma) + "_" + p.I + (p.miesiace ? std::to_string(m) : "");
    // The advances sum suffixes both persons, "_pod" or "_malz". Other taxpayer controls have no
    // suffix.
    if (p.pole == kSumaZaliczekPit38)
        return rdzen + (malzonek ? "_malz" : "_pod");
    if (!malzonek)
        return rdzen;
    // The withdrawn-support item uses "_malz" for the spouse. All other items use "_malzonek".
    return rdzen + (p.pole == kUchylonaDecyzja ? "_malz" : "_malzonek");
}
// The trailing "_" of a month item is dropped. For example, art.44 on PIT-38 with "_pod" gives Z
// "pan_pit38_podatek_art44_ust1b_pod".
std::string PanelPozycji(TDeklaracja forma, const PozycjaRyczaltu& p, const char* kto)
{
    std::string i = p.I;
    if (p.miesiace)
        i.pop_back();
    return std::string(Z "pan_") + Forma(forma) + "_" + i + kto;
}

std::span<const KontrolkaKroku> KontrolkiRyczaltu(TDeklaracja forma)
{
    // One table per form. Any form other than PIT-36, PIT-36L and PIT-38 shares the fourth table.
    static TabelaKroku tabele[4];
    TabelaKroku& t = tabele[forma == dPIT36 ? 0 : forma == dPIT36L ? 1 : forma == dPIT38 ? 2 : 3];
    if (!t.Pusta())
        return t.Wiersze();
    int tab = 0;
    for (const PozycjaRyczaltu& p : kPozycje) {
        if (!Dotyczy(p, forma))
            continue;
        // Art.29 amounts have 0 decimals except on PIT-36L, where they have 2.
        const int dec = p.pole == kArt29 && forma == dPIT36L ? 2 : p.dec;
        const std::string naglowek = PanelPozycji(forma, p, "");
        const bool uwaga = p.pole == kArt29;
        // The art.29 heading is 80 high to hold the rounding note. Other headings are 34.
        t.Dodaj(naglowek, kPanel, "", "", 0, 0, 760, uwaga ? 80 : 34, "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(naglowek + "_lab", kLabel, naglowek, p.naglowek, 16, 8, 730, 20, "bold;wrap");
        if (uwaga)
            t.Dodaj(naglowek + "_lab_uwaga", kLabel, naglowek, kUwagaArt29, 16, 32, 730, 44, "wrap");
        // Both persons' panels are always built. InitControls hides the spouse's when no spouse is
        // chosen.
        for (bool malzonek : {false, true}) {
            const std::string panel = PanelPozycji(forma, p, malzonek ? "_malzonek" : "_pod");
            if (p.miesiace) {
                // A 28-high title plus 24 + 3 * 28 + 4 for the months: 140 in all.
                t.Dodaj(panel, kPanel, "", "", 0, 0, 760, 28 + 24 + 3 * 28 + 4, "top;hidden;tab=" + std::to_string(tab++));
                t.Dodaj(panel + "_lab", kLabel, panel, malzonek ? "Małżonek:" : "Podatnik:", 16, 4, 300, 20, "bold");
                std::string przed = std::string(Z "kom_") + Forma(forma) + "_" + p.I;
                DodajMiesiace(t, panel, przed, malzonek ? "_malzonek" : "", dec, 28);
            } else {
                t.Dodaj(panel, kPanel, "", "", 0, 0, 760, 32, "top;hidden;tab=" + std::to_string(tab++));
                const bool suma = p.pole == kSumaZaliczekPit38;
                t.Dodaj(panel + "_lab", kLabel, panel,
                        suma ? (malzonek ? "Suma zaliczek małżonka:" : "Suma zaliczek:")
                             : (malzonek ? "Kwota podatku małżonka:" : "Kwota podatku:"),
                        40, 6, 330, 20);
                t.Dodaj(KontrolkaPozycji(forma, p, malzonek), kComboFloat, panel, "", 380, 4, 140, 24,
                        "dec=" + std::to_string(dec) + ";tab=0");
            }
        }
    }
    return t.Wiersze();
}

} // namespace

// The flat-rate taxes of one return for both persons, each item asked while
// its box on the other-data step is ticked.
class TfmKreatorKrokRyczaltu : public TwzfmKreatorKrok {
public:
    // FForma selects the table and, later, the reports and cell names.
    TfmKreatorKrokRyczaltu(const KontekstKroku& k, TDeklaracja forma) : TwzfmKreatorKrok(k), FForma(forma)
    {
        Zbuduj(KontrolkiRyczaltu(forma));
    }

    QString GetNazwa() override { return QStringLiteral("Pozostałe kwoty dla ") + NazwaDeklaracji(FForma); }

    // Each item's heading and taxpayer panel follow its box on the other-data step. The spouse
    // panel also needs a chosen spouse, on every form.
    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        const TwzfmKreatorKrok* pozostale = KrokZestawu(*this, kRamkaPozostaleDane);
        const bool malzonek = CzyMalzonekWybrany(*this);
        for (const PozycjaRyczaltu& p : kPozycje) {
            if (!Dotyczy(p, FForma))
                continue;
            const bool tak = Zaznaczona(pozostale, QLatin1String(p.pole));
            PokazKontrolke(*this, QString::fromStdString(PanelPozycji(FForma, p, "_pod")), tak);
            PokazKontrolke(*this, QString::fromStdString(PanelPozycji(FForma, p, "_malzonek")), tak && malzonek);
            PokazKontrolke(*this, QString::fromStdString(PanelPozycji(FForma, p, "")), tak);
        }
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        Zapisz(false);
    }

    // A flat-rate tax withdrawn leaves the tax due of a return the guided
    // method shows read-only: its cells go back to 0.
    void ZerujDane() override { Zapisz(true); }

    // Caps each art.30a ust.9 field at the restricted value of the art.30a ust.1 cell. `ust1` is a
    // cell name without the step prefix, and `ust9` is a control name with it.
    void CheckRestricted(QObject* ASender) override
    {
        TwzfmKreatorKrok::CheckRestricted(ASender);
        const QString f = QString::fromStdString(Forma(FForma));
        const QString ust1 = QStringLiteral("kom_") + f + QStringLiteral("_podatek_art30a_ust1");
        const QString ust9 = QStringLiteral(Z "kom_") + f + QStringLiteral("_podatek_art30a_ust9");
        if (TVXTReport* r = RaportZestawu(*this, FForma, tpPodatnik))
            K<TVevavuComboFloat>(ust9)->SetRestrictedValue(r->GetCell(ust1)->GetRestrictedAsFloat());
        // For PIT-36, the spouse's cap reads the "_malz" cell of the joint report and applies only
        // with a spouse chosen. For other forms, it reads the same cell from the spouse's own
        // report, if there is one.
        if (FForma == dPIT36) {
            TVXTReport* r = RaportZestawu(*this, dPIT36, tpPodatnik);
            if (r && CzyMalzonekWybrany(*this))
                K<TVevavuComboFloat>(ust9 + QStringLiteral("_malzonek"))
                    ->SetRestrictedValue(r->GetCell(ust1 + QStringLiteral("_malz"))->GetRestrictedAsFloat());
        } else if (TVXTReport* r = RaportZestawu(*this, FForma, tpMalzonek)) {
            K<TVevavuComboFloat>(ust9 + QStringLiteral("_malzonek"))->SetRestrictedValue(r->GetCell(ust1)->GetRestrictedAsFloat());
        }
    }

private:
    // Each item of both persons into its return: the amount while its box
    // is ticked, else 0 (and 0 throughout when `zeruj`).
    void Zapisz(bool zeruj)
    {
        const TwzfmKreatorKrok* pozostale = KrokZestawu(*this, kRamkaPozostaleDane);
        const bool malzonekWybrany = CzyMalzonekWybrany(*this);
        const std::string f = Forma(FForma);
        for (const PozycjaRyczaltu& p : kPozycje) {
            if (!Dotyczy(p, FForma))
                continue;
            const bool tak = !zeruj && Zaznaczona(pozostale, QLatin1String(p.pole));
            // Month items loop over m from 1 to 12. Other items pass once with m = 0, which adds
            // no digit.
            for (int m = p.miesiace ? 1 : 0; m <= (p.miesiace ? 12 : 0); ++m) {
                // For example, art.44 in month 5 on PIT-36 writes
                // "kom_pit36_podatek_art44_ust1b_5". The withdrawn-support item always writes its
                // fixed cell part.
                const std::string czesc =
                    *p.komorka ? p.komorka : std::string(p.I) + (p.miesiace ? std::to_string(m) : "");
                const QString komorka = QString::fromStdString("kom_" + f + "_" + czesc);
                for (bool malzonek : {false, true}) {
                    TVXTReport* r = nullptr;
                    QString cel = komorka;
                    // On PIT-36, both persons write to the taxpayer's joint report, the spouse
                    // with "_malz". The spouse is skipped when none is chosen. Other forms write
                    // each person's own report under the same cell name.
                    if (FForma == dPIT36) {
                        if (malzonek && !malzonekWybrany)
                            continue;
                        r = RaportZestawu(*this, dPIT36, tpPodatnik);
                        if (malzonek)
                            cel += QStringLiteral("_malz");
                    } else {
                        r = RaportZestawu(*this, FForma, malzonek ? tpMalzonek : tpPodatnik);
                    }
                    // A person without a report of this form is skipped.
                    if (!r)
                        continue;
                    // An unticked box, or zeroing, writes 0.0 without reading the field.
                    const double v =
                        tak ? K<TVevavuComboFloat>(QString::fromStdString(KontrolkaPozycji(FForma, p, malzonek, m)))->Value()
                            : 0.0;
                    r->GetCell(cel)->SetAsFloat(v);
                }
            }
        }
    }

    TDeklaracja FForma;
};

// One class per form, each fixing FForma for the shared flat-rate step.
class TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36 final : public TfmKreatorKrokRyczaltu {
public:
    explicit TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36(const KontekstKroku& k) : TfmKreatorKrokRyczaltu(k, dPIT36) {}
};
class TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36L final : public TfmKreatorKrokRyczaltu {
public:
    explicit TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36L(const KontekstKroku& k) : TfmKreatorKrokRyczaltu(k, dPIT36L) {}
};
class TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit38 final : public TfmKreatorKrokRyczaltu {
public:
    explicit TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit38(const KontekstKroku& k) : TfmKreatorKrokRyczaltu(k, dPIT38) {}
};
class TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit39 final : public TfmKreatorKrokRyczaltu {
public:
    explicit TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit39(const KontekstKroku& k) : TfmKreatorKrokRyczaltu(k, dPIT39) {}
};

// ---------------------------------------------------------------- interest and due advances

namespace {

// A block of twelve months for a person under a heading panel.
struct BlokMiesiecy {
    const char* panel;
    const char* naglowek; // the heading panel it stands under
    // Label of the block, "Podatnik" or "Małżonek".
    const char* tytul;
    // A month control name is `przed`, then the month number, then `po`.
    const char* przed;
    const char* po;
    TDeklaracja forma;
    TTypPodatnika osoba;
    const char* komorka; // cell before the month
    const char* komorkaPo;
};
// The PIT-36 spouse's cells end "_malz". The PIT-36L spouse's cells have no suffix although its
// controls do.
const BlokMiesiecy kOdsetkiBloki[] = {
    {O "pan_pit36_podatek_art22e_pod", O "pan_pit36_podatek_art22e", "Podatnik", O "kom_pit36_podatek_art22e_", "",
     dPIT36, tpPodatnik, "kom_pit36_podatek_art22e_", ""},
    {O "pan_pit36_podatek_art22e_malz", O "pan_pit36_podatek_art22e", "Małżonek", O "kom_pit36_podatek_art22e_",
     "_malz", dPIT36, tpMalzonek, "kom_pit36_podatek_art22e_", "_malz"},
    {O "pan_pit36L_podatek_art22e_pod", O "pan_pit36L_podatek_art22e", "Podatnik", O "kom_pit36L_podatek_art22e_", "",
     dPIT36L, tpPodatnik, "kom_pit36L_podatek_art22e_", ""},
    {O "pan_pit36L_podatek_art22e_malz", O "pan_pit36L_podatek_art22e", "Małżonek", O "kom_pit36L_podatek_art22e_",
     "_malz", dPIT36L, tpMalzonek, "kom_pit36L_podatek_art22e_", ""},
};

std::span<const KontrolkaKroku> KontrolkiOdsetek()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    int tab = 0;
    for (const BlokMiesiecy& b : kOdsetkiBloki) {
        const std::string naglowek = b.naglowek;
        // A form's heading is added only with its taxpayer block, so the spouse block follows
        // under the same heading.
        if (b.osoba == tpPodatnik) {
            t.Dodaj(naglowek, kPanel, "", "", 0, 0, 760, 34, "top;hidden;tab=" + std::to_string(tab++));
            t.Dodaj(naglowek + "_lab", kLabel, naglowek,
                    std::string("Podaj kwoty naliczonych odsetek w rozbiciu na poszczególne miesiące dla ") +
                        NazwaDeklaracji(b.forma).toStdString(),
                    16, 8, 730, 20, "bold");
        }
        t.Dodaj(b.panel, kPanel, "", "", 0, 0, 760, 28 + 24 + 3 * 28 + 4, "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(std::string(b.panel) + "_lab", kLabel, b.panel, b.tytul, 16, 4, 300, 20, "bold");
        DodajMiesiace(t, b.panel, b.przed, b.po, 2, 28, true);
    }
    return t.Wiersze();
}

} // namespace

// Interest charged under article 22e, month by month, on PIT-36 and PIT-36L.
class TfmKreatorKrok_OdsetkiNaliczone final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_OdsetkiNaliczone(const KontekstKroku& k) : TwzfmKreatorKrok(k) { Zbuduj(KontrolkiOdsetek()); }

    QString GetNazwa() override { return QStringLiteral("Odsetki (art.22e ust.1 pkt.4 i ust.2)"); }

    // Hides every block and heading, then shows the asked ones. A single pass would re-hide a
    // heading that the taxpayer block had shown. A PIT-36L block also needs that person's linear
    // non-agricultural business box ticked on the sources step.
    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        const bool malzonek = CzyMalzonekWybrany(*this);
        for (const BlokMiesiecy& b : kOdsetkiBloki) {
            PokazKontrolke(*this, QLatin1String(b.naglowek), false);
            PokazKontrolke(*this, QLatin1String(b.panel), false);
        }
        for (const BlokMiesiecy& b : kOdsetkiBloki) {
            bool pokaz = false;
            if (b.forma == dPIT36)
                pokaz = JestZeznanie(*this, dPIT36, tpPodatnik) && (b.osoba == tpPodatnik || malzonek);
            else
                pokaz = JestZeznanie(*this, dPIT36L, b.osoba) && (b.osoba == tpPodatnik || malzonek) &&
                        Zaznaczona(KrokZrodel(*this, b.osoba),
                                   NazwaKontrolkiZrodel(b.osoba == tpMalzonek,
                                                        QStringLiteral("ster_pit36L_pozarolnicza_liniowa")));
            if (pokaz) {
                PokazKontrolke(*this, QLatin1String(b.panel), true);
                PokazKontrolke(*this, QLatin1String(b.naglowek), true);
            }
        }
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Only visible blocks are written. For example, the PIT-36 spouse in month 4 writes
        // control O "kom_pit36_podatek_art22e_4_malz" into cell "kom_pit36_podatek_art22e_4_malz".
        for (const BlokMiesiecy& b : kOdsetkiBloki) {
            if (!Widoczna(this, QLatin1String(b.panel)))
                continue;
            TVXTReport* r = RaportFormy(*this, b.forma, b.osoba);
            if (!r)
                continue;
            for (int m = 1; m <= 12; ++m)
                r->GetCell(QLatin1String(b.komorka) + QString::number(m) + QLatin1String(b.komorkaPo))
                    ->SetAsFloat(K<TVevavuComboFloat>(QLatin1String(b.przed) + QString::number(m) + QLatin1String(b.po))
                                     ->Value());
        }
    }
};

namespace {

std::span<const KontrolkaKroku> KontrolkiZaliczek44()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    for (bool malzonek : {false, true}) {
        // The spouse panel name adds "_malz" to the taxpayer's.
        const std::string panel = std::string(N "pan_pit36_podatek_art44_ust1_1a_7") + (malzonek ? "_malz" : "");
        // Only the taxpayer's panel carries the 30-high heading, so it is 170 high against the
        // spouse's 140.
        const int naglowek = malzonek ? 0 : 30;
        t.Dodaj(panel, kPanel, "", "", 0, 0, 760, naglowek + 28 + 24 + 3 * 28 + 4,
                std::string("top;hidden;tab=") + (malzonek ? "1" : "0"));
        if (!malzonek)
            t.Dodaj(panel + "_lab_naglowek", kLabel, panel, "Podaj kwoty należnych zaliczek (art.44 ust.1a, 1c i 7)", 16,
                    8, 730, 20, "bold");
        t.Dodaj(panel + "_lab", kLabel, panel, malzonek ? "Małżonek:" : "Podatnik:", 16, naglowek + 4, 300, 20, "bold");
        // Whole-złoty months, placed below the heading, if any, and the title.
        DodajMiesiace(t, panel, N "kom_pit36_podatek_art44_ust1_1a_7_", malzonek ? "_malz" : "", 0, naglowek + 28);
    }
    return t.Wiersze();
}

} // namespace

// The advances due under article 44 on PIT-36, month by month, both persons.
class TfmKreatorKrok_NalezneZaliczki44 final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_NalezneZaliczki44(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiZaliczek44());
    }

    QString GetNazwa() override { return QStringLiteral("Zaliczki (art.44 ust.1a, 1c i 7)"); }

    // The spouse panel also needs a chosen spouse.
    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        const bool pit36 = JestZeznanie(*this, dPIT36, tpPodatnik);
        PokazKontrolke(*this, QStringLiteral(N "pan_pit36_podatek_art44_ust1_1a_7"), pit36);
        PokazKontrolke(*this, QStringLiteral(N "pan_pit36_podatek_art44_ust1_1a_7_malz"),
                       pit36 && CzyMalzonekWybrany(*this));
        UporzadkujPanele();
    }

    // The taxpayer's twelve months always go into the joint PIT-36 report. The spouse's "_malz"
    // cells get 0 while the spouse panel is hidden. For example, month 1 writes cell
    // "kom_pit36_podatek_art44_ust1_1a_7_1" from control N plus that name.
    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        TVXTReport* r = RaportZestawu(*this, dPIT36, tpPodatnik);
        if (!r)
            return;
        const bool malzonek = Widoczna(this, QStringLiteral(N "pan_pit36_podatek_art44_ust1_1a_7_malz"));
        for (int m = 1; m <= 12; ++m) {
            const QString c = QStringLiteral("kom_pit36_podatek_art44_ust1_1a_7_") + QString::number(m);
            const QString k = QStringLiteral(N) + c;
            r->GetCell(c)->SetAsFloat(K<TVevavuComboFloat>(k)->Value());
            r->GetCell(c + QStringLiteral("_malz"))
                ->SetAsFloat(malzonek ? K<TVevavuComboFloat>(k + QStringLiteral("_malz"))->Value() : 0.0);
        }
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_PozostaleDane)
DAVEVO_KROK(TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36)
DAVEVO_KROK(TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36L)
DAVEVO_KROK(TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit38)
DAVEVO_KROK(TfmKreatorKrok_ZryczaltowanyPodatekDochodowyPit39)
DAVEVO_KROK(TfmKreatorKrok_OdsetkiNaliczone)
DAVEVO_KROK(TfmKreatorKrok_NalezneZaliczki44)
