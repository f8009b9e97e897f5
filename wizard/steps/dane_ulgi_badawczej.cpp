// The data of the research-and-development relief that follow its step for
// the same return and person, all into the person's first PIT/BR copy: the
// qualified costs by the centre status, the deductions by kind of work (a
// research centre only) and the partnership with its deductions.

#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/ulga_badawcza.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <string>

namespace davevo {

namespace {

// "Bad-rozw. pod. (PIT-36) koszty"
QString TytulDanychBR(const TwzfmKreatorKrok& krok, const char* rodzaj)
{
    // The kind is read as UTF-8, so a kind with Polish letters such as "spółka" keeps them; the
    // person text and the form name come from the step.
    return QStringLiteral("Bad-rozw. ") + OsobaBR(krok) + QLatin1Char('(') + NazwaDeklaracji(krok.Deklaracja()) +
           QStringLiteral(") ") + QString::fromUtf8(rodzaj);
}

// Takes the step to read from as a parameter, so it can read the named float combo on any step,
// not only the caller's. The name must be a control of that step, because the result of K is used
// without a check.
double Kwota(const TwzfmKreatorKrok& krok, const QString& nazwa) { return krok.K<TVevavuComboFloat>(nazwa)->Value(); }

// ---------------------------------------------------------------- qualified costs

#define C "kre_DaneOdliczenKosztowBadawczych_"

// One kind of qualified cost: the stem that KosztCentrum puts into both of its control names, and
// the row's label text.
struct RodzajKosztow {
    const char* rodzaj;
    const char* opis;
};
// The order sets each row's place, with row i at y = 40 + i*52. Index 6 (item 7) is the one that
// kPozaDrugaSuma leaves out. Every loop over this table counts 9 entries, so the table must keep
// nine.
const RodzajKosztow kRodzajeKosztow[] = {
    {"26eust2pkt1", "1. Należności z tytułów, o których mowa w art. 12 ust. 1 i art. 13 pkt 8 lit. a ustawy o PDOF, "
                    "oraz składki od tych należności (art. 26e ust. 2 pkt 1 i 1a)"},
    {"26eust2pkt2", "2. Nabycie materiałów i surowców (art. 26e ust. 2 pkt 2)"},
    {"26eust2pkt2a", "3. Nabycie sprzętu specjalistycznego niebędącego środkiem trwałym (art. 26e ust. 2 pkt 2a)"},
    {"26eust2pkt3", "4. Ekspertyzy, opinie, usługi doradcze i usługi równoważne (art. 26e ust. 2 pkt 3)"},
    {"26eust2pkt4", "5. Odpłatne korzystanie z aparatury naukowo-badawczej (art. 26e ust. 2 pkt 4)"},
    {"26eust2pkt4a", "6. Usługi wykorzystania aparatury naukowo-badawczej (art. 26e ust. 2 pkt 4a)"},
    {"26eust2pkt5", "7. Uzyskanie i utrzymanie patentu, prawa ochronnego lub prawa z rejestracji (art. 26e ust. 2 "
                    "pkt 5)"},
    {"26eust2a", "8. Odpisy amortyzacyjne od kosztów prac rozwojowych (art. 26e ust. 2a)"},
    {"26eust3", "9. Odpisy amortyzacyjne od środków trwałych i wartości niematerialnych (art. 26e ust. 3)"},
};
// Item 7 does not count towards the second additional amount.
constexpr int kPozaDrugaSuma = 6;

// Each cost has two controls, one per centre status. For example, i = 1 with centrum true gives
// "kre_DaneOdliczenKosztowBadawczych_kom_pitBR_koszty_kwa_26eust2pkt2_centrum", and with false it
// gives the same name ending in "_centrum_nie".
QString KosztCentrum(int i, bool centrum)
{
    return QStringLiteral(C "kom_pitBR_koszty_kwa_") + QLatin1String(kRodzajeKosztow[i].rodzaj) +
           (centrum ? QStringLiteral("_centrum") : QStringLiteral("_centrum_nie"));
}
// Makes the label name from the control name by turning "_kom_" into "_lab_". It works on a copy,
// because QString::replace changes the string it is called on.
QString Etykieta(const QString& kontrolka)
{
    return QString(kontrolka).replace(QStringLiteral("_kom_"), QStringLiteral("_lab_"));
}
// The PIT/BR cell of a control: its name without the step's prefix.
QString Komorka(const QString& kontrolka) { return kontrolka.mid(int(sizeof(C)) - 1); }

// The entered additional amounts of items 10 and 11. Like every name here they start with the step
// prefix, which Komorka strips to get the PIT/BR cell.
const char* const kDodatkowa1 = C "kom_pitBR_dodatkowa_kwota_art26eust7pkt1";
const char* const kDodatkowa2 = C "kom_pitBR_dodatkowa_kwota_art26eust7pkt2";
// The read-only sums that the limits of items 10 and 11 are taken from; PrzeliczSumyCentrum fills
// them.
const char* const kSuma1 = C "ster_pitBR_dodatkowa_kwota_art26eust7pkt1";
const char* const kSuma2 = C "ster_pitBR_dodatkowa_kwota_art26eust7pkt2";
// Notice labels. They are written at run time with kBezStatusu or kLimit50 (items 10, 11) or by
// UstawOpisLimituKosztow (items 12, 13).
const char* const kOgr1 = C "ogr_pitBR_dodatkowa_kwota_art26eust7pkt1";
const char* const kOgr2 = C "ogr_pitBR_dodatkowa_kwota_art26eust7pkt2";
const char* const kKoszty1 = C "kom_pitBR_dodatkowe_koszty_art26eust3apkt1";
const char* const kKoszty2 = C "kom_pitBR_dodatkowe_koszty_art26eust3apkt2";
const char* const kOgrKoszty1 = C "ogr_pitBR_dodatkowe_koszty_art26eust3apkt1";
const char* const kOgrKoszty2 = C "ogr_pitBR_dodatkowe_koszty_art26eust3apkt2";
const char* const kPrzyslugujaca = C "kom_pitBR_kwota_przyslugujaca_podatnikowi";
const char* const kDoUrzedu = C "kom_pitBR_kwota_do_us";

// The carried-forward costs: year and amount controls of position i.
struct GrupaNieodliczonych {
    // Both names are prefixes that the row number 1..kWierszeNieodliczonych is appended to. For
    // example, group 0, row 3 gives "..._nieodl_art26eust8_13_30_rok_3" and
    // "..._nieodl_art26eust8_13_30_3".
    const char* rok;
    const char* kwota;
    const char* opis;
};
// Two groups of rows laid out side by side. The year prefix and the amount prefix of the second
// group are spelled differently, so the two fields must be kept apart.
const GrupaNieodliczonych kNieodliczone[] = {
    {C "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_", C "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_",
     "poz. 13-30:"},
    {C "kom_pitBR_koszty_kwa_nieodl_art26eust8_33_30_rok_", C "kom_pitBR_koszty_kwa_nieodl_art26eust8_33_36_",
     "poz. 13-36:"},
};
// Also sets the panel height: 100 + 6*30 = 280.
constexpr int kWierszeNieodliczonych = 6;

// The notice shown under items 10 and 11 when there is no centre status; kLimit50 takes its place
// when there is a status.
const QString kBezStatusu =
    QStringLiteral("Kwota odliczenia jest uwzględniana jeśli podatnik posiadał w roku podatkowym status Centrum B+R");
const QString kLimit50 = QStringLiteral("Kwota odliczenia nie może przekroczyć 50% sumy powyżej");

// The table is built on the first call only. The function-local static keeps it, so every later
// call returns the same rows. It makes four panels, with tabs 0..3: costs, additional amounts,
// carried-forward costs, and items 15 and 16.
std::span<const KontrolkaKroku> KontrolkiKosztow()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    const std::string koszty = C "pan_koszty";
    // 44 + 9*52 = 512 pixels: room for the heading and nine rows of 52.
    t.Dodaj(koszty, kPanel, "", "", 0, 0, 760, 44 + 9 * 52, "top;tab=0");
    t.Dodaj(C "lab_koszty", kLabel, koszty, "Podaj koszty kwalifikowane poniesione w roku podatkowym:", 16, 8, 720,
            20, "bold");
    // One counter runs across both columns. Row i gets tab 2i for the centre combo and 2i+1 for
    // the other, so row 2 takes tabs 4 and 5.
    int tab = 0;
    for (int i = 0; i < 9; ++i) {
        const int y = 40 + i * 52;
        t.Dodaj(C "lab_koszt_" + std::to_string(i + 1), kLabel, koszty, kRodzajeKosztow[i].opis, 16, y, 330, 46,
                "wrap");
        // Both columns start hidden. UstawKolumnyKosztow shows one or both of them depending on
        // the status.
        for (bool centrum : {true, false}) {
            const std::string n = KosztCentrum(i, centrum).toStdString();
            const int x = centrum ? 360 : 560;
            t.Dodaj(Etykieta(QString::fromStdString(n)).toStdString(), kLabel, koszty,
                    centrum ? "Centrum B+R" : "Nie Centrum B+R", x, y, 180, 18, "hidden");
            t.Dodaj(n, kComboFloat, koszty, "", x, y + 18, 150, 24, "hidden;dec=2;tab=" + std::to_string(tab++));
        }
    }

