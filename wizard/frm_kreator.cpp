/*
 * Runs the main declaration window, which has two tabs. The steps tab holds a navigator tree and a
 * panel for the steps. The declarations tab holds a tree of the chosen forms and a preview that
 * doubles as their cell editor. SetMetoda seeds the first steps for the chosen method. Dalej walks
 * the steps, and on the steps that lead to forms it recomputes the declaration list and opens the
 * second tab. Every tab change goes through pcZawartoscChanging and pcZawartoscChange, so step
 * data and form data are saved before the other side reads them. Cell editing reuses one hidden
 * editor per kind of value: the preview asks vxtEdytorGetEditControl for a filled editor and later
 * calls vxtEdytorSetCellValue to write it back. Printing and PDF export run the checker first,
 * then hand the tree's reports to the main window.
 */
#include "wizard/frm_kreator.h"

#include "checker/komunikaty_sprawdzacza.h"
#include "checker/sprawdzacz.h"
#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "data/wz_forma.h"
#include "forms/look.h"
#include "forms/modal_result.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_preview.h"
#include "forms/vxt_report.h"
#include "forms/vxt_typed_cells.h"
#include "platform/shell/services.h"
#include "platform/text/date_text.h"
#include "platform/text/number_text.h"
#include "platform/xml/document.h"
#include "wizard/drop_down.h"
#include "wizard/frm_labele_kreatora.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/jeden_procent.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>

namespace davevo {

namespace {


// The on-screen form as the calculation classes see it.
class EkranKreatora final : public OnScreenForm {
public:
    // The preview is held through a QPointer, so once the preview widget is destroyed the
    // calculation classes get nullptr instead of a dangling report.
    explicit EkranKreatora(TVXTPreview* p) : p_(p) {}
    TVXTReport* VXTReport() const override { return p_ ? p_->VXTReport() : nullptr; }

private:
    QPointer<TVXTPreview> p_;
};


// The palette colour alone does not paint a plain widget; autoFillBackground makes the Window role
// fill its area.
void kolorTla(QWidget* w, const QColor& kolor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kolor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Builds a toolbar button of fixed size 30x24 at height 3. Its off, on and disabled pictures are
// drawn from the caption, so the button carries no icon files.
TVevavuButton* przyciskNarzedzi(QWidget* rodzic, const char* nazwa, const QString& napis, const QString& hint, int x)
{
    auto* b = new TVevavuButton(rodzic);
    b->setObjectName(QLatin1String(nazwa));
    const ObrazkiPrzycisku o = RysujPrzyciskZNapisem(napis, 30, 24);
    b->SetPictureOff(o.wylaczony);
    b->SetPictureOn(o.wlaczony);
    b->SetPictureDisabled(o.nieaktywny);
    b->setToolTip(hint);
    b->setGeometry(x, 3, 30, 24);
    return b;
}

// Expands a "%1" pattern over the inclusive range from od to doN. For example ("kom_x%1", 1, 3)
// gives kom_x1, kom_x2, kom_x3. A range with od greater than doN gives an empty list.
QStringList zakres(const QString& wzor, int od, int doN)
{
    QStringList wynik;
    for (int i = od; i <= doN; ++i)
        wynik << wzor.arg(i);
    return wynik;
}

// Cell names are compared without regard to case, so "KOM_NIP7_KRAJ" matches "kom_nip7_kraj".
bool naLiscie(const QStringList& lista, const QString& nazwa)
{
    return lista.contains(nazwa, Qt::CaseInsensitive);
}

// The combo index equals the leading number of each entry, and index 0 is the empty "none chosen"
// entry. The editor code relies on this both ways: stored "3" selects index 3, and index 3 is
// saved as "3".
const QString RodzajeDokumentow[] = {
    QString(),
    QStringLiteral("1 - dowód osobisty"),
    QStringLiteral("2 - karta pobytu cudzoziemca lub dokument tożsamości cudzoziemca"),
    QStringLiteral("3 - paszport polski"),
    QStringLiteral("4 - tymczasowy dowód tożsamości"),
    QStringLiteral("5 - tymczasowe zaświadczenie tożsamości"),
    QStringLiteral("6 - paszport zagraniczny"),
};

} // namespace

// ---------------------------------------------------------------- date editor

TDateTimePicker::TDateTimePicker(QWidget* parent) : QDateEdit(parent)
{
    // Matches the format named in the validation message of edtDateValidationError ("dd-mm-rrrr").
    setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    setCalendarPopup(true);
}

// ---------------------------------------------------------------- the window

TfrmKreator::TfrmKreator(QWidget* owner)
    : OknoKreatora(owner)
    , FDane(std::make_unique<TKreatorDane>())
    , FDeklaracje(std::make_unique<TDeklaracjeLista>(*FDane))
{
    setObjectName(QStringLiteral("frmKreator"));
    setWindowTitle(QStringLiteral("Kreator"));
    // Makes the form an embeddable widget rather than a separate top-level window.
    setWindowFlags(Qt::Widget);
    resize(1000, 640);
    // The step list is built only after FDane and FDeklaracje exist, because it gets the whole
    // window and reaches its data through it.
    FKroki = std::make_unique<TKreatorLista>(*this);

    pcZawartosc = new QTabWidget(this);
    pcZawartosc->setObjectName(QStringLiteral("pcZawartosc"));
    // Alignment is kept as a dynamic property rather than a Qt layout; WyrownajDzieci is rerun at
    // the end of construction, on show and on resize.
    pcZawartosc->setProperty("davevoAlign", static_cast<int>(alClient));
    pcZawartosc->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { background: #e9f2f9; color: #132852; padding: 4px 14px; font-weight: normal; }"
        "QTabBar::tab:selected { font-weight: bold; }"));
    // Tab clicks are intercepted here, so that eventFilter can route them through PrzelaczZakladke
    // and its refusal check.
    pcZawartosc->tabBar()->installEventFilter(this);
    // The order matters: the editors are parented to pnlKroki, which the steps tab creates, and
    // the actions hang a menu on btnPDF, which the declarations tab creates.
    zbudujZakladkeKreatora();
    zbudujZakladkeDeklaracji();
    zbudujAkcje();
    zbudujEdytory();

    // FormCreate: the declarations tab starts hidden; no form was shown yet.
    pcZawartosc->setTabVisible(1, false);
    menuLiniaStosujObecnyRok->setVisible(false);
    menuStosujObecnyRok->setVisible(false);
    const OpcjeProgramu& opcje = Glowna().opcje();
    if (opcje.opcje_stosujObecnyRok) {
        // The item names the year after RokPodatkowy. Its check state and tooltip mirror the saved
        // flag, and menuStosujObecnyRokClick toggles that flag.
        menuStosujObecnyRok->setText(QStringLiteral("Stosuj obecny rok ") + QString::number(RokPodatkowy + 1));
        menuLiniaStosujObecnyRok->setVisible(true);
        menuStosujObecnyRok->setVisible(true);
        menuStosujObecnyRok->setChecked(opcje.opcje_stosujObecnyRok_save);
        menuStosujObecnyRok->setToolTip(opcje.opcje_stosujObecnyRok_save ? QStringLiteral("włączony")
                                                                          : QStringLiteral("wyłączony"));
    }
    // Polls four times a second, so Dalej, Wstecz and the print and PDF entries follow step and
    // tree changes made outside this window's own handlers.
    auto* zegar = new QTimer(this);
    connect(zegar, &QTimer::timeout, this, [this] { UaktualnijAkcje(); });
    zegar->start(250);
    WyrownajDzieci(this);
}

// The steps are cleared first and the preview is detached from its report before it is deleted, so
// nothing still points at widgets that are already gone.
TfrmKreator::~TfrmKreator()
{
    // The steps and the reports go before the windows they point at.
    FKroki->Clear();
    if (FEdytor) {
        FEdytor->SetVXTReport(nullptr);
        delete FEdytor;
    }
    // Only editors left without a parent are deleted here; parented ones are deleted together with
    // their parent.
    for (QWidget* w : std::initializer_list<QWidget*>{edtInteger, edtMoney, edtString, edtDate, edtCombo,
                                                      ComboRodzajeDokumentow, ProcPodatku_organizacja, NaczelnikUS,
                                                      WlasciwyUS, ListaKrajow, ListaKrajowUE, ListaKrajowBezPL,
                                                      ListaKrajowSkroty, ListaKodowEkd, ListaDzialowRolnych,
                                                      ListaWalut, ListaOR, ListaRR})
        if (w && !w->parent())
            delete w;
    // Editor options are written back only if showEvent loaded them, so a window that was never
    // shown does not overwrite stored settings with defaults.
    if (FOpcjeWczytane)
        ZapiszOpcjeEdytora();
    // The global current-editor and current-data pointers are cleared only when they point at this
    // window's objects, so another window's values are left as they are.
    if (AktualnyEdytor == FEkran.get())
        AktualnyEdytor = nullptr;
    if (AktualneDaneKreatora == FDane.get())
        AktualneDaneKreatora = nullptr;
    FKroki.reset();
    FDeklaracje.reset();
}

// Gives the calculation classes the preview wrapper created in zbudujZakladkeDeklaracji.
OnScreenForm* TfrmKreator::EkranObliczen() { return FEkran.get(); }

void TfrmKreator::zbudujZakladkeKreatora()
{
    auto* strona = new TSCPanel;
    tsKreator = strona;
    tsKreator->setObjectName(QStringLiteral("tsKreator"));
    pcZawartosc->addTab(tsKreator, QStringLiteral("  Kreator  "));

    // The navigator is a 230-pixel left column. It holds a header, the step tree, and a bottom
    // strip with the progress bar.
    pnlNawigator = NowyPanel(strona, "pnlNawigator", alLeft, 230, 600);
    kolorTla(pnlNawigator, KolorWindows(16380649));
    TSCPanel* naglowek = NowyPanel(pnlNawigator, "pnlNawigatorNaglowek", alTop, 230, 36);
    lblNaglowek = new QLabel(QStringLiteral("KROKI"), naglowek);
    lblNaglowek->setObjectName(QStringLiteral("lblNaglowek"));
    lblNaglowek->setGeometry(12, 8, 120, 20);
    lblNaglowek->setFont(CzcionkaPiksele(RodzinaTahoma(), 13, true));
    imgKreatorNawigatorBottom = NowyPanel(pnlNawigator, "imgKreatorNawigatorBottom", alBottom, 230, 44);
    // The progress bar is two overlapping labels: a grey track and a coloured bar that starts at
    // width 0. The percentage text sits below them.
    imgKreatorPostepPod = new QLabel(imgKreatorNawigatorBottom);
    imgKreatorPostepPod->setObjectName(QStringLiteral("imgKreatorPostepPod"));
    imgKreatorPostepPod->setGeometry(10, 8, 250, 10);
    kolorTla(imgKreatorPostepPod, QColor(0xD0, 0xD8, 0xE0));
    imgKreatorPostepNad = new QLabel(imgKreatorNawigatorBottom);
    imgKreatorPostepNad->setObjectName(QStringLiteral("imgKreatorPostepNad"));
    imgKreatorPostepNad->setGeometry(10, 8, 0, 10);
    kolorTla(imgKreatorPostepNad, KolorWindows(12550711));
    labKreatorPostep = new QLabel(QStringLiteral("100 %"), imgKreatorNawigatorBottom);
    labKreatorPostep->setObjectName(QStringLiteral("labKreatorPostep"));
    labKreatorPostep->setGeometry(10, 22, 120, 16);
    // The fixed width of 200 replaces the 250 given in the geometry above, so the track ends up
    // 200 pixels wide.
    imgKreatorPostepPod->setFixedWidth(200);
    tvNawigacja = new QTreeWidget(pnlNawigator);
    tvNawigacja->setObjectName(QStringLiteral("tvNawigacja"));
    tvNawigacja->setHeaderHidden(true);
    tvNawigacja->setProperty("davevoAlign", static_cast<int>(alClient));
    tvNawigacja->setItemsExpandable(false);
    // A click on a step node is handled entirely by the step list, which decides whether that step
    // can be entered.
    connect(tvNawigacja, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { FKroki->NawigatorClick(item); });
    // The navigator keeps every node open.
    connect(tvNawigacja, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) { item->setExpanded(true); });

