/*
 * Shared helpers for the wizard's steps: titles for card steps, reading a control on another step
 * of the set, finding a return's report or a card's annex, adding and deleting annexes, a NIP
 * field with a key filter and exit check, a card's delete button, and builders that append panels
 * of advance payments, amounts, flat-rate rates and rental income to a TabelaKroku. The
 * advance-payment builder, OdswiezZaliczki, PolaczZaliczki and ZaliczkiMiesieczneDomyslnie reach
 * the same controls by prefix plus fixed name, so the names must agree across all four.
 */
#include "wizard/steps/karty_kroku.h"

#include "data/deklaracje_lista.h"
#include "data/komunikat.h"
#include "data/weryfikacja.h"
#include "data/parametry_podatkowe.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "forms/vxt_typed_cells.h"
#include "wizard/frm_kreator.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QKeyEvent>

namespace davevo {

namespace {

// Key filter for a NIP field: returning true drops a typed character, false lets the key through.
class FiltrNIP final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress)
            return QObject::eventFilter(obiekt, zdarzenie);
        const QString tekst = static_cast<QKeyEvent*>(zdarzenie)->text();
        // Keys that type no single character, such as arrows or keys with empty text, always pass.
        if (tekst.size() != 1)
            return false;
        const QChar c = tekst.at(0);
        // Control characters (below 0x20, and DEL) always pass, so editing keys such as backspace
        // or tab keep working.
        const bool sterujacy = c.unicode() < 0x20 || c.unicode() == 0x7f;
        const bool dozwolony = c == QLatin1Char('\b') || c == QLatin1Char('-') ||
                               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                               (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                               (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        // Only printable characters outside digits, ASCII letters and '-' are dropped; for example
        // a space, '/' or 'ą' never reaches the field.
        return !sterujacy && !dozwolony;
    }
};

} // namespace

QString ZnacznikOsoby(const TwzfmKreatorKrok& krok, const char* bezMalzonka)
{
    // With no spouse chosen the caller's own marker is used, which may be empty.
    if (!CzyMalzonekWybrany(krok))
        return QString::fromUtf8(bezMalzonka);
    // With a spouse every title names the person; the trailing space separates the marker from the
    // form name.
    return krok.TypPodatnika() == tpMalzonek ? QStringLiteral("małż. ") : QStringLiteral("pod. ");
}

QString TytulKarty(const TwzfmKreatorKrok& krok, const char* rodzaj, const char* bezMalzonka)
{
    // Numer() is shifted by one so the first card reads "1". Example: card 0 of kind "Działalność"
    // with a spouse, for the taxpayer, gives "1 Działalność pod. (" followed by the form's name
    // and ")".
    return (QString::number(krok.Numer() + 1) + QLatin1Char(' ') + QString::fromUtf8(rodzaj) + QLatin1Char(' ') +
            ZnacznikOsoby(krok, bezMalzonka) + QLatin1Char('(') + NazwaDeklaracji(krok.Deklaracja()) +
            QLatin1Char(')'))
        .trimmed();
}

TwzfmKreatorKrok* KrokZestawu(const TwzfmKreatorKrok& krok, const char* ramka)
{
    TKreatorLista& lista = krok.Kroki();
    // Looks the step up by frame name alone, with person and form left unknown; callers treat a
    // null result as no such step in the set.
    return lista.GetFrame(lista.IndexOf(QLatin1String(ramka), tpNieznany, dNieznana, 0));
}

bool Zaznaczona(const TwzfmKreatorKrok* krok, const QString& nazwa)
{
    if (!krok)
        return false;
    // A checkbox is tried first, then a radio button; a missing step or a control of another kind
    // reads as unticked.
    if (auto* c = krok->Kontrolka<TSCCheckbox>(nazwa))
        return c->Checked();
    if (auto* r = krok->Kontrolka<TSCRadioButton>(nazwa))
        return r->Checked();
    return false;
}

int Liczba(const TwzfmKreatorKrok* krok, const QString& nazwa)
{
    auto* s = krok ? krok->Kontrolka<TSCIntSpinEdit>(nazwa) : nullptr;
    // A missing step or spin field reads as 0.
    return s ? s->IntValue() : 0;
}

