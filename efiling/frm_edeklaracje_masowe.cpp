/*
 * Builds the bulk e-filing window over the e-declaration table and routes its commands to
 * TEdekMasowe, which does the work row by row on the ticked rows. The window itself handles the
 * layout, the drawn tick column, title-click sorting, the filter, the console and progress bar,
 * and the signing settings it hands to each batch through Ustawienia. Long commands run through
 * Partia, which disables the command buttons while one runs. The table's afterScroll hook is
 * replaced while the window lives, so the details panel follows the current row; the destructor
 * puts the previous hook back.
 */
#include "efiling/frm_edeklaracje_masowe.h"

#include "data/baza_danych.h"
#include "data/container_ini_saver.h"
#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "efiling/edek_masowe_druk.h"
#include "efiling/edek_raporty.h"
#include "efiling/frm_xml_show.h"
#include "forms/look.h"
#include "forms/vevavu_dbgrid.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"
#include "platform/sign/signer.h"
#include "platform/xml/document.h"
#include "shell/printing/wz_druk.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace davevo {

// The gateway every send and receipt command of the window fetches when it runs; replacing this
// function changes it for all windows.
std::function<KanalBramki()> TfrmEdeklaracjeMasowe::Bramka = [] { return BramkaZUstawien(); };

namespace {

// The tick field, shared by the column list, the cell drawing and the click handler.
const QString Zazn = QStringLiteral("CZY_ZAZNACZONO");

// The grid's columns: field, title, width, centred.
struct KolumnaSiatki {
    const char* pole;
    QString tytul;
    int szerokosc;
    bool srodek;
};
const std::vector<KolumnaSiatki>& Kolumny()
{
    // This order is the grid's column order; OdswiezTytuly and the title click look titles up here
    // by column index.
    static const std::vector<KolumnaSiatki> k = {
        {"CZY_ZAZNACZONO", QStringLiteral("Zazn."), 38, true},
        {"IMIE_NAZW_PESEL_NIP", QStringLiteral("Nazwisko, Imię, PESEL / NIP"), 312, false},
        {"DEKL_GL", QStringLiteral("Deklaracja"), 96, false},
        {"KWOTA_AUT", QStringLiteral("Kwota aut."), 76, false},
        {"DATA", QStringLiteral("Data utworzenia"), 123, true},
        {"DATA_WYS", QStringLiteral("Data wysyłki"), 108, true},
        {"UPO_JEST", QStringLiteral("UPO"), 45, true},
    };
    return k;
}

// The sort of a title click: ascending first, then descending.
struct SortKolumny {
    const char* pole;
    QString rosnaco;
    QString malejaco;
};
const std::vector<SortKolumny>& Sortowania()
{
    // Columns not listed here (the tick and UPO columns) do not sort. The name column sorts by
    // surname, then first name.
    static const std::vector<SortKolumny> s = {
        {"IMIE_NAZW_PESEL_NIP", QStringLiteral("NAZWISKO ASC, IMIE1 ASC"), QStringLiteral("NAZWISKO DESC, IMIE1 DESC")},
        {"DEKL_GL", QStringLiteral("DEKL_GL ASC"), QStringLiteral("DEKL_GL DESC")},
        {"KWOTA_AUT", QStringLiteral("KWOTA_AUT ASC"), QStringLiteral("KWOTA_AUT DESC")},
        {"DATA", QStringLiteral("DATA ASC"), QStringLiteral("DATA DESC")},
        {"DATA_WYS", QStringLiteral("DATA_WYS ASC"), QStringLiteral("DATA_WYS DESC")},
    };
    return s;
}

// The faces of a button with its caption drawn on them.
void UstawNapis(TVevavuButton* b, const QString& napis)
{
    // The faces are drawn at the button's current size, so its size must already be set.
    const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(napis, b->width(), b->height());
    b->SetPictureOff(twarze.wylaczony);
    b->SetPictureOn(twarze.wlaczony);
    b->SetPictureDisabled(twarze.nieaktywny);
}

TVevavuButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis, int szerokosc, int wysokosc = 23)
{
    TVevavuButton* b = PrzyciskZNapisem(rodzic, nazwa, napis, szerokosc);
    b->setFixedSize(szerokosc, wysokosc);
    // Only buttons whose height differs from 23 get their faces redrawn here at the fixed size.
    if (wysokosc != 23)
        UstawNapis(b, napis);
    return b;
}

QGroupBox* grupa(QWidget* rodzic, const char* nazwa, const QString& tytul)
{
    auto* g = new QGroupBox(tytul, rodzic);
    g->setObjectName(QString::fromLatin1(nazwa));
    return g;
}

QLabel* etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    if (nazwa)
        l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

} // namespace

