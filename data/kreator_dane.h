#pragma once

// The wizard data document: every piece of a declaration set that is not a
// form cell (the preparation method, the global values, the answers of each
// wizard step and the editable values of each form report) in one XML
// document. A saved set is the text of this document in DEKLARACJA.DANE.
//
// Values are texts in the document. Booleans are written "true"/"false",
// integers in decimal, doubles and dates (days since 30 December 1899, the
// fraction being the time of day) in the general decimal form with "." as
// separator. Reading accepts "." and "," alike and never changes the stored
// text.
//
// Every accessor finds the elements of its path or creates them: reading a
// value that is not there adds its empty elements and gives the type's empty
// value.

#include "data/deklaracja.h"
#include "platform/xml/document.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace davevo {

// Element and attribute names of the document.
inline constexpr QLatin1String C_XMLKreatorDeklaracji("C_XMLKreatorDeklaracji");
inline constexpr QLatin1String C_XMLMetoda("C_XMLMetoda");
inline constexpr QLatin1String C_XMLGlobalne("C_XMLGlobalne");
inline constexpr QLatin1String C_XMLKroki("C_XMLKroki");
inline constexpr QLatin1String C_XMLWartosc("C_XMLWartosc");
inline constexpr QLatin1String C_XMLSkladowe("C_XMLSkladowe");
inline constexpr QLatin1String C_XMLDodatkowe("C_XMLDodatkowe");

// A stored text that is not of the type asked for ("abc" read as Integer).
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// The text forms of values; exposed for the other readers of wizard values.
// Doubles and dates are written with formatGeneral (platform/text) and read
// with parseNumber; the readers here throw ConversionError on a bad text.
QString TekstZBoolean(bool value);
QString TekstZInteger(int value);
// Empty gives false; "true"/"false" in any letter case, or a number (0 is false).
bool BooleanZTekstu(const QString& text);
// Empty gives 0; decimal integer text, blanks around it allowed.
int IntegerZTekstu(const QString& text);
// Empty gives 0; "." or "," as decimal separator.
double FloatZTekstu(const QString& text);

class TKreatorDaneNode {
public:
    // Wraps the child `nazwa` of `rodzic`, found or created.
    TKreatorDaneNode(xml::Element rodzic, const QString& nazwa);
    // Wraps the given element (CreateWithNode).
    explicit TKreatorDaneNode(xml::Element wezel);
    ~TKreatorDaneNode();
    TKreatorDaneNode(const TKreatorDaneNode&) = delete;
    TKreatorDaneNode& operator=(const TKreatorDaneNode&) = delete;

    QString Nazwa() const;
    QString XMLAsString() const;
    xml::Element Wezel() const { return wezel_; }

    // Removes every child of the element (its attributes stay). The
    // Dodatkowe wrapper handed out before is dead afterwards.
    void Clear();
    // The child "C_XMLDodatkowe" as a node of its own, found or created.
    TKreatorDaneNode& Dodatkowe();

    // Values: <nazwaWart>/C_XMLWartosc.
    bool GetWartoscAsBoolean(const QString& nazwaWart);
    double GetWartoscAsDate(const QString& nazwaWart);
    double GetWartoscAsFloat(const QString& nazwaWart);
    int GetWartoscAsInteger(const QString& nazwaWart);
    QString GetWartoscAsString(const QString& nazwaWart);
    void SetWartoscAsBoolean(const QString& nazwaWart, bool value);
    void SetWartoscAsDate(const QString& nazwaWart, double value);
    void SetWartoscAsFloat(const QString& nazwaWart, double value);
    void SetWartoscAsInteger(const QString& nazwaWart, int value);
    void SetWartoscAsString(const QString& nazwaWart, const QString& value);

