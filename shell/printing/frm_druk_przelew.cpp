/*
 * Prints a transfer form from a chosen declaration and edits its options in two dialogs.
 * TfrmDrukPrzelew extends the print dialog base with a declaration list, a layout combo and a
 * payment kind. It loads and saves the shared TPrzelew model's options under per-form keys, with
 * the copy count kept per layout. Before each preparation it pushes margins, layout, flags and
 * declaration data into the model and hides the pages past the copy count. TfrmDrukPrzelewOpcje is
 * a modal editor whose owner must be a TfrmDrukPrzelew: the owner fills it through the SetOpc
 * setters, shows it, and reads the Opc getters back only after mrOk; on OK the editor also writes
 * paper, layout and payment kind straight into the owner's widgets.
 */
#include "shell/printing/frm_druk_przelew.h"

#include "data/window_settings.h"
#include "platform/text/date_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace davevo {

namespace {

// Flags are stored as "1" or "0"; the readers below compare with "1" only, so any other stored
// text reads as false.
QString tak(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Surrounding blanks are ignored; text that is not a whole number gives domyslnie, e.g. " 7 "
// gives 7, while "", "abc" or "3.5" give domyslnie.
int naLiczbe(const QString& tekst, int domyslnie)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : domyslnie;
}

// The default copy count of each layout: every part once.
const char* domyslneEgzemplarze(int rodzaj) { return rodzaj == prdDwa ? "2" : "4"; }

// The recipients one a line as the settings store keeps them.
QString domyslniAdresaciTekst() { return DomyslniAdresaci.join(QStringLiteral("\r\n")); }

} // namespace

// ------------------------------------------------------------ print dialog

TfrmDrukPrzelew::TfrmDrukPrzelew(QWidget* AOwner, std::vector<DeklaracjaPrzelewu> deklaracje, TKreatorDane* dane,
                                 TPrzelew* model)
    : TwzDruk(AOwner)
    , FDeklaracje(std::move(deklaracje))
    , FDane(dane)
    , FModel(model ? model : &PrzelewGlobalny())
{
    setObjectName(QStringLiteral("frmDrukPrzelew"));
    setWindowTitle(QStringLiteral("Wydruk przelewu"));
    labTytulOkna->setText(QStringLiteral("Wydruk przelewu"));
    labTytulOkna->adjustSize();
    resize(477 + 4, 662 + 24 + 2);

    // The declaration list above the option groups.
    gbDeklaracja = new QGroupBox(QStringLiteral("Deklaracja"), pnlZawartosc);
    gbDeklaracja->setObjectName(QStringLiteral("gbDeklaracja"));
    gbDeklaracja->setFixedHeight(54);
    cbDeklaracja = new QComboBox(gbDeklaracja);
    cbDeklaracja->setObjectName(QStringLiteral("cbDeklaracja"));
    auto* uDeklaracja = new QVBoxLayout(gbDeklaracja);
    uDeklaracja->setContentsMargins(10, 4, 10, 6);
    uDeklaracja->addWidget(cbDeklaracja);
    // The base's content panel must carry a QVBoxLayout here; the static_cast does not check it.
    auto* zewn = static_cast<QVBoxLayout*>(pnlZawartosc->layout());
    zewn->setSpacing(0);
    auto* ramka = new QWidget(pnlZawartosc);
    auto* uRamka = new QVBoxLayout(ramka);
    uRamka->setContentsMargins(6, 4, 6, 0);
    uRamka->addWidget(gbDeklaracja);
    // The group box's fixed 54 plus 4 makes the frame 58 high; DopasujWysokosc adds that height
    // back after the base has fitted the window.
    ramka->setFixedHeight(gbDeklaracja->height() + 4);
    // Index 0 puts the declaration frame above every group the base already placed.
    zewn->insertWidget(0, ramka);

    // The layout and the payment kind in the extra options.
    gbOpcjeDodatkowe->setTitle(QStringLiteral("Rodzaj przelewu"));
    auto* uOpcje = new QHBoxLayout(gbOpcjeDodatkowe);
    uOpcje->setContentsMargins(10, 4, 10, 6);
    auto* lblRodzaj = new QLabel(QStringLiteral("Rodzaj:"), gbOpcjeDodatkowe);
    edtRodzajDruku = new QComboBox(gbOpcjeDodatkowe);
    edtRodzajDruku->setObjectName(QStringLiteral("edtRodzajDruku"));
    rbTypWplata = new QRadioButton(QStringLiteral("Wpłata"), gbOpcjeDodatkowe);
    rbTypWplata->setObjectName(QStringLiteral("rbTypWplata"));
    rbTypPrzelew = new QRadioButton(QStringLiteral("Przelew"), gbOpcjeDodatkowe);
    rbTypPrzelew->setObjectName(QStringLiteral("rbTypPrzelew"));
    // The default payment kind until WczytajUstawienia applies the stored one.
    rbTypWplata->setChecked(true);
    uOpcje->addWidget(lblRodzaj);
    uOpcje->addWidget(edtRodzajDruku, 1);
    uOpcje->addSpacing(12);
    uOpcje->addWidget(rbTypWplata);
    uOpcje->addWidget(rbTypPrzelew);

    actOpcje = new QAction(QStringLiteral("Opcje"), alAkcje);
    actOpcje->setObjectName(QStringLiteral("actOpcje"));
    connect(actOpcje, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { actOpcjeExecute(); }); });
    btnOpcje = PrzyciskPaska(QStringLiteral("btnOpcje"), QStringLiteral("Opcje"), 306, actOpcje);
    btnOpcje->setGeometry(306, 9, 60, 23);

    SetWspolnyMargines(true);
    for (int i : {2, 3, 4, 5, 7, 8})
        SetVisibleRamka(i, false);
    SetVisibleRamka(9, true);
    // A transfer form is printed on one side of the sheet.
    SetDuplex(false);
    // The model's report is registered at once; PrzedPrzygotowaniem clears the list and adds it
    // again before each preparation.
    DodajRaport(FModel->Raport());
    PoUtworzeniuOkna();
    // Connected only after the lists are filled, so the first fill does not swap copy counts.
    connect(edtRodzajDruku, &QComboBox::currentIndexChanged, this, [this] { edtRodzajDrukuChange(); });
    DopasujWysokosc();
}