    const std::string dod = C "pan_dodatkowe";
    // Four entries of 100 pixels each, under a 36-pixel heading.
    t.Dodaj(dod, kPanel, "", "", 0, 1, 760, 36 + 4 * 100, "top;tab=1");
    t.Dodaj(C "lab_dodatkowe", kLabel, dod, "Dodatkowe odliczenia:", 16, 8, 720, 20, "bold");
    // An entry without a sum (items 12 and 13) has nullptr in suma and opisSumy. That choice sets
    // both the label height and where its notice goes.
    struct Dodatkowa {
        const char* kwota;
        const char* opis;
        const char* suma;
        const char* opisSumy;
        const char* ogr;
    };
    const Dodatkowa dodatkowe[] = {
        {kDodatkowa1, "10. Dodatkowa kwota odliczenia (art. 26e ust. 7 pkt 1)", kSuma1,
         "Suma kwot 1, 2, 3, 4, 5, 6, 7, 8, 9 (Centrum B+R):", kOgr1},
        {kDodatkowa2, "11. Dodatkowa kwota odliczenia (art. 26e ust. 7 pkt 2)", kSuma2,
         "Suma kwot 1, 2, 3, 4, 5, 6, 8, 9 (Centrum B+R):", kOgr2},
        {kKoszty1, "12. Dodatkowe koszty kwalifikowane: odpisy amortyzacyjne od budynków i lokali (art. 26e ust. 3a "
                   "pkt 1)",
         nullptr, nullptr, kOgrKoszty1},
        {kKoszty2, "13. Dodatkowe koszty kwalifikowane: ekspertyzy, badania na podstawie umowy, know-how i licencje "
                   "od podmiotów innych niż jednostki naukowe (art. 26e ust. 3a pkt 2)",
         nullptr, nullptr, kOgrKoszty2},
    };
    int y = 36;
    tab = 0;
    for (const Dodatkowa& d : dodatkowe) {
        // A label with a sum below it gets 36 pixels; a label without one gets 50, to fit its
        // longer wrapped text.
        t.Dodaj(Etykieta(QLatin1String(d.kwota)).toStdString(), kLabel, dod, d.opis, 16, y, 520, d.suma ? 36 : 50,
                "wrap");
        t.Dodaj(d.kwota, kComboFloat, dod, "", 560, y, 150, 24, "dec=2;tab=" + std::to_string(tab++));
        // With a sum: a read-only sum at y+38 and a one-line notice at y+66. Without one: a
        // two-line wrapped notice at y+54. Both ways the next entry starts 100 lower.
        if (d.suma) {
            t.Dodaj(Etykieta(QLatin1String(d.kwota)).toStdString() + "_suma", kLabel, dod, d.opisSumy, 40, y + 40,
                    510, 20, "right");
            // Created read-only and disabled; only PrzeliczSumyCentrum sets its value.
            t.Dodaj(d.suma, kComboFloat, dod, "", 560, y + 38, 150, 24, "readonly;disabled;dec=2");
            t.Dodaj(d.ogr, kLabel, dod, "", 40, y + 66, 700, 20, "");
            y += 100;
        } else {
            t.Dodaj(d.ogr, kLabel, dod, "", 40, y + 54, 680, 40, "wrap");
            y += 100;
        }
    }