    pnlKroki = NowyPanel(strona, "pnlKroki", alClient, 760, 600);
    // The label overlay's button stays hidden: it serves whoever lays steps out.
    bLabele = PrzyciskOkna(pnlNawigator, QStringLiteral("bLabele"), QStringLiteral("LABELE"), QRect(10, 40, 90, 23));
    bLabele->hide();
    connect(bLabele, &TVevavuButton::OnClick, this, [this] { bLabeleClick(); });
}

// Opens the label overlay for the step currently shown, as a modal dialog. With no current step it
// does nothing.
void TfrmKreator::bLabeleClick()
{
    TwzfmKreatorKrok* krok = FKroki->CurrentFrame();
    if (!krok)
        return;
    TfrmLabeleKreatora okno(this);
    okno.inicjuj(*krok);
    okno.ShowModal();
}

void TfrmKreator::zbudujZakladkeDeklaracji()
{
    auto* strona = new TSCPanel;
    tsAktywne = strona;
    tsAktywne->setObjectName(QStringLiteral("tsAktywne"));
    pcZawartosc->addTab(tsAktywne, QStringLiteral("  Deklaracje  "));

    pnlAktywneDrzewko = NowyPanel(strona, "pnlAktywneDrzewko", alLeft, 220, 600);
    tvAktywneDrzewko = new QTreeWidget(pnlAktywneDrzewko);
    tvAktywneDrzewko->setObjectName(QStringLiteral("tvAktywneDrzewko"));
    tvAktywneDrzewko->setHeaderHidden(true);
    tvAktywneDrzewko->setProperty("davevoAlign", static_cast<int>(alClient));
    connect(tvAktywneDrzewko, &QTreeWidget::itemClicked, this, [this] { tvAktywneDrzewkoClick(); });
    connect(tvAktywneDrzewko, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* item) { item->setExpanded(true); });

    pnlEdytor = NowyPanel(strona, "pnlEdytor", alClient, 780, 600);
    Panel1 = NowyPanel(pnlEdytor, "Panel1", alTop, 780, 30);
    int x = 4;
    // Returns the current x and advances it by the given width. The default of 32 is the 30-pixel
    // button plus a 2-pixel gap, and 40 leaves a wider gap after a group. Traced: 100 at 4, + at
    // 36, − at 68, ↔ at 100, ▭ at 132, |◂ at 172, ◂ at 204, ▸ at 236, ▸| at 268, ≡ at 308, PDF at
    // 348, … at 380.
    auto nastepny = [&x](int w = 32) {
        const int teraz = x;
        x += w;
        return teraz;
    };
    btnZoom100 = przyciskNarzedzi(Panel1, "btnZoom100", QStringLiteral("100"), QStringLiteral("100 %"), nastepny());
    btnZoomIn = przyciskNarzedzi(Panel1, "btnZoomIn", QStringLiteral("+"), QStringLiteral("+ 10 %"), nastepny());
    btnZoomOut = przyciskNarzedzi(Panel1, "btnZoomOut", QStringLiteral("−"), QStringLiteral("- 10 %"), nastepny());
    btnZoomPageWidth = przyciskNarzedzi(Panel1, "btnZoomPageWidth", QStringLiteral("↔"), QStringLiteral("Szerokość strony"), nastepny());
    btnZoomWholePage = przyciskNarzedzi(Panel1, "btnZoomWholePage", QStringLiteral("▭"), QStringLiteral("Cała strona"), nastepny(40));
    btnFirst = przyciskNarzedzi(Panel1, "btnFirst", QStringLiteral("|◂"), QStringLiteral("Pierwsza strona"), nastepny());
    btnPrev = przyciskNarzedzi(Panel1, "btnPrev", QStringLiteral("◂"), QStringLiteral("Poprzednia strona"), nastepny());
    btnNext = przyciskNarzedzi(Panel1, "btnNext", QStringLiteral("▸"), QStringLiteral("Następna strona"), nastepny());
    btnLast = przyciskNarzedzi(Panel1, "btnLast", QStringLiteral("▸|"), QStringLiteral("Ostatnia strona"), nastepny(40));
    btnOutline = przyciskNarzedzi(Panel1, "btnOutline", QStringLiteral("≡"), QStringLiteral("Nawigator"), nastepny(40));
    btnPDF = przyciskNarzedzi(Panel1, "btnPDF", QStringLiteral("PDF"), QStringLiteral("Zapisz PDF"), nastepny());
    btnPDFSettings = przyciskNarzedzi(Panel1, "btnPDFSettings", QStringLiteral("…"), QStringLiteral("Konfiguracja PDF"), nastepny());

    FEdytor = new TVXTPreview(pnlEdytor);
    FEdytor->setObjectName(QStringLiteral("vxtEdytor"));
    FEdytor->setProperty("davevoAlign", static_cast<int>(alClient));
    // The calculation classes reach the preview's report through this wrapper (see EkranObliczen).
    FEkran = std::make_unique<EkranKreatora>(FEdytor);

    connect(btnZoom100, &TVevavuButton::OnClick, this, [this] { UstawZoom(100); });
    // Zoom steps are 10 percentage points on FZoom, which is the value saved as the editor option.
    connect(btnZoomIn, &TVevavuButton::OnClick, this, [this] { UstawZoom(FZoom + 10); });
    connect(btnZoomOut, &TVevavuButton::OnClick, this, [this] { UstawZoom(FZoom - 10); });
    // In the fitted modes the preview computes the zoom itself. FZoom reads it back as a whole
    // percent (truncated, so 0.857 becomes 85), so later +/- steps and the saved option start from
    // the fitted value.
    connect(btnZoomPageWidth, &TVevavuButton::OnClick, this, [this] {
        FEdytor->SetZoomMode(zmPageWidth);
        FZoom = static_cast<int>(FEdytor->Zoom() * 100);
    });
    connect(btnZoomWholePage, &TVevavuButton::OnClick, this, [this] {
        FEdytor->SetZoomMode(zmWholePage);
        FZoom = static_cast<int>(FEdytor->Zoom() * 100);
    });
    connect(btnFirst, &TVevavuButton::OnClick, this, [this] { FEdytor->First(); });
    connect(btnPrev, &TVevavuButton::OnClick, this, [this] { FEdytor->Prior(); });
    connect(btnNext, &TVevavuButton::OnClick, this, [this] { FEdytor->Next(); });
    connect(btnLast, &TVevavuButton::OnClick, this, [this] { FEdytor->Last(); });
    connect(btnOutline, &TVevavuButton::OnClick, this, [this] { FEdytor->SetOutlineVisible(!FEdytor->OutlineVisible()); });
    // Only chooses the target folder for PDF export; the export itself is driven by actExportPDF
    // and actExportPDFWszystkie.
    connect(btnPDFSettings, &TVevavuButton::OnClick, this, [] { glowna::WybierzFolderDocelowyPDF(); });

    // The preview asks the window for every in-cell editor and for every value write-back. These
    // handlers are the only bridge between the report cells and the shared editors.
    FEdytor->OnGetEditControl = [this](TVXTCustomCell* cell, TVXTEditControl*& control) {
        vxtEdytorGetEditControl(cell, control);
    };
    FEdytor->OnSetCellValue = [this](TVXTCustomCell* cell) { vxtEdytorSetCellValue(cell); };
    FEdytor->OnKeyPressControl = [this](TVXTCustomCell* cell, QChar& key) { vxtEdytorKeyPressControl(cell, key); };
    FEdytor->OnMessageDblClick = [this](TVXTPreview*, TVXTReport* report, const QString& cell) {
        vxtEdytorMessageDblClick(report, cell);
    };
    // Each page change re-evaluates whether the transfer printout is offered
    // (vxtEdytorPageChanged).
    FEdytor->OnPageChanged = [this](TVXTPreview*, int) { vxtEdytorPageChanged(); };
}

