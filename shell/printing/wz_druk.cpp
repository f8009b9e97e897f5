#include "shell/printing/wz_druk.h"

#include "data/komunikat.h"
#include "forms/look.h"
#include "platform/report/print_state.h"
#include "platform/shell/services.h"
#include "shell/printing/druk_reguly.h"
#include "shell/printing/drukarka_druku.h"
#include "shell/printing/frm_druk_duplex.h"
#include "shell/printing/frm_druk_podglad.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace davevo {

namespace {

// Day zero of the stored print date: the setting holds the number of days from this date, and it
// is also the date edit's minimum, so the stored count is never negative.
const QDate kDzienZero(1899, 12, 30);

// Booleans go to the settings as "1" or "0"; WczytajUstawienia tests them by comparing with "1".
QString tak(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Parses a setting as an integer after trimming, falling back on the default, so " 12 " gives 12
// while "" or "abc" gives domyslnie; a missing or damaged setting therefore leaves the control at
// its default.
int naLiczbe(const QString& tekst, int domyslnie)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : domyslnie;
}

// The layout pages of a report (its data page is not one).
std::vector<report::ReportPage*> stronyUkladu(const TVXTReport& r) { return r.Report().pages(); }

// Sets the orientation and makes the sides agree with it whatever they held before: a 210 x 297
// page made landscape becomes 297 x 210, and calling it again with the same flag changes nothing.
void ustawOrientacje(report::ReportPage& strona, bool pozioma)
{
    const double krotszy = std::min(strona.paperWidth, strona.paperHeight);
    const double dluzszy = std::max(strona.paperWidth, strona.paperHeight);
    strona.orientation = pozioma ? report::ReportPage::Orientation::Landscape : report::ReportPage::Orientation::Portrait;
    strona.paperWidth = pozioma ? dluzszy : krotszy;
    strona.paperHeight = pozioma ? krotszy : dluzszy;
}

// Draws the small page icon beside the orientation radios: 32 x 44 for portrait, 44 x 32 for
// landscape, with ruled lines every 5 px from y = 6 down to 4 px above the bottom.
QImage obrazekOrientacji(bool pozioma)
{
    QImage img(pozioma ? 44 : 32, pozioma ? 32 : 44, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(kolory::Ramka);
    p.setBrush(Qt::white);
    // The rectangle is shrunk by one pixel so its right and bottom edges fall inside the image.
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    p.setPen(kolory::Etykieta);
    for (int y = 6; y < img.height() - 4; y += 5)
        p.drawLine(5, y, img.width() - 6, y);
    return img;
}

// A function-local static holds the one statistics callback shared by every dialog;
// UstawTyknijStaty replaces it and Tyknij calls it.
TwzDruk::TyknijStaty& tyknijStaty()
{
    static TwzDruk::TyknijStaty t;
    return t;
}

// Puts both program-wide drawing values back to rest when a preview or an
// export ends, however it ends.
struct KoniecPodgladu {
    ~KoniecPodgladu()
    {
        // The guard is declared before the preview window in Podglad and DrukEksportDoPDFa, so
        // this runs only after that window has been destroyed, or while an exception unwinds.
        VXTInPreview = false;
        VXTCurrentPrintType = ptNormal;
    }
};

} // namespace

// ------------------------------------------------------------ radio group

// ------------------------------------------------------------ margin row

TDrukPanelStrona::TDrukPanelStrona(QWidget* owner, int ANumer, const QString& ANazwa)
    : QWidget(owner)
    , FNumer(ANumer)
    , FNazwa(ANazwa)
{
    // Number -1 makes a header row: 20 px tall, without labels or spin boxes, drawn entirely by
    // paintEvent. Number 0 is the common-margin row and gets the label "Strona 0".
    if (FNumer == -1) {
        setFixedHeight(20);
        return;
    }
    setFixedHeight(28);
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    QFont zwykla = font();
    zwykla.setBold(false);
    zwykla.setUnderline(false);
    auto etykieta = [&](const QString& tekst, int lewo, const QFont& f) {
        auto* l = new QLabel(tekst, this);
        l->setFont(f);
        l->move(lewo, 6);
        l->adjustSize();
        return l;
    };
    // Each spin box accepts 0..999 and starts at 10, the same default TworzPanelyMarginesow falls
    // back on when no margin is stored.
    auto pole = [&](int lewo) {
        auto* e = new QSpinBox(this);
        e->setRange(0, 999);
        e->setValue(10);
        e->setFont(zwykla);
        e->setGeometry(lewo, 2, 80, 24);
        e->setStyleSheet(QStringLiteral("QSpinBox { border: 1px solid #3782BF; background: white; }"));
        return e;
    };
    FlblNumer = etykieta(QStringLiteral("Strona %1").arg(FNumer), 32, pogrubiona);
    FlblLewo = etykieta(QStringLiteral("Lewy:"), 120, zwykla);
    FlblGora = etykieta(QStringLiteral("Górny:"), 266, zwykla);
    FedtLewo = pole(164);
    FedtGora = pole(316);
}

// A header row has no spin boxes, so its margins read as 0 and setting them does nothing.
int TDrukPanelStrona::Lewo() const { return FedtLewo ? FedtLewo->value() : 0; }
void TDrukPanelStrona::SetLewo(int value)
{
    if (FedtLewo)
        FedtLewo->setValue(value);
}
int TDrukPanelStrona::Gora() const { return FedtGora ? FedtGora->value() : 0; }
void TDrukPanelStrona::SetGora(int value)
{
    if (FedtGora)
        FedtGora->setValue(value);
}

void TDrukPanelStrona::paintEvent(QPaintEvent*)
{
    // Number rows draw nothing themselves; only header rows paint their line and title.
    if (FNumer != -1)
        return;
    // A header row: the report's name under a flat line.
    QPainter p(this);
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawLine(0, 0, width(), 0);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(kolory::Etykieta);
    p.drawText(rect().adjusted(8, 1, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, FNazwa);
}

// ------------------------------------------------------------ dialog

void TwzDruk::UstawTyknijStaty(TyknijStaty tyknij) { tyknijStaty() = std::move(tyknij); }

// Does nothing until a callback has been installed with UstawTyknijStaty.
void TwzDruk::Tyknij(TSkadTykniecieZlozenie skad, bool wszystkie)
{
    if (tyknijStaty())
        tyknijStaty()(skad, wszystkie);
}

// Builds the fixed controls; FPrepRaport is the composite report into which PrzygotujWydruk moves
// the prepared pages of every copy.
TwzDruk::TwzDruk(QWidget* AOwner)
    : TwzShow(AOwner)
    , FPrepRaport(std::make_unique<report::Report>())
{
    setObjectName(QStringLiteral("wzDruk"));
    setWindowTitle(QStringLiteral("Druk"));
    labTytulOkna->setText(QStringLiteral("Wydruk"));
    labTytulOkna->adjustSize();
    resize(477 + 4, 608 + 24 + 2);

    // The strip: "Drukuj", "2-stronny", "Podgląd", "Zamknij".
    pnlPrzyciski->setFixedHeight(41);
    // The cancel button is the inherited close button under a new name, not a second button.
    btnAnuluj = btnZamknij;
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    actDruk = new QAction(QStringLiteral("Drukuj"), alAkcje);
    actDruk->setObjectName(QStringLiteral("actDruk"));
    actDuplex = new QAction(QStringLiteral("2-stronny"), alAkcje);
    actDuplex->setObjectName(QStringLiteral("actDuplex"));
    actPodglad = new QAction(QStringLiteral("Podgląd"), alAkcje);
    actPodglad->setObjectName(QStringLiteral("actPodglad"));
    // Print and preview run through WykonajZKomunikatem, so a report::ReportError becomes a
    // message instead of leaving the slot; the duplex action opens its dialog directly.
    connect(actDruk, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { Drukuj(); }); });
    connect(actDuplex, &QAction::triggered, this, [this] { actDuplexExecute(); });
    connect(actPodglad, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { Podglad(); }); });
    btnDruk = PrzyciskPaska(QStringLiteral("btnDruk"), QStringLiteral("Drukuj"), 8, actDruk);
    btnDuplex = new TVevavuSCCheckButton(pnlPrzyciski);
    btnDuplex->setObjectName(QStringLiteral("btnDuplex"));
    btnDuplex->setText(QStringLiteral("2-stronny"));
    btnDuplex->setGeometry(104, 9, 100, 23);
    // Clicking the check button fires actDuplex, so the duplex options dialog opens;
    // actDuplexExecute then sets the button's checked state from the dialog's answer.
    connect(btnDuplex, &QPushButton::clicked, actDuplex, &QAction::trigger);
    btnPodglad = PrzyciskPaska(QStringLiteral("btnPodglad"), QStringLiteral("Podgląd"), 210, actPodglad);
    btnAnuluj->setGeometry(477 - 98, 9, 90, 23);

    // The option groups in a scroll box above the strip.
    scrollZawartosc = new QScrollArea(pnlZawartosc);
    scrollZawartosc->setObjectName(QStringLiteral("scrollZawartosc"));
    scrollZawartosc->setWidgetResizable(true);
    scrollZawartosc->setFrameShape(QFrame::NoFrame);
    auto* tresc = new QWidget;
    tresc->setAutoFillBackground(false);
    auto* kolumna = new QVBoxLayout(tresc);
    kolumna->setContentsMargins(6, 4, 6, 4);
    kolumna->setSpacing(4);
    scrollZawartosc->setWidget(tresc);
    auto* zewn = new QVBoxLayout(pnlZawartosc);
    zewn->setContentsMargins(0, 0, 0, 0);
    zewn->addWidget(scrollZawartosc);

    pnlRodzajDruku = new QWidget(tresc);
    pnlRodzajDruku->setObjectName(QStringLiteral("pnlRodzajDruku"));
    pnlRodzajDruku->setFixedHeight(100);
    auto* rzad1 = new QHBoxLayout(pnlRodzajDruku);
    rzad1->setContentsMargins(0, 0, 0, 0);
    // Row 0 is the original printed form and row 1 a blank sheet; each change reapplies
    // RegulaRodzajuPapieru to the quality rows.
    rgRodzajPapieru = new TGrupaRadiowa(QStringLiteral("Rodzaj papieru"),
                                        {QStringLiteral("Oryginalny formularz"), QStringLiteral("Czysta kartka")},
                                        pnlRodzajDruku);
    rgRodzajPapieru->setObjectName(QStringLiteral("rgRodzajPapieru"));
    rgJakoscDruku = new TGrupaRadiowa(QStringLiteral("Jakość wydruku"),
                                      {QStringLiteral("Pełny wydruk (odcienie szarości)"),
                                       QStringLiteral("Oszczędny wydruk (bez odcieni szarości)"),
                                       QStringLiteral("Tylko dane")},
                                      pnlRodzajDruku);
    rgJakoscDruku->setObjectName(QStringLiteral("rgJakoscDruku"));
    rzad1->addWidget(rgRodzajPapieru, 2);
    rzad1->addWidget(rgJakoscDruku, 3);
    connect(rgRodzajPapieru, &TGrupaRadiowa::Zmiana, this, [this] { RegulaRodzajuPapieru(); });

    pnlFormatPapieru = new QWidget(tresc);
    pnlFormatPapieru->setObjectName(QStringLiteral("pnlFormatPapieru"));
    pnlFormatPapieru->setFixedHeight(84);
    auto* rzad2 = new QHBoxLayout(pnlFormatPapieru);
    rzad2->setContentsMargins(0, 0, 0, 0);
    gbRozmiarPapieru = new QGroupBox(QStringLiteral("Rozmiar papieru"), pnlFormatPapieru);
    gbRozmiarPapieru->setObjectName(QStringLiteral("gbRozmiarPapieru"));
    edtRozmiarPapieru = new QComboBox(gbRozmiarPapieru);
    edtRozmiarPapieru->setObjectName(QStringLiteral("edtRozmiarPapieru"));
    (new QVBoxLayout(gbRozmiarPapieru))->addWidget(edtRozmiarPapieru);
    gbOrientacjaPapieru = new QGroupBox(QStringLiteral("Orientacja"), pnlFormatPapieru);
    gbOrientacjaPapieru->setObjectName(QStringLiteral("gbOrientacjaPapieru"));
    rbOrientacjaPion = new QRadioButton(QStringLiteral("Pionowa"), gbOrientacjaPapieru);
    rbOrientacjaPion->setObjectName(QStringLiteral("rbOrientacjaPion"));
    rbOrientacjaPoziom = new QRadioButton(QStringLiteral("Pozioma"), gbOrientacjaPapieru);
    rbOrientacjaPoziom->setObjectName(QStringLiteral("rbOrientacjaPoziom"));
    imgOrientacjaPortret = new QLabel(gbOrientacjaPapieru);
    imgOrientacjaPortret->setObjectName(QStringLiteral("imgOrientacjaPortret"));
    imgOrientacjaPortret->setPixmap(QPixmap::fromImage(obrazekOrientacji(false)));
    imgOrientacjaPejzaz = new QLabel(gbOrientacjaPapieru);
    imgOrientacjaPejzaz->setObjectName(QStringLiteral("imgOrientacjaPejzaz"));
    imgOrientacjaPejzaz->setPixmap(QPixmap::fromImage(obrazekOrientacji(true)));
    auto* orient = new QHBoxLayout(gbOrientacjaPapieru);
    auto* przyciski = new QVBoxLayout;
    przyciski->addWidget(rbOrientacjaPion);
    przyciski->addWidget(rbOrientacjaPoziom);
    orient->addLayout(przyciski);
    orient->addWidget(imgOrientacjaPortret);
    orient->addWidget(imgOrientacjaPejzaz);
    rzad2->addWidget(gbRozmiarPapieru, 1);
    rzad2->addWidget(gbOrientacjaPapieru, 1);
    // Only the portrait button is connected: both radios share the group box and are mutually
    // exclusive, so checking landscape unchecks portrait, which also emits toggled.
    connect(rbOrientacjaPion, &QRadioButton::toggled, this, [this] { PokazObrazekOrientacji(); });

    gbMarginesy = new QGroupBox(QStringLiteral("Marginesy"), tresc);
    gbMarginesy->setObjectName(QStringLiteral("gbMarginesy"));
    scrollMarginesy = new QScrollArea(gbMarginesy);
    scrollMarginesy->setObjectName(QStringLiteral("scrollMarginesy"));
    scrollMarginesy->setWidgetResizable(true);
    scrollMarginesy->setFrameShape(QFrame::NoFrame);
    // The margin rows live in their own scroll area; the trailing stretch keeps them at the top,
    // and TworzPanelyMarginesow inserts rows in front of it.
    auto* wiersze = new QWidget;
    FWierszeMarginesow = new QVBoxLayout(wiersze);
    FWierszeMarginesow->setContentsMargins(0, 0, 0, 0);
    FWierszeMarginesow->setSpacing(0);
    FWierszeMarginesow->addStretch(1);
    scrollMarginesy->setWidget(wiersze);
    auto* marg = new QVBoxLayout(gbMarginesy);
    marg->setContentsMargins(2, 18, 2, 2);
    marg->addWidget(scrollMarginesy);
    // Sized for one row until TworzPanelyMarginesow knows how many rows there are.
    gbMarginesy->setFixedHeight(24 + 28);

    gbMarginesyOprawa = new QGroupBox(QStringLiteral("Margines na oprawę"), tresc);
    gbMarginesyOprawa->setObjectName(QStringLiteral("gbMarginesyOprawa"));
    gbMarginesyOprawa->setFixedHeight(58);
    auto* oprawa = new QHBoxLayout(gbMarginesyOprawa);
    edtMarginOprawaLewo = new QSpinBox(gbMarginesyOprawa);
    edtMarginOprawaLewo->setObjectName(QStringLiteral("edtMarginOprawaLewo"));
    edtMarginOprawaGora = new QSpinBox(gbMarginesyOprawa);
    edtMarginOprawaGora->setObjectName(QStringLiteral("edtMarginOprawaGora"));
    for (QSpinBox* s : {edtMarginOprawaLewo, edtMarginOprawaGora})
        s->setRange(0, 999);
    oprawa->addWidget(new QLabel(QStringLiteral("Lewy:"), gbMarginesyOprawa));
    oprawa->addWidget(edtMarginOprawaLewo);
    oprawa->addWidget(new QLabel(QStringLiteral("Górny:"), gbMarginesyOprawa));
    oprawa->addWidget(edtMarginOprawaGora);
    oprawa->addStretch(1);

    gbDataDruku = new QGroupBox(tresc);
    gbDataDruku->setObjectName(QStringLiteral("gbDataDruku"));
    gbDataDruku->setFixedHeight(44);
    cbDataDruku = new QCheckBox(QStringLiteral("Data wydruku"), gbDataDruku);
    cbDataDruku->setObjectName(QStringLiteral("cbDataDruku"));
    edtDataDruku = new QDateEdit(gbDataDruku);
    edtDataDruku->setObjectName(QStringLiteral("edtDataDruku"));
    edtDataDruku->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    edtDataDruku->setMinimumDate(kDzienZero);
    auto* data = new QHBoxLayout(gbDataDruku);
    data->addWidget(cbDataDruku);
    data->addWidget(edtDataDruku);
    data->addStretch(1);
    // The date edit is usable only while the "Data wydruku" box is ticked.
    connect(cbDataDruku, &QCheckBox::toggled, edtDataDruku, &QWidget::setEnabled);

    gbSzarosci = new QGroupBox(tresc);
    gbSzarosci->setObjectName(QStringLiteral("gbSzarosci"));
    gbSzarosci->setFixedHeight(40);
    cbSzarosci = new QCheckBox(QStringLiteral("Stosuj szarości"), gbSzarosci);
    cbSzarosci->setObjectName(QStringLiteral("cbSzarosci"));
    (new QVBoxLayout(gbSzarosci))->addWidget(cbSzarosci);

    gbKomentarz = new QGroupBox(QStringLiteral("Własny komentarz"), tresc);
    gbKomentarz->setObjectName(QStringLiteral("gbKomentarz"));
    gbKomentarz->setFixedHeight(56);
    cbKomentarz = new QComboBox(gbKomentarz);
    cbKomentarz->setObjectName(QStringLiteral("cbKomentarz"));
    cbKomentarz->setEditable(true);
    (new QVBoxLayout(gbKomentarz))->addWidget(cbKomentarz);

    gbOpcjeDodatkowe = new QGroupBox(QStringLiteral("Opcje dodatkowe"), tresc);
    gbOpcjeDodatkowe->setObjectName(QStringLiteral("gbOpcjeDodatkowe"));
    gbOpcjeDodatkowe->setFixedHeight(60);

    // The order here is the on-screen order; DopasujWysokosc sums the heights of these children of
    // the scrolled content.
    for (QWidget* w : {pnlRodzajDruku, pnlFormatPapieru, static_cast<QWidget*>(gbMarginesy),
                       static_cast<QWidget*>(gbMarginesyOprawa), static_cast<QWidget*>(gbDataDruku),
                       static_cast<QWidget*>(gbSzarosci), static_cast<QWidget*>(gbKomentarz),
                       static_cast<QWidget*>(gbOpcjeDodatkowe)})
        kolumna->addWidget(w);
    kolumna->addStretch(1);
    // The additional-options group starts hidden and empty here; SetVisibleRamka(9, true) is what
    // shows it.
    gbOpcjeDodatkowe->setVisible(false);

    // Run last, once every control it touches exists.
    FormCreate();
}

