/*
 * Builds and runs the editor for one person of the register: a taxpayer, a spouse or an employee.
 * The constructor stacks fourteen fixed-height panels in a vertical layout, sets key filters and
 * wires the controls' signals to the handlers below. Each non-spontaneous show turns panels on or
 * off from the three mode flags and then resizes the window to the visible panels. Leaving the
 * postal-code, town, county or province fields fills the next address fields and their suggestion
 * lists from the postal-code dictionary table. SprawdzDane runs the entry checks in a fixed order
 * and stops at the first one that fails.
 */
#include "data/frm_podatnicy_edytor.h"

#include "data/baza_danych.h"
#include "data/dane_gus.h"
#include "data/frm_slowniki.h"
#include "data/klasa_obliczen.h"
#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "data/pola_edytora.h"
#include "data/weryfikacja.h"
#include "forms/look.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QScreen>
#include <QSqlQuery>

namespace davevo {

namespace {

// The drop-down button of a suggestion combo shows only with a choice.
void PokazRozwijanie(QComboBox* combo, bool pokaz)
{
    // An empty style sheet restores the default look. The other sheet gives the drop-down zero
    // width, so the arrow disappears. Either call replaces the combo's whole style sheet.
    combo->setStyleSheet(pokaz ? QString() : QStringLiteral("QComboBox::drop-down { width: 0px; border: none; }"));
}

// The text stays as typed while the list changes.
void ZastapListe(QComboBox* combo, const QStringList& pozycje)
{
    // Example: the user has typed "Kra" and the list is replaced by three towns. The text is still
    // "Kra" and no item is selected, so nothing the user typed is overwritten.
    const QString tekst = combo->currentText();
    // Blocking signals keeps clear() and addItems() from firing currentTextChanged. That signal
    // would run edtWojewodztwoChange again in the middle of a refill.
    const QSignalBlocker cisza(combo);
    combo->clear();
    combo->addItems(pozycje);
    // Index -1 leaves no item selected. Without it, addItems would make the first item current.
    combo->setCurrentIndex(-1);
    combo->setEditText(tekst);
}

} // namespace

TfrmPodatnicyEdytor::TfrmPodatnicyEdytor(QWidget* owner) : TwzEdytor(owner)
{
    setObjectName(QStringLiteral("frmPodatnicyEdytor"));
    setWindowTitle(QStringLiteral("Dane podatnika"));
    resize(484, 600);
    auto* stos = new QVBoxLayout(pnlZawartosc);
    stos->setContentsMargins(0, 0, 0, 0);
    stos->setSpacing(0);
    // Each call creates a panel and appends it to the layout, so the panels stack in the order
    // they are created here.
    auto panel = [&](const char* nazwa, int wysokosc) {
        QWidget* p = PanelPol(pnlZawartosc, QLatin1String(nazwa), wysokosc);
        stos->addWidget(p);
        return p;
    };

    // `p` is reused: it always points to the panel that is currently being filled.
    QWidget* p = panDaneRezydentCzy = panel("panDaneRezydentCzy", 41);
    OpisPola(p, QStringLiteral("Rezydent podatkowy:"), 10);
    rbRezydentTak = new QRadioButton(QStringLiteral("tak"), p);
    rbRezydentTak->setObjectName(QStringLiteral("rbRezydentTak"));
    rbRezydentTak->setGeometry(kPolePola, 10, 60, 20);
    // New records start as residents, so the foreign identifier fields stay disabled until
    // UstawRezydenta runs for a non-resident.
    rbRezydentTak->setChecked(true);
    rbRezydentNie = new QRadioButton(QStringLiteral("nie"), p);
    rbRezydentNie->setObjectName(QStringLiteral("rbRezydentNie"));
    rbRezydentNie->setGeometry(kPolePola + 70, 10, 60, 20);

    p = panDaneRezydent = panel("panDaneRezydent", 98);
    OpisPola(p, QStringLiteral("Zagraniczny nr ident.:"), 8);
    edtRezydentIdent = EdycjaPola(p, QStringLiteral("edtRezydentIdent"), 8, 50);
    OpisPola(p, QStringLiteral("Rodzaj nr ident.:"), 38);
    edtRezydentRodzajIdent = ListaPola(p, QStringLiteral("edtRezydentRodzajIdent"), 38, false);
    edtRezydentRodzajIdent->addItems({QStringLiteral("numer identyfikacyjny TIN"),
                                      QStringLiteral("numer ubezpieczeniowy"), QStringLiteral("paszport"),
                                      QStringLiteral("urzędowy dokument stwierdzający tożsamość"),
                                      QStringLiteral("inny rodzaj identyfikacji podatkowej"),
                                      QStringLiteral("inny dokument potwierdzający tożsamość")});
    // No kind is preselected. SprawdzDane reports an empty current text as a missing value.
    edtRezydentRodzajIdent->setCurrentIndex(-1);
    OpisPola(p, QStringLiteral("Kraj wydania nr ident.:"), 68);
    edtRezydentKrajIdent = ComboSlownika(p, QStringLiteral("edtRezydentKrajIdent"), 68);

    p = panDaneNipPesel = panel("panDaneNipPesel", 55);
    OpisPola(p, QStringLiteral("PESEL / NIP"), 8);
    edtPeselNip = EdycjaPola(p, QStringLiteral("edtPeselNip"), 8, 11, 150);
    btnLinkPesel = PrzyciskOkna(p, QStringLiteral("btnLinkPesel"), QStringLiteral("?"), QRect(kPolePola + 156, 7, 24, 23));
    labNipNieRezydent = EtykietaOkna(p, QStringLiteral("labNipNieRezydent"),
                                     QStringLiteral("(dla nierezydenta w przypadku braku NIP wpisz 9999999999)"), 11,
                                     false, QPoint(kLewaPola, 36));
    edtNIP = EdycjaPola(p, QStringLiteral("edtNIP"), 8, 13, 100, 360);
    edtPesel = EdycjaPola(p, QStringLiteral("edtPesel"), 8, 11, 100, 360);
    edtNIP->hide();
    edtPesel->hide();

    p = panPrzepiszGus = panel("panPrzepiszGus", 28);
    btnPobierzGus = PrzyciskOkna(p, QStringLiteral("btnPobierzGus"), QStringLiteral("Pobierz dane z GUS"),
                                 QRect(kPolePola, 2, 150, 23));

    p = panDanePodatnik = panel("panDanePodatnik", 71);
    OpisPola(p, QStringLiteral("Pierwsze imię:"), 8);
    edtImie = EdycjaPola(p, QStringLiteral("edtImie"), 8, 20);
    OpisPola(p, QStringLiteral("Nazwisko:"), 38);
    edtNazwisko = EdycjaPola(p, QStringLiteral("edtNazwisko"), 38, 40);

    p = panDanePodatnik2 = panel("panDanePodatnik2", 104);
    OpisPola(p, QStringLiteral("Imię ojca:"), 8);
    edtImieOjca = EdycjaPola(p, QStringLiteral("edtImieOjca"), 8, 20);
    OpisPola(p, QStringLiteral("Imię matki:"), 38);
    edtImieMatki = EdycjaPola(p, QStringLiteral("edtImieMatki"), 38, 20);
    OpisPola(p, QStringLiteral("Miejsce urodzenia:"), 68);
    edtMiejsceUrodzenia = EdycjaPola(p, QStringLiteral("edtMiejsceUrodzenia"), 68, 30);

    p = panDanePodatnikUS = panel("panDanePodatnikUS", 41);
    OpisPola(p, QStringLiteral("Urząd skarbowy:"), 8);
    edtUrzadSkarbowy = ComboSlownika(p, QStringLiteral("edtUrzadSkarbowy"), 8, kSzerokoscPola - 30);
    btnLinkUS = PrzyciskOkna(p, QStringLiteral("btnLinkUS"), QStringLiteral("?"), QRect(kPolePola + 256, 7, 24, 23));

    p = panDanePodatnik4 = panel("panDanePodatnik4", 107);
    OpisPola(p, QStringLiteral("Data urodzenia:"), 8);
    edDataUr_d = ListaPola(p, QStringLiteral("edDataUr_d"), 8, true, 50);
    edDataUr_m = ListaPola(p, QStringLiteral("edDataUr_m"), 8, true, 50, kPolePola + 56);
    edDataUr_r = ListaPola(p, QStringLiteral("edDataUr_r"), 8, true, 70, kPolePola + 112);
    WypelnijPolaDaty(edDataUr_d, edDataUr_m, edDataUr_r);
    OpisPola(p, QStringLiteral("(dd-mm-rrrr)"), 8, kPolePola + 190);
    OpisPola(p, QStringLiteral("Kraj:"), 38);
    edtKraj = ComboSlownika(p, QStringLiteral("edtKraj"), 38);
    OpisPola(p, QStringLiteral("Kod pocztowy:"), 68);
    edtKodPocztowy = EdycjaPola(p, QStringLiteral("edtKodPocztowy"), 68, 6, 90);
    // The narrow combo next to the postal code opens the postal-code dictionary picker. Leaving it
    // copies the picked record into the address fields through WstawAdresZeSlownika.
    edtKodPocztowyBehind = ComboSlownika(p, QStringLiteral("edtKodPocztowyBehind"), 68, 26, kPolePola + 94);

    p = panDanePodatnik6 = panel("panDanePodatnik6", 104);
    OpisPola(p, QStringLiteral("Miejscowość:"), 8);
    // The town combo must be editable, because its lineEdit() gets signal connections and an event
    // filter below.
    edtMiejscowosc = ListaPola(p, QStringLiteral("edtMiejscowosc"), 8, true);
    OpisPola(p, QStringLiteral("Ulica:"), 38);
    edtUlica = ListaPola(p, QStringLiteral("edtUlica"), 38, true);
    OpisPola(p, QStringLiteral("Nr domu/lokalu:"), 68);
    edtNrDomu = EdycjaPola(p, QStringLiteral("edtNrDomu"), 68, 10, 70);
    OpisPola(p, QStringLiteral("/"), 68, kPolePola + 76);
    edtNrLokalu = EdycjaPola(p, QStringLiteral("edtNrLokalu"), 68, 7, 70, kPolePola + 88);
    Image1 = new QLabel(p);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(440, 70, 16, 16);
    // A double click on this label is caught in eventFilter and fills the form with sample data.
    Image1->installEventFilter(this);

    p = panDanePodatnikWojPowGmina = panel("panDanePodatnikWojPowGmina", 108);
    OpisPola(p, QStringLiteral("Województwo:"), 8);
    edtWojewodztwo = ListaPola(p, QStringLiteral("edtWojewodztwo"), 8, false);
    // The province list is fixed: its items come from Wojewodztwa() and are not loaded from the
    // database.
    edtWojewodztwo->addItems(Wojewodztwa());
    OpisPola(p, QStringLiteral("Powiat:"), 38);
    edtPowiat = ListaPola(p, QStringLiteral("edtPowiat"), 38, true);
    OpisPola(p, QStringLiteral("Gmina:"), 68);
    edtGmina = ListaPola(p, QStringLiteral("edtGmina"), 68, true);

    p = panDaneCzyKonto = panel("panDaneCzyKonto", 32);
    cbDaneCzyKonto = new QCheckBox(QStringLiteral("Chcę podać nr rachunku do przelewu do Urzędu Skarbowego"), p);
    cbDaneCzyKonto->setObjectName(QStringLiteral("cbDaneCzyKonto"));
    cbDaneCzyKonto->setGeometry(kLewaPola, 6, 450, 20);
    // Both optional panels (bank account here, phone and e-mail below) appear only while their
    // checkbox is ticked; UlozPanele reads the boxes.
    p = panDaneKonto = panel("panDaneKonto", 63);
    OpisPola(p, QStringLiteral("Twój nr konta bank.:"), 8);
    edtNrKontaBank = EdycjaPola(p, QStringLiteral("edtNrKontaBank"), 8, 32);
    EtykietaOkna(p, QString(),
                 QStringLiteral("wypełnij, tylko gdy będziesz drukować przelew do US\r\nw celu uregulowania "
                                "należności podatkowej"),
                 10, false, QPoint(kPolePola, 32));

    p = panDaneCzyTelefonEmail = panel("panDaneCzyTelefonEmail", 32);
    cbDaneCzyTelefonEmail =
        new QCheckBox(QStringLiteral("Chcę podać dodatkowe dane ułatwiające kontakt US z podatnikiem"), p);
    cbDaneCzyTelefonEmail->setObjectName(QStringLiteral("cbDaneCzyTelefonEmail"));
    cbDaneCzyTelefonEmail->setGeometry(kLewaPola, 6, 450, 20);
    p = panDaneTelefonEmail = panel("panDaneTelefonEmail", 94);
    OpisPola(p, QStringLiteral("Telefon:"), 8);
    edtTelefon = EdycjaPola(p, QStringLiteral("edtTelefon"), 8, 20);
    OpisPola(p, QStringLiteral("Email:"), 38);
    edtEmail = EdycjaPola(p, QStringLiteral("edtEmail"), 38, 50);
    EtykietaOkna(p, QString(),
                 QStringLiteral("wypełnij, jeśli chcesz podać dodatkowe informacje,\r\nnp. ułatwiające kontakt z "
                                "podatnikiem (telefon, e-mail)"),
                 10, false, QPoint(kPolePola, 62));

    // The hint over the town lies above the panels.
    panKomunikat = new PanelKoloru(QColor(0xFF, 0xFF, 0xE1), pnlZawartosc);
    panKomunikat->setObjectName(QStringLiteral("panKomunikat"));
    // The hint panel is not added to the layout, so it takes no room in the stack and Panele()
    // does not count it.
    panKomunikat->resize(kSzerokoscPola, 40);
    labKomunikatTresc = new QLabel(panKomunikat);
    labKomunikatTresc->setObjectName(QStringLiteral("labKomunikatTresc"));
    labKomunikatTresc->setWordWrap(true);
    labKomunikatTresc->setGeometry(4, 2, kSzerokoscPola - 8, 36);
    // It stays hidden until the town field gets focus, and only if the hint option is set.
    panKomunikat->hide();

    btnWstawDanePodatnika = PrzyciskOkna(pnlPrzyciski, QStringLiteral("btnWstawDanePodatnika"),
                                         QStringLiteral("Adres podatnika"), QRect(12, 8, 120, 23));
    // The OK and Cancel buttons move right to make room for the address button at x 12.
    btnZatwierdz->move(210, 8);
    btnAnuluj->move(330, 8);

    // Key filters.
    FiltrujKlawisze(edtImie, Litery(u" -"));
    FiltrujKlawisze(edtImieOjca, Litery(u" -"));
    FiltrujKlawisze(edtImieMatki, Litery(u" -"));
    FiltrujKlawisze(edtNazwisko, Litery(u" -."));
    FiltrujKlawisze(edtMiejsceUrodzenia, Litery(u" -."));
    FiltrujKlawiszeAdresu(Adres());
    FiltrujKlawisze(edtPeselNip, Litery(u"", true, false));
    FiltrujKlawisze(edtRezydentIdent, Litery(u"", true, false));
    FiltrujKlawisze(edtNIP, Litery(u"-", true, false));
    // The separate PESEL field accepts digits only.
    FiltrujKlawisze(edtPesel, [](QChar c) { return ZnakCyfra(c); });

    // Events.
    connect(cbDaneCzyKonto, &QCheckBox::clicked, this, [this] { UlozPanele(); });
    connect(cbDaneCzyTelefonEmail, &QCheckBox::clicked, this, [this] { UlozPanele(); });
    connect(rbRezydentTak, &QRadioButton::clicked, this, [this] { UstawRezydenta(); });
    connect(rbRezydentNie, &QRadioButton::clicked, this, [this] { UstawRezydenta(); });
    // Leaving the country field runs UstawKraj, which sets up all nine address controls for the
    // chosen country.
    connect(edtKraj, &TVevavuCombo::OnExitControl, this, [this] { UstawKraj(); });
    // On leaving the postal code, the address is filled from the dictionary and the whole
    // suggestion chain is refreshed.
    connect(edtKodPocztowy, &QLineEdit::editingFinished, this, [this] { edtKodPocztowyExit(); });
    connect(edtKodPocztowyBehind, &TVevavuCombo::OnExitControl, this, [this] { WstawAdresZeSlownika(); });
    connect(edtPeselNip, &QLineEdit::editingFinished, this, [this] { edtPeselNipExit(); });
    connect(edtMiejscowosc->lineEdit(), &QLineEdit::editingFinished, this, [this] { edtMiejscowoscExit(); });
    // The filter catches FocusIn on the town field so the hint can be shown; editingFinished only
    // covers leaving the field.
    edtMiejscowosc->lineEdit()->installEventFilter(this);
    connect(edtPowiat->lineEdit(), &QLineEdit::editingFinished, this, [this] { edtPowiatExit(); });
    // Any change of the province text, whether typed or set by code in this class, refills the
    // county suggestions.
    connect(edtWojewodztwo, &QComboBox::currentTextChanged, this, [this] { edtWojewodztwoChange(); });
    connect(btnPobierzGus, &TVevavuButton::OnClick, this, [this] { btnPobierzGusClick(); });
    connect(btnWstawDanePodatnika, &TVevavuButton::OnClick, this, [this] { btnWstawDanePodatnikaClick(); });
    connect(btnLinkPesel, &TVevavuButton::OnClick, this,
            [] { Glowna().ShowHelpWithParameter(QStringLiteral("nip_czy_pesel")); });
    connect(btnLinkUS, &TVevavuButton::OnClick, this,
            [] { Glowna().ShowHelpWithParameter(QStringLiteral("jaki_us_wybrac")); });
    // The four suggestion combos start without an arrow. WypelnijPodpowiedzi shows it only when it
    // has more than one value to offer.
    for (QComboBox* c : {edtMiejscowosc, edtUlica, edtPowiat, edtGmina})
        PokazRozwijanie(c, false);

    KolorWylaczonychPol(this);

    // The pickers of the dictionaries serve only this editor.
    PodlaczSlownik<TfrmUrzedySkarboweBrow>(this, edtUrzadSkarbowy);
    PodlaczSlownik<TfrmKrajeBrow>(this, edtKraj);
    PodlaczSlownik<TfrmKrajeBezPLBrow>(this, edtRezydentKrajIdent);
    PodlaczSlownik<TfrmKodyPocztBrow>(this, edtKodPocztowyBehind);
    // Sets a first height before any mode is known; showEvent lays the panels out again once the
    // flags are set.
    UlozPanele();
}

// All fourteen stacked panels, whether visible or not. UlozPanele sums the heights of the ones
// that are not hidden.
QList<QWidget*> TfrmPodatnicyEdytor::Panele() const
{
    return {panDaneRezydentCzy, panDaneRezydent,     panDaneNipPesel,  panPrzepiszGus,
            panDanePodatnik,    panDanePodatnik2,    panDanePodatnikUS, panDanePodatnik4,
            panDanePodatnik6,   panDanePodatnikWojPowGmina, panDaneCzyKonto,  panDaneKonto,
            panDaneCzyTelefonEmail, panDaneTelefonEmail};
}

// Bundles the nine address controls for the shared helpers: key filtering, country setup, GUS
// data, sample data and the address check.
PolaAdresu TfrmPodatnicyEdytor::Adres() const
{
    return {edtKraj, edtKodPocztowy, edtMiejscowosc, edtUlica, edtNrDomu, edtNrLokalu, edtWojewodztwo, edtPowiat, edtGmina};
}

// The window height is the sum of the fixed parts and every panel not hidden, and the window is
// then centred vertically. Example: 1040 px of available screen height and a height of 600 give y
// = 220; x is kept.
void TfrmPodatnicyEdytor::UlozPanele()
{
    panDaneKonto->setVisible(cbDaneCzyKonto->isChecked());
    panDaneTelefonEmail->setVisible(cbDaneCzyTelefonEmail->isChecked());
    int wysokosc = panTop->height() + pnlPrzyciski->height() + panBottom->height();
    // isHidden() reads each panel's own flag, so the sum is correct even before the window is
    // first shown. isVisible() would be false for every panel at that point.
    for (QWidget* p : Panele())
        if (!p->isHidden())
            wysokosc += p->height();
    setFixedHeight(wysokosc);
    // screen() can be null before the window is placed; the window is then left where it is.
    if (const QScreen* ekran = screen())
        move(x(), (ekran->availableGeometry().height() - wysokosc) / 2);
}

void TfrmPodatnicyEdytor::showEvent(QShowEvent* event)
{
    TwzEdytor::showEvent(event);
    // Events from the window system, such as restoring a minimized window, skip the mode setup, so
    // the user's panel state survives.
    if (event->spontaneous())
        return;
    const bool pracownik = fCzyPracownikEdit;
    // Non-resident mode counts only together with employee mode. Example: a non-resident employee
    // loses the resident choice, PESEL/NIP, tax office and province panels, and gets the parents
    // and birthplace panel instead.
    const bool nierezydent = pracownik && fCzyNierezydentIFTEdit;
    panDaneRezydentCzy->setVisible(pracownik && !nierezydent);
    panDaneRezydent->setVisible(pracownik);
    panDaneNipPesel->setVisible(!nierezydent);
    // The GUS download button appears only for a new taxpayer record, never in employee mode.
    panPrzepiszGus->setVisible(!pracownik && czyNowy);
    panDanePodatnik2->setVisible(nierezydent);
    panDanePodatnikUS->setVisible(!nierezydent);
    panDanePodatnikWojPowGmina->setVisible(!nierezydent);
    panDaneCzyKonto->setVisible(!pracownik);
    panDaneCzyTelefonEmail->setVisible(!pracownik);
    labTytulOkna->setText(pracownik ? QStringLiteral("Dane pracownika") : QStringLiteral("Dane podatnika"));
    labTytulOkna->adjustSize();
    // The height is recomputed only after every visibility flag above is set; otherwise it would
    // use the previous mode's panels.
    UlozPanele();
    UstawKraj();

    // Both are hidden first and then shown again only where the mode needs them. UstawRezydenta
    // shows the label for non-residents, and the address button is for a new spouse record only.
    labNipNieRezydent->hide();
    btnWstawDanePodatnika->hide();
    if (pracownik)
        UstawRezydenta();
    else
        btnWstawDanePodatnika->setVisible(czyNowy && fCzyMalzonekEdit);

    const OpcjeProgramu& o = Glowna().opcje();
    // A single fixed tax office set in the options replaces the user's choice, and the combo and
    // its picker button are locked.
    if (!o.opcje_jedynySlusznyUS.isEmpty()) {
        edtUrzadSkarbowy->SetValue(o.opcje_jedynySlusznyUS);
        edtUrzadSkarbowy->setEnabled(false);
        edtUrzadSkarbowy->SetButtonVisible(false);
    }
    panKomunikat->hide();
    // The hint text is set only if the option is non-empty. edtMiejscowoscEnter checks the same
    // option before showing the panel.
    if (!o.opcje_podpowiedzWypelniWMiejscowosci.isEmpty())
        labKomunikatTresc->setText(o.opcje_podpowiedzWypelniWMiejscowosci);
}

void TfrmPodatnicyEdytor::keyPressEvent(QKeyEvent* event)
{
    // Keys that KlawiszEdytora does not handle fall through to the base editor.
    if (!KlawiszEdytora(*this, event))
        TwzEdytor::keyPressEvent(event);
}

bool TfrmPodatnicyEdytor::eventFilter(QObject* watched, QEvent* event)
{
    // After reacting, each event is still passed to the base filter, so the double click and the
    // focus change are not consumed here.
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick)
        Image1DblClick();
    else if (edtMiejscowosc && watched == edtMiejscowosc->lineEdit() && event->type() == QEvent::FocusIn)
        edtMiejscowoscEnter();
    return TwzEdytor::eventFilter(watched, event);
}