    // Components: <nazwaWart>/C_XMLSkladowe/<nazwaSklad>/C_XMLWartosc.
    bool GetSkladowaAsBoolean(const QString& nazwaWart, const QString& nazwaSklad);
    double GetSkladowaAsDate(const QString& nazwaWart, const QString& nazwaSklad);
    double GetSkladowaAsFloat(const QString& nazwaWart, const QString& nazwaSklad);
    int GetSkladowaAsInteger(const QString& nazwaWart, const QString& nazwaSklad);
    QString GetSkladowaAsString(const QString& nazwaWart, const QString& nazwaSklad);
    void SetSkladowaAsBoolean(const QString& nazwaWart, const QString& nazwaSklad, bool value);
    void SetSkladowaAsDate(const QString& nazwaWart, const QString& nazwaSklad, double value);
    void SetSkladowaAsFloat(const QString& nazwaWart, const QString& nazwaSklad, double value);
    void SetSkladowaAsInteger(const QString& nazwaWart, const QString& nazwaSklad, int value);
    void SetSkladowaAsString(const QString& nazwaWart, const QString& nazwaSklad, const QString& value);
    // Number of child nodes of <nazwaWart>/C_XMLSkladowe, and removing them all.
    int GetSkladoweIlosc(const QString& nazwaWart);
    void SkladoweClear(const QString& nazwaWart);

    // Attributes of the element itself.
    bool GetAtrybutAsBoolean(const QString& nazwaAtr);
    double GetAtrybutAsDate(const QString& nazwaAtr);
    double GetAtrybutAsFloat(const QString& nazwaAtr);
    int GetAtrybutAsInteger(const QString& nazwaAtr);
    QString GetAtrybutAsString(const QString& nazwaAtr);
    void SetAtrybutAsBoolean(const QString& nazwaAtr, bool value);
    void SetAtrybutAsDate(const QString& nazwaAtr, double value);
    void SetAtrybutAsFloat(const QString& nazwaAtr, double value);
    void SetAtrybutAsInteger(const QString& nazwaAtr, int value);
    void SetAtrybutAsString(const QString& nazwaAtr, const QString& value);

private:
    xml::Element wartosc(const QString& nazwaWart);
    xml::Element skladowa(const QString& nazwaWart, const QString& nazwaSklad);
    QString atrybut(const QString& nazwaAtr);

    xml::Element wezel_;
    std::unique_ptr<TKreatorDaneNode> dodatkowe_;
};

// One main report of a set as the set's name describes it.
struct MainReportSummary {
    TDeklaracja kind = dNieznana;        // the report's Tag
    TTypPodatnika person = tpNieznany;   // the report's TypeTag
    QString name;                        // the printed name (ReportName)
    // Reads a Boolean cell of the report by name (the correction box).
    std::function<bool(const QString& cell)> booleanCell;
    QStringList attachments;             // printed names, in list order
};

// The correction box of a main form ("kom_pit37_cel_2"); empty for the kinds
// that are never corrections here.
QString KomorkaKorekty(TDeklaracja kind);

// "PIT-37_PIT/O_PIT-37M": each main report's name, "M" for the spouse's,
// "(k)" for a correction, "_" and its attachments joined by "_", the reports
// joined by "_".
QString zwrocNazwyDeklaracji(const std::vector<MainReportSummary>& reports);

// A saved set as stored in a row of DEKLARACJA.
struct SavedSetRow {
    std::optional<int> idPodatnik;      // ID_PODATNIK, written only when set
    std::optional<int> idMalzonek;      // ID_MALZONEK, written only when set
    int metoda = kmNieznana;            // METODA
    QString nazwa;                      // NAZWA, as typed
    QString notatka;                    // NOTATKA
    QString dane;                       // DANE: the document text
};

// Where saved sets live: the table DEKLARACJA with the database module's
// remembered set name and description, and the set editor window that asks
// for a name. DatabaseSetStore is the real one, tests give their own;
// errors of the database are thrown.
class SavedSetStore {
public:
    virtual ~SavedSetStore() = default;

    // NAZWA, NOTATKA and DANE of the current DEKLARACJA row (the set the
    // browser left current).
    virtual SavedSetRow currentSet() = 0;
    // DANE of the current E_DEKLARACJA row.
    virtual QString currentEDeclarationData() = 0;

    virtual QString rememberedName() = 0;
    virtual QString rememberedDescription() = 0;
    virtual void remember(const QString& name, const QString& description) = 0;

    // Shows the set editor prefilled with the name and description; false
    // when it is not closed with OK, else both hold what was entered.
    virtual bool editSet(QString& name, QString& description) = 0;
    // Writes the row whose NAZWA equals the name ignoring letter case (Polish
    // letters too), or appends one, and posts it.
    virtual void writeSet(const SavedSetRow& row) = 0;