TfrmEdeklaracjeMasowe::TfrmEdeklaracjeMasowe(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmEdeklaracjeMasowe"));
    const QString tytul = QStringLiteral("Lista utworzonych e-Deklaracji");
    setWindowTitle(tytul);
    labTytulOkna->setText(tytul);
    labTytulOkna->adjustSize();
    resize(1320, 820);

    // Row 0 holds the list and the right-hand column; row 1 holds the bottom groups across both
    // columns.
    auto* tresc = new QGridLayout(pnlZawartosc);
    tresc->setContentsMargins(8, 6, 8, 6);
    tresc->setSpacing(6);

    // The list with its filter bar and console.
    gbFormularze = grupa(pnlZawartosc, "gbFormularze", QStringLiteral("Formularze główne"));
    auto* lista = new QVBoxLayout(gbFormularze);
    pnlFiltr = new QWidget(gbFormularze);
    pnlFiltr->setObjectName(QStringLiteral("pnlFiltr"));
    auto* filtr = new QHBoxLayout(pnlFiltr);
    filtr->setContentsMargins(0, 0, 0, 0);
    cbFiltr = new QCheckBox(QStringLiteral("Filtr:"), pnlFiltr);
    cbFiltr->setObjectName(QStringLiteral("cbFiltr"));
    edtFiltr = new QLineEdit(pnlFiltr);
    edtFiltr->setObjectName(QStringLiteral("edtFiltr"));
    filtr->addWidget(cbFiltr);
    filtr->addWidget(edtFiltr, 1);
    filtr->addWidget(etykieta(pnlFiltr, nullptr, QStringLiteral("(imię, nazwisko, data utw.)")));
    lista->addWidget(pnlFiltr);
    gridEDeklaracje = new TVevavuDBGrid(gbFormularze);
    gridEDeklaracje->setObjectName(QStringLiteral("gridEDeklaracje"));
    gridEDeklaracje->SetOptions(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    gridEDeklaracje->ReadOnly = true;
    gridEDeklaracje->RowShadow = false;
    for (const KolumnaSiatki& k : Kolumny()) {
        TVevavuColumn* c = gridEDeklaracje->AddColumn(QString::fromLatin1(k.pole), k.tytul, k.szerokosc);
        c->AllowSort = false; // the window sorts by its own rules
        if (k.srodek) {
            c->Alignment = Qt::AlignHCenter;
            // The tick column centres its cells but keeps its title alignment.
            if (QLatin1String(k.pole) != QLatin1String("CZY_ZAZNACZONO"))
                c->TitleAlignment = Qt::AlignHCenter;
        }
    }
    lista->addWidget(gridEDeklaracje, 1);
    panKonsola = new QWidget(gbFormularze);
    panKonsola->setObjectName(QStringLiteral("panKonsola"));
    auto* konsolaUklad = new QVBoxLayout(panKonsola);
    konsolaUklad->setContentsMargins(0, 0, 0, 0);
    richKonsola = new TRichKonsola(panKonsola);
    konsolaUklad->addWidget(richKonsola);
    // The console starts collapsed at height 0; SetKonsolaZwinietaRozwinieta switches it between
    // 80 and 0.
    panKonsola->setFixedHeight(0);
    lista->addWidget(panKonsola);
    // The toggle is in no layout. UlozPrzyciskKonsoli places it by hand over the boundary between
    // the grid and the console.
    bKonsolaRozwin = przycisk(gbFormularze, "bKonsolaRozwin", QStringLiteral("ROZWIŃ"), 90, 20);
    tresc->addWidget(gbFormularze, 0, 0);

    // Ticking and deleting.
    auto* prawa = new QVBoxLayout;
    gbDokumentyZaznaczone = grupa(pnlZawartosc, "gbDokumentyZaznaczone", QStringLiteral("Zaznaczanie, usuwanie"));
    auto* zaznaczanie = new QVBoxLayout(gbDokumentyZaznaczone);
    const std::pair<const char*, QString> napisy[] = {
        {"SCButton2", QStringLiteral("WSZYSTKIE")},          {"SCButton3", QStringLiteral("ŻADNA")},
        {"SCButton4", QStringLiteral("NIEWYSŁANE")},         {"SCButton6", QStringLiteral("WYSŁANE - BEZ UPO")},
        {"SCButton7", QStringLiteral("WYSŁANE - UPO")},      {"SCButton5", QStringLiteral("WYSŁANE - BŁĄD")},
        {"SCButton8", QStringLiteral("WYSŁANE - CZEKA")},
    };
    // Paired by index with the captions above; the loop below relies on both arrays holding seven
    // entries in the same order.
    const RegulaZaznaczania reguly[] = {RegulaZaznaczania::Wszystkie, RegulaZaznaczania::Zadna,
                                        RegulaZaznaczania::Niewyslane, RegulaZaznaczania::BezUpo,
                                        RegulaZaznaczania::ZUpo,       RegulaZaznaczania::Blad,
                                        RegulaZaznaczania::Czeka};
    for (int i = 0; i < 7; ++i) {
        TVevavuButton* b = przycisk(gbDokumentyZaznaczone, napisy[i].first, napisy[i].second, 170);
        zaznaczanie->addWidget(b);
        przyciskiZaznaczania.push_back(b);
        // Each button captures its own rule by value.
        connect(b, &TVevavuButton::OnClick, this, [this, r = reguly[i]] { Zaznacz(r); });
    }
    prawa->addWidget(gbDokumentyZaznaczone);
    bUsunEdeklaracje = przycisk(pnlZawartosc, "bUsunEdeklaracje", QStringLiteral("USUŃ WYBRANE"), 194);
    prawa->addWidget(bUsunEdeklaracje);
    tresc->addLayout(prawa, 0, 1);
    auto* dol = new QHBoxLayout;
    tresc->addLayout(dol, 1, 0, 1, 2);

    // Sending and receipts.
    gbWysylanie = grupa(pnlZawartosc, "gbWysylanie", QStringLiteral("Wysyłanie i pobieranie UPO"));
    auto* wysylanie = new QGridLayout(gbWysylanie);
    bWyslijWybrane =
        przycisk(gbWysylanie, "bWyslijWybrane", QStringLiteral("WYŚLIJ WSKAZANE E-DEKLARACJE DO URZĘDU SKARBOWEGO"), 440);
    bPobierzUpoWybrane = przycisk(gbWysylanie, "bPobierzUpoWybrane", QStringLiteral("POBIERZ UPO DLA WSKAZANYCH E-DEKLARACJI"), 340);
    cbZapiszUpo = new QCheckBox(QStringLiteral("zapisz do PDF"), gbWysylanie);
    cbZapiszUpo->setObjectName(QStringLiteral("cbZapiszUpo"));
    bZapiszWskazaneDoPdf =
        przycisk(gbWysylanie, "bZapiszWskazaneDoPdf", QStringLiteral("ZAPISZ WSKAZANE E-DEKLARACJE DO PDF"), 340);
    btnZapiszPdfOpenFolder = przycisk(gbWysylanie, "btnZapiszPdfOpenFolder", QStringLiteral("PDF"), 40);
    labTestuj = etykieta(gbWysylanie, "labTestuj", QStringLiteral("TESTY"));
    labTestuj->setCursor(Qt::PointingHandCursor);
    labTestuj->installEventFilter(this);
    labTestyWysylka = etykieta(gbWysylanie, "labTestyWysylka", QStringLiteral("wysyłka testowa"));
    labTestyWysylka->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    wysylanie->addWidget(bWyslijWybrane, 0, 0, 1, 3);
    wysylanie->addWidget(labTestuj, 0, 3);
    wysylanie->addWidget(labTestyWysylka, 0, 4);
    wysylanie->addWidget(bPobierzUpoWybrane, 1, 0, 1, 2);
    wysylanie->addWidget(cbZapiszUpo, 1, 2, 1, 3);
    wysylanie->addWidget(bZapiszWskazaneDoPdf, 2, 0, 1, 2);
    wysylanie->addWidget(etykieta(gbWysylanie, nullptr, QStringLiteral("Folder PDF:")), 2, 2, Qt::AlignRight);
    wysylanie->addWidget(btnZapiszPdfOpenFolder, 2, 3);
    wysylanie->setColumnStretch(4, 1);
    dol->addWidget(gbWysylanie);

    // The current row.
    gbSzczegoly = grupa(pnlZawartosc, "gbSzczegoly", QStringLiteral("Szczegóły wybranego formularza"));
    auto* szczegoly = new QGridLayout(gbSzczegoly);
    szczegoly->addWidget(etykieta(gbSzczegoly, nullptr, QStringLiteral("Numer Referencyjny wybranej e-Deklaracji:")), 0, 0, 1, 2);
    dbedRef = new QLineEdit(gbSzczegoly);
    dbedRef->setObjectName(QStringLiteral("dbedRef"));
    dbedRef->setReadOnly(true);
    labTestowa = etykieta(gbSzczegoly, "labTestowa", QStringLiteral("testowa"));
    labTestowa->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    szczegoly->addWidget(dbedRef, 1, 0);
    szczegoly->addWidget(labTestowa, 1, 1);
    bPobierzUPO = przycisk(gbSzczegoly, "bPobierzUPO",
                           QStringLiteral("POBIERZ I POKAŻ URZĘDOWE POŚWIADCZENIE ODBIORU DLA WYBRANEJ E-DEKLARACJI"), 630);
    bWydrukujEdeklaracje = przycisk(gbSzczegoly, "bWydrukujEdeklaracje", QStringLiteral("WYDRUKUJ E-DEKLARACJĘ"), 200);
    bPokazXML = przycisk(gbSzczegoly, "bPokazXML", QStringLiteral("POKAŻ XML"), 200);
    szczegoly->addWidget(bPobierzUPO, 2, 0, 1, 2);
    auto* dwa = new QHBoxLayout;
    dwa->addWidget(bWydrukujEdeklaracje);
    dwa->addWidget(bPokazXML);
    dwa->addStretch(1);
    szczegoly->addLayout(dwa, 3, 0, 1, 2);
    dol->addWidget(gbSzczegoly);

    auto* gbZalaczniki = grupa(pnlZawartosc, "gbZalaczniki", QStringLiteral("Załączniki"));
    auto* zal = new QVBoxLayout(gbZalaczniki);
    lbZalaczniki = new QListWidget(gbZalaczniki);
    lbZalaczniki->setObjectName(QStringLiteral("lbZalaczniki"));
    zal->addWidget(lbZalaczniki);
    gbZalaczniki->setMinimumWidth(150);
    dol->addWidget(gbZalaczniki, 1);

    // Signing.
    QVBoxLayout* podpis = prawa;
    pnlRodzajPodpisu = new QWidget(pnlZawartosc);
    pnlRodzajPodpisu->setObjectName(QStringLiteral("pnlRodzajPodpisu"));
    auto* rodzajUklad = new QVBoxLayout(pnlRodzajPodpisu);
    rodzajUklad->setContentsMargins(0, 0, 0, 0);
    auto* gbRodzaj = grupa(pnlRodzajPodpisu, "gbRodzajPodpisu", QStringLiteral("Rodzaj autoryzacji e-Deklaracji"));
    auto* rodzaj = new QVBoxLayout(gbRodzaj);
    rbPodpisKwota = new QRadioButton(QStringLiteral("podpisz wybrane e-Deklaracje kwotą przychodu"), gbRodzaj);
    rbPodpisKwota->setObjectName(QStringLiteral("rbPodpisKwota"));
    rbPodpisUrzadzeniem = new QRadioButton(QStringLiteral("podpisz wybrane e-Deklaracje bezpiecznym urządzeniem"), gbRodzaj);
    rbPodpisUrzadzeniem->setObjectName(QStringLiteral("rbPodpisUrzadzeniem"));
    rbPodpisKwota->setChecked(true);
    rodzaj->addWidget(rbPodpisKwota);
    rodzaj->addWidget(rbPodpisUrzadzeniem);
    rodzajUklad->addWidget(gbRodzaj);
    podpis->addWidget(pnlRodzajPodpisu);
    panCertyfikat = new QWidget(pnlZawartosc);
    panCertyfikat->setObjectName(QStringLiteral("panCertyfikat"));
    auto* certUklad = new QVBoxLayout(panCertyfikat);
    certUklad->setContentsMargins(0, 0, 0, 0);
    auto* gbCert = grupa(panCertyfikat, "gbCertyfikat", QStringLiteral("Certyfikat podpisu elektronicznego"));
    auto* cert = new QGridLayout(gbCert);
    cbUzywajAutomatycznegoCert = new QCheckBox(QStringLiteral("używaj automatycznie certyfikatu:"), gbCert);
    cbUzywajAutomatycznegoCert->setObjectName(QStringLiteral("cbUzywajAutomatycznegoCert"));
    edCertNazwa = new QLineEdit(gbCert);
    edCertNazwa->setObjectName(QStringLiteral("edCertNazwa"));
    edCertNazwa->setReadOnly(true);
    edCertSerial = new QLineEdit(gbCert);
    edCertSerial->setObjectName(QStringLiteral("edCertSerial"));
    edCertSerial->setReadOnly(true);
    // The serial stays hidden but is what Ustawienia passes as certSerial; UstawCertyfikat fills
    // it.
    edCertSerial->hide();
    bZmienCert = przycisk(gbCert, "bZmienCert", QStringLiteral("ZMIEŃ"), 70);
    cbCzyUzywajMobilnego = new QCheckBox(QStringLiteral("Używaj podpisu mobilnego"), gbCert);
    cbCzyUzywajMobilnego->setObjectName(QStringLiteral("cbCzyUzywajMobilnego"));
    cert->addWidget(cbUzywajAutomatycznegoCert, 0, 0, 1, 2);
    cert->addWidget(edCertNazwa, 1, 0);
    cert->addWidget(bZmienCert, 1, 1);
    cert->addWidget(cbCzyUzywajMobilnego, 2, 0, 1, 2);
    certUklad->addWidget(gbCert);
    podpis->addWidget(panCertyfikat);
    podpis->addStretch(1);
    tresc->setRowStretch(0, 1);
    tresc->setColumnStretch(0, 1);

    // The bottom bar.
    auto* pasek = new QHBoxLayout(pnlPrzyciski);
    pasek->setContentsMargins(8, 6, 8, 6);
    btnPorady = przycisk(pnlPrzyciski, "btnPorady", QStringLiteral("Porady"), 90);
    btnRaporty = przycisk(pnlPrzyciski, "btnRaporty", QStringLiteral("RAPORTY"), 110);
    pmRaporty = new QMenu(btnRaporty);
    pmRaporty->setObjectName(QStringLiteral("pmRaporty"));
    // Menu entry i opens report i+1, following the order of MenuRaportow.
    for (int i = 0; i < MenuRaportow().size(); ++i)
        connect(pmRaporty->addAction(MenuRaportow()[i]), &QAction::triggered, this, [this, i] { Raport(i + 1); });
    panPrgKonsola = new QWidget(pnlPrzyciski);
    panPrgKonsola->setObjectName(QStringLiteral("panPrgKonsola"));
    auto* postep = new QHBoxLayout(panPrgKonsola);
    postep->setContentsMargins(0, 0, 0, 0);
    prgKonsola = new QProgressBar(panPrgKonsola);
    prgKonsola->setObjectName(QStringLiteral("prgKonsola"));
    prgKonsola->setTextVisible(false);
    // The initial text stays until PokazPostep writes the real count.
    labPrgKonsola = etykieta(panPrgKonsola, "labPrgKonsola", QStringLiteral("Dokument 1000 z 1000"));
    postep->addWidget(prgKonsola, 1);
    postep->addWidget(labPrgKonsola);
    pasek->addWidget(btnPorady);
    pasek->addWidget(btnRaporty);
    pasek->addWidget(panPrgKonsola, 1);
    pasek->addStretch(0);
    // The base close button, when there is one, is moved into this bar.
    if (btnZamknij) {
        btnZamknij->setParent(pnlPrzyciski);
        pasek->addWidget(btnZamknij);
    }

    // Events.
    connect(gridEDeklaracje, &TVevavuDBGrid::CellClick, this, &TfrmEdeklaracjeMasowe::gridEDeklaracjeCellClick);
    connect(gridEDeklaracje, &TVevavuDBGrid::TitleClick, this, &TfrmEdeklaracjeMasowe::gridEDeklaracjeTitleClick);
    // Only the tick column, on rows whose name is not blank, gets the drawn check box; other cells
    // return before painting. The box is a square of the smaller side after a 3 px inset, centred
    // in the cell. For example, a 38×20 cell gives 32×14, so the box is 14 px. It shows as ticked
    // only when the field holds 1.
    gridEDeklaracje->OnDrawColumnCell = [this](QPainter& p, const QRect& r, TVevavuColumn* c, int wiersz, bool) {
        db::Dataset* d = gridEDeklaracje->DataSet();
        if (!d || c->FieldName != Zazn || d->valueAt(wiersz, QStringLiteral("IMIE_NAZW_PESEL_NIP")).toString().trimmed().isEmpty())
            return;
        p.fillRect(r, gridEDeklaracje->Color());
        QStyleOptionButton o;
        o.rect = r.adjusted(3, 3, -3, -3);
        const int bok = std::min(o.rect.width(), o.rect.height());
        o.rect = QRect(o.rect.center().x() - bok / 2, o.rect.center().y() - bok / 2, bok, bok);
        o.state = QStyle::State_Enabled | (d->valueAt(wiersz, Zazn).toInt() == 1 ? QStyle::State_On : QStyle::State_Off);
        gridEDeklaracje->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p, gridEDeklaracje);
    };
    // The filter is applied again on every keystroke and on every click of its box.
    connect(edtFiltr, &QLineEdit::textChanged, this, [this] { UstawFiltr(); });
    connect(cbFiltr, &QCheckBox::clicked, this, [this] { UstawFiltr(); });
    connect(bUsunEdeklaracje, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasowe::bUsunEdeklaracjeClick);
    connect(bPokazXML, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasowe::bPokazXMLClick);
    connect(bKonsolaRozwin, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasowe::bKonsolaRozwinClick);
    connect(rbPodpisKwota, &QRadioButton::clicked, this, &TfrmEdeklaracjeMasowe::UstawDostepnoscCertyfikatu);
    connect(rbPodpisUrzadzeniem, &QRadioButton::clicked, this, &TfrmEdeklaracjeMasowe::UstawDostepnoscCertyfikatu);
    connect(bWyslijWybrane, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasowe::bWyslijWybraneClick);
    connect(bPobierzUPO, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasowe::bPobierzUPOClick);
    connect(bPobierzUpoWybrane, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasowe::bPobierzUpoWybraneClick);
    connect(bZmienCert, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasowe::bZmienCertClick);
    connect(bWydrukujEdeklaracje, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasowe::bWydrukujEdeklaracjeClick);
    connect(bZapiszWskazaneDoPdf, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasowe::bZapiszWskazaneDoPdfClick);
    connect(btnZapiszPdfOpenFolder, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasowe::btnZapiszPdfOpenFolderClick);
    connect(btnPorady, &TVevavuButton::OnClick, this, [] { Glowna().ShowHelpWithParameter(QStringLiteral("e_deklaracje")); });
    // The menu opens above the button: it is moved up by its own height.
    connect(btnRaporty, &TVevavuButton::OnClick, this,
            [this] { pmRaporty->popup(btnRaporty->mapToGlobal(QPoint(0, -pmRaporty->sizeHint().height()))); });

    // Creation.
    db::Dataset& t = Tabela();
    if (!t.active())
        t.open();
    // The previous hook is kept for the destructor.
    poprzedniAfterScroll_ = t.afterScroll;
    t.afterScroll = [this](db::Dataset&) { PokazSzczegolyWiersza(); };
    gridEDeklaracje->SetDataSet(&t);
    konsola_ = std::make_unique<Konsola>(*richKonsola, LogKonsoli(QStringLiteral("edekSendLogFile.ini"), QStringLiteral("net")));
    // Any text written to the console expands it and shows the toggle.
    connect(richKonsola, &TRichKonsola::dopisano, this, [this] {
        SetKonsolaZwinietaRozwinieta(true);
        bKonsolaRozwin->show();
    });
    // TEdekMasowe works on the same table and console and reports back through this window as its
    // WidokPartii.
    masowe_ = std::make_unique<TEdekMasowe>(t, *konsola_, static_cast<WidokPartii*>(this));
    // Control states are saved to esfsf.ini under this window's section. The reference field and
    // attachment list are left out because they follow the current row.
    containerSaver = std::make_unique<TContainerIniSaver>(ProgramFolder::file(QStringLiteral("esfsf.ini")), this);
    containerSaver->SectionInstead = QStringLiteral("frmEdeklaracjeMasowe");
    containerSaver->AddException(QStringLiteral("dbedRef"));
    containerSaver->AddException(QStringLiteral("lbZalaczniki"));
}