void TfrmKreator::zbudujAkcje()
{
    // Enabled only when the step list allows moving; UaktualnijAkcje sets this on every timer
    // tick.
    FactDalej = new QAction(QStringLiteral("Dalej"), this);
    FactDalej->setObjectName(QStringLiteral("actDalej"));
    FactWstecz = new QAction(QStringLiteral("Wstecz"), this);
    FactWstecz->setObjectName(QStringLiteral("actWstecz"));
    connect(FactDalej, &QAction::triggered, this, [this] { actDalejExecute(); });
    connect(FactWstecz, &QAction::triggered, this, [this] { actWsteczExecute(); });

    // Print and PDF entries share captions ("current declaration" and "full set"); which menu
    // holds them tells them apart.
    actWydruk = new QAction(QStringLiteral("Bieżąca deklaracja"), this);
    actWydrukWszystkie = new QAction(QStringLiteral("Komplet deklaracji"), this);
    actWydrukPrzelew = new QAction(QStringLiteral("Wpłata / Przelew"), this);
    actExportPDF = new QAction(QStringLiteral("Bieżąca deklaracja"), this);
    actExportPDFWszystkie = new QAction(QStringLiteral("Komplet deklaracji"), this);
    actWydruk->setObjectName(QStringLiteral("actWydruk"));
    actWydrukWszystkie->setObjectName(QStringLiteral("actWydrukWszystkie"));
    actWydrukPrzelew->setObjectName(QStringLiteral("actWydrukPrzelew"));
    actExportPDF->setObjectName(QStringLiteral("actExportPDF"));
    actExportPDFWszystkie->setObjectName(QStringLiteral("actExportPDFWszystkie"));
    connect(actWydruk, &QAction::triggered, this, [this] { actWydrukExecute(); });
    connect(actWydrukWszystkie, &QAction::triggered, this, [this] { actWydrukWszystkieExecute(); });
    connect(actWydrukPrzelew, &QAction::triggered, this, [this] { actWydrukPrzelewExecute(); });
    connect(actExportPDF, &QAction::triggered, this, [this] { actExportPDFExecute(); });
    connect(actExportPDFWszystkie, &QAction::triggered, this, [this] { actExportPDFWszystkieExecute(); });

    FmnuWydruk = new QMenu(this);
    FmnuWydruk->setObjectName(QStringLiteral("mnuWydruk"));
    FmnuWydruk->addAction(actWydruk);
    FmnuWydruk->addAction(actWydrukWszystkie);
    // This separator is kept so it can be shown and hidden together with the transfer entry.
    itemLinePrzelew = FmnuWydruk->addSeparator();
    FmnuWydruk->addAction(actWydrukPrzelew);
    // Hidden by the constructor unless the options allow the current-year switch.
    menuLiniaStosujObecnyRok = FmnuWydruk->addSeparator();
    menuStosujObecnyRok = FmnuWydruk->addAction(QStringLiteral("Stosuj obecny rok"));
    menuStosujObecnyRok->setObjectName(QStringLiteral("menuStosujObecnyRok"));
    menuStosujObecnyRok->setCheckable(true);
    connect(menuStosujObecnyRok, &QAction::triggered, this, [this] { menuStosujObecnyRokClick(); });
    // The transfer entry starts hidden. It appears after the preview's first page change, and only
    // outside the employer method.
    itemLinePrzelew->setVisible(false);
    actWydrukPrzelew->setVisible(false);

    mnuEksportPDF = new QMenu(this);
    mnuEksportPDF->setObjectName(QStringLiteral("mnuEksportPDF"));
    mnuEksportPDF->addAction(actExportPDF);
    mnuEksportPDF->addAction(actExportPDFWszystkie);
    btnPDF->SetDropdownMenu(mnuEksportPDF);
    // A click on the PDF button opens its menu just below the button instead of running an export
    // directly.
    connect(btnPDF, &TVevavuButton::OnClick, this, [this] {
        mnuEksportPDF->popup(btnPDF->mapToGlobal(QPoint(0, btnPDF->height())));
    });
}

// One hidden editor is built per kind of value and reused for every cell. vxtEdytorGetEditControl
// fills one with the cell's value and hands it to the preview wrapped in a TVXTEditControl.
void TfrmKreator::zbudujEdytory()
{
    edtInteger = new TSCIntSpinEdit(pnlKroki);
    edtInteger->setObjectName(QStringLiteral("edtInteger"));
    edtMoney = new TVevavuComboFloat(pnlKroki);
    edtMoney->setObjectName(QStringLiteral("edtMoney"));
    edtString = new TSCMaskEdit(pnlKroki);
    edtString->setObjectName(QStringLiteral("edtString"));
    edtDate = new TDateTimePicker(pnlKroki);
    edtDate->setObjectName(QStringLiteral("edtDate"));
    edtCombo = new TSCCombobox(pnlKroki);
    edtCombo->setObjectName(QStringLiteral("edtCombo"));
    edtCombo->setEditable(true);
    ComboRodzajeDokumentow = new TSCCombobox(pnlKroki);
    ComboRodzajeDokumentow->setObjectName(QStringLiteral("ComboRodzajeDokumentow"));
    for (const QString& r : RodzajeDokumentow)
        ComboRodzajeDokumentow->addItem(r);
    // Builds a hidden string combo. With tylkoZListy its edit part is read-only, so only list
    // entries can be chosen. A drop-down dialog is attached only when the PrzegladarkaSlownika
    // hook is set and returns one for this combo's name.
    auto combo = [this](const char* nazwa, bool tylkoZListy) {
        auto* c = new TVevavuComboString(pnlKroki);
        c->setObjectName(QLatin1String(nazwa));
        c->SetEditReadOnly(tylkoZListy);
        if (PrzegladarkaSlownika)
            if (QDialog* p = PrzegladarkaSlownika(QLatin1String(nazwa), this, c))
                c->AssignDropDownControl(p);
        c->hide();
        return c;
    };
    // The KRS combo is the only editable one besides the tax offices, and UstawComboOrganizacji
    // prepares it right after creation.
    ProcPodatku_organizacja = combo("ProcPodatku_organizacja", false);
    UstawComboOrganizacji();
    NaczelnikUS = combo("NaczelnikUS", false);
    WlasciwyUS = combo("WlasciwyUS", false);
    ListaKrajow = combo("ListaKrajow", true);
    ListaKrajowUE = combo("ListaKrajowUE", true);
    ListaKrajowBezPL = combo("ListaKrajowBezPL", true);
    ListaKrajowSkroty = combo("ListaKrajowSkroty", true);
    ListaKodowEkd = combo("ListaKodowEkd", true);
    ListaDzialowRolnych = combo("ListaDzialowRolnych", true);
    ListaWalut = combo("ListaWalut", true);
    ListaOR = combo("ListaOR", true);
    ListaRR = combo("ListaRR", true);
    for (QWidget* w : std::initializer_list<QWidget*>{edtInteger, edtMoney, edtString, edtDate, edtCombo,
                                                      ComboRodzajeDokumentow})
        w->hide();
    // The amount editor opens the shared parts editor.
    edtMoney->AssignDropDownControl(EdytorKwot());
    // Opening the amount list, closing it, and the restriction check each map to one handler
    // below, which keep the cell's parts and the shown total in step.
    connect(edtMoney, &TVevavuCombo::OnDropDown, this, [this] { OtworzListeKomorki(); });
    connect(edtMoney, &TVevavuCombo::OnCloseUp, this, [this] { ZamknijListeKomorki(); });
    connect(edtMoney, &TVevavuCombo::OnCheckRestrictions, this, [this] { PrzeliczKomorke(); });
}

// The hook that supplies dictionary drop-downs for the string combos, looked up by combo name.
// While it is empty the combos have no drop-down dialog.
std::function<QDialog*(const QString& combo, QWidget* owner, TVevavuComboString* pole)> PrzegladarkaSlownika;

// ---------------------------------------------------------------- method and seeds

void TfrmKreator::SetMetoda(TKreatorMetoda AMetoda)
{
    // The switch reads the method back from FDane rather than using the argument, so it follows
    // whatever value FDane kept.
    FDane->SetMetoda(AMetoda);
    switch (FDane->Metoda()) {
    case kmKreator: DodajKrokKreatora(); break;
    case kmAktywna: DodajKrokiAktywne(); break;
    case kmPracodawca: DodajKrokPracodawcy(); break;
    default: KomunikatOK(QStringLiteral("Nie wybrano żadnej metody.\r\nTo nie powinno się nigdy zdażyć.")); break;
    }
    // The main window's 1.5% button depends on the method, so it is refreshed after every call,
    // including the one with no valid method.
    glowna::updatePrzyciskPrzekaz1Procent();
}