    const std::string nieodl = C "pan_nieodliczone";
    t.Dodaj(nieodl, kPanel, "", "", 0, 2, 760, 100 + kWierszeNieodliczonych * 30, "top;tab=2");
    t.Dodaj(C "lab_nieodliczone", kLabel, nieodl,
            "14. Koszty kwalifikowane nieodliczone w poprzednich latach (art. 26e ust. 8):", 16, 8, 720, 40,
            "bold;wrap");
    // Lists the years from RokPodatkowy down to 1911, joined by "|" with none after the last. If
    // RokPodatkowy were 1913, this would give "items=1913|1912|1911".
    std::string lata = "items=";
    for (int r = RokPodatkowy; r >= 1911; --r)
        lata += std::to_string(r) + (r > 1911 ? "|" : "");
    tab = 0;
    // Group g sits at x = 40 + g*360, that is 40 and 400.
    for (int g = 0; g < 2; ++g) {
        const GrupaNieodliczonych& grupa = kNieodliczone[g];
        const int x = 40 + g * 360;
        t.Dodaj(C "lab_nieodliczone_" + std::to_string(g + 1), kLabel, nieodl, grupa.opis, x, 52, 300, 20, "");
        t.Dodaj(C "lab_nieodliczone_rok_" + std::to_string(g + 1), kLabel, nieodl, "rok", x, 72, 80, 18, "");
        t.Dodaj(C "lab_nieodliczone_kwota_" + std::to_string(g + 1), kLabel, nieodl, "kwota", x + 90, 72, 150, 18,
                "");
        // Rows are 30 pixels apart starting at 90. The tab counter runs year then amount in each
        // row and carries on into the second group, whose first row gets tabs 12 and 13.
        for (int i = 1; i <= kWierszeNieodliczonych; ++i) {
            const int yy = 90 + (i - 1) * 30;
            t.Dodaj(grupa.rok + std::to_string(i), kCombobox, nieodl, "", x, yy, 80, 24,
                    lata + ";tab=" + std::to_string(tab++));
            t.Dodaj(grupa.kwota + std::to_string(i), kComboFloat, nieodl, "", x + 90, yy, 150, 24,
                    "dec=2;tab=" + std::to_string(tab++));
        }
    }