TfrmEdeklaracjeMasowe::~TfrmEdeklaracjeMasowe()
{
    // The hook is put back only while the database module still exists; the grid is then detached
    // from the table.
    if (dmBazaDanych)
        Tabela().afterScroll = poprzedniAfterScroll_;
    gridEDeklaracje->SetDataSet(nullptr);
}

db::Dataset& TfrmEdeklaracjeMasowe::Tabela() const { return dmBazaDanych->tblEDek; }

void TfrmEdeklaracjeMasowe::showEvent(QShowEvent* event)
{
    TwzShow::showEvent(event);
    // Only a show made by the program runs FormShow; a show caused by the window system does not
    // reset the window.
    if (!event->spontaneous())
        FormShow();
}

void TfrmEdeklaracjeMasowe::FormShow()
{
    // Every show starts collapsed and out of test mode, and the toggle stays hidden until the
    // console gets text.
    bKonsolaRozwin->hide();
    SetKonsolaZwinietaRozwinieta(false);
    SetCzyWysylkaTestowa(false);
    panPrgKonsola->hide();
    PokazSzczegolyWiersza();
    {
        // Loading the saved filter text must not fire UstawFiltr for each change; it runs once,
        // below.
        const QSignalBlocker b(edtFiltr);
        containerSaver->loadControls();
    }
    // One signing kind is always chosen, the amount when none was saved.
    if (!rbPodpisUrzadzeniem->isChecked())
        rbPodpisKwota->setChecked(true);
    UstawFiltr();
    UstawDostepnoscCertyfikatu();
}