void TfrmDrukPrzelew::PoUtworzeniuOkna()
{
    // The lists are built later in the constructor, so the pointer is still null on any earlier
    // call.
    if (!cbDeklaracja)
        return; // the base's creation; this window fills its lists in its own
    cbDeklaracja->clear();
    for (const DeklaracjaPrzelewu& d : FDeklaracje)
        cbDeklaracja->addItem(d.etykieta);
    // With no declarations nothing is selected (-1), and PrzedPrzygotowaniem then skips filling
    // from a declaration.
    cbDeklaracja->setCurrentIndex(FDeklaracje.empty() ? -1 : 0);
    // Without a declaration there is nothing to fill the form from.
    actDruk->setEnabled(!FDeklaracje.empty());
    actPodglad->setEnabled(!FDeklaracje.empty());
    // Clearing and refilling moves the current index; blocking stops edtRodzajDrukuChange from
    // saving and reloading copy counts on this call.
    const QSignalBlocker blokada(edtRodzajDruku);
    edtRodzajDruku->clear();
    edtRodzajDruku->addItems(NazwyRodzajuDruku);
    edtRodzajDruku->setCurrentIndex(0);
}

void TfrmDrukPrzelew::DopasujWysokosc()
{
    // The base fits the window to its own content first; the inserted declaration frame is not
    // counted there, so its height is added afterwards.
    TwzDruk::DopasujWysokosc();
    if (gbDeklaracja)
        resize(width(), height() + gbDeklaracja->parentWidget()->height());
}

QString TfrmDrukPrzelew::KluczEgzemplarzy(int rodzaj) const
{
    // Two keys only: the prdDwa layout uses OpcIloscEgzemplarzy_2, and every other index uses
    // OpcIloscEgzemplarzy_1.
    return KluczFormy(rodzaj == prdDwa ? QStringLiteral("OpcIloscEgzemplarzy_2") : QStringLiteral("OpcIloscEgzemplarzy_1"));
}

void TfrmDrukPrzelew::edtRodzajDrukuChange()
{
    // Each layout keeps its own copy count.
    const int nowy = edtRodzajDruku->currentIndex();
    // A swap needs a layout already loaded (FRodzajWczytany starts negative), a real selection and
    // an actual change. Example: from layout 0 holding 4 copies to prdDwa, "4" is stored under the
    // _1 key, then the _2 key is read, falling back to "2".
    if (FRodzajWczytany >= 0 && nowy >= 0 && nowy != FRodzajWczytany) {
        // The count still in the model belongs to the layout being left, so it is stored before
        // the new one overwrites it.
        ZapiszUstawienie(KluczEgzemplarzy(FRodzajWczytany), QString::number(FModel->IloscEgzemplarzy()));
        FModel->SetLiczbaOpcji(TPrzelew::lIloscEgzemplarzy,
                               naLiczbe(OdczytajUstawienie(KluczEgzemplarzy(nowy), QString::fromLatin1(domyslneEgzemplarze(nowy))),
                                        naLiczbe(QString::fromLatin1(domyslneEgzemplarze(nowy)), 1)));
    }
    // Recorded on every call, so the next switch knows which layout's count the model holds.
    FRodzajWczytany = nowy;
}

