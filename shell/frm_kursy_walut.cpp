/*
 * Builds the exchange-rate dialog and ties its widgets together: choosing a currency resets the
 * fields and decides whether the rate is fetched or typed by hand. Fetching builds a request URL
 * from the options host and sends it through the injected HttpClient with a size cap and a
 * timeout. It then reads the first Rates/Rate/Mid element of the XML reply as the rate. Converting
 * multiplies the amount by the rate into FWynik and shows it. Inserting recomputes FWynik, closes
 * the preview's editor if a preview is set, writes FWynik into the cell given to SetKomorka and
 * accepts the dialog.
 */
#include "shell/frm_kursy_walut.h"

#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "data/zaszyfrowane_ini.h"
#include "forms/vevavu_button.h"
#include "forms/vxt_preview.h"
#include "forms/vxt_typed_cells.h"
#include "platform/net/http_client.h"
#include "platform/shell/services.h"
#include "platform/text/number_text.h"
#include "platform/xml/document.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <optional>

namespace davevo {

namespace {

const QString Zasada = QStringLiteral(
    "Kwoty przychodów uzyskanych w walutach obcych należy przeliczyć na złote stosując kurs średni ogłoszony przez "
    "Narodowy Bank Polski z ostatniego dnia roboczego poprzedzającego dzień uzyskania przychodu.");
// Searched for only in a reply that fails to parse as XML; when it is found, the day has no
// quotation, and a milder message replaces BladParsowania.
const QString BrakNotowania = QStringLiteral("404 NotFound - Not Found - Brak danych");
const QString BladParsowania = QStringLiteral(
    "Wystąpił nieoczekiwany błąd w trakcie parsowania pliku XML.\r\nNie można pobrać kursu walut z wybranego dnia.");

// A rate reply is one short document; anything larger is no rate.
constexpr qint64 LimitOdpowiedziBajtow = 256 * 1024;
// Timeout in milliseconds given to each rate request, here 20 s.
constexpr int CzasZapytaniaMs = 20000;

// Shared failure path of PobierzKursSredni, used both for a failed request and for a reply that
// yields no readable rate.
void bladKursu() { PokazKomunikat(3, QStringLiteral("Błąd"), BladParsowania, QStringLiteral("OK")); }

// The first Rates/Rate/Mid below the element, in document order.
xml::Element znajdzMid(const xml::Element& element)
{
    // A Rates element is checked first for a Rate child that holds a Mid; Rate children without
    // Mid are skipped. Only when none matches does the search descend depth-first into every child
    // in order. A null element means nothing was found, and callers test it by its boolean value.
    if (element.localName() == QLatin1String("Rates"))
        for (const xml::Element& rate : element.childrenByLocalName(QStringLiteral("Rate")))
            if (xml::Element mid = rate.firstChildByLocalName(QStringLiteral("Mid")))
                return mid;
    for (const xml::Element& dziecko : element.children())
        if (xml::Element mid = znajdzMid(dziecko))
            return mid;
    return {};
}

// The field and its validator are owned by the parent chain. The pattern allows up to 12 integer
// and 4 fractional digits, e.g. "1234,5678". It also passes empty text or a lone separator, so
// callers must handle unparsable text.
QLineEdit* poleLiczby(QWidget* rodzic, const char* nazwa)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(QString::fromLatin1(nazwa));
    // Digits with one decimal separator, "," or ".".
    pole->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,12}([,.]\\d{0,4})?")), pole));
    return pole;
}

// 0 is the fallback given to parseNumberOr for unparsable text, and btnPrzeliczClick reads 0 as
// "no value".
double wartoscPola(const QLineEdit* pole) { return parseNumberOr(pole->text(), 0); }

} // namespace