void TfrmEdeklaracjeMasowe::FormCloseQuery() { containerSaver->saveControls(); }

void TfrmEdeklaracjeMasowe::closeEvent(QCloseEvent* event)
{
    // Control states are saved on every close.
    FormCloseQuery();
    TwzShow::closeEvent(event);
}

void TfrmEdeklaracjeMasowe::resizeEvent(QResizeEvent* event)
{
    TwzShow::resizeEvent(event);
    // A resize moves the grid and console, so the floating toggle is placed again.
    UlozPrzyciskKonsoli();
}

bool TfrmEdeklaracjeMasowe::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // A release on the TESTY label runs labTestujClick and is consumed.
    if (obiekt == labTestuj && zdarzenie->type() == QEvent::MouseButtonRelease) {
        labTestujClick();
        return true;
    }
    return TwzShow::eventFilter(obiekt, zdarzenie);
}

// ------------------------------------------------------------ console and progress

void TfrmEdeklaracjeMasowe::SetKonsolaZwinietaRozwinieta(bool v)
{
    fKonsolaZwinietaRozwinieta = v;
    panKonsola->setFixedHeight(v ? 80 : 0);
    UstawNapis(bKonsolaRozwin, v ? QStringLiteral("ZWIŃ") : QStringLiteral("ROZWIŃ"));
    bKonsolaRozwin->setToolTip(v ? QStringLiteral("ZWIŃ") : QStringLiteral("ROZWIŃ"));
    UlozPrzyciskKonsoli();
}