void TfrmKreator::DodajKrokKreatora()
{
    // Only the opening step is added, and it is not loaded or created here, unlike the seeds of
    // the other two methods.
    FKroki->Add(KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_Kreator")), tpNieznany, dNieznana, 0, -1);
}

void TfrmKreator::DodajKrokiAktywne()
{
    FKroki->Add(KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_WyborPodatnika")), tpNieznany, dNieznana, 0, -1);
    FKroki->Add(KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_WyborDeklaracji")), tpNieznany, dNieznana, 0, -1);
    // Each seeded step is loaded before it is created, frame by frame.
    for (int i = 0; i < FKroki->Count(); ++i) {
        FKroki->GetFrame(i)->Load();
        FKroki->GetFrame(i)->Tworz();
    }
}

void TfrmKreator::DodajKrokPracodawcy()
{
    FKroki->Add(KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika")), tpNieznany, dNieznana,
                0, -1);
    for (int i = 0; i < FKroki->Count(); ++i) {
        FKroki->GetFrame(i)->Load();
        FKroki->GetFrame(i)->Tworz();
    }
}

// Applies InitOnlyValues to every step currently in the list.
void TfrmKreator::InicjujAktywne()
{
    for (int i = 0; i < FKroki->Count(); ++i)
        FKroki->GetFrame(i)->InitOnlyValues();
}

// A method is offered only when the step classes it starts with are registered, that is when
// KlasaKroku::Ramka finds a class for the name.
bool CzyMetodaDostepna(TKreatorMetoda metoda)
{
    auto jest = [](const char* n) { return KlasaKroku::Ramka(QLatin1String(n)) != nullptr; };
    switch (metoda) {
    // The guided method needs its road beyond the opening step: the income
    // sources.
    case kmKreator: return jest("fmKreatorKrok_Kreator") && jest("fmKreatorKrok_ZrodlaPrzychodow");
    case kmAktywna: return jest("fmKreatorKrok_WyborPodatnika") && jest("fmKreatorKrok_WyborDeklaracji");
    case kmPracodawca: return jest("fmKreatorKrok_WyborPracodawcyPracownika");
    default: return false;
    }
}

// Returns nullptr when no window is open or when the open window is another kind of OknoKreatora.
TfrmKreator* KreatorOtwarty() { return dynamic_cast<TfrmKreator*>(frmKreator); }

void ZarejestrujTfrmKreator()
{
    // Registers the factory for this window together with the check that decides which methods can
    // be offered.
    ZarejestrujOknoKreatora([] { return std::make_unique<TfrmKreator>(); }, CzyMetodaDostepna);
}

// ---------------------------------------------------------------- actions

void TfrmKreator::actDalejExecute()
{
    // Only these steps lead on to the forms. On any other step Dalej simply moves to the next
    // step.
    static const QStringList otwierajaFormularze = {QStringLiteral("fmKreatorKrok_WyborDeklaracji"),
                                                    QStringLiteral("fmKreatorKrok_Koniec"),
                                                    QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika")};
    if (!otwierajaFormularze.contains(FKroki->GetActiveFrameName())) {
        FKroki->Next();
        UaktualnijAkcje();
        return;
    }
    // Without at least one declaration the forms tab is not opened, and the step stays where it
    // is.
    if (FDeklaracje->Count() == 0) {
        KomunikatOK(QStringLiteral("Proszę wybrać deklaracje."), 2);
        return;
    }
    pcZawartosc->setTabVisible(1, true);
    // Steps are brought up to date before the declaration list is recomputed from them, and only
    // when the forms tab is not already showing.
    if (pcZawartosc->currentWidget() != tsAktywne) {
        if (FDane->Metoda() == kmKreator)
            FKroki->updateKrokiJesliTrzeba();
        if (FDane->Metoda() == kmKreator)
            PrzeliczListeDeklaracji();
        pcZawartosc->setCurrentWidget(tsAktywne);
    }
    // pcZawartoscChange is called explicitly, even when the tab was already current, so the shown
    // form and the tree are refreshed on every Dalej.
    pcZawartoscChange();
}

void TfrmKreator::actWsteczExecute()
{
    FKroki->Prev();
    UaktualnijAkcje();
}

void TfrmKreator::UaktualnijAkcje()
{
    FactDalej->setEnabled(FKroki->IsNextActive());
    FactWstecz->setEnabled(FKroki->IsPrevActive());
    // Counts every node: each top-level declaration plus its direct annexes. For example, a return
    // with two annexes plus a second return gives (1+2)+(1+0)=4, so the full-set entries appear. A
    // single return without annexes gives 1, which offers only the current-declaration entries.
    const int wezly = tvAktywneDrzewko->topLevelItemCount() == 0 ? 0 : [this] {
        int n = 0;
        for (int i = 0; i < tvAktywneDrzewko->topLevelItemCount(); ++i)
            n += 1 + tvAktywneDrzewko->topLevelItem(i)->childCount();
        return n;
    }();
    actWydruk->setVisible(wezly >= 1);
    actExportPDF->setVisible(wezly >= 1);
    actWydrukWszystkie->setVisible(wezly > 1);
    actExportPDFWszystkie->setVisible(wezly > 1);
    // The transfer entry is forced off only when the tree is empty. Otherwise it keeps whatever
    // vxtEdytorPageChanged last set.
    if (wezly == 0) {
        actWydrukPrzelew->setVisible(false);
        itemLinePrzelew->setVisible(false);
    }
}

void TfrmKreator::menuStosujObecnyRokClick()
{
    OpcjeProgramu& opcje = Glowna().opcje();
    // Toggles the saved flag, mirrors it in the check mark and tooltip, then persists it under the
    // "stosujObecnyRok" key.
    opcje.opcje_stosujObecnyRok_save = !opcje.opcje_stosujObecnyRok_save;
    menuStosujObecnyRok->setChecked(opcje.opcje_stosujObecnyRok_save);
    menuStosujObecnyRok->setToolTip(opcje.opcje_stosujObecnyRok_save ? QStringLiteral("włączony")
                                                                      : QStringLiteral("wyłączony"));
    glowna::zapiszOpcje_save(QStringLiteral("stosujObecnyRok"));
}

// ---------------------------------------------------------------- tabs

bool TfrmKreator::CzyZakladkaDeklaracji() const { return pcZawartosc->currentWidget() == tsAktywne; }

// Tab index 1 is the declarations tab.
bool TfrmKreator::CzyZakladkaDeklaracjiWidoczna() const { return pcZawartosc->isTabVisible(1); }

bool TfrmKreator::pcZawartoscChanging()
{
    // Every step's data is saved before any decision, so the step data is saved even when the
    // change is then refused.
    FKroki->SaveAllData();
    if (pcZawartosc->currentWidget() == tsKreator)
        return FDeklaracje->Count() > 0;
    return true;
}

// Switches to the steps tab without asking pcZawartoscChanging, so nothing can refuse it.
void TfrmKreator::PokazZakladkeKreatora()
{
    pcZawartosc->setCurrentWidget(tsKreator);
    pcZawartoscChange();
}

void TfrmKreator::pcZawartoscChange()
{
    glowna::ustawMenuDolne();
    if (pcZawartosc->currentWidget() == tsAktywne) {
        // The current step is updated, copied into the forms, then saved, in that order, before
        // the tree is rebuilt from the declarations.
        if (TwzfmKreatorKrok* krok = FKroki->CurrentFrame()) {
            krok->Update();
            krok->Przepisz();
            krok->Save();
        }
        // Rebuilding the tree detaches the shown report, so the last one is found again by its
        // declaration, taxpayer type and number. The first declaration is shown only when nothing
        // was shown before.
        ZbudujDrzewkoAktywne();
        if (FOstDeklaracja != dNieznana)
            PokazOstatniRaport();
        else if (FDeklaracje->Count() > 0)
            PokazWybranyRaport(FDeklaracje->GetReport(0));
        // Under the guided method the forms are read-only; under the other methods they can be
        // edited in place.
        FEdytor->SetReadOnly(FDane->Metoda() == kmKreator);
        glowna::dopiszStatySciezkaKlik(QStringLiteral("akcja_pokaz_deklaracje"));
    } else if (TVXTReport* pokazany = FEdytor->VXTReport()) {
        pokazany->SaveData();
        // The steps may remove the form while the other tab shows: the form
        // is detached (the tab shows it again from its identity).
        pokazany->AutoSaveData = false;
        FEdytor->SetVXTReport(nullptr);
        pokazany->AutoSaveData = true;
    }
    UaktualnijAkcje();
}

void TfrmKreator::UstawNazweZakladkiKreatora(const QString& ANazwa) { pcZawartosc->setTabText(0, ANazwa); }

// The bottom strip is bottom-aligned, so hiding or showing it changes the space left for the step
// tree. The navigator is therefore realigned.
void TfrmKreator::PokazNawigatorDolny(bool APokaz)
{
    imgKreatorNawigatorBottom->setVisible(APokaz);
    WyrownajDzieci(pnlNawigator);
}

bool TfrmKreator::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a tab: the change is asked for first, and refused silently.
    if (watched == pcZawartosc->tabBar() && event->type() == QEvent::MouseButtonPress) {
        const auto* mysz = static_cast<QMouseEvent*>(event);
        const int indeks = pcZawartosc->tabBar()->tabAt(mysz->position().toPoint());
        // A press on the current tab or on empty bar space does nothing. Because the press is
        // always consumed, QTabBar never switches tabs on its own.
        if (indeks >= 0 && indeks != pcZawartosc->currentIndex())
            PrzelaczZakladke(indeks);
        return true;
    }
    return OknoKreatora::eventFilter(watched, event);
}

void TfrmKreator::PrzelaczZakladke(int AIndeks)
{
    // A click on the current tab, or a refusal from pcZawartoscChanging, leaves everything as it
    // was.
    if (AIndeks == pcZawartosc->currentIndex() || !pcZawartoscChanging())
        return;
    // Only the guided method recomputes the declaration list when leaving the steps tab, and it
    // updates the steps first.
    if (pcZawartosc->currentWidget() == tsKreator && FDane->Metoda() == kmKreator) {
        FKroki->updateKrokiJesliTrzeba();
        PrzeliczListeDeklaracji();
    }
    pcZawartosc->setCurrentIndex(AIndeks);
    pcZawartoscChange();
}

// ---------------------------------------------------------------- declarations tab

QString TfrmKreator::TekstWezla(const TVXTReport& ARaport)
{
    // For a main report the node is "Name (Podatnik)" or "Name (Małżonek)". For an annex it is
    // "Name - Podatnik (2)", where the number shown is ReportNumber + 1. An unknown type adds
    // nothing.
    auto osoba = [](int typ) {
        return typ == tpPodatnik ? QStringLiteral("Podatnik") : typ == tpMalzonek ? QStringLiteral("Małżonek") : QString();
    };
    if (!ARaport.MasterReport()) {
        QString t = ARaport.ReportName;
        if (ARaport.TypeTag != tpNieznany)
            t += QStringLiteral(" (") + osoba(ARaport.TypeTag) + QLatin1Char(')');
        return t;
    }
    QString t = ARaport.ReportName;
    if (ARaport.TypeTag != tpNieznany)
        t += QStringLiteral(" - ") + osoba(ARaport.TypeTag);
    return t + QStringLiteral(" (") + QString::number(ARaport.ReportNumber + 1) + QLatin1Char(')');
}

void TfrmKreator::ZbudujDrzewkoAktywne()
{
    // The tree is rebuilt from scratch on every call, so nodes never outlive a change to the
    // declaration list.
    tvAktywneDrzewko->clear();
    for (int i = 0; i < FDeklaracje->Count(); ++i) {
        TVXTReport* r = FDeklaracje->GetReport(i);
        if (FDane->Metoda() == kmKreator)
            r->SaveData();
        auto* wezel = new QTreeWidgetItem(tvAktywneDrzewko);
        wezel->setText(0, TekstWezla(*r));
        // The node carries the report as an untyped pointer, and every reader casts it back. The
        // node text is also copied into the report's description.
        wezel->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(r)));
        r->ReportOptions().Description = QStringList{wezel->text(0)};
        for (int j = 0; j < r->AnnexList().Count(); ++j) {
            TVXTReport* z = r->AnnexList().Items(j);
            auto* dziecko = new QTreeWidgetItem(wezel);
            dziecko->setText(0, TekstWezla(*z));
            dziecko->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(z)));
            z->ReportOptions().Description = QStringList{dziecko->text(0)};
        }
    }
    tvAktywneDrzewko->expandAll();
    // The shown report is detached after the rebuild, so callers must show one again
    // (pcZawartoscChange does this through PokazOstatniRaport).
    if (TVXTReport* pokazany = FEdytor->VXTReport()) {
        // Detached without its automatic save (the caller saved what counts).
        pokazany->AutoSaveData = false;
        FEdytor->SetVXTReport(nullptr);
        pokazany->AutoSaveData = true;
    }
    // The main window's print button gets this window's print menu whenever the tree is rebuilt.
    if (TVevavuButton* druk = glowna::PrzyciskWydruk())
        druk->SetDropdownMenu(FmnuWydruk);
    UaktualnijAkcje();
}