// Index 0 is "Inna", whose rate is typed by hand. Every other item must start with its
// three-letter code, because KodWaluty takes left(3). The list is built once on the first call and
// shared afterwards.
const QStringList& ListaWalut()
{
    static const QStringList lista = {
        QStringLiteral("Inna"),
        QStringLiteral("THB - bat (Tajlandia)"),
        QStringLiteral("USD - dolar amerykański"),
        QStringLiteral("AUD - dolar australijski"),
        QStringLiteral("HKD - dolar Hongkongu"),
        QStringLiteral("CAD - dolar kanadyjski"),
        QStringLiteral("NZD - dolar nowozelandzki"),
        QStringLiteral("SGD - dolar singapurski"),
        QStringLiteral("EUR - euro"),
        QStringLiteral("HUF - forint (Węgry)"),
        QStringLiteral("CHF - frank szwajcarski"),
        QStringLiteral("GBP - funt szterling"),
        QStringLiteral("UAH - hrywna (Ukraina)"),
        QStringLiteral("JPY - jen (Japonia)"),
        QStringLiteral("CZK - korona czeska"),
        QStringLiteral("DKK - korona duńska"),
        QStringLiteral("EEK - korona estońska"),
        QStringLiteral("ISK - korona islandzka"),
        QStringLiteral("NOK - korona norweska"),
        QStringLiteral("SEK - korona szwedzka"),
        QStringLiteral("HRK - kuna chorwacka"),
        QStringLiteral("RON - lej rumuński"),
        QStringLiteral("BGN - lew bułgarski"),
        QStringLiteral("TRY - lira turecka"),
        QStringLiteral("LTL - lit litewski"),
        QStringLiteral("LVL - łat łotewski"),
        QStringLiteral("PHP - peso filipińskie"),
        QStringLiteral("MXN - peso meksykańskie"),
        QStringLiteral("ZAR - rand (RPA)"),
        QStringLiteral("BRL - real brazylijski"),
        QStringLiteral("MYR - ringgit malezyjski"),
        QStringLiteral("RUB - rubel rosyjski"),
        QStringLiteral("IDR - rupia (Indonezja)"),
        QStringLiteral("KRW - won (Korea Płd.)"),
        QStringLiteral("CNY - yuan renminbi (Chiny)"),
        QStringLiteral("XDR - SDR (MFW)"),
    };
    return lista;
}