void TfrmEdeklaracjeMasowe::SetCzyWysylkaTestowa(bool v)
{
    fCzyWysylkaTestowa = v;
    labTestyWysylka->setVisible(v);
}

void TfrmEdeklaracjeMasowe::UlozPrzyciskKonsoli()
{
    // Activating the layout first makes the geometries read below current.
    if (gbFormularze->layout())
        gbFormularze->layout()->activate();
    const QRect siatka = gridEDeklaracje->geometry();
    // Centred over the grid, with the button's bottom 2 px inside the console's top. For example,
    // a grid at x 10 that is 600 wide, with a 90 px button, gives x = 10 + 255 = 265.
    const int x = siatka.x() + (siatka.width() - bKonsolaRozwin->width()) / 2;
    const int y = panKonsola->geometry().top() + 2 - bKonsolaRozwin->height();
    bKonsolaRozwin->move(x, y);
    bKonsolaRozwin->raise();
}

void TfrmEdeklaracjeMasowe::PokazPostep(int ile)
{
    // Starts at value 0, although the label already reads "Dokument 1 z N".
    prgKonsola->setMaximum(ile);
    prgKonsola->setValue(0);
    labPrgKonsola->setText(QStringLiteral("Dokument 1 z %1").arg(ile));
    panPrgKonsola->show();
    UlozPrzyciskKonsoli();
}