void TfrmDrukPrzelew::WczytajUstawienia()
{
    // The base's settings are read first, so the model and controls below are set on top of them.
    TwzDruk::WczytajUstawienia();
    TPrzelew& m = *FModel;
    auto flaga = [&](const char* nazwa, const char* domyslnie) {
        return OdczytajUstawienie(KluczFormy(QString::fromLatin1(nazwa)), QString::fromLatin1(domyslnie))
            == QLatin1String("1");
    };
    auto tekst = [&](const char* nazwa, const char* domyslnie) {
        return OdczytajUstawienie(KluczFormy(QString::fromLatin1(nazwa)), QString::fromLatin1(domyslnie));
    };
    // The fallback is the default text itself parsed, e.g. "10" gives 10; 0 is used only if that
    // text is not a number.
    auto liczba = [&](const char* nazwa, const char* domyslnie) {
        return naLiczbe(tekst(nazwa, domyslnie), naLiczbe(QString::fromLatin1(domyslnie), 0));
    };
    {
        // Setting the index here must not run edtRodzajDrukuChange, which would store the model's
        // count under the wrong layout before it is read.
        const QSignalBlocker blokada(edtRodzajDruku);
        // The index is clamped to the two layouts: a stored "5" gives 1, and unreadable text gives
        // 0.
        edtRodzajDruku->setCurrentIndex(
            std::clamp(naLiczbe(OdczytajUstawienie(KluczKontrolki(edtRodzajDruku), QStringLiteral("0")), 0), 0, 1));
    }
    // A button is checked only when its stored value is "1". If both are "0", the current choice
    // stays; if both are "1", Przelew wins because it is set last.
    if (OdczytajUstawienie(KluczKontrolki(rbTypWplata), QStringLiteral("1")) == QLatin1String("1"))
        rbTypWplata->setChecked(true);
    if (OdczytajUstawienie(KluczKontrolki(rbTypPrzelew), QStringLiteral("0")) == QLatin1String("1"))
        rbTypPrzelew->setChecked(true);
    m.SetFlagaOpcji(TPrzelew::fKosteczki, flaga("OpcKosteczki", "0"));
    m.SetFlagaOpcji(TPrzelew::fDuzeLitery, flaga("OpcDuzeLitery", "0"));
    m.SetFlagaOpcji(TPrzelew::fZadrukWP, flaga("OpcZadrukWP", "1"));
    m.SetFlagaOpcji(TPrzelew::fGwiazdkiPrzyKwocie, flaga("OpcGwiazdkiPrzyKwocie", "1"));
    m.SetTekst(TPrzelew::tFormatDaty, tekst("OpcFormatDaty", "dd-mm-rrrr"));
    m.SetTekst(TPrzelew::tWaluta, tekst("OpcWaluta", "PLN"));
    m.SetTekst(TPrzelew::tWalutaCzysta, tekst("OpcWalutaCzysta", "PLN"));
    m.SetLiczbaOpcji(TPrzelew::lMarginesLewo, liczba("OpcMarginesLewo", "10"));
    m.SetLiczbaOpcji(TPrzelew::lMarginesGora, liczba("OpcMarginesGora", "10"));
    m.SetLiczbaOpcji(TPrzelew::lMarginesOdstep, liczba("OpcMarginesOdstep", "5"));
    const int rodzaj = edtRodzajDruku->currentIndex();
    // The copy count comes from the key of the layout just selected, not the one of the last
    // session's other layout.
    m.SetLiczbaOpcji(TPrzelew::lIloscEgzemplarzy,
                     naLiczbe(OdczytajUstawienie(KluczEgzemplarzy(rodzaj), QString::fromLatin1(domyslneEgzemplarze(rodzaj))),
                              naLiczbe(QString::fromLatin1(domyslneEgzemplarze(rodzaj)), 1)));
    // Marks the model's count as belonging to this layout for the next switch.
    FRodzajWczytany = rodzaj;
    // Parts beyond the stored lines get their usual recipient.
    const QString zapisani =
        UstawieniaOkien().OdczytajLong(KluczFormy(QStringLiteral("OpcDlaKogo")), domyslniAdresaciTekst());
    // The lines are split on '\n' and trimmed later, which also drops the '\r' of the "\r\n"
    // separator. A blank store gives no lines, so all four parts get their defaults.
    const QStringList linie = zapisani.trimmed().isEmpty() ? QStringList() : zapisani.split(QLatin1Char('\n'));
    // DomyslniAdresaci is indexed up to 3, so it needs at least four entries. Example:
    // "A\r\n\r\nC" gives parts A, "", C and the fourth default.
    for (int i = 0; i < 4; ++i)
        m.SetDlaKogo(i, i < linie.size() ? linie[i].trimmed() : DomyslniAdresaci[i]);
}