void TfrmPodatnicyEdytor::UstawKraj() { UstawKrajAdresu(Adres()); }

// Resident: the foreign identifier fields are cleared, disabled and greyed, and the country is
// forced to POLSKA. Non-resident: the fields are enabled, the NIP hint label appears, and the
// country is cleared so it has to be chosen. Either way UstawKraj then refits the address
// controls.
void TfrmPodatnicyEdytor::UstawRezydenta()
{
    const bool rezydent = rbRezydentTak->isChecked();
    if (rezydent) {
        edtRezydentIdent->clear();
        edtRezydentRodzajIdent->setCurrentIndex(-1);
        edtRezydentKrajIdent->SetValue(QString());
    }
    edtRezydentIdent->setEnabled(!rezydent);
    edtRezydentRodzajIdent->setEnabled(!rezydent);
    edtRezydentKrajIdent->setEnabled(!rezydent);
    edtRezydentKrajIdent->SetColor(rezydent ? kKolorWylaczony : QColor(Qt::white));
    labNipNieRezydent->setVisible(!rezydent);
    edtKraj->SetValue(rezydent ? QStringLiteral("POLSKA") : QString());
    UstawKraj();
}

void TfrmPodatnicyEdytor::edtPeselNipExit()
{
    // The trimmed text goes to DataZPeselDoPol, which works on the three birth date lists.
    DataZPeselDoPol(edtPeselNip->text().trimmed(), edDataUr_d, edDataUr_m, edDataUr_r);
}

