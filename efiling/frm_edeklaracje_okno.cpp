/*
 * Lists the created e-declarations from tblEDek and runs commands on the current record: create
 * from the wizard, delete, preview, show XML, send, fetch the UPO and print the reference. The
 * grid is a copy of the table, rebuilt by OdswiezBiezacyWiersz. The table's afterScroll hook calls
 * that method on each cursor move, and the destructor restores the previous hook. Clicking a grid
 * row moves the table cursor, and wypelnianie_ stops the refill from feeding back. Sending and
 * fetching are guarded by file-level flags through Blokada, and green tints mark the suggested
 * next step for the current record.
 */
#include "efiling/frm_edeklaracje_okno.h"

#include "checker/komunikaty_sprawdzacza.h"
#include "checker/sprawdzacz.h"
#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "edeclaration/vxt_report_source.h"
#include "edeclaration/zapis_edeklaracji.h"
#include "efiling/bramka.h"
#include "efiling/edek_wysylka.h"
#include "efiling/frm_upo.h"
#include "efiling/frm_xml_show.h"
#include "efiling/okno_epodpis.h"
#include "efiling/pouczenia.h"
#include "forms/look.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_preview.h"
#include "forms/vxt_report.h"
#include "platform/xml/document.h"
#include "shell/printing/frm_druk_deklaracja.h"
#include "wizard/okno_kreatora.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace davevo {

// Set to the window in its constructor and cleared in its destructor, so other code can reach the
// open list or see that none is open.
TfrmEDeklaracje_okno* frmEDeklaracje_okno = nullptr;
// Signing method: true for the Vevavu option (index 1), false for PEMI. It is reread from the
// configuration on each show and updated on radio clicks.
bool CzyPodpisBiblioteka = true;

