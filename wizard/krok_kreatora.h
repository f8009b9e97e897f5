#pragma once

// The base frame of every wizard step (TwzfmKreatorKrok) and the register of
// step classes.
//
// HOW A STEP IS WRITTEN
//
// A step is one class TfmKreatorKrok_<X> (a controlling one
// TfmKreatorKrokSterujacy_<X>) derived from TwzfmKreatorKrok, in its own
// source file wizard/steps/<x>.cpp. Its frame name, by which the step list and
// the other steps find it, is the class name without the leading "T".
//
//   namespace davevo {
//   namespace {
//   // The window definition of the step: one row per control, in the order
//   // the controls are made (which is their order among their parent's
//   // controls: load, save and change detection walk them in that order).
//   const KontrolkaKroku kKontrolki[] = {
//       // name                       class         parent           caption             left top  w    h   options
//       {"kre_X_pan_1",               kPanel,       "",              "",                 0,   0,   760, 90, "top;tab=0"},
//       {"kre_X_lab_1",               kLabel,       "kre_X_pan_1",   "Czy ...?",         16,  8,   700, 20, "bold"},
//       {"kre_X_ster_tak",            kCheckbox,    "kre_X_pan_1",   "Tak",              16,  36,  200, 20, ""},
//       {"kre_X_kom_pit37_kwota",     kComboFloat,  "kre_X_pan_1",   "",                 16,  60,  120, 24, "dec=2"},
//       {"kre_X_par_kup_stosunek_pracy", kButton,   "kre_X_pan_1",   "",                 140, 60,  20,  20, ""},
//   };
//   } // namespace
//
//   class TfmKreatorKrok_X final : public TwzfmKreatorKrok {
//   public:
//       explicit TfmKreatorKrok_X(const KontekstKroku& k) : TwzfmKreatorKrok(k)
//       {
//           Zbuduj(kKontrolki);
//           connect(Kontrolka<TSCCheckbox>("kre_X_ster_tak"), &TSCCheckbox::OnClick, this, [this] { ... });
//       }
//       QString GetNazwa() override { return QStringLiteral("Tytuł kroku"); }
//       void PrzepiszDoAktywnych() override { ... }
//   };
//
//   } // namespace davevo
//   DAVEVO_KROK(TfmKreatorKrok_X)
//
// DAVEVO_KROK registers the class under its frame name; the build collects
// every DAVEVO_KROK line of wizard/steps/*.cpp (it must start its line) into
// ZarejestrujKroki(), which start-up calls. Nothing else is edited to add a
// step. Another step is reached by its frame name: KlasaKroku::Ramka(
// "fmKreatorKrok_Pit11") for InsertSingleton and IndexOf, and
// Kontrolka<T>(name) on a frame for its controls. Inserting a class that is
// not (yet) registered inserts nothing.
//
// Control names follow the step's conventions: "kre_" + short name + "_" +
// kind + "_" + value name, the kinds "kom" (feeds a cell), "ster" (steers),
// "pan" (panel), "lab" (label), and the buttons "par" (help topic, the rest
// of the name up to an optional "_numer_<n>"), "link" (the Hint is a help
// article's address), "imgwykrzyknik", "imgpytanie", "imginfo", which the
// base wires by name. Every input control of the table is loaded and saved by
// the base under its name in the step's node; a step loads or saves other
// controls in WczytajInnaKontrolke/ZapiszInnaKontrolke.
//
// Options of a row, separated by ";": top, bottom, left, right, client
// (alignment in the parent), hidden, disabled, readonly, tab=N (tab order),
// hint=TEXT, min=N, max=N, dec=N (decimal places of an amount), mask=M (input
// mask, Qt notation: "0" a required digit), maxlen=N, items=A|B|C (list of a
// combo box), editable (typed text in a combo box), checked, bold, wrap,
// right (text to the right), font=N (pixel size), color=N and fontcolor=N
// (colours as the window definitions give them, blue in the high byte).
// An unknown option, parent or a doubled name throws std::invalid_argument;
// the test that builds every registered step catches it.

#include "data/deklaracja.h"
#include "wizard/okno_kreatora.h"
#include "wizard/kontrolki_kroku.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <span>
#include <stdexcept>