// The order matters. The dictionary lookup runs first so the commune, county and province texts
// exist. Each later step reads a text that an earlier step may have just set: a single match puts
// its value straight into the combo's text.
void TfrmPodatnicyEdytor::edtKodPocztowyExit()
{
    UzupelnijZKoduPocztowego();
    WypelnijPodpowiedzi(edtKodPocztowy->text().trimmed(), edtMiejscowosc, QStringLiteral("MIEJSCOWOSC"),
                        QStringLiteral("PNA"));
    WypelnijPodpowiedzi(edtMiejscowosc->currentText().trimmed(), edtUlica, QStringLiteral("ULICA"),
                        QStringLiteral("MIEJSCOWOSC"));
    // The province is passed in lower case, as edtWojewodztwoChange also does.
    WypelnijPodpowiedzi(edtWojewodztwo->currentText().trimmed().toLower(), edtPowiat, QStringLiteral("POWIAT"),
                        QStringLiteral("WOJEWODZTWO"));
    WypelnijPodpowiedzi(edtPowiat->currentText().trimmed(), edtGmina, QStringLiteral("GMINA"),
                        QStringLiteral("POWIAT"));
}

// The code is normalized before lookup. Example: "01 234" becomes "01234" and then the key
// "01-234". Any text that does not reduce to exactly five characters is ignored.
void TfrmPodatnicyEdytor::UzupelnijZKoduPocztowego()
{
    QString kod = edtKodPocztowy->text().trimmed();
    if (kod.isEmpty() || dmBazaDanych == nullptr)
        return;
    kod.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    if (kod.size() != 5)
        return;
    const QString klucz = kod.left(2) + QLatin1Char('-') + kod.right(3);
    db::Dataset& kody = dmBazaDanych->tblKodyPoczt;
    // The shared table is opened on first use, and the filter is turned off so locate searches
    // every row.
    if (!kody.active())
        kody.open();
    kody.setFiltered(false);
    // locate finds one row for the code; its commune, county and province are taken as the answer.
    if (!kody.locate(QStringLiteral("PNA"), klucz))
        return;
    const QString gmina = kody.text(QStringLiteral("GMINA"));
    const QString powiat = kody.text(QStringLiteral("POWIAT"));
    const QString wojewodztwo = kody.text(QStringLiteral("WOJEWODZTWO"));
    const QString g = edtGmina->currentText().trimmed();
    const QString p = edtPowiat->currentText().trimmed();
    const QString w = edtWojewodztwo->currentText().trimmed();
    // Empty administrative fields are filled directly, and the rest of the address is kept.
    if (g.isEmpty() && p.isEmpty() && w.isEmpty()) {
        edtGmina->setEditText(gmina);
        edtPowiat->setEditText(powiat);
        WybierzPozycje(edtWojewodztwo, wojewodztwo);
        return;
    }
    if (g == gmina && p == powiat && w == wojewodztwo)
        return;
    // The typed administrative fields disagree with the code, so the town, street and numbers are
    // cleared before the differing fields are replaced.
    edtMiejscowosc->setEditText(QString());
    edtUlica->setEditText(QString());
    edtNrDomu->clear();
    edtNrLokalu->clear();
    if (g != gmina)
        edtGmina->setEditText(gmina);
    if (p != powiat)
        edtPowiat->setEditText(powiat);
    if (w != wojewodztwo)
        WybierzPozycje(edtWojewodztwo, wojewodztwo);
}

