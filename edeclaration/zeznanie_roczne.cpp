/*
 * Builds the parts the annual-return writers share on top of TEDeklaracja: header values, persons
 * and addresses under Podmiot1 and Podmiot2, runs of amounts, months and attachment counts, the
 * bank, contact and 1.5% blocks, and the closing elements. Each helper reads cells named by the
 * form's stem plus an item, and for persons a suffix, and appends elements under the node it is
 * given, so the order of calls is the order of elements in the document. NaglowekZeznania sets
 * czyKorekta, which BlokOPP reads later. Zapisz hands the collected cell values to
 * ZapiszEDeklaracje.
 */
#include "edeclaration/zeznanie_roczne.h"

#include "data/deklaracja.h"
#include "data/weryfikacja.h"
#include "edeclaration/zapis_edeklaracji.h"

#include <algorithm>

namespace davevo {

void TZeznanieRoczne::StaleZeznania(const char* kod, const char* kodSystemowy, const char* wariant,
                                    const char* podatek, const char* wersja)
{
    FXMLRootName = QStringLiteral("Deklaracja");
    FXMLKodFormularza = QString::fromLatin1(kod);
    FXMLKodSystemowy = QString::fromLatin1(kodSystemowy);
    FXMLWariantFormularza = QString::fromLatin1(wariant);
    FXMLKodPodatku = QString::fromLatin1(podatek);
    FXMLRodzajZobowiazania = QStringLiteral("Z");
    FXMLWersjaSchemy = QString::fromLatin1(wersja);
}

// Year, first name and surname go in as the cells hold them, neither trimmed nor cut, so a space
// in a name reaches the file name unchanged.
QString TZeznanieRoczne::NazwaPlikuZeznania(const QString& rdzen, const char* prefiks)
{
    return QLatin1String(prefiks) + QStringLiteral("_ZA_") + QString::number(I(rdzen + QStringLiteral("rok"))) +
           QLatin1Char('_') + S(rdzen + QStringLiteral("imie_podatnik")) + QLatin1Char('_') +
           S(rdzen + QStringLiteral("nazwisko_podatnik"));
}

xml::Element TZeznanieRoczne::PodmiotPodatnika()
{
    xml::Element p1 = DodajWezel(FRootNode, QStringLiteral("Podmiot1"));
    UstawAtrybut(p1, QStringLiteral("rola"), QStringLiteral("Podatnik"));
    return p1;
}

void TZeznanieRoczne::Malzonek(const Osoba& o, const QString& pozDaty)
{
    if (S(o.komorka("NIP_PESEL")).isEmpty() || S(o.komorka("imie")).isEmpty() || S(o.komorka("nazwisko")).isEmpty())
        return;
    xml::Element p2 = DodajWezel(FRootNode, QStringLiteral("Podmiot2"));
    UstawAtrybut(p2, QStringLiteral("rola"), QStringLiteral("Małżonek"));
    OsobaFizyczna(p2, o, QString(), pozDaty);
    // The box is read by the form's stem alone, without the spouse's suffix, so it is one box of
    // the whole return rather than a cell of the spouse.
    if (!B(o.rdzen + QStringLiteral("sposob_3")))
        AdresZamieszkania(p2, o);
}

void TZeznanieRoczne::Zakonczenie(bool oswiadczenie)
{
    // Elements are appended to the root in call order, so this runs after the detailed positions
    // and keeps Oswiadczenie, Pouczenia and Zalaczniki in that sequence.
    if (oswiadczenie)
        DodajWezelTekst(FRootNode, QStringLiteral("Oswiadczenie"), QStringLiteral("1"));
    DodajWezelTekst(FRootNode, QStringLiteral("Pouczenia"), QStringLiteral("1"));
    ZalacznikiRaportu();
}

void TZeznanieRoczne::ZakonczenieZalacznikamiNajpierw()
{
    ZalacznikiRaportu();
    DodajWezelTekst(FRootNode, QStringLiteral("Pouczenia"), QStringLiteral("1"));
}

void TZeznanieRoczne::ZalacznikiRaportu()
{
    xml::Element zalaczniki = DodajWezel(FRootNode, QStringLiteral("Zalaczniki"));
    // With no attachments the Zalaczniki element stays empty rather than being left out.
    if (AktywnaDeklaracja->AnnexCount() > 0)
        DodajZalaczniki(zalaczniki, AktywnaDeklaracja);
}

void TZeznanieRoczne::ZapiszZeznanie(const QString& rdzen, const char* komorkaKwoty, bool czyMalzonek, double kwotaAut,
                                     const QString& nazwa)
{
    // The identifier is passed as the cell holds it, dashes included, unlike ZapiszZeznaniePoNIP,
    // which strips them.
    Zapisz(rdzen, S(rdzen + QStringLiteral("NIP_PESEL_podatnik")),
           nazwa.isEmpty() ? AktywnaDeklaracja->ReportName() : nazwa, czyMalzonek, komorkaKwoty, kwotaAut);
}

void TZeznanieRoczne::ZapiszZeznaniePoNIP(const QString& rdzen, const char* komorkaKwoty)
{
    // The spouse flag comes from the report's type tag rather than a parameter, and the automatic
    // amount is passed as 0.
    Zapisz(rdzen, UsunMyslniki(S(rdzen + QStringLiteral("NIP_podatnik"))), AktywnaDeklaracja->ReportName(),
           AktywnaDeklaracja->TypeTag() == tpMalzonek, komorkaKwoty, 0);
}

void TZeznanieRoczne::Zapisz(const QString& rdzen, const QString& identyfikator, const QString& nazwa, bool czyMalzonek,
                             const char* komorkaKwoty, double kwotaAut)
{
    const auto s = [&](const char* k) { return S(rdzen + QLatin1String(k)); };
    // The employer's name and tax number are always passed empty here; of the text cells only the
    // KRS number is trimmed.
    ZapiszEDeklaracje(*this, s("imie_podatnik"), s("nazwisko_podatnik"), D(rdzen + QStringLiteral("data_ur_podatnik")),
                      identyfikator, s("urzad"), nazwa, czyMalzonek, Przytnij(s("krs")),
                      F(rdzen + QLatin1String(komorkaKwoty)), kwotaAut, QString(), QString());
}

void TZeznanieRoczne::NaglowekZeznania(const QString& rdzen, const QString& pozCelu)
{
    // Only the cel_2 box makes a correction; any other state writes 1. BlokOPP reads czyKorekta,
    // so this must run before it, or the block sees the value left by an earlier call.
    czyKorekta = B(rdzen + QStringLiteral("cel_2"));
    xml::Element cel = DodajWezelTekst(Naglowek, QStringLiteral("CelZlozenia"),
                                       czyKorekta ? QStringLiteral("2") : QStringLiteral("1"));
    UstawAtrybut(cel, QStringLiteral("poz"), pozCelu);
    DodajWezelLiczba(Naglowek, QStringLiteral("Rok"), I(rdzen + QStringLiteral("rok")));
    DodajWezelTekst(Naglowek, QStringLiteral("KodUrzedu"), KodUrzeduSkarbowego(S(rdzen + QStringLiteral("urzad"))));
}

void TZeznanieRoczne::OsobaFizyczna(xml::Element podmiot, const Osoba& o, const QString& prefiks,
                                    const QString& pozDaty)
{
    const QString id = S(o.komorka("NIP_PESEL"));
    // The trimmed length decides the kind, but the PESEL is written untrimmed. Any other length is
    // taken as a NIP, so 111-222-33-44 (13 characters) is written as 1112223344.
    if (Przytnij(id).size() == 11)
        OsobaZNumerem(podmiot, o, prefiks, QStringLiteral("PESEL"), id, pozDaty);
    else
        OsobaZNumerem(podmiot, o, prefiks, QStringLiteral("NIP"), UsunMyslniki(id), pozDaty);
}

void TZeznanieRoczne::OsobaPoNIP(xml::Element podmiot, const QString& rdzen, const char* komorkaNIP,
                                 const QString& prefiks, const QString& pozDaty)
{
    // The person is the taxpayer of the stem with the suffix _podatnik. Names and birth date
    // therefore come from the taxpayer's cells, while the number comes from komorkaNIP.
    OsobaZNumerem(podmiot, {rdzen, QStringLiteral("_podatnik")}, prefiks, QStringLiteral("NIP"),
                  UsunMyslniki(S(rdzen + QLatin1String(komorkaNIP))), pozDaty);
}

void TZeznanieRoczne::OsobaZNumerem(xml::Element podmiot, const Osoba& o, const QString& prefiks,
                                    const QString& identyfikator, const QString& numer, const QString& pozDaty)
{
    xml::Element osoba = DodajWezel(podmiot, QStringLiteral("OsobaFizyczna"));
    // Children are appended in this order: identifier, first name cut to 30, surname cut to 40,
    // birth date.
    DodajWezelTekst(osoba, prefiks + identyfikator, numer);
    DodajWezelTekst(osoba, prefiks + QStringLiteral("ImiePierwsze"), PrzytnijTekst(S(o.komorka("imie")), 30));
    DodajWezelTekst(osoba, prefiks + QStringLiteral("Nazwisko"), PrzytnijTekst(S(o.komorka("nazwisko")), 40));
    xml::Element data = DodajWezelTekst(osoba, prefiks + QStringLiteral("DataUrodzenia"), DataXML(D(o.komorka("data_ur"))));
    if (!pozDaty.isEmpty())
        UstawAtrybut(data, QStringLiteral("poz"), pozDaty);
}

void TZeznanieRoczne::AdresZamieszkania(xml::Element podmiot, const Osoba& o)
{
    DodajAdres(podmiot, *AktywnaDeklaracja, AdresZeznania(o.rdzen, o.przyrostek));
}

void TZeznanieRoczne::RachunekBankowy(xml::Element p, const QString& rdzen, const std::array<const char*, 4>& poz,
                                      bool walutaWielkimi)
{
    const QString iban = S(rdzen + QStringLiteral("iban"));
    // A blank or all-space account number writes nothing at all, not even the currency.
    if (Przytnij(iban).isEmpty())
        return;
    const QString krajBank = Przytnij(S(rdzen + QStringLiteral("krajbank")));
    // Upper-casing makes the test case-blind, so "polska" counts as home. An empty country also
    // leaves out the country code and bank identifier, as for home.
    if (!krajBank.isEmpty() && krajBank.toUpper() != QLatin1String("POLSKA")) {
        DodajWezelTekst(p, QString::fromLatin1(poz[0]), SkrotKraju(krajBank));
        DodajWezelTekst(p, QString::fromLatin1(poz[1]), PrzytnijTekst(S(rdzen + QStringLiteral("swift")), 11).toUpper());
    }
    const QString waluta = S(rdzen + QStringLiteral("bank_waluta"));
    if (!Przytnij(waluta).isEmpty())
        DodajWezelTekst(p, QString::fromLatin1(poz[2]), PrzytnijTekst(walutaWielkimi ? waluta.toUpper() : waluta, 3));
    DodajWezelTekst(p, QString::fromLatin1(poz[3]), PrzytnijTekst(NormalizujIBAN(iban), 40));
}

void TZeznanieRoczne::Kwoty(xml::Element p, const QString& rdzen, std::span<const Kwota> tabela)
{
    for (const Kwota& k : tabela)
        DodajWezelKwota(p, QString::fromLatin1(k.poz), F(rdzen + QLatin1String(k.komorka)), k.miejsca);
}

void TZeznanieRoczne::Miesiace(xml::Element p, int pierwsza, const QString& komorka)
{
    // The cell name is komorka with its %1 filled by the month. With pierwsza 50, month 1 lands at
    // 50 and month 12 at 61.
    for (int m = 1; m <= 12; ++m)
        DodajWezelKwota(p, Poz(pierwsza + m - 1), F(komorka.arg(m)), 0);
}

void TZeznanieRoczne::Zaliczki30g(xml::Element p, const QString& rdzen, const QString& osoba, int pierwsza)
{
    static const char* const Serie[] = {"nalezne_zaliczki_", "nalezny_podatek_", "zaplacony_podatek_",
                                        "zaplacona_zaliczka_"};
    const auto pisz = [&](int poz, int k, const QString& m) {
        DodajWezelKwota(p, Poz(poz), F(rdzen + QLatin1String(Serie[k]) + osoba + QLatin1Char('_') + m), 0);
    };
    // With pierwsza 10, months 1 to 6 of the four runs take 10 to 33, months 7 to 12 of run 0 take
    // 34 to 39 with its total at 40, and run 3 ends with its total at 61: 52 positions without
    // gaps. Months are the outer loop, so elements are appended month by month across the runs
    // with the totals last, not in position order.
    for (int m = 1; m <= 12; ++m)
        for (int k = 0; k < 4; ++k)
            pisz(m <= 6 ? pierwsza + m - 1 + 6 * k : pierwsza + 17 + m + 7 * k, k, QString::number(m));
    for (int k = 0; k < 4; ++k)
        pisz(pierwsza + 30 + 7 * k, k, QStringLiteral("razem"));
}

void TZeznanieRoczne::Korekta(xml::Element p, const QString& rdzen, const QString& poz)
{
    if (B(rdzen + QStringLiteral("korekta_1")))
        DodajWezelTekst(p, poz, QStringLiteral("1"));
    if (B(rdzen + QStringLiteral("korekta_2")))
        DodajWezelTekst(p, poz, QStringLiteral("2"));
}

void TZeznanieRoczne::SposobOpodatkowania(xml::Element p, const QString& rdzen, const QString& poz)
{
    for (int i = 1; i <= 4; ++i)
        if (B(rdzen + QStringLiteral("sposob_") + QString::number(i)))
            DodajWezelTekst(p, poz, QString::number(i));
}

int TZeznanieRoczne::OsobyZZalacznikiem(int rodzaj) const
{
    // Flags rather than counters, so several copies for one person count once. Attachments of the
    // kind whose type tag is neither taxpayer nor spouse are ignored. Two taxpayer copies and one
    // spouse copy give 2.
    bool podatnik = false;
    bool malzonek = false;
    for (int i = 0; i < AktywnaDeklaracja->AnnexCount(); ++i) {
        const ReportSource* z = AktywnaDeklaracja->Annex(i);
        if (z->Tag() != rodzaj)
            continue;
        podatnik = podatnik || z->TypeTag() == tpPodatnik;
        malzonek = malzonek || z->TypeTag() == tpMalzonek;
    }
    return int(podatnik) + int(malzonek);
}

void TZeznanieRoczne::LiczbyZalacznikow(xml::Element p, const QString& rdzen, std::span<const PozycjaZalacznika> tabela)
{
    for (const PozycjaZalacznika& z : tabela) {
        const int komorka = I(rdzen + QLatin1String(z.komorka));
        // The count cell gates every kind: with a cell of 0 or below, the position is skipped even
        // when an attachment exists.
        if (komorka <= 0)
            continue;
        // For Komorka with a cell of 5 and maks 3 the value is 3. For Osoby the cell only gates
        // and the count comes from the attachments; when none are found, nothing is written.
        int ile = z.ile == Ile::Jeden ? 1 : z.ile == Ile::Komorka ? komorka : OsobyZZalacznikiem(z.rodzaj);
        if (z.maks > 0)
            ile = std::min(ile, z.maks);
        if (ile > 0)
            DodajWezelLiczba(p, QString::fromLatin1(z.poz), ile);
    }
}

void TZeznanieRoczne::Kontakt(xml::Element p, const QString& rdzen, const char* pozTelefonu, const char* pozMaila)
{
    const QString telefon = S(rdzen + QStringLiteral("telefon"));
    // Blankness is tested on the trimmed text, but the untrimmed text is cut, so leading spaces
    // use up part of the 16 characters.
    if (!Przytnij(telefon).isEmpty())
        DodajWezelTekst(p, QString::fromLatin1(pozTelefonu), PrzytnijTekst(telefon, 16));
    const QString mail = S(rdzen + QStringLiteral("mail"));
    if (!Przytnij(mail).isEmpty())
        DodajWezelTekst(p, QString::fromLatin1(pozMaila), PrzytnijTekst(mail, 60));
}

bool TZeznanieRoczne::NumerKRS(const QString& krs)
{
    const QString t = Przytnij(krs);
    // A cell of " 0000012345 " trims to ten digits and passes; nine digits, eleven digits or all
    // zeros fail.
    if (t.size() != 10 || t == QLatin1String("0000000000"))
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void TZeznanieRoczne::BlokOPP(xml::Element p, const QString& rdzen, const char* kwota, const char* cel,
                              const QString& zgoda, const std::array<const char*, 4>& poz)
{
    const QString krs = S(rdzen + QStringLiteral("krs"));
    // A correction, an amount of 0 or below, or a number that fails NumerKRS leaves the whole
    // block out.
    if (czyKorekta || F(rdzen + QLatin1String(kwota)) <= 0 || !NumerKRS(krs))
        return;
    DodajWezelTekst(p, QString::fromLatin1(poz[0]), PrzytnijTekst(krs, 10));
    DodajWezelKwota(p, QString::fromLatin1(poz[1]), F(rdzen + QLatin1String(kwota)), 1);
    const QString tekst = S(rdzen + QLatin1String(cel));
    if (!Przytnij(tekst).isEmpty())
        DodajWezelTekst(p, QString::fromLatin1(poz[2]), PrzytnijTekst(tekst, 240));
    // The consent box is looked up by the full cell name given, without the stem.
    if (B(zgoda))
        DodajWezelTekst(p, QString::fromLatin1(poz[3]), QStringLiteral("1"));
}

} // namespace davevo