// Counts main declarations only; annexes are child nodes.
int TfrmKreator::ZliczGlowneDeklaracje() const { return tvAktywneDrzewko->topLevelItemCount(); }

std::vector<TVXTReport*> TfrmKreator::RaportyDrzewka() const
{
    // Reports come in tree order, each main report followed by its annexes: A, A1, A2, B.
    std::vector<TVXTReport*> wynik;
    for (int i = 0; i < tvAktywneDrzewko->topLevelItemCount(); ++i) {
        QTreeWidgetItem* w = tvAktywneDrzewko->topLevelItem(i);
        wynik.push_back(static_cast<TVXTReport*>(w->data(0, Qt::UserRole).value<void*>()));
        for (int j = 0; j < w->childCount(); ++j)
            wynik.push_back(static_cast<TVXTReport*>(w->child(j)->data(0, Qt::UserRole).value<void*>()));
    }
    return wynik;
}

void TfrmKreator::PokazWybranyRaport(TVXTReport* ARaport)
{
    // The hourglass cursor lasts until this method returns.
    KursorKlepsydry klepsydra;
    FEdytor->SetVXTReport(ARaport);
    // A null report only detaches the preview; the remembered identity of the last report is kept.
    if (ARaport) {
        FOstDeklaracja = static_cast<TDeklaracja>(ARaport->Tag);
        FOstTypPodatnika = static_cast<TTypPodatnika>(ARaport->TypeTag);
        FOstNumer = ARaport->ReportNumber;
    }
    // Each newly shown report gets the current FZoom, so the zoom stays the same across forms.
    FEdytor->SetZoom(FZoom / 100.0);
    tvAktywneDrzewko->viewport()->update();
}

// Walks every node, annexes included, looking for the report that matches the remembered
// declaration, taxpayer type and number. Without a match it falls back to the first declaration,
// and with no declarations nothing is shown.
void TfrmKreator::PokazOstatniRaport()
{
    QTreeWidgetItemIterator it(tvAktywneDrzewko);
    for (; *it; ++it) {
        auto* r = static_cast<TVXTReport*>((*it)->data(0, Qt::UserRole).value<void*>());
        if (r && r->Tag == FOstDeklaracja && r->TypeTag == FOstTypPodatnika && r->ReportNumber == FOstNumer) {
            PokazWybranyRaport(r);
            tvAktywneDrzewko->setCurrentItem(*it);
            return;
        }
    }
    if (FDeklaracje->Count() > 0)
        PokazWybranyRaport(FDeklaracje->GetReport(0));
}

void TfrmKreator::tvAktywneDrzewkoClick()
{
    // The outgoing form is saved before the clicked one replaces it.
    if (TVXTReport* pokazany = FEdytor->VXTReport())
        pokazany->SaveData();
    if (QTreeWidgetItem* w = tvAktywneDrzewko->currentItem())
        if (auto* r = static_cast<TVXTReport*>(w->data(0, Qt::UserRole).value<void*>()))
            PokazWybranyRaport(r);
}

QString TfrmKreator::NazwaZakladkiDeklaracje() const
{
    if (FDeklaracje->Count() == 0)
        return QStringLiteral("  Deklaracje  ");
    QStringList glowne;
    for (int i = 0; i < FDeklaracje->Count(); ++i) {
        const TVXTReport* r = FDeklaracje->GetReport(i);
        // Spouse forms get "(M)" and annexes follow after " " + " - ". For example "PIT-37(M)  -
        // PIT/O, PIT/D | PIT-36", wrapped as "  Deklaracje: …  ".
        QString t = r->ReportName;
        if (r->TypeTag == tpMalzonek)
            t += QStringLiteral("(M)");
        if (r->AnnexList().Count() > 0) {
            QStringList zal;
            for (int j = 0; j < r->AnnexList().Count(); ++j)
                zal << r->AnnexList().Items(j)->ReportName;
            t += QStringLiteral(" ") + QStringLiteral(" - ") + zal.join(QStringLiteral(", "));
        }
        glowne << t;
    }
    return QStringLiteral("  Deklaracje: ") + glowne.join(QStringLiteral(" | ")) + QStringLiteral("  ");
}

void TfrmKreator::ustawNazweZakladkiDeklaracje() { pcZawartosc->setTabText(1, NazwaZakladkiDeklaracje()); }

QString TfrmKreator::getActiveReportName() const
{
    const TVXTReport* r = FEdytor->VXTReport();
    // Returns the declaration's name from its tag, or empty when no form is shown.
    return r ? NazwaDeklaracji(r->Tag) : QString();
}

void TfrmKreator::vxtEdytorMessageDblClick(TVXTReport* AReport, const QString& ACellName)
{
    (void)ACellName;
    // A double-click on a message that belongs to the form already shown does nothing. So does one
    // that names no report.
    if (!AReport || AReport == FEdytor->VXTReport())
        return;
    // The report is shown only if it has a node in the tree. The cell name from the message is not
    // used.
    QTreeWidgetItemIterator it(tvAktywneDrzewko);
    for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole).value<void*>() == AReport) {
            tvAktywneDrzewko->setCurrentItem(*it);
            PokazWybranyRaport(AReport);
            return;
        }
}

void TfrmKreator::vxtEdytorPageChanged()
{
    // The transfer printout is offered under every method except the employer one.
    const bool przelew = FDane->Metoda() != kmPracodawca;
    itemLinePrzelew->setVisible(przelew);
    actWydrukPrzelew->setVisible(przelew);
}

void TfrmKreator::UstawZoom(int AZoom)
{
    // Takes the percent as given and passes the preview a factor, so 110 becomes 1.1.
    FZoom = AZoom;
    FEdytor->SetZoom(FZoom / 100.0);
}

void TfrmKreator::WczytajOpcjeEdytora()
{
    // The flag is set first, so the destructor writes the options back even if a later step here
    // fails.
    FOpcjeWczytane = true;
    FEdytor->SetMessageHeight(OdczytajUstawienie(KluczFormy(QStringLiteral("OpcEdytorMessageHeight")), QStringLiteral("48")).toInt());
    FEdytor->SetOutlineVisible(OdczytajUstawienie(KluczFormy(QStringLiteral("OpcEdytorOutlineVisible")), QStringLiteral("0")) == QLatin1String("1"));
    FEdytor->SetOutlineWidth(OdczytajUstawienie(KluczFormy(QStringLiteral("OpcEdytorOutlineWidth")), QStringLiteral("160")).toInt());
    // A stored zoom of zero, a negative zoom or a zoom that does not parse falls back to 100.
    FZoom = OdczytajUstawienie(KluczFormy(QStringLiteral("OpcEdytorZoom")), QStringLiteral("100")).toInt();
    if (FZoom <= 0)
        FZoom = 100;
    FEdytor->SetZoom(FZoom / 100.0);
    // The outline button's pressed look follows the preview's outline state.
    btnOutline->setProperty("Down", FEdytor->OutlineVisible());
}

