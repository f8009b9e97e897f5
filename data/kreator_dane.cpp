#include "data/kreator_dane.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "platform/shell/services.h"
#include "platform/text/number_text.h"

#include <QFileDialog>
#include <QSaveFile>

#include <algorithm>
#include <limits>

namespace davevo {

// The text is kept twice: as UTF-8 bytes behind what() and as the QString returned by message().
ConversionError::ConversionError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

// ---- text forms ----

QString TekstZBoolean(bool value)
{
    // Written in lower case; BooleanZTekstu reads either word in any letter case.
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString TekstZInteger(int value)
{
    return QString::number(value);
}

bool BooleanZTekstu(const QString& text)
{
    // Checks run in this order: blank or "false" gives false, then "true" gives true, then any
    // number is true unless zero ("1" true, "0" false). Any other text, such as "tak", throws.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (const std::optional<double> number = parseNumber(trimmed))
        return *number != 0;
    throw ConversionError(QStringLiteral("\"%1\" nie jest poprawną wartością logiczną").arg(text));
}

int IntegerZTekstu(const QString& text)
{
    // Blank text gives 0 rather than an error, so an element just created by a read comes back as
    // 0.
    if (text.trimmed().isEmpty())
        return 0;
    // Parsed as 64-bit first, so text out of int range such as "3000000000" is reported as a
    // ConversionError instead of being cut down to an int.
    const std::optional<qint64> value = parseInteger(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        throw ConversionError(QStringLiteral("\"%1\" nie jest poprawną liczbą całkowitą").arg(text));
    return int(*value);
}

double FloatZTekstu(const QString& text)
{
    // Dates go through this reader too, so a missing date reads as day 0.
    if (text.trimmed().isEmpty())
        return 0;
    if (const std::optional<double> number = parseNumber(text))
        return *number;
    throw ConversionError(QStringLiteral("\"%1\" nie jest poprawną liczbą").arg(text));
}

// ---- TKreatorDaneNode ----

TKreatorDaneNode::TKreatorDaneNode(xml::Element rodzic, const QString& nazwa)
    : wezel_(rodzic.findOrAddChild(nazwa))
{
}

// Wraps the element as given, without a lookup; wczytajKroki uses it for the steps of a loaded
// document.
TKreatorDaneNode::TKreatorDaneNode(xml::Element wezel) : wezel_(wezel) {}

TKreatorDaneNode::~TKreatorDaneNode() = default;

QString TKreatorDaneNode::Nazwa() const
{
    return wezel_.name();
}

QString TKreatorDaneNode::XMLAsString() const
{
    return QString::fromUtf8(wezel_.toXml());
}

void TKreatorDaneNode::Clear()
{
    // The cached extra node lives among the children removed here.
    dodatkowe_.reset();
    wezel_.removeChildren();
}

// Cached: the first call finds or adds the child, and later calls hand back the same wrapper until
// Clear resets it.
TKreatorDaneNode& TKreatorDaneNode::Dodatkowe()
{
    if (!dodatkowe_)
        dodatkowe_ = std::make_unique<TKreatorDaneNode>(wezel_, C_XMLDodatkowe);
    return *dodatkowe_;
}

// For "pod_DBID" the path is <pod_DBID>/<C_XMLWartosc>. Reading creates both elements, so a read
// alone makes the serialised document grow.
xml::Element TKreatorDaneNode::wartosc(const QString& nazwaWart)
{
    return wezel_.findOrAddChild(nazwaWart).findOrAddChild(C_XMLWartosc);
}

// The component path nests two levels deeper: <nazwaWart>/C_XMLSkladowe/<nazwaSklad>/C_XMLWartosc,
// each level found or added.
xml::Element TKreatorDaneNode::skladowa(const QString& nazwaWart, const QString& nazwaSklad)
{
    return wezel_.findOrAddChild(nazwaWart)
        .findOrAddChild(C_XMLSkladowe)
        .findOrAddChild(nazwaSklad)
        .findOrAddChild(C_XMLWartosc);
}

QString TKreatorDaneNode::atrybut(const QString& nazwaAtr)
{
    // A missing attribute is added empty before it is read, so it then reads as false, 0 or "" and
    // appears in the saved text.
    if (!wezel_.hasAttribute(nazwaAtr))
        wezel_.setAttribute(nazwaAtr, QString());
    return wezel_.attribute(nazwaAtr);
}

bool TKreatorDaneNode::GetWartoscAsBoolean(const QString& n) { return BooleanZTekstu(wartosc(n).text()); }
// Dates are doubles and share the float conversion both ways.
double TKreatorDaneNode::GetWartoscAsDate(const QString& n) { return FloatZTekstu(wartosc(n).text()); }
double TKreatorDaneNode::GetWartoscAsFloat(const QString& n) { return FloatZTekstu(wartosc(n).text()); }
int TKreatorDaneNode::GetWartoscAsInteger(const QString& n) { return IntegerZTekstu(wartosc(n).text()); }
QString TKreatorDaneNode::GetWartoscAsString(const QString& n) { return wartosc(n).text(); }
void TKreatorDaneNode::SetWartoscAsBoolean(const QString& n, bool v) { wartosc(n).setText(TekstZBoolean(v)); }
void TKreatorDaneNode::SetWartoscAsDate(const QString& n, double v) { wartosc(n).setText(formatGeneral(v)); }
void TKreatorDaneNode::SetWartoscAsFloat(const QString& n, double v) { wartosc(n).setText(formatGeneral(v)); }
void TKreatorDaneNode::SetWartoscAsInteger(const QString& n, int v) { wartosc(n).setText(TekstZInteger(v)); }
void TKreatorDaneNode::SetWartoscAsString(const QString& n, const QString& v) { wartosc(n).setText(v); }

bool TKreatorDaneNode::GetSkladowaAsBoolean(const QString& n, const QString& s) { return BooleanZTekstu(skladowa(n, s).text()); }
double TKreatorDaneNode::GetSkladowaAsDate(const QString& n, const QString& s) { return FloatZTekstu(skladowa(n, s).text()); }
double TKreatorDaneNode::GetSkladowaAsFloat(const QString& n, const QString& s) { return FloatZTekstu(skladowa(n, s).text()); }
int TKreatorDaneNode::GetSkladowaAsInteger(const QString& n, const QString& s) { return IntegerZTekstu(skladowa(n, s).text()); }
QString TKreatorDaneNode::GetSkladowaAsString(const QString& n, const QString& s) { return skladowa(n, s).text(); }
void TKreatorDaneNode::SetSkladowaAsBoolean(const QString& n, const QString& s, bool v) { skladowa(n, s).setText(TekstZBoolean(v)); }
void TKreatorDaneNode::SetSkladowaAsDate(const QString& n, const QString& s, double v) { skladowa(n, s).setText(formatGeneral(v)); }
void TKreatorDaneNode::SetSkladowaAsFloat(const QString& n, const QString& s, double v) { skladowa(n, s).setText(formatGeneral(v)); }
void TKreatorDaneNode::SetSkladowaAsInteger(const QString& n, const QString& s, int v) { skladowa(n, s).setText(TekstZInteger(v)); }
void TKreatorDaneNode::SetSkladowaAsString(const QString& n, const QString& s, const QString& v) { skladowa(n, s).setText(v); }

int TKreatorDaneNode::GetSkladoweIlosc(const QString& nazwaWart)
{
    // Creates the value and its C_XMLSkladowe element when absent, so a value that has never been
    // set counts 0 components.
    return wezel_.findOrAddChild(nazwaWart).findOrAddChild(C_XMLSkladowe).childCount();
}

void TKreatorDaneNode::SkladoweClear(const QString& nazwaWart)
{
    // Removes every component of this one value; other values of the node stay.
    wezel_.findOrAddChild(nazwaWart).findOrAddChild(C_XMLSkladowe).removeChildren();
}

bool TKreatorDaneNode::GetAtrybutAsBoolean(const QString& a) { return BooleanZTekstu(atrybut(a)); }
double TKreatorDaneNode::GetAtrybutAsDate(const QString& a) { return FloatZTekstu(atrybut(a)); }
double TKreatorDaneNode::GetAtrybutAsFloat(const QString& a) { return FloatZTekstu(atrybut(a)); }
int TKreatorDaneNode::GetAtrybutAsInteger(const QString& a) { return IntegerZTekstu(atrybut(a)); }
QString TKreatorDaneNode::GetAtrybutAsString(const QString& a) { return atrybut(a); }
void TKreatorDaneNode::SetAtrybutAsBoolean(const QString& a, bool v) { wezel_.setAttribute(a, TekstZBoolean(v)); }
void TKreatorDaneNode::SetAtrybutAsDate(const QString& a, double v) { wezel_.setAttribute(a, formatGeneral(v)); }
void TKreatorDaneNode::SetAtrybutAsFloat(const QString& a, double v) { wezel_.setAttribute(a, formatGeneral(v)); }
void TKreatorDaneNode::SetAtrybutAsInteger(const QString& a, int v) { wezel_.setAttribute(a, TekstZInteger(v)); }
void TKreatorDaneNode::SetAtrybutAsString(const QString& a, const QString& v) { wezel_.setAttribute(a, v); }

// ---- the set's name ----

QString KomorkaKorekty(TDeklaracja kind)
{
    // The S variants share the correction cell of their base form. A kind with no cell gets an
    // empty name, which never adds "(k)".
    switch (kind) {
    case dPIT36:
    case dPIT36S: return QStringLiteral("kom_pit36_cel_2");
    case dPIT36L:
    case dPIT36LS: return QStringLiteral("kom_pit36L_cel_2");
    case dPIT37: return QStringLiteral("kom_pit37_cel_2");
    case dPIT38: return QStringLiteral("kom_pit38_cel_2");
    case dPIT39: return QStringLiteral("kom_pit39_cel_2");
    case dPIT28:
    case dPIT28S: return QStringLiteral("kom_pit28_cel_2");
    default: return QString();
    }
}

// Two PIT-37 reports, the taxpayer's with attachment "PIT/O" and the spouse's with none, neither a
// correction, give "PIT-37" + "_PIT/O" + "_" + "PIT-37" + "M" = "PIT-37_PIT/O_PIT-37M".
QString zwrocNazwyDeklaracji(const std::vector<MainReportSummary>& reports)
{
    QString names;
    for (size_t i = 0; i < reports.size(); ++i) {
        const MainReportSummary& report = reports[i];
        names += report.name;
        if (report.person == tpMalzonek)
            names += QLatin1Char('M');
        const QString correction = KomorkaKorekty(report.kind);
        // booleanCell may be unset; it is only called when present and the kind has a correction
        // cell.
        if (!correction.isEmpty() && report.booleanCell && report.booleanCell(correction))
            names += QStringLiteral("(k)");
        if (!report.attachments.isEmpty())
            names += QLatin1Char('_') + report.attachments.join(QLatin1Char('_'));
        // The separator goes between reports only, never after the last one.
        if (i + 1 < reports.size())
            names += QLatin1Char('_');
    }
    return names.trimmed();
}

// ---- the store of saved sets ----

namespace {

std::unique_ptr<SavedSetStore>& installedStore()
{
    // A function-local static, empty until install() is called; the store it holds owns the
    // installed object.
    static std::unique_ptr<SavedSetStore> store;
    return store;
}

bool formaPracownicza(TDeklaracja deklaracja)
{
    return deklaracja == dPIT11 || deklaracja == dIFT1 || deklaracja == dIFT1R;
}

} // namespace

SavedSetStore* SavedSetStore::installed()
{
    // The fallback lives for the whole program; installed() hands out a pointer its caller must
    // not delete.
    static DatabaseSetStore database;
    return installedStore() ? installedStore().get() : &database;
}

std::unique_ptr<SavedSetStore> SavedSetStore::install(std::unique_ptr<SavedSetStore> store)
{
    // Swaps in the new store and returns the one it replaces (null when none was installed), so a
    // caller can put it back later; installing null falls back to the database store.
    std::swap(installedStore(), store);
    return store;
}

std::function<bool(QString& nazwa, QString& opis)> EdytorZestawu;
std::function<bool()> PrzegladarkaZestawow;

namespace {

TdmBazaDanych& baza()
{
    // Throws when the database module is missing; Load catches this and reports it in lastError_.
    if (dmBazaDanych == nullptr)
        throw db::DbError(QStringLiteral("Baza danych nie jest otwarta."));
    return *dmBazaDanych;
}

// The dataset open and on a row (the one the browser left current).
db::Dataset& naWierszu(db::Dataset& tabela)
{
    // Opens the table when needed and reads whatever row is current, without moving it; an empty
    // table throws.
    if (!tabela.active())
        tabela.open();
    if (tabela.isEmpty())
        throw db::DbError(QStringLiteral("Brak zapisanego zestawu deklaracji do otwarcia."));
    return tabela;
}

} // namespace

SavedSetRow DatabaseSetStore::currentSet()
{
    db::Dataset& tabela = naWierszu(baza().tblDeklaracje);
    // Only NAZWA, NOTATKA and DANE are read; ids and method keep their defaults.
    SavedSetRow row;
    row.nazwa = tabela.text(QStringLiteral("NAZWA"));
    row.notatka = tabela.text(QStringLiteral("NOTATKA"));
    row.dane = tabela.text(QStringLiteral("DANE"));
    return row;
}

QString DatabaseSetStore::currentEDeclarationData()
{
    return naWierszu(baza().tblEDek).text(QStringLiteral("DANE"));
}

QString DatabaseSetStore::rememberedName()
{
    return baza().PamietanaNazwa;
}

QString DatabaseSetStore::rememberedDescription()
{
    return baza().PamietanyOpis;
}

void DatabaseSetStore::remember(const QString& name, const QString& description)
{
    baza().PamietanaNazwa = name;
    baza().PamietanyOpis = description;
}

bool DatabaseSetStore::editSet(QString& name, QString& description)
{
    // Without an installed editor this answers false, so Save stops without writing anything.
    return EdytorZestawu && EdytorZestawu(name, description);
}

void DatabaseSetStore::writeSet(const SavedSetRow& row)
{
    db::Dataset& tabela = baza().tblDeklaracje;
    if (!tabela.active())
        tabela.open();
    // The trimmed name is looked up ignoring case, so " jan " finds an existing "JAN" row and
    // edits it instead of adding a second one.
    const QString nazwa = row.nazwa.trimmed();
    db::LocateOptions opcje;
    opcje.caseInsensitive = true;
    if (tabela.locate(QStringLiteral("NAZWA"), nazwa, opcje))
        tabela.edit();
    else
        tabela.append();
    // The ids are written only when set, so an edited row otherwise keeps its old ids.
    if (row.idPodatnik)
        tabela.setValue(QStringLiteral("ID_PODATNIK"), *row.idPodatnik);
    if (row.idMalzonek)
        tabela.setValue(QStringLiteral("ID_MALZONEK"), *row.idMalzonek);
    tabela.setValue(QStringLiteral("METODA"), row.metoda);
    tabela.setValue(QStringLiteral("NAZWA"), nazwa);
    tabela.setValue(QStringLiteral("NOTATKA"), row.notatka);
    tabela.setValue(QStringLiteral("DANE"), row.dane);
    tabela.post();
}

// ---- TKreatorDane ----

TKreatorDane::TKreatorDane() : store(SavedSetStore::installed())
{
    // Starts with an empty document whose root is C_XMLKreatorDeklaracji. The store is taken once
    // here, so installing another store later does not affect this object.
    nowyDokument();
}

TKreatorDane::~TKreatorDane() = default;

void TKreatorDane::nowyDokument()
{
    dokument_ = xml::Document(C_XMLKreatorDeklaracji);
}

TKreatorDaneNode& TKreatorDane::Globalne()
{
    // Created on first use under the root, and rebuilt after Clear because globalne_ is reset
    // there.
    if (!globalne_)
        globalne_ = std::make_unique<TKreatorDaneNode>(dokument_.root(), C_XMLGlobalne);
    return *globalne_;
}

TKreatorDaneNode& TKreatorDane::GetKrok(const QString& nazwa)
{
    // Linear search over the wrappers by element name; with duplicate names the first one wins.
    for (const auto& krok : kroki_) {
        if (krok->Nazwa() == nazwa)
            return *krok;
    }
    // A new step goes under C_XMLKroki, which is created on the first new step.
    xml::Element wszystkie = dokument_.root().findOrAddChild(C_XMLKroki);
    kroki_.push_back(std::make_unique<TKreatorDaneNode>(wszystkie, nazwa));
    return *kroki_.back();
}

bool TKreatorDane::JestKrok(const QString& nazwa) const
{
    // Looks only at the wrappers, not the document, so nothing is created.
    return std::any_of(kroki_.begin(), kroki_.end(), [&](const auto& krok) { return krok->Nazwa() == nazwa; });
}

int TKreatorDane::CountKroki() const
{
    return int(kroki_.size());
}

TKreatorMetoda TKreatorDane::Metoda()
{
    xml::Element root = dokument_.root();
    // A missing attribute is added empty, which reads as 0. Values outside
    // kmNieznana..kmPracodawca give kmNieznana, and non-numeric text throws ConversionError.
    if (!root.hasAttribute(C_XMLMetoda))
        root.setAttribute(C_XMLMetoda, QString());
    const int metoda = IntegerZTekstu(root.attribute(C_XMLMetoda));
    return metoda >= kmNieznana && metoda <= kmPracodawca ? TKreatorMetoda(metoda) : kmNieznana;
}

void TKreatorDane::SetMetoda(TKreatorMetoda metoda)
{
    dokument_.root().setAttribute(C_XMLMetoda, TekstZInteger(metoda));
}

void TKreatorDane::ClearKrokiDeklaracji()
{
    for (const auto& krok : kroki_) {
        // Nodes whose name contains "fmKreatorKrok" keep their content; every other node loses its
        // children but keeps its attributes and wrapper.
        if (!krok->Nazwa().contains(QLatin1String("fmKreatorKrok")))
            krok->Clear();
    }
}

void TKreatorDane::Clear()
{
    // The wrappers are dropped before the document is replaced, so none of them points into the
    // old tree.
    globalne_.reset();
    kroki_.clear();
    nowyDokument();
}

void TKreatorDane::wczytajKroki()
{
    // Expects kroki_ to be empty; przyjmijDokument calls Clear just before.
    const xml::Element wszystkie = dokument_.root().firstChild(C_XMLKroki);
    for (const xml::Element& krok : wszystkie.children())
        kroki_.push_back(std::make_unique<TKreatorDaneNode>(krok));
}

void TKreatorDane::przyjmijDokument(xml::Document nowy, bool tylkoDaneKreatora)
{
    // The root check runs before Clear, so a wrong root leaves the current set as it was. Load
    // passes false, so stored text with another root is accepted.
    if (tylkoDaneKreatora && nowy.root().name() != C_XMLKreatorDeklaracji)
        throw xml::Error(QStringLiteral("Plik nie zawiera danych deklaracji (element główny \"%1\" zamiast \"%2\").")
                             .arg(nowy.root().name(), C_XMLKreatorDeklaracji));
    Clear();
    dokument_ = std::move(nowy);
    wczytajKroki();
}

bool TKreatorDane::Load(bool eDeklaracja)
{
    // Cleared first, so even a failed load leaves an empty document rather than the previous set.
    Clear();
    lastError_.clear();
    try {
        if (store == nullptr)
            throw xml::Error(QStringLiteral("Baza danych nie jest dostępna."));
        if (eDeklaracja) {
            przyjmijDokument(xml::Document::parse(store->currentEDeclarationData().toUtf8()), false);
        } else {
            const SavedSetRow row = store->currentSet();
            przyjmijDokument(xml::Document::parse(row.dane.toUtf8()), false);
            // The name and note are remembered only after the text parsed, so the next Save offers
            // this set's own name.
            store->remember(row.nazwa, row.notatka);
        }
        return true;
    } catch (const std::exception& error) {
        lastError_ = QString::fromStdString(error.what());
    } catch (...) {
        lastError_ = QStringLiteral("Nieznany błąd odczytu zestawu deklaracji.");
    }
    Clear();
    // After a failed set load, the remembered name is forgotten so the next Save proposes a new
    // one. Errors from remember are swallowed, so lastError_ keeps the first error.
    if (!eDeklaracja && store != nullptr) {
        try {
            store->remember(QString(), QString());
        } catch (...) {
        }
    }
    return false;
}

bool TKreatorDane::sprawdzOsoby()
{
    TKreatorDaneNode& globalne = Globalne();
    switch (Metoda()) {
    case kmKreator:
    case kmAktywna:
        // Reading pod_DBID creates it when absent; an empty value reads 0, which fails the check.
        if (globalne.GetWartoscAsInteger(QStringLiteral("pod_DBID")) < 1) {
            KomunikatOK(QStringLiteral("Do poprawnego zapisu danych konieczne jest wybranie podatnika."), 1);
            return false;
        }
        return true;
    case kmPracodawca: {
        const bool brakPracodawcy = globalne.GetWartoscAsInteger(QStringLiteral("prac_DBID")) < 1;
        const bool brakPracownika = globalne.GetWartoscAsInteger(QStringLiteral("pod_DBID")) < 1;
        if (!brakPracodawcy && !brakPracownika)
            return true;
        // PIT-11, IFT-1 and IFT-1R need both persons. Other payer forms need only the employer, so
        // a missing employee alone passes.
        if (formaPracownicza(DeklaracjaPracodawcy)) {
            KomunikatOK(QStringLiteral("Do poprawnego zapisu danych konieczne jest wybranie pracodawcy i pracownika."), 1);
            return false;
        }
        if (brakPracodawcy) {
            KomunikatOK(QStringLiteral("Do poprawnego zapisu danych konieczne jest wybranie pracodawcy."), 1);
            return false;
        }
        return true;
    }
    default: return true;
    }
}

QString TKreatorDane::zwrocNazwyDeklaracji() const
{
    return mainReports ? davevo::zwrocNazwyDeklaracji(mainReports()) : QString();
}

QString TKreatorDane::proposedSetName(const QDate& today)
{
    // The text is surname, first name and report names. For kmPracodawca the employer comes first,
    // with "dla " and the person for employee forms. Year, month and day are not zero-padded:
    // month 3 and day 5 end the name with "-3-5".
    TKreatorDaneNode& g = Globalne();
    auto v = [&](const char* name) { return g.GetWartoscAsString(QString::fromLatin1(name)); };
    const QString names = zwrocNazwyDeklaracji();
    const QString space(QLatin1Char(' '));
    const QString osoba = v("pod_Nazwisko") + space + v("pod_Imie1") + space + names;
    QString text;
    switch (Metoda()) {
    case kmKreator:
    case kmAktywna: text = osoba.trimmed(); break;
    case kmPracodawca: {
        // The employer is the company name when it is not blank, otherwise surname and first name.
        const QString pracodawca = !v("prac_nazwa").trimmed().isEmpty()
            ? v("prac_nazwa")
            : v("prac_nazwisko") + space + v("prac_imie");
        if (formaPracownicza(DeklaracjaPracodawcy))
            text = (pracodawca + space + QStringLiteral("dla ") + osoba).trimmed();
        else
            text = (pracodawca + space + names).trimmed();
        break;
    }
    default: break;
    }
    return text + QStringLiteral(" za rok ") + QString::number(RokPodatkowy) + QStringLiteral(" - ")
        + QString::number(today.year()) + QLatin1Char('-') + QString::number(today.month()) + QLatin1Char('-')
        + QString::number(today.day());
}

bool TKreatorDane::Save()
{
    // The date is taken before any check, and only the proposed name uses it. A null store throws
    // and is not caught here.
    const QDate today = Services::clock().now().date();
    if (!sprawdzOsoby())
        return false;
    if (store == nullptr)
        throw xml::Error(QStringLiteral("Baza danych nie jest dostępna."));

    QString nazwa;
    QString opis;
    // A remembered name (from Load or an earlier Save) is reused with its note; otherwise a new
    // name is proposed.
    if (!store->rememberedName().isEmpty()) {
        nazwa = store->rememberedName();
        opis = store->rememberedDescription();
    } else {
        nazwa = proposedSetName(today);
    }
    if (!store->editSet(nazwa, opis))
        return false;

    TKreatorDaneNode& g = Globalne();
    SavedSetRow row;
    const TKreatorMetoda metoda = Metoda();
    // For the wizard methods, ID_PODATNIK is the taxpayer and ID_MALZONEK the spouse when one is
    // chosen. For kmPracodawca, the employer goes to ID_PODATNIK and the employee to ID_MALZONEK,
    // except for PIT-4R and PIT-8AR.
    if (metoda == kmKreator || metoda == kmAktywna) {
        row.idPodatnik = g.GetWartoscAsInteger(QStringLiteral("pod_DBID"));
        if (g.GetWartoscAsBoolean(QStringLiteral("malzonek_wybr")))
            row.idMalzonek = g.GetWartoscAsInteger(QStringLiteral("mal_DBID"));
    } else if (metoda == kmPracodawca) {
        row.idPodatnik = g.GetWartoscAsInteger(QStringLiteral("prac_DBID"));
        if (DeklaracjaPracodawcy != dPIT4R && DeklaracjaPracodawcy != dPIT8AR)
            row.idMalzonek = g.GetWartoscAsInteger(QStringLiteral("pod_DBID"));
    }
    row.metoda = metoda;
    row.nazwa = nazwa;
    row.notatka = opis;
    row.dane = XMLAsString();
    store->writeSet(row);
    // Remembered trimmed, as writeSet stores the name, so the next Save of this set finds the same
    // row.
    store->remember(nazwa.trimmed(), opis.trimmed());
    return true;
}

QString TKreatorDane::XMLAsString() const
{
    return QString::fromUtf8(dokument_.serialise());
}

bool TKreatorDane::ExportDataToFile(const QString& path)
{
    // QSaveFile replaces the target only when commit succeeds, so a failed write leaves any old
    // file in place; commit also reports a failed write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(dokument_.serialise());
    return file.commit();
}

bool TKreatorDane::ImportDataFromFile(const QString& path)
{
    lastError_.clear();
    try {
        // Parsed in full before anything is replaced: a bad file changes nothing.
        przyjmijDokument(xml::Document::parseFile(path), true);
        return true;
    } catch (const std::exception& error) {
        lastError_ = QString::fromStdString(error.what());
    }
    return false;
}

namespace {

// The file chosen in a file dialog for an XML file; empty when cancelled.
QString wybierzPlikXml(QFileDialog::AcceptMode mode)
{
    QFileDialog dialog;
    dialog.setObjectName(QStringLiteral("dlgPlikXml"));
    // The dialog runs through Services::modal() rather than exec().
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.setNameFilter(QStringLiteral("Pliki XML (*.xml)"));
    if (Services::modal().run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool TKreatorDane::ExportData()
{
    try {
        const QString path = wybierzPlikXml(QFileDialog::AcceptSave);
        // A cancelled dialog counts as success; any exception gives false without setting
        // lastError_.
        return path.isEmpty() || ExportDataToFile(path);
    } catch (...) {
        return false;
    }
}

bool TKreatorDane::ImportData()
{
    try {
        const QString path = wybierzPlikXml(QFileDialog::AcceptOpen);
        return path.isEmpty() || ImportDataFromFile(path);
    } catch (...) {
        return false;
    }
}

} // namespace davevo