namespace {

// Scope guard for the wait cursor: restoring in the destructor keeps the override cursors balanced
// even when the guarded call throws.
struct KursorOczekiwania {
    KursorOczekiwania() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~KursorOczekiwania() { QGuiApplication::restoreOverrideCursor(); }
};

// A command that is running is not started a second time (a click that
// arrives while the gateway answers).
struct Blokada {
    // Only the holder that found the flag clear is wolna and clears it again on destruction. A
    // holder that finds it set is not wolna and leaves it untouched, so the running command keeps
    // its lock.
    explicit Blokada(bool& flaga) : flaga_(flaga), wolna_(!flaga) { flaga_ = true; }
    ~Blokada()
    {
        if (wolna_)
            flaga_ = false;
    }
    bool wolna() const { return wolna_; }
    bool& flaga_;
    bool wolna_;
};
// One flag per command, shared by every instance of the window because they live at file level.
bool wysylkaTrwa = false;
bool pobieranieTrwa = false;

// Grid columns in display order, read from tblEDek by field name in WypelnijSiatke.
const char* const Pola[5] = {"IMIE_NAZW_PESEL_NIP", "DEKL_GL", "DATA", "DATA_WYS", "UPO_JEST"};
// Sort field for each of the first four header columns; the UPO column has none.
const char* const PolaSortowania[4] = {"NAZWISKO", "DEKL_GL", "DATA", "DATA_WYS"};
const int Szerokosci[5] = {430, 96, 123, 108, 45};

QLabel* etykieta(QWidget* rodzic, const QString& tekst, const char* nazwa = nullptr)
{
    auto* l = new QLabel(tekst, rodzic);
    if (nazwa)
        l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

// The green pair of a picture button: its faces tinted.
QImage zielony(QImage obraz)
{
    // The multiply blend tints light areas green and keeps dark areas dark. The image taken by
    // value is painted, so the caller's image stays as it was.
    QPainter p(&obraz);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(obraz.rect(), QColor(0x70, 0xE0, 0x80));
    return obraz;
}

} // namespace

TfrmEDeklaracje_okno::TfrmEDeklaracje_okno(QWidget* AOwner, OknoKreatora* AKreator)
    : TwzShow(AOwner), FAktualnyKreator(AKreator)
{
    setObjectName(QStringLiteral("frmEDeklaracje_okno"));
    setWindowTitle(QStringLiteral("Lista utworzonych e-deklaracji"));
    labTytulOkna->setText(QStringLiteral("Lista utworzonych e-Deklaracji"));
    labTytulOkna->adjustSize();
    resize(900, 640);
    // Registered globally at once, before the layout is built.
    frmEDeklaracje_okno = this;

    auto* tresc = new QVBoxLayout(pnlZawartosc);
    tresc->setContentsMargins(12, 8, 12, 8);
    auto* krok1 = new QHBoxLayout;
    Label4 = etykieta(pnlZawartosc, QStringLiteral("Krok 1."), "Label4");
    btnUtworzPonownie = PrzyciskZNapisem(pnlZawartosc, "btnUtworzPonownie", QStringLiteral("Utwórz e-Deklarację"), 160);
    bUtworzBezSprawdzacza_test =
        PrzyciskZNapisem(pnlZawartosc, "bUtworzBezSprawdzacza_test", QStringLiteral("Utwórz E-Deklaracje bez Sprawdzacza"), 220);
    lAbyUtworzyc = etykieta(pnlZawartosc,
                            QStringLiteral("Aby utworzyć e-Deklaracje przejdź do widoku formularzy.\nAby utworzyć formularz "
                                           "skorzystaj z Kreatora lub Aktywnych Deklaracji."),
                            "lAbyUtworzyc");
    krok1->addWidget(Label4);
    krok1->addWidget(btnUtworzPonownie);
    krok1->addWidget(bUtworzBezSprawdzacza_test);
    krok1->addWidget(lAbyUtworzyc, 1);
    tresc->addLayout(krok1);

    auto* glowne = new QGroupBox(QStringLiteral("Formularze główne"), pnlZawartosc);
    auto* ug = new QVBoxLayout(glowne);
    auto* polecenia = new QHBoxLayout;
    Label5 = etykieta(glowne, QStringLiteral("Krok 2."), "Label5");
    Label6 = etykieta(glowne, QStringLiteral("Krok 3."), "Label6");
    btnUsunEDeklaracje = PrzyciskZNapisem(glowne, "btnUsunEDeklaracje", QStringLiteral("Usuń e-Deklarację"), 130);
    btnPodglad = PrzyciskZNapisem(glowne, "btnPodglad", QStringLiteral("Podgląd"), 90);
    bPokazXML = PrzyciskZNapisem(glowne, "bPokazXML", QStringLiteral("POKAŻ XML"), 90);
    bWyslij = PrzyciskZNapisem(glowne, "bWyslij", QStringLiteral("Wyślij e-Deklarację"), 150);
    bPobierzUPO = PrzyciskZNapisem(glowne, "bPobierzUPO", QStringLiteral("Pobierz UPO"), 120);
    for (QWidget* w : std::initializer_list<QWidget*>{btnUsunEDeklaracje, btnPodglad, bPokazXML})
        polecenia->addWidget(w);
    polecenia->addSpacing(16);
    polecenia->addWidget(Label5);
    polecenia->addWidget(bWyslij);
    polecenia->addWidget(Label6);
    polecenia->addWidget(bPobierzUPO);
    polecenia->addStretch(1);
    // A link label; any activation of its link opens the UPO fetch for a typed reference number.
    bWpiszRef = etykieta(glowne, QStringLiteral("<a href=\"#\">Pobierz UPO dla dowolnego nr referencyjnego</a>"), "bWpiszRef");
    polecenia->addWidget(bWpiszRef);
    ug->addLayout(polecenia);

    pnlNumerRef = new QWidget(glowne);
    pnlNumerRef->setObjectName(QStringLiteral("pnlNumerRef"));
    auto* nr = new QHBoxLayout(pnlNumerRef);
    nr->setContentsMargins(0, 0, 0, 0);
    nr->addWidget(etykieta(pnlNumerRef, QStringLiteral("Numer Referencyjny wybranej deklaracji:")));
    dbedRef = new QLineEdit(pnlNumerRef);
    dbedRef->setObjectName(QStringLiteral("dbedRef"));
    // Reference numbers are capped at 32 characters.
    dbedRef->setMaxLength(32);
    nr->addWidget(dbedRef, 1);
    btnDrukujRef = PrzyciskZNapisem(pnlNumerRef, "btnDrukujRef", QStringLiteral("DRUKUJ"), 80);
    nr->addWidget(btnDrukujRef);
    ug->addWidget(pnlNumerRef);

    auto* dol = new QHBoxLayout;
    // The five columns match Pola, Szerokosci and tytuly_ index for index.
    gridEDeklaracje = new QTableWidget(0, 5, glowne);
    gridEDeklaracje->setObjectName(QStringLiteral("gridEDeklaracje"));
    gridEDeklaracje->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridEDeklaracje->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited; the reference number changes only through dbedRef.
    gridEDeklaracje->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridEDeklaracje->verticalHeader()->hide();
    tytuly_ = {QStringLiteral("Nazwisko, Imię, PESEL / NIP"), QStringLiteral("Deklaracja"), QStringLiteral("Data utworzenia"),
               QStringLiteral("Data wysyłki"), QStringLiteral("UPO")};
    gridEDeklaracje->setHorizontalHeaderLabels(tytuly_);
    for (int i = 0; i < 5; ++i)
        gridEDeklaracje->setColumnWidth(i, Szerokosci[i]);
    dol->addWidget(gridEDeklaracje, 1);
    auto* zal = new QGroupBox(QStringLiteral("Załączniki"), glowne);
    auto* uz = new QVBoxLayout(zal);
    lbZalaczniki = new QListWidget(zal);
    lbZalaczniki->setObjectName(QStringLiteral("lbZalaczniki"));
    uz->addWidget(lbZalaczniki);
    zal->setFixedWidth(150);
    dol->addWidget(zal);
    ug->addLayout(dol, 1);
    tresc->addWidget(glowne, 1);

    // The signing method: designed with no height, so never seen.
    panSposobPodpisu = new QWidget(pnlZawartosc);
    panSposobPodpisu->setObjectName(QStringLiteral("panSposobPodpisu"));
    panSposobPodpisu->setFixedHeight(0);
    rgSposobPodpisu = new QGroupBox(
        QStringLiteral(" Metoda podpisu dokumentów elektronicznych  - dotyczy tylko elektronicznego podpisu kwalifikowanego"),
        panSposobPodpisu);
    rgSposobPodpisu->setObjectName(QStringLiteral("rgSposobPodpisu"));
    auto* ur = new QHBoxLayout(rgSposobPodpisu);
    rbPEMI = new QRadioButton(QStringLiteral("PEMI"), rgSposobPodpisu);
    rbVevavu = new QRadioButton(QStringLiteral("Vevavu"), rgSposobPodpisu);
    ur->addWidget(rbPEMI);
    ur->addWidget(rbVevavu);
    tresc->addWidget(panSposobPodpisu);

    auto* przyciski = new QHBoxLayout(pnlPrzyciski);
    przyciski->setContentsMargins(8, 6, 8, 6);
    btnPorady = PrzyciskZNapisem(pnlPrzyciski, "btnPorady", QStringLiteral("Porady"), 90);
    bWyslij_test = PrzyciskZNapisem(pnlPrzyciski, "bWyslij_test", QStringLiteral("Test"), 60);
    przyciski->addWidget(btnPorady);
    przyciski->addWidget(bWyslij_test);
    przyciski->addStretch(1);
    // The inherited close button, when present, moves into this strip after the stretch, so it
    // sits at the right end.
    if (btnZamknij) {
        btnZamknij->setParent(pnlPrzyciski);
        przyciski->addWidget(btnZamknij);
    }

    connect(btnUtworzPonownie, &TVevavuButton::OnClick, this, [this] { btnUtworzPonownieClickWykonaj(false); });
    connect(btnUsunEDeklaracje, &TVevavuButton::OnClick, this, [this] { btnUsunEDeklaracjeClick(); });
    connect(btnPodglad, &TVevavuButton::OnClick, this, [this] { PodgladEDeklaracji(); });
    connect(bPokazXML, &TVevavuButton::OnClick, this, [this] { bPokazXMLClick(); });
    connect(bWyslij, &TVevavuButton::OnClick, this, [this] { bWyslijClick(false); });
    connect(bWyslij_test, &TVevavuButton::OnClick, this, [this] { bWyslijClick(true); });
    connect(bPobierzUPO, &TVevavuButton::OnClick, this, [this] { bPobierzUPOClick(false); });
    connect(bWpiszRef, &QLabel::linkActivated, this, [this] { bPobierzUPOClick(true); });
    connect(btnDrukujRef, &TVevavuButton::OnClick, this, [this] { btnDrukujRefClick(); });
    connect(btnPorady, &TVevavuButton::OnClick, this, [] { Glowna().ShowHelpWithParameter(QStringLiteral("e_deklaracje")); });
    // Finishing an edit of the reference number saves it to the current record.
    connect(dbedRef, &QLineEdit::editingFinished, this, [this] { ZapiszNrRef(); });
    connect(gridEDeklaracje->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) { SortujWgKolumny(k); });
    // Grid rows count from 0 and recNo from 1, so row 0 becomes record 1. The setCurrentCell call
    // inside WypelnijSiatke would also land here, and wypelnianie_ suppresses that case.
    connect(gridEDeklaracje, &QTableWidget::currentCellChanged, this, [this](int wiersz, int, int, int) {
        if (!wypelnianie_ && wiersz >= 0 && wiersz < Tabela().recordCount())
            Tabela().setRecNo(wiersz + 1);
    });
    connect(rbPEMI, &QRadioButton::clicked, this, [this] { rgSposobPodpisuClick(0); });
    connect(rbVevavu, &QRadioButton::clicked, this, [this] { rgSposobPodpisuClick(1); });
    // Double clicks on the Krok 1. and Krok 2. labels start hidden commands, handled in
    // eventFilter.
    Label4->installEventFilter(this);
    Label5->installEventFilter(this);