void TfrmDrukPrzelew::ZapiszUstawienia()
{
    // Base first, mirroring the order of WczytajUstawienia.
    TwzDruk::ZapiszUstawienia();
    const TPrzelew& m = *FModel;
    auto zapis = [&](const char* nazwa, const QString& wartosc) {
        ZapiszUstawienie(KluczFormy(QString::fromLatin1(nazwa)), wartosc);
    };
    // The layout and payment kind are kept under control keys; the model options use form keys
    // with the same names that WczytajUstawienia reads.
    ZapiszUstawienie(KluczKontrolki(edtRodzajDruku), QString::number(edtRodzajDruku->currentIndex()));
    ZapiszUstawienie(KluczKontrolki(rbTypWplata), tak(rbTypWplata->isChecked()));
    ZapiszUstawienie(KluczKontrolki(rbTypPrzelew), tak(rbTypPrzelew->isChecked()));
    zapis("OpcKosteczki", tak(m.Kosteczki()));
    zapis("OpcDuzeLitery", tak(m.DuzeLitery()));
    zapis("OpcZadrukWP", tak(m.ZadrukWP()));
    zapis("OpcGwiazdkiPrzyKwocie", tak(m.GwiazdkiPrzyKwocie()));
    zapis("OpcFormatDaty", m.FormatDaty());
    zapis("OpcWaluta", m.Waluta());
    zapis("OpcWalutaCzysta", m.WalutaCzysta());
    zapis("OpcMarginesLewo", QString::number(m.MarginesLewo()));
    zapis("OpcMarginesGora", QString::number(m.MarginesGora()));
    zapis("OpcMarginesOdstep", QString::number(m.MarginesOdstep()));
    // Stored under the current layout's key only; the other layout's count was stored when the
    // user left it.
    ZapiszUstawienie(KluczEgzemplarzy(edtRodzajDruku->currentIndex()), QString::number(m.IloscEgzemplarzy()));
    // Only the empty lines at the end go, so a blank recipient keeps the
    // later ones in their parts.
    QStringList linie;
    for (int i = 0; i < 4; ++i)
        linie << m.DlaKogo(i).trimmed();
    // Example: parts "A", "", "C", "" are stored as "A\r\n\r\nC", so C stays the third part on the
    // next load.
    while (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    UstawieniaOkien().ZapiszLong(KluczFormy(QStringLiteral("OpcDlaKogo")), linie.join(QStringLiteral("\r\n")));
}

void TfrmDrukPrzelew::PrzedPrzygotowaniem()
{
    // Drops the reports added earlier so the model's report is registered only once, again at the
    // end.
    WyczyscRaporty();
    TPrzelew& m = *FModel;
    int lewo = m.MarginesLewo();
    int gora = m.MarginesGora();
    // Each margin panel numbered 0 gets the model's margins and is read back, so lewo and gora end
    // as the panel's own values, which go to every page below.
    for (TDrukPanelStrona* w : ListaMarginesow()) {
        if (w->Numer() == 0) {
            w->SetLewo(lewo);
            w->SetGora(gora);
            lewo = w->Lewo();
            gora = w->Gora();
        }
    }
    // The clamp limits the cast to the two known layouts.
    m.SetRodzajDruku(static_cast<TPrzelewRodzajDruku>(std::clamp(edtRodzajDruku->currentIndex(), 0, 1)));
    m.SetFlagaOpcji(TPrzelew::fWplata, rbTypWplata->isChecked());
    // A date of 0 is passed when the print date box is unchecked.
    m.SetDataDruku(cbDataDruku->isChecked() ? dayCountFromDate(edtDataDruku->date()) : 0);
    // Index 1 of the paper group is the blank sheet.
    m.SetCzystaKartka(rgRodzajPapieru->ItemIndex() == 1);
    const int wybrana = cbDeklaracja->currentIndex();
    // The form is filled only with data present and a valid selection that has a report; otherwise
    // the model keeps its current contents.
    if (FDane && wybrana >= 0 && wybrana < static_cast<int>(FDeklaracje.size()) && FDeklaracje[wybrana].raport)
        m.WypelnijZDeklaracji(*FDeklaracje[wybrana].raport, *FDane, Urzad);
    // Copies are layout pages: only the first IloscEgzemplarzy are printed.
    int i = 0;
    // Each copy is one page of the layout. Example: with 4 pages and IloscEgzemplarzy 2, pages 0
    // and 1 are visible and pages 2 and 3 are hidden.
    for (report::ReportPage* strona : m.Raport().Report().pages()) {
        strona->leftMargin = lewo;
        strona->topMargin = gora;
        strona->visible = i < m.IloscEgzemplarzy();
        ++i;
    }
    DodajRaport(m.Raport());
}

void TfrmDrukPrzelew::PoTypieWydruku(TVXTReport& raport)
{
    // The print type shows every printed text and line of the copy again;
    // the stamp fields and marks keep the parts' own choice.
    if (JakoscDruku() != ptValues)
        FModel->UstawPieczatkiIPasery(raport);
}

void TfrmDrukPrzelew::actOpcjeExecute()
{
    TPrzelew& m = *FModel;
    // The editor is owned by this dialog; its constructor throws unless the owner is a
    // TfrmDrukPrzelew.
    TfrmDrukPrzelewOpcje okno(this);
    // The editor numbers parts 1 to 4, while the model numbers them 0 to 3.
    for (int n = 1; n <= 4; ++n) {
        okno.SetOpcDlaKogo(n, m.DlaKogo(n - 1));
        okno.SetOpcPieczatka(n, m.Pieczatka(n - 1));
        okno.SetOpcPasery(n, m.Pasery(n - 1));
    }
    okno.SetOpcKosteczki(m.Kosteczki());
    okno.SetOpcABCD(m.DuzeLitery());
    okno.SetOpcZadrukWP(m.ZadrukWP());
    okno.SetOpcGwiazdkiPrzyKwocie(m.GwiazdkiPrzyKwocie());
    okno.SetOpcFormatDaty(m.FormatDaty());
    okno.SetOpcWalutaFormularz(m.Waluta());
    okno.SetOpcWalutaKartka(m.WalutaCzysta());
    okno.SetOpcMarginLewo(m.MarginesLewo());
    okno.SetOpcMarginGora(m.MarginesGora());
    okno.SetOpcMarginOdstep(m.MarginesOdstep());
    okno.SetOpcIloscEgzemplarzy(m.IloscEgzemplarzy());
    // Cancel leaves the model untouched; the editor may still have changed nothing in this dialog,
    // since it writes here only on OK.
    if (okno.ShowModal() != mrOk)
        return;
    // The values reach the model only; they reach the settings store when ZapiszUstawienia runs.
    for (int n = 1; n <= 4; ++n) {
        m.SetDlaKogo(n - 1, okno.OpcDlaKogo(n));
        m.SetPieczatka(n - 1, okno.OpcPieczatka(n));
        m.SetPasery(n - 1, okno.OpcPasery(n));
    }
    m.SetFlagaOpcji(TPrzelew::fKosteczki, okno.OpcKosteczki());
    m.SetFlagaOpcji(TPrzelew::fDuzeLitery, okno.OpcABCD());
    m.SetFlagaOpcji(TPrzelew::fZadrukWP, okno.OpcZadrukWP());
    m.SetFlagaOpcji(TPrzelew::fGwiazdkiPrzyKwocie, okno.OpcGwiazdkiPrzyKwocie());
    m.SetTekst(TPrzelew::tFormatDaty, okno.OpcFormatDaty());
    m.SetTekst(TPrzelew::tWaluta, okno.OpcWalutaFormularz());
    m.SetTekst(TPrzelew::tWalutaCzysta, okno.OpcWalutaKartka());
    m.SetLiczbaOpcji(TPrzelew::lMarginesLewo, okno.OpcMarginLewo());
    m.SetLiczbaOpcji(TPrzelew::lMarginesGora, okno.OpcMarginGora());
    m.SetLiczbaOpcji(TPrzelew::lMarginesOdstep, okno.OpcMarginOdstep());
    // Written after ShowModal returns, this overrides the count that the owner's layout switch
    // during OK loaded from the settings.
    m.SetLiczbaOpcji(TPrzelew::lIloscEgzemplarzy, okno.OpcIloscEgzemplarzy());
}

// ------------------------------------------------------------ options window

namespace {

// The spin box is clamped to [od, doWartosci]; a value passed later outside that range is clamped
// too.
QSpinBox* pole(QWidget* rodzic, const char* nazwa, int od, int doWartosci)
{
    auto* s = new QSpinBox(rodzic);
    s->setObjectName(QString::fromLatin1(nazwa));
    s->setRange(od, doWartosci);
    s->setFixedWidth(60);
    return s;
}

QCheckBox* pudelko(QWidget* rodzic, const QString& nazwa, const QString& napis)
{
    auto* c = new QCheckBox(napis, rodzic);
    c->setObjectName(nazwa);
    return c;
}

} // namespace

// Builds the widgets, copies the paper, layout and payment kind from the owner, and sets
// provisional option values. The caller is expected to overwrite these through the SetOpc setters
// before ShowModal.
TfrmDrukPrzelewOpcje::TfrmDrukPrzelewOpcje(QWidget* AOwner)
    : TwzShow(AOwner)
    , FWlasciciel(qobject_cast<TfrmDrukPrzelew*>(AOwner))
{
    // The owner's widgets are read here and written on OK, so any other owner type is refused with
    // BladDruku.
    if (!FWlasciciel)
        throw BladDruku("Nieoczekiwany typ właściciela dla okna <TfrmDrukPrzelewOpcje>.");
    setObjectName(QStringLiteral("frmDrukPrzelewOpcje"));
    setWindowTitle(QStringLiteral("Opcje"));
    labTytulOkna->setText(QStringLiteral("Opcje"));
    labTytulOkna->adjustSize();
    resize(719 + 4, 461 + 24 + 2);

    auto* kolumna = new QVBoxLayout(pnlZawartosc);
    kolumna->setContentsMargins(6, 4, 6, 4);
    kolumna->setSpacing(6);

    // Paper and layout.
    auto* gora = new QHBoxLayout;
    rgRodzajPapieru = new TGrupaRadiowa(QStringLiteral("Rodzaj papieru"),
                                        {QStringLiteral("Oryginalny formularz"), QStringLiteral("Czysta kartka")},
                                        pnlZawartosc);
    rgRodzajPapieru->setObjectName(QStringLiteral("rgRodzajPapieru"));
    gbRodzajPrzelewu = new QGroupBox(QStringLiteral("Rodzaj przelewu"), pnlZawartosc);
    gbRodzajPrzelewu->setObjectName(QStringLiteral("gbRodzajPrzelewu"));
    auto* uRodzaj = new QGridLayout(gbRodzajPrzelewu);
    edtRodzajDruku = new QComboBox(gbRodzajPrzelewu);
    edtRodzajDruku->setObjectName(QStringLiteral("edtRodzajDruku"));
    rbTypWplata = new QRadioButton(QStringLiteral("Wpłata"), gbRodzajPrzelewu);
    rbTypWplata->setObjectName(QStringLiteral("rbTypWplata"));
    rbTypPrzelew = new QRadioButton(QStringLiteral("Przelew"), gbRodzajPrzelewu);
    rbTypPrzelew->setObjectName(QStringLiteral("rbTypPrzelew"));
    uRodzaj->addWidget(new QLabel(QStringLiteral("Rodzaj:"), gbRodzajPrzelewu), 0, 0);
    uRodzaj->addWidget(edtRodzajDruku, 0, 1, 1, 2);
    uRodzaj->addWidget(rbTypWplata, 1, 1);
    uRodzaj->addWidget(rbTypPrzelew, 1, 2);
    gora->addWidget(rgRodzajPapieru, 2);
    gora->addWidget(gbRodzajPrzelewu, 3);
    kolumna->addLayout(gora);

    // The four parts.
    auto* gbBlankiety = new QGroupBox(QStringLiteral("Blankiety dla:"), pnlZawartosc);
    gbBlankiety->setObjectName(QStringLiteral("gbBlankiety"));
    auto* uBlankiety = new QGridLayout(gbBlankiety);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        edtBlankietDla[i] = new QComboBox(gbBlankiety);
        edtBlankietDla[i]->setObjectName(QStringLiteral("edtBlankietDla") + n);
        edtBlankietDla[i]->setEditable(true);
        // Typed text is not added to the list, but it is the currentText that actZatwierdzExecute
        // reads.
        edtBlankietDla[i]->setInsertPolicy(QComboBox::NoInsert);
        cbPodpisIPieczec[i] = pudelko(gbBlankiety, QStringLiteral("cbPodpisIPieczec") + n,
                                      QStringLiteral("Drukuj \"podpis i pieczęć\""));
        cbPasery[i] = pudelko(gbBlankiety, QStringLiteral("cbPasery") + n, QStringLiteral("Drukuj pasery"));
        uBlankiety->addWidget(edtBlankietDla[i], 0, i);
        uBlankiety->addWidget(cbPodpisIPieczec[i], 1, i);
        uBlankiety->addWidget(cbPasery[i], 2, i);
        uBlankiety->setColumnStretch(i, 1);
    }
    kolumna->addWidget(gbBlankiety);

    // Copies, margins, boxes.
    auto* srodek = new QHBoxLayout;
    auto* gbIlosc = new QGroupBox(QStringLiteral("Ilość egzemplarzy"), pnlZawartosc);
    // After setRange(1, 4) the spin box already holds 1, the lowest count.
    edtIloscEgzemplarzy = pole(gbIlosc, "edtIloscEgzemplarzy", 1, 4);
    (new QVBoxLayout(gbIlosc))->addWidget(edtIloscEgzemplarzy);
    auto* gbMarginesy = new QGroupBox(QStringLiteral("Marginesy"), pnlZawartosc);
    auto* uMarginesy = new QHBoxLayout(gbMarginesy);
    edtMarginLewo = pole(gbMarginesy, "edtMarginLewo", 0, 99);
    edtMarginOdstep = pole(gbMarginesy, "edtMarginOdstep", 0, 99);
    edtMarginGora = pole(gbMarginesy, "edtMarginGora", 0, 99);
    // The labels and their spin boxes are added in pairs, in the order left, gap, top.
    for (auto [napis, s] : {std::pair{"Lewy:", edtMarginLewo}, std::pair{"Odstęp:", edtMarginOdstep},
                            std::pair{"Górny:", edtMarginGora}}) {
        uMarginesy->addWidget(new QLabel(QString::fromUtf8(napis), gbMarginesy));
        uMarginesy->addWidget(s);
    }
    auto* gbDrukuj = new QGroupBox(QStringLiteral("Drukuj"), pnlZawartosc);
    auto* uDrukuj = new QVBoxLayout(gbDrukuj);
    cbKosteczki = pudelko(gbDrukuj, QStringLiteral("cbKosteczki"), QStringLiteral("\"kosteczki\""));
    cbABCD = pudelko(gbDrukuj, QStringLiteral("cbABCD"), QStringLiteral("ABCD"));
    uDrukuj->addWidget(cbKosteczki);
    uDrukuj->addWidget(cbABCD);
    srodek->addWidget(gbIlosc, 1);
    srodek->addWidget(gbMarginesy, 3);
    srodek->addWidget(gbDrukuj, 1);
    kolumna->addLayout(srodek);

    // Marks, asterisks, currencies and the date format.
    auto* gbInne = new QGroupBox(QStringLiteral("Inne opcje"), pnlZawartosc);
    auto* uInne = new QGridLayout(gbInne);
    cbZadrukWP = pudelko(gbInne, QStringLiteral("cbZadrukWP"), QStringLiteral("Zadruk W/P"));
    cdGwiazdkiPrzyKwocie = pudelko(gbInne, QStringLiteral("cdGwiazdkiPrzyKwocie"), QStringLiteral("Gwiazdki przy kwocie"));
    edtWaluta1 = new QLineEdit(gbInne);
    edtWaluta1->setObjectName(QStringLiteral("edtWaluta1"));
    edtWaluta2 = new QLineEdit(gbInne);
    edtWaluta2->setObjectName(QStringLiteral("edtWaluta2"));
    for (QLineEdit* e : {edtWaluta1, edtWaluta2}) {
        // Currency symbols are at most three characters.
        e->setMaxLength(3);
        e->setFixedWidth(60);
    }
    edtFormatDaty = new QComboBox(gbInne);
    edtFormatDaty->setObjectName(QStringLiteral("edtFormatDaty"));
    // Editable, so a date format not in the list can be typed.
    edtFormatDaty->setEditable(true);
    edtFormatDaty->setInsertPolicy(QComboBox::NoInsert);
    uInne->addWidget(cbZadrukWP, 0, 0);
    uInne->addWidget(cdGwiazdkiPrzyKwocie, 1, 0);
    uInne->addWidget(new QLabel(QStringLiteral("Symbol waluty na formularzu"), gbInne), 0, 1);
    uInne->addWidget(edtWaluta1, 0, 2);
    uInne->addWidget(new QLabel(QStringLiteral("Na czystej kartce"), gbInne), 1, 1);
    uInne->addWidget(edtWaluta2, 1, 2);
    uInne->addWidget(new QLabel(QStringLiteral("Format drukowania daty na przelewie"), gbInne), 2, 1);
    uInne->addWidget(edtFormatDaty, 2, 2);
    uInne->setColumnStretch(0, 1);
    kolumna->addWidget(gbInne);
    kolumna->addStretch(1);
    // The groups sit close, as the window's fixed size needs.
    for (QGroupBox* g : pnlZawartosc->findChildren<QGroupBox*>()) {
        g->layout()->setContentsMargins(8, 4, 8, 6);
        g->layout()->setSpacing(4);
    }
    // Set after the loop, which would otherwise overwrite it with 8, 4, 8, 6.
    uBlankiety->setContentsMargins(6, 4, 6, 6);

    // "Zatwierdź" closes with OK, "Zamknij" and the title bar's button
    // with Cancel.
    actZatwierdz = new QAction(QStringLiteral("Zatwierdź"), alAkcje);
    actZatwierdz->setObjectName(QStringLiteral("actZatwierdz"));
    connect(actZatwierdz, &QAction::triggered, this, [this] { actZatwierdzExecute(); });
    btnZatwierdz = PrzyciskZNapisem(pnlPrzyciski, QStringLiteral("btnZatwierdz"), QStringLiteral("Zatwierdź"), actZatwierdz);
    btnZatwierdz->setGeometry(719 - 196, 8, 90, 23);
    btnZatwierdz->SetDefault(true);
    auto* actAnuluj = new QAction(QStringLiteral("Zamknij"), alAkcje);
    actAnuluj->setObjectName(QStringLiteral("actAnuluj"));
    connect(actAnuluj, &QAction::triggered, this, [this] { done(mrCancel); });
    btnZamknij->SetAction(actAnuluj);
    btnZamknij->SetDefault(false);
    btnZamknij->setGeometry(719 - 98, 8, 90, 23);
    btnClose->SetAction(actAnuluj);

    // FormCreate.
    for (QComboBox* c : edtBlankietDla)
        c->addItems(DomyslniAdresaci);
    edtFormatDaty->addItems({QStringLiteral("dd-mm-rrrr"), QStringLiteral("rrrr-mm-dd")});
    // Connected before the owner's layouts are copied, so adding the first item (index -1 to 0)
    // already runs edtRodzajDrukuChange.
    connect(edtRodzajDruku, &QComboBox::currentIndexChanged, this, [this] { edtRodzajDrukuChange(); });
    connect(edtIloscEgzemplarzy, &QSpinBox::valueChanged, this, [this] { edtIloscEgzemplarzyChange(); });

    rgRodzajPapieru->SetItemIndex(FWlasciciel->rgRodzajPapieru->ItemIndex());
    for (int i = 0; i < FWlasciciel->edtRodzajDruku->count(); ++i)
        edtRodzajDruku->addItem(FWlasciciel->edtRodzajDruku->itemText(i));
    edtRodzajDruku->setCurrentIndex(FWlasciciel->edtRodzajDruku->currentIndex());
    rbTypWplata->setChecked(FWlasciciel->rbTypWplata->isChecked());
    rbTypPrzelew->setChecked(FWlasciciel->rbTypPrzelew->isChecked());
    // Called explicitly because setCurrentIndex emits nothing when the index does not change; this
    // sets the copy maximum for the owner's layout.
    edtRodzajDrukuChange();

    // Provisional values; the caller sets its own.
    for (int n = 1; n <= 4; ++n) {
        SetOpcDlaKogo(n, DomyslniAdresaci[n - 1]);
        SetOpcPieczatka(n, false);
        SetOpcPasery(n, false);
    }
    SetOpcIloscEgzemplarzy(1);
    SetOpcMarginLewo(5);
    SetOpcMarginOdstep(5);
    SetOpcMarginGora(5);
    SetOpcKosteczki(false);
    SetOpcABCD(false);
    SetOpcZadrukWP(false);
    SetOpcGwiazdkiPrzyKwocie(false);
    SetOpcWalutaFormularz(QStringLiteral("PLN"));
    SetOpcWalutaKartka(QStringLiteral("PLN"));
    SetOpcFormatDaty(QStringLiteral("dd-mm-rrrr"));
    // SetOpcIloscEgzemplarzy(1) emits nothing when the spin box already holds 1, so the parts are
    // enabled or disabled by hand here.
    edtIloscEgzemplarzyChange();
    UstawPrzyciskZamknij();
}