void TfrmPodatnicyEdytor::WypelnijPodpowiedzi(const QString& wartosc, QComboBox* combo, const QString& kolumna,
                                              const QString& kolumnaKlucza)
{
    // Column names come only from this list; every value is bound.
    static const QStringList kolumny = {QStringLiteral("MIEJSCOWOSC"), QStringLiteral("ULICA"),
                                        QStringLiteral("POWIAT"), QStringLiteral("GMINA"),
                                        QStringLiteral("WOJEWODZTWO"), QStringLiteral("PNA")};
    // The combo is emptied and its arrow hidden before any lookup, so an empty value or a failed
    // query leaves no stale suggestions.
    ZastapListe(combo, {});
    PokazRozwijanie(combo, false);
    // Column names are put into the SQL text with arg(), so any name outside the list stops the
    // lookup before a query is built.
    if (wartosc.isEmpty() || dmBazaDanych == nullptr || !kolumny.contains(kolumna)
        || !kolumny.contains(kolumnaKlucza))
        return;
    // "WHERE 1 = 1" lets every later condition start with AND. Example with a code typed: "SELECT
    // ULICA FROM SLOW_KODYPOCZT WHERE 1 = 1 AND PNA = ? AND MIEJSCOWOSC = ? GROUP BY ULICA".
    QString sql = QStringLiteral("SELECT %1 FROM SLOW_KODYPOCZT WHERE 1 = 1").arg(kolumna);
    QVariantList wartosci;
    // The code condition is added only when a code is typed; without it, suggestions come from the
    // whole table.
    if (!edtKodPocztowy->text().trimmed().isEmpty()) {
        sql += QStringLiteral(" AND PNA = ?");
        wartosci << edtKodPocztowy->text();
    }
    // GROUP BY on the selected column returns each distinct value once.
    sql += QStringLiteral(" AND %1 = ? GROUP BY %2").arg(kolumnaKlucza, kolumna);
    wartosci << wartosc;
    QStringList znalezione;
    try {
        QSqlQuery zapytanie = dmBazaDanych->conPolaczenie.exec(sql, wartosci);
        while (zapytanie.next())
            znalezione << zapytanie.value(0).toString();
    } catch (const std::exception&) {
        // Suggestions are a help only: the combo keeps its state.
        return;
    }
    // One match goes straight into the text, with no list. Several matches become the list with
    // the arrow shown. No match leaves the combo empty and without the arrow.
    if (znalezione.size() == 1) {
        combo->setEditText(znalezione.first());
    } else if (znalezione.size() > 1) {
        ZastapListe(combo, znalezione);
        PokazRozwijanie(combo, true);
    }
}