void TfrmEdeklaracjeMasowe::KrokPostepu()
{
    // The value never passes the maximum. After the first of 3 steps the label reads "Dokument 1 z
    // 3"; processEvents repaints the bar inside the batch loop.
    prgKonsola->setValue(std::min(prgKonsola->value() + 1, prgKonsola->maximum()));
    labPrgKonsola->setText(QStringLiteral("Dokument %1 z %2").arg(prgKonsola->value()).arg(prgKonsola->maximum()));
    QCoreApplication::processEvents();
}

void TfrmEdeklaracjeMasowe::UkryjPostep()
{
    panPrgKonsola->hide();
    UlozPrzyciskKonsoli();
}

void TfrmEdeklaracjeMasowe::OdswiezLicznikZaznaczonych()
{
    // The group title shows the counter, and the viewport repaint refreshes the drawn check boxes.
    gbDokumentyZaznaczone->setTitle(masowe_->TekstLicznika());
    gridEDeklaracje->viewport()->update();
}

// ------------------------------------------------------------ list

void TfrmEdeklaracjeMasowe::gridEDeklaracjeCellClick(TVevavuColumn* kolumna)
{
    // Clicks are ignored while a batch runs. Only a click on the tick column toggles the current
    // row; any other click just refreshes the counter.
    if (trwaPartia_)
        return;
    if (kolumna && kolumna->FieldName == Zazn)
        masowe_->PrzelaczZaznaczenie();
    OdswiezLicznikZaznaczonych();
}

void TfrmEdeklaracjeMasowe::OdswiezTytuly()
{
    // Every title is reset, which removes the arrow of the previous sort.
    for (int i = 0; i < int(Kolumny().size()); ++i)
        gridEDeklaracje->Column(i)->Title = Kolumny()[size_t(i)].tytul;
}

void TfrmEdeklaracjeMasowe::gridEDeklaracjeTitleClick(TVevavuColumn* kolumna)
{
    OdswiezTytuly();
    if (kolumna) {
        for (const SortKolumny& s : Sortowania()) {
            if (kolumna->FieldName != QLatin1String(s.pole))
                continue;
            // The title is looked up by the grid column index, which requires the grid columns to
            // be in the order of Kolumny().
            const QString tytul = Kolumny()[size_t(kolumna->Index())].tytul;
            // Any sort other than this column ascending, including a sort on another column,
            // switches to ascending (↓); a second click switches to descending (↑), and a third
            // back to ascending.
            if (Tabela().sort() != s.rosnaco) {
                Tabela().setSort(s.rosnaco);
                kolumna->Title = tytul + QStringLiteral(" ↓");
            } else {
                Tabela().setSort(s.malejaco);
                kolumna->Title = tytul + QStringLiteral(" ↑");
            }
        }
    }
    gridEDeklaracje->viewport()->update();
}

void TfrmEdeklaracjeMasowe::UstawFiltr()
{
    // The filter changes which ticked rows are visible, so the counter is refreshed with it.
    masowe_->UstawFiltr(cbFiltr->isChecked(), edtFiltr->text());
    OdswiezLicznikZaznaczonych();
}

void TfrmEdeklaracjeMasowe::Zaznacz(RegulaZaznaczania regula)
{
    if (trwaPartia_)
        return;
    masowe_->Zaznacz(regula);
    OdswiezLicznikZaznaczonych();
}

void TfrmEdeklaracjeMasowe::bUsunEdeklaracjeClick()
{
    // Deleting runs as a batch, so the buttons are locked while it runs.
    Partia([this] { masowe_->UsunZaznaczone(); });
    OdswiezLicznikZaznaczonych();
}