TwzDruk::~TwzDruk()
{
    // Rows first, then the print list, then the composite report.
    UsunPanelyMarginesow();
    FRaporty.clear();
    // The composite report goes last because the pages moved into it were prepared from the copies
    // cleared just before.
    FPrepRaport.reset();
}

// Returns true when the action finishes; a report::ReportError is shown with KomunikatOK and
// turned into false, while any other exception passes on to the caller.
bool WykonajZKomunikatem(const std::function<void()>& dzialanie)
{
    try {
        dzialanie();
        return true;
    } catch (const report::ReportError& blad) {
        KomunikatOK(QString::fromUtf8(blad.what()), 3);
        return false;
    }
}

// Draws the button's off, on and disabled faces at the given size with the text on them, switches
// off auto-sizing so that size stays, and binds the action when one is given.
TVevavuButton* PrzyciskZNapisem(QWidget* rodzic, const QString& nazwa, const QString& napis, QAction* akcja,
                                int szerokosc, int wysokosc)
{
    auto* b = new TVevavuButton(rodzic);
    b->setObjectName(nazwa);
    b->SetAutoSize(false);
    const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(napis, szerokosc, wysokosc);
    b->SetPictureOff(twarze.wylaczony);
    b->SetPictureOn(twarze.wlaczony);
    b->SetPictureDisabled(twarze.nieaktywny);
    b->resize(szerokosc, wysokosc);
    if (akcja)
        b->SetAction(akcja);
    return b;
}