TfrmKursyWalut::TfrmKursyWalut(HttpClient& http, QWidget* owner) : TwzForma(owner), http_(http)
{
    setObjectName(QStringLiteral("frmKursyWalut"));
    setWindowTitle(QStringLiteral("Kursy walut"));
    resize(460, 330);

    auto* tresc = new QVBoxLayout(this);
    tresc->setContentsMargins(14, 12, 14, 12);
    lblZasada = new QLabel(Zasada, this);
    lblZasada->setObjectName(QStringLiteral("lblZasada"));
    lblZasada->setWordWrap(true);
    tresc->addWidget(lblZasada);

    auto* siatka = new QGridLayout;
    tresc->addLayout(siatka);
    edtWaluta = new QComboBox(this);
    edtWaluta->setObjectName(QStringLiteral("edtWaluta"));
    // Only list items: a currency typed by hand could be neither fetched nor named.
    edtWaluta->setEditable(false);
    // Combo indices equal ListaWalut indices, which KodWaluty relies on. If the EUR string were
    // absent, indexOf would give -1 and no item would be selected.
    edtWaluta->addItems(ListaWalut());
    edtWaluta->setCurrentIndex(int(ListaWalut().indexOf(QStringLiteral("EUR - euro"))));
    siatka->addWidget(new QLabel(QStringLiteral("Waluta:"), this), 0, 0);
    siatka->addWidget(edtWaluta, 0, 1, 1, 2);

    edtData = new QDateEdit(this);
    edtData->setObjectName(QStringLiteral("edtData"));
    edtData->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    edtData->setCalendarPopup(true);
    // The date defaults to today, taken from the Services clock rather than the system clock
    // directly.
    edtData->setDate(Services::clock().now().date());
    btnPobierz = PrzyciskZNapisem(this, "btnPobierz", QStringLiteral("Pobierz"), 90);
    siatka->addWidget(new QLabel(QStringLiteral("Data kursu:"), this), 1, 0);
    siatka->addWidget(edtData, 1, 1);
    siatka->addWidget(btnPobierz, 1, 2);

    edtKurs = poleLiczby(this, "edtKurs");
    siatka->addWidget(new QLabel(QStringLiteral("Kurs średni:"), this), 2, 0);
    siatka->addWidget(edtKurs, 2, 1);

    edtKwota = poleLiczby(this, "edtKwota");
    btnPrzelicz = PrzyciskZNapisem(this, "btnPrzelicz", QStringLiteral("Przelicz"), 90);
    siatka->addWidget(new QLabel(QStringLiteral("Kwota w walucie:"), this), 3, 0);
    siatka->addWidget(edtKwota, 3, 1);
    siatka->addWidget(btnPrzelicz, 3, 2);
    siatka->setColumnStretch(1, 1);

    lblWynik = new QLabel(this);
    lblWynik->setObjectName(QStringLiteral("lblWynik"));
    QFont pogrubiona = lblWynik->font();
    pogrubiona.setBold(true);
    lblWynik->setFont(pogrubiona);
    tresc->addWidget(lblWynik);
    tresc->addStretch(1);

    btnWpisz = PrzyciskZNapisem(this, "btnWpisz", QStringLiteral("Wstaw"), 90);
    // Stays disabled until SetKomorka receives a suitable cell.
    btnWpisz->setEnabled(false);
    btnZamknij = PrzyciskZNapisem(this, "btnZamknij", QStringLiteral("Zamknij"), 90);
    btnZamknij->SetCancel(true);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(btnWpisz);
    przyciski->addWidget(btnZamknij);
    tresc->addLayout(przyciski);

    // Called directly because the signal is connected only afterwards, and the initial EUR
    // selection must still set the field states. EUR yields a code, so no message appears at
    // start.
    edtWalutaChange();
    connect(edtWaluta, &QComboBox::currentIndexChanged, this, [this] { edtWalutaChange(); });
    connect(btnPobierz, &TVevavuButton::OnClick, this, [this] { btnPobierzClick(); });
    connect(btnPrzelicz, &TVevavuButton::OnClick, this, [this] { btnPrzeliczClick(); });
    connect(btnWpisz, &TVevavuButton::OnClick, this, [this] { btnWpiszClick(); });
    connect(btnZamknij, &TVevavuButton::OnClick, this, [this] { reject(); });
}

void TfrmKursyWalut::showEvent(QShowEvent* event)
{
    TwzForma::showEvent(event);
    Glowna().UkryjOknoPomocy();
}

void TfrmKursyWalut::SetKomorka(TVXTCustomCell* komorka)
{
    FKomorka = komorka;
    // Enabled only for a non-null, editable float cell: dynamic_cast gives null for other cell
    // types. Passing null both clears the target and disables the button.
    btnWpisz->setEnabled(komorka && komorka->CellType == etEditable && dynamic_cast<TVXTCellFloat*>(komorka));
}

QString TfrmKursyWalut::KodWaluty() const
{
    const int i = edtWaluta->currentIndex();
    // -1 (no selection), 0 ("Inna") and any index past the list all give an empty code.
    if (i <= 0 || i >= ListaWalut().size())
        return QString();
    return ListaWalut().at(i).left(3);
}

void TfrmKursyWalut::edtWalutaChange()
{
    // Cleared on every change so a result for one currency never stays beside another.
    edtKwota->clear();
    lblWynik->clear();
    // With a listed currency, fetching and the date are enabled and the rate field is disabled.
    // Otherwise the rate must be typed. An index of -1 also takes that path, but only index 0
    // shows the prompt.
    const bool lista = !KodWaluty().isEmpty();
    btnPobierz->setEnabled(lista);
    edtData->setEnabled(lista);
    edtKurs->setEnabled(!lista);
    if (lista) {
        // Drops the previous currency's rate so it cannot be used in a conversion.
        edtKurs->clear();
    } else if (edtWaluta->currentIndex() == 0) {
        KomunikatOK(QStringLiteral("Przy wybranej walucie INNE wpisz średni kurs walut ręcznie"));
    }
}