// Writes the same four keys that WczytajOpcjeEdytora reads, as text.
void TfrmKreator::ZapiszOpcjeEdytora()
{
    ZapiszUstawienie(KluczFormy(QStringLiteral("OpcEdytorMessageHeight")), QString::number(FEdytor->MessageHeight()));
    ZapiszUstawienie(KluczFormy(QStringLiteral("OpcEdytorOutlineVisible")),
                     FEdytor->OutlineVisible() ? QStringLiteral("1") : QStringLiteral("0"));
    ZapiszUstawienie(KluczFormy(QStringLiteral("OpcEdytorOutlineWidth")), QString::number(FEdytor->OutlineWidth()));
    ZapiszUstawienie(KluczFormy(QStringLiteral("OpcEdytorZoom")), QString::number(FZoom));
}

void TfrmKreator::showEvent(QShowEvent* event)
{
    OknoKreatora::showEvent(event);
    glowna::ustawMenuDolne();
    // Options are read on the first show only, so later shows keep the values changed during the
    // session.
    if (!FOpcjeWczytane)
        WczytajOpcjeEdytora();
    WyrownajDzieci(this);
}

void TfrmKreator::resizeEvent(QResizeEvent* event)
{
    OknoKreatora::resizeEvent(event);
    WyrownajDzieci(this);
}

// ---------------------------------------------------------------- cell editors

int TfrmKreator::MiejscaDziesietne(const TVXTCustomCell* cell)
{
    // Counts the characters after the dot in the cell's value format. "0.00" gives 4 − 1 − 1 = 2,
    // a format without a dot gives 0, and an empty format or a cell that is not a TVXTCell gives
    // −1.
    const auto* c = dynamic_cast<const TVXTCell*>(cell);
    if (!c || c->ValueFormat().isEmpty())
        return -1;
    const int kropka = c->ValueFormat().indexOf(QLatin1Char('.'));
    return kropka < 0 ? 0 : static_cast<int>(c->ValueFormat().length() - kropka - 1);
}

QWidget* TfrmKreator::KontrolkaTekstu(const QString& nazwa) const
{
    // Built once; the zakres patterns expand into numbered cell names.
    static const QStringList naczelnik = {"kom_nip2_urzad_poprz", "kom_nip2_urzad", "kom_nip7_urzad_poprz",
                                          "kom_zap3_urzad", "kom_nip7_urzad"};
    static const QStringList kraje = QStringList(zakres(QStringLiteral("kom_pitO_kraj_darowizna%1"), 1, 8))
                                     << zakres(QStringLiteral("kom_pitbr_kraj_jn_%1"), 1, 3)
                                     << QStringList{"kom_zap3_korespondencja_kraj", "kom_sprMT_kraj",
                                                    "kom_ift_kraj_siedziby", "kom_zap3_korespondencja_kraj2",
                                                    "kom_pit19A_kraj_podatnik", "kom_nip7_adres_do_koresp_kraj",
                                                    "kom_nip7_adres_do_koresp2_kraj", "kom_nip7_adres_glownego_kraj",
                                                    "kom_nip7_adres_pozostaly_kraj", "kom_nip7_adres_pozostaly_kraj2",
                                                    "kom_nip7_adres_pozostaly_kraj3", "kom_nip7_przechowywanie_kraj",
                                                    "kom_nip7_osobisty_kraj_banku", "kom_nip7_rachunek_zwrot_kraj",
                                                    "kom_nip7_pozostaly_rachunek_zwrot_kraj"};
    static const QStringList waluty = {"kom_pit36_bank_waluta",  "kom_pit37_bank_waluta", "kom_pit36L_bank_waluta",
                                       "kom_pit28_bank_waluta",  "kom_pit38_bank_waluta", "kom_zap3_bank_waluta",
                                       "kom_nip7_bank_waluta",   "kom_nip7_swift_zwrot_waluta",
                                       "kom_nip7_swift_pozostale_waluta"};
    static const QStringList krajeBezPL = QStringList{"kom_pitZG_kraj"}
                                          << zakres(QStringLiteral("kom_pitPM_kraj_%1"), 1, 5)
                                          << QStringList{"kom_pit11_zagraniczny_rodzaj_dok_kraj", "kom_ift_krajnip_odbiorcy",
                                                         "kom_pit28_krajbank", "kom_pit38_krajbank", "kom_pit36_krajbank",
                                                         "kom_pit36L_krajbank", "kom_pit37_krajbank", "kom_zap3_krajbank",
                                                         "kom_nip7_kraj"};
    static const QStringList dzialy = QStringList(zakres(QStringLiteral("kom_pitDS_numer_dspr_sam_%1"), 1, 3))
                                      << zakres(QStringLiteral("kom_pitDS_numer_dspr_spo_%1"), 1, 3);
    // The first matching rule wins, so a name listed in two groups gets the editor of the earlier
    // test. Names that match nothing get the masked text editor.
    if (JestKomorkaKRS(nazwa))
        return ProcPodatku_organizacja;
    if (naLiscie(naczelnik, nazwa))
        return NaczelnikUS;
    if (nazwa.compare(QLatin1String("kom_ift_urzad"), Qt::CaseInsensitive) == 0)
        return WlasciwyUS;
    // The country-code cells of the PM form are tested before the general country lists.
    if (naLiscie(zakres(QStringLiteral("kom_pitPM_kod_kraj_%1"), 1, 5), nazwa))
        return ListaKrajowSkroty;
    if (naLiscie(kraje, nazwa))
        return ListaKrajow;
    if (naLiscie(waluty, nazwa))
        return ListaWalut;
    if (nazwa.compare(QLatin1String("kom_pitNZI_kraj"), Qt::CaseInsensitive) == 0)
        return ListaKrajowUE;
    if (nazwa.compare(QLatin1String("kom_nip7_rodzaj_dok"), Qt::CaseInsensitive) == 0)
        return ComboRodzajeDokumentow;
    if (naLiscie(krajeBezPL, nazwa))
        return ListaKrajowBezPL;
    if (naLiscie(dzialy, nazwa))
        return ListaDzialowRolnych;
    if (nazwa.compare(QLatin1String("kom_nip7_pkd"), Qt::CaseInsensitive) == 0)
        return ListaKodowEkd;
    if (nazwa.compare(QLatin1String("kom_nip7_nazwa_organu"), Qt::CaseInsensitive) == 0)
        return ListaOR;
    if (nazwa.compare(QLatin1String("kom_nip7_nazwa_ewidencji"), Qt::CaseInsensitive) == 0)
        return ListaRR;
    if (JestKomorkaCelu(nazwa))
        return edtCombo;
    return edtString;
}