// Places a button in the bottom strip at y = 9, the row the duplex and close buttons also use.
TVevavuButton* TwzDruk::PrzyciskPaska(const QString& nazwa, const QString& napis, int lewo, QAction* akcja)
{
    TVevavuButton* b = PrzyciskZNapisem(pnlPrzyciski, nazwa, napis, akcja);
    b->move(lewo, 9);
    return b;
}

void TwzDruk::FormCreate()
{
    for (const RozmiarPapieru& r : RozmiaryPapieru)
        edtRozmiarPapieru->addItem(QString::fromUtf8(r.nazwa), edtRozmiarPapieru->count());
    // Row 1 is also the default WczytajUstawienia uses when nothing is stored.
    edtRozmiarPapieru->setCurrentIndex(1);
    // Duplex starts with the front side and the first order; actDuplexExecute and the saved
    // settings may change both.
    FDuplexStronaWierzch = true;
    FDuplexKolejnoscPierwsza = true;
    edtDataDruku->setDate(Services::clock().now().date());
    edtDataDruku->setEnabled(cbDataDruku->isChecked());
    rbOrientacjaPion->setChecked(true);
    PokazObrazekOrientacji();
    FWybraneStrony = true;
    FTykniecieBazaStaty = false;
    FTykniecieBazaStatyWszystkie = false;
    FAlternatywnaNazwaPdf.clear();
    // Descendants finish their own creation in their constructors, where
    // their overrides are in force.
    PoUtworzeniuOkna();
    UstawPrzyciskZamknij();
}