    // Create: the button needs a set with a report whose forms are shown.
    const bool mozna = FAktualnyKreator && FAktualnyKreator->Deklaracje().Count() > 0 &&
                       FAktualnyKreator->CzyZakladkaDeklaracji();
    btnUtworzPonownie->setEnabled(mozna);
    // When creation is impossible, the hint about the form view replaces the missing possibility.
    lAbyUtworzyc->setVisible(!mozna);

    // Opens the tax office table and the e-declaration table if either is closed.
    if (!dmBazaDanych->tblUrzedySkarbowe.active())
        dmBazaDanych->tblUrzedySkarbowe.open();
    if (!Tabela().active())
        Tabela().open();
    // The existing afterScroll handler is saved and replaced, so each cursor move refreshes this
    // window; the destructor puts the saved handler back.
    poprzedniAfterScroll_ = Tabela().afterScroll;
    Tabela().afterScroll = [this](db::Dataset&) { OdswiezBiezacyWiersz(); };
    UtrwalRozmiaryPrzyciskow(this);
    // The test buttons are built and wired but hidden.
    bUtworzBezSprawdzacza_test->hide();
    bWyslij_test->hide();
    OdswiezBiezacyWiersz();
}

TfrmEDeklaracje_okno::~TfrmEDeklaracje_okno()
{
    // The hook is restored only while the data module exists, since Tabela() dereferences
    // dmBazaDanych.
    if (dmBazaDanych)
        Tabela().afterScroll = poprzedniAfterScroll_;
    if (frmEDeklaracje_okno == this)
        frmEDeklaracje_okno = nullptr;
}

