/*
 * Builds configurable wizard steps for tests. KrokTestowy lays out a fixed table of controls plus
 * extra rows taken from its ZachowanieKroku, writes each framework slot call to the shared list
 * from DziennikKrokow, and forwards the call to the matching callback when one is set.
 * RejestracjaKroku registers a factory for such steps under a frame name and unregisters it when
 * destroyed. Every step that factory creates holds the same behaviour object, so edits made
 * through z() reach existing steps as well as later ones. KrokiPoczatkowe registers four seed
 * frames, and its form-choice step calls UstawRaportyZestawu, which parses a form list and brings
 * the report list and each report's attachments into line with it.
 */
#include "tests/wizard/kroki_testowe.h"

#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"

namespace davevo::test {

QStringList& DziennikKrokow()
{
    // The static is created on first use and outlives every step and test, so entries pile up
    // across tests until someone clears the list.
    static QStringList d;
    return d;
}

KrokTestowy::KrokTestowy(const KontekstKroku& k, std::shared_ptr<ZachowanieKroku> z)
    : TwzfmKreatorKrok(k), z_(std::move(z))
{
    const QString s = KrotkaNazwa();
    // The lambda captures s by reference, so it is only valid inside this constructor. The
    // replaced text is kept in teksty_ so the step owns the bytes behind each returned pointer.
    // For short name "A", "kre_{S}_pan_1" becomes "kre_A_pan_1".
    auto t = [this, &s](const QString& tekst) {
        teksty_.push_back(QString(tekst).replace(QStringLiteral("{S}"), s).toUtf8());
        return teksty_.back().constData();
    };
    // Every child row names "kre_{S}_pan_1" as its parent, so all standard controls sit on that
    // one panel.
    std::vector<KontrolkaKroku> tabela = {
        {t("kre_{S}_pan_1"), kPanel, "", "", 0, 0, 760, 200, "top"},
        {t("kre_{S}_ster_tak"), kCheckbox, t("kre_{S}_pan_1"), "Tak", 16, 8, 200, 20, ""},
        {t("kre_{S}_kom_tekst"), kMaskEdit, t("kre_{S}_pan_1"), "", 16, 32, 300, 22, ""},
        {t("kre_{S}_kom_kwota"), kComboFloat, t("kre_{S}_pan_1"), "", 16, 60, 120, 24, "dec=2"},
        {t("kre_{S}_ster_liczba"), kComboInteger, t("kre_{S}_pan_1"), "", 16, 90, 120, 24, ""},
        {t("kre_{S}_ster_ile"), kIntSpin, t("kre_{S}_pan_1"), "", 16, 120, 80, 22, ""},
        {t("kre_{S}_par_kup_stosunek_pracy_numer_2"), kButton, t("kre_{S}_pan_1"), "", 300, 8, 20, 20, ""},
        {t("kre_{S}_link_artykul"), kButton, t("kre_{S}_pan_1"), "", 330, 8, 20, 20, ""},
    };
    // Each extra row needs at least nine entries, because at() throws on a shorter row. Entry 1 is
    // read as an integer control class, and a non-numeric value gives 0. Entries 0, 2, 3 and 8 go
    // through t, so "{S}" is replaced in them too.
    for (const std::vector<QString>& w : z_->wiersze) {
        KontrolkaKroku k{t(w.at(0)), static_cast<KlasaKontrolki>(w.at(1).toInt()), t(w.at(2)), t(w.at(3)),
                         w.at(4).toInt(), w.at(5).toInt(), w.at(6).toInt(), w.at(7).toInt(), t(w.at(8))};
        tabela.push_back(k);
    }
    // The fixed controls come first in the table, and the test's rows follow them.
    Zbuduj(tabela);
}

// An entry is the slot name, a space and the step's XML name.
void KrokTestowy::log(const char* co) { DziennikKrokow() << QLatin1String(co) + QLatin1Char(' ') + XMLNazwa(); }

void KrokTestowy::InitValues()
{
    log("InitValues");
    if (z_->initValues)
        z_->initValues(*this);
}

int KrokTestowy::DodajNastepneKroki(bool czyRekursywnie)
{
    log(czyRekursywnie ? "DodajNastepneKroki(true)" : "DodajNastepneKroki(false)");
    if (z_->dodajNastepne)
        z_->dodajNastepne(*this, czyRekursywnie);
    // Returns 0 whether or not a callback is set.
    return 0;
}

void KrokTestowy::DeleteKroki()
{
    // Unlike the other slots, this one writes no log entry.
    if (z_->deleteKroki)
        z_->deleteKroki(*this);
}

void KrokTestowy::PrzepiszDoAktywnych()
{
    log("Przepisz");
    if (z_->przepisz)
        z_->przepisz(*this);
}

void KrokTestowy::ZerujDane()
{
    log("Zeruj");
    if (z_->zeruj)
        z_->zeruj(*this);
}

// Only logs; there is no callback for it.
void KrokTestowy::UpdateKrok() { log("Update"); }

RejestracjaKroku::RejestracjaKroku(const QString& nazwaRamki, std::shared_ptr<ZachowanieKroku> z)
    : nazwa_(nazwaRamki), z_(z ? std::move(z) : std::make_shared<ZachowanieKroku>())
{
    auto zachowanie = z_;
    // The class is registered as 'T' followed by the frame name. The lambda copies the shared
    // pointer, so every step it builds shares this registration's behaviour.
    klasa_ = KlasaKroku::Zarejestruj(QLatin1Char('T') + nazwaRamki, nazwaRamki,
                                     [zachowanie](const KontekstKroku& k) -> TwzfmKreatorKrok* {
                                         return new KrokTestowy(k, zachowanie);
                                     });
}

RejestracjaKroku::~RejestracjaKroku() { KlasaKroku::Wyrejestruj(nazwa_); }

void UstawRaportyZestawu(TfrmKreator& okno, const QString& opis)
{
    TDeklaracjeLista& lista = okno.Deklaracje();
    struct Glowny {
        TDeklaracja kind;
        TTypPodatnika person;
        std::vector<std::tuple<TDeklaracja, TTypPodatnika, int>> zalaczniki;
    };
    std::vector<Glowny> chciane;
    // Each word has the form NAME[:M][:n]. "M" sets the spouse, and any other part is read as a
    // number, where non-numeric text gives 0. For "PIT-37 PIT/O PIT-38:M PIT/ZG:M:1" this yields
    // PIT-37 (taxpayer) with PIT/O (taxpayer, 0), and PIT-38 (spouse) with PIT/ZG (spouse, 1).
    for (const QString& slowo : opis.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList czesci = slowo.split(QLatin1Char(':'));
        TDeklaracja kind = dNieznana;
        // A name that is not found stays dNieznana.
        for (int d = 0; d < LiczbaDeklaracji; ++d)
            if (NazwyDeklaracji[d] == czesci.at(0))
                kind = static_cast<TDeklaracja>(d);
        TTypPodatnika person = tpPodatnik;
        int numer = 0;
        for (int i = 1; i < czesci.size(); ++i) {
            if (czesci[i] == QLatin1String("M"))
                person = tpMalzonek;
            else
                numer = czesci[i].toInt();
        }
        // A "PIT/" word that comes before any main form becomes a main entry itself.
        if (czesci.at(0).startsWith(QLatin1String("PIT/")) && !chciane.empty())
            chciane.back().zalaczniki.emplace_back(kind, person, numer);
        else
            chciane.push_back({kind, person, {}});
    }
    // The loop walks backwards so that Delete does not shift indexes it has yet to visit. A report
    // survives when its kind and person match any wanted main form.
    for (int i = lista.Count() - 1; i >= 0; --i) {
        const TVXTReport* r = lista.GetReport(i);
        const bool zostaje = std::any_of(chciane.begin(), chciane.end(), [r](const Glowny& g) {
            return g.kind == r->Tag && g.person == r->TypeTag;
        });
        if (!zostaje)
            lista.Delete(i);
    }
    for (const Glowny& g : chciane) {
        // A report that is already present is reused as it is. Only newly added ones call
        // LoadData.
        int i = lista.IndexOf(g.kind, g.person);
        if (i < 0) {
            i = lista.Add(g.kind, g.person, okno.EkranObliczen());
            if (i >= 0)
                lista.GetReport(i)->LoadData();
        }
        // If Add fails, the report's attachments are skipped.
        if (i < 0)
            continue;
        TVXTAnnexList& zal = lista.GetReport(i)->AnnexList();
        // Attachments are trimmed backwards in the same way, matching on kind, person and number
        // together.
        for (int j = zal.Count() - 1; j >= 0; --j) {
            const TVXTReport* z = zal.Items(j);
            const bool zostaje = std::any_of(g.zalaczniki.begin(), g.zalaczniki.end(), [z](const auto& w) {
                return std::get<0>(w) == z->Tag && std::get<1>(w) == z->TypeTag && std::get<2>(w) == z->ReportNumber;
            });
            if (!zostaje)
                lista.DeleteAnnex(i, j);
        }
        for (const auto& [kind, person, numer] : g.zalaczniki)
            if (lista.IndexOfAnnex(i, kind, person, numer) < 0) {
                const int z = lista.AddAnnex(i, kind, person, okno.EkranObliczen(), numer);
                if (z >= 0)
                    lista.GetReport(i)->AnnexList().Items(z)->LoadData();
            }
    }
}

KrokiPoczatkowe::KrokiPoczatkowe()
    : kreator(QStringLiteral("fmKreatorKrok_Kreator"))
    , wyborPodatnika(QStringLiteral("fmKreatorKrok_WyborPodatnika"))
    , wyborDeklaracji(QStringLiteral("fmKreatorKrok_WyborDeklaracji"))
    , pracodawca(QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika"))
{
    kreator.z().tytul = QStringLiteral("Wybór metody");
    wyborPodatnika.z().tytul = QStringLiteral("Wybór podatnika");
    wyborDeklaracji.z().tytul = QStringLiteral("Wybór deklaracji");
    // The step reads its own text control, "kre_WyborDeklaracji_kom_tekst" via n(), and rebuilds
    // the reports of the window that holds it.
    wyborDeklaracji.z().przepisz = [](KrokTestowy& k) {
        UstawRaportyZestawu(k.Kreator(), k.K<TSCMaskEdit>(k.n("_kom_tekst"))->Text());
    };
    pracodawca.z().tytul = QStringLiteral("Wybór pracodawcy");
}

} // namespace davevo::test