void TfrmEdeklaracjeMasowe::PokazSzczegolyWiersza()
{
    db::Dataset& t = Tabela();
    // While a record is being edited or inserted, the panel is left as it is; the commands refresh
    // it afterwards.
    if (t.state() == db::Dataset::State::Edit || t.state() == db::Dataset::State::Insert)
        return;
    lbZalaczniki->clear();
    if (!t.active() || t.isEmpty()) {
        dbedRef->clear();
        labTestowa->hide();
        return;
    }
    labTestowa->setVisible(t.asInt(QStringLiteral("CZY_TESTOWY")) == 1);
    dbedRef->setText(t.text(QStringLiteral("NR_REF")));
    const QString tresc = t.text(QStringLiteral("TRESC_PODPISANA"));
    // The attachment list comes from the slice from the first "<Deklaracja" to the first
    // "</Deklaracja>" plus its 13 characters, parsed with a 4 MiB limit. The local names of the
    // children of Zalaczniki are listed. When either tag is missing, or the closing tag comes
    // first, the list stays empty.
    const qsizetype a = tresc.indexOf(QStringLiteral("<Deklaracja"));
    const qsizetype b = tresc.indexOf(QStringLiteral("</Deklaracja>"));
    if (a < 0 || b < a)
        return;
    try {
        const xml::Document d =
            xml::Document::parse(tresc.mid(a, b - a + 13).toUtf8(), xml::ParseOptions{4 * 1024 * 1024, false});
        if (const xml::Element z = d.root().firstChildByLocalName(QStringLiteral("Zalaczniki")))
            for (const xml::Element& e : z.children())
                lbZalaczniki->addItem(e.localName());
    } catch (const xml::Error&) {
        // A stored text that does not read as XML shows no attachments.
        lbZalaczniki->clear();
    }
}

void TfrmEdeklaracjeMasowe::bPokazXMLClick()
{
    db::Dataset& t = Tabela();
    if (!t.active() || t.isEmpty())
        return;
    // Shows the stored text of the current row in a modal viewer.
    TfrmMasoweXMLShow okno(this);
    okno.UstawTresc(t.text(QStringLiteral("TRESC_PODPISANA")));
    Services::modal().run(okno);
}

// ------------------------------------------------------------ batches

void TfrmEdeklaracjeMasowe::Partia(const std::function<void()>& polecenie)
{
    // Guards against a second command starting inside a running one.
    if (trwaPartia_)
        return;
    // A second click while rows are being sent would send them again before
    // their reference numbers are stored: the commands wait for the batch.
    trwaPartia_ = true;
    // After the batch these are all enabled again. UstawDostepnoscCertyfikatu then disables the
    // certificate controls again when signing by amount is chosen.
    std::vector<QWidget*> przyciski = {bUsunEdeklaracje, bWyslijWybrane, bPobierzUpoWybrane, bZapiszWskazaneDoPdf,
                                       bPobierzUPO, bWydrukujEdeklaracje, btnRaporty, bZmienCert};
    przyciski.insert(przyciski.end(), przyciskiZaznaczania.begin(), przyciskiZaznaczania.end());
    for (QWidget* w : przyciski)
        w->setEnabled(false);
    WykonajZKomunikatem(polecenie);
    for (QWidget* w : przyciski)
        w->setEnabled(true);
    trwaPartia_ = false;
    UstawDostepnoscCertyfikatu();
}

void TfrmEdeklaracjeMasowe::UstawNaglowek(const WynikPartii& w)
{
    // An empty header keeps the current group title.
    if (!w.naglowek.isEmpty())
        gbWysylanie->setTitle(w.naglowek);
}

// A snapshot of the controls at the moment of the call.
UstawieniaPartii TfrmEdeklaracjeMasowe::Ustawienia() const
{
    UstawieniaPartii u;
    u.podpisKwota = rbPodpisKwota->isChecked();
    u.automatycznyCertyfikat = cbUzywajAutomatycznegoCert->isChecked();
    u.certSerial = edCertSerial->text();
    u.certNazwa = edCertNazwa->text();
    u.podpisMobilny = cbCzyUzywajMobilnego->isChecked();
    u.testowa = fCzyWysylkaTestowa;
    u.zapiszUpoDoPdf = cbZapiszUpo->isChecked();
    u.programDoTestow = Glowna().opcje().opcje_CZY_PROGRAM_DO_TESTOW;
    u.bezDziewiatek = Glowna().opcje().opcje_edeklaracjeNipPeselDziewiatkiNieDrukuje;
    return u;
}

void TfrmEdeklaracjeMasowe::bWyslijWybraneClick()
{
    Partia([this] {
        // Outside the test program the title is reset before sending; the result of the send may
        // then set a new one.
        if (!Ustawienia().programDoTestow)
            gbWysylanie->setTitle(QStringLiteral("Wysyłanie i pobieranie UPO"));
        UstawNaglowek(masowe_->WyslijZaznaczone(Bramka(), Ustawienia()));
    });
    // Run after the batch, because the afterScroll hook skips rows while they are being edited.
    PokazSzczegolyWiersza();
}

void TfrmEdeklaracjeMasowe::bPobierzUPOClick()
{
    Partia([this] { masowe_->PobierzUPOBiezacego(Bramka()); });
    PokazSzczegolyWiersza();
}

void TfrmEdeklaracjeMasowe::bPobierzUpoWybraneClick()
{
    Partia([this] {
        gbWysylanie->setTitle(QStringLiteral("Wysyłanie i pobieranie UPO"));
        UstawNaglowek(masowe_->PobierzUpoZaznaczone(Bramka(), Ustawienia()));
    });
    PokazSzczegolyWiersza();
}

void TfrmEdeklaracjeMasowe::bZapiszWskazaneDoPdfClick()
{
    Partia([this] {
        if (!Ustawienia().programDoTestow)
            gbWysylanie->setTitle(QStringLiteral("Zapisywanie e-Deklaracji do PDF"));
        UstawNaglowek(masowe_->ZapiszZaznaczoneDoPdf(Ustawienia()));
    });
}

void TfrmEdeklaracjeMasowe::bWydrukujEdeklaracjeClick()
{
    db::Dataset& t = Tabela();
    if (!t.active() || t.isEmpty())
        return;
    // Prints only the current row, with the PDF folder and the nines setting.
    Partia([&] { DrukujEDeklaracje(this, t, false, TEdekMasowe::FolderPdf(), Ustawienia().bezDziewiatek); });
}