db::Dataset& TfrmEDeklaracje_okno::Tabela() const { return dmBazaDanych->tblEDek; }

// Tints are always derived from the stored normal faces. Tinting twice therefore does not darken
// further, and false brings the originals back; the zielony property records the current state.
void TfrmEDeklaracje_okno::UstawZielony(TVevavuButton* b, bool z)
{
    // The normal pair is kept on the button the first time it is tinted.
    if (!b->property("zwykly0").isValid()) {
        b->setProperty("zwykly0", b->PictureOff());
        b->setProperty("zwykly1", b->PictureOn());
    }
    const QImage off = b->property("zwykly0").value<QImage>();
    const QImage on = b->property("zwykly1").value<QImage>();
    b->SetPictureOff(z ? zielony(off) : off);
    b->SetPictureOn(z ? zielony(on) : on);
    b->setProperty("zielony", z);
}

// Rebuilds every cell from the table, reading each record by index through valueAt rather than
// moving the cursor. It then selects the row of the current record: recNo 1 is row 0.
void TfrmEDeklaracje_okno::WypelnijSiatke()
{
    wypelnianie_ = true;
    db::Dataset& t = Tabela();
    gridEDeklaracje->setRowCount(t.recordCount());
    for (int w = 0; w < t.recordCount(); ++w)
        for (int k = 0; k < 5; ++k) {
            auto* pole = new QTableWidgetItem(t.valueAt(w, QString::fromLatin1(Pola[k])).toString());
            // Columns 2 to 4, the two dates and UPO, are centred.
            if (k >= 2)
                pole->setTextAlignment(Qt::AlignCenter);
            gridEDeklaracje->setItem(w, k, pole);
        }
    // With no records nothing is selected, because the row would otherwise be -1.
    if (t.recordCount() > 0)
        gridEDeklaracje->setCurrentCell(t.recNo() - 1, 0);
    wypelnianie_ = false;
}