void TfrmPodatnicyEdytor::WstawAdresZeSlownika()
{
    // The picker's value is the record ID, which is looked up as a number.
    const QString id = edtKodPocztowyBehind->Value();
    if (id.isEmpty() || dmBazaDanych == nullptr)
        return;
    db::Dataset& kody = dmBazaDanych->tblKodyPoczt;
    if (!kody.active())
        kody.open();
    kody.setFiltered(false);
    if (!kody.locate(QStringLiteral("ID"), id.toLongLong()))
        return;
    // Street and numbers are cleared because they belong to the old address. The town and
    // administrative fields are taken from the record.
    edtUlica->setEditText(QString());
    edtNrDomu->clear();
    edtNrLokalu->clear();
    edtMiejscowosc->setEditText(kody.text(QStringLiteral("MIEJSCOWOSC")));
    edtGmina->setEditText(kody.text(QStringLiteral("GMINA")));
    edtPowiat->setEditText(kody.text(QStringLiteral("POWIAT")));
    WybierzPozycje(edtWojewodztwo, kody.text(QStringLiteral("WOJEWODZTWO")));
    // setText does not emit editingFinished, so setting the code here does not start the
    // suggestion chain of edtKodPocztowyExit.
    edtKodPocztowy->setText(kody.text(QStringLiteral("PNA")));
}

