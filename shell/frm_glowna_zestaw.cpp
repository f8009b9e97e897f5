// The main window's commands over the one open declaration set (new, open,
// save, back to start, check and the gate, e-filing and the bulk windows,
// closing) and its usage counts.

#include "shell/frm_glowna.h"

#include "checker/sprawdzacz.h"
#include "data/baza_danych.h"
#include "data/kreator_dane.h"
#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "data/rotacja_krs.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_preview.h"
#include "forms/vxt_report.h"
#include "platform/shell/installation_id.h"
#include "shell/frm_podziekowanie.h"
#include "shell/okna_efilingu.h"
#include "shell/staty_uzycia.h"
#include "wizard/otwieranie_zestawu.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>

namespace davevo {

// This is a function-local static, so one set of callbacks exists for the process and is built on
// first use. Callers test each callback before calling it, because any of them may be empty.
OknaEfilingu& OknaPodrzedne()
{
    static OknaEfilingu okna;
    return okna;
}

namespace {

// The hourglass while a modal window is prepared and shown.
struct KursorOczekiwania {
    // Construction sets the wait cursor and destruction restores it, so the cursor comes back even
    // when the guarded code throws.
    KursorOczekiwania() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~KursorOczekiwania() { QGuiApplication::restoreOverrideCursor(); }
};

// This suffix is appended to the set's label when the set uses the new year's parameters. Both
// nazwaZestawu and NowyZestaw add it.
const QString NoweParametry = QStringLiteral("(NOWE PARAMETRY)");

} // namespace

// --- wiring -------------------------------------------------------------------

void TfrmGlowna::PodlaczPolecenia()
{
    // New sets go back to the start screen first.
    connect(mnuKreatorRozliczenia, &QAction::triggered, this, [this] {
        // WrocNaPoczatek runs first, so the open set can be saved and is freed before NowyZestaw
        // creates the next window.
        WrocNaPoczatek();
        NowyZestaw(kmKreator);
    });
    connect(mnuAktywneDeklaracje, &QAction::triggered, this, [this] {
        WrocNaPoczatek();
        NowyZestaw(kmAktywna);
    });
    connect(wjePIT1, &QAction::triggered, this, [this] {
        WrocNaPoczatek();
        NowyPFR(kmKreator);
    });
    // The tiles call NowyZestaw directly, without the save question of WrocNaPoczatek. nowyKreator
    // inside NowyZestaw still frees any open window.
    connect(pnlNowyZestaw, &TVevavuSCPanel::OnClick, this, [this] { NowyZestaw(kmKreator); });
    connect(pnlAktywne, &TVevavuSCPanel::OnClick, this, [this] { NowyZestaw(kmAktywna); });
    connect(pnlTwojPit, &TVevavuSCPanel::OnClick, this, [this] { NowyPFR(kmKreator); });
    connect(btnOtworz, &TVevavuSCPanel::OnClick, this, &TfrmGlowna::OtworzZestaw);
    connect(pnlOtworz, &TVevavuSCPanel::OnClick, this, &TfrmGlowna::OtworzZestaw);
    connect(btnZapisz, &TVevavuSCPanel::OnClick, this, [this] { ZapiszZestaw(); });
    connect(btn1procent, &TVevavuSCPanel::OnClick, this, &TfrmGlowna::btn1procentClick);
    // These are the five payer forms, in the order of the mnuPracodawca actions. Action i starts a
    // kmPracodawca set of form i.
    const TDeklaracja pracodawcy[5] = {dPIT11, dPIT4R, dPIT8AR, dIFT1, dIFT1R};
    for (int i = 0; i < 5; ++i) {
        // The form is captured by value, so each lambda keeps its own form after the loop ends.
        connect(mnuPracodawca[i], &QAction::triggered, this, [this, d = pracodawcy[i]] {
            // Only an open set needs the return to the start screen here; otherwise the new set
            // starts at once.
            if (kreator_)
                WrocNaPoczatek();
            NowyZestaw(kmPracodawca, d);
        });
    }
    connect(menuEdeklaracjePojedyncze, &QAction::triggered, this, [this] { btnEdeklaracje2Click(false); });
    connect(MenuItem12, &QAction::triggered, this, &TfrmGlowna::MenuItem12Click);
    connect(btnEdeklaracjeBottom, &TVevavuButton::OnClick, this, [this] { btnEdeklaracje2Click(true); });
    // The bulk send is called here with no parent window, while MenuItem12Click passes this.
    connect(pnlWysylkaMasowa, &TVevavuSCPanel::OnClick, this, [] {
        if (OknaPodrzedne().wysylkaMasowa)
            OknaPodrzedne().wysylkaMasowa(nullptr);
    });
    connect(pnlImportMasowy, &TVevavuSCPanel::OnClick, this, &TfrmGlowna::pnlImportMasowyClick);
    connect(btnSprawdz, &TVevavuButton::OnClick, this, [this] { sprawdzDeklaracje(false); });
    connect(btnWroc, &TVevavuButton::OnClick, this, [this] {
        if (kreator_)
            kreator_->PokazZakladkeKreatora();
        ustawMenuDolne();
    });
    // Enable states are set after every connection is made. The filter on the application object
    // lets this window see events sent to any object.
    UstawDostepnoscPolecen();
    qApp->installEventFilter(this);
}

void TfrmGlowna::UstawDostepnoscPolecen()
{
    const OknaEfilingu& okna = OknaPodrzedne();
    // A method is offered once the wizard window can seed its first steps.
    const bool kreator = CzyOknoKreatoraZarejestrowane();
    const bool przewodnik = CzyMetodaKreatoraDostepna(kmKreator);
    const bool aktywne = CzyMetodaKreatoraDostepna(kmAktywna);
    const bool pracodawca = CzyMetodaKreatoraDostepna(kmPracodawca);
    mnuKreatorRozliczenia->setEnabled(przewodnik);
    mnuAktywneDeklaracje->setEnabled(aktywne);
    pnlNowyZestaw->setEnabled(przewodnik);
    pnlAktywne->setEnabled(aktywne);
    for (QAction* a : mnuPracodawca)
        a->setEnabled(pracodawca);
    btnDlaPracodawcy->setEnabled(pracodawca);
    // The PFR entries need both the guide method and a registered pfr callback.
    wjePIT1->setEnabled(przewodnik && okna.pfr);
    pnlTwojPit->setEnabled(przewodnik && okna.pfr);
    // Opening needs a creatable wizard window and a saved-sets browser callback.
    const bool otworz = kreator && PrzegladarkaZestawow;
    btnOtworz->setEnabled(otworz);
    pnlOtworz->setEnabled(otworz);
    menuEdeklaracjePojedyncze->setEnabled(static_cast<bool>(okna.edeklaracje));
    btnEdeklaracjeBottom->setEnabled(static_cast<bool>(okna.edeklaracje));
    MenuItem12->setEnabled(static_cast<bool>(okna.wysylkaMasowa));
    // The e-filing button stays usable while either of the two windows is registered.
    btnEDeklaracje->setEnabled(okna.edeklaracje || okna.wysylkaMasowa);
    pnlWysylkaMasowa->setEnabled(static_cast<bool>(okna.wysylkaMasowa));
    // Bulk import builds a hidden wizard window, so a window must also be creatable.
    pnlImportMasowy->setEnabled(kreator && okna.importMasowy);
}

// --- the wizard window ----------------------------------------------------------

bool TfrmGlowna::nowyKreator()
{
    // The old window is released first, so this member never holds more than one wizard window.
    // frmKreator and OknoKreatoraListy mirror the owning pointer and are null when creation
    // failed.
    zwolnijKreatora();
    kreator_ = UtworzOknoKreatora();
    frmKreator = kreator_.get();
    OknoKreatoraListy = kreator_.get();
    return kreator_ != nullptr;
}

QString TfrmGlowna::nazwaZestawu()
{
    QString nazwa;
    try {
        // Reading the remembered name may throw; any std::exception leaves the name empty instead
        // of failing.
        if (SavedSetStore* store = kreator_ ? kreator_->Dane().store : nullptr)
            nazwa = store->rememberedName().trimmed();
    } catch (const std::exception&) {
    }
    // Example: a remembered "Zestaw" with czy_parametry_nowy_rok set gives "Zestaw (NOWE
    // PARAMETRY)". With no name, the result begins with the space.
    if (kreator_ && kreator_->Dane().Globalne().GetWartoscAsBoolean(QStringLiteral("czy_parametry_nowy_rok")))
        nazwa += QLatin1Char(' ') + NoweParametry;
    return nazwa;
}

void TfrmGlowna::osadzKreatora()
{
    // Precondition: kreator_ is not null, since the reference dereferences it without a check.
    OknoKreatora& k = *kreator_;
    // Reparenting as a plain widget embeds the window in the content panel, sized to the panel's
    // current rectangle.
    k.setParent(pnlZawartosc, Qt::Widget);
    k.setGeometry(pnlZawartosc->rect());
    // The footer buttons drive the wizard's own actions. zwolnijKreatora detaches them before the
    // window is destroyed.
    btnDalej->SetAction(k.actDalej());
    btnWstecz->SetAction(k.actWstecz());
    btnWydruk->SetDropdownMenu(k.mnuWydruk());
}

void TfrmGlowna::zwolnijKreatora()
{
    if (!kreator_)
        return;
    // The footer buttons are detached before the reset, so none of them keeps a pointer to the
    // actions and menu of the destroyed window.
    btnDalej->SetAction(nullptr);
    btnWstecz->SetAction(nullptr);
    btnWydruk->SetDropdownMenu(nullptr);
    // This destroys the wizard window. The two raw mirrors are cleared right after, so neither
    // points at the freed window.
    kreator_.reset();
    frmKreator = nullptr;
    OknoKreatoraListy = nullptr;
}

// Hides the start tiles once a set shows.
void TfrmGlowna::pokazZestaw()
{
    // The window is laid out again after the tiles are hidden.
    panelPrzyciskiGlowne->hide();
    UlozOkno();
}

// --- new, open, save, back ----------------------------------------------------

void TfrmGlowna::NowyZestaw(TKreatorMetoda metoda, TDeklaracja deklaracja)
{
    // 1. A new set has no name.
    lblZestaw->clear();

    // 2. The next organisation of the rotation.
    if ((metoda == kmKreator || metoda == kmAktywna) &&
        (opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazona || opcje_oppCzyMorowyWyborKRS))
        opcje_updateListaKRSLosowaWstawianaNaStaleWazona(*this);

    // 3. The window, and the rules of which year.
    if (!nowyKreator())
        return;
    // The checkbox state is copied into the set's global data, where nazwaZestawu reads it back
    // for the label.
    TKreatorDaneNode& globalne = kreator_->Dane().Globalne();
    const bool nowyRok = cbStosujNoweParametry->isChecked();
    globalne.SetWartoscAsBoolean(QStringLiteral("czy_parametry_nowy_rok"), nowyRok);
    // The label was cleared in step 1, so this sets the suffix alone.
    if (nowyRok)
        lblZestaw->setText(lblZestaw->text() + NoweParametry);

    // 4. The form of the active-forms and payer methods.
    if (metoda == kmAktywna)
        globalne.SetWartoscAsString(QStringLiteral("pit_aktywny"), NazwaDeklaracji(deklaracja));
    if (metoda == kmPracodawca) {
        const QString nazwa = NazwaDeklaracji(deklaracja);
        globalne.SetWartoscAsString(QStringLiteral("pit_pracodawcy"), nazwa);
        // The payer form is stored twice: by name in the global node, and as a type in
        // DeklaracjaPracodawcy.
        kreator_->Dane().DeklaracjaPracodawcy = TypDeklaracjiZNazwy(nazwa);
    }

    // 5. Method, embedding, footer actions, first step.
    kreator_->SetMetoda(metoda);
    // osadzKreatora dereferences kreator_, which nowyKreator guaranteed above. Start runs only
    // after the window is embedded and shown.
    osadzKreatora();
    kreator_->show();
    kreator_->Lista().Start();

    // 6. Nothing of this set was initialised yet.
    global_deklaracjeZainicjowanePierwszyRaz.clear();
    global_krokiZainicjowanePierwszyRaz.clear();
    global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = false;
    // The free-choice organisation of the previous set is dropped as well.
    opcje_oppMorowyKRSSwobodny.clear();
    panelPrzyciskiGlowne->hide();

    // 7. The wizard tab's name.
    if (metoda == kmKreator) {
        kreator_->UstawNazweZakladkiKreatora(QStringLiteral(" Kreator "));
        // Only the kmKreator method shows the bottom navigator. The other two methods hide it and
        // call InicjujAktywne.
        kreator_->PokazNawigatorDolny(true);
    } else {
        kreator_->UstawNazweZakladkiKreatora(metoda == kmAktywna ? QStringLiteral(" Aktywne deklaracje ")
                                                                 : QStringLiteral(" Pity pracodawcy "));
        kreator_->PokazNawigatorDolny(false);
        kreator_->InicjujAktywne();
    }

    // 8. An organisation drawn at random for the 1.5%: by the configured
    // weights, or from the dictionary when there are none that fit.
    std::optional<QString> wazony;
    // The weighted draw needs both options. An empty optional falls through to the dictionary draw
    // below.
    if ((metoda == kmKreator || metoda == kmAktywna) && opcje_oppCzyLosowyKRSInicjujacy && opcje_oppCzyKRSYWazone)
        wazony = LosujKRSWazony(*this);
    if (wazony) {
        opcje_losowyNrKRS = *wazony;
    } else if ((metoda == kmKreator || metoda == kmAktywna) && opcje_oppCzyLosowyKRSInicjujacy && dmBazaDanych) {
        // Only the three list options are copied into the draw settings.
        OpcjeLosowaniaKRS losowanie;
        losowanie.oppCzyListaKRS = opcje_oppCzyListaKRS;
        losowanie.oppListaKRS = opcje_oppListaKRS;
        losowanie.oppKRSFiltrOgolny = opcje_oppKRSFiltrOgolny;
        opcje_losowyNrKRS = dmBazaDanych->LosujKRS(losowanie);
    }

    // 9. The click path.
    if (metoda == kmKreator)
        dopiszStatySciezkaKlik(QStringLiteral("akcja_wybrano_kreator"));
    else if (metoda == kmAktywna)
        dopiszStatySciezkaKlik(deklaracja == dPITOP ? QStringLiteral("akcja_wybrano_aktywne_pitop")
                                                    : QStringLiteral("akcja_wybrano_aktywne"));
    else if (metoda == kmPracodawca)
        dopiszStatySciezkaKlik(QStringLiteral("akcja_wybrano_pracodawce"));

    pokazZestaw();
    UlozOkno();
}

bool TfrmGlowna::NowyPFR(TKreatorMetoda typZestawu)
{
    // Only the guide method with a registered pfr callback starts here. Anything else returns
    // false without touching the open set.
    if (typZestawu != kmKreator || !OknaPodrzedne().pfr)
        return false;
    NowyZestaw(kmKreator);
    // NowyZestaw can fail to create a window, so kreator_ is checked before the callback runs.
    if (!kreator_)
        return false;
    const OknaEfilingu::WynikPFR wynik = OknaPodrzedne().pfr(this);
    // kreator_ is tested again because the callback runs while the window is open.
    if (wynik.wstawiono && kreator_) {
        TKreatorDaneNode& g = kreator_->Dane().Globalne();
        // Example: pfr_pod_PIT37 true and pfr_ile_dzieci 2 select
        // TfmKreatorKrok_UlgaProrodzinnaUzupelnienie. With 0 children, the walk aims at
        // TfmKreatorKrok_CelZlozeniaZeznania.
        const bool dzieci = (g.GetWartoscAsBoolean(QStringLiteral("pfr_pod_PIT37")) ||
                             g.GetWartoscAsBoolean(QStringLiteral("pfr_mal_PIT37"))) &&
                            g.GetWartoscAsInteger(QStringLiteral("pfr_ile_dzieci")) > 0;
        const QString cel = dzieci ? QStringLiteral("TfmKreatorKrok_UlgaProrodzinnaUzupelnienie")
                                   : QStringLiteral("TfmKreatorKrok_CelZlozeniaZeznania");
        ListaKrokowKreatora& lista = kreator_->Lista();
        // Step on until the step shows; a list that stops moving ends the walk.
        for (int krok = 0; krok < 1000; ++krok) {
            KrokKreatora* biezacy = lista.CurrentFrame();
            if (biezacy && biezacy->NazwaKlasy() == cel)
                break;
            kreator_->actDalejExecute();
            lista.ustawAktywnyKrokPFR();
            // If the current step is the same after actDalejExecute, the list cannot go on, so the
            // walk stops instead of repeating.
            if (lista.CurrentFrame() == biezacy)
                break;
        }
        // ShowStep(3) runs whether or not the target step was reached.
        lista.ShowStep(3);
        return true;
    }
    // A PFR run that inserted nothing and did not ask to continue in the wizard drops the new set.
    // ucieczkaDoKreatora keeps it open.
    if (!wynik.wstawiono && !wynik.ucieczkaDoKreatora)
        WrocNaPoczatek();
    return false;
}

void TfrmGlowna::OtworzZestaw()
{
    // 1. The open set may be saved first.
    ZapytajOZapisZestawu();

    // 2. Something to open?
    if (dmBazaDanych) {
        // The table is opened only to test whether it is empty, then closed again whatever its
        // state was before.
        db::Dataset& tabela = dmBazaDanych->tblDeklaracje;
        if (!tabela.active())
            tabela.open();
        const bool pusta = tabela.isEmpty();
        tabela.close();
        if (pusta) {
            KomunikatOK(QStringLiteral("Nie masz jeszcze żadnej zapisanej deklaracji.\r\nNie ma czego otworzyć."));
            return;
        }
    }

    // 3. The saved-sets browser.
    bool wybrano = false;
    {
        KursorOczekiwania kursor;
        // The browser runs under the wait cursor. A missing callback counts as nothing chosen.
        wybrano = PrzegladarkaZestawow && PrzegladarkaZestawow();
    }
    // When nothing was chosen, the open set stays as it is and only step 5 and the layout run.
    if (wybrano) {
        // a. The featured organisation of the stored rotation comes first.
        if (opcje_oppCzyMorowyWyborKRS)
            OdtworzWyroznionyKRSPoOtwarciu(*this);

        // b, c, e, f: the sequence the headless tool shares.
        const bool otwarty = OtworzZestawWOknie(
            [this] { return nowyKreator() ? kreator_.get() : nullptr; }, global_deklaracjeZainicjowanePierwszyRaz,
            [](OknoKreatora& k) { return k.Dane().Load(false); }, [this] { osadzKreatora(); });
        // The factory lambda may have failed to create a window; then there is nothing to show or
        // free.
        if (!kreator_)
            return;
        if (!otwarty) {
            // The error text is read before zwolnijKreatora destroys the data that holds it.
            const QString blad = kreator_->Dane().lastError();
            zwolnijKreatora();
            WrocNaPoczatek();
            KomunikatOK(QStringLiteral("Nie udało się otworzyć zestawu deklaracji.\r\n") + blad, 3);
            return;
        }
        // d. The set shows, unchanged.
        pokazZestaw();
        // Loading counts as no change, so the save question does not appear right away.
        global_czyWykrytoZmiany = false;

        // g. The click path and the set's name.
        dopiszStatySciezkaKlik(QStringLiteral("akcja_wczytaj"));
        lblZestaw->setText(nazwaZestawu());
    }

    // 5. The wizard tab of the set that shows.
    if (kreator_)
        PoOtwarciuZestawu(*kreator_);
    UlozOkno();
}

bool TfrmGlowna::ZapiszZestaw()
{
    bool wynik = false;
    // Saving needs a set with at least one step. An existing window with an empty list does
    // nothing and returns false without a message.
    if (kreator_ && kreator_->Lista().Count() > 0) {
        // The current step writes its controls into the data first.
        if (KrokKreatora* krok = kreator_->Lista().CurrentFrame())
            krok->Save();
        const TKreatorMetoda metoda = kreator_->Metoda();
        if (metoda == kmAktywna || metoda == kmPracodawca) {
            // For the active-forms and payer methods, the form shown in the editor also stores its
            // cells before the set is written.
            if (TVXTReport* pokazany = kreator_->vxtEdytor() ? kreator_->vxtEdytor()->VXTReport() : nullptr)
                pokazany->SaveData();
        }
        try {
            // Save's result becomes the return value. A false result without an exception leaves
            // global_czyWykrytoZmiany as it was.
            wynik = kreator_->Dane().Save();
        } catch (const std::exception& blad) {
            // The set stays open with its changes; nothing saved is lost.
            KomunikatOK(QStringLiteral("Nie udało się zapisać zestawu deklaracji.\r\n") +
                            QString::fromUtf8(blad.what()),
                        3);
            // The click path records the attempt even when saving fails.
            dopiszStatySciezkaKlik(QStringLiteral("akcja_zapisz"));
            return false;
        }
        // Only a set that was written has no unsaved changes.
        if (wynik) {
            global_czyWykrytoZmiany = false;
            lblZestaw->setText(nazwaZestawu());
            UlozOkno();
        }
    } else if (!kreator_) {
        KomunikatOK(QStringLiteral("Do poprawnego zapisu danych konieczne jest wybranie metody wypełniania "
                                   "deklaracji oraz zdefiniowanie podatnika."));
    }
    dopiszStatySciezkaKlik(QStringLiteral("akcja_zapisz"));
    return wynik;
}

bool TfrmGlowna::ZapytajOZapisZestawu()
{
    // The question is asked only when a visible window holds a taxpayer (pod_DBID above 0) and
    // changes were detected. The function always returns true, whatever the answer.
    if (kreator_ && kreator_->isVisible() &&
        kreator_->Dane().Globalne().GetWartoscAsInteger(QStringLiteral("pod_DBID")) > 0 && global_czyWykrytoZmiany &&
        PytanieTakNie(QStringLiteral("Zapisać istniejący zestaw danych?")))
        ZapiszZestaw();
    return true;
}

void TfrmGlowna::WrocNaPoczatek()
{
    ZapytajOZapisZestawu();
    // The store is taken before the window is freed. With no window, the installed store is used.
    SavedSetStore* store = kreator_ ? kreator_->Dane().store : SavedSetStore::installed();
    zwolnijKreatora();
    panelPrzyciskiGlowne->show();
    // The start screen names no set.
    lblZestaw->clear();
    global_czyWykrytoZmiany = false;
    try {
        // Empty values replace the remembered name and key, so nothing is remembered as the open
        // set.
        if (store)
            store->remember(QString(), QString());
    } catch (const std::exception&) {
        // No database: nothing is remembered.
    }
    // With no window left, the 1.5% button ends up hidden.
    updatePrzyciskPrzekaz1Procent();
    UlozOkno();
}

// --- check and e-filing -----------------------------------------------------------

void TfrmGlowna::sprawdzDeklaracje(bool ACzyZestaw)
{
    dopiszStatySciezkaKlik(QStringLiteral("akcja_sprawdz"));
    // Both result flags are cleared before the early return, so a missing editor reports no errors
    // and no notices.
    global_sprawdzaczCzyInformacyjne = false;
    global_sprawdzaczCzyBledy = false;
    if (!kreator_ || !kreator_->vxtEdytor())
        return;
    TVXTPreview& edytor = *kreator_->vxtEdytor();
    PreviewCheckerForm forma(edytor);
    // The context receives pointers to the two global flags, through which the check reports what
    // it found.
    const CheckerContext kontekst = KontekstZestawu(kreator_->Deklaracje(), kreator_->Metoda(),
                                                    &global_sprawdzaczCzyBledy, &global_sprawdzaczCzyInformacyjne);
    // With no form shown there is no current declaration: the set is checked.
    SprawdzZestawDeklaracji(&forma, ACzyZestaw || !edytor.VXTReport(), kontekst);
    // The message area is at least 80 high; a taller one keeps its height.
    edytor.SetMessageHeight(std::max(edytor.MessageHeight(), 80));
    edytor.SetShowMessages(true);
    // The set is marked as checked only after the messages are shown.
    kreator_->SetCzySprawdzono(true);
}

void TfrmGlowna::btnEdeklaracje2Click(bool AZeStopki)
{
    if (!OknaPodrzedne().edeklaracje)
        return;
    dopiszStatySciezkaKlik(QStringLiteral("akcja_edeklaracje"));
    // For kmKreator, the declaration list is reloaded and recalculated before the e-filing window
    // opens. The shown report is refreshed only on the declarations tab.
    if (kreator_ && kreator_->Metoda() == kmKreator) {
        kreator_->WczytajListeDeklaracji();
        kreator_->PrzeliczListeDeklaracji();
        if (kreator_->CzyZakladkaDeklaracji())
            kreator_->OdswiezPokazanyRaport();
    }
    // kreator_ may be null here, in which case the callback receives nullptr.
    OknaPodrzedne().edeklaracje(this, kreator_.get(), AZeStopki);
}

void TfrmGlowna::MenuItem12Click()
{
    if (OknaPodrzedne().wysylkaMasowa)
        OknaPodrzedne().wysylkaMasowa(this);
}

void TfrmGlowna::pnlImportMasowyClick()
{
    if (!OknaPodrzedne().importMasowy)
        return;
    // The hidden window of the import is never embedded or shown; it is
    // freed by the return to the start screen, also when the import failed.
    QString blad;
    try {
        if (nowyKreator()) {
            // The import runs on an active-forms window that is flagged for bulk import and never
            // embedded.
            kreator_->SetMetoda(kmAktywna);
            kreator_->SetCzyMasowyImport(true);
            OknaPodrzedne().importMasowy();
        }
    } catch (const std::exception& e) {
        // The error text is kept so the message can show after the window is freed.
        blad = QString::fromUtf8(e.what());
    }
    // This runs after success, failure and a failed window creation alike. The hidden window was
    // never shown, so it is not visible and the save question is skipped.
    WrocNaPoczatek();
    if (!blad.isEmpty())
        KomunikatOK(QStringLiteral("Import nie powiódł się.\r\n") + blad, 3);
}

void TfrmGlowna::pokazBrakEdeklaracjiKomunikat(TDeklaracja ADeklaracja)
{
    // An empty configured link shows the plain text; any other value opens the link window
    // instead. The two functions below follow the same rule.
    if (global_opcjeBlokady_edeklaracjeLink.isEmpty())
        KomunikatOK(TekstBrakuEdeklaracji(ADeklaracja));
    else
        TfrmLinkShow::PokazLink(*this, http_, global_opcjeBlokady_edeklaracjeLink);
}

void TfrmGlowna::pokazBrakPdfKomunikat()
{
    if (global_opcjeBlokady_pdfLink.isEmpty())
        KomunikatOK(TekstBrakuPdf());
    else
        TfrmLinkShow::PokazLink(*this, http_, global_opcjeBlokady_pdfLink);
}

void TfrmGlowna::pokazBrakWydrukuKomunikat()
{
    if (global_opcjeBlokady_wydrukLink.isEmpty())
        KomunikatOK(TekstBrakuWydruku());
    else
        TfrmLinkShow::PokazLink(*this, http_, global_opcjeBlokady_wydrukLink);
}

// --- closing ------------------------------------------------------------------------

bool TfrmGlowna::FormCloseQuery()
{
    // ZapytajOZapisZestawu always yields true, so the exit question decides. A No answer keeps the
    // program running.
    if (!(ZapytajOZapisZestawu() && PytanieTakNie(QStringLiteral("Na pewno zakończyć działanie programu?"), 8)))
        return false;
    // The flag is reset before the thank-you page. If it is true afterwards, the exit is
    // cancelled.
    global_czyAnulowacZaykanieProgramuPoPodziekowaniach = false;
    if (!global_opcjeLojalki_podziekowanieKoniecLink.isEmpty() && global_czyTyknietoChociazRazNaSytuacjePodatkowa)
        PokazPodziekowanie(false, QString(), global_czyTyknietoChociazRazNaSytuacjePodatkowa_Rodzaj);
    if (global_czyAnulowacZaykanieProgramuPoPodziekowaniach)
        return false;
    // The click path is sent at exit along with the window size as WIDTHxHEIGHT, for example
    // 1024x768.
    if (opcje_CZY_WYSYLAC_STATY)
        tyknijStatySciezka(IdentyfikatorKomputera(), global_statySciezkaKlikania, RokPodatkowy,
                           global_uruchomionyPierwszyRaz, WersjaProgramu,
                           QStringLiteral("%1x%2").arg(width()).arg(height()), QStringLiteral("linux"));
    return true;
}

void TfrmGlowna::closeEvent(QCloseEvent* event)
{
    // Accepting the event closes the window; ignoring it keeps the window open.
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// --- usage counts ---------------------------------------------------------------------

void TfrmGlowna::dopiszStatySciezkaKlik(const QString& klucz)
{
    if (opcje_CZY_WYSYLAC_STATY)
        DopiszDoSciezki(global_statySciezkaKlikania, klucz);
}

namespace {

// Creates the empty first-run marker; false when the folder does not allow it
// (the request is then made again at the next start).
bool utworzZnacznik(const QString& plik)
{
    QFile znacznik(plik);
    return znacznik.open(QIODevice::WriteOnly);
}

} // namespace

void TfrmGlowna::tyknijPierwszeUruchomienie()
{
    // Only the weaker marker sets global_uruchomionyPierwszyRaz.
    // tyknijPierwszeUruchomienieMocniejsze sends its own count but leaves the flag alone.
    if (tyknijZnacznik(false))
        global_uruchomionyPierwszyRaz = true;
}

void TfrmGlowna::tyknijPierwszeUruchomienieMocniejsze() { tyknijZnacznik(true); }

bool TfrmGlowna::tyknijZnacznik(bool mocniejsze)
{
    const QString plik = PlikPierwszegoUruchomienia(mocniejsze);
    // An existing marker means this start was already counted, so nothing is sent.
    if (QFile::exists(plik))
        return false;
    // The request goes out before the marker is written.
    WyslijStaty(http_, opcje_hostStatystyki,
                mocniejsze ? QStringLiteral("/uruchom_strong/") : QStringLiteral("/uruchom/"),
                {{QStringLiteral("rok"), QString::number(RokPodatkowy)}});
    // The result is ignored, so true is returned even when the marker could not be written.
    utworzZnacznik(plik);
    return true;
}

void TfrmGlowna::tyknijStatySciezka(const QString& idKompa, const QString& sciezka, int rok, bool czyPierwsze,
                                    const QString& wersjaExe, const QString& okno, const QString& system)
{
    Q_UNUSED(wersjaExe); // the program's own version is always the one sent
    WyslijStaty(http_, opcje_hostStatystyki, QStringLiteral("/staty/"),
                {{QStringLiteral("id_kompa"), idKompa},
                 {QStringLiteral("sciezka"), sciezka},
                 {QStringLiteral("rok"), QString::number(rok)},
                 {QStringLiteral("czy_pierwsze"), czyPierwsze ? QStringLiteral("1") : QStringLiteral("0")},
                 {QStringLiteral("wersja_exe"), WersjaProgramu},
                 {QStringLiteral("okno"), okno},
                 {QStringLiteral("system"), system}});
}

void TfrmGlowna::tyknijStatyDane(const QString& deklaracja, const QString& nrKrs, double kwota, int czyKorekta,
                                 const QString& podIdBaza, const QString& idKompa, TSkadTykniecieZlozenie skad)
{
    try {
        // Any exception from the send or the thank-you page is swallowed. The click path below is
        // extended either way.
        WyslijStaty(http_, opcje_hostStatystyki, QStringLiteral("/upo/"),
                    {{QStringLiteral("deklaracja"), deklaracja},
                     {QStringLiteral("krs"), nrKrs},
                     {QStringLiteral("kwota"), KwotaStaty(kwota)},
                     {QStringLiteral("czy_korekta"), QString::number(czyKorekta)},
                     {QStringLiteral("wersja_exe"), WersjaProgramu},
                     {QStringLiteral("id_baza"), podIdBaza},
                     {QStringLiteral("id_kompa"), idKompa},
                     {QStringLiteral("skad"), NazwaZdarzeniaStaty(skad)},
                     {QStringLiteral("rok"), QString::number(RokPodatkowy)}});
        // Submissions through e-filing neither show the thank-you page nor mark a tax-situation
        // event.
        if (skad != stzWysylkaEdeklaracji) {
            // The instant thank-you page shows once per organisation number. The list remembers
            // which numbers were already shown.
            if (!global_opcjeLojalki_podziekowanieInstantLink.isEmpty() &&
                !global_listaTyknietychKRSPoSytuacjiPodatkowej.contains(nrKrs)) {
                PokazPodziekowanie(true, nrKrs, skad);
                global_listaTyknietychKRSPoSytuacjiPodatkowej << nrKrs;
            }
            // These two globals feed the exit thank-you page in FormCloseQuery.
            global_czyTyknietoChociazRazNaSytuacjePodatkowa = true;
            global_czyTyknietoChociazRazNaSytuacjePodatkowa_Rodzaj = skad;
        }
    } catch (...) {
        // Usage counts never disturb the user.
    }
    dopiszStatySciezkaKlik(KluczSciezkiZdarzenia(skad));
}

void TfrmGlowna::tyknijStatyDaneOtwartychDeklaracji(TSkadTykniecieZlozenie ASkad, bool ACzyWszystkie)
{
    if (!kreator_)
        return;
    // Each entry holds the cell names of one report family. rodzaje holds two tags, so a form with
    // a single variant repeats its tag.
    struct Komorki {
        TDeklaracja rodzaje[2];
        const char* krs;
        const char* kwota;    // none: amount 0
        const char* korekta;  // none: 0
        bool osobaMalzonka;   // the spouse's report takes "mal_DBID"
    };
    // Example: a spouse's report tagged dPIT36L reads kom_pit36L_krs, kom_pit36L_jeden_procent and
    // kom_pit36L_cel_2 and sends mal_DBID. A dPITOP report sends amount 0 and correction 0.
    static const Komorki tabela[] = {
        {{dPIT36, dPIT36S}, "kom_pit36_krs", "kom_pit36_jeden_procent", "kom_pit36_cel_2", false},
        {{dPIT36L, dPIT36LS}, "kom_pit36L_krs", "kom_pit36L_jeden_procent", "kom_pit36L_cel_2", true},
        {{dPIT37, dPIT37}, "kom_pit37_krs", "kom_pit37_kwta_1_procent", "kom_pit37_cel_2", false},
        {{dPIT38, dPIT38}, "kom_pit38_krs", "kom_pit38_jeden_procent", "kom_pit38_cel_2", true},
        {{dPIT39, dPIT39}, "kom_pit39_krs", "kom_pit39_jeden_procent", "kom_pit39_cel_2", true},
        {{dPIT28, dPIT28S}, "kom_pit28_krs", "kom_pit28_kwota_1procent", "kom_pit28_cel_2", true},
        {{dPITOP, dPITOP}, "kom_pitOP_krs", nullptr, nullptr, false},
    };
    // The try surrounds the whole loop, so an exception from any report stops the loop and later
    // reports are not counted.
    try {
        const QString id = IdentyfikatorKomputera();
        TVXTReport* pokazany = kreator_->vxtEdytor() ? kreator_->vxtEdytor()->VXTReport() : nullptr;
        TKreatorDaneNode& globalne = kreator_->Dane().Globalne();
        TDeklaracjeLista& lista = kreator_->Deklaracje();
        for (int i = 0; i < lista.Count(); ++i) {
            TVXTReport* raport = lista.GetReport(i);
            // With ACzyWszystkie false, only the report shown in the editor is counted. When no
            // report is shown, none matches.
            if (!ACzyWszystkie && raport != pokazany)
                continue;
            const Komorki* wiersz = nullptr;
            for (const Komorki& k : tabela)
                if (raport->Tag == k.rodzaje[0] || raport->Tag == k.rodzaje[1])
                    wiersz = &k;
            // A report whose tag is not in the table is skipped.
            if (!wiersz)
                continue;
            // Every report reads its own cells: nothing carries over from the one before.
            const QString krs = raport->Cell(QString::fromLatin1(wiersz->krs))->AsString();
            const double kwota = wiersz->kwota ? raport->Cell(QString::fromLatin1(wiersz->kwota))->AsFloat() : 0.0;
            const int korekta =
                wiersz->korekta ? raport->Cell(QString::fromLatin1(wiersz->korekta))->AsInteger() : 0;
            // Only rows marked osobaMalzonka use the spouse's id, and only for reports of type
            // tpMalzonek. The PIT36, PIT37 and PITOP rows always use pod_DBID.
            const QString osoba = wiersz->osobaMalzonka && raport->TypeTag == tpMalzonek ? QStringLiteral("mal_DBID")
                                                                                         : QStringLiteral("pod_DBID");
            tyknijStatyDane(raport->ReportName, krs, kwota, korekta, globalne.GetWartoscAsString(osoba), id, ASkad);
        }
    } catch (...) {
        // A report without one of the cells ends the report silently.
    }
}

void TfrmGlowna::tyknijPoszloWz(const QString& ADeklaracja, const QString& AEmail, const QString& AIdKompa)
{
    // This goes to the information host rather than the statistics host, with English field names.
    WyslijStaty(http_, opcje_hostInformacje, QStringLiteral("/mail-wz-op"),
                {{QStringLiteral("email"), AEmail},
                 {QStringLiteral("declaration"), ADeklaracja},
                 {QStringLiteral("year"), QString::number(RokPodatkowy)},
                 {QStringLiteral("id_pc"), AIdKompa}});
}

void TfrmGlowna::PokazPodziekowanie(bool APoSytuacji, const QString& AKrs, TSkadTykniecieZlozenie ASkad)
{
    // The flag picks the link: true for the instant page after a tax-situation event, false for
    // the exit page. An empty link shows nothing.
    const QString adres = APoSytuacji ? global_opcjeLojalki_podziekowanieInstantLink
                                      : global_opcjeLojalki_podziekowanieKoniecLink;
    if (adres.isEmpty())
        return;
    // The values are percent-encoded: an address or number cannot add fields.
    const QUrl strona = withQuery(QUrl(adres.trimmed(), QUrl::StrictMode),
                                  {{QStringLiteral("prog_email"), opcje_emailFormularzaPodziekowan},
                                   {QStringLiteral("rok"), QString::number(RokPodatkowy)},
                                   {QStringLiteral("poSytuacji"), APoSytuacji ? QStringLiteral("1") : QStringLiteral("0")},
                                   {QStringLiteral("nrKRS"), AKrs},
                                   {QStringLiteral("skad"), QString::number(static_cast<int>(ASkad))}},
                                  TextEncoding::Utf8);
    // The page opens with the query built above, including the event kind as its integer value.
    TfrmPodziekowanieNaKoniecShow::PokazStrone(*this, *this, http_, strona);
}

} // namespace davevo