// Refreshes the grid, the buttons, the reference number and the attachments for the current
// record. Tints are reset first; while the record is being edited or inserted nothing else is
// touched, so the grid is not rebuilt in the middle of an edit.
void TfrmEDeklaracje_okno::OdswiezBiezacyWiersz()
{
    db::Dataset& t = Tabela();
    for (TVevavuButton* b : {btnUtworzPonownie, bWyslij, bPobierzUPO})
        UstawZielony(b, false);
    if (t.state() == db::Dataset::State::Edit || t.state() == db::Dataset::State::Insert)
        return;
    WypelnijSiatke();
    lbZalaczniki->clear();
    const bool puste = t.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{bWyslij, bPobierzUPO, btnUsunEDeklaracje, btnPodglad, bPokazXML})
        w->setEnabled(!puste);
    // With no records, Create is tinted as the next step, and the sent flag, the reference number
    // and its panel are cleared.
    if (puste) {
        UstawZielony(btnUtworzPonownie, true);
        Wyslana = false;
        Nr_referencyjny.clear();
        dbedRef->clear();
        pnlNumerRef->setVisible(false);
        return;
    }
    // A non-blank DATA_WYS marks the record as sent, and UPO fetching is tinted only when
    // KOD_BLEDU is one of the four listed codes. An unsent record tints Send instead.
    if (!t.text(QStringLiteral("DATA_WYS")).trimmed().isEmpty()) {
        Wyslana = true;
        if (QStringList{"200", "301", "302", "303"}.contains(t.text(QStringLiteral("KOD_BLEDU"))))
            UstawZielony(bPobierzUPO, true);
    } else {
        Wyslana = false;
        UstawZielony(bWyslij, true);
    }
    Nr_referencyjny = t.text(QStringLiteral("NR_REF"));
    dbedRef->setText(Nr_referencyjny);
    // The reference panel is shown only for a non-blank number.
    pnlNumerRef->setVisible(!Nr_referencyjny.trimmed().isEmpty());

    // Attachments come from the signed content. The text from the first <Deklaracja up to the
    // first </Deklaracja> is parsed, and the local name of each child of its Zalaczniki element is
    // listed.
    const QString tresc = t.text(QStringLiteral("TRESC_PODPISANA"));
    const qsizetype od = tresc.indexOf(QStringLiteral("<Deklaracja"));
    const QString koniec = QStringLiteral("</Deklaracja>");
    const qsizetype doKonca = tresc.indexOf(koniec);
    // Runs only when both tags exist and the end follows the start. For example, a start at 40 and
    // an end tag at 900 give mid(40, 900 + 13 - 40), which ends just after the 13-character
    // closing tag.
    if (od >= 0 && doKonca > od) {
        // A parse error leaves the attachment list empty instead of failing the refresh.
        try {
            const xml::Document doc = xml::Document::parse(tresc.mid(od, doKonca + koniec.size() - od).toUtf8());
            for (const xml::Element& z : doc.root().firstChild(QStringLiteral("Zalaczniki")).children())
                lbZalaczniki->addItem(z.localName());
        } catch (...) {
        }
    }
}

// Writes NR_REF only when the edit differs from the stored value, so leaving the field unchanged
// posts nothing.
void TfrmEDeklaracje_okno::ZapiszNrRef()
{
    db::Dataset& t = Tabela();
    if (t.isEmpty() || dbedRef->text() == t.text(QStringLiteral("NR_REF")))
        return;
    t.edit();
    t.setValue(QStringLiteral("NR_REF"), dbedRef->text());
    t.post();
    OdswiezZachowujacWiersz(t);
}

// Creates the e-declaration for the wizard's current report and returns whether it went through.
// It stops without a report, for a type that cannot be e-declared, or when the program is out of
// date. The checker must pass for rrEdeklaracja, and in informational mode the user may still stop
// at the checker's notes.
bool TfrmEDeklaracje_okno::btnUtworzPonownieClickWykonaj(bool ACzyDolnyPrzyciskAutomat)
{
    if (!FAktualnyKreator || !FAktualnyKreator->vxtEdytor() || !FAktualnyKreator->vxtEdytor()->VXTReport())
        return false;
    TVXTReport* raport = FAktualnyKreator->vxtEdytor()->VXTReport();
    // An annex report is replaced by its master, so the type and the creation use the main form.
    if (raport->MasterReport())
        raport = raport->MasterReport();
    // The report's Tag holds the declaration type.
    const auto rodzaj = static_cast<TDeklaracja>(raport->Tag);
    if (!CzyEDeklarowalna(rodzaj)) {
        Glowna().pokazBrakEdeklaracjiKomunikat(rodzaj);
        return false;
    }
    Glowna().dopiszStatySciezkaKlik(QStringLiteral("edeklaracje_proba_utworzenia"));
    if (!Glowna().stan().global_czyPosiadamAktualnaWersje) {
        KomunikatOK(QStringLiteral("Posiadasz nieaktualną wersję programu!\r\n\r\nZaktualizuj program używając opcji POMOC / "
                                   "Aktualizacja"),
                    1);
        return false;
    }
    bool wynik = false;
    Glowna().sprawdzDeklaracje(false);
    if (Glowna().global_sprawdzCzyDeklaracjeOkej(rrEdeklaracja, false)) {
        Glowna().dopiszStatySciezkaKlik(QStringLiteral("edeklaracje_utworzono"));
        bool dalej = true;
        if (Glowna().stan().global_sprawdzaczCzyInformacyjne) {
            const PreviewCheckerForm forma(*FAktualnyKreator->vxtEdytor());
            dalej = PokazInformacjeSprawdzacza(forma);
        }
        if (dalej) {
            const QString pesel = FAktualnyKreator->Dane().Globalne().GetWartoscAsString(QStringLiteral("pod_PESEL_NIP"));
            // Only the automatic call looks for a record with the same declaration name and
            // PESEL_NIP. When one is found nothing is created, yet the result is still true, so
            // PokazOknoEDeklaracji opens the list.
            const bool jest = ACzyDolnyPrzyciskAutomat &&
                              Tabela().locate({QStringLiteral("DEKL_GL"), QStringLiteral("PESEL_NIP")},
                                              {NazwaDeklaracji(rodzaj), pesel});
            if (!jest) {
                // A failed creation shows the exception text, refreshes and returns false.
                try {
                    UtworzEDeklaracje(*raport, &FAktualnyKreator->Dane());
                } catch (const std::exception& e) {
                    KomunikatOK(QString::fromUtf8(e.what()), 2);
                    OdswiezBiezacyWiersz();
                    return false;
                }
            }
            wynik = true;
        }
    }
    OdswiezBiezacyWiersz();
    return wynik;
}