namespace davevo {

class TfrmKreator;
class TKreatorDane;
class TKreatorDaneNode;
class TKreatorLista;
class TVevavuButton;
class TVevavuCombo;
class TVevavuComboFloat;
class TVevavuComboInteger;
class TwzfmKreatorKrok;

// ---------------------------------------------------------------- states

enum TKreatorKrokStan { ksNowy, ksPokazany, ksWypelniony, ksAktywny, ksSterujacy, ksBledny };

// A set of step states.
class TKreatorKrokStany {
public:
    constexpr TKreatorKrokStany() = default;
    constexpr TKreatorKrokStany(std::initializer_list<TKreatorKrokStan> stany)
    {
        for (TKreatorKrokStan s : stany)
            FBity |= 1u << s;
    }
    constexpr bool Zawiera(TKreatorKrokStan s) const { return (FBity >> s) & 1u; }
    constexpr TKreatorKrokStany operator+(TKreatorKrokStany inne) const { return Z(FBity | inne.FBity); }
    constexpr TKreatorKrokStany operator-(TKreatorKrokStany inne) const { return Z(FBity & ~inne.FBity); }
    constexpr bool operator==(const TKreatorKrokStany&) const = default;
    // Six characters, one per state in the declared order: "1" in the set.
    QString Tekst() const;

private:
    static constexpr TKreatorKrokStany Z(unsigned bity)
    {
        TKreatorKrokStany s;
        s.FBity = bity;
        return s;
    }
    unsigned FBity = 0;
};

// ---------------------------------------------------------------- step classes

struct KontekstKroku;

// A registered step class (TKrokFrameClass).
class KlasaKroku {
public:
    using Fabryka = std::function<TwzfmKreatorKrok*(const KontekstKroku&)>;

    KlasaKroku(QString nazwaKlasy, QString nazwaRamki, Fabryka fabryka, const KlasaKroku* bazowa = nullptr);

    const QString& NazwaKlasy() const { return FNazwaKlasy; } // "TfmKreatorKrok_Pit11"
    const QString& NazwaRamki() const { return FNazwaRamki; } // "fmKreatorKrok_Pit11"
    // True for this class and its descendants.
    bool Jest(const KlasaKroku* klasa) const;
    // A new step of this class for the wizard window (no parent, not shown).
    TwzfmKreatorKrok* Utworz(TfrmKreator& kreator) const;

    // The registered class of a frame name or a class name; nullptr when none.
    static const KlasaKroku* Ramka(const QString& nazwaRamki);
    static const KlasaKroku* Klasa(const QString& nazwaKlasy);
    // Registers a class (a later one of the same frame name replaces it) and
    // removes one; tests register stand-ins for the time of a test.
    static const KlasaKroku* Zarejestruj(QString nazwaKlasy, QString nazwaRamki, Fabryka fabryka,
                                         const KlasaKroku* bazowa = nullptr);
    static void Wyrejestruj(const QString& nazwaRamki);
    // Frame names of every registered class.
    static QStringList Zarejestrowane();