void TwzDruk::PokazObrazekOrientacji()
{
    // Exactly one icon is visible, matching the checked radio.
    imgOrientacjaPortret->setVisible(rbOrientacjaPion->isChecked());
    imgOrientacjaPejzaz->setVisible(!rbOrientacjaPion->isChecked());
}

void TwzDruk::RegulaRodzajuPapieru()
{
    // Full and economic quality can be chosen only on a blank sheet; on the original form those
    // rows are disabled and quality drops to values only, while the "Tylko dane" row stays enabled
    // either way.
    const bool czysta = rgRodzajPapieru->ItemIndex() == 1;
    rgJakoscDruku->Pozycja(0)->setEnabled(czysta);
    rgJakoscDruku->Pozycja(1)->setEnabled(czysta);
    if (!czysta)
        SetJakoscDruku(ptValues);
}

bool TwzDruk::OryginalnyDruk() const { return rgRodzajPapieru->ItemIndex() == 0; }

void TwzDruk::SetOryginalnyDruk(bool value)
{
    // The rule is applied directly here rather than left to the change signal.
    rgRodzajPapieru->SetItemIndex(value ? 0 : 1);
    RegulaRodzajuPapieru();
}

TVXTPrintType TwzDruk::JakoscDruku() const
{
    // Row 1 gives economic, row 2 values only, and anything else, including row 0 or no selection,
    // gives normal.
    switch (rgJakoscDruku->ItemIndex()) {
    case 1:
        return ptEconomic;
    case 2:
        return ptValues;
    default:
        return ptNormal;
    }
}

void TwzDruk::SetJakoscDruku(TVXTPrintType value) { rgJakoscDruku->SetItemIndex(static_cast<int>(value)); }

void TwzDruk::SetWspolnyMargines(bool value)
{
    // The rows are rebuilt at once: one common row numbered 0, or one row per layout page of each
    // report.
    FWspolnyMargines = value;
    TworzPanelyMarginesow();
}

void TwzDruk::SetDuplex(bool value)
{
    FDuplex = value;
    // Setting this only allows duplex; FormShow hides the button again when there is a single
    // report with a single layout page.
    actDuplex->setVisible(value);
    btnDuplex->setVisible(value);
}

// Duplex applies only when it is allowed, the button has not been hidden and it is checked;
// isHidden is used so the test also holds before the dialog is shown.
bool TwzDruk::DuplexStosuj() const { return FDuplex && !btnDuplex->isHidden() && btnDuplex->GetChecked(); }

// Indexes 0..9 follow the group order of SetVisibleRamka; anything outside reads as hidden.
bool TwzDruk::VisibleRamka(int AIndex) const { return AIndex >= 0 && AIndex < 10 && FWidoczne[AIndex]; }

void TwzDruk::SetVisibleRamka(int AIndex, bool AValue)
{
    // The index picks the group from this list; an index outside 0..9 changes nothing but still
    // recomputes the two panels and the height.
    QWidget* grupy[10] = {rgRodzajPapieru, rgJakoscDruku, gbRozmiarPapieru, gbOrientacjaPapieru, gbMarginesy,
                          gbMarginesyOprawa, gbDataDruku, gbSzarosci, gbKomentarz, gbOpcjeDodatkowe};
    if (AIndex >= 0 && AIndex < 10) {
        FWidoczne[AIndex] = AValue;
        grupy[AIndex]->setVisible(AValue);
    }
    // A panel holding two groups is hidden only when both its groups are hidden.
    pnlRodzajDruku->setVisible(FWidoczne[0] || FWidoczne[1]);
    pnlFormatPapieru->setVisible(FWidoczne[2] || FWidoczne[3]);
    DopasujWysokosc();
}

QWidget* TwzDruk::ZawartoscPrzewijana() const { return scrollZawartosc->widget(); }

void TwzDruk::DopasujWysokosc()
{
    // Adds the height of every visible child plus 4 px of spacing, then the strip, caps it at 608
    // and resizes the window around it. Example: visible children of 100, 84 and 52 px with a 41
    // px strip give 104 + 88 + 56 + 41 = 289. The layout object among the children is skipped by
    // the cast.
    int suma = 0;
    for (QObject* o : ZawartoscPrzewijana()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isHidden())
            suma += w->height() + 4;
    }
    suma += pnlPrzyciski->height();
    const int wysokosc = std::min(suma, 608);
    scrollZawartosc->setFixedHeight(wysokosc);
    resize(width(), wysokosc + pnlPrzyciski->height() + panTop->height() + 2);
}

// ------------------------------------------------------------ print list