// Creates an e-declaration for each report in the wizard's list with no checker step; it is
// reached by double-clicking the Krok 1. label.
void TfrmEDeklaracje_okno::UtworzWszystkieBezSprawdzania()
{
    if (!FAktualnyKreator)
        return;
    TDeklaracjeLista& lista = FAktualnyKreator->Deklaracje();
    for (int i = 0; i < lista.Count(); ++i)
        UtworzEDeklaracje(*lista.GetReport(i), &FAktualnyKreator->Dane());
    OdswiezBiezacyWiersz();
}

void TfrmEDeklaracje_okno::bWyslijClick(bool test)
{
    // The lock is held for the whole method, so a second click while the signing window is open
    // returns at once.
    const Blokada blokada(wysylkaTrwa);
    if (!blokada.wolna() || Tabela().isEmpty())
        return;
    if (Glowna().opcje().opcje_CZY_PROGRAM_DO_TESTOW) {
        KomunikatOK(QStringLiteral("PROGRAM przeznaczony do TESTÓW, bez wysyłki e-Deklaracji."), 1);
        return;
    }
    db::Dataset& t = Tabela();
    // The type is recovered from the stored DEKL_GL name.
    const TDeklaracja rodzaj = TypDeklaracjiZNazwy(t.text(QStringLiteral("DEKL_GL")));
    if (!CzyEDeklarowalna(rodzaj)) {
        Glowna().pokazBrakEdeklaracjiKomunikat(rodzaj);
        return;
    }
    StanEDeklaracji stan = StanEDeklaracji::zRekordu(t);
    stan.nrRef = Nr_referencyjny;
    // Every gate from BramkiWysylki is passed in order. A refusal ends with its message; otherwise
    // the continue button comes first or second as dalejPierwszy says, and the other answer stops
    // the send. For example, with dalejPierwszy false the first button is stop, and choosing it
    // gives pierwszy true, which differs from false and returns.
    for (const BramkaWysylki& b : BramkiWysylki(stan, RokPodatkowy)) {
        if (b.rodzaj == BramkaWysylki::Rodzaj::Odmowa) {
            KomunikatOK(b.tekst, 1);
            return;
        }
        const bool pierwszy = PytanieDwaPrzyciski(b.tekst, b.dalejPierwszy ? b.przyciskDalej : b.przyciskStop,
                                                  b.dalejPierwszy ? b.przyciskStop : b.przyciskDalej, 1);
        if (pierwszy != b.dalejPierwszy)
            return;
    }
    // The notice for this PESEL_NIP and type must be accepted before signing.
    if (!AkceptujPouczenie(t.text(QStringLiteral("PESEL_NIP")), rodzaj))
        return;
    bool wyslano = false;
    {
        TFOknoEPodpis okno(this);
        okno.czyWysylkaTestowa = test;
        okno.UstawPanelEmail();
        okno.ShowModal();
        wyslano = okno.CzyWyslanoEdeklaracje;
    }
    // After a successful send the UPO is fetched at once. The refresh first loads the new NR_REF
    // into dbedRef, which bPobierzUPOClick reads.
    if (wyslano) {
        OdswiezBiezacyWiersz();
        bPobierzUPOClick(false);
    }
    OdswiezBiezacyWiersz();
}