    const std::string kwoty = C "pan_kwoty";
    t.Dodaj(kwoty, kPanel, "", "", 0, 3, 760, 100, "top;tab=3");
    t.Dodaj(C "lab_pitBR_kwota_przyslugujaca_podatnikowi", kLabel, kwoty,
            "15. Kwota przysługująca podatnikowi na podstawie art. 26ea ust. 1 i 2 ustawy:", 16, 10, 520, 36, "wrap");
    t.Dodaj(kPrzyslugujaca, kComboFloat, kwoty, "", 560, 10, 150, 24, "dec=2;tab=0");
    t.Dodaj(C "lab_pitBR_kwota_do_us", kLabel, kwoty,
            "16. Kwota podlegająca zwrotowi do urzędu skarbowego na podstawie art. 26ea ust. 5a ustawy:", 16, 54, 520,
            36, "wrap");
    t.Dodaj(kDoUrzedu, kComboFloat, kwoty, "", 560, 54, 150, 24, "dec=2;tab=1");
    return t.Wiersze();
}

} // namespace

// The qualified-costs step. It reads the centre status and the full-year flag from the relief
// step, shows the cost columns that fit them, keeps the centre sums and the limits of items 10 and
// 11 up to date, and writes everything to the person's first PIT/BR copy.
class TfmKreatorKrok_DaneOdliczenKosztowBadawczych final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DaneOdliczenKosztowBadawczych(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiKosztow());
        // Only the centre column is wired, because both sums count centre costs only.
        for (int i = 0; i < 9; ++i)
            connect(K<TVevavuComboFloat>(KosztCentrum(i, true)), &TVevavuCombo::OnExitControl, this,
                    [this] { PrzeliczSumyCentrum(); });
        // The maximum of item 10 or 11 is set again from its current sum when the user leaves that
        // item.
        connect(Combo(kDodatkowa1), &TVevavuCombo::OnExitControl, this, [this] { UstawLimitKwotyDodatkowej(1); });
        connect(Combo(kDodatkowa2), &TVevavuCombo::OnExitControl, this, [this] { UstawLimitKwotyDodatkowej(2); });
        // Leaving item 12 or 13 rewrites its notice, which depends on the status and the micro box
        // on the relief step.
        connect(Combo(kKoszty1), &TVevavuCombo::OnExitControl, this, [this] { UstawOpisLimituKosztow(kOgrKoszty1); });
        connect(Combo(kKoszty2), &TVevavuCombo::OnExitControl, this, [this] { UstawOpisLimituKosztow(kOgrKoszty2); });
    }

    QString GetNazwa() override { return TytulDanychBR(*this, "koszty"); }

    // The order matters. The relief step is fetched first, because Status, CalyRok and the notices
    // read it. The sums are computed before the limits, because UstawLimitKwotyDodatkowej reads
    // the sum's value.
    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        tmpKrok_OdliczenieKosztowBadawczych = KrokUlgiBadawczej(*this);
        UstawDostepnosc(Combo(kSuma1), false);
        UstawDostepnosc(Combo(kSuma2), false);
        UstawKolumnyKosztow();
        PrzeliczSumyCentrum();
        UstawLimitKwotyDodatkowej(1);
        UstawLimitKwotyDodatkowej(2);
        UstawOpisLimituKosztow(kOgrKoszty1);
        UstawOpisLimituKosztow(kOgrKoszty2);
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Fetched again, so the status in use is the one at the time of writing. With no PIT/BR
        // copy 0 nothing is written.
        tmpKrok_OdliczenieKosztowBadawczych = KrokUlgiBadawczej(*this);
        TVXTReport* z = ZalacznikBR(*this, 0);
        if (!z)
            return;
        const bool status = Status();
        // With the status for part of the year both columns are asked, and
        // both go to the form.
        const bool nieCentrum = !status || !CalyRok();
        for (int i = 0; i < 9; ++i) {
            for (bool centrum : {true, false}) {
                const QString n = KosztCentrum(i, centrum);
                // A column that should not count is written as 0, so hidden values never reach the
                // form. With the status all year, the non-centre cells get 0. Without the status,
                // the centre cells get 0.
                const bool wpisz = centrum ? status : nieCentrum;
                z->GetCell(Komorka(n))->SetAsFloat(wpisz ? Kwota(*this, n) : 0.0);
            }
        }
        // Items 10 to 13 are written as they stand, whatever the status.
        for (const char* n : {kDodatkowa1, kDodatkowa2, kKoszty1, kKoszty2})
            z->GetCell(Komorka(QLatin1String(n)))->SetAsFloat(Kwota(*this, QLatin1String(n)));
        for (const GrupaNieodliczonych& g : kNieodliczone) {
            for (int i = 1; i <= kWierszeNieodliczonych; ++i) {
                const QString kwota = QLatin1String(g.kwota) + QString::number(i);
                // A row's year is written only when its amount is above 0. Otherwise the year cell
                // is left untouched, while every amount, zeros included, is written below.
                if (Kwota(*this, kwota) > 0) {
                    const QString rok = QLatin1String(g.rok) + QString::number(i);
                    z->GetCell(Komorka(rok))->SetAsInteger(StrToIntLubZero(K<TSCCombobox>(rok)->Text()));
                }
            }
            for (int i = 1; i <= kWierszeNieodliczonych; ++i) {
                const QString kwota = QLatin1String(g.kwota) + QString::number(i);
                z->GetCell(Komorka(kwota))->SetAsFloat(Kwota(*this, kwota));
            }
        }
        for (const char* n : {kPrzyslugujaca, kDoUrzedu})
            z->GetCell(Komorka(QLatin1String(n)))->SetAsFloat(Kwota(*this, QLatin1String(n)));
    }

