#pragma once

// The checker's rules as tables: a row names the position of the title, the
// cell the message marks, the kind, the condition and the message text; one
// walker runs every table. Rows run in order; a row that fires may skip the
// rows after it, and a group of rows may run only under a condition (the
// spouse's rows, the notices that an attachment error suppresses). A few rows
// call a rule routine of their own instead (the 4+ family rule).

#include "checker/sprawdzacz.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace davevo {

class Ocena;

// A text of a rule: fixed, or composed from the report's values.
class Tekst {
public:
    Tekst() = default;
    Tekst(const char* text) : m_fixed(QString::fromUtf8(text)) {}
    Tekst(const QString& text) : m_fixed(text) {}
    template <class F>
        requires std::is_invocable_r_v<QString, F, const Ocena&>
    Tekst(F f) : m_fn(std::move(f))
    {
    }
    QString operator()(const Ocena& o) const { return m_fn ? m_fn(o) : m_fixed; }

private:
    QString m_fixed;
    std::function<QString(const Ocena&)> m_fn;
};

using Warunek = std::function<bool(Ocena&)>;
using Akcja = std::function<void(Ocena&)>;

struct Regula {
    Tekst pozycja;                         // position text with the person placeholder "%s"
    QString komorka;                       // the cell the message marks and jumps to; empty: none
    TVevavuListMessageKind rodzaj = mkError;
    Warunek warunek;                       // the rule is broken when it holds
    Tekst tresc;                           // the message
    int pomin = 0;                         // rows after this one skipped when it fires
    Akcja akcja = {};                      // set: the row calls this instead
};

struct GrupaRegul {
    Warunek warunek; // the group runs only when it holds (none: always)
    std::vector<Regula> reguly;
};

using TabelaRegul = std::vector<GrupaRegul>;

// One check of a main report with its attachments.
struct PrzebiegSprawdzania {
    const CheckerContext& kontekst;
    CheckerForm* podglad = nullptr;
    QStringList* bledy = nullptr;
    double dochod = 0.0;            // the income of the whole set
    double dochodZalacznikow = 0.0; // what the attachment rules receive: the set's income or 0
    bool czySamotny = false;        // likewise: the single flag or False
    bool czyBladZalacznika = false;
    int liczbaBledow = 0;        // errors and warnings added by this check
};

// A report under its rules: typed reads of its cells and of the set, and
// the message routine of its kind (declaration or attachment).
class Ocena {
public:
    Ocena(PrzebiegSprawdzania& przebieg, TVXTReport& raport, bool zalacznik);

    TVXTReport& raport() const { return m_raport; }
    // The main report: the master of an attachment, else the report itself.
    TVXTReport& glowny() const;
    PrzebiegSprawdzania& przebieg() const { return m_przebieg; }
    bool zalacznik() const { return m_zalacznik; }

    // The cell of the row being tested.
    const QString& komorka() const { return m_regula ? m_regula->komorka : m_brak; }
    void ustawRegule(const Regula* regula) { m_regula = regula; }

    TVXTCustomCell* cell(const QString& name) const;
    QString s(const QString& name) const;          // AsString
    QString st(const QString& name) const;         // AsString trimmed
    bool b(const QString& name) const;             // AsBoolean
    double f(const QString& name) const;           // AsFloat
    int i(const QString& name) const;              // AsInteger
    TDate d(const QString& name) const;            // AsDate
    double fGlowny(const QString& name) const;     // AsFloat of the main report

    bool globalna(const QString& name) const;      // a Boolean global value of the set
    TKreatorMetoda metoda() const { return m_przebieg.kontekst.metoda; }

    // DodajKomunikatDeklaracji / DodajKomunikatZalacznika.
    void dodaj(const QString& pozycja, const QString& tresc, TVevavuListMessageKind rodzaj,
               const QString& komorka);

    // PESEL numbers of children met so far on this copy.
    QStringList pesele;

private:
    PrzebiegSprawdzania& m_przebieg;
    TVXTReport& m_raport;
    bool m_zalacznik;
    const Regula* m_regula = nullptr;
    QString m_brak;
};

// Runs the groups in order on the report.
void WykonajTabele(const TabelaRegul& tabela, Ocena& ocena);

// Conditions on the row's own cell, and on a named one.
Warunek pusta();                        // AsString empty
Warunek pusta(const QString& name);
Warunek pustaPoObcieciu();              // empty after trimming
Warunek bezDaty();                      // AsDate 0
Warunek zeroInt();                      // AsInteger 0
Warunek zero();                         // AsFloat 0
Warunek dodatnia();                     // AsFloat above 0
Warunek zaznaczona(const QString& name);
Warunek zadnaZaznaczona(const QStringList& names); // none of the boxes ticked
// The spouse was chosen (global value "malzonek_wybr") and the condition holds.
Warunek gdyMalzonek(Warunek warunek);
// The group conditions: no attachment error so far; the first copy of an attachment.
Warunek bezBleduZalacznika();
Warunek pierwszaKopia();