// Fetches and shows an UPO. With czyDowolny the number comes from a dialog and nothing is stored.
// Otherwise it comes from dbedRef, so an unsaved edit there is used, and the result is written
// into the current record.
void TfrmEDeklaracje_okno::bPobierzUPOClick(bool czyDowolny)
{
    const Blokada blokada(pobieranieTrwa);
    if (!blokada.wolna())
        return;
    czyDowolnyRef = czyDowolny;
    db::Dataset& t = Tabela();
    QString numer = t.isEmpty() ? QString() : t.text(QStringLiteral("NR_REF"));
    if (czyDowolny) {
        TfrmWprowadzRefShow dlg(this);
        if (dlg.ShowModal() != mrOk)
            return;
        numer = dlg.edRef->text();
    } else {
        Nr_referencyjny = dbedRef->text();
        if (t.isEmpty() || Nr_referencyjny.isEmpty()) {
            KomunikatOK(QStringLiteral("Wybrana deklaracja nie została wysłana."), 1);
            return;
        }
        numer = Nr_referencyjny;
    }
    WynikUPO w;
    try {
        const KursorOczekiwania kursor;
        // The test gateway flag follows CZY_TESTOWY only for the current record; a typed number is
        // always fetched as non-test.
        w = PobierzIOdczytajUPO(BramkaZUstawien(), numer, !czyDowolny && t.asInt(QStringLiteral("CZY_TESTOWY")) == 1);
    } catch (const BladBramki& e) {
        KomunikatOK(e.komunikat(), 2);
        return;
    }
    if (!czyDowolny)
        ZapiszWynikUPO(t, w);
    upo = w.upo;
    {
        TfrmUPOShow okno(this);
        okno.czyJestUpo = w.jestUPO;
        okno.CzyDowolnyRef = czyDowolny;
        okno.ADokument = &t;
        okno.upo = upo;
        // Without an UPO, the window explains the gateway's status for the number.
        if (!w.jestUPO)
            okno.PokazWyjasnienie(WyjasnijStatus(w.odpowiedz, czyDowolny, KontaktyZOpcji()), numer);
        okno.PrzygotujPokazanie();
        okno.ShowModal();
    }
    OdswiezBiezacyWiersz();
}

// A record that was already sent gets the stronger warning about losing the UPO; both questions
// need a yes.
void TfrmEDeklaracje_okno::btnUsunEDeklaracjeClick()
{
    db::Dataset& t = Tabela();
    if (t.isEmpty())
        return;
    const QString opis = t.text(QStringLiteral("DEKL_GL")) + QStringLiteral(" dla ") +
                         t.text(QStringLiteral("IMIE_NAZW_PESEL_NIP"));
    const bool tak =
        !t.text(QStringLiteral("DATA_WYS")).trimmed().isEmpty()
            ? PytanieTakNie(QStringLiteral("Deklaracja została już złożona OFICJALNIE.\r\n\r\nJeśli ją usuniesz, stracisz "
                                           "możliwość pobrania Urzędowego Poświadczenia Odbioru\r\n\r\nCzy na pewno usunąć "
                                           "e-Deklarację ") + opis + QStringLiteral("?"),
                            3)
            : PytanieTakNie(QStringLiteral("Czy na pewno usunąć e-Deklarację ") + opis + QStringLiteral("?"), 2);
    if (!tak)
        return;
    // Deletes the current record; the refresh then shows whichever record becomes current.
    t.remove();
    KomunikatOK(QStringLiteral("Usunięto e-Deklarację ") + opis + QStringLiteral("."), 1);
    OdswiezBiezacyWiersz();
}

void TfrmEDeklaracje_okno::bPokazXMLClick()
{
    if (Tabela().isEmpty())
        return;
    TfrmMasoweXMLShow okno(this);
    okno.UstawTresc(Tabela().text(QStringLiteral("TRESC_PODPISANA")));
    okno.ShowModal();
}

// Rebuilds the report from the stored record and adds it to a print dialog with frames 5 to 9
// hidden. Each annex follows with UPO data filled in, and a shared margin is set only when annexes
// exist.
void TfrmEDeklaracje_okno::PodgladEDeklaracji()
{
    db::Dataset& t = Tabela();
    if (t.isEmpty())
        return;
    WykonajZKomunikatem([&] {
        TVXTReport raport;
        WczytajDeklaracjeZRekordu(raport, t);
        davevo::PodstawDaneUPO(raport, t);
        TfrmDrukDeklaracja dlg(this);
        for (int i : {5, 6, 7, 8, 9})
            dlg.SetVisibleRamka(i, false);
        dlg.DodajRaportEdeklaracjia(raport.Report());
        dlg.SetAlternatywnaNazwaPdf(QStringLiteral("E-deklaracja ") + t.text(QStringLiteral("DEKL_GL")) +
                                    QStringLiteral(" - ") + t.text(QStringLiteral("NAZWISKO")) + QStringLiteral(" ") +
                                    t.text(QStringLiteral("IMIE1")) + QStringLiteral(" - ") +
                                    t.text(QStringLiteral("PESEL_NIP")));
        for (int i = 0; i < raport.AnnexList().Count(); ++i) {
            TVXTReport* z = raport.AnnexList().GetAnnex(i);
            davevo::PodstawDaneUPO(*z, t);
            dlg.DodajRaportEdeklaracjia(z->Report());
        }
        if (raport.AnnexList().Count() > 0)
            dlg.SetWspolnyMargines(true);
        dlg.Pokaz();
    });
    // Brings the list back to the front after the preview.
    raise();
}