void TfrmPodatnicyEdytor::edtMiejscowoscEnter()
{
    if (Glowna().opcje().opcje_podpowiedzWypelniWMiejscowosci.isEmpty())
        return;
    // mapTo gives the town combo's top-left corner in the content panel. Example: the combo at y
    // 300 and a hint 40 high place the hint at y 256, just above the field.
    const QPoint miejsce = edtMiejscowosc->mapTo(pnlZawartosc, QPoint(0, 0));
    panKomunikat->move(miejsce.x(), miejsce.y() - panKomunikat->height() - 4);
    // raise() keeps the floating hint above the stacked panels, which are created earlier and
    // would otherwise cover it.
    panKomunikat->raise();
    panKomunikat->show();
}

void TfrmPodatnicyEdytor::edtMiejscowoscExit()
{
    // The hint is hidden only when the option is set, matching the condition under which
    // edtMiejscowoscEnter shows it.
    if (!Glowna().opcje().opcje_podpowiedzWypelniWMiejscowosci.isEmpty())
        panKomunikat->hide();
    WypelnijPodpowiedzi(edtMiejscowosc->currentText().trimmed(), edtUlica, QStringLiteral("ULICA"),
                        QStringLiteral("MIEJSCOWOSC"));
}

void TfrmPodatnicyEdytor::edtPowiatExit()
{
    WypelnijPodpowiedzi(edtPowiat->currentText().trimmed(), edtGmina, QStringLiteral("GMINA"),
                        QStringLiteral("POWIAT"));
}

