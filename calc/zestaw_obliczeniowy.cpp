/*
 * Turns a command line into a set description, builds the set's main report and its attachments in
 * the wizard data, writes typed values into cells the way an on-screen edit does, and lists or
 * saves the results. The constructor registers the calculation classes, opens or starts the wizard
 * data and makes it the current wizard data; the destructor lets go of that pointer. Ustaw and the
 * cell listing both find reports by the name NazwaRaportu builds, walking Raporty in list order.
 * Bad arguments, reports, cells and values throw ZestawError.
 */
#include "calc/zestaw_obliczeniowy.h"

#include "calc/opcje_obliczen.h"
#include "calc/rejestr_klas.h"
#include "data/parametry_podatkowe.h"
#include "forms/vxt_annex_list.h"
#include "platform/text/number_text.h"

#include <QDate>
#include <QFile>

namespace davevo {

ZestawError::ZestawError(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace {

// The search starts at kind 1, so kind 0 is never returned; a name that matches no kind throws.
TDeklaracja rodzajZNazwy(const QString& nazwa)
{
    for (int i = 1; i < LiczbaDeklaracji; ++i) {
        if (NazwaDeklaracji(i) == nazwa)
            return static_cast<TDeklaracja>(i);
    }
    throw ZestawError(QStringLiteral("unknown form kind \"%1\"").arg(nazwa));
}

// "P" or "1" is the taxpayer and "M" or "2" the spouse; anything else, lowercase or empty
// included, throws.
TTypPodatnika osobaZNazwy(const QString& osoba)
{
    if (osoba == QLatin1String("P") || osoba == QLatin1String("1"))
        return tpPodatnik;
    if (osoba == QLatin1String("M") || osoba == QLatin1String("2"))
        return tpMalzonek;
    throw ZestawError(QStringLiteral("unknown person \"%1\" (P or M)").arg(osoba));
}

// Accepts any non-negative integer, 0 included; "-1" or "x" throws.
int liczba(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.toInt(&ok);
    if (!ok || n < 0)
        throw ZestawError(QStringLiteral("\"%1\" is no copy number").arg(tekst));
    return n;
}

// Days since 30 December 1899.
double dataZTekstu(const QString& tekst)
{
    // Example: "1900-01-01" gives 2, since 31 December and 1 January are counted.
    const QDate d = QDate::fromString(tekst, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw ZestawError(QStringLiteral("\"%1\" is no date (yyyy-mm-dd)").arg(tekst));
    return QDate(1899, 12, 30).daysTo(d);
}

double kwotaZTekstu(const QString& tekst)
{
    // Whitespace around the amount is trimmed first; text that parseNumber rejects throws.
    const std::optional<double> v = parseNumber(tekst.trimmed());
    if (!v)
        throw ZestawError(QStringLiteral("\"%1\" is no amount").arg(tekst));
    return *v;
}

} // namespace

OpcjeOPP OpcjeBezOkien()
{
    // Starts from the default options and changes only the KRS kind to the text "wiele".
    OpcjeOPP opcje;
    opcje.opcje_oppRodzajKRS = QStringLiteral("wiele");
    return opcje;
}

OpisZestawu ParsujOpisZestawu(const QStringList& arguments)
{
    OpisZestawu opis;
    // Returns the argument after the flag and advances i past it, so the loop does not read it
    // again; a flag in last place throws.
    auto value = [&](int& i) {
        if (i + 1 >= arguments.size())
            throw ZestawError(QStringLiteral("%1 needs a value").arg(arguments[i]));
        return arguments[++i];
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--form")) {
            opis.form = rodzajZNazwy(value(i));
        } else if (a == QLatin1String("--spouse")) {
            opis.spouse = true;
        } else if (a == QLatin1String("--attach")) {
            // "PIT/O:M:1" gives the kind PIT/O, the spouse and copy 1, while "PIT/O" keeps the
            // taxpayer and copy 0; an empty middle part, as in "PIT/O::1", throws in osobaZNazwy.
            const QStringList czesci = value(i).split(QLatin1Char(':'));
            if (czesci.size() > 3)
                throw ZestawError(QStringLiteral("--attach takes KIND[:P|M[:N]]"));
            OpisZalacznika z;
            z.kind = rodzajZNazwy(czesci[0]);
            if (czesci.size() > 1)
                z.person = osobaZNazwy(czesci[1]);
            if (czesci.size() > 2)
                z.number = liczba(czesci[2]);
            opis.attachments.push_back(z);
        } else if (a == QLatin1String("--input")) {
            // --input may repeat and each file is added; a repeated --form, --set or --save keeps
            // the last value.
            opis.inputFiles << value(i);
        } else if (a == QLatin1String("--set")) {
            opis.setFile = value(i);
        } else if (a == QLatin1String("--save")) {
            opis.saveFile = value(i);
        } else {
            throw ZestawError(QStringLiteral("unknown argument \"%1\"").arg(a));
        }
    }
    if (opis.form == dNieznana)
        throw ZestawError(QStringLiteral("--form KIND is required"));
    return opis;
}

ZestawObliczeniowy::ZestawObliczeniowy(const QString& setFile)
{
    ZarejestrujKlasyObliczen();
    // The global list of forms already initialised is cleared on every construction, so marks left
    // by an earlier set in the process do not carry over.
    QStringList& zainicjowane = Opcje().global_deklaracjeZainicjowanePierwszyRaz();
    zainicjowane.clear();
    // With a set file, every kind, person 0..2 and number 0..10 is marked, the key being the three
    // numbers joined: kind 5, person 1, number 0 gives "510".
    if (!setFile.isEmpty()) {
        if (!dane.ImportDataFromFile(setFile))
            throw ZestawError(QStringLiteral("cannot open the set \"%1\": %2").arg(setFile, dane.lastError()));
        // An opened set applies no first-time defaults to its reports.
        for (int kind = 0; kind < LiczbaDeklaracji; ++kind)
            for (int person = 0; person <= 2; ++person)
                for (int number = 0; number <= 10; ++number)
                    zainicjowane << QString::number(kind) + QString::number(person) + QString::number(number);
    } else {
        // Only a new set gets RokPodatkowy; an opened set keeps the year stored in its file.
        dane.Globalne().SetWartoscAsInteger(QStringLiteral("rok_deklaracyjny"), RokPodatkowy);
    }
    // Both branches end here: the active-forms method is set, and the global wizard-data pointer
    // is aimed at this set's data.
    dane.SetMetoda(kmAktywna);
    AktualneDaneKreatora = &dane;
}

ZestawObliczeniowy::~ZestawObliczeniowy()
{
    // The pointer is cleared only while it still points here, so a set that took it over later
    // keeps it.
    if (AktualneDaneKreatora == &dane)
        AktualneDaneKreatora = nullptr;
}

void ZestawObliczeniowy::UstawMalzonka(bool malzonek)
{
    dane.Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), malzonek);
}

