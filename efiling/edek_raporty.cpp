/*
 * Writes four CSV reports, one line per ticked row the filter shows. Report 1 needs only table
 * columns. Reports 2 and 3 restore the main form from DANE and read its amounts through a per-form
 * table of cell names that covers six returns. Report 4 restores the whole declaration to list the
 * children of its PIT/O attachments. Each field is quoted when needed. Lines end in CRLF and are
 * encoded as ANSI for report 4, or narrowed to Windows-1250 and then written as UTF-8 for the
 * others. ZapiszRaport counts the ticks, recreates the file, writes the header and walks the rows
 * through PrzejdzZaznaczone, driving the window's progress as it goes.
 */
#include "efiling/edek_raporty.h"

#include "data/komunikat.h"
#include "data/procedury_wspolne.h"
#include "edeclaration/vxt_report_source.h"
#include "efiling/edek_masowe.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/text/code_page.h"
#include "platform/text/date_text.h"
#include "platform/text/number_text.h"

#include <QFile>

#include <stdexcept>

namespace davevo {

namespace {

// Reads a column's text by its Latin-1 name.
QString tekst(const db::Dataset& t, const char* kolumna) { return t.text(QString::fromLatin1(kolumna)); }

// Where the amounts of each of the six returns stand. Several cells in one
// entry are added; an empty entry writes nothing, "0" writes zero.
struct KomorkiFormularza {
    // Compared exactly with the row's DEKL_GL; the first matching entry wins.
    QString formularz;
    QStringList przychod;        // income (report 3's RAZEM)
    QString przychodMalzonka;    // added to the income in report 2
    // A list holding only Zero writes "0" without reading any cell, as for PIT-38's overpayment.
    QStringList doZaplaty, nadplata, roznica, zwrot;
    // Empty for forms without a PIT/O field, whose column then stays empty.
    QString pitO;                // "tak" when above 0
    QString procent, krs, cel, urzad;
};

// Marker compared by value in suma, so it must never be used as a real cell name.
const QString Zero = QStringLiteral("0");

// Built once, on the first call, and shared by every later report.
const std::vector<KomorkiFormularza>& Komorki()
{
    static const std::vector<KomorkiFormularza> k = {
        {"PIT-37", {"kom_pit37_razem_przy_podatnik"}, "kom_pit37_razem_przy_malzonek", {"kom_pit37_do_zaplaty"},
         {"kom_pit37_nadplata"}, {"kom_pit37_przyslugujaca_kwota_roznicy"}, {"kom_pit37_laczna_kwota_zwrotu"},
         "kom_pit37_zal_pitO", "kom_pit37_kwta_1_procent", "kom_pit37_krs", "kom_pit37_cel", "kom_pit37_urzad"},
        {"PIT-36", {"kom_pit36_doch_1_suma_przychod"}, "kom_pit36_doch_2_suma_przychod", {"kom_pit36_kwota_do_zaplaty"},
         {"kom_pit36_nadplata"}, {"kom_pit36_przyslugujaca_kwota_roznicy"}, {"kom_pit36_nadplata_zwrot"},
         "kom_pit36_zal_pitO", "kom_pit36_jeden_procent", "kom_pit36_krs", "kom_pit36_cel", "kom_pit36_urzad"},
        {"PIT-36L", {"kom_pit36L_dzialanosc_przy", "kom_pit36L_doch_przych_rolna"}, {}, {"kom_pit36L_kwota_do_zaplaty"},
         {"kom_pit36L_nadplata"}, {Zero}, {Zero}, {}, "kom_pit36L_jeden_procent", "kom_pit36L_krs", "kom_pit36L_cel",
         "kom_pit36L_urzad"},
        {"PIT-38", {"kom_pit38_przy_razem"}, {}, {"kom_pit38_do_zaplaty"}, {Zero}, {Zero}, {Zero}, {},
         "kom_pit38_jeden_procent", "kom_pit38_krs", "kom_pit38_cel", "kom_pit38_urzad"},
        {"PIT-39", {"kom_pit39_przychod"}, {}, {"kom_pit39_kwota_do_zaplaty"}, {Zero}, {Zero}, {Zero}, {},
         "kom_pit39_jeden_procent", "kom_pit39_krs", "kom_pit39_cel_szczegolowy", "kom_pit39_urzad"},
        {"PIT-28", {"kom_pit28_przychod_razem_razem", "kom_pit28_przychod_razem_razem_art17"}, {},
         {"kom_pit28_kwota_do_zaplaty"}, {"kom_pit28_kwota_nadplaty"}, {Zero}, {Zero}, "kom_pit28_zal_pitO",
         "kom_pit28_kwota_1procent", "kom_pit28_krs", "kom_pit28_cel_szczegolowy", "kom_pit28_urzad"},
    };
    return k;
}

const KomorkiFormularza* KomorkiDla(const QString& deklaracja)
{
    for (const KomorkiFormularza& k : Komorki())
        if (k.formularz == deklaracja)
            return &k;
    // Forms outside the six get no entry, and ZapiszRaport writes no line for them in reports 2
    // and 3.
    return nullptr;
}

double wartosc(const TVXTReport& r, const QString& komorka) { return r.GetCell(komorka)->AsFloat(); }

// The cells' values added and written in the shortest general form; "0"
// stands for zero itself.
QString suma(const TVXTReport& r, const QStringList& komorki)
{
    // The cells are read as floats and added: PIT-36L's income is kom_pit36L_dzialanosc_przy plus
    // kom_pit36L_doch_przych_rolna, so 1200.5 and 300 give 1500.5.
    double s = 0;
    for (const QString& k : komorki)
        if (k != Zero)
            s += wartosc(r, k);
    return formatGeneral(s);
}

// A day count of 0 stands for no date and gives an empty field; any other count becomes
// yyyy-MM-dd.
QString data(double dni) { return dni == 0 ? QString() : dateFromDayCount(dni).toString(QStringLiteral("yyyy-MM-dd")); }

// The nine amount columns shared by reports 2 and 3 (from "to pay" to "purpose").
QStringList kwoty(const TVXTReport& r, const KomorkiFormularza& k)
{
    // Eight values in header order. PIT-O is "tak" only when its cell's integer is above 0,
    // otherwise empty, as it is for forms without the field.
    return {suma(r, k.doZaplaty), suma(r, k.nadplata), suma(r, k.roznica), suma(r, k.zwrot),
            !k.pitO.isEmpty() && r.GetCell(k.pitO)->AsInteger() > 0 ? QStringLiteral("tak") : QString(),
            suma(r, {k.procent}), r.GetCell(k.krs)->AsString(), r.GetCell(k.cel)->AsString()};
}

QStringList osoba(const db::Dataset& t)
{
    // The four person columns in the order both headers and report 4's prefix use.
    return {tekst(t, "NAZWISKO"), tekst(t, "IMIE1"), tekst(t, "DATA_UR"), tekst(t, "PESEL_NIP")};
}

QString status(const db::Dataset& t) { return StatusRaportu(tekst(t, "NR_REF_UPO"), tekst(t, "KOD_BLEDU")); }

QStringList wiersz2(const db::Dataset& t, const TVXTReport& r, const KomorkiFormularza& k)
{
    // Report 2's income includes the spouse's where the form has one: for PIT-37 it adds
    // kom_pit37_razem_przy_malzonek to the taxpayer's sum.
    QStringList przychod = k.przychod;
    if (!k.przychodMalzonka.isEmpty())
        przychod << k.przychodMalzonka;
    return QStringList{tekst(t, "DEKL_GL")} + osoba(t) + QStringList{suma(r, przychod)} + kwoty(r, k);
}

QStringList wiersz3(const db::Dataset& t, const TVXTReport& r, const KomorkiFormularza& k)
{
    const bool pit37 = k.formularz == QLatin1String("PIT-37");
    const bool pit36 = k.formularz == QLatin1String("PIT-36");
    QString sposob;
    // Later boxes overwrite earlier ones, so with boxes 2 and 3 ticked the field is "3". Other
    // forms leave it empty.
    if (pit37)
        for (int i = 1; i <= 4; ++i)
            if (r.GetCell(QStringLiteral("kom_pit37_sposob_%1").arg(i))->AsBoolean())
                sposob = QString::number(i);
    QString zwolnienie;
    // PIT-37 reads one cell and PIT-36 adds its four exempt-income cells; any other form gets an
    // empty field.
    if (pit37)
        zwolnienie = suma(r, {"kom_pit37_razem_podatnik"});
    else if (pit36)
        zwolnienie = suma(r, {"kom_pit36_zwolnione_praca", "kom_pit36_zwolnione_zlecenie", "kom_pit36_zwolnione_praktyki",
                              "kom_pit36_zwolnione_macierzynski"});
    QString malzonek, razemM, zwolnienieM;
    // The two forms spell the spouse suffix differently: kom_pit37_nazwisko_malzonek versus
    // kom_pit36_nazwisko_malz.
    const QString p = pit37 ? QStringLiteral("kom_pit37_") : QStringLiteral("kom_pit36_");
    const QString m = pit37 ? QStringLiteral("malzonek") : QStringLiteral("malz");
    // The spouse is described only when the spouse's identifier cell is filled, as "surname
    // first-name date (identifier)".
    if ((pit37 || pit36) && !r.GetCell(p + "NIP_PESEL_" + m)->AsString().isEmpty())
        malzonek = r.GetCell(p + "nazwisko_" + m)->AsString() + QLatin1Char(' ') + r.GetCell(p + "imie_" + m)->AsString() +
                   QLatin1Char(' ') + data(r.GetCell(p + "data_ur_" + m)->AsDate()) + QStringLiteral(" (") +
                   r.GetCell(p + "NIP_PESEL_" + m)->AsString() + QLatin1Char(')');
    if (pit37) {
        razemM = suma(r, {"kom_pit37_razem_przy_malzonek"});
        zwolnienieM = suma(r, {"kom_pit37_razem_malzonek"});
    } else if (pit36) {
        razemM = suma(r, {"kom_pit36_doch_2_suma_przychod"});
        zwolnienieM = suma(r, {"kom_pit36_zwolnione_praca_malz", "kom_pit36_zwolnione_zlecenie_malz",
                               "kom_pit36_zwolnione_praktyki_malz", "kom_pit36_zwolnione_macierzynski_malz"});
    }
    // Twenty-five fields in the order of header 3. Here RAZEM is the taxpayer's income without the
    // spouse's, which goes in the last but one field. The IBAN is read only for PIT-37.
    return QStringList{tekst(t, "DEKL_GL"), t.asInt(QStringLiteral("CZY_KOREKTA")) == 1 ? QStringLiteral("tak") : QString()} +
           osoba(t) + QStringList{tekst(t, "DATA_WYS"), status(t), sposob, suma(r, k.przychod), zwolnienie} + kwoty(r, k) +
           QStringList{r.GetCell(k.urzad)->AsString(), pit37 ? r.GetCell("kom_pit37_iban")->AsString() : QString(),
                       tekst(t, "NR_REF"), malzonek, razemM, zwolnienieM};
}

// The children of every PIT/O attachment, one line each.
void ZapiszDzieciWiersza(QFile& plik, const db::Dataset& t, const TVXTReport& r, const QStringList& prefiks)
{
    // Every PIT/O attachment of the row contributes lines, not only the first one.
    for (int i = 0; i < r.AnnexList().Count(); ++i) {
        const TVXTReport& z = *r.AnnexList().GetAnnex(i);
        if (WartoscAtrybutu(z.Script(), QStringLiteral("ReportName")) != QLatin1String("PIT/O"))
            continue;
        // The form has as many child rows as its layout holds (at most eight).
        for (int k = 1; k <= 8 && z.CellExists(QStringLiteral("kom_pitO_pesel_dziecko%1").arg(k)); ++k) {
            // Builds a child cell's name by appending the slot number, e.g.
            // kom_pitO_imie_dziecko3.
            const auto c = [&](const char* nazwa) { return z.GetCell(QString::fromLatin1(nazwa) + QString::number(k)); };
            const QString pesel = c("kom_pitO_pesel_dziecko")->AsString();
            const QString nazwisko = c("kom_pitO_nazwisko_dziecko")->AsString();
            // A slot is skipped only when both PESEL and surname are empty; a slot with either one
            // is written.
            if (pesel.isEmpty() && nazwisko.isEmpty())
                continue;
            // An empty month count is written as "0".
            const QString miesiace = c("kom_pitO_liczba_miesiecy_podatnik")->AsString();
            // Each line repeats the person and sending date, leaves the "DANE DZIECI:" column
            // empty, then gives the child's fields.
            plik.write(LiniaRaportu(4, prefiks + QStringList{QString(), nazwisko, c("kom_pitO_imie_dziecko")->AsString(),
                                                             data(c("kom_pitO_data_ur_dziecko")->AsDate()), pesel,
                                                             miesiace.isEmpty() ? QStringLiteral("0") : miesiace}));
        }
    }
    Q_UNUSED(t);
}

const QStringList& Naglowki()
{
    // Indexed by report number minus one; only header 3 ends with a semicolon.
    static const QStringList n = {
        "DEKLARACJA;NAZWISKO;IMIĘ;DATA URODZENIA;PESEL/NIP;DATA WYSYŁKI;UPO",
        "DEKLARACJA;NAZWISKO;IMIĘ;DATA URODZENIA;PESEL/NIP;PRZYCHÓD RAZEM;DO ZAPŁATY;NADPŁATA;KWOTA RÓŻNICY;KWOTA ZWROTU;"
        "CZY PIT-O;1%;KRS;CEL SZCZEGÓŁOWY",
        "DEKLARACJA;KOREKTA;NAZWISKO;IMIĘ;DATA URODZENIA;PESEL/NIP;DATA WYSYŁKI;UPO;SPOSOB;RAZEM;ZWOLNIENIE;DO ZAPŁATY;"
        "NADPŁATA;KWOTA RÓŻNICY;KWOTA ZWROTU;CZY PIT-O;1%;KRS;CEL SZCZEGÓŁOWY;US;RACH. BANK;NR REFERENCYJNY;MAŁŻONEK;"
        "RAZEM;ZWOLNIENIE;",
        "NAZWISKO;IMIĘ;DATA URODZENIA;PESEL/NIP;DATA WYSYŁKI;DANE DZIECI:;NAZWISKO;IMIĘ;DATA URODZENIA;PESEL;LICZBA MIESIĘCY",
    };
    return n;
}

} // namespace

const QStringList& MenuRaportow()
{
    // Titles in report order 1 to 4, matching the headers and file names by position.
    static const QStringList m = {
        "Stan wysyłki e-Deklaracji i pobrania UPO",
        "Kwoty DO ZAPŁATY/NADPŁATA/KRS/CEL dla podatników",
        "Stan wysyłki e-Deklaracji, UPO, Korekta, kwoty DO ZAPŁATY/NADPŁATA/KRS/CEL/US",
        "Stan wysyłki, dzieci podatników",
    };
    return m;
}

QString ProponowanaNazwaRaportu(int numer)
{
    // Reports 3 and 4 carry ZnacznikCzasu in the name, while 1 and 2 keep fixed names; any number
    // other than 1 to 3 gets report 4's name.
    switch (numer) {
    case 1: return QStringLiteral("raport_stan_wysylki.csv");
    case 2: return QStringLiteral("raport_dozaplaty_nadplata.csv");
    case 3: return QStringLiteral("raport_szczegolowy_") + ZnacznikCzasu() + QStringLiteral(".csv");
    default: return QStringLiteral("raport_dzieci_podatnikow_") + ZnacznikCzasu() + QStringLiteral(".csv");
    }
}

QString StatusRaportu(const QString& nrRefUpo, const QString& kodBledu)
{
    // A receipt number wins over any error code.
    if (!nrRefUpo.isEmpty())
        return QStringLiteral("JEST");
    if (kodBledu.isEmpty())
        return {};
    // Codes compare as whole strings: "302" gives "CZEKA", "413" gives "BŁĄD (413)", and both
    // inputs empty give an empty status.
    static const QStringList czeka = {"200", "301", "302", "303"};
    return czeka.contains(kodBledu) ? QStringLiteral("CZEKA") : QStringLiteral("BŁĄD (") + kodBledu + QLatin1Char(')');
}

QString PoleCsv(const QString& wartosc)
{
    // A field is quoted only when it holds ";", a double quote, LF or CR. Inner quotes are
    // doubled, so he said "x" becomes "he said ""x""".
    if (!wartosc.contains(QLatin1Char(';')) && !wartosc.contains(QLatin1Char('"')) && !wartosc.contains(QLatin1Char('\n')) &&
        !wartosc.contains(QLatin1Char('\r')))
        return wartosc;
    return QLatin1Char('"') + QString(wartosc).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QByteArray LiniaRaportu(int numer, const QStringList& pola, bool srednikNaKoncu)
{
    QStringList p;
    for (const QString& pole : pola)
        p << PoleCsv(pole);
    QString linia = p.join(QLatin1Char(';'));
    if (srednikNaKoncu)
        linia += QLatin1Char(';');
    linia += QStringLiteral("\r\n");
    // Report 4 goes to ANSI; the others are narrowed to Windows-1250 characters and then encoded
    // as UTF-8.
    if (numer == 4)
        return toAnsi(linia);
    return reduceToCodePage(linia, CodePage::Windows1250).toUtf8();
}

void ZapiszRaport(TEdekMasowe& masowe, int numer, const QString& plik)
{
    // With nothing ticked, the user is told so and the file is neither removed nor created.
    const int t = masowe.IleZaznaczonych();
    if (t == 0) {
        KomunikatOK(QStringLiteral("Nie zaznaczono żadnego dokumentu."));
        return;
    }
    // Any old file is removed first, so the report never keeps content from an earlier run.
    QFile::remove(plik);
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Nie można zapisać pliku %1.").arg(plik).toStdString());
    const QString naglowek = Naglowki().at(numer - 1) + QStringLiteral("\r\n");
    // The header uses the same encoding rule as the report's lines.
    f.write(numer == 4 ? toAnsi(naglowek) : reduceToCodePage(naglowek, CodePage::Windows1250).toUtf8());
    WidokPartii& widok = masowe.widok();
    // Progress is sized by the tick count; rows outside the six returns take no step.
    widok.PokazPostep(t);
    db::Dataset& tab = masowe.Tabela();
    masowe.PrzejdzZaznaczone([&] {
        const QString deklaracja = tekst(tab, "DEKL_GL");
        if (numer == 1) {
            f.write(LiniaRaportu(1, QStringList{deklaracja} + osoba(tab) + QStringList{tekst(tab, "DATA_WYS"), status(tab)},
                                 true));
        } else if (numer == 4) {
            TVXTReport r;
            // The whole declaration, attachments included, is restored because the children live
            // in PIT/O attachments; its return value is not checked.
            WczytajDeklaracjeZRekordu(r, tab);
            ZapiszDzieciWiersza(f, tab, r, osoba(tab) + QStringList{tekst(tab, "DATA_WYS")});
        } else {
            const KomorkiFormularza* k = KomorkiDla(deklaracja);
            if (!k)
                return true; // outside the six returns: no line, no step
            // These reports read only the main form: its attachments need not be rebuilt.
            TVXTReport r;
            // Only the main form's layout is restored from DANE, which is enough for the cell
            // names in Komorki.
            VxtReportSource(r).RestoreFromLayout(tekst(tab, "DANE"));
            f.write(LiniaRaportu(numer, numer == 2 ? wiersz2(tab, r, *k) : wiersz3(tab, r, *k)));
        }
        // A write error is checked after every row and ends the walk with an exception.
        if (f.error() != QFileDevice::NoError)
            throw std::runtime_error(QStringLiteral("Błąd zapisu pliku %1.").arg(plik).toStdString());
        widok.KrokPostepu();
        // Always true, so every ticked row the filter shows is visited.
        return true;
    });
    KomunikatOK(QStringLiteral("Utworzono raport: ") + plik);
    widok.UkryjPostep();
    f.close();
}

} // namespace davevo
