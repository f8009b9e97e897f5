/*
 * Writes postal addresses from a form's cells. DodajAdres opens the wrapper, tests the country
 * cell with CzyPolska and then writes either AdresPol (through DodajAdresPolski) or AdresZagr.
 * Both branches read the eight value cells through Pisarz by their index in AdresGrupy::komorki,
 * with the options' suffix appended to every cell name, so one member can serve repeated places.
 * AdresZeznania builds such a member from the returns' cell naming.
 */
#include "edeclaration/grupa_adresowa.h"

#include "data/weryfikacja.h"
#include "edeclaration/edeklaracja.h"

namespace davevo {

bool CzyPolska(const QString& kraj, bool przycinany)
{
    QString t = przycinany ? TEDeklaracja::Przytnij(kraj) : kraj;
    // Only a to z are raised, by shifting the code point, so "polska" matches; any other character
    // is left as it is.
    for (QChar& c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return t == QLatin1String("POLSKA");
}

QString KodPocztowyPolski(const QString& kod)
{
    const QString kodXML = TEDeklaracja::KodPocztowyXML(kod);
    // When KodPocztowyXML hands the code back unchanged, the typed text is cut to eight characters
    // instead. Any other result is taken as the schema's form.
    return kodXML == kod ? TEDeklaracja::PrzytnijTekst(kod, 8) : kodXML;
}

namespace {

// Reads the member's cells and writes its elements with the prefix p.
struct Pisarz {
    // The members are references taken from the calling function's arguments, so a Pisarz is used
    // only inside that call.
    const ReportSource& r;
    const AdresGrupy& a;
    const QString& p;
    const QString& przyrostek;

    // Index i follows komorki: 0 province, 3 street, 4 house number, 6 town, 7 postal code. The
    // suffix goes after the whole cell name.
    QString komorka(int i) const { return r.AsString(a.komorki[size_t(i)] + przyrostek); }
    void tekst(xml::Element e, const char* nazwa, int i, int maks) const
    {
        DodajWezelTekst(e, p + QLatin1String(nazwa), TEDeklaracja::PrzytnijTekst(komorka(i), maks));
    }
    void jesliJest(xml::Element e, const char* nazwa, int i, int maks) const
    {
        // The emptiness test is on the raw cell text, so a cell holding only blanks still writes
        // its element.
        const QString t = komorka(i);
        if (!t.isEmpty())
            DodajWezelTekst(e, p + QLatin1String(nazwa), TEDeklaracja::PrzytnijTekst(t, maks));
    }
};

} // namespace

xml::Element DodajAdresPolski(xml::Element rodzic, const ReportSource& r, const AdresGrupy& a, const QString& p,
                              const QString& przyrostek)
{
    const Pisarz w{r, a, p, przyrostek};
    xml::Element pol = DodajWezel(rodzic, p + QStringLiteral("AdresPol"));
    DodajWezelTekst(pol, p + QStringLiteral("KodKraju"), QStringLiteral("PL"));
    w.tekst(pol, "Wojewodztwo", 0, 36);
    w.tekst(pol, "Powiat", 1, 36);
    w.tekst(pol, "Gmina", 2, 36);
    w.jesliJest(pol, "Ulica", 3, 65);
    // With nrDomuZawsze the element is written even for an empty cell.
    if (a.nrDomuZawsze)
        w.tekst(pol, "NrDomu", 4, 9);
    else
        w.jesliJest(pol, "NrDomu", 4, 9);
    w.jesliJest(pol, "NrLokalu", 5, 10);
    w.tekst(pol, "Miejscowosc", 6, 56);
    // The Polish branch always writes a postal code, shaped by KodPocztowyPolski.
    DodajWezelTekst(pol, p + QStringLiteral("KodPocztowy"), KodPocztowyPolski(w.komorka(7)));
    return pol;
}

xml::Element DodajAdres(xml::Element rodzic, const ReportSource& r, const AdresGrupy& a, const OpcjeAdresu& o)
{
    // A member's own prefix wins for the address elements, but the wrapper always takes the form's
    // prefix.
    const QString p = a.prefiks.isEmpty() ? o.prefiksFormularza : a.prefiks;
    xml::Element opakowanie = DodajWezel(rodzic, o.prefiksFormularza + a.opakowanie, o.nowy);
    if (!a.rodzajAdresu.isEmpty())
        UstawAtrybut(opakowanie, QStringLiteral("rodzajAdresu"), a.rodzajAdresu);
    const QString kraj = r.AsString(a.kraj + o.przyrostek);
    // An empty country cell is not "POLSKA", so it takes the foreign branch.
    if (CzyPolska(kraj, o.krajPrzycinany)) {
        DodajAdresPolski(opakowanie, r, a, p, o.przyrostek);
    } else {
        const Pisarz w{r, a, p, o.przyrostek};
        xml::Element zagr = DodajWezel(opakowanie, p + QStringLiteral("AdresZagr"));
        DodajWezelTekst(zagr, p + QStringLiteral("KodKraju"), SkrotKraju(kraj));
        // Foreign order: postal code (when the member carries one), town, street, house, flat.
        // Only the town is written when empty.
        if (a.kodPocztowyZagr)
            w.jesliJest(zagr, "KodPocztowy", 7, 8);
        w.tekst(zagr, "Miejscowosc", 6, 56);
        w.jesliJest(zagr, "Ulica", 3, 65);
        w.jesliJest(zagr, "NrDomu", 4, 9);
        w.jesliJest(zagr, "NrLokalu", 5, 10);
    }
    return opakowanie;
}

AdresGrupy AdresZeznania(const QString& rdzen, const QString& przyrostek)
{
    // The initializers follow the field order: wrapper, kind, an empty prefix (the form's own),
    // the house number only when given, then the country cell. kodPocztowyZagr keeps its default
    // true.
    AdresGrupy a{QStringLiteral("AdresZamieszkania"), QStringLiteral("RAD"), QString(), false,
                 rdzen + QStringLiteral("kraj") + przyrostek, {}};
    const char* pozycje[] = {"wojew", "powiat", "gmina", "ulica", "dom", "lokal", "miasto", "kod_poczt"};
    // pozycje matches komorki entry for entry. For example, ("kom_pit37_", "_podatnik") gives
    // "kom_pit37_dom_podatnik" at index 4.
    for (size_t i = 0; i < a.komorki.size(); ++i)
        a.komorki[i] = rdzen + QLatin1String(pozycje[i]) + przyrostek;
    return a;
}

} // namespace davevo