// n runs 1 to 4 in every SetOpc setter and getter here.
void TfrmDrukPrzelewOpcje::SetOpcDlaKogo(int n, const QString& v)
{
    FOpcDlaKogo[czesc(n)] = v;
    QComboBox* c = edtBlankietDla[czesc(n)];
    // For text not in the list, findText gives -1, which clears the selection; the text is then
    // put in the edit field.
    c->setCurrentIndex(c->findText(v));
    // A recipient typed before is shown as typed, so OK keeps it.
    if (c->currentIndex() < 0)
        c->setEditText(v);
}

// Each SetOpc setter updates both the field and its widget. The fields are refreshed from the
// widgets only in actZatwierdzExecute.
void TfrmDrukPrzelewOpcje::SetOpcPieczatka(int n, bool v)
{
    FOpcPieczatka[czesc(n)] = v;
    cbPodpisIPieczec[czesc(n)]->setChecked(v);
}

void TfrmDrukPrzelewOpcje::SetOpcPasery(int n, bool v)
{
    FOpcPasery[czesc(n)] = v;
    cbPasery[czesc(n)]->setChecked(v);
}

// A value above the spin box's maximum is kept in the field but shown clamped; e.g. 4 under prdDwa
// shows 2, and OK reads the 2.
void TfrmDrukPrzelewOpcje::SetOpcIloscEgzemplarzy(int v)
{
    FOpcIloscEgzemplarzy = v;
    edtIloscEgzemplarzy->setValue(v);
}