void TfrmKursyWalut::btnPobierzClick()
{
    const QString kod = KodWaluty();
    if (kod.isEmpty())
        return;
    const double kurs = PobierzKursSredni(kod, edtData->date());
    // Every failure returns 0, so the field shows "0.0000" and a later conversion does nothing.
    edtKurs->setText(formatFloat(u"0.0000", kurs));
}

QUrl TfrmKursyWalut::AdresKursu(const QString& kod, const QDate& data) const
{
    QString host = OpcjaZPlikuOpcji(KluczHostaKursowWalut.toString(), DomyslnyHostKursowWalut.toString());
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    QUrl adres(host + QStringLiteral("/api/exchangerates/rates/a/") + kod + QLatin1Char('/') +
               data.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("/"));
    // Asks for XML, the only form the parse below reads.
    adres.setQuery(QStringLiteral("format=xml"));
    return adres;
}

double TfrmKursyWalut::PobierzKursSredni(const QString& kod, const QDate& data)
{
    HttpRequest zapytanie;
    zapytanie.url = AdresKursu(kod, data);
    // send returns the whole reply, so the dialog waits up to the timeout. A reply over 256 KiB is
    // not accepted.
    zapytanie.maxReplyBytes = LimitOdpowiedziBajtow;
    zapytanie.timeoutMs = CzasZapytaniaMs;
    // The reply is read from memory: nothing of it is written to a file.
    const HttpReply odpowiedz = http_.send(zapytanie);
    // Any unsuccessful request gets the general error message.
    if (!odpowiedz.ok) {
        bladKursu();
        return 0;
    }
    try {
        const xml::Document dokument = xml::Document::parse(odpowiedz.body);
        const xml::Element mid = znajdzMid(dokument.root());
        // A missing Mid, or text that parseNumber rejects, falls through to the error below. A
        // parsed value is returned as is.
        if (const std::optional<double> kurs = mid ? parseNumber(mid.text().trimmed()) : std::nullopt)
            return *kurs;
    } catch (const xml::Error&) {
        // The service answers a day without a quotation in plain text.
        if (QString::fromUtf8(odpowiedz.body).contains(BrakNotowania)) {
            // Only a reply that is not XML and contains the marker gets this message; any other
            // parse error falls to bladKursu.
            KomunikatOK(QStringLiteral("W wybranej dacie brak notowania waluty."));
            return 0;
        }
    }
    // Reached when valid XML holds no usable Mid, or when a parse error lacks the marker.
    bladKursu();
    return 0;
}

void TfrmKursyWalut::btnPrzeliczClick()
{
    const double kurs = wartoscPola(edtKurs);
    const double kwota = wartoscPola(edtKwota);
    // When either field is 0 or unparsable, nothing is computed, and FWynik keeps its earlier
    // value.
    if (kurs == 0 || kwota == 0)
        return;
    FWynik = kwota * kurs;
    // Example: amount 100 at rate 4.2512 gives FWynik 425.12, formatted with the ",0.00" pattern.
    lblWynik->setText(QStringLiteral(" = ") + formatFloat(u",0.00", FWynik) + QStringLiteral(" zł."));
}

void TfrmKursyWalut::btnWpiszClick()
{
    // The state is checked again because the method is public and can be called without the
    // button.
    if (!btnWpisz->isEnabled() || !FKomorka)
        return;
    // Recomputes from the current fields, so the written value matches what the fields show.
    btnPrzeliczClick();
    // The editor is closed before SetAsFloat writes the value. Without a preview, the value is
    // written directly.
    if (FPodglad)
        FPodglad->HideEditor(FKomorka, false);
    FKomorka->SetAsFloat(FWynik);
    // Closes the dialog with an accepted result, and only after the cell has been written.
    accept();
}

} // namespace davevo
