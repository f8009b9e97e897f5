/*
 * Builds three dialogs around an e-filing receipt. TfrmUPOShow places the receipt's information
 * and receipt boxes and a read-only message area in the same spot, so only one of them shows at a
 * time. PokazWyjasnienie fills the message area and makes it visible. On every show,
 * PrzygotujPokazanie copies the DaneUPO fields into the labels, and also three record fields when
 * a record is open and the mode is not a typed reference. The print picks its report layout by
 * which of the two views is visible, so it follows what the user sees. TfrmWprowadzRefShow asks
 * for a reference number and will not close on OK while it is blank, and TfrmDrukPotwierdzenie is
 * the print dialog with some frames hidden.
 */
#include "efiling/frm_upo.h"

#include "data/komunikat.h"
#include "efiling/edek_masowe_druk.h"
#include "efiling/frm_xml_show.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/db/dataset.h"
#include "platform/report/report_objects.h"
#include "platform/shell/services.h"
#include "resources/layout_resources.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace davevo {

// Static hook shared by every receipt window. While it is empty, PokazWyjasnienie never makes the
// send button visible, and a click on the button does nothing.
std::function<void(QWidget*, const QString&)> TfrmUPOShow::WyslijDaneDoProducenta;

namespace {

// Creates a word-wrapped label owned by rodzic. The object name is set only when nazwa is given.
// With pogrubiona, a copy of the label's own font is made bold and set back, so only this label
// changes.
QLabel* etykieta(QWidget* rodzic, const QString& tekst, const char* nazwa = nullptr, bool pogrubiona = false)
{
    auto* l = new QLabel(tekst, rodzic);
    if (nazwa)
        l->setObjectName(QString::fromLatin1(nazwa));
    l->setWordWrap(true);
    if (pogrubiona) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// An empty bold value label whose text the user can select with the mouse, for example to copy a
// digest. PrzygotujPokazanie fills its text on each show.
QLabel* wartosc(QWidget* rodzic, const char* nazwa)
{
    QLabel* l = etykieta(rodzic, QString(), nazwa, true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The one message the user sees for any failure to build the print: a blank layout, a missing rich
// view, or any exception thrown while RaportWydruku runs.
const QString BladOdczytuDruku = QStringLiteral("Błąd podczas odczytu druku urzędowego poświadczenia.");

} // namespace

TfrmUPOShow::TfrmUPOShow(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmUPOShow"));
    setWindowTitle(QStringLiteral("Komunikat o e-deklaracji"));
    resize(760, 640);

    auto* tresc = new QVBoxLayout(pnlZawartosc);
    tresc->setContentsMargins(12, 8, 12, 8);
    lblUPO_DUZE = etykieta(pnlZawartosc, QStringLiteral("URZĘDOWE POŚWIADCZENIE ODBIORU\n     DOKUMENTU ELEKTRONICZNEGO"),
                           "lblUPO_DUZE", true);
    lblUPO_DUZE->setAlignment(Qt::AlignHCenter);
    lblINFORMACJA_DUZE = etykieta(pnlZawartosc, QStringLiteral("INFORMACJA DLA NUMERU DOKUMENTU"), "lblINFORMACJA_DUZE", true);
    lblINFORMACJA_DUZE->setAlignment(Qt::AlignHCenter);
    // Both headings get a 17-pixel font and sit at the top. PrzygotujPokazanie shows exactly one
    // of them, chosen by czyJestUpo.
    for (QLabel* l : {lblUPO_DUZE, lblINFORMACJA_DUZE}) {
        QFont f = l->font();
        f.setPixelSize(17);
        l->setFont(f);
        tresc->addWidget(l);
    }
    edRef = new QLineEdit(pnlZawartosc);
    edRef->setObjectName(QStringLiteral("edRef"));
    edRef->setReadOnly(true);
    edRef->setAlignment(Qt::AlignHCenter);
    tresc->addWidget(edRef);

    // The information and receipt boxes share one area with the message area.
    auto* obszar = new QWidget(pnlZawartosc);
    // pudelka and memoBlad are both placed in cell 0,0 of this grid, so they overlap. memoBlad
    // starts hidden and covers the boxes once PokazWyjasnienie shows it. RaportWydruku uses
    // memoBlad's hidden state to pick the layout.
    auto* stos = new QGridLayout(obszar);
    stos->setContentsMargins(0, 0, 0, 0);
    auto* pudelka = new QWidget(obszar);
    auto* kolumna = new QVBoxLayout(pudelka);
    kolumna->setContentsMargins(0, 0, 0, 0);

    gbInformacje = new QGroupBox(QStringLiteral("INFORMACJE"), pudelka);
    gbInformacje->setObjectName(QStringLiteral("gbInformacje"));
    auto* info = new QGridLayout(gbInformacje);
    lblInfoPodatnik = wartosc(gbInformacje, "lblInfoPodatnik");
    lblInfoDeklaracja = wartosc(gbInformacje, "lblInfoDeklaracja");
    lblInfoData = wartosc(gbInformacje, "lblInfoData");
    // Row counter for the two-column grids: caption in column 0, value in column 1. It is reset to
    // 0 for the receipt box below.
    int w = 0;
    for (const auto& [napis, pole] : {std::pair{"Podatnik:", lblInfoPodatnik}, std::pair{"Deklaracja:", lblInfoDeklaracja},
                                      std::pair{"Data pobrania UPO:", lblInfoData}}) {
        info->addWidget(etykieta(gbInformacje, QString::fromUtf8(napis)), w, 0);
        info->addWidget(pole, w++, 1);
    }
    info->setColumnStretch(1, 1);
    kolumna->addWidget(gbInformacje);

    gbUPO = new QGroupBox(pudelka);
    gbUPO->setObjectName(QStringLiteral("gbUPO"));
    auto* u = new QGridLayout(gbUPO);
    lblIdentzfikator = wartosc(gbUPO, "lblIdentzfikator");
    lblNazwaPodmiotu = wartosc(gbUPO, "lblNazwaPodmiotu");
    lbldnia = wartosc(gbUPO, "lbldnia");
    lblSkrot1 = wartosc(gbUPO, "lblSkrot1");
    lblSkrot2 = wartosc(gbUPO, "lblSkrot2");
    lblNazwa = wartosc(gbUPO, "lblNazwa");
    lblStempel = wartosc(gbUPO, "lblStempel");
    lblNIP1 = wartosc(gbUPO, "lblNIP1");
    lblNIP2 = wartosc(gbUPO, "lblNIP2");
    lblUrzadSkarbowy = wartosc(gbUPO, "lblUrzadSkarbowy");
    w = 0;
    // Adds one caption row. With a null value label the caption stands alone, as for the section
    // headings, but w still advances so the following rows stay in order.
    const auto wiersz = [&](const char* napis, QLabel* pole) {
        u->addWidget(etykieta(gbUPO, QString::fromUtf8(napis)), w, 0);
        if (pole)
            u->addWidget(pole, w, 1);
        ++w;
    };
    wiersz("Identyfikator dokumentu:", lblIdentzfikator);
    wiersz("NAZWA PEŁNA PODMIOTU, KTÓREMU DORĘCZONO DOKUMENT ELEKTRONICZNY", lblNazwaPodmiotu);
    wiersz("INFORMACJE O DOKUMENCIE", nullptr);
    wiersz("Dokument został zarejestrowany w systemie teleinformatycznym Ministerstwa Finansów", nullptr);
    wiersz("Dnia (data, czas)", lbldnia);
    wiersz("Skrót złożonego dokumentu - identyczny z wartością użytą do podpisu dokumentu:", lblSkrot1);
    wiersz("Skrót dokumentu w postaci otrzymanej przez system (łącznie z podpisem elektronicznym):", lblSkrot2);
    wiersz("Dokument zweryfikowano pod względem zgodności ze strukturą logiczną:", lblNazwa);
    wiersz("Stempel czasu:", lblStempel);
    wiersz("NIP / PESEL podmiotu występującego jako pierwszy na dokumencie:", lblNIP1);
    wiersz("Identyfikator podatkowy podmiotu występującego jako drugi na dokumencie:", lblNIP2);
    wiersz("Urząd skarbowy, do którego został złożony dokument", lblUrzadSkarbowy);
    u->setColumnStretch(0, 1);
    u->setColumnStretch(1, 1);
    kolumna->addWidget(gbUPO);
    kolumna->addWidget(etykieta(pudelka, QStringLiteral(
        "Dane zawarte w Urzędowym Poświadczeniu Odbioru przekazywane są z systemu e-Deklaracje Ministerstwa Finansów "
        "w niezmienionej formie. Format daty, użyte nazwy i skróty oraz postać danych są określone przez Ministerstwo Finansów.")));
    kolumna->addStretch(1);
    stos->addWidget(pudelka, 0, 0);

    memoBlad = new QTextEdit(obszar);
    memoBlad->setObjectName(QStringLiteral("memoBlad"));
    memoBlad->setReadOnly(true);
    memoBlad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoBlad->hide();
    stos->addWidget(memoBlad, 0, 0);
    tresc->addWidget(obszar, 1);

    auto* przyciski = new QHBoxLayout(pnlPrzyciski);
    przyciski->setContentsMargins(8, 6, 8, 6);
    bDrukuj = PrzyciskZNapisem(pnlPrzyciski, "bDrukuj", QStringLiteral("Drukuj"), 90);
    btnInfoKwota = PrzyciskZNapisem(pnlPrzyciski, "btnInfoKwota", QStringLiteral("Więcej na temat w/w kwoty"), 200);
    bPorady = PrzyciskZNapisem(pnlPrzyciski, "bPorady", QStringLiteral("Porady"), 90);
    btnWyslijDoProducenta =
        PrzyciskZNapisem(pnlPrzyciski, "btnWyslijDoProducenta", QStringLiteral("Wyślij dane do sprawdzenia"), 200);
    btnZamknij2 = PrzyciskZNapisem(pnlPrzyciski, "btnZamknij2", QStringLiteral("Zamknij"), 90);
    // btnZamknij2 is the window's only close button and ends it with mrCancel. The inherited
    // btnZamknij is hidden when it exists.
    btnZamknij2->SetModalResult(mrCancel);
    for (TVevavuButton* b : {bDrukuj, btnInfoKwota, bPorady, btnWyslijDoProducenta})
        przyciski->addWidget(b);
    przyciski->addStretch(1);
    przyciski->addWidget(btnZamknij2);
    if (btnZamknij)
        btnZamknij->hide();

    connect(bDrukuj, &TVevavuButton::OnClick, this, [this] { bDrukujClick(); });
    connect(btnInfoKwota, &TVevavuButton::OnClick, this, [] { Glowna().ShowHelpWithParameter(QStringLiteral("edek_kw_przy")); });
    connect(bPorady, &TVevavuButton::OnClick, this, [] { Glowna().ShowHelpWithParameter(QStringLiteral("e_deklaracje")); });
    // The hook gets the message area's plain text, so the send window receives the explanation
    // currently on screen.
    connect(btnWyslijDoProducenta, &TVevavuButton::OnClick, this, [this] {
        if (WyslijDaneDoProducenta)
            WyslijDaneDoProducenta(this, memoBlad->toPlainText());
    });

    UtrwalRozmiaryPrzyciskow(this);
    // On creation.
    if (btnClose)
        btnClose->hide();
    // Both optional buttons start hidden. Only PokazWyjasnienie can reveal them, according to the
    // flags of the explanation it is given.
    btnWyslijDoProducenta->hide();
    btnInfoKwota->hide();
    bDrukuj->show();
}

// Switches the window into message mode. The message area is shown, covers the boxes, and its HTML
// replaces any earlier content. The send button needs both the explanation's flag and a set hook.
void TfrmUPOShow::PokazWyjasnienie(const WyjasnienieStatusu& w, const QString& numer)
{
    memoBlad->show();
    memoBlad->clear();
    memoBlad->setHtml(w.html());
    btnInfoKwota->setVisible(w.przyciskKwota);
    btnWyslijDoProducenta->setVisible(w.przyciskDoProducenta && bool(WyslijDaneDoProducenta));
    // Moves the cursor to the start so a long explanation opens at its top rather than where
    // setHtml left the cursor.
    QTextCursor kursor = memoBlad->textCursor();
    kursor.movePosition(QTextCursor::Start);
    memoBlad->setTextCursor(kursor);
    edRef->setText(numer);
}

void TfrmUPOShow::PrzygotujPokazanie()
{
    // Every value label is cleared first, so values from a previous show never stay behind when a
    // field or the record is now absent.
    for (QLabel* l : {lblInfoPodatnik, lblInfoDeklaracja, lblInfoData, lblIdentzfikator, lblNazwaPodmiotu, lbldnia,
                      lblSkrot1, lblSkrot2, lblNazwa, lblStempel, lblNIP1, lblNIP2, lblUrzadSkarbowy})
        l->clear();
    labTytulOkna->clear();
    // Record fields are read only in own-declaration mode: not a typed reference, with ADokument
    // set, open and holding a record. Otherwise the three info labels stay empty, and in
    // typed-reference mode the whole information box is hidden below.
    const bool wlasna = !CzyDowolnyRef && ADokument && ADokument->active() && !ADokument->isEmpty();
    if (wlasna) {
        lblInfoPodatnik->setText(ADokument->text(QStringLiteral("IMIE_NAZW_PESEL_NIP")));
        lblInfoDeklaracja->setText(ADokument->text(QStringLiteral("DEKL_GL")));
        lblInfoData->setText(ADokument->text(QStringLiteral("DATA_WYS")));
    }
    gbInformacje->setVisible(!CzyDowolnyRef);
    lblIdentzfikator->setText(upo.nr_ref_upo);
    // The entity-encoded form of this one name is shown in readable form; any other name is shown
    // exactly as the receipt carried it.
    lblNazwaPodmiotu->setText(upo.nazwa_pod == QLatin1String("Ministerstwo Finans&#xF3;w")
                                  ? QStringLiteral("Ministerstwo Finansów")
                                  : upo.nazwa_pod);
    lblSkrot1->setText(upo.skrot_dok);
    lblSkrot2->setText(upo.skrot_zl_dok);
    lblNazwa->setText(upo.nazwa_stru);
    lbldnia->setText(upo.data_wplywu);
    lblStempel->setText(upo.stempel_czasu);
    lblNIP1->setText(upo.nip1);
    lblNIP2->setText(upo.nip2);
    lblUrzadSkarbowy->setText(upo.kodUrzedu);
    // czyJestUpo picks the mode. When it is true, the receipt heading shows and edRef is hidden.
    // When it is false, the information heading shows together with edRef, which holds the number
    // set by PokazWyjasnienie.
    const QString tytul = czyJestUpo ? QStringLiteral("Urzędowe Poświadczenie Odbioru")
                                     : QStringLiteral("Informacja do wysyłki E-deklaracji");
    labTytulOkna->setText(tytul);
    labTytulOkna->adjustSize();
    setWindowTitle(tytul);
    lblUPO_DUZE->setVisible(czyJestUpo);
    lblINFORMACJA_DUZE->setVisible(!czyJestUpo);
    edRef->setVisible(!czyJestUpo);
}

// Prepares the labels before the base class shows the window, so the first paint already has them.
// Because this runs on every show, changes made to upo or the flags between shows are picked up.
void TfrmUPOShow::showEvent(QShowEvent* event)
{
    PrzygotujPokazanie();
    TwzShow::showEvent(event);
}

QString TfrmUPOShow::NazwaPdf() const { return NazwaPdfUPO(ADokument); }

// Builds a new report from a stored layout. For example, after PokazWyjasnienie the message area
// is not hidden, so VXT_EDEKL_UPO_BLAD is loaded and its richTresc view gets the message text.
// Otherwise VXT_EDEKL_UPO is loaded and each receipt cell gets its label's current text. A blank
// layout or a missing view throws ReportError with the common message.
std::unique_ptr<TVXTReport> TfrmUPOShow::RaportWydruku() const
{
    auto raport = std::make_unique<TVXTReport>();
    // isHidden reads the widget's own flag, unlike isVisible, which also depends on the parents.
    // So the choice is right even when the window itself has not been shown.
    const bool komunikat = !memoBlad->isHidden();
    const QByteArray uklad =
        resources::layoutResource(komunikat ? QStringLiteral("VXT_EDEKL_UPO_BLAD") : QStringLiteral("VXT_EDEKL_UPO"));
    if (uklad.trimmed().isEmpty())
        throw report::ReportError(BladOdczytuDruku);
    raport->SetScript(QString::fromUtf8(uklad));
    if (komunikat) {
        // The print keeps the message's lines; its colours stay on screen.
        auto* rich = dynamic_cast<report::RichView*>(raport->Report().findView(QStringLiteral("richTresc")));
        if (!rich)
            throw report::ReportError(BladOdczytuDruku);
        rich->text = memoBlad->toPlainText();
    } else {
        const auto ustaw = [&](const char* komorka, const QLabel* l) {
            raport->GetCell(QString::fromLatin1(komorka))->SetAsString(l->text());
        };
        // The three information cells are filled only outside typed-reference mode, matching the
        // hidden information box. In that mode they are left untouched.
        if (!CzyDowolnyRef) {
            ustaw("kom_info_podatnik", lblInfoPodatnik);
            ustaw("kom_info_deklaracja", lblInfoDeklaracja);
            ustaw("kom_info_data_wys", lblInfoData);
        }
        ustaw("kom_upo_id_dokumentu", lblIdentzfikator);
        ustaw("kom_upo_data", lbldnia);
        ustaw("kom_upo_skrot1", lblSkrot1);
        ustaw("kom_upo_skrot2", lblSkrot2);
        ustaw("kom_upo_zgodnie_ze_struktura", lblNazwa);
        ustaw("kom_upo_nip1", lblNIP1);
        ustaw("kom_upo_nip2", lblNIP2);
        ustaw("kom_upo_urzad_skarbowy", lblUrzadSkarbowy);
        ustaw("kom_upo_stempel_czasu", lblStempel);
    }
    // The name from NazwaPdfUPO for the record becomes both the report name and its only
    // description line.
    const QString nazwa = NazwaPdf();
    raport->ReportName = nazwa;
    raport->ReportOptions().Description = QStringList{nazwa};
    return raport;
}

void TfrmUPOShow::bDrukujClick()
{
    // Any exception from building the report is replaced by a ReportError carrying the common
    // message, which is thrown out of the lambda to WykonajZKomunikatem. The dialog gets the PDF
    // name and has frame 0 hidden before the report is added and the dialog is shown.
    WykonajZKomunikatem([this] {
        TfrmDrukPotwierdzenie dlg(this);
        dlg.SetAlternatywnaNazwaPdf(NazwaPdf());
        dlg.SetVisibleRamka(0, false);
        std::unique_ptr<TVXTReport> raport;
        try {
            raport = RaportWydruku();
        } catch (...) {
            throw report::ReportError(BladOdczytuDruku);
        }
        dlg.DodajRaport(*raport);
        dlg.Pokaz();
    });
}

// ------------------------------------------------------------ typed reference

TfrmWprowadzRefShow::TfrmWprowadzRefShow(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmWprowadzRefShow"));
    const QString tytul = QStringLiteral("Pobieranie UPO dla dowolnego numeru referencyjnego");
    setWindowTitle(tytul);
    labTytulOkna->setText(tytul);
    labTytulOkna->adjustSize();
    resize(520, 300);
    auto* tresc = new QVBoxLayout(pnlZawartosc);
    tresc->setContentsMargins(14, 10, 14, 10);
    tresc->addWidget(etykieta(pnlZawartosc, QStringLiteral("Wprowadź numer referencyjny do sprawdzenia:"), nullptr, true));
    edRef = new QLineEdit(pnlZawartosc);
    edRef->setObjectName(QStringLiteral("edRef"));
    // The line edit cuts typed or pasted input at 32 characters.
    edRef->setMaxLength(32);
    tresc->addWidget(edRef);
    tresc->addWidget(etykieta(pnlZawartosc, QStringLiteral(
        "Korzystając z tej funkcji możesz sprawdzić Urzędowe Poświadczenie Odbioru (UPO) dla dowolnego numeru "
        "referencyjnego, także dla e-Deklaracji złożonej w innym programie niż PIT Vevavu 2025.\n\n"
        "Upewnij się, że numer referencyjny jest wprowadzony prawidłowo. Jeżeli otrzymasz komunikat o błędzie numer 300 "
        "to najprawdopodobniej popełniono błąd przy wpisywaniu numeru.\n")));
    tresc->addStretch(1);
    auto* przyciski = new QHBoxLayout(pnlPrzyciski);
    przyciski->setContentsMargins(8, 6, 8, 6);
    bSprawdz = PrzyciskZNapisem(pnlPrzyciski, "bSprawdz", QStringLiteral("Sprawdź numer referencyjny"), 215);
    bSprawdz->SetDefault(true);
    bSprawdz->SetModalResult(mrOk);
    bAnuluj = PrzyciskZNapisem(pnlPrzyciski, "bAnuluj", QStringLiteral("Anuluj"), 90);
    bAnuluj->SetCancel(true);
    bAnuluj->SetModalResult(mrCancel);
    przyciski->addStretch(1);
    przyciski->addWidget(bSprawdz);
    przyciski->addWidget(bAnuluj);
    UtrwalRozmiaryPrzyciskow(this);
    if (btnZamknij)
        btnZamknij->hide();
    if (btnClose)
        btnClose->hide();
}

// Only an OK with a blank or whitespace-only number is stopped: the message is shown, focus
// returns to edRef and the dialog stays open. Cancel and any other result close normally.
void TfrmWprowadzRefShow::done(int result)
{
    if (result == mrOk && edRef->text().trimmed().isEmpty()) {
        KomunikatOK(QStringLiteral("Numer referencyjny e-Deklaracji nie może być pusty."), 1);
        edRef->setFocus();
        return;
    }
    TwzShow::done(result);
}

// ------------------------------------------------------------ print dialog

TfrmDrukPotwierdzenie::TfrmDrukPotwierdzenie(QWidget* owner) : TfrmDrukDeklaracja(owner)
{
    setObjectName(QStringLiteral("frmDrukPotwierdzenie"));
    // Hides five of the inherited dialog's frames by index. bDrukujClick also hides frame 0 on
    // each print.
    for (int i : {4, 6, 7, 8, 9})
        SetVisibleRamka(i, false);
}

} // namespace davevo