QString TfrmKreator::MaskaKomorki(const QString& nazwa)
{
    // Every digit of these masks must be typed (a required digit is "0").
    static const QStringList regon = {"kom_pit28B_spolka_2_regon", "kom_nip7_regon", "kom_NIPD_b1_regon",
                                      "kom_NIPD_b2_regon", "kom_NIPD_b3_regon"};
    static const QStringList nip = {"kom_pitB_spolka_1_nip", "kom_pitB_spolka_2_nip", "kom_pitB_spolka_3_nip",
                                    "kom_pitSSER_nip_sp1",   "kom_pitSSER_nip_sp2",   "kom_pit28B_spolka_1_nip",
                                    "kom_pit28B_spolka_2_nip", "kom_sprMT_podmiot_NIP", "kom_pitBR_nip_spolki",
                                    "kom_pitSE_nip_spolki_1", "kom_pitSE_nip_spolki_2", "kom_pitSE_pomoc_nip_1",
                                    "kom_pitSE_pomoc_nip_2"};
    static const QStringList pesel = QStringList(zakres(QStringLiteral("kom_pitO_pesel_dziecko%1"), 1, 6))
                                     << QStringList{"kom_cfr1_nip", "kom_nip7_biuro_nip", "kom_nip7_podpis_nip",
                                                    "kom_zap3_peselskladajacego"};
    // A REGON cell gets 14 required digits, a NIP cell 10 and a PESEL cell 11. This PESEL group
    // also holds some cells whose names say NIP.
    if (naLiscie(regon, nazwa))
        return QString(14, QLatin1Char('0'));
    if (naLiscie(nip, nazwa))
        return QString(10, QLatin1Char('0'));
    if (naLiscie(pesel, nazwa))
        return QString(11, QLatin1Char('0'));
    // 2 + 6 × 4 = 26 required digits in groups. After ";" the mask's blank character is a space.
    if (nazwa.compare(QLatin1String("kom_zap3_numerrach"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("00 0000 0000 0000 0000 0000 0000; ");
    return {};
}

// Applies the mask picked by the cell's name; an empty result removes any mask.
void TfrmKreator::UstawMaskeEdycji(TVXTCustomCell* cell) { edtString->setInputMask(MaskaKomorki(cell->name())); }

void TfrmKreator::vxtEdytorGetEditControl(TVXTCustomCell* ASender, TVXTEditControl*& AControl)
{
    // AControl stays null for cell types without an editor, and the preview then gets no editor.
    AControl = nullptr;
    if (!ASender)
        return;
    const QString nazwa = ASender->name();
    if (JestKomorkaKRS(nazwa))
        glowna::dopiszStatySciezkaKlik(QStringLiteral("deklaracja_klik_krs"));
    else if (JestKomorkaCelu(nazwa))
        glowna::dopiszStatySciezkaKlik(QStringLiteral("deklaracja_klik_cel"));
    QWidget* kontrolka = nullptr;
    switch (ASender->ControlType()) {
    case ctDate: {
        const TDate data = ASender->RealAsDate();
        // An empty date (day count 0) opens on 1 January of the tax year instead of the zero day.
        edtDate->setDate(data == 0 ? QDate(RokPodatkowy, 1, 1) : dateFromDayCount(data));
        edtDate->SetChecked(true);
        kontrolka = edtDate;
        break;
    }
    case ctFloat:
    case ctMoney: {
        const int miejsca = MiejscaDziesietne(ASender);
        // The same decimal places go to the combo and to the parts editor behind it, so the parts
        // and their total are shown alike.
        edtMoney->SetDecimalPlaces(miejsca);
        EdytorKwot()->SetDecimalPlaces(miejsca);
        edtMoney->SetMinValue(0);
        // The range runs from zero to the largest float value.
        edtMoney->SetMaxValue(3.4028234663852886e38);
        // The parts are loaded first, which may set the combo to their sum. The cell's own value
        // then overrides it.
        WczytajSkladoweKomorki(edtMoney, ASender);
        edtMoney->SetValue(ASender->RealAsFloat());
        // Remembered so ZamknijListeKomorki knows which cell's parts to write or reload.
        FKomorkaKwoty = ASender;
        kontrolka = edtMoney;
        break;
    }
    case ctInteger: {
        int maks = 2147483647;
        // Month counters of the O annex are capped at 12, and the WOT soldier month counters at
        // 11. Every other integer cell may take any non-negative int.
        if (naLiscie(zakres(QStringLiteral("kom_pitO_liczba_miesiecy_podatnik%1"), 1, 6), nazwa) ||
            naLiscie(zakres(QStringLiteral("kom_pitO_liczba_miesiecy_malzonek%1"), 1, 6), nazwa))
            maks = 12;
        else if (naLiscie(zakres(QStringLiteral("kom_pitWOT_zolnierz_zatr_miesiace_%1"), 1, 4), nazwa) ||
                 naLiscie(zakres(QStringLiteral("kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy_%1"), 1, 4), nazwa))
            maks = 11;
        edtInteger->setRange(0, maks);
        edtInteger->SetIntValue(ASender->RealAsInteger());
        kontrolka = edtInteger;
        break;
    }
    case ctString: {
        // Any mask left from the previous cell is cleared before the new text editor is chosen.
        edtString->setInputMask(QString());
        kontrolka = KontrolkaTekstu(nazwa);
        const QString tekst = ASender->RealAsString();
        if (kontrolka == ComboRodzajeDokumentow) {
            bool ok = false;
            const int i = tekst.trimmed().toInt(&ok);
            // Stored text "3" selects entry 3. Text that is not a number, or is out of range,
            // selects the empty entry 0.
            ComboRodzajeDokumentow->setCurrentIndex(ok && i >= 0 && i < ComboRodzajeDokumentow->count() ? i : 0);
        } else if (auto* cs = qobject_cast<TVevavuComboString*>(kontrolka)) {
            cs->SetValue(tekst);
            // The KRS combo also runs its enter handler once its value is set.
            if (cs == ProcPodatku_organizacja)
                ProcPodatku_organizacjaEnter();
        } else if (kontrolka == edtCombo) {
            WczytajCel(ASender);
        } else {
            edtString->setText(tekst);
            UstawMaskeEdycji(ASender);
        }
        break;
    }
    default:
        break;
    }
    if (!kontrolka)
        return;
    // One wrapper is made per editor widget and kept, so the preview gets the same TVXTEditControl
    // each time that editor is reused.
    auto& uchwyt = FUchwytyEdycji[kontrolka];
    if (!uchwyt)
        uchwyt = std::make_unique<TVXTEditControl>(kontrolka);
    AControl = uchwyt.get();
}

void TfrmKreator::vxtEdytorSetCellValue(TVXTCustomCell* ASender)
{
    if (!ASender)
        return;
    switch (ASender->ControlType()) {
    case ctDate:
        // An unchecked date is stored as day count 0, that is as empty.
        ASender->SetAsDate(edtDate->Checked() ? dayCountFromDate(edtDate->date()) : 0);
        break;
    case ctFloat:
    case ctMoney:
        ASender->SetAsFloat(edtMoney->Value());
        break;
    case ctInteger:
        ASender->SetAsInteger(edtInteger->IntValue());
        break;
    case ctString: {
        // The editor is found again from the cell name, so this mapping must match the one used
        // when the editor was handed out.
        QWidget* kontrolka = KontrolkaTekstu(ASender->name());
        if (kontrolka == ComboRodzajeDokumentow) {
            const int i = ComboRodzajeDokumentow->currentIndex();
            // Entry 0, or no selection (−1), is stored as empty text. Any other entry is stored as
            // its number.
            ASender->SetAsString(i <= 0 ? QString() : QString::number(i));
        } else if (kontrolka == ProcPodatku_organizacja) {
            // The KRS cell is written by ZapiszKRS and returns at once, so the report-wide
            // SaveData below is skipped for it.
            ZapiszKRS(ASender);
            return;
        } else if (auto* cs = qobject_cast<TVevavuComboString*>(kontrolka)) {
            ASender->SetAsString(cs->Value());
        } else if (kontrolka == edtCombo) {
            ZapiszCel(ASender);
        } else {
            QString tekst = edtString->text().trimmed();
            // The account number is kept without the mask's blanks.
            if (!edtString->inputMask().isEmpty())
                tekst.remove(QLatin1Char(' '));
            ASender->SetAsString(tekst);
        }
        break;
    }
    default:
        break;
    }
    // Every written value saves the whole shown report's data at once.
    if (TVXTReport* r = FEdytor->VXTReport())
        r->SaveData();
}

void TfrmKreator::vxtEdytorKeyPressControl(TVXTCustomCell* ASender, QChar& AKey)
{
    // Goals of only letters, digits and blanks when the options say so.
    if (ASender && Glowna().opcje().opcje_oppCelCzyAlphaNumericWithSpace && JestKomorkaCelu(ASender->name())
        && !ZnakCeluDozwolony(AKey))
        AKey = QChar();
}

bool TfrmKreator::DialogKey(QKeyEvent* AKey)
{
    if (!AKey)
        return false;
    // While no cell editor is open, keys are handled only if the focus is on the preview or inside
    // it. Otherwise the window's other controls keep them.
    if (!FEdytor->EditorVisible()) {
        QWidget* fokus = QApplication::focusWidget();
        if (!(fokus && (fokus == FEdytor || FEdytor->isAncestorOf(fokus))))
            return false;
    }
    // The return value is the preview's, which tells the caller whether the key was used.
    return FEdytor->DialogKey(AKey->key(), AKey->modifiers());
}

void TfrmKreator::edtDateValidationError()
{
    // The message appears only when the picked date converts to day count 0.
    if (dayCountFromDate(edtDate->date()) == 0)
        KomunikatOK(QStringLiteral("Proszę wpisać datę w formacie: \"dd-mm-rrrr\"."), 3);
}

namespace {

// The parts of an amount cell from its extended value: (position, description,
// amount). A text that is no parts document gives none.
std::vector<std::tuple<int, QString, double>> czytajCzesciKomorki(const QStringList& ext)
{
    std::vector<std::tuple<int, QString, double>> wynik;
    // Extended values are stored as lines. They are joined back with newlines before parsing, and
    // blank text gives no parts.
    const QString tekst = ext.join(QLatin1Char('\n')).trimmed();
    if (tekst.isEmpty())
        return wynik;
    try {
        xml::ParseOptions opcje;
        const xml::Document d = xml::Document::parse(tekst.toUtf8(), opcje);
        const xml::Element root = d.root();
        // Only a document whose root is ELEMENTS ("ELEMENTY") counts. Its children may have any
        // names, and their order gives the positions.
        if (!root || root.name() != QLatin1String("ELEMENTY"))
            return wynik;
        int i = 0;
        for (const xml::Element& e : root.children()) {
            const xml::Element w = e.firstChild(QStringLiteral("WARTOSC"));
            const xml::Element o = e.firstChild(QStringLiteral("OPIS"));
            bool ok = false;
            // A missing or unreadable amount becomes 0, and a missing description becomes empty
            // text. For example, a child holding WARTOSC 12.5 and OPIS "a" gives (0, "a", 12.5).
            double kwota = w ? CzytajLiczbe(w.text(), &ok) : 0;
            if (!ok)
                kwota = 0;
            wynik.emplace_back(i++, o ? o.text() : QString(), kwota);
        }
    } catch (const std::exception&) {
        // A parse error yields no parts at all, never a partial list.
        wynik.clear();
    }
    return wynik;
}

} // namespace

void TfrmKreator::WczytajSkladoweKomorki(TVevavuComboFloat* combo, TVXTCustomCell* cell)
{
    // Combo and parts editor are cleared and the value set to 0 before reading. A cell with no
    // parts and a blank extended value leaves them that way.
    combo->Reset();
    TfrmDropDownFloat* edytor = EdytorKwot();
    edytor->Elementy().Clear();
    combo->SetValue(0);
    const auto czesci = czytajCzesciKomorki(cell->CellValueExt);
    if (czesci.empty() && cell->CellValueExt.join(QString()).trimmed().isEmpty())
        return;
    for (const auto& [i, opis, kwota] : czesci)
        edytor->Elementy().Add(opis, kwota);
    combo->SetValue(edytor->Elementy().Suma());
    // With more than one part, the total can only be changed through the parts list, and the extra
    // display shows it. A single part stays editable in place.
    const bool wiele = edytor->Elementy().Count() > 1;
    combo->SetEditReadOnly(wiele);
    combo->SetAdditionalShow(wiele);
}

void TfrmKreator::ZapiszSkladoweKomorki(TVevavuComboFloat* combo, TVXTCustomCell* cell)
{
    // Works only when the combo's drop-down is the amount parts editor; otherwise the cell is left
    // unchanged.
    auto* edytor = qobject_cast<TfrmDropDownFloat*>(combo->DropDownControl());
    if (!edytor)
        return;
    xml::Document d(QStringLiteral("ELEMENTY"));
    xml::Element root = d.root();
    for (int i = 0; i < edytor->Elementy().Count(); ++i) {
        const TfrmDropDownItem* e = edytor->Elementy().Items(i);
        // Parts with a zero amount and a blank description are not written. The kept ones keep
        // their list index, so keeping items 0 and 2 writes ELEM_0 and ELEM_2.
        if (e->WartoscF() == 0 && e->Opis().trimmed().isEmpty())
            continue;
        xml::Element elem = root.addChild(QStringLiteral("ELEM_%1").arg(i));
        elem.addChild(QStringLiteral("WARTOSC")).setText(formatGeneral(e->WartoscF()));
        elem.addChild(QStringLiteral("OPIS")).setText(e->Opis());
    }
    // The combo shows the editor's sum and read-only state over the whole list, including the
    // parts that were not written.
    combo->SetValue(edytor->Elementy().Suma());
    const bool wiele = edytor->Elementy().Count() > 1;
    combo->SetEditReadOnly(wiele);
    combo->SetAdditionalShow(wiele);
    xml::SaveOptions zapis;
    zapis.declaration.clear();
    zapis.lineBreak.clear();
    // Written without declaration and line breaks, so the stored extended value is normally a
    // single line.
    cell->CellValueExt = QString::fromUtf8(root.toXml(zapis)).split(QLatin1Char('\n'));
}

void TfrmKreator::OtworzListeKomorki()
{
    // The report is recalculated first, so the restricted value compared below is current.
    if (TVXTReport* r = FEdytor->VXTReport())
        r->CalcData(nullptr);
    // This value is restored if the list is closed any way but OK.
    FPamietajKwoteDlaAnulowania = edtMoney->Value();
    TfrmDropDownFloat* edytor = EdytorKwot();
    // Passes the capped amount only when it differs from the entered one, otherwise 0. For
    // example, 1500 entered and capped at 1000 passes 1000.
    edytor->KwotaOgraniczona = edtMoney->RestrictedValue() != edtMoney->Value() ? edtMoney->RestrictedValue() : 0;
    edtMoney->AssignDropDownControl(edytor);
    edytor->SetVevavuCombo(edtMoney);
    edtMoney->Lock();
}

void TfrmKreator::ZamknijListeKomorki()
{
    if (QDialog* forma = edtMoney->DropDownControl(); forma && FKomorkaKwoty) {
        // OK writes the edited parts into the cell. Anything else rereads the parts from the cell
        // and puts back the value from before the list opened.
        if (forma->result() == mrOk) {
            ZapiszSkladoweKomorki(edtMoney, FKomorkaKwoty);
        } else {
            WczytajSkladoweKomorki(edtMoney, FKomorkaKwoty);
            edtMoney->SetValue(FPamietajKwoteDlaAnulowania);
        }
    }
    // The combo is unlocked whatever the result, including when no cell was recorded.
    edtMoney->UnLock();
    edtMoney->update();
}

void TfrmKreator::PrzeliczKomorke()
{
    // Run on the amount combo's restriction check, so the restrictions follow the amount as it is
    // typed.
    if (TVXTReport* r = FEdytor->VXTReport())
        r->CalcData(nullptr);
}

// ---------------------------------------------------------------- print, PDF, transfer

void TfrmKreator::ZapiszListeDeklaracji()
{
    // Saves every main report and each of its annexes.
    for (int i = 0; i < FDeklaracje->Count(); ++i) {
        TVXTReport* r = FDeklaracje->GetReport(i);
        r->SaveData();
        for (int j = 0; j < r->AnnexList().Count(); ++j)
            r->AnnexList().Items(j)->SaveData();
    }
}

QString TfrmKreator::NazwaDokumentu(bool AWszystkie) const
{
    TKreatorDaneNode& g = FDane->Globalne();
    QString nazwa;
    // The prefix is the employer name, or else the employer surname and first name. The taxpayer
    // surname and first name follow, each part ending in " - ". For example "X - N I - PIT-37 za
    // rok …". Leading and trailing blanks are trimmed at the end.
    if (!g.GetWartoscAsString(QStringLiteral("prac_nazwa")).trimmed().isEmpty())
        nazwa += g.GetWartoscAsString(QStringLiteral("prac_nazwa")) + QStringLiteral(" - ");
    else if (!g.GetWartoscAsString(QStringLiteral("prac_nazwisko")).trimmed().isEmpty())
        nazwa += g.GetWartoscAsString(QStringLiteral("prac_nazwisko")) + QLatin1Char(' ') +
                 g.GetWartoscAsString(QStringLiteral("prac_imie")) + QStringLiteral(" - ");
    if (!g.GetWartoscAsString(QStringLiteral("pod_Nazwisko")).trimmed().isEmpty())
        nazwa += g.GetWartoscAsString(QStringLiteral("pod_Nazwisko")) + QLatin1Char(' ') +
                 g.GetWartoscAsString(QStringLiteral("pod_Imie1")) + QStringLiteral(" - ");
    const QDate dzis = Services::clock().now().date();
    // Month and day are not zero-padded.
    const QString data = QStringLiteral("%1-%2-%3").arg(dzis.year()).arg(dzis.month()).arg(dzis.day());
    if (AWszystkie) {
        nazwa += FDane->zwrocNazwyDeklaracji() + QStringLiteral(" za rok ") + QString::number(RokPodatkowy) +
                 QStringLiteral(" - ") + data;
    } else {
        const TVXTReport* r = FEdytor->VXTReport();
        nazwa += (r ? NazwaDeklaracji(r->Tag) : QString()) + QLatin1Char(' ') + QStringLiteral("za rok ") +
                 QString::number(RokPodatkowy) + QStringLiteral(" - ") + data;
    }
    return nazwa.trimmed();
}

bool TfrmKreator::sprawdzIPrzepusc(bool AWszystkie, TRodzajRozliczenia ARodzaj)
{
    glowna::sprawdzDeklaracje(AWszystkie);
    // The checker runs over the current form or all forms. Errors stop the action.
    if (!glowna::global_sprawdzCzyDeklaracjeOkej(ARodzaj, AWszystkie))
        return false;
    // Informative findings are shown, and the user can still cancel at that point.
    if (glowna::SprawdzaczCzyInformacyjne()) {
        PreviewCheckerForm forma(*FEdytor);
        if (!PokazInformacjeSprawdzacza(forma))
            return false;
    }
    return true;
}

void TfrmKreator::odswiezPrzedDrukiem()
{
    // Only the guided method rebuilds its declarations before printing; the other methods print
    // the forms as they stand.
    if (FDane->Metoda() != kmKreator)
        return;
    WczytajListeDeklaracji();
    PrzeliczListeDeklaracji();
    if (CzyZakladkaDeklaracji())
        OdswiezPokazanyRaport();
}

void TfrmKreator::actWydrukExecute()
{
    glowna::dopiszStatySciezkaKlik(QStringLiteral("akcja_wydrukuj"));
    odswiezPrzedDrukiem();
    // The shown report is read after the refresh, which may have reshown it.
    TVXTReport* r = FEdytor->VXTReport();
    if (!r || !sprawdzIPrzepusc(false, rrWydruk))
        return;
    glowna::DrukujDeklaracje({r}, NazwaDokumentu(false), false);
}

void TfrmKreator::actWydrukWszystkieExecute()
{
    glowna::dopiszStatySciezkaKlik(QStringLiteral("akcja_wydrukuj"));
    // All forms are saved first, then the refresh reloads and recomputes the list from that data.
    ZapiszListeDeklaracji();
    odswiezPrzedDrukiem();
    if (!sprawdzIPrzepusc(true, rrWydruk))
        return;
    std::vector<TVXTReport*> raporty = RaportyDrzewka();
    // Each report in tree order reloads its data before the whole set is printed.
    for (TVXTReport* r : raporty)
        r->LoadData();
    glowna::DrukujDeklaracje(raporty, NazwaDokumentu(true), true);
}

void TfrmKreator::actExportPDFExecute()
{
    // Unlike printing, PDF export runs no refresh and no save step before the check.
    TVXTReport* r = FEdytor->VXTReport();
    if (!r || !sprawdzIPrzepusc(false, rrPDF))
        return;
    glowna::EksportujDeklaracjeDoPdf({r}, NazwaDokumentu(false), false);
}

void TfrmKreator::actExportPDFWszystkieExecute()
{
    if (!sprawdzIPrzepusc(true, rrPDF))
        return;
    std::vector<TVXTReport*> raporty = RaportyDrzewka();
    for (TVXTReport* r : raporty)
        r->LoadData();
    glowna::EksportujDeklaracjeDoPdf(raporty, NazwaDokumentu(true), true);
}

void TfrmKreator::actWydrukPrzelewExecute()
{
    // The shown form is saved first, so the transfer sees its latest amounts.
    if (TVXTReport* r = FEdytor->VXTReport())
        r->SaveData();
    glowna::dopiszStatySciezkaKlik(QStringLiteral("akcja_wydruk_przelew"));
    std::vector<std::pair<QString, TVXTReport*>> glowne;
    // Only main declarations go to the transfer printout, each with its node text as the caption.
    for (int i = 0; i < tvAktywneDrzewko->topLevelItemCount(); ++i) {
        QTreeWidgetItem* w = tvAktywneDrzewko->topLevelItem(i);
        glowne.emplace_back(w->text(0), static_cast<TVXTReport*>(w->data(0, Qt::UserRole).value<void*>()));
    }
    glowna::PokazDrukPrzelewu(glowne, *FDane);
}

} // namespace davevo