private:
    TVevavuComboFloat* Combo(const char* nazwa) const { return K<TVevavuComboFloat>(QLatin1String(nazwa)); }
    // Both this and CalyRok give false while no relief step has been found.
    bool Status() const { return tmpKrok_OdliczenieKosztowBadawczych && tmpKrok_OdliczenieKosztowBadawczych->Status(); }
    bool CalyRok() const
    {
        return tmpKrok_OdliczenieKosztowBadawczych && tmpKrok_OdliczenieKosztowBadawczych->czyCalyRokBR();
    }

    // Shows or hides the combo and its label in all nine rows of one column.
    void PokazKolumne(bool centrum, bool pokaz)
    {
        for (int i = 0; i < 9; ++i) {
            const QString n = KosztCentrum(i, centrum);
            K<QWidget>(n)->setVisible(pokaz);
            K<QWidget>(Etykieta(n))->setVisible(pokaz);
        }
    }

    // First resets to the layout for no status: both columns hidden, items 10 and 11 disabled,
    // kBezStatusu notices. Then: with no status only the non-centre column is shown. With the
    // status the centre column is shown, the non-centre column is added for part of the year, and
    // the items get kLimit50 and are enabled.
    void UstawKolumnyKosztow()
    {
        PokazKolumne(true, false);
        PokazKolumne(false, false);
        UstawDostepnosc(Combo(kDodatkowa1), false);
        UstawDostepnosc(Combo(kDodatkowa2), false);
        K<TSCLabel>(QLatin1String(kOgr1))->setText(kBezStatusu);
        K<TSCLabel>(QLatin1String(kOgr2))->setText(kBezStatusu);
        if (!Status()) {
            PokazKolumne(false, true);
            return;
        }
        PokazKolumne(true, true);
        if (!CalyRok())
            PokazKolumne(false, true);
        K<TSCLabel>(QLatin1String(kOgr1))->setText(kLimit50);
        K<TSCLabel>(QLatin1String(kOgr2))->setText(kLimit50);
        UstawDostepnosc(Combo(kDodatkowa1), true);
        UstawDostepnosc(Combo(kDodatkowa2), true);
    }

    // a sums all nine centre costs and b skips item 7. With 100 in every row, a = 900 and b = 800.
    // Each sum is set as both the restricted value and the value, and the combo is disabled again.
    void PrzeliczSumyCentrum()
    {
        double a = 0;
        double b = 0;
        for (int i = 0; i < 9; ++i) {
            const double v = Kwota(*this, KosztCentrum(i, true));
            a += v;
            if (i != kPozaDrugaSuma)
                b += v;
        }
        for (auto [nazwa, suma] : {std::pair{kSuma1, a}, std::pair{kSuma2, b}}) {
            TVevavuComboFloat* c = Combo(nazwa);
            c->SetRestrictedValue(suma);
            c->SetValue(suma);
            c->setEnabled(false);
        }
    }

    // Half of its sum with the status; without it no bound (a maximum of 0).
    void UstawLimitKwotyDodatkowej(int ktora)
    {
        // 1 picks item 10 and its sum; any other value picks item 11.
        TVevavuComboFloat* suma = Combo(ktora == 1 ? kSuma1 : kSuma2);
        // With the status and a sum of 900, the most that can be entered is 450.
        Combo(ktora == 1 ? kDodatkowa1 : kDodatkowa2)->SetMaxValue(Status() ? 0.5 * suma->Value() : 0.0);
    }

    // The notices only inform; nothing is capped by them.
    void UstawOpisLimituKosztow(const char* etykieta)
    {
        const bool status = Status();
        // False when there is no relief step, so the 150% text is used.
        const bool mikro = tmpKrok_OdliczenieKosztowBadawczych &&
                           Zaznaczona(tmpKrok_OdliczenieKosztowBadawczych,
                                      QStringLiteral("kre_OdliczenieKosztowBadawczych_kom_pitbr_micro_2"));
        // 131% only when the status and the micro box are both set; in every other case 150%.
        QString tekst = QStringLiteral("Kwota odliczenia nie może przekroczyć ") +
                        (status && mikro ? QStringLiteral("131%") : QStringLiteral("150%")) +
                        QStringLiteral(" poniesionych kosztów, o których mowa w powyższym artykule");
        // The 10%-of-revenue line is added only with the status.
        if (status)
            tekst += QStringLiteral("\nOdliczenie to nie może przekroczyć również 10% przychodów osiągniętego w tym "
                                    "roku podatkowym");
        K<TSCLabel>(QLatin1String(etykieta))->setText(tekst);
    }

    // The relief step. It stays null until InitControls or PrzepiszDoAktywnych fetches it; while
    // it is null Status, CalyRok and the micro check are all false.
    TfmKreatorKrok_OdliczenieKosztowBadawczych* tmpKrok_OdliczenieKosztowBadawczych = nullptr;
};