    template <class K>
    static const KlasaKroku* Zarejestruj(const QString& nazwaKlasy)
    {
        return Zarejestruj(nazwaKlasy, nazwaKlasy.mid(1),
                           [](const KontekstKroku& k) -> TwzfmKreatorKrok* { return new K(k); });
    }

private:
    QString FNazwaKlasy;
    QString FNazwaRamki;
    Fabryka FFabryka;
    const KlasaKroku* FBazowa;
};

using TKrokFrameClass = const KlasaKroku*;

// Registers every step of wizard/steps and the wizard window itself; start-up
// and the headless tool call it once.
void ZarejestrujKroki();

#define DAVEVO_KROK(Klasa)                                                                                        \
    void RejestrujKrok_##Klasa() { ::davevo::KlasaKroku::Zarejestruj<::davevo::Klasa>(QStringLiteral(#Klasa)); }

// What a step is made with: the wizard window and its class.
struct KontekstKroku {
    TfrmKreator* kreator = nullptr;
    const KlasaKroku* klasa = nullptr;
};

// ---------------------------------------------------------------- control tables

enum KlasaKontrolki {
    kPanel,         // TSCPanel
    kScrollbox,     // TSCScrollbox (its rows go into its area)
    kLabel,         // TSCLabel
    kGroupBox,      // TSCGroupBox
    kCheckbox,      // TSCCheckbox
    kRadio,         // TSCRadioButton
    kMaskEdit,      // TSCMaskEdit
    kMemo,          // TSCMemo
    kCalculator,    // TSCPopupCalculator
    kIntSpin,       // TSCIntSpinEdit
    kCombobox,      // TSCCombobox
    kComboFloat,    // TVevavuComboFloat (amount with parts)
    kComboInteger,  // TVevavuComboInteger (count with parts)
    kComboString,   // TVevavuComboString (text with a drop-down window)
    kButton,        // TVevavuButton (picture button)
    kPictureButton, // TVevavuSCPanel (picture panel button)
};

struct KontrolkaKroku {
    const char* nazwa;
    KlasaKontrolki klasa;
    const char* rodzic; // "" for the step's scroll box
    const char* tekst;  // caption, or the starting text of an edit
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char* opcje = "";
};

// Makes the controls of a table under `korzen` (rows whose parent is "") and
// under each other; returns nothing, throws std::invalid_argument on a bad row.
void ZbudujKontrolki(QWidget* korzen, std::span<const KontrolkaKroku> tabela);

// ---------------------------------------------------------------- the step base

class TwzfmKreatorKrok : public QFrame, public KrokKreatora {
    Q_OBJECT
public:
    explicit TwzfmKreatorKrok(const KontekstKroku& kontekst);
    ~TwzfmKreatorKrok() override;

    // ---- controls of the base frame (a step's own lie in scrollZawartosc)
    TSCPanel* pnlGlowny;
    TSCPanel* pnlZawartosc;
    TSCPanel* pnlZawartoscLeft;
    TSCLabel* lblNazwaMetody;
    TSCPanel* pnlZawartoscRight;
    TSCPanel* pnlZawartoscNaglowek;
    QLabel* lblNazwaKroku;
    TSCScrollbox* scrollZawartosc;

    // ---- identity
    QString Name() const { return objectName(); }
    const KlasaKroku* Klasa() const { return FKlasa; }
    TKreatorKrokStany Stan() const { return FStan; }
    int ParentListIndex() const { return FParentListIndex; }
    int Numer() const { return FNumer; }
    TTypPodatnika TypPodatnika() const { return FTypPodatnika; }
    TDeklaracja Deklaracja() const { return FDeklaracja; }
    const QString& Params() const { return FParams; }
    // Set by the step list right after creation (and Numer on renumbering).
    void UstawTozsamosc(TTypPodatnika typ, TDeklaracja deklaracja, int numer, int parent, const QString& params);
    void SetNumer(int numer) { FNumer = numer; }

    TKreatorDane& Dane() const { return *FDane; }
    TKreatorLista& Kroki() const { return *FKroki; }
    TfrmKreator& Kreator() const { return *FKreator; }
    // The step's node in the wizard data (made on first use).
    TKreatorDaneNode& Wezel() const;

    bool IsCorrect() { return GetIsCorrect(); }
    QString Nazwa() { return GetNazwa(); }
    int ListIndex() const;
    TwzfmKreatorKrok* ParentKrok() const;
    // The frame name without its first 14 characters ("Pit11"); empty for a
    // name of fewer than 15 characters.
    QString KrotkaNazwa() const;

    // ---- KrokKreatora (the main window's view)
    QString NazwaKlasy() const override;
    QString XMLNazwa() const override;
    void Save() final;
    void Update() final;
    void Przepisz() final;

    // ---- the twenty slots, in their order
    void UstawPFR() override {}
    virtual QString GetNazwa() = 0;
    virtual void UstawFokus() {}
    virtual bool GetIsCorrect() { return true; }
    virtual void InitControls();
    virtual void InitValues() {}
    virtual void PoWczytaniu() {}
    virtual void WczytajDane();
    virtual void WczytajInnaKontrolke(QWidget* AControl) { (void)AControl; }
    virtual void ZerujDane() {}
    virtual void ZapiszDane();
    virtual void ZapiszInnaKontrolke(QWidget* AControl) { (void)AControl; }
    virtual void DeleteKroki() {}
    virtual bool CzyMoznaDalej() { return true; }
    virtual int DodajNastepneKroki(bool czyRekursywnie)
    {
        (void)czyRekursywnie;
        return 0;
    }
    virtual void UpdateKrok() {}
    virtual void TworzKontrolki();
    virtual void CheckRestricted(QObject* ASender);
    virtual void PrzepiszDoAktywnych() {}
    virtual void wstawKRSHelpowy(const QString& krs) { (void)krs; }

