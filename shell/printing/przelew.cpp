/*
 * Models the tax payment or transfer slip and writes its values into the named views of a loaded
 * VXT layout with up to four parts, Str1 to Str4. Call order: SetRodzajDruku loads the layout
 * script, WypelnijZDeklaracji pulls the payee, payer and amount from a declaration report and the
 * wizard data, and UpdateZawartosc pushes everything into the report. SetTekst and the other
 * option setters only store values. The report changes when UpdateZawartosc runs, as it does at
 * the end of SetRodzajDruku, SetCzystaKartka and WypelnijZDeklaracji. Helpers spell the amount as
 * digit words, split a name and address into two slip lines and look up a tax office.
 * PrzelewGlobalny keeps one shared instance.
 */
#include "shell/printing/przelew.h"

#include "data/baza_danych.h"
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "forms/vxt_zus_cells.h"
#include "platform/text/date_text.h"
#include "platform/text/number_text.h"
#include "resources/layout_resources.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace davevo {

const QStringList NazwyRodzajuDruku = {QStringLiteral("Blankiet pojedynczy"), QStringLiteral("Arkusz 2 blankiety")};

// Initial recipients of the four parts in Str1 to Str4 order; each is printed after "Odcinek dla
// ".
const QStringList DomyslniAdresaci = {QStringLiteral("banku zobowiązanego"), QStringLiteral("banku odbiorcy"),
                                      QStringLiteral("zobowiązanego"), QStringLiteral("odbiorcy")};

// Returns the declaration cell that holds the amount due. Variants share their base form's cell,
// so dPIT36S reads the PIT36 cell. Any other type gives an empty name, and WypelnijZDeklaracji
// then uses an amount of 0.
QString PolaKwotyDoZaplaty(int ATyp)
{
    switch (ATyp) {
    case dPIT36:
    case dPIT36S:
        return QStringLiteral("kom_pit36_kwota_do_zaplaty");
    case dPIT36L:
    case dPIT36LS:
        return QStringLiteral("kom_pit36L_kwota_do_zaplaty");
    case dPIT37:
        return QStringLiteral("kom_pit37_do_zaplaty");
    case dPIT38:
        return QStringLiteral("kom_pit38_do_zaplaty");
    case dPIT39:
        return QStringLiteral("kom_pit39_kwota_do_zaplaty");
    case dPIT28:
    case dPIT28S:
        return QStringLiteral("kom_pit28_kwota_do_zaplaty");
    case dDSF1:
        return QStringLiteral("kom_DSF1_nalezna_danina");
    default:
        return QString();
    }
}

// ------------------------------------------------------------ amount in words