void TfrmEdeklaracjeMasowe::btnZapiszPdfOpenFolderClick()
{
    const QString folder = TEdekMasowe::FolderPdf();
    // Opens the folder only if it exists; otherwise a message names it.
    if (QDir(folder).exists())
        Services::urls().openLocalFile(folder);
    else
        KomunikatOK(QStringLiteral("Brak folderu: ") + folder);
}

void TfrmEdeklaracjeMasowe::Raport(int numer)
{
    Partia([&] {
        // With no ticked row, no save dialog opens.
        if (masowe_->IleZaznaczonych() == 0) {
            KomunikatOK(QStringLiteral("Nie zaznaczono żadnego dokumentu."));
            return;
        }
        QFileDialog sdRaporty(this);
        sdRaporty.setObjectName(QStringLiteral("sdRaporty"));
        sdRaporty.setAcceptMode(QFileDialog::AcceptSave);
        sdRaporty.setNameFilter(QStringLiteral("CSV (*.csv)"));
        sdRaporty.setOption(QFileDialog::DontUseNativeDialog, true);
        sdRaporty.selectFile(ProponowanaNazwaRaportu(numer));
        // Cancelling, or a dialog with no selected file, writes nothing.
        if (Services::modal().run(sdRaporty) != QDialog::Accepted || sdRaporty.selectedFiles().isEmpty())
            return;
        // ZapiszRaport throws when the file cannot be written, and the exception propagates to
        // Partia.
        ZapiszRaport(*masowe_, numer, sdRaporty.selectedFiles().first());
    });
}

// ------------------------------------------------------------ signing

void TfrmEdeklaracjeMasowe::UstawDostepnoscCertyfikatu()
{
    // The certificate controls are enabled only for signing with a device.
    const bool urzadzenie = rbPodpisUrzadzeniem->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{cbUzywajAutomatycznegoCert, edCertNazwa, bZmienCert, cbCzyUzywajMobilnego})
        w->setEnabled(urzadzenie);
}

void TfrmEdeklaracjeMasowe::bZmienCertClick()
{
    // An empty selection is logged as an error with a random action number, and the certificate
    // already chosen is kept.
    const QString tekst = sign::signer().SelectX509Certificate();
    if (tekst.isEmpty()) {
        DopiszDoKonsoliILogu(QStringLiteral("Błąd akcji: nie pobrano certyfikatu (wysylkaPobierzCertyfikat)"), LiniaBledu,
                             QStringLiteral("wysylkaPobierzCertyfikat_") + LosowyNumerAkcji());
        return;
    }
    UstawCertyfikat(tekst);
}

bool TfrmEdeklaracjeMasowe::UstawCertyfikat(const QString& tekst)
{
    // Expects "serial#name#second" in exactly three parts; any other count leaves both fields as
    // they were. For example, "A1#X#Y" shows "X - Y" and keeps "A1" as the serial.
    const QStringList czesci = tekst.split(QLatin1Char('#'));
    if (czesci.size() != 3)
        return false;
    edCertNazwa->setText(czesci[1] + QStringLiteral(" - ") + czesci[2]);
    edCertSerial->setText(czesci[0]);
    return true;
}

// ------------------------------------------------------------ receipts

void TfrmEdeklaracjeMasowe::PokazUPO(const QString& odpowiedz, const QString& podatnik, const QString& dataWys)
{
    // The taxpayer and sending time are the current row's, which the window shows itself.
    Q_UNUSED(podatnik);
    Q_UNUSED(dataWys);
    TfrmMasoweUPOShow okno(this);
    // The receipt data and the form code are extracted from the same reply, and the window reads
    // the record through the table's current row.
    okno.upo = WyodrebnijDaneUPO(odpowiedz);
    okno.czyJestUpo = true;
    okno.ADokument = &Tabela();
    okno.kodFormularza = KodFormularzaUPO(odpowiedz);
    Services::modal().run(okno);
}

void TfrmEdeklaracjeMasowe::PokazKomunikatOdpowiedzi(const QString& tekst, const QString& numer)
{
    TfrmMasoweUPOShow okno(this);
    okno.czyJestUpo = false;
    okno.ADokument = &Tabela();
    // With no receipt, the window shows the text and number in the error memo.
    okno.UstawKomunikat(tekst, numer);
    Services::modal().run(okno);
}

TfrmMasoweUPOShow::TfrmMasoweUPOShow(QWidget* owner) : TfrmUPOShow(owner)
{
    setObjectName(QStringLiteral("frmMasoweUPOShow"));
}

void TfrmMasoweUPOShow::UstawKomunikat(const QString& tekst, const QString& numer)
{
    memoBlad->show();
    // A leading line break puts the text one line below the top of the memo.
    memoBlad->setPlainText(QStringLiteral("\n") + tekst);
    edRef->setText(numer);
}

void TfrmMasoweUPOShow::showEvent(QShowEvent* event)
{
    TfrmUPOShow::showEvent(event);
    // The bulk window names the form by the receipt's form code.
    if (czyJestUpo)
        lblInfoDeklaracja->setText(kodFormularza);
    // Set after the base showEvent, so this title replaces the base window's.
    const QString tytul = QStringLiteral("Urzędowe Poświadczenie Odbioru");
    labTytulOkna->setText(tytul);
    labTytulOkna->adjustSize();
}

void PokazOknoWysylkiMasowej(QWidget* wlasciciel)
{
    // The window lives on the stack; the call returns once it is closed.
    TfrmEdeklaracjeMasowe okno(wlasciciel);
    okno.ShowModal();
}

} // namespace davevo