void ZestawObliczeniowy::Zbuduj(const OpisZestawu& opis)
{
    // The spouse choice is written before the main report is added and loaded. Without --spouse
    // nothing is written, so an opened set keeps its stored choice.
    if (opis.spouse)
        UstawMalzonka(true);
    // The main report is always the taxpayer's; a negative index means it could not be added.
    const int glowny = lista.Add(opis.form, tpPodatnik, nullptr);
    if (glowny < 0)
        throw ZestawError(QStringLiteral("cannot create %1").arg(NazwaDeklaracji(opis.form)));
    TVXTReport* raport = lista.GetReport(glowny);
    // Only the main report is loaded here; WczytajListe loads the attachments as well.
    raport->LoadData();
    for (const OpisZalacznika& z : opis.attachments) {
        if (lista.AddAnnex(glowny, z.kind, z.person, nullptr, z.number) < 0)
            throw ZestawError(QStringLiteral("cannot attach %1").arg(NazwaDeklaracji(z.kind)));
    }
}

QString ZestawObliczeniowy::NazwaRaportu(const TVXTReport* raport) const
{
    // The spouse's copy 1 of PIT/O gives "PIT/O:M:1", the taxpayer's copy 2 gives "PIT/O:2", and
    // the taxpayer's copy 0 gives plain "PIT/O".
    QString nazwa = raport->ReportName;
    if (raport->TypeTag == tpMalzonek)
        nazwa += QStringLiteral(":M");
    if (raport->ReportNumber != 0)
        nazwa += QLatin1Char(':') + QString::number(raport->ReportNumber);
    return nazwa;
}

std::vector<TVXTReport*> ZestawObliczeniowy::Raporty() const
{
    std::vector<TVXTReport*> wynik;
    for (int i = 0; i < lista.Count(); ++i) {
        // Only one level is walked: each main report, then its own attachments.
        TVXTReport* glowny = lista.GetReport(i);
        wynik.push_back(glowny);
        for (int j = 0; j < glowny->AnnexList().Count(); ++j)
            wynik.push_back(glowny->AnnexList().Items(j));
    }
    return wynik;
}

TVXTReport* ZestawObliczeniowy::Raport(const QString& nazwa) const
{
    // The flat list is rebuilt on every call, and the first report whose name matches is returned.
    for (TVXTReport* r : Raporty()) {
        if (NazwaRaportu(r) == nazwa)
            return r;
    }
    throw ZestawError(QStringLiteral("the set has no report \"%1\"").arg(nazwa));
}