namespace {

// ---------------------------------------------------------------- deductions by kind of work

// The four deductions by kind of work, named prefix + stem + suffix; the
// PIT/BR cell is stem + suffix.
const char* const kOdliczenia[] = {"kom_pitBR_kwota_odliczen_prace_rozwojowe",
                                   "kom_pitBR_kwota_odliczen_badania_naukowe_podstawowe",
                                   "kom_pitBR_kwota_odliczen_badania_naukowe_stosowane",
                                   "kom_pitBR_kwota_odliczen_patenty"};
// Paired by index with kOdliczenia.
const char* const kOpisyOdliczen[] = {"Prace rozwojowe:", "Badania podstawowe:", "Badania aplikacyjne:",
                                      "Patenty, prawa ochronne, prawa z rejestracji:"};

// Adds four label-and-combo pairs 30 pixels apart from top, with tabs tab..tab+3. In the
// partnership, top 198 and tab 3 put the rows at 198, 228, 258 and 288 with tabs 3..6.
void DodajOdliczenia(TabelaKroku& t, const std::string& panel, const std::string& przedrostek,
                     const std::string& przyrostek, int top, int tab)
{
    for (int i = 0; i < 4; ++i) {
        const std::string n = przedrostek + kOdliczenia[i] + przyrostek;
        t.Dodaj(Etykieta(QString::fromStdString(n)).toStdString(), kLabel, panel, kOpisyOdliczen[i], 40,
                top + i * 30 + 2, 380, 20, "");
        t.Dodaj(n, kComboFloat, panel, "", 430, top + i * 30, 150, 24, "dec=2;tab=" + std::to_string(tab + i));
    }
}

// NazwaOdliczenia(RD, 0, "") gives
// "kre_DaneBadRozwRodzajeDzialalnosci_kom_pitBR_kwota_odliczen_prace_rozwojowe".
QString NazwaOdliczenia(const char* przedrostek, int i, const char* przyrostek)
{
    return QLatin1String(przedrostek) + QLatin1String(kOdliczenia[i]) + QLatin1String(przyrostek);
}

// Each deduction shows the amount the PIT/BR calculation allows.
void OgraniczeniaOdliczen(TwzfmKreatorKrok& krok, const char* przedrostek, const char* przyrostek)
{
    // With no PIT/BR copy 0, no combo is restricted.
    TVXTReport* z = ZalacznikBR(krok, 0);
    if (!z)
        return;
    // The cell is named by stem + suffix alone, without the step prefix.
    for (int i = 0; i < 4; ++i)
        krok.K<TVevavuComboFloat>(NazwaOdliczenia(przedrostek, i, przyrostek))
            ->SetRestrictedValue(
                z->GetCell(QLatin1String(kOdliczenia[i]) + QLatin1String(przyrostek))->GetRestrictedAsFloat());
}

// The caller supplies the copy, so this does not check that it exists.
void PrzepiszOdliczenia(TwzfmKreatorKrok& krok, TVXTReport& z, const char* przedrostek, const char* przyrostek)
{
    for (int i = 0; i < 4; ++i)
        z.GetCell(QLatin1String(kOdliczenia[i]) + QLatin1String(przyrostek))
            ->SetAsFloat(Kwota(krok, NazwaOdliczenia(przedrostek, i, przyrostek)));
}

#define RD "kre_DaneBadRozwRodzajeDzialalnosci_"

// One panel; its four rows start at 50, so the last combo ends at 50 + 90 + 24 = 164, inside the
// panel's 170 pixels.
std::span<const KontrolkaKroku> KontrolkiRodzajow()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    t.Dodaj(RD "pan_odliczenia", kPanel, "", "", 0, 0, 760, 170, "top;tab=0");
    t.Dodaj(RD "lab_odliczenia", kLabel, RD "pan_odliczenia",
            "Podaj kwoty odliczeń przysługujące centrum badawczo-rozwojowemu według rodzajów działalności:", 16, 8,
            720, 36, "bold;wrap");
    DodajOdliczenia(t, RD "pan_odliczenia", RD, "", 50, 0);
    return t.Wiersze();
}

} // namespace