void TfrmDrukPrzelewOpcje::SetOpcMarginLewo(int v)
{
    FOpcMarginLewo = v;
    edtMarginLewo->setValue(v);
}

void TfrmDrukPrzelewOpcje::SetOpcMarginOdstep(int v)
{
    FOpcMarginOdstep = v;
    edtMarginOdstep->setValue(v);
}

void TfrmDrukPrzelewOpcje::SetOpcMarginGora(int v)
{
    FOpcMarginGora = v;
    edtMarginGora->setValue(v);
}

void TfrmDrukPrzelewOpcje::SetOpcKosteczki(bool v)
{
    FOpcKosteczki = v;
    cbKosteczki->setChecked(v);
}

void TfrmDrukPrzelewOpcje::SetOpcABCD(bool v)
{
    FOpcABCD = v;
    cbABCD->setChecked(v);
}

void TfrmDrukPrzelewOpcje::SetOpcZadrukWP(bool v)
{
    FOpcZadrukWP = v;
    cbZadrukWP->setChecked(v);
}

void TfrmDrukPrzelewOpcje::SetOpcGwiazdkiPrzyKwocie(bool v)
{
    FOpcGwiazdkiPrzyKwocie = v;
    cdGwiazdkiPrzyKwocie->setChecked(v);
}