// Requires a non-blank stored NR_REF; the text in dbedRef is not consulted here.
void TfrmEDeklaracje_okno::btnDrukujRefClick()
{
    db::Dataset& t = Tabela();
    if (t.isEmpty() || t.text(QStringLiteral("NR_REF")).trimmed().isEmpty()) {
        KomunikatOK(QStringLiteral("Brak numeru referencyjnego. Deklaracja nie została wysłana."), 1);
        return;
    }
    DrukujNumerReferencyjny(t.text(QStringLiteral("NR_REF")), t.text(QStringLiteral("DEKL_GL")),
                            t.text(QStringLiteral("PESEL_NIP")), t.text(QStringLiteral("IMIE1")),
                            t.text(QStringLiteral("NAZWISKO")), t.text(QStringLiteral("DATA_UR")));
}

// Sorts by one of the first four columns. A first click, or a click on another column, sorts
// ascending and marks the header with ↓; a second click on the same column switches to descending
// with ↑. Any other column resets the titles without sorting.
void TfrmEDeklaracje_okno::SortujWgKolumny(int kolumna)
{
    QStringList tytuly = {QStringLiteral("Nazwisko, Imię, PESEL, NIP"), QStringLiteral("Deklaracja"),
                          QStringLiteral("Data utworzenia"), QStringLiteral("Data wysyłki"), QStringLiteral("UPO")};
    if (kolumna < 0 || kolumna > 3) {
        gridEDeklaracje->setHorizontalHeaderLabels(tytuly);
        return;
    }
    db::Dataset& t = Tabela();
    const QString pole = QString::fromLatin1(PolaSortowania[kolumna]);
    // A descending sort also differs from the ascending text. For example, DEKL_GL ASC becomes
    // DEKL_GL DESC, and the third click returns to ASC.
    if (t.sort() != pole + QStringLiteral(" ASC")) {
        t.setSort(pole + QStringLiteral(" ASC"));
        tytuly[kolumna] += QStringLiteral(" ↓");
    } else {
        t.setSort(pole + QStringLiteral(" DESC"));
        tytuly[kolumna] += QStringLiteral(" ↑");
    }
    gridEDeklaracje->setHorizontalHeaderLabels(tytuly);
    // The table is reread so the new order applies, and the grid is then rebuilt from it.
    t.refresh();
    OdswiezBiezacyWiersz();
}

// Index 1 is the Vevavu radio and 0 is PEMI; the choice is stored as EPodpisUzywajNasz.
void TfrmEDeklaracje_okno::rgSposobPodpisuClick(int index)
{
    CzyPodpisBiblioteka = index == 1;
    dmBazaDanych->ZapiszKonfiguracje(QStringLiteral("EPodpisUzywajNasz"), QString::number(index));
}

void TfrmEDeklaracje_okno::showEvent(QShowEvent* event)
{
    TwzShow::showEvent(event);
    gridEDeklaracje->setFocus();
    // Each show rereads the stored method, defaulting to 1 (Vevavu), and checks the matching
    // radio. The panel is made visible but keeps its zero height.
    const int indeks = dmBazaDanych->OdczytajKonfiguracje(QStringLiteral("EPodpisUzywajNasz"), QStringLiteral("1")).toInt();
    (indeks == 1 ? rbVevavu : rbPEMI)->setChecked(true);
    CzyPodpisBiblioteka = indeks == 1;
    panSposobPodpisu->setVisible(true);
}

// Double-clicking Krok 1. creates all e-declarations without the checker, and Krok 2. starts a
// test send; both events are consumed.
bool TfrmEDeklaracje_okno::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::MouseButtonDblClick) {
        if (obiekt == Label4) {
            UtworzWszystkieBezSprawdzania();
            return true;
        }
        if (obiekt == Label5) {
            bWyslijClick(true);
            return true;
        }
    }
    return TwzShow::eventFilter(obiekt, zdarzenie);
}

// With zStopki, creation runs first and the list is shown only when it reports success.
void PokazOknoEDeklaracji(QWidget* wlasciciel, OknoKreatora* kreator, bool zStopki)
{
    TfrmEDeklaracje_okno okno(wlasciciel, kreator);
    if (zStopki && !okno.btnUtworzPonownieClickWykonaj(true))
        return;
    okno.ShowModal();
}

} // namespace davevo