// The deductions of a research centre by kind of work. Each combo's restricted value follows the
// PIT/BR calculation, and the values go to the cells named by stem only.
class TfmKreatorKrok_DaneBadRozwRodzajeDzialalnosci final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DaneBadRozwRodzajeDzialalnosci(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiRodzajow());
    }

    QString GetNazwa() override { return TytulDanychBR(*this, "rodzaje"); }

    void CheckRestricted(QObject* ASender) override
    {
        // The base check runs first; then the restricted values are taken again from the copy's
        // cells.
        TwzfmKreatorKrok::CheckRestricted(ASender);
        OgraniczeniaOdliczen(*this, RD, "");
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Writes only when PIT/BR copy 0 exists.
        if (TVXTReport* z = ZalacznikBR(*this, 0))
            PrzepiszOdliczenia(*this, *z, RD, "");
    }
};

namespace {

// ---------------------------------------------------------------- the partnership

#define SP "kre_DaneBadRozwDaneSpolki_"

std::span<const KontrolkaKroku> KontrolkiSpolki()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    const std::string p = SP "pan_spolka";
    t.Dodaj(p, kPanel, "", "", 0, 0, 760, 320, "top;tab=0");
    t.Dodaj(SP "lab_spolka", kLabel, p, "Podaj dane spółki niebędącej osobą prawną której płatnik jest wspólnikiem:",
            16, 8, 720, 20, "bold");
    t.Dodaj(SP "lab_pitBR_nazwa_spolki", kLabel, p, "Nazwa pełna:", 40, 42, 150, 20);
    t.Dodaj(SP "kom_pitBR_nazwa_spolki", kMaskEdit, p, "", 200, 40, 520, 24, "maxlen=127;tab=0");
    t.Dodaj(SP "lab_pitBR_nip_spolki", kLabel, p, "Identyfikator NIP:", 40, 72, 150, 20);
    t.Dodaj(SP "kom_pitBR_nip_spolki", kMaskEdit, p, "", 200, 70, 140, 24, "maxlen=10;tab=1");
    t.Dodaj(SP "pan_mikro", kPanel, p, "", 0, 100, 760, 60, "tab=2");
    t.Dodaj(SP "lab_mikro", kLabel, SP "pan_mikro",
            "Podatnik jest mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą", 40, 4, 680, 20);
    t.Dodaj(SP "kom_pitBR_maikroprzedsiebiorca_spolki_tak", kRadio, SP "pan_mikro", "tak", 60, 30, 80, 22, "tab=0");
    t.Dodaj(SP "kom_pitBR_maikroprzedsiebiorca_spolki_nie", kRadio, SP "pan_mikro", "nie", 150, 30, 80, 22, "tab=1");
    t.Dodaj(SP "lab_odliczenia_spolki", kLabel, p, "Odliczenia spółki według rodzajów działalności:", 16, 170, 720,
            20, "bold");
    DodajOdliczenia(t, p, SP, "_spolki", 198, 3);
    return t.Wiersze();
}

} // namespace