    // The program-wide store: the one installed, else the store over the
    // program's database module (DatabaseSetStore).
    static SavedSetStore* installed();
    static std::unique_ptr<SavedSetStore> install(std::unique_ptr<SavedSetStore> store);
};

// The set editor window (name and description, asking before an existing
// name is replaced) as saving sees it; given by the module of that window.
// Without it no set can be named, so nothing is saved.
extern std::function<bool(QString& nazwa, QString& opis)> EdytorZestawu;

// The saved-sets browser as the open command sees it: shows the list of saved
// sets modally and answers true when the user chose one, which it leaves
// current in the store. Given by the module of that window; without it the
// open command waits.
extern std::function<bool()> PrzegladarkaZestawow;

// Saved sets in the program's database module (dmBazaDanych): its
// tblDeklaracje and tblEDek and its remembered set name and description.
class DatabaseSetStore final : public SavedSetStore {
public:
    SavedSetRow currentSet() override;
    QString currentEDeclarationData() override;
    QString rememberedName() override;
    QString rememberedDescription() override;
    void remember(const QString& name, const QString& description) override;
    bool editSet(QString& name, QString& description) override;
    // The name is looked up and stored trimmed, as the set editor checks it.
    void writeSet(const SavedSetRow& row) override;
};

class TKreatorDane {
public:
    TKreatorDane();
    ~TKreatorDane();
    TKreatorDane(const TKreatorDane&) = delete;
    TKreatorDane& operator=(const TKreatorDane&) = delete;

    // The global node (C_XMLGlobalne), found or created on first use.
    TKreatorDaneNode& Globalne();
    TKreatorDaneNode& GetGlobalne() { return Globalne(); }
    // The node of a step or report (under C_XMLKroki), found or created.
    TKreatorDaneNode& GetKrok(const QString& nazwa);
    TKreatorDaneNode& Krok(const QString& nazwa) { return GetKrok(nazwa); }
    // True when a node of this name was loaded or asked for; creates nothing.
    bool JestKrok(const QString& nazwa) const;
    int CountKroki() const;
    int KrokiCount() const { return CountKroki(); }

    TKreatorMetoda Metoda();
    TKreatorMetoda GetMetoda() { return Metoda(); }
    void SetMetoda(TKreatorMetoda metoda);

    // Empties the nodes of form reports (every node whose key lacks
    // "fmKreatorKrok"); the elements and their wrappers stay.
    void ClearKrokiDeklaracji();
    // A new empty document; every node handed out before is dead.
    void Clear();

    // Opens the saved set the store has current (false), or the wizard data
    // of the current stored e-declaration (true). False when reading fails or
    // the text is no wizard data document.
    bool Load(bool eDeklaracja);
    // Checks the persons, asks for the set's name and writes the set.
    bool Save();

    QString XMLAsString() const;
    // Why the last Load or import failed (a text fit to show the user).
    QString lastError() const { return lastError_; }

    // The names part of the set's default name, over the set's main reports.
    QString zwrocNazwyDeklaracji() const;
    // The name proposed when a set is saved for the first time.
    QString proposedSetName(const QDate& today);

    // Export to and import from a file chosen in a file dialog (run through
    // the modal seam). False when anything fails; true otherwise, also when
    // the dialog is cancelled.
    bool ExportData();
    bool ImportData();
    // The same without the dialog. A file that cannot be read or is no wizard
    // data document leaves the set as it was.
    bool ExportDataToFile(const QString& path);
    bool ImportDataFromFile(const QString& path);

    // Which payer form a set of method kmPracodawca holds.
    TDeklaracja DeklaracjaPracodawcy = dNieznana;
    // The set is built by the bulk import.
    bool CzyMasowyImport = false;

    // The set's main reports for its name; given by the report list.
    std::function<std::vector<MainReportSummary>()> mainReports;
    // The storage of sets; the installed store unless a caller sets another.
    SavedSetStore* store = nullptr;

    xml::Document& Dokument() { return dokument_; }

private:
    void nowyDokument();
    // Replaces the document and rebuilds the step list from it.
    void przyjmijDokument(xml::Document nowy, bool tylkoDaneKreatora);
    void wczytajKroki();
    bool sprawdzOsoby();

    xml::Document dokument_;
    std::vector<std::unique_ptr<TKreatorDaneNode>> kroki_;
    std::unique_ptr<TKreatorDaneNode> globalne_;
    QString lastError_;
};

} // namespace davevo