void TfrmDrukPrzelewOpcje::SetOpcWalutaFormularz(const QString& v)
{
    FOpcWalutaFormularz = v;
    edtWaluta1->setText(v);
}

void TfrmDrukPrzelewOpcje::SetOpcWalutaKartka(const QString& v)
{
    FOpcWalutaKartka = v;
    edtWaluta2->setText(v);
}

// A format not listed is appended first so it can be selected. E.g. "dd.mm.rrrr" becomes a third
// item after the two built-in ones.
void TfrmDrukPrzelewOpcje::SetOpcFormatDaty(const QString& v)
{
    FOpcFormatDaty = v;
    if (edtFormatDaty->findText(v) < 0)
        edtFormatDaty->addItem(v);
    edtFormatDaty->setCurrentIndex(edtFormatDaty->findText(v));
}

void TfrmDrukPrzelewOpcje::edtRodzajDrukuChange()
{
    // prdDwa allows 2 copies and the other layout 4. Lowering the maximum clamps the value, e.g. 4
    // becomes 2.
    edtIloscEgzemplarzy->setMaximum(edtRodzajDruku->currentIndex() == prdDwa ? 2 : 4);
    // Called as well because raising the maximum changes no value and so emits nothing.
    edtIloscEgzemplarzyChange();
}

