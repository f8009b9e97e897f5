/*
 * Checks declarations against rule tables and reports what it finds to a checker form, an error
 * list, or both. Ocena wraps one report within a PrzebiegSprawdzania run, and WykonajTabele walks
 * a table's groups and rules, passing each rule that fires to Ocena::dodaj, which posts the
 * message, marks the cell and counts errors. SprawdzDeklaracjeZZalacznikami looks up the form kind
 * in Galezie, runs the main table, then the attachment tables, then the closing notices if no
 * attachment error occurred. SprawdzZestawDeklaracji clears old messages and cell states, sums the
 * set's income once, checks the set or the shown declaration, and appends one summary line.
 */
#include "checker/sprawdzacz.h"

#include "checker/reguly.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "data/procedury_podatkowe.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "platform/text/number_text.h"

namespace davevo {

// --- Messages -----------------------------------------------------------------

TVXTCellState StanKomorkiKomunikatu(TVevavuListMessageKind kind)
{
    // mkInfo and mkHint both mark the cell as checked, not flagged; mkNone breaks out to the
    // default below.
    switch (kind) {
    case mkError:
        return csError;
    case mkWarning:
        return csWarning;
    case mkInfo:
    case mkHint:
        return csChecked;
    case mkNone:
        break;
    }
    // Reached for mkNone and for any kind value outside the listed cases.
    return csNormal;
}

QString TytulKomunikatuSprawdzacza(const TVXTReport& raport, const QString& pozycja)
{
    const QString nazwa = NazwaDeklaracji(raport.Tag);
    // A "%s" in the position becomes " (M)" on a spouse report (TypeTag tpMalzonek) and is removed
    // otherwise. With declaration name N, "%s poz. 4" gives "N (M) poz. 4" or "N poz. 4". A
    // position without "%s" is joined to the name with a space.
    const int miejsce = pozycja.indexOf(QLatin1String("%s"));
    if (miejsce < 0)
        return nazwa + QLatin1Char(' ') + pozycja;
    QString tekst = pozycja;
    // Only the first "%s" is replaced, exactly its two characters.
    tekst.replace(miejsce, 2, raport.TypeTag == tpMalzonek ? QStringLiteral(" (M)") : QString());
    return nazwa + tekst;
}

namespace {

// Only errors and warnings raise liczbaBledow and the attachment-error flag; info and hints do
// not.
bool czyBlad(TVevavuListMessageKind kind) { return kind == mkError || kind == mkWarning; }

// A message without a report: the summary line.
void DodajKomunikatSprawdzacza(CheckerForm* podglad, const QString& tytul, const QString& tresc,
                               TVevavuListMessageKind rodzaj)
{
    // Without a form the summary line is dropped.
    if (podglad)
        podglad->AddMessage(rodzaj, tytul, tresc, QString(), nullptr);
}

} // namespace

// --- Reports under their rules ------------------------------------------------

Ocena::Ocena(PrzebiegSprawdzania& przebieg, TVXTReport& raport, bool zalacznik)
    : m_przebieg(przebieg), m_raport(raport), m_zalacznik(zalacznik)
{
}

// For an attachment this is its main form, so fGlowny reads the main form's cell; a report with no
// master is its own.
TVXTReport& Ocena::glowny() const { return m_raport.MasterReport() ? *m_raport.MasterReport() : m_raport; }

TVXTCustomCell* Ocena::cell(const QString& name) const { return m_raport.GetCell(name); }
QString Ocena::s(const QString& name) const { return cell(name)->AsString(); }
// st trims, so a cell holding only spaces is empty for st but not for s.
QString Ocena::st(const QString& name) const { return cell(name)->AsString().trimmed(); }
bool Ocena::b(const QString& name) const { return cell(name)->AsBoolean(); }
double Ocena::f(const QString& name) const { return cell(name)->AsFloat(); }
int Ocena::i(const QString& name) const { return cell(name)->AsInteger(); }
TDate Ocena::d(const QString& name) const { return cell(name)->AsDate(); }
double Ocena::fGlowny(const QString& name) const { return glowny().GetCell(name)->AsFloat(); }

bool Ocena::globalna(const QString& name) const
{
    // False when the context has no wizard data.
    TKreatorDane* dane = m_przebieg.kontekst.dane;
    return dane && dane->Globalne().GetWartoscAsBoolean(name);
}

void Ocena::dodaj(const QString& pozycja, const QString& tresc, TVevavuListMessageKind rodzaj,
                  const QString& komorka)
{
    const QString tytul = TytulKomunikatuSprawdzacza(m_raport, pozycja);
    // An empty cell name gives a message tied to no cell: no report is passed to the form and no
    // cell state is set.
    TVXTCustomCell* c = komorka.isEmpty() ? nullptr : m_raport.GetCell(komorka);
    if (m_przebieg.podglad) {
        if (c)
            m_przebieg.podglad->AddMessage(rodzaj, tytul, tresc, c->name(), &m_raport);
        else
            m_przebieg.podglad->AddMessage(rodzaj, tytul, tresc, QString(), nullptr);
    }
    if (c)
        c->SetCellState(StanKomorkiKomunikatu(rodzaj));
    if (czyBlad(rodzaj)) {
        ++m_przebieg.liczbaBledow;
        // m_zalacznik is true only for the Ocena built per attachment; the flag later suppresses
        // the closing notices.
        if (m_zalacznik)
            m_przebieg.czyBladZalacznika = true;
    }
    // Notices never reach the error list: the bulk import takes every line as an error.
    if (m_przebieg.bledy && rodzaj == mkError)
        m_przebieg.bledy->append(tytul + QStringLiteral(": ") + tresc);
}

void WykonajTabele(const TabelaRegul& tabela, Ocena& ocena)
{
    for (const GrupaRegul& grupa : tabela) {
        // A group's condition gates all of its rules; a group without one always runs.
        if (grupa.warunek && !grupa.warunek(ocena))
            continue;
        for (size_t n = 0; n < grupa.reguly.size(); ++n) {
            const Regula& r = grupa.reguly[n];
            // The current rule is set before its condition or action runs and cleared after each
            // group.
            ocena.ustawRegule(&r);
            // A rule with an action does its own reporting: its condition is not evaluated and its
            // pomin is not applied.
            if (r.akcja) {
                r.akcja(ocena);
            } else if (r.warunek(ocena)) {
                ocena.dodaj(r.pozycja(ocena), r.tresc(ocena), r.rodzaj, r.komorka);
                // A firing rule skips its next pomin rules. A rule at n = 3 with pomin 1 sets n to
                // 4, the loop raises it to 5, so rule 4 never runs; this is how an invalid-length
                // REGON escapes the check-digit rule.
                n += static_cast<size_t>(r.pomin);
            }
        }
        ocena.ustawRegule(nullptr);
    }
}

// --- Conditions and texts shared by the tables ----------------------------------

Warunek pusta()
{
    // Untrimmed, so whitespace counts as filled; pustaPoObcieciu trims first.
    return [](Ocena& o) { return o.s(o.komorka()).isEmpty(); };
}
Warunek pusta(const QString& name)
{
    return [name](Ocena& o) { return o.s(name).isEmpty(); };
}
Warunek pustaPoObcieciu()
{
    return [](Ocena& o) { return o.st(o.komorka()).isEmpty(); };
}
Warunek bezDaty()
{
    // A date of 0 counts as no date.
    return [](Ocena& o) { return o.d(o.komorka()) == 0; };
}
Warunek zeroInt()
{
    return [](Ocena& o) { return o.i(o.komorka()) == 0; };
}
Warunek zero()
{
    return [](Ocena& o) { return o.f(o.komorka()) == 0; };
}
Warunek dodatnia()
{
    return [](Ocena& o) { return o.f(o.komorka()) > 0; };
}
Warunek zaznaczona(const QString& name)
{
    return [name](Ocena& o) { return o.b(name); };
}
Warunek zadnaZaznaczona(const QStringList& names)
{
    // True for an empty list, since no box can be ticked.
    return [names](Ocena& o) {
        for (const QString& n : names)
            if (o.b(n))
                return false;
        return true;
    };
}
Warunek gdyMalzonek(Warunek warunek)
{
    // w is evaluated only when the global flag "malzonek_wybr" is set.
    return [w = std::move(warunek)](Ocena& o) { return o.globalna(QStringLiteral("malzonek_wybr")) && w(o); };
}
Warunek bezBleduZalacznika()
{
    // Reads the run-wide flag, so it sees only errors from attachments checked before this rule.
    return [](Ocena& o) { return !o.przebieg().czyBladZalacznika; };
}
Warunek pierwszaKopia()
{
    // True only for the copy with ReportNumber 0.
    return [](Ocena& o) { return o.raport().ReportNumber == 0; };
}

Warunek takiSamNumer(const QString& numerPodatnika)
{
    return [numerPodatnika](Ocena& o) {
        const QString malzonek = o.s(o.komorka());
        // An empty spouse number never matches, even when the taxpayer's number is empty too.
        return !malzonek.isEmpty() && malzonek == o.s(numerPodatnika);
    };
}

// True when anything in the group is given but the kind is missing or no amount is positive. Kind
// "" with amounts {0, 5} gives true; "X" with {0, 0} gives true; "" with {0, 0} gives false; "X"
// with {-3, 2} gives false. A negative amount counts as given but not positive.
bool NiepelnaGrupa(const QString& rodzaj, std::initializer_list<double> kwoty)
{
    bool cosPodane = !rodzaj.isEmpty();
    bool kwotaDodatnia = false;
    for (double k : kwoty) {
        cosPodane = cosPodane || k != 0;
        kwotaDodatnia = kwotaDodatnia || k > 0;
    }
    return cosPodane && (rodzaj.isEmpty() || !kwotaDodatnia);
}

QString KwotaZSeparatorami(double kwota) { return formatFloat(u",0.00", kwota); }
QString KwotaStala(double kwota) { return formatFixed(kwota, 2, polishSeparators().decimal); }
QString KwotaNajkrotsza(double kwota) { return formatGeneral(kwota, polishSeparators().decimal); }

// --- The attachments -------------------------------------------------------------

const TabelaRegul* RegulyZalacznika(TDeklaracja rodzaj)
{
    // Only these attachment kinds have tables; any other Tag gives nullptr and that attachment is
    // skipped.
    switch (rodzaj) {
    case dORDZU:
        return &RegulyORDZU();
    case dPITB:
        return &RegulyPITB();
    case dPITMIT:
        return &RegulyPITMIT();
    case dPITD:
        return &RegulyPITD();
    case dPIT2K:
        return &RegulyPIT2K();
    case dPITBR:
        return &RegulyPITBR();
    case dPITDS:
        return &RegulyPITDS();
    case dPITPM:
        return &RegulyPITPM();
    case dPITNZI:
        return &RegulyPITNZI();
    case dPITSE:
        return &RegulyPITSE();
    case dPITWOT:
        return &RegulyPITWOT();
    case dPITM:
        return &RegulyPITM();
    case dPITO:
        return &RegulyPITO();
    case dPITZ:
        return &RegulyPITZ();
    case dPITIP:
        return &RegulyPITIP();
    case dPITZG:
        return &RegulyPITZG();
    case dPIT28B:
        return &RegulyPIT28B();
    case dSSER:
        return &RegulySSER();
    default:
        return nullptr;
    }
}

void SprawdzZalacznikiDeklaracji(PrzebiegSprawdzania& przebieg, TVXTReport& raport)
{
    TVXTAnnexList& lista = raport.AnnexList();
    for (int n = 0; n < lista.Count(); ++n) {
        TVXTReport* zalacznik = lista.GetAnnex(n);
        if (const TabelaRegul* tabela = RegulyZalacznika(static_cast<TDeklaracja>(zalacznik->Tag))) {
            // Each attachment gets its own Ocena flagged as an attachment, sharing the run so
            // errors and flags accumulate.
            Ocena ocena(przebieg, *zalacznik, true);
            WykonajTabele(*tabela, ocena);
        }
    }
}

// --- One declaration ------------------------------------------------------------

namespace {

// How the attachments of a main form are checked.
enum class Zalaczniki {
    Brak,       // not called
    BezDochodu, // called with no income and not single (the one-child limit never fires)
    ZDochodem,  // called with the set's income and the single flag of the form's box
};

// One branch of the dispatch on the form kind: the main form's rules (the
// 4+ family rule among them where the form has it), how its attachments are
// checked, and the closing notices an attachment error suppresses.
struct GalazDeklaracji {
    TDeklaracja rodzaj;
    // Called on each check to get the table.
    const TabelaRegul& (*reguly)();
    Zalaczniki zalaczniki;
    const char* komorkaSamotny; // the "individually" box of ZDochodem
    const TabelaRegul& (*zamykajace)(); // nullptr: none
};

// Searched in order, first match wins. Some kinds share a table (dPITCSR/dPITCSRS, dPITRB/dPITRBS,
// dIFT1/dIFT1R); only the two ZDochodem rows set komorkaSamotny.
const GalazDeklaracji Galezie[] = {
    {dPIT37, RegulyPIT37, Zalaczniki::ZDochodem, "kom_pit37_sposob_1", ZamykajaceInformacjePIT37},
    {dPIT36, RegulyPIT36, Zalaczniki::ZDochodem, "kom_pit36_sposob_1", ZamykajaceInformacjePIT36},
    {dPIT36S, RegulyPIT36S, Zalaczniki::BezDochodu, nullptr, ZamykajaceInformacjePIT36S},
    {dPIT36L, RegulyPIT36L, Zalaczniki::BezDochodu, nullptr, ZamykajaceInformacjeProguMiliona},
    {dPIT36LS, RegulyPIT36LS, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPIT38, RegulyPIT38, Zalaczniki::BezDochodu, nullptr, ZamykajaceInformacjeProguMiliona},
    {dPIT39, RegulyPIT39, Zalaczniki::BezDochodu, nullptr, ZamykajaceInformacjeProguMiliona},
    {dPIT28, RegulyPIT28, Zalaczniki::BezDochodu, nullptr, ZamykajaceInformacjePIT28},
    {dPIT28S, RegulyPIT28S, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPIT16A, RegulyPIT16A, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPIT19A, RegulyPIT19A, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dDSF1, RegulyDSF1, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPITDZ, RegulyPITDZ, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPITCSR, RegulyPITCSR, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPITCSRS, RegulyPITCSR, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPITRB, RegulyPITRB, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPITRBS, RegulyPITRB, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPIT4R, RegulyPIT4R, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPIT8AR, RegulyPIT8AR, Zalaczniki::BezDochodu, nullptr, nullptr},
    {dPIT11, RegulyPIT11, Zalaczniki::BezDochodu, nullptr, ZamykajaceInformacjePIT11},
    {dPITOP, RegulyPITOP, Zalaczniki::Brak, nullptr, nullptr},
    {dNIP7, RegulyNIP7, Zalaczniki::Brak, nullptr, nullptr},
    {dZAP3, RegulyZAP3, Zalaczniki::Brak, nullptr, nullptr},
    {dIFT1, RegulyIFT, Zalaczniki::Brak, nullptr, nullptr},
    {dIFT1R, RegulyIFT, Zalaczniki::Brak, nullptr, nullptr},
};

const GalazDeklaracji* galaz(int rodzaj)
{
    for (const GalazDeklaracji& g : Galezie)
        if (g.rodzaj == rodzaj)
            return &g;
    // A kind not listed gets no rules at all.
    return nullptr;
}

} // namespace

int SprawdzDeklaracjeZZalacznikami(const CheckerContext& kontekst, TVXTReport* raport, CheckerForm* podglad,
                                   QStringList* bledy, double dochod)
{
    // A fresh run per call, so liczbaBledow and czyBladZalacznika start anew for each declaration.
    PrzebiegSprawdzania przebieg{kontekst, podglad, bledy, dochod};
    if (const GalazDeklaracji* g = raport ? galaz(raport->Tag) : nullptr) {
        Ocena ocena(przebieg, *raport, false);
        WykonajTabele(g->reguly(), ocena);
        if (g->zalaczniki != Zalaczniki::Brak) {
            // For BezDochodu, dochodZalacznikow and czySamotny keep the values the run was built
            // with.
            if (g->zalaczniki == Zalaczniki::ZDochodem) {
                przebieg.dochodZalacznikow = dochod;
                // Single when the form's box is ticked and the global flag
                // "czy_pozostaje_w_zwiazku" is not set.
                przebieg.czySamotny = ocena.b(QString::fromLatin1(g->komorkaSamotny))
                    && !ocena.globalna(QStringLiteral("czy_pozostaje_w_zwiazku"));
            }
            SprawdzZalacznikiDeklaracji(przebieg, *raport);
        }
        // Closing notices run last, on the main form's Ocena, because any attachment error found
        // above cancels them.
        if (g->zamykajace && !przebieg.czyBladZalacznika)
            WykonajTabele(g->zamykajace(), ocena);
    }
    // Without a form the result is this run's own error and warning count; with one, it is the
    // form's count of error and warning messages.
    if (!podglad)
        return przebieg.liczbaBledow;
    const int wynik = podglad->GetCountMessages({mkError, mkWarning});
    // Refreshes the form after cell states changed.
    podglad->UpdatePreviewCells(nullptr);
    podglad->Invalidate();
    return wynik;
}

// --- The set ------------------------------------------------------------------

bool WypiszSprawdzenieZestawu(const TDeklaracjeLista& lista, TKreatorMetoda metoda, QTextStream& out)
{
    bool czyBledy = false;
    bool czyInformacyjne = false;
    CollectingCheckerForm form;
    // Always checks the whole set, collecting messages instead of showing them.
    SprawdzZestawDeklaracji(&form, true, KontekstZestawu(lista, metoda, &czyBledy, &czyInformacyjne));
    for (const CollectingCheckerForm::Message& m : form.messages) {
        QString tekst = m.content;
        // Line breaks become a literal backslash-n so each message stays on one tab-separated
        // line; "\r\n" goes first so it yields one escape, not two: "a\r\nb" becomes "a\nb" with a
        // literal backslash.
        tekst.replace(QLatin1String("\r\n"), QLatin1String("\\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        out << VevavuMessageKindGroupHeader(m.kind) << '\t' << m.title << '\t' << tekst << '\n';
    }
    // True only when the set's summary reported errors.
    return czyBledy;
}

CheckerContext KontekstZestawu(const TDeklaracjeLista& lista, TKreatorMetoda metoda, bool* czyBledy,
                               bool* czyInformacyjne)
{
    CheckerContext k;
    k.metoda = metoda;
    k.dane = &lista.Dane();
    for (int n = 0; n < lista.Count(); ++n)
        k.deklaracje.push_back(lista.Items(n));
    // The flags are stored as pointers and written later by SprawdzZestawDeklaracji, so the
    // caller's variables must outlive the check.
    k.czyBledy = czyBledy;
    k.czyInformacyjne = czyInformacyjne;
    return k;
}

double DochodZestawu(const std::vector<TVXTReport*>& deklaracje)
{
    double suma = 0.0;
    // Adds the income after deductions that each report's kind yields, reading cells by name.
    auto dodaj = [&suma](TVXTReport* r) {
        suma += DochodPoOdliczeniach(static_cast<TDeklaracja>(r->Tag),
                                     [r](const QString& nazwa) { return r->GetCell(nazwa)->AsFloat(); });
    };
    // Every declaration and each of its attachments contributes.
    for (TVXTReport* r : deklaracje) {
        dodaj(r);
        for (int n = 0; n < r->AnnexList().Count(); ++n)
            dodaj(r->AnnexList().GetAnnex(n));
    }
    return suma;
}

void SprawdzZestawDeklaracji(CheckerForm* podglad, bool czyZestaw, const CheckerContext& kontekst)
{
    if (podglad)
        podglad->ClearMessages();
    // dodaj sets states only on flagged cells, so old marks must be cleared first or they would
    // stay after being corrected.
    for (TVXTReport* r : kontekst.deklaracje) {
        r->ClearCellStates();
        for (int n = 0; n < r->AnnexList().Count(); ++n)
            r->AnnexList().GetAnnex(n)->ClearCellStates();
    }
    // Summed over the whole set even when one declaration is checked.
    const double dochod = DochodZestawu(kontekst.deklaracje);

    int wynik = 0;
    if (czyZestaw) {
        for (TVXTReport* r : kontekst.deklaracje)
            wynik += SprawdzDeklaracjeZZalacznikami(kontekst, r, podglad, nullptr, dochod);
    } else if (TVXTReport* pokazany = podglad ? podglad->VXTReport() : nullptr) {
        TVXTReport* glowny = pokazany->MasterReport() ? pokazany->MasterReport() : pokazany;
        wynik = SprawdzDeklaracjeZZalacznikami(kontekst, glowny, podglad, nullptr, dochod);
    }

    // The summary line: whole set or current declaration, by outcome.
    struct Podsumowanie {
        const char16_t* zestaw;
        const char16_t* biezaca;
    };
    static const Podsumowanie BledyKreator = {
        u"W ZESTAWIE DEKLARACJI POJAWIŁY SIĘ BŁĘDY! WRÓĆ DO KREATORA ABY JE POPRAWIĆ",
        u"W BIEŻĄCEJ DEKLARACJI POJAWIŁY SIĘ BŁĘDY! WRÓĆ DO KREATORA ABY JE POPRAWIĆ"};
    static const Podsumowanie BledyFormularz = {
        u"W ZESTAWIE DEKLARACJI POJAWIŁY SIĘ BŁĘDY! KLIKNIJ NA JEDEN Z NICH ABY PRZEJŚĆ DO KOMÓRKI WYMAGAJĄCEJ POPRAWY",
        u"W BIEŻĄCEJ DEKLARACJI POJAWIŁY SIĘ BŁĘDY! KLIKNIJ NA JEDEN Z NICH ABY PRZEJŚĆ DO KOMÓRKI WYMAGAJĄCEJ POPRAWY"};
    static const Podsumowanie Informacyjne = {
        u"W ZESTAWIE DEKLARACJI POJAWIŁY SIĘ POZYCJE INFORMACYJNE, KTÓRE ZALECAMY SKONTROLOWAĆ",
        u"W BIEŻĄCEJ DEKLARACJI POJAWIŁY SIĘ POZYCJE INFORMACYJNE, KTÓRE ZALECAMY SKONTROLOWAĆ"};
    static const Podsumowanie BezBledow = {u"W ZESTAWIE DEKLARACJI NIE WYKRYTO BŁĘDÓW",
                                           u"W BIEŻĄCEJ DEKLARACJI NIE WYKRYTO BŁĘDÓW"};

    // Counted before the summary line is added, so the summary's own mkInfo is not included.
    const int informacyjne = podglad ? podglad->GetCountMessages({mkInfo}) : 0;
    auto podsumuj = [&](const Podsumowanie& p, TVevavuListMessageKind rodzaj) {
        DodajKomunikatSprawdzacza(podglad, QString(), QString::fromUtf16(czyZestaw ? p.zestaw : p.biezaca), rodzaj);
    };
    // Errors take precedence over info; kmKreator picks the text pointing back to the wizard.
    if (wynik > 0) {
        podsumuj(kontekst.metoda == kmKreator ? BledyKreator : BledyFormularz, mkError);
        if (kontekst.czyBledy)
            *kontekst.czyBledy = true;
    } else if (informacyjne > 0) {
        podsumuj(Informacyjne, mkInfo);
    } else {
        podsumuj(BezBledow, mkInfo);
    }
    // Set whenever info messages exist, even alongside errors.
    if (informacyjne > 0 && kontekst.czyInformacyjne)
        *kontekst.czyInformacyjne = true;
}

} // namespace davevo