void TfrmPodatnicyEdytor::edtWojewodztwoChange()
{
    const QString jedyne = Glowna().opcje().opcje_jedyneSluszneWojewodztwo;
    const QString wojewodztwo = edtWojewodztwo->currentText();
    // When the options allow one province only, choosing another one clears the county and
    // commune, compared without regard to case. Example: option "mazowieckie" and the choice
    // "Śląskie" clear both fields.
    if (!jedyne.isEmpty() && wojewodztwo.toLower() != jedyne.toLower()) {
        edtPowiat->setEditText(QString());
        edtGmina->setEditText(QString());
    }
    WypelnijPodpowiedzi(wojewodztwo.trimmed().toLower(), edtPowiat, QStringLiteral("POWIAT"),
                        QStringLiteral("WOJEWODZTWO"));
}

void TfrmPodatnicyEdytor::btnPobierzGusClick()
{
    const DaneGUS dane = PobierzDaneGUS(edtPeselNip->text().trimmed());
    // A GUS error is shown in a message and nothing is filled.
    if (!dane.blad.isEmpty()) {
        KomunikatOK(dane.blad, 1);
        return;
    }
    // In employee mode the download only runs for its error check; the form is not filled.
    if (fCzyPracownikEdit)
        return;
    WstawNiepuste(edtImie, dane.imie);
    WstawNiepuste(edtNazwisko, dane.nazwisko);
    WstawAdresGUS(Adres(), dane);
    WstawNiepuste(edtEmail, dane.email);
    WstawNiepuste(edtTelefon, dane.telefon);
}

void TfrmPodatnicyEdytor::btnWstawDanePodatnikaClick()
{
    // Without wizard data there is nothing to copy and the form is left as it is.
    if (AktualneDaneKreatora == nullptr)
        return;
    TKreatorDaneNode& g = AktualneDaneKreatora->Globalne();
    auto w = [&g](const char* nazwa) { return g.GetWartoscAsString(QLatin1String(nazwa)); };
    edtUrzadSkarbowy->SetValue(w("urzad_skarbowy"));
    edtTelefon->setText(w("pod_telefon"));
    edtEmail->setText(w("pod_email"));
    edtKraj->SetValue(w("pod_kraj"));
    // The province is set before the county and commune. Its change handler may clear them, or put
    // a single suggestion into the county text; the stored values written next then win.
    WybierzPozycje(edtWojewodztwo, w("pod_wojewodztwo"));
    edtPowiat->setEditText(w("pod_powiat"));
    edtGmina->setEditText(w("pod_gmina"));
    edtUlica->setEditText(w("pod_ulica"));
    edtNrDomu->setText(w("pod_nrdomu"));
    edtNrLokalu->setText(w("pod_nrlokalu"));
    edtMiejscowosc->setEditText(w("pod_miejscowosc"));
    // The code is set last with setText, which emits no editingFinished, so the copied address is
    // not refilled from the dictionary.
    edtKodPocztowy->setText(w("pod_kodpocztowy"));
}

// Fills a fixed sample name, identifier, birth date and address. The tax office is the first row
// of the tax office table, if it has one.
void TfrmPodatnicyEdytor::Image1DblClick()
{
    edtImie->setText(QStringLiteral("Jan"));
    edtNazwisko->setText(QStringLiteral("Kowalski"));
    edtPeselNip->setText(QStringLiteral("44051401359"));
    edDataUr_d->setEditText(QStringLiteral("14"));
    edDataUr_m->setEditText(QStringLiteral("5"));
    edDataUr_r->setEditText(QStringLiteral("1944"));
    if (dmBazaDanych != nullptr) {
        db::Dataset& urzedy = dmBazaDanych->tblUrzedySkarbowe;
        if (!urzedy.active())
            urzedy.open();
        urzedy.first();
        if (!urzedy.isEmpty())
            edtUrzadSkarbowy->SetValue(urzedy.text(QStringLiteral("NAZWA")));
    }
    WstawPrzykladowyAdres(Adres());
}

bool TfrmPodatnicyEdytor::Blad(const QString& tekst, QWidget* pole) { return BladPola(tekst, pole); }