namespace {

QString SkrotCyfry(QChar c)
{
    static const char* const slowa[10] = {"zer", "jed", "dwa", "trz", "czt", "pię", "sze", "sie", "osi", "dzi"};
    // The caller must pass a digit, because the character indexes the table directly as c - '0'.
    return QString::fromUtf8(slowa[c.unicode() - '0']);
}

bool cyfra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

// Spells every digit of the whole part as a three-letter word followed by '*', then adds the
// grosze as a fraction. For 1234.5 the text "1234.50" gives "jed*dwa*trz*czt*zł*50/100".
QString KwotaSlownie(double AKwota)
{
    const QString s = formatFloat(u"0.00", AKwota);
    QString wynik;
    QString ostatnie; // the word of the nearest digit so far
    // Stops before the last three characters, the decimal separator and the two grosze digits.
    // Those are added at the end instead.
    for (qsizetype i = 0; i + 3 < s.size(); ++i) {
        if (cyfra(s[i]))
            ostatnie = SkrotCyfry(s[i]);
        wynik += ostatnie + QLatin1Char('*');
    }
    return wynik + QStringLiteral("zł*") + s.right(2) + QStringLiteral("/100");
}

// ------------------------------------------------------------ name lines

namespace {

// Words are runs of characters other than blanks.
int LiczbaSlow(const QString& tekst)
{
    int slow = 0;
    bool wSlowie = false;
    for (const QChar c : tekst) {
        const bool znak = c != QLatin1Char(' ');
        if (znak && !wSlowie)
            ++slow;
        wSlowie = znak;
    }
    return slow;
}

// The 1-based position where the n-th word starts; 0 when there is none.
int PozycjaSlowa(const QString& tekst, int n)
{
    int slow = 0;
    bool wSlowie = false;
    for (int i = 0; i < tekst.size(); ++i) {
        const bool znak = tekst[i] != QLatin1Char(' ');
        if (znak && !wSlowie && ++slow == n)
            return i + 1;
        wSlowie = znak;
    }
    return 0;
}

// Matches a leading "NN-NNN" postal code: digits at positions 0, 1, 3, 4 and 5 and a dash at 2.
bool kodPocztowyNaPoczatku(const QString& t)
{
    return t.size() >= 6 && cyfra(t[0]) && cyfra(t[1]) && t[2] == QLatin1Char('-') && cyfra(t[3]) && cyfra(t[4])
        && cyfra(t[5]);
}

} // namespace

// Fits name, address and town into two slip lines of about 54 characters, trying three layouts in
// turn. First it tries name alone, then address and town. Next it tries name and address, then
// town. Last it joins everything and wraps at a word boundary. Lengths are measured without the
// joining blanks.
DwieLinie PodzielNazweIAdres(const QString& A1, const QString& A2, const QString& AAdres,
                             const QString& AMiejscowosc)
{
    // A leading postal code and the blanks after it are dropped: "12-345 Kwiatowa 5" becomes
    // "Kwiatowa 5".
    const QString A = kodPocztowyNaPoczatku(AAdres) ? AAdres.mid(6).trimmed() : AAdres;

    // A first name ending in "-" joins a second part that starts differently
    // ("A-" and "B..." become "AB...").
    QString N = A1 + QLatin1Char(' ') + A2;
    if (A1.endsWith(QLatin1Char('-')) && !A2.isEmpty() && A2.front().toUpper() != A1.front())
        N = A1.chopped(1) + A2;

    QString C = AMiejscowosc;
    QString Ckrotka = AMiejscowosc;
    const QString duze = AMiejscowosc.toUpper();
    // When the town field starts with a street prefix, the short form drops those three
    // characters. Matching is done on the uppercased text, so "ul." matches too.
    for (const char* p : {"UL.", "AL.", "PL.", "OS.", "OŚ."}) {
        if (duze.startsWith(QString::fromUtf8(p))) {
            Ckrotka = AMiejscowosc.mid(3).trimmed();
            break;
        }
    }

    DwieLinie w;
    if (N.size() <= 54 && ((A + C).size() <= 53 || (A + Ckrotka).size() <= 53)) {
        if ((A + C).size() > 53)
            C = Ckrotka;
        w.L1 = N;
        w.L2 = A + QLatin1Char(' ') + C;
        return w;
    }
    if ((N + A).size() <= 53) {
        w.L1 = N + QLatin1Char(' ') + A;
        w.L2 = C;
        return w;
    }
    // Third layout: everything is joined into one text. The town, full or short, is added only if
    // the total stays within 106 characters; otherwise it is dropped.
    QString T = N + QLatin1Char(' ') + A;
    if ((T + C).size() <= 106 || (T + Ckrotka).size() <= 106) {
        if ((T + C).size() > 106)
            C = Ckrotka;
        T = T + QLatin1Char(' ') + C;
    }
    // The last word that starts within the first 55 characters opens the
    // second line.
    const int k = LiczbaSlow(T.left(55));
    const int s = std::max(1, PozycjaSlowa(T, k));
    w.L1 = T.left(std::max(0, s - 2));
    w.L2 = T.mid(s - 1, 54);
    if (w.L2.size() > 45) {
        w.L1 = T.left(54);
        w.L2 = T.mid(54, 54);
    }
    return w;
}

// Looks up an office by its NAZWA in the tax office table, opening the table on first use and
// leaving it open. Returns nothing when there is no database module or no matching row.
std::optional<UrzadPrzelewu> UrzadZeSlownika(const QString& nazwa)
{
    if (!dmBazaDanych)
        return std::nullopt;
    db::Dataset& t = dmBazaDanych->tblUrzedySkarbowe;
    if (!t.active())
        t.open();
    if (!t.locate(QStringLiteral("NAZWA"), nazwa))
        return std::nullopt;
    return UrzadPrzelewu{t.text(QStringLiteral("NAZWA")), t.text(QStringLiteral("ADRES")),
                         t.text(QStringLiteral("MIASTO"))};
}

// ------------------------------------------------------------ model

TPrzelew::TPrzelew()
    : ZrodloUkladu([](const QString& nazwa) { return resources::layoutResource(nazwa); })
    , FRaport(std::make_unique<TVXTReport>())
    , FDlaKogo(DomyslniAdresaci)
    , FPieczatka{true, false, false, false}
    , FPasery{true, true, true, true}
{
    FTeksty[tWaluta] = QStringLiteral("PLN");
}

TPrzelew::~TPrzelew() = default;

namespace {

// Part indices are clamped, so 7 acts on part 3 and -2 on part 0.
int czesc(int AIndex) { return std::clamp(AIndex, 0, 3); }

// Pads the list with the empty value up to the index, then sets that entry. Setting index 3 on a
// two-item list adds an empty entry 2 before writing 3.
template<class Lista, class T>
void ustawCzesc(Lista& lista, int AIndex, const T& wartosc, const T& pusta)
{
    const int i = czesc(AIndex);
    while (lista.size() <= i)
        lista.append(pusta);
    lista[i] = wartosc;
}

} // namespace

// value() returns an empty string or false for an index past a short list.
QString TPrzelew::DlaKogo(int AIndex) const { return FDlaKogo.value(czesc(AIndex)); }
void TPrzelew::SetDlaKogo(int AIndex, const QString& AValue) { ustawCzesc(FDlaKogo, AIndex, AValue, QString()); }
bool TPrzelew::Pieczatka(int AIndex) const { return FPieczatka.value(czesc(AIndex)); }
void TPrzelew::SetPieczatka(int AIndex, bool AValue) { ustawCzesc(FPieczatka, AIndex, AValue, false); }
bool TPrzelew::Pasery(int AIndex) const { return FPasery.value(czesc(AIndex)); }
void TPrzelew::SetPasery(int AIndex, bool AValue) { ustawCzesc(FPasery, AIndex, AValue, false); }

// Out-of-range indices read as empty here, false for flags and 0 for numbers; the matching setters
// ignore them.
QString TPrzelew::Tekst(int AIndex) const
{
    return AIndex >= 0 && AIndex < static_cast<int>(FTeksty.size()) ? FTeksty[static_cast<size_t>(AIndex)] : QString();
}

void TPrzelew::SetTekst(int AIndex, const QString& AValue)
{
    if (AIndex >= 0 && AIndex < static_cast<int>(FTeksty.size()))
        FTeksty[static_cast<size_t>(AIndex)] = AValue;
}

bool TPrzelew::FlagaOpcji(int AIndex) const
{
    return AIndex >= 0 && AIndex < static_cast<int>(FFlagi.size()) && FFlagi[static_cast<size_t>(AIndex)];
}

void TPrzelew::SetFlagaOpcji(int AIndex, bool AValue)
{
    if (AIndex >= 0 && AIndex < static_cast<int>(FFlagi.size()))
        FFlagi[static_cast<size_t>(AIndex)] = AValue;
}

int TPrzelew::LiczbaOpcji(int AIndex) const
{
    return AIndex >= 0 && AIndex < static_cast<int>(FLiczby.size()) ? FLiczby[static_cast<size_t>(AIndex)] : 0;
}

void TPrzelew::SetLiczbaOpcji(int AIndex, int AValue)
{
    if (AIndex >= 0 && AIndex < static_cast<int>(FLiczby.size()))
        FLiczby[static_cast<size_t>(AIndex)] = AValue;
}

// The kind is stored before loading, so it changes even when loading fails. Every failure is
// rethrown as one message, whether a bad index through at(), a blank layout, a script error or an
// error while refreshing.
void TPrzelew::SetRodzajDruku(TPrzelewRodzajDruku AValue)
{
    FRodzajDruku = AValue;
    try {
        const QByteArray uklad = ZrodloUkladu(UkladyPrzelewu.at(static_cast<size_t>(AValue)));
        if (uklad.trimmed().isEmpty())
            throw report::ReportError(QStringLiteral("empty layout"));
        FRaport->SetScript(QString::fromUtf8(uklad));
        UpdateZawartosc();
    } catch (...) {
        throw report::ReportError(QStringLiteral("Błąd podczas odczytu druku przelewów."));
    }
}

// Refreshes because a blank sheet prints WalutaCzysta instead of Waluta.
void TPrzelew::SetCzystaKartka(bool AValue)
{
    FCzystaKartka = AValue;
    UpdateZawartosc();
}

// Views are indexed by name once per call. Every helper skips names the layout lacks, so a
// one-part layout simply ignores Str2 to Str4. tekst writes only plain memos, never cells, and
// wpisz writes only cells.
void TPrzelew::UpdateZawartosc()
{
    QHash<QString, report::View*> obiekty;
    for (report::View* v : FRaport->Report().allViews())
        obiekty.insert(v->name(), v);
    auto obiekt = [&](const QString& nazwa) { return obiekty.value(nazwa); };
    auto tekst = [&](const QString& nazwa, const QString& wartosc) {
        if (auto* m = dynamic_cast<report::MemoView*>(obiekt(nazwa)); m && !dynamic_cast<TVXTCustomCell*>(m))
            m->text = wartosc;
    };
    auto komorka = [&](const QString& nazwa) { return dynamic_cast<TVXTCustomCell*>(obiekt(nazwa)); };
    auto wpisz = [&](const QString& nazwa, const QString& wartosc) {
        if (TVXTCustomCell* c = komorka(nazwa))
            c->SetAsString(wartosc);
    };
    auto maska = [&](const QString& nazwa, bool stosuj) {
        if (auto* c = dynamic_cast<TVXTCell*>(obiekt(nazwa)))
            c->ValueMaskApply = stosuj;
    };

    // 1. The gap between the parts of a sheet; its band grows or shrinks
    // with it, so the second part moves.
    for (const char* nazwa : {"lblOdstepStr1Str2", "lblOdstepStr3Str4"}) {
        if (report::View* v = obiekt(nazwa)) {
            // Converts millimetres to pixels at 96 DPI, so a 5 mm gap becomes about 18.9 pixels.
            // The band then ends right below the gap view.
            v->height = MarginesOdstep() * 3.77953;
            if (auto* pasmo = dynamic_cast<report::Band*>(v->parent()))
                pasmo->height = v->top + v->height;
        }
    }

    // Each 'r' becomes 'y', so "dd-mm-rrrr" turns into "dd-mm-yyyy".
    const QString formatDaty = QString(FormatDaty()).replace(QLatin1Char('r'), QLatin1Char('y'));
    // A print date of zero or less leaves the date field blank.
    const QString data = DataDruku() > 0 ? formatDateTime(formatDaty, dateTimeFromDayCount(DataDruku())) : QString();
    const QString kwotaSlownie = KwotaSlownie(Kwota());
    const QString kwota = formatFloat(GwiazdkiPrzyKwocie() ? u"**0.00" : u"0.00", Kwota());
    for (int n = 1; n <= 4; ++n) {
        const QString str = QStringLiteral("Str") + QString::number(n);
        auto nazwa = [&](const char* pole) { return QLatin1String(pole) + str; };
        // 2-3.
        tekst(nazwa("lblDlaKogo"), QStringLiteral("Odcinek dla ") + DlaKogo(n - 1));
        tekst(nazwa("lblData"), data);
        // 4.
        wpisz(nazwa("lblWaluta"), CzystaKartka() ? WalutaCzysta() : Waluta());
        // 8. W for a cash payment, P for a transfer.
        wpisz(nazwa("lblZnacznikW"), QString());
        wpisz(nazwa("lblZnacznikP"), QString());
        if (ZadrukWP())
            wpisz(nazwa(Wplata() ? "lblZnacznikW" : "lblZnacznikP"), QStringLiteral("X"));
        // 9.
        wpisz(nazwa("lblNazwaOrganu"), OrganNazwa());
        wpisz(nazwa("lblNazwaOrganuCD"), OrganNazwa2());
        wpisz(nazwa("lblRachunek"), OrganRachunek());
        wpisz(nazwa("lblNazwaZobowiazanego"), ZobowiazanyNazwa());
        wpisz(nazwa("lblNazwaZobowiazanegoCD"), ZobowiazanyNazwa2());
        // 10. The field below the amount: the amount in words for a cash
        // payment, the payer's account for a transfer.
        maska(nazwa("lblSlownie"), !Wplata());
        wpisz(nazwa("lblSlownie"), Wplata() ? kwotaSlownie : ZobowiazanyRachunek());
        // 11.
        wpisz(nazwa("lblNIP"), ZobowiazanyIdentyfikator());
        wpisz(nazwa("lblTypIdentyf"), TypIdentyfikatora());
        wpisz(nazwa("lblSymbol"), SymbolFormularza());
        wpisz(nazwa("lblIdentyfZobowiazania"), IdentyfikacjaZobowiazania());
        wpisz(nazwa("lblOkres"), Okres());
        // 12.
        maska(nazwa("lblKwota"), !GwiazdkiPrzyKwocie());
        wpisz(nazwa("lblKwota"), kwota);
        // 13.
        if (TVXTCustomCell* c = komorka(nazwa("lblOplata")))
            c->SetAsFloat(Oplata());
    }
    // 5 and 6.
    UstawPieczatkiIPasery(*FRaport);
    // 7 and 14: every box cell.
    for (TVXTCustomCell* c : FRaport->AllCells()) {
        if (auto* pole = dynamic_cast<TVXTZUSCustomCell*>(c))
            pole->MarkerColor = Kosteczki() ? report::kColorGray : report::kColorNone;
        // Capitals stay on until the layout is loaded again.
        if (DuzeLitery() && dynamic_cast<TVXTZUSCellString*>(c))
            c->ValueUpperCase = true;
    }
}

// Changes only visibility, so it may be applied to any report with the same view names. With the
// stamp option on, the caption shows and the frame and both cross-out shapes hide; with it off,
// the reverse happens. The three register marks follow Pasery.
void TPrzelew::UstawPieczatkiIPasery(TVXTReport& raport) const
{
    QHash<QString, report::View*> obiekty;
    for (report::View* v : raport.Report().allViews())
        obiekty.insert(v->name(), v);
    auto widoczny = [&](const QString& nazwa, bool pokaz) {
        if (report::View* v = obiekty.value(nazwa)) {
            // Both flags are set so that the preview and the printout agree.
            v->visible = pokaz;
            v->printable = pokaz;
        }
    };
    for (int n = 1; n <= 4; ++n) {
        const QString str = QStringLiteral("Str") + QString::number(n);
        // The stamp field: its caption, or crossed out.
        const bool p = Pieczatka(n - 1);
        widoczny(QStringLiteral("lblPieczatka") + str, p);
        widoczny(QStringLiteral("shpPieczatkaRamka") + str, !p);
        widoczny(QStringLiteral("shpBezPieczatki1") + str, !p);
        widoczny(QStringLiteral("shpBezPieczatki2") + str, !p);
        for (const char* paser : {"lblPaser1", "lblPaser2", "lblPaser3"})
            widoczny(QLatin1String(paser) + str, Pasery(n - 1));
    }
}

// Loads the declaration's data and picks the key prefix from its TypeTag: "pod_" for the taxpayer,
// "mal_" for the spouse and none otherwise. The office lines and micro-account are written only
// when a lookup is given and finds the office; otherwise they are left as they were.
void TPrzelew::WypelnijZDeklaracji(TVXTReport& R, TKreatorDane& dane, const WyszukiwanieUrzedu& urzad)
{
    R.LoadData();
    const QString P = R.TypeTag == tpPodatnik ? QStringLiteral("pod_")
        : R.TypeTag == tpMalzonek             ? QStringLiteral("mal_")
                                              : QString();
    TKreatorDaneNode& g = dane.Globalne();
    auto wart = [&](const QString& nazwa) { return g.GetWartoscAsString(P + nazwa); };

    const QString identyfikator = wart(QStringLiteral("PESEL_NIP"));
    if (urzad) {
        // The office key has no prefix, so both persons share one office.
        if (const auto us = urzad(g.GetWartoscAsString(QStringLiteral("urzad_skarbowy")).trimmed())) {
            // Only the office name goes on the first part, with no second name part.
            const DwieLinie linie = PodzielNazweIAdres(us->nazwa, QString(), us->adres, us->miasto);
            SetTekst(tOrganNazwa, linie.L1);
            SetTekst(tOrganNazwa2, linie.L2);
            // Blanks around the stored number must not cost the form its account.
            SetTekst(tOrganRachunek, MikrorachunekPodatkowy(identyfikator.trimmed()));
        }
    }

    // Builds "street number/flat", for example "Polna 3/12"; the slash appears only when a flat
    // number is present.
    QString ulica = wart(QStringLiteral("ulica")) + QLatin1Char(' ') + wart(QStringLiteral("nrdomu"));
    const QString lokal = wart(QStringLiteral("nrlokalu"));
    if (!lokal.isEmpty())
        ulica += QLatin1Char('/') + lokal;
    const DwieLinie zobowiazany = PodzielNazweIAdres(wart(QStringLiteral("Imie1")), wart(QStringLiteral("Nazwisko")),
                                                     ulica, wart(QStringLiteral("miejscowosc")));
    SetTekst(tZobowiazanyNazwa, zobowiazany.L1);
    SetTekst(tZobowiazanyNazwa2, zobowiazany.L2);

    SetTekst(tZobowiazanyIdentyfikator, identyfikator);
    // "P" when the trimmed identifier has the 11 characters of a PESEL, "N" for anything else.
    SetTekst(tTypIdentyfikatora, identyfikator.trimmed().size() == 11 ? QStringLiteral("P") : QStringLiteral("N"));
    SetTekst(tZobowiazanyRachunek, wart(QStringLiteral("rachunek")));
    // If RokPodatkowyKrotki is 24, the period is "24R  ", with two trailing blanks.
    SetTekst(tOkres, QString::number(RokPodatkowyKrotki) + QStringLiteral("R  "));
    SetTekst(tSymbolFormularza,
             R.Tag >= 0 && R.Tag < LiczbaDeklaracji ? QString(NazwyDeklaracji[static_cast<size_t>(R.Tag)]) : QString());
    const QString pole = PolaKwotyDoZaplaty(R.Tag);
    // The amount comes from the declaration only when its type has a mapped cell and the report
    // contains that cell; otherwise it is 0.
    SetKwota(!pole.isEmpty() && R.CellExists(pole) ? R.GetCell(pole)->AsFloat() : 0);
    UpdateZawartosc();
}

// ------------------------------------------------------------ program-wide model

namespace {

TPrzelew* globalny = nullptr;

// Freed with the application, while the drawing classes are still there.
void zwolnijGlobalny()
{
    delete globalny;
    globalny = nullptr;
}

} // namespace

// Created on first call. The cleanup is registered only when an application object exists;
// otherwise the instance lives until the process ends.
TPrzelew& PrzelewGlobalny()
{
    if (!globalny) {
        globalny = new TPrzelew;
        if (QCoreApplication::instance())
            qAddPostRoutine(zwolnijGlobalny);
    }
    return *globalny;
}

} // namespace davevo