QString OpisRaportu(const TVXTReport& raport)
{
    // Takes the description lines joined with newlines; failing that, the text the engine kept as
    // the layout attribute "ReportOptions.Description.Text"; failing both, an empty string. The
    // const_cast is needed because ReportOptions() is reached through a non-const accessor.
    const QStringList& opis = const_cast<TVXTReport&>(raport).ReportOptions().Description;
    if (!opis.isEmpty())
        return opis.join(QLatin1Char('\n'));
    for (const auto& atrybut : raport.Report().unknownAttributes()) {
        if (atrybut.first == QLatin1String("ReportOptions.Description.Text"))
            return atrybut.second;
    }
    return QString();
}

void TwzDruk::DodajKopie(std::unique_ptr<TVXTReport> kopia)
{
    // Snapshots each layout page's margins, paper and orientation as the copy arrived.
    // PrzygotujWydruk restores them before every preparation, so repeated previews do not keep
    // adding the binding margin or reorienting pages. FUklad[i] belongs to FRaporty[i], one entry
    // per layout page.
    std::vector<Marginesy> uklad;
    for (const report::ReportPage* s : stronyUkladu(*kopia))
        uklad.push_back({s->leftMargin, s->topMargin, s->rightMargin, s->bottomMargin, s->paperWidth, s->paperHeight,
                         s->paperSize, s->orientation});
    FUklad.push_back(std::move(uklad));
    FRaporty.push_back(std::move(kopia));
}

void TwzDruk::DodajRaport(const TVXTReport& ARaport)
{
    // Builds the copy from the caller's layout text and copies the identifying fields one by one.
    auto kopia = std::make_unique<TVXTReport>();
    // The copy travels through the layout text, values included, so
    // preparing it (margins, print type, reloads) never touches the
    // caller's report.
    kopia->SetScript(QString::fromUtf8(ARaport.Report().toXml()));
    // Splitting an empty description gives one empty line, so the list is cleared when there is no
    // description.
    kopia->ReportOptions().Description = OpisRaportu(ARaport).split(QLatin1Char('\n'));
    if (OpisRaportu(ARaport).isEmpty())
        kopia->ReportOptions().Description.clear();
    // The report name is the whole description, trimmed, including any further lines.
    kopia->ReportName = OpisRaportu(ARaport).trimmed();
    kopia->Name = ARaport.Name;
    kopia->Tag = ARaport.Tag;
    kopia->TypeTag = ARaport.TypeTag;
    kopia->ReportNumber = ARaport.ReportNumber;
    kopia->ScriptFile = ARaport.ScriptFile;
    kopia->OnPrint = ARaport.OnPrint;
    kopia->AutoSaveData = false;
    // All four version parts are copied.
    for (int i = 0; i < 4; ++i)
        kopia->ReportOptions().SetVersionPart(i, const_cast<TVXTReport&>(ARaport).ReportOptions().VersionPart(i));
    DodajKopie(std::move(kopia));
}

// Makes a print copy of a bare engine report: description and version parts are read from its
// layout attributes, where the last matching attribute wins, and the name is the description
// passed through OczyscNazweRaportu.
void TwzDruk::DodajRaportEdeklaracjia(const report::Report& ARaport)
{
    auto kopia = std::make_unique<TVXTReport>();
    kopia->SetScript(QString::fromUtf8(ARaport.toXml()));
    // The report pack keeps the description and the version parts among the
    // report's options, which the engine carries as layout attributes.
    static const char* const kCzesci[4] = {"ReportOptions.VersionMajor", "ReportOptions.VersionMinor",
                                           "ReportOptions.VersionRelease", "ReportOptions.VersionBuild"};
    QString opis;
    for (const auto& atrybut : ARaport.unknownAttributes()) {
        if (atrybut.first == QLatin1String("ReportOptions.Description.Text"))
            opis = atrybut.second;
        for (int i = 0; i < 4; ++i) {
            if (atrybut.first == QLatin1String(kCzesci[i]))
                kopia->ReportOptions().SetVersionPart(i, atrybut.second);
        }
    }
    if (!opis.isEmpty())
        kopia->ReportOptions().Description = opis.split(QLatin1Char('\n'));
    kopia->ReportName = OczyscNazweRaportu(opis.trimmed());
    kopia->AutoSaveData = false;
    DodajKopie(std::move(kopia));
}

void TwzDruk::WyczyscRaporty()
{
    // Both lists are cleared together so FUklad stays index-aligned with FRaporty; margin rows
    // still tagged with old indexes are skipped by ZapiszMarginesy.
    FRaporty.clear();
    FUklad.clear();
}

// ------------------------------------------------------------ margins

void TwzDruk::UsunPanelyMarginesow()
{
    // Deleting a row widget also removes it from the rows' layout.
    for (TDrukPanelStrona* w : FListaMarginesow)
        delete w;
    FListaMarginesow.clear();
}

namespace {
// The settings name of a report: the first description line, trimmed, with only its first space
// turned into an underscore, so "VAT 7 K" becomes "VAT_7 K"; an empty description gives keys such
// as marginLeft__1.
QString nazwaMarginesow(const TVXTReport& r)
{
    const QString opis = OpisRaportu(r);
    const QStringList linie = opis.split(QLatin1Char('\n'));
    QString n = opis.isEmpty() ? QString() : linie.first().trimmed();
    const int spacja = n.indexOf(QLatin1Char(' '));
    if (spacja >= 0)
        n[spacja] = QLatin1Char('_');
    return n;
}
} // namespace

void TwzDruk::TworzPanelyMarginesow()
{
    // Common mode makes a single row 0 read from the "_global" keys. Otherwise each report gets a
    // header row (only when there are several) and one row per layout page, tagged with the report
    // index and read from marginLeft_<name>_<page> and marginTop_<name>_<page>. Example: reports
    // of 2 and 1 pages give header, 1, 2, header, 1.
    UsunPanelyMarginesow();
    QWidget* rodzic = scrollMarginesy->widget();
    auto dodaj = [&](TDrukPanelStrona* w) {
        FWierszeMarginesow->insertWidget(FWierszeMarginesow->count() - 1, w);
        FListaMarginesow.push_back(w);
    };
    if (FWspolnyMargines) {
        auto* w = new TDrukPanelStrona(rodzic, 0, QString());
        w->SetLewo(naLiczbe(OdczytajUstawienie(QStringLiteral("marginLeft_global"), QStringLiteral("10")), 10));
        w->SetGora(naLiczbe(OdczytajUstawienie(QStringLiteral("marginTop_global"), QStringLiteral("10")), 10));
        dodaj(w);
    } else {
        for (size_t i = 0; i < FRaporty.size(); ++i) {
            const TVXTReport& r = *FRaporty[i];
            const QString n = nazwaMarginesow(r);
            if (FRaporty.size() > 1) {
                // The header shows the first description line as it stands, without the underscore
                // change.
                auto* naglowek = new TDrukPanelStrona(rodzic, -1, OpisRaportu(r).split(QLatin1Char('\n')).first());
                naglowek->Tag = static_cast<int>(i);
                dodaj(naglowek);
            }
            const int stron = static_cast<int>(stronyUkladu(r).size());
            for (int j = 1; j <= stron; ++j) {
                auto* w = new TDrukPanelStrona(rodzic, j, QString());
                w->Tag = static_cast<int>(i);
                const QString sufiks = n + QLatin1Char('_') + QString::number(j);
                w->SetLewo(naLiczbe(OdczytajUstawienie(QStringLiteral("marginLeft_") + sufiks, QStringLiteral("10")), 10));
                w->SetGora(naLiczbe(OdczytajUstawienie(QStringLiteral("marginTop_") + sufiks, QStringLiteral("10")), 10));
                dodaj(w);
            }
        }
    }
    // The group grows for up to four rows and scrolls beyond that: five rows still give 24 + 28 *
    // 4 = 136 px.
    const int wierszy = std::min<int>(4, static_cast<int>(FListaMarginesow.size()));
    gbMarginesy->setFixedHeight(24 + 28 * wierszy);
}