void ZestawObliczeniowy::Ustaw(const QString& raport, const QString& komorka, const QString& wartosc)
{
    TVXTReport* r = Raport(raport);
    // The cell is checked before GetCell is reached, so an unknown name throws rather than going
    // on.
    if (!r->CellExists(komorka))
        throw ZestawError(QStringLiteral("%1 has no cell \"%2\"").arg(raport, komorka));
    TVXTCustomCell* cell = r->GetCell(komorka);
    switch (cell->ControlType()) {
    case ctCheckBox:
        if (wartosc != QLatin1String("0") && wartosc != QLatin1String("1"))
            throw ZestawError(QStringLiteral("%1 %2: a check box takes 1 or 0").arg(raport, komorka));
        cell->SetAsBoolean(wartosc == QLatin1String("1"));
        break;
    case ctDate:
        // An empty value clears the date to 0.
        cell->SetAsDate(wartosc.isEmpty() ? 0 : dataZTekstu(wartosc));
        break;
    case ctFloat:
    case ctMoney:
        cell->SetAsFloat(kwotaZTekstu(wartosc));
        break;
    case ctInteger:
    case ctPlusMinusCheckBox:
        // The amount is truncated toward zero: "2,7" stores 2 and "-2,7" stores -2.
        cell->SetAsInteger(static_cast<int>(kwotaZTekstu(wartosc)));
        break;
    case ctString:
    case ctNone:
        cell->SetAsString(wartosc);
        break;
    }
    // The report is recalculated from the changed cell, as after an edit on screen.
    r->CalcData(cell);
}

void ZestawObliczeniowy::UstawZTekstu(const QString& tekst, const QString& zrodlo)
{
    int numer = 0;
    for (const QString& surowa : tekst.split(QLatin1Char('\n'))) {
        // Every line is counted, skipped ones included, so the number in a message is the file's
        // line number.
        ++numer;
        QString linia = surowa;
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
        // Only a '#' in the first column marks a comment; "  # x" is not skipped and fails the
        // field count.
        if (linia.trimmed().isEmpty() || linia.startsWith(QLatin1Char('#')))
            continue;
        const QStringList pola = linia.split(QLatin1Char('\t'));
        // Exactly three fields: "R\tC\t" sets an empty value, while a value holding a tab is
        // rejected. The first bad line stops the run, and the lines before it stay applied.
        if (pola.size() != 3)
            throw ZestawError(QStringLiteral("%1:%2: expected REPORT<TAB>CELL<TAB>VALUE").arg(zrodlo).arg(numer));
        Ustaw(pola[0], pola[1], pola[2]);
    }
}

void ZestawObliczeniowy::UstawZPliku(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw ZestawError(QStringLiteral("cannot read \"%1\"").arg(sciezka));
    // The whole file is read as UTF-8, and its path names the source in messages.
    UstawZTekstu(QString::fromUtf8(plik.readAll()), sciezka);
}

void ZestawObliczeniowy::WczytajListe()
{
    for (TVXTReport* r : Raporty())
        r->LoadData();
}

void ZestawObliczeniowy::PrzeliczListe()
{
    // A null cell asks each report for its full calculation.
    for (TVXTReport* r : Raporty())
        r->CalcData(nullptr);
}

void ZestawObliczeniowy::ZapiszListe()
{
    // Only the main reports are saved; their attachments are not visited here.
    for (int i = 0; i < lista.Count(); ++i)
        lista.GetReport(i)->SaveData();
}

bool ZestawObliczeniowy::ZapiszDoPliku(const QString& sciezka)
{
    // Entries are stored before the export; a failed export returns false instead of throwing.
    ZapiszListe();
    return dane.ExportDataToFile(sciezka);
}

QString ZestawObliczeniowy::TekstKomorki(const TVXTCustomCell* cell)
{
    // Tabs and line breaks become spaces, so each cell stays one REPORT<TAB>CELL<TAB>VALUE line.
    QString tekst = cell->IsRestricted() ? cell->GetRestrictedText() : cell->GetValueText();
    return tekst.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QStringList ZestawObliczeniowy::Komorki() const
{
    QStringList linie;
    for (TVXTReport* r : Raporty()) {
        const QString nazwa = NazwaRaportu(r);
        for (const TVXTCustomCell* cell : r->AllCells())
            linie << nazwa + QLatin1Char('\t') + cell->name() + QLatin1Char('\t') + TekstKomorki(cell);
    }
    return linie;
}

} // namespace davevo