bool TfrmPodatnicyEdytor::Pytanie(const QString& tekst, QWidget* pole) { return PytaniePoprawic(tekst, pole); }

// The checks run in the order numbered below, and the first failure returns false with the field
// named. A Pytanie question stops the save only when the user chooses to correct; otherwise the
// checks go on.
bool TfrmPodatnicyEdytor::SprawdzDane()
{
    auto puste = [](const QString& t) { return t.trimmed().isEmpty(); };
    // 1. A non-resident employee's foreign identifier.
    if (fCzyPracownikEdit && rbRezydentNie->isChecked()) {
        if (puste(edtRezydentIdent->text()))
            return Blad(QStringLiteral("Pole \"Zagraniczny nr ident.\" nie może być puste."), edtRezydentIdent);
        if (puste(edtRezydentRodzajIdent->currentText()))
            return Blad(QStringLiteral("Pole \"Rodzaj nr ident.\" nie może być puste."), edtRezydentRodzajIdent);
        const QString kraj = edtRezydentKrajIdent->Value().trimmed();
        if (kraj.isEmpty())
            return Blad(QStringLiteral("Pole \"Kraj wydania nr ident\" nie może być puste."), edtRezydentKrajIdent);
        if (kraj == QLatin1String("POLSKA"))
            return Blad(QStringLiteral("W polu \"Kraj wydania nr ident\" należy wybrać inny kraj niż POLSKA."),
                        edtRezydentKrajIdent);
    }
    // 2. PESEL or NIP.
    if (!panDaneNipPesel->isHidden() && (!fCzyPracownikEdit || rbRezydentTak->isChecked())) {
        const QString id = edtPeselNip->text().trimmed();
        if (id.isEmpty())
            return Blad(QStringLiteral("Pole \"PESEL / NIP\" nie może być puste."), edtPeselNip);
        // Example: 10 characters are checked as a NIP, 11 as a PESEL; any other length is rejected
        // with this message.
        if (id.size() != 10 && id.size() != 11)
            return Blad(QStringLiteral("Pole \"PESEL / NIP\" zawiera za mało znaków."), edtPeselNip);
        // A result of -1 from SprawdzPESEL or SprawdzNIP is what triggers the question.
        if (id.size() == 11 && SprawdzPESEL(id) == -1 && !Pytanie(QStringLiteral("Numer PESEL jest niepoprawny."), edtPeselNip))
            return false;
        if (id.size() == 10 && SprawdzNIP(id) == -1 && !Pytanie(QStringLiteral("Numer NIP jest niepoprawny."), edtPeselNip))
            return false;
    }
    // 3.-4. Names.
    struct Imie {
        QLineEdit* pole;
        const char* nazwa;
        bool dlugosc;
    };
    QList<Imie> imiona = {{edtImie, "Pierwsze imię", true}, {edtNazwisko, "Nazwisko", true}};
    // The parents and birthplace fields are checked only where their panel shows; the birthplace
    // is checked without the length flag.
    if (!panDanePodatnik2->isHidden())
        imiona << Imie{edtImieOjca, "Imię ojca", true} << Imie{edtImieMatki, "Imię matki", true}
               << Imie{edtMiejsceUrodzenia, "Miejsce urodzenia", false};
    for (const Imie& i : imiona)
        if (!NazwaPola(i.pole, QString::fromUtf8(i.nazwa), i.dlugosc))
            return false;
    // 5. The tax office.
    if (!panDanePodatnikUS->isHidden() && !fCzyNierezydentIFTEdit && puste(edtUrzadSkarbowy->Value()))
        return Blad(QStringLiteral("Pole wyboru \"Urząd skarbowy\" nie może być puste."), edtUrzadSkarbowy);
    // 6. A minor.
    bool liczba = false;
    // A year that is not a number is an error, not a question.
    const int rok = edDataUr_r->currentText().trimmed().toInt(&liczba);
    if (!liczba)
        return Blad(QStringLiteral("Podany rok urodzenia nie jest liczbą."), edDataUr_r);
    // For tax year Y, any birth year after Y − 18 asks; Y − 18 itself passes without a question.
    if (rok > RokPodatkowy - 18
        && !Pytanie(QStringLiteral("Podany rok urodzenia spowoduje rozliczenie osoby niepełnoletniej."), edDataUr_r))
        return false;
    // 7.-8. The address; province, county and commune where their panel shows.
    if (!SprawdzAdres(Adres(), !panDanePodatnikWojPowGmina->isHidden()))
        return false;
    // 9. Phone and e-mail are tested only; they are stored as typed.
    if (Glowna().opcje().opcje_czyTelefonEmail) {
        QString telefon = edtTelefon->text().trimmed();
        telefon.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
        if (!telefon.isEmpty()) {
            // Dashes and spaces are removed, and one leading zero of a ten-digit number is
            // dropped. Example: "012 345 67 89" becomes "0123456789" and then "123456789", which
            // passes with nine digits.
            if (telefon.size() == 10 && telefon.startsWith(QLatin1Char('0')))
                telefon.remove(0, 1);
            if (telefon.size() != 9)
                return Blad(QStringLiteral("Niepoprawny numer telefonu"), edtTelefon);
        }
        // An e-mail is checked only if one is typed; any non-zero result of SprawdzEmail is an
        // error.
        if (!puste(edtEmail->text()) && SprawdzEmail(edtEmail->text()) != 0)
            return Blad(QStringLiteral("Niepoprawny adres e-mail."), edtEmail);
    }
    return true;
}

} // namespace davevo