void TwzDruk::ZapiszMarginesy()
{
    // In common mode only row 0 is stored; otherwise header rows (-1) and row 0 are skipped, as
    // are rows whose tag no longer points into FRaporty.
    if (FWspolnyMargines) {
        for (TDrukPanelStrona* w : FListaMarginesow) {
            if (w->Numer() == 0) {
                ZapiszUstawienie(QStringLiteral("marginLeft_global"), QString::number(w->Lewo()));
                ZapiszUstawienie(QStringLiteral("marginTop_global"), QString::number(w->Gora()));
            }
        }
        return;
    }
    for (TDrukPanelStrona* w : FListaMarginesow) {
        if (w->Numer() < 1 || w->Tag >= static_cast<int>(FRaporty.size()))
            continue;
        const QString sufiks = nazwaMarginesow(*FRaporty[w->Tag]) + QLatin1Char('_') + QString::number(w->Numer());
        ZapiszUstawienie(QStringLiteral("marginLeft_") + sufiks, QString::number(w->Lewo()));
        ZapiszUstawienie(QStringLiteral("marginTop_") + sufiks, QString::number(w->Gora()));
    }
}

// ------------------------------------------------------------ preparation

void TwzDruk::DodajPustaStrone(const report::ReportPage& wzor)
{
    // Builds a one-page empty report with the paper of the given page, prepares it with the
    // current print type and appends the result to the composite, so the next report begins on a
    // fresh sheet in manual duplex.
    report::Report pusty;
    auto* strona = pusty.add(std::make_unique<report::ReportPage>());
    strona->setName(QStringLiteral("Page1"));
    strona->paperWidth = wzor.paperWidth;
    strona->paperHeight = wzor.paperHeight;
    strona->paperSize = wzor.paperSize;
    strona->orientation = wzor.orientation;
    pusty.prepare(VXTCurrentPrintType);
    auto& cel = FPrepRaport->prepared().pages;
    if (pusty.prepared().pages.empty()) {
        // A layout page without bands may prepare to nothing; the blank
        // sheet is still owed.
        cel.push_back(std::unique_ptr<report::ReportPage>(static_cast<report::ReportPage*>(strona->clone().release())));
        return;
    }
    for (auto& s : pusty.prepared().pages)
        cel.push_back(std::move(s));
}

void TwzDruk::PrzygotujWydruk(bool ADoDruku)
{
    report::PreparedReport& cel = FPrepRaport->prepared();
    // Starts from an empty composite each time, so preview, print and export never see pages from
    // an earlier run.
    cel.clear();
    for (size_t i = 0; i < FRaporty.size(); ++i) {
        TVXTReport& r = *FRaporty[i];
        // Data is loaded and OnPrint run before the layout is adjusted, for every copy on every
        // preparation.
        r.LoadData();
        r.DoOnPrint();
        const std::vector<report::ReportPage*> strony = stronyUkladu(r);
        int j = 0;
        for (report::ReportPage* strona : strony) {
            ++j;
            // Geometry is reset from the snapshot first, so every choice below is applied to the
            // report's own layout and not to the result of an earlier run.
            const Marginesy& m = FUklad[i][j - 1];
            strona->leftMargin = m.lewy;
            strona->topMargin = m.gorny;
            strona->rightMargin = m.prawy;
            strona->bottomMargin = m.dolny;
            strona->paperWidth = m.szerokosc;
            strona->paperHeight = m.wysokosc;
            strona->paperSize = m.kodPapieru;
            strona->orientation = m.orientacja;
            if (FWidoczne[2]) {
                // Only the first two paper rows are used: any other index, including -1, is
                // clamped to 0 or 1.
                const int wiersz = std::clamp(edtRozmiarPapieru->currentIndex(), 0, 1);
                const RozmiarPapieru& p = RozmiaryPapieru[static_cast<size_t>(wiersz)];
                strona->paperSize = p.kod;
                strona->paperWidth = p.szerokosc;
                strona->paperHeight = p.wysokosc;
                // The new size keeps the page's orientation: a landscape page given 210 x 297
                // becomes 297 x 210.
                ustawOrientacje(*strona, strona->orientation == report::ReportPage::Orientation::Landscape);
            }
            // The orientation radios override the layout only when their group is shown.
            if (FWidoczne[3])
                ustawOrientacje(*strona, !rbOrientacjaPion->isChecked());
            // A page with this name is always landscape; it comes after the radios so it wins over
            // them.
            if (strona->name() == QLatin1String("Page2PIT28"))
                ustawOrientacje(*strona, true);
            // The matching row is the common row 0, or the row with this page number and this
            // report's tag; only left and top come from it, right and bottom stay as in the
            // snapshot.
            if (FWidoczne[4]) {
                for (const TDrukPanelStrona* w : FListaMarginesow) {
                    const bool pasuje = FWspolnyMargines ? w->Numer() == 0
                                                         : (w->Numer() == j && w->Tag == static_cast<int>(i));
                    if (pasuje) {
                        strona->leftMargin = w->Lewo();
                        strona->topMargin = w->Gora();
                        break;
                    }
                }
            }
            if (FWidoczne[5]) {
                // The binding margin is added on top of the row's margin: with a left row margin
                // of 15 and binding 10, page 1 gets 25 on the left and page 2, under duplex, 10
                // more on the right. Page numbers restart for each report.
                strona->topMargin += edtMarginOprawaGora->value();
                // On the back of a sheet the binding edge is on the right.
                if (DuplexStosuj() && j % 2 == 0)
                    strona->rightMargin += edtMarginOprawaLewo->value();
                else
                    strona->leftMargin += edtMarginOprawaLewo->value();
            }
        }
        // The print type is applied to the layout's cells, then the two hooks may adjust the
        // layout for it.
        r.SetCellsPrintType(JakoscDruku());
        PoTypieWydruku(r);
        PoTypieWydruku2(r);
        // Drawing during preparation uses this program-wide value; Drukuj's DrawingStateScope and
        // the preview's KoniecPodgladu put it back afterwards.
        VXTCurrentPrintType = JakoscDruku();
        // The print type is already applied to the layout's objects above,
        // with the hooks' exceptions (a form name printed even with values
        // only); preparing with the plain type keeps those exceptions.
        r.Report().prepare(ptNormal);
        // Outline entries are copied and moved by the pages already in the composite: if the first
        // report gave 3 pages, an entry of the second at page p points to p + 3, and so do all its
        // children.
        const int przesuniecie = cel.pageCount();
        for (report::OutlineItem pozycja : r.Report().prepared().outline) {
            // A std::function is used so the lambda can call itself for the nested entries.
            std::function<void(report::OutlineItem&)> przesun = [&](report::OutlineItem& o) {
                o.page += przesuniecie;
                for (auto& d : o.children)
                    przesun(d);
            };
            przesun(pozycja);
            cel.outline.push_back(std::move(pozycja));
        }
        for (auto& s : r.Report().prepared().pages)
            cel.pages.push_back(std::move(s));
        // The copy's prepared result is emptied once its pages have been moved out.
        r.Report().prepared().clear();
        // Here j is the number of layout pages of this report; when it is odd and duplex printing
        // applies, a blank page is added so the next report starts on a front side. Preview and
        // PDF export never get it.
        if (ADoDruku && DuplexStosuj() && j % 2 == 1 && !strony.empty())
            DodajPustaStrone(*strony.back());
    }
    // A single report lends its name to the job; several are named as a set.
    FPrepRaport->setName(FRaporty.size() == 1 ? FRaporty.front()->ReportName : QStringLiteral("Zestaw deklaracji"));
}