    // ---- what the step list runs (never the slots directly)
    void Tworz() { TworzKontrolki(); }
    void Load() { WczytajDane(); }
    void Init();
    void InitOnlyValues() { InitValues(); }
    void PoprzedniKrok() { UpdateKrok(); }
    int NastepnyKrok(bool czyRekursywnie) { return DodajNastepneKroki(czyRekursywnie); }
    bool Potwierdzenie() { return CzyMoznaDalej(); }
    void Zeruj() { ZerujDane(); }
    void DeleteKrokiPodrzedne() { DeleteKroki(); }
    TKreatorKrokStany UpdateStan(TKreatorKrokStany AInclude, TKreatorKrokStany AExclude);
    void SprawdzStanPrzed();
    bool CzyWykrytoZmiany();
    void DopiszKlikKroku();
    // The state text of the controls (change detection).
    QString StanKontrolek() const;

    // ---- controls
    // The control of that name among the step's (nullptr when absent or of
    // another class).
    template <class T>
    T* Kontrolka(const QString& nazwa) const
    {
        return findChild<T*>(nazwa);
    }
    // Like Kontrolka, but a missing control is a programming error
    // (std::logic_error naming it).
    template <class T>
    T* K(const QString& nazwa) const
    {
        if (T* k = Kontrolka<T>(nazwa))
            return k;
        throw std::logic_error("step control missing: " + nazwa.toStdString());
    }
    // Makes the controls of a table inside scrollZawartosc.
    void Zbuduj(std::span<const KontrolkaKroku> tabela);

    // ---- typed load and save over a container (and its panels)
    void WczytajKontrolki(QWidget* AContainer);
    void ZapiszKontrolki(QWidget* AContainer);
    // Re-stacks the visible top-aligned panels of the scroll box by tab order.
    void UporzadkujPanele();

    // ---- the amount and count drop-downs
    void OtworzListeKwoty(TVevavuComboFloat* combo);
    void ZamknijListeKwoty(TVevavuComboFloat* combo);
    void WczytajSkladoweKwoty(TVevavuComboFloat* combo);
    void ZapiszSkladoweKwoty(TVevavuComboFloat* combo);
    void UstawTrybKwoty(TVevavuComboFloat* combo);
    void OtworzListeLiczby(TVevavuComboInteger* combo);
    void ZamknijListeLiczby(TVevavuComboInteger* combo);
    void WczytajSkladoweLiczby(TVevavuComboInteger* combo);
    void ZapiszSkladoweLiczby(TVevavuComboInteger* combo);
    void UstawTrybLiczby(TVevavuComboInteger* combo);

    // ---- help, link and picture buttons
    void ButtonParagrafImageClick(TVevavuButton* button);
    void ButtonLinkImageClick(TVevavuButton* button);
    // The help topic of a help article's address, empty when none.
    static QString TematLinku(const QString& adres);

    // The width of the left margin column for a content panel that wide.
    static int SzerokoscLewejKolumny(int szerokoscZawartosci);
    // Copies the standard looks onto the controls (once, when made).
    void UstawWyglad();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pnlGlownyResize();

    TKreatorKrokStany FStan;
    int FParentListIndex = -1;
    int FNumer = 0;
    TTypPodatnika FTypPodatnika = tpNieznany;
    TDeklaracja FDeklaracja = dNieznana;
    QString FParams;
    double FPamietajKwoteDlaAnulowania = 0;
    int FPamietajLiczbeDlaAnulowania = 0;
    QString stanKrokuPrzed;
    TKreatorDane* FDane;
    TKreatorLista* FKroki;
    TfrmKreator* FKreator;
    const KlasaKroku* FKlasa;
};

} // namespace davevo