bool Widoczna(const TwzfmKreatorKrok* krok, const QString& nazwa)
{
    const QWidget* w = krok ? krok->Kontrolka<QWidget>(nazwa) : nullptr;
    if (!w)
        return false;
    // Each parent up to the step's scroll content is checked for an explicit hide. Unlike
    // isVisible, this still answers for a step that is not on screen, because the step's own page
    // is never checked.
    for (; w && w != krok->scrollZawartosc; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

TVXTReport* RaportFormy(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba)
{
    // PIT-36 is always read from the taxpayer's report, since it is one return for both people;
    // other forms use the given person.
    return RaportZestawu(krok, forma, forma == dPIT36 ? tpPodatnik : osoba);
}

TVXTReport* ZalacznikKarty(const TwzfmKreatorKrok& krok, TDeklaracja rodzaj, int numer)
{
    TVXTReport* raport = RaportKarty(krok);
    if (!raport)
        return nullptr;
    // The annex is matched by kind, this step's person and number; no match gives null.
    const int i = raport->AnnexList().IndexOf(rodzaj, krok.TypPodatnika(), numer);
    return i < 0 ? nullptr : raport->AnnexList().GetAnnex(i);
}

bool ZapiszTekst(TVXTReport& raport, const QString& komorka, const QString& tekst)
{
    // Writes only into an existing string cell; a missing cell or one of another type is left
    // alone and false is returned.
    if (!raport.CellExists(komorka))
        return false;
    auto* cell = dynamic_cast<TVXTCellString*>(raport.GetCell(komorka));
    if (!cell)
        return false;
    cell->SetAsString(tekst);
    return true;
}

void UsunZalaczniki(TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj)
{
    TDeklaracjeLista& lista = krok.Kreator().Deklaracje();
    const int i = lista.IndexOf(forma, osoba);
    if (i < 0)
        return;
    TVXTAnnexList& zalaczniki = lista.GetReport(i)->AnnexList();
    // Each annex of the kind has SaveData called while it still exists; only then are all of them
    // deleted together.
    for (int j = 0; j < zalaczniki.Count(); ++j)
        if (zalaczniki.GetAnnex(j)->Tag == rodzaj)
            zalaczniki.GetAnnex(j)->SaveData();
    lista.DeleteAnnexesByDeklaracja(i, rodzaj);
}

void UsunZalaczniki(TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj,
                    TTypPodatnika osobaZalacznika)
{
    TDeklaracjeLista& lista = krok.Kreator().Deklaracje();
    const int i = lista.IndexOf(forma, osoba);
    if (i < 0)
        return;
    TVXTAnnexList& zalaczniki = lista.GetReport(i)->AnnexList();
    // Backwards, so deleting annex j does not shift the indexes of annexes still to be visited.
    for (int j = zalaczniki.Count() - 1; j >= 0; --j) {
        TVXTReport* z = zalaczniki.GetAnnex(j);
        // Only annexes of both the given kind and the given person go; the others of the same kind
        // stay.
        if (z->Tag != rodzaj || z->TypeTag != osobaZalacznika)
            continue;
        z->SaveData();
        lista.DeleteAnnex(i, j);
    }
}

void DodajZalaczniki(TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj,
                     TTypPodatnika osobaZalacznika, int k)
{
    TDeklaracjeLista& lista = krok.Kreator().Deklaracje();
    const int i = lista.IndexOf(forma, osoba);
    if (i < 0)
        return;
    // Adds k annexes numbered 0 to k−1; k of zero or below adds none, and a missing return adds
    // nothing.
    for (int n = 0; n < k; ++n)
        lista.AddAnnex(i, rodzaj, osobaZalacznika, krok.Kreator().EkranObliczen(), n);
}

void PolaczPoleNIP(TwzfmKreatorKrok& krok, TSCMaskEdit* nip)
{
    // The filter is parented to the field, so it lives exactly as long as the field does.
    nip->installEventFilter(new FiltrNIP(nip));
    QObject::connect(nip, &TSCMaskEdit::OnExit, &krok, [nip] {
        const QString tekst = nip->Text().trimmed();
        // An empty field is allowed; only a non-empty text for which SprawdzNIP returns -1 brings
        // up the question.
        if (tekst.isEmpty() || SprawdzNIP(tekst) != -1)
            return;
        // A true answer puts the focus back into the field; otherwise the number stays as typed.
        if (PytanieDwaPrzyciski(QStringLiteral("Numer NIP jest niepoprawny."), QStringLiteral("Poprawię"),
                                QStringLiteral("Zapisz jak jest")))
            nip->setFocus();
    });
}

void PolaczUsuwanieKarty(TwzfmKreatorKrok& karta, const char* ramkaLiczacego, std::function<QString()> licznik)
{
    auto* przycisk = karta.K<TVevavuButton>(QLatin1String(kUsunKarte));
    UstawTekstPrzycisku(przycisk, QStringLiteral("Usuń kartę"));
    // The counting step is looked up at each click, not at connect time, and the counter name
    // comes from licznik() then too. With the card as the connection's context, the handler goes
    // away with the card.
    QObject::connect(przycisk, &TVevavuButton::OnClick, &karta, [&karta, ramkaLiczacego, licznik] {
        TwzfmKreatorKrok* liczacy = KrokZestawu(karta, ramkaLiczacego);
        // Without the counting step in the set the click does nothing.
        if (!liczacy)
            return;
        UsunKarte(karta, *liczacy, liczacy->K<QWidget>(licznik()));
    });
}

// ---------------------------------------------------------------- business and partnership cards

QString TekstLimituNajmu()
{
    // The limit is shown with no decimals.
    return QStringLiteral("Kwota przychodu dla stawki 8,5% z najmu nie może przekroczyć ") +
           QString::number(LimitNajmu, 'f', 0) +
           QStringLiteral(" zł.\nNadwyżka zostanie automatycznie wykazana według stawki 12,5%.");
}

void DodajPaneleZaliczek(TabelaKroku& t, const std::string& p, int tab, const char* naglowek)
{
    // Two blocks, due and paid, each with a one-amount choice and a month panel named by adding
    // "_pod"; they take tab indexes tab to tab+3.
    const std::string nal = p + "pan_pit36_36L_podatek_art44_ust1_1a_7";
    t.Dodaj(nal, kPanel, "", "", 0, 0, 760, 126, "top;hidden;tab=" + std::to_string(tab));
    t.Dodaj(p + "lab_zaliczki_naglowek", kLabel, nal, naglowek, 16, 6, 730, 36, "bold;wrap");
    t.Dodaj(p + "lab_zaliczki_nalezne", kLabel, nal, "Należne zaliczki", 16, 46, 300, 20, "bold");
    t.Dodaj(p + "ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_tak", kRadio, nal,
            "chcę zastosować uproszczoną, stałą zaliczkę miesięczną", 16, 70, 420, 22, "tab=0");
    t.Dodaj(p + "kom_pit36_36L_podatek_art44_ust1_nalezna_jedna", kComboFloat, nal, "", 450, 68, 120, 24,
            "dec=0;tab=1");
    t.Dodaj(p + "ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_nie", kRadio, nal,
            "wprowadzę różne zaliczki za poszczególne miesiące", 16, 96, 420, 22, "tab=2");
    const std::string nalM = nal + "_pod";
    t.Dodaj(nalM, kPanel, "", "", 0, 0, 760, 116, "top;hidden;tab=" + std::to_string(tab + 1));
    DodajMiesiace(t, nalM, p + "kom_pit36_36L_podatek_art44_ust1_", "_nalezna", 0, 4);

    const std::string zap = p + "pan_pit36_36L_podatek_zaplacony_art44_ust1_1a_7";
    t.Dodaj(zap, kPanel, "", "", 0, 0, 760, 84, "top;hidden;tab=" + std::to_string(tab + 2));
    t.Dodaj(p + "lab_zaliczki_zaplacone", kLabel, zap, "Zapłacone zaliczki", 16, 6, 300, 20, "bold");
    t.Dodaj(p + "ster_pit36_36L_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_tak", kRadio, zap,
            "chcę zastosować uproszczoną, stałą zaliczkę miesięczną", 16, 30, 420, 22, "tab=0");
    t.Dodaj(p + "kom_pit36_36L_podatek_art44_ust1_zaplacona_jedna", kComboFloat, zap, "", 450, 28, 120, 24,
            "dec=0;tab=1");
    // The paid per-month radio's name differs from its siblings; OdswiezZaliczki, PolaczZaliczki
    // and ZaliczkiMiesieczneDomyslnie use this same name, so a change here must be made there too.
    t.Dodaj(p + "ster_pit36_36_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_nie", kRadio, zap,
            "wprowadzę różne zaliczki za poszczególne miesiące", 16, 56, 420, 22, "tab=2");
    t.Dodaj(p + "ster_pit36_36L_podatek_zaplacony_przepisz", kButton, zap, "", 450, 54, 200, 24, "");
    const std::string zapM = zap + "_pod";
    t.Dodaj(zapM, kPanel, "", "", 0, 0, 760, 116, "top;hidden;tab=" + std::to_string(tab + 3));
    DodajMiesiace(t, zapM, p + "kom_pit36_36L_podatek_art44_ust1_", "_zaplacona", 0, 4);
}

void DodajPanelKwot(TabelaKroku& t, const std::string& panel, int tab, const char* naglowek,
                    std::initializer_list<KwotaPanelu> kwoty, int dec)
{
    const int wysokoscNaglowka = 44;
    // Height is 44 for the heading plus 30 per amount plus 6. Example: three amounts give a
    // 140-pixel panel with fields at y 44, 74 and 104.
    t.Dodaj(panel, kPanel, "", "", 0, 0, 760, wysokoscNaglowka + 30 * static_cast<int>(kwoty.size()) + 6,
            "top;hidden;tab=" + std::to_string(tab));
    t.Dodaj(panel + "_lab_naglowek", kLabel, panel, naglowek, 16, 6, 730, 36, "bold;wrap");
    int i = 0;
    for (const KwotaPanelu& k : kwoty) {
        const int y = wysokoscNaglowka + 30 * i;
        t.Dodaj(panel + "_lab_" + std::to_string(i + 1), kLabel, panel, k.etykieta, 40, y + 2, 330, 20);
        t.Dodaj(k.nazwa, kComboFloat, panel, "", 380, y, 140, 24, "dec=" + std::to_string(dec) + ";tab=" +
                                                                      std::to_string(i));
        ++i;
    }
}

// Each rate's first text is the fragment put between przed and po to name its field; the art. 17
// list also has 12.5%.
const StawkaRyczaltu kStawkiRyczaltu[8] = {
    {"3", "Według stawki 3%"},   {"55", "Według stawki 5,5%"}, {"85", "Według stawki 8,5%"},
    {"10", "Według stawki 10%"}, {"12", "Według stawki 12%"},  {"14", "Według stawki 14%"},
    {"15", "Według stawki 15%"}, {"17", "Według stawki 17%"},
};
const StawkaRyczaltu kStawkiArt17[9] = {
    {"3", "Według stawki 3%"},    {"55", "Według stawki 5,5%"}, {"85", "Według stawki 8,5%"},
    {"10", "Według stawki 10%"},  {"12", "Według stawki 12%"},  {"125", "Według stawki 12,5%"},
    {"14", "Według stawki 14%"},  {"15", "Według stawki 15%"},  {"17", "Według stawki 17%"},
};

void DodajPanelStawek(TabelaKroku& t, const std::string& panel, int tab, const char* naglowek,
                      const std::string& przed, const std::string& po, std::span<const StawkaRyczaltu> stawki,
                      const std::string& ukryta)
{
    const int n = static_cast<int>(stawki.size());
    // Height is 50 plus 30 per rate plus 6. Example: the eight flat rates give 296.
    t.Dodaj(panel, kPanel, "", "", 0, 0, 760, 50 + 30 * n + 6, "top;hidden;tab=" + std::to_string(tab));
    t.Dodaj(panel + "_lab_naglowek", kLabel, panel, naglowek, 16, 6, 730, 40, "bold;wrap");
    for (int i = 0; i < n; ++i) {
        const int y = 50 + 30 * i;
        t.Dodaj(panel + "_lab_" + stawki[i].r, kLabel, panel, stawki[i].etykieta, 40, y + 2, 330, 20);
        // Example: przed "a_" and po "_b" give the 8.5% field the name "a_85_b".
        t.Dodaj(przed + stawki[i].r + po, kComboFloat, panel, "", 380, y, 140, 24, "dec=2;tab=" + std::to_string(i));
    }
    // An extra hidden field is added only when a name is given, beside the first rate row.
    if (!ukryta.empty())
        t.Dodaj(ukryta, kComboFloat, panel, "", 540, 50, 140, 24, "dec=2;hidden");
}

void DodajPanelNajmu(TabelaKroku& t, const std::string& panel, int tab, const std::string& etykietaLimitu,
                     const std::string& kwota)
{
    t.Dodaj(panel, kPanel, "", "", 0, 0, 760, 116, "top;hidden;tab=" + std::to_string(tab));
    t.Dodaj(panel + "_lab_naglowek", kLabel, panel, kNaglowekNajmu, 16, 6, 730, 20, "bold;wrap");
    // The limit label is created with no text.
    t.Dodaj(etykietaLimitu, kLabel, panel, "", 16, 30, 730, 40, "wrap");
    t.Dodaj(panel + "_lab_kwota", kLabel, panel, "Kwota przychodu:", 40, 80, 330, 20);
    t.Dodaj(kwota, kComboFloat, panel, "", 380, 78, 140, 24, "dec=2;tab=0");
}

QString ZaliczkaMiesieczna(const QString& p, int m, bool zaplacona)
{
    // Example: prefix "x_", month 3 and paid give
    // "x_kom_pit36_36L_podatek_art44_ust1_3_zaplacona".
    return p + QStringLiteral("kom_pit36_36L_podatek_art44_ust1_") + QString::number(m) +
           (zaplacona ? QStringLiteral("_zaplacona") : QStringLiteral("_nalezna"));
}

void OdswiezZaliczki(TwzfmKreatorKrok& krok, const QString& p, bool przyciskZNaleznymi)
{
    auto radio = [&](const char* n) { return krok.K<TSCRadioButton>(p + QLatin1String(n))->Checked(); };
    const bool nalezneMiesieczne = radio("ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_nie");
    const bool zaplaconeMiesieczne = radio("ster_pit36_36_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_nie");
    auto pokaz = [&](const char* n, bool tak) { krok.K<QWidget>(p + QLatin1String(n))->setVisible(tak); };
    // Each block shows either its one-amount field or its month panel, according to whether its
    // per-month radio is chosen.
    pokaz("kom_pit36_36L_podatek_art44_ust1_nalezna_jedna", !nalezneMiesieczne);
    pokaz("pan_pit36_36L_podatek_art44_ust1_1a_7_pod", nalezneMiesieczne);
    pokaz("kom_pit36_36L_podatek_art44_ust1_zaplacona_jedna", !zaplaconeMiesieczne);
    pokaz("pan_pit36_36L_podatek_zaplacony_art44_ust1_1a_7_pod", zaplaconeMiesieczne);
    // The copy button needs per-month paid payments; when przyciskZNaleznymi is true, due payments
    // must be per-month as well.
    pokaz("ster_pit36_36L_podatek_zaplacony_przepisz",
          zaplaconeMiesieczne && (nalezneMiesieczne || !przyciskZNaleznymi));
    // The month panels follow only while the block itself is shown.
    const bool blok = !krok.K<QWidget>(p + QStringLiteral("pan_pit36_36L_podatek_art44_ust1_1a_7"))->isHidden();
    // Both month panels depend on the due block's visibility, even the paid one.
    if (!blok) {
        pokaz("pan_pit36_36L_podatek_art44_ust1_1a_7_pod", false);
        pokaz("pan_pit36_36L_podatek_zaplacony_art44_ust1_1a_7_pod", false);
    }
    // Called last, after every visibility change above.
    krok.UporzadkujPanele();
}

void PolaczZaliczki(TwzfmKreatorKrok& krok, const QString& p, bool przyciskZNaleznymi)
{
    for (const char* n : {"ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_tak",
                          "ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_nie",
                          "ster_pit36_36L_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_tak",
                          "ster_pit36_36_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_nie"})
        QObject::connect(krok.K<TSCRadioButton>(p + QLatin1String(n)), &TSCRadioButton::OnClick, &krok,
                         [&krok, p, przyciskZNaleznymi] { OdswiezZaliczki(krok, p, przyciskZNaleznymi); });
    auto* przepisz = krok.K<TVevavuButton>(p + QStringLiteral("ster_pit36_36L_podatek_zaplacony_przepisz"));
    UstawTekstPrzycisku(przepisz, QStringLiteral("Przepisz należne zaliczki"));
    QObject::connect(przepisz, &TVevavuButton::OnClick, &krok, [&krok, p] {
        // The copy uses the same naming as ZaliczkaMiesieczna, so it reaches the fields
        // DodajPaneleZaliczek built for this prefix.
        PrzepiszNalezneZaliczki(krok, [&p](int m, bool zaplacona) { return ZaliczkaMiesieczna(p, m, zaplacona); });
    });
}

void PrzepiszNalezneZaliczki(TwzfmKreatorKrok& krok, const std::function<QString(int, bool)>& nazwa)
{
    auto kwota = [&](int m, bool zaplacona) { return krok.K<TVevavuComboFloat>(nazwa(m, zaplacona)); };
    // All twelve paid fields get SetRestrictedValue from their due fields before any of them gets
    // SetValue in the second pass.
    for (int m = 1; m <= 12; ++m)
        kwota(m, true)->SetRestrictedValue(kwota(m, false)->Value());
    for (int m = 1; m <= 12; ++m)
        kwota(m, true)->SetValue(kwota(m, false)->Value());
}

void ZaliczkiMiesieczneDomyslnie(TwzfmKreatorKrok& krok, const QString& p)
{
    // Both due and paid start as per-month entry.
    krok.K<TSCRadioButton>(p + QStringLiteral("ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_nie"))
        ->SetChecked(true);
    krok.K<TSCRadioButton>(p + QStringLiteral("ster_pit36_36_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_nie"))
        ->SetChecked(true);
}

} // namespace davevo