// ------------------------------------------------------------ print

void TwzDruk::Drukuj()
{
    // The page range is offered only for one report printed without duplex; cancelling the system
    // dialog returns with the window still open and nothing counted.
    PrzedPrzygotowaniem();
    // The drawing values are the print's own while it runs; the forms on
    // screen draw with theirs again afterwards.
    const DrawingStateScope stan(VXTInPreview, VXTCurrentPrintType);
    PrzygotujWydruk(true);
    const report::PreparedReport& strony = FPrepRaport->prepared();
    const int liczba = strony.pageCount();
    const bool zakres = FWybraneStrony && FRaporty.size() == 1 && !DuplexStosuj();
    OpcjeDialoguDruku opcje = OpcjeDlaStron(liczba, zakres);
    DrukarkaDruku& drukarka = DrukarkaSystemowa();
    if (!drukarka.PokazDialogDruku(opcje, this))
        return;
    ZadanieDruku zadanie;
    zadanie.nazwa = FPrepRaport->name();
    zadanie.kopie = opcje.kopie;
    zadanie.sortuj = opcje.sortuj;
    // The printer is asked to duplex only when duplex applies and the printer option was chosen in
    // the duplex dialog.
    zadanie.dwustronnieWDrukarce = DuplexStosuj() && FDuplexZDrukarki;
    // Simplex and printer duplex need one job; manual duplex prints the first pass, waits for the
    // sheets to be put back and prints the second, and declining that question leaves the dialog
    // open.
    if (!DuplexStosuj() || FDuplexZDrukarki) {
        const QString lista = zakres ? ListaWybranychStron(opcje.odStrony, opcje.doStrony, liczba) : QString();
        zadanie.strony = StronyZListy(lista, liczba);
        drukarka.Drukuj(strony, zadanie);
        done(mrOk);
    } else {
        // The two passes are computed from the page count and the side and order chosen in the
        // duplex dialog.
        const PrzebiegiDwustronne przebiegi =
            PrzebiegiDrukuDwustronnego(liczba, FDuplexStronaWierzch, FDuplexKolejnoscPierwsza);
        zadanie.strony = przebiegi.pierwszy;
        drukarka.Drukuj(strony, zadanie);
        if (PytanieDwaPrzyciski(QStringLiteral("Po wydrukowaniu włóż z powrotem kartki do podajnika i przyciśnij OK."),
                                QStringLiteral("OK"), QStringLiteral("Anuluj drukowanie"))) {
            zadanie.strony = przebiegi.drugi;
            drukarka.Drukuj(strony, zadanie);
            done(mrOk);
        }
    }
    // The statistics tick happens whenever the print dialog was accepted, even if the second
    // manual pass was declined.
    if (FTykniecieBazaStaty)
        Tyknij(stzWydruk, FTykniecieBazaStatyWszystkie);
}

// The preview window is made with this dialog as its parent.
std::unique_ptr<TfrmDrukPodglad> TwzDruk::UtworzPodglad() { return std::make_unique<TfrmDrukPodglad>(this); }

void TwzDruk::Podglad()
{
    PrzedPrzygotowaniem();
    // The guard is declared before the preview, so the preview is destroyed first and the drawing
    // values are reset after it is gone.
    const KoniecPodgladu koniec;
    PrzygotujWydruk(false);
    std::unique_ptr<TfrmDrukPodglad> podglad = UtworzPodglad();
    podglad->SetTykniecieBazaStatyWszystkie(FTykniecieBazaStatyWszystkie);
    podglad->SetAlternatywnaNazwaPdf(FAlternatywnaNazwaPdf);
    podglad->UstawRaport(FPrepRaport.get());
    // The preview flag is set only after preparing, so preparation runs without it.
    VXTInPreview = true;
    podglad->Pokaz();
}

void TwzDruk::DrukEksportDoPDFa(const QString& nazwa, bool AAskForFileName, bool AOpen)
{
    // The same path as Podglad, but the preview window only exports; the alternative PDF name is
    // not passed to it, the name comes from the argument.
    PrzedPrzygotowaniem();
    const KoniecPodgladu koniec;
    PrzygotujWydruk(false);
    std::unique_ptr<TfrmDrukPodglad> podglad = UtworzPodglad();
    podglad->SetTykniecieBazaStatyWszystkie(FTykniecieBazaStatyWszystkie);
    podglad->UstawRaport(FPrepRaport.get());
    VXTInPreview = true;
    podglad->PodgladEksportDoPDFa(nazwa, AAskForFileName, AOpen);
}

void TwzDruk::actDuplexExecute()
{
    // The duplex dialog opens with the current state and its answers are taken over only when it
    // closes with result 1; otherwise everything stays as it was.
    TfrmDrukDuplex okno;
    okno.cbZDrukarki->setChecked(FDuplexZDrukarki);
    okno.cbDuplexStosuj->setChecked(btnDuplex->GetChecked());
    okno.rgDuplexStronaZadruku->SetItemIndex(FDuplexStronaWierzch ? 0 : 1);
    okno.rgDuplexKolejnosc->SetItemIndex(FDuplexKolejnoscPierwsza ? 0 : 1);
    okno.Pokaz();
    if (okno.modalWynik == 1) {
        FDuplexZDrukarki = okno.cbZDrukarki->isChecked();
        btnDuplex->SetChecked(okno.cbDuplexStosuj->isChecked());
        FDuplexStronaWierzch = okno.rgDuplexStronaZadruku->ItemIndex() == 0;
        FDuplexKolejnoscPierwsza = okno.rgDuplexKolejnosc->ItemIndex() == 0;
    }
}