void TfrmDrukPrzelewOpcje::edtIloscEgzemplarzyChange()
{
    const int kopie = edtIloscEgzemplarzy->value();
    const bool dwaNaArkuszu = edtRodzajDruku->currentIndex() == prdDwa;
    for (int n = 1; n <= 4; ++n) {
        // Two parts share a sheet in the two-part layout.
        const bool drukowana = dwaNaArkuszu ? kopie >= (n <= 2 ? 1 : 2) : kopie >= n;
        edtBlankietDla[n - 1]->setEnabled(drukowana);
        cbPodpisIPieczec[n - 1]->setEnabled(drukowana);
        cbPasery[n - 1]->setEnabled(drukowana);
    }
}

// Paper, layout and payment kind go straight into the owner's widgets; the remaining options are
// only read into fields for the owner's getters.
void TfrmDrukPrzelewOpcje::actZatwierdzExecute()
{
    FWlasciciel->SetOryginalnyDruk(rgRodzajPapieru->ItemIndex() == 0);
    // A different index fires the owner's edtRodzajDrukuChange, which stores the old layout's
    // count and loads the new one before the owner applies this window's count.
    FWlasciciel->edtRodzajDruku->setCurrentIndex(edtRodzajDruku->currentIndex());
    FWlasciciel->rbTypWplata->setChecked(rbTypWplata->isChecked());
    FWlasciciel->rbTypPrzelew->setChecked(rbTypPrzelew->isChecked());
    for (int i = 0; i < 4; ++i) {
        // currentText gives typed text as well as a chosen item, so a recipient not in the list
        // survives.
        FOpcDlaKogo[i] = edtBlankietDla[i]->currentText();
        FOpcPieczatka[i] = cbPodpisIPieczec[i]->isChecked();
        FOpcPasery[i] = cbPasery[i]->isChecked();
    }
    FOpcIloscEgzemplarzy = edtIloscEgzemplarzy->value();
    FOpcMarginLewo = edtMarginLewo->value();
    FOpcMarginOdstep = edtMarginOdstep->value();
    FOpcMarginGora = edtMarginGora->value();
    FOpcKosteczki = cbKosteczki->isChecked();
    FOpcABCD = cbABCD->isChecked();
    FOpcZadrukWP = cbZadrukWP->isChecked();
    FOpcGwiazdkiPrzyKwocie = cdGwiazdkiPrzyKwocie->isChecked();
    FOpcWalutaFormularz = edtWaluta1->text();
    FOpcWalutaKartka = edtWaluta2->text();
    FOpcFormatDaty = edtFormatDaty->currentText();
    // mrOk is what actOpcjeExecute checks before copying the getters into the model.
    done(mrOk);
}

} // namespace davevo