class TfmKreatorKrok_DaneBadRozwDaneSpolki final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DaneBadRozwDaneSpolki(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiSpolki());
        PolaczPoleNIP(*this, K<TSCMaskEdit>(QStringLiteral(SP "kom_pitBR_nip_spolki")));
    }

    QString GetNazwa() override { return TytulDanychBR(*this, "spółka"); }

    // "tak" is checked after the base values are set, so it is the default answer.
    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        K<TSCRadioButton>(QStringLiteral(SP "kom_pitBR_maikroprzedsiebiorca_spolki_tak"))->SetChecked(true);
    }

    void CheckRestricted(QObject* ASender) override
    {
        TwzfmKreatorKrok::CheckRestricted(ASender);
        OgraniczeniaOdliczen(*this, SP, "_spolki");
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        TVXTReport* z = ZalacznikBR(*this, 0);
        if (!z)
            return;
        // The PIT/BR cells use these names without the SP prefix: the name and NIP go as text, and
        // both radio states go as booleans.
        for (const char* n : {"kom_pitBR_nazwa_spolki", "kom_pitBR_nip_spolki"})
            z->GetCell(QLatin1String(n))->SetAsString(K<TSCMaskEdit>(QStringLiteral(SP) + QLatin1String(n))->Text());
        for (const char* n : {"kom_pitBR_maikroprzedsiebiorca_spolki_tak", "kom_pitBR_maikroprzedsiebiorca_spolki_nie"})
            z->GetCell(QLatin1String(n))
                ->SetAsBoolean(K<TSCRadioButton>(QStringLiteral(SP) + QLatin1String(n))->Checked());
        PrzepiszOdliczenia(*this, *z, SP, "_spolki");
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_DaneOdliczenKosztowBadawczych)
DAVEVO_KROK(TfmKreatorKrok_DaneBadRozwRodzajeDzialalnosci)
DAVEVO_KROK(TfmKreatorKrok_DaneBadRozwDaneSpolki)