// The spouse's number typed equal to the taxpayer's (checked even with no spouse chosen).
Warunek takiSamNumer(const QString& numerPodatnika);

// Rows of several parts joined in order.
template <class... Czesci>
std::vector<Regula> razem(Czesci&&... czesci)
{
    std::vector<Regula> r;
    (r.insert(r.end(), czesci.begin(), czesci.end()), ...);
    return r;
}

// Texts shared by the rule tables.
inline const char* const P = "Pole nie może być puste";
inline const char* const W = "Wszystkie pola muszą być wypełnione lub pozostawione puste";
inline const char* const TakiSamNumerMalzonka =
    "Małżonek nie może mieć takiego samego numeru PESEL/NIP jak podatnik (lub innych danych osobowych)";

// "All filled or all empty" of a kind text and amounts: something is given
// and the text is empty or no amount is above 0.
bool NiepelnaGrupa(const QString& rodzaj, std::initializer_list<double> kwoty);

// Amount texts of the messages, with the system's separators: thousands
// separators and two decimals; fixed with two decimals; the shortest form.
QString KwotaZSeparatorami(double kwota);
QString KwotaStala(double kwota);
QString KwotaNajkrotsza(double kwota);

// The rule tables of the attachments by kind (nullptr: no rules), and the
// main-form routines of the other parts of the checker.
const TabelaRegul* RegulyZalacznika(TDeklaracja rodzaj);
const TabelaRegul& RegulyPITB();
const TabelaRegul& RegulyORDZU();
const TabelaRegul& RegulyPITMIT();
const TabelaRegul& RegulyPITD();
const TabelaRegul& RegulyPIT2K();
const TabelaRegul& RegulyPITO();
const TabelaRegul& RegulyPITBR();
const TabelaRegul& RegulyPITDS();
const TabelaRegul& RegulyPITPM();
const TabelaRegul& RegulyPITNZI();
const TabelaRegul& RegulyPITSE();
const TabelaRegul& RegulyPITWOT();
const TabelaRegul& RegulyPITM();
const TabelaRegul& RegulyPITZ();
const TabelaRegul& RegulyPITIP();
const TabelaRegul& RegulyPITZG();
const TabelaRegul& RegulyPIT28B();
const TabelaRegul& RegulySSER();
const TabelaRegul& RegulyPIT37();
const TabelaRegul& ZamykajaceInformacjePIT37();
const TabelaRegul& RegulyPIT36();
const TabelaRegul& ZamykajaceInformacjePIT36();
const TabelaRegul& RegulyPIT36S();
const TabelaRegul& ZamykajaceInformacjePIT36S();
const TabelaRegul& RegulyPIT36L();
const TabelaRegul& RegulyPIT36LS();
const TabelaRegul& RegulyPIT38();
const TabelaRegul& RegulyPIT39();
const TabelaRegul& RegulyPIT28();
const TabelaRegul& ZamykajaceInformacjePIT28();
const TabelaRegul& RegulyPIT28S();
const TabelaRegul& RegulyPIT16A();
const TabelaRegul& RegulyPIT19A();
const TabelaRegul& RegulyDSF1();
const TabelaRegul& RegulyPITOP();
const TabelaRegul& RegulyPITDZ();
const TabelaRegul& RegulyPITCSR();
const TabelaRegul& RegulyPITRB();
const TabelaRegul& RegulyNIP7();
const TabelaRegul& RegulyZAP3();
const TabelaRegul& RegulyPIT11();
const TabelaRegul& ZamykajaceInformacjePIT11();
const TabelaRegul& RegulyPIT4R();
const TabelaRegul& RegulyPIT8AR();
const TabelaRegul& RegulyIFT();
// The closing notice of the returns whose only one is the solidarity levy
// above 1,000,000 of the set's income (PIT-36L, PIT-38, PIT-39).
const TabelaRegul& ZamykajaceInformacjeProguMiliona();

// The attachment rules of a main report (SprawdzZalacznikiDeklaracji).
void SprawdzZalacznikiDeklaracji(PrzebiegSprawdzania& przebieg, TVXTReport& raport);

// The 4+ family rule, on the main report: the PIT/O child rows marked for
// the relief against the main form's box.
void SprawdzUlgeDlaRodzin4Plus(Ocena& ocena, bool zaznaczona, const QString& pozycje, const QString& komorka,
                               bool czyKwota);
// The same with the arguments of the main report's form kind.
void SprawdzUlgeDlaRodzin4Plus(Ocena& ocena);

// The one-child income limit: one child without a disability and the set's
// income above the limit (twice the limit unless single).
bool SprawdzLimitDochoduJednegoDziecka(const Ocena& ocena);

} // namespace davevo