// ------------------------------------------------------------ show and close

int TwzDruk::Pokaz()
{
    // A BladDruku from FormShow is shown as a message and the dialog is not opened; settings are
    // saved after the modal run whatever its result.
    try {
        FormShow();
    } catch (const BladDruku& blad) {
        KomunikatOK(QString::fromUtf8(blad.what()), 3);
        return mrCancel;
    }
    const int wynik = ShowModal();
    FormClose();
    return wynik;
}

void TwzDruk::FormShow()
{
    // Reports must be added before showing; with none the dialog refuses to open.
    if (FRaporty.empty())
        throw BladDruku("Nie przekazano raportu do druku.");
    // Duplex is hidden for one report that has a single layout page.
    const bool jednaStrona = FRaporty.size() == 1 && stronyUkladu(*FRaporty.front()).size() == 1;
    btnDuplex->setVisible(FDuplex && !jednaStrona);
    if (FWidoczne[4])
        TworzPanelyMarginesow();
    DopasujWysokosc();
    // Settings are loaded last, so they override the defaults set in FormCreate.
    WczytajUstawienia();
}

void TwzDruk::FormClose() { ZapiszUstawienia(); }

void TwzDruk::WczytajUstawienia()
{
    auto odczyt = [this](QWidget* c, const char* domyslnie) {
        return OdczytajUstawienie(KluczKontrolki(c), QString::fromLatin1(domyslnie));
    };
    // The rule runs before the saved quality is restored, so the quality row ends as stored while
    // the rows' enabled state follows the restored paper kind.
    rgRodzajPapieru->SetItemIndex(naLiczbe(odczyt(rgRodzajPapieru, "1"), 1));
    RegulaRodzajuPapieru();
    rgJakoscDruku->SetItemIndex(naLiczbe(odczyt(rgJakoscDruku, "1"), 1));
    edtRozmiarPapieru->setCurrentIndex(naLiczbe(odczyt(edtRozmiarPapieru, "1"), 1));
    // Each radio is checked only when its setting is "1"; if neither is, the current choice stays,
    // and with the defaults "1" and "0" portrait wins.
    if (odczyt(rbOrientacjaPion, "1") == QLatin1String("1"))
        rbOrientacjaPion->setChecked(true);
    if (odczyt(rbOrientacjaPoziom, "0") == QLatin1String("1"))
        rbOrientacjaPoziom->setChecked(true);
    edtMarginOprawaLewo->setValue(naLiczbe(odczyt(edtMarginOprawaLewo, "0"), 0));
    edtMarginOprawaGora->setValue(naLiczbe(odczyt(edtMarginOprawaGora, "0"), 0));
    btnDuplex->SetChecked(odczyt(btnDuplex, "0") == QLatin1String("1"));
    // Read under the duplex dialog's own key, shared with that dialog.
    FDuplexZDrukarki = OdczytajUstawienie(QStringLiteral("frmDrukDuplex_cbZDrukarki"), QStringLiteral("0"))
        == QLatin1String("1");
    // An empty setting means no date: the box is unticked and the edit set to day zero. Otherwise
    // the days are added to day zero, so "3" gives 1900-01-02.
    const QString data = odczyt(edtDataDruku, "");
    cbDataDruku->setChecked(!data.isEmpty());
    edtDataDruku->setDate(data.isEmpty() ? kDzienZero : kDzienZero.addDays(naLiczbe(data, 0)));
    edtDataDruku->setEnabled(cbDataDruku->isChecked());
    cbSzarosci->setChecked(odczyt(cbSzarosci, "0") == QLatin1String("1"));
    const QString komentarze = odczyt(cbKomentarz, "");
    cbKomentarz->clear();
    // Comments are stored joined with CR LF and split here at LF with the CR dropped; the selected
    // row is kept under a separate "_Index" key, where an empty value gives 0.
    if (!komentarze.isEmpty()) {
        for (QString linia : komentarze.split(QLatin1Char('\n'))) {
            if (linia.endsWith(QLatin1Char('\r')))
                linia.chop(1);
            cbKomentarz->addItem(linia);
        }
        cbKomentarz->setCurrentIndex(
            naLiczbe(OdczytajUstawienie(KluczKontrolki(cbKomentarz) + QStringLiteral("_Index"), QStringLiteral("0")), 0));
    }
}

void TwzDruk::ZapiszUstawienia()
{
    auto zapis = [this](QWidget* c, const QString& wartosc) { ZapiszUstawienie(KluczKontrolki(c), wartosc); };
    zapis(rgRodzajPapieru, QString::number(rgRodzajPapieru->ItemIndex()));
    zapis(rgJakoscDruku, QString::number(rgJakoscDruku->ItemIndex()));
    zapis(edtRozmiarPapieru, QString::number(edtRozmiarPapieru->currentIndex()));
    zapis(rbOrientacjaPion, tak(rbOrientacjaPion->isChecked()));
    zapis(rbOrientacjaPoziom, tak(rbOrientacjaPoziom->isChecked()));
    zapis(edtMarginOprawaLewo, QString::number(edtMarginOprawaLewo->value()));
    zapis(edtMarginOprawaGora, QString::number(edtMarginOprawaGora->value()));
    zapis(btnDuplex, tak(btnDuplex->GetChecked()));
    // The date is stored as its day count from day zero, or empty when the box is unticked.
    zapis(edtDataDruku, cbDataDruku->isChecked() ? QString::number(kDzienZero.daysTo(edtDataDruku->date())) : QString());
    zapis(cbSzarosci, tak(cbSzarosci->isChecked()));
    // The typed comment, trimmed, is added when new; the list is then sorted and saved with CR LF.
    // Example: items "b" and "c" with "a" typed give "a", "b", "c" and index 0. The index is left
    // empty when nothing is typed.
    QStringList lista;
    for (int i = 0; i < cbKomentarz->count(); ++i)
        lista << cbKomentarz->itemText(i);
    const QString tekst = cbKomentarz->currentText().trimmed();
    if (!tekst.isEmpty() && !lista.contains(tekst))
        lista << tekst;
    lista.sort();
    zapis(cbKomentarz, lista.join(QStringLiteral("\r\n")));
    ZapiszUstawienie(KluczKontrolki(cbKomentarz) + QStringLiteral("_Index"),
                     tekst.isEmpty() ? QString() : QString::number(lista.indexOf(tekst)));
}

} // namespace davevo
