/*
 * Runs the window that sends a rejected e-declaration's data to the program's maker by e-mail,
 * plus the privacy-policy window it opens. The constructor fills read-only fields with the message
 * text from the TekstOknaPotwierdzenia hook and with the signed declaration and authorising data
 * from the open e-declaration record. Sending checks name, phone, e-mail and consent in that order
 * and stops at the first failure. It then builds the subject from the contact fields and the body
 * from all the texts, reads the account, server, password and recipients from the options file,
 * and sends through the HttpClient given to the constructor. Leaving without sending always asks
 * for confirmation.
 */
#include "efiling/frm_wyslij_dane_do_producenta.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "data/weryfikacja.h"
#include "data/zaszyfrowane_ini.h"
#include "forms/vevavu_button.h"
#include "platform/net/http_client.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <array>

namespace davevo {

// Both hooks may be unset. The message area then stays empty, and the METODA line of the body
// carries an empty value.
std::function<QString()> TfrmWyslijDaneDoProducenta::TekstOknaPotwierdzenia;
std::function<TKreatorMetoda()> TfrmWyslijDaneDoProducenta::MetodaKreatora;

namespace {

// Ą Ć Ę Ł Ń Ó Ś Ź Ż ą ć ę ł ń ó ś ź ż, row by row.
const std::array<QString, 5>& TablicaZnakow()
{
    // The rows line up by position: the character at index i in one row corresponds to index i in
    // every other row. ZamienPolskieZnaki indexes the target row with the source row's positions,
    // so a target row must be at least as long as any row it is mapped from.
    static const std::array<QString, 5> wiersze = {
        QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż"),
        QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż"),
        QStringLiteral("ˇĆĘŁŃÓ¦¬Ż±ćęłńó¶Ľż"),
        QStringLiteral("ˇĆĘŁŃÓ¦¬Ż±ćęłńó¶Ľż"),
        QString::fromUtf16(u"Ź\u2022\u0090śĄŁ\u0098\u00A0ˇ†Ť\u2018\u2019¤˘ž¦§"),
    };
    return wiersze;
}

const QString TrescZgody = QStringLiteral(
    "Oświadczam, że zapoznałem się z załączoną polityką prywatności, akceptuję ją i wyrażam zgodę na jednorazowe "
    "przesłanie powyższych treści do producenta programu oraz na ich przetwarzanie zgodnie z polityką prywatności.");

const QString TrescPolityki = QStringLiteral(
    "Administratorem danych przesłanych z tego okna jest producent programu. Dane (imię i nazwisko, telefon, adres "
    "e-mail, treść e-deklaracji z danymi autoryzującymi, treść komunikatu i dodatkowe informacje) są przesyłane "
    "jednorazowo, wyłącznie w celu sprawdzenia przyczyny odrzucenia e-deklaracji i kontaktu w tej sprawie. Dane nie "
    "są udostępniane innym podmiotom i są usuwane po zakończeniu sprawy. Masz prawo dostępu do swoich danych, ich "
    "poprawienia i usunięcia.");

QPlainTextEdit* pole(QWidget* rodzic, const char* nazwa, bool tylkoDoOdczytu)
{
    auto* p = new QPlainTextEdit(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setReadOnly(tylkoDoOdczytu);
    return p;
}

QLineEdit* edycja(QWidget* rodzic, const char* nazwa)
{
    auto* p = new QLineEdit(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    return p;
}

// A failed check: the message, then the control to correct takes the focus.
void odmowa(const QString& tekst, QWidget* kontrolka)
{
    KomunikatOK(tekst);
    kontrolka->setFocus();
}

QString metodaKreatora()
{
    // With the hook unset the value is kmNieznana. That value, and any other not listed, gives an
    // empty string.
    switch (TfrmWyslijDaneDoProducenta::MetodaKreatora ? TfrmWyslijDaneDoProducenta::MetodaKreatora() : kmNieznana) {
    case kmKreator: return QStringLiteral("kreator");
    case kmAktywna: return QStringLiteral("aktywne");
    case kmPracodawca: return QStringLiteral("pracodawca");
    default: return QString();
    }
}

// The label of the consent reports its clicks.
class KlikEtykiety final : public QObject {
public:
    // The filter object is parented to the label, so the object made with new in the constructor
    // is deleted together with the label.
    KlikEtykiety(QLabel* etykieta, std::function<void()> klik) : QObject(etykieta), klik_(std::move(klik))
    {
        etykieta->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Reacts only to the left button's release, and returns false so the label still receives
        // the event.
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            klik_();
        return false;
    }

private:
    std::function<void()> klik_;
};

} // namespace

// Returns the text unchanged when the two rows are equal or either index is outside the table's
// range. Otherwise it replaces, in row order, every occurrence of the source row's i-th character
// with the target row's i-th character. The steps run one after another, so a character produced
// by an earlier step can be replaced again if it also appears later in the source row.
QString ZamienPolskieZnaki(const QString& tekst, int zWiersza, int naWiersz)
{
    const auto& t = TablicaZnakow();
    if (zWiersza == naWiersz || zWiersza < 0 || naWiersz < 0 || zWiersza >= int(t.size()) || naWiersz >= int(t.size()))
        return tekst;
    QString wynik = tekst;
    for (qsizetype i = 0; i < t[zWiersza].size(); ++i)
        wynik.replace(t[zWiersza].at(i), t[naWiersz].at(i));
    return wynik;
}

TfrmPolitykaPrywatnosciShow::TfrmPolitykaPrywatnosciShow(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmPolitykaPrywatnosciShow"));
    setWindowTitle(QStringLiteral("Polityka prywatności związana z przekazywaniem danych do sprawdzenia."));
    resize(640, 300); // wide enough for the whole title
    auto* tresc = new QGridLayout(pnlZawartosc);
    tresc->setContentsMargins(14, 10, 14, 10);
    tresc->addWidget(new QLabel(QStringLiteral("Producent"), pnlZawartosc), 0, 0);
    tresc->addWidget(new QLabel(QStringLiteral(": Vevavu"), pnlZawartosc), 0, 1);
    tresc->addWidget(new QLabel(QStringLiteral("Program"), pnlZawartosc), 1, 0);
    // The program name shown is followed by the tax year from RokPodatkowy.
    lNazwaProgramu = new QLabel(QStringLiteral(": PIT Vevavu ") + QString::number(RokPodatkowy), pnlZawartosc);
    lNazwaProgramu->setObjectName(QStringLiteral("lNazwaProgramu"));
    tresc->addWidget(lNazwaProgramu, 1, 1);
    lTresc = new QLabel(TrescPolityki, pnlZawartosc);
    lTresc->setObjectName(QStringLiteral("lTresc"));
    lTresc->setWordWrap(true);
    tresc->addWidget(lTresc, 2, 0, 1, 2);
    tresc->setRowStretch(3, 1);
    tresc->setColumnStretch(1, 1);
}

TfrmWyslijDaneDoProducenta::TfrmWyslijDaneDoProducenta(HttpClient& http, QWidget* owner) : TwzShow(owner), http_(http)
{
    setObjectName(QStringLiteral("frmWyslijDaneDoProducenta"));
    setWindowTitle(QStringLiteral("Wysyłanie do Vevavu danych celem analizy błędów"));
    if (labTytulOkna)
        labTytulOkna->setText(windowTitle());
    resize(760, 640);
    auto* tresc = new QGridLayout(pnlZawartosc);
    tresc->setContentsMargins(12, 8, 12, 8);
    edNazwsko = edycja(pnlZawartosc, "edNazwsko");
    edTelefon = edycja(pnlZawartosc, "edTelefon");
    // Digits, blanks and hyphens only.
    edTelefon->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 \\-]*")), edTelefon));
    edMail = edycja(pnlZawartosc, "edMail");
    tresc->addWidget(new QLabel(QStringLiteral("Imię i nazwisko:"), pnlZawartosc), 0, 0);
    tresc->addWidget(edNazwsko, 0, 1);
    tresc->addWidget(new QLabel(QStringLiteral("Telefon:"), pnlZawartosc), 1, 0);
    tresc->addWidget(edTelefon, 1, 1);
    tresc->addWidget(new QLabel(QStringLiteral("E-mail:"), pnlZawartosc), 2, 0);
    tresc->addWidget(edMail, 2, 1);
    memoBlad = pole(pnlZawartosc, "memoBlad", true);
    edDodatkoweInformacje = pole(pnlZawartosc, "edDodatkoweInformacje", false);
    wbPrzedWysylkaMaila = pole(pnlZawartosc, "wbPrzedWysylkaMaila", true);
    wbPrzedWysylkaMailaDaneAut = pole(pnlZawartosc, "wbPrzedWysylkaMailaDaneAut", true);
    tresc->addWidget(new QLabel(QStringLiteral("Treść okna z komunikatem"), pnlZawartosc), 3, 0, 1, 2);
    tresc->addWidget(memoBlad, 4, 0, 1, 2);
    tresc->addWidget(new QLabel(QStringLiteral("Dodatkowe informacje"), pnlZawartosc), 5, 0, 1, 2);
    tresc->addWidget(edDodatkoweInformacje, 6, 0, 1, 2);
    tresc->addWidget(new QLabel(QStringLiteral("Treść wysyłanej e-deklaracji"), pnlZawartosc), 7, 0, 1, 2);
    tresc->addWidget(wbPrzedWysylkaMaila, 8, 0, 1, 2);
    tresc->addWidget(new QLabel(QStringLiteral("Dane autoryzujące"), pnlZawartosc), 9, 0, 1, 2);
    tresc->addWidget(wbPrzedWysylkaMailaDaneAut, 10, 0, 1, 2);
    cbZgoda = new QCheckBox(pnlZawartosc);
    cbZgoda->setObjectName(QStringLiteral("cbZgoda"));
    lblZgoda = new QLabel(TrescZgody, pnlZawartosc);
    lblZgoda->setObjectName(QStringLiteral("lblZgoda"));
    lblZgoda->setWordWrap(true);
    lblZgoda->setCursor(Qt::PointingHandCursor);
    auto* zgoda = new QHBoxLayout;
    zgoda->addWidget(cbZgoda, 0, Qt::AlignTop);
    zgoda->addWidget(lblZgoda, 1);
    tresc->addLayout(zgoda, 11, 0, 1, 2);
    tresc->setColumnStretch(1, 1);

    btnZamknij->hide();
    btnPolityka = PrzyciskZNapisem(pnlPrzyciski, "btnPolityka", QStringLiteral("Polityka prywatności"), 150);
    btnWyslij = PrzyciskZNapisem(pnlPrzyciski, "btnWyslij", QStringLiteral("Wyślij"), 90);
    btnZamknj2 = PrzyciskZNapisem(pnlPrzyciski, "btnZamknj2", QStringLiteral("Zamknij"), 90);
    auto* przyciski = new QHBoxLayout(pnlPrzyciski);
    przyciski->setContentsMargins(8, 8, 8, 8);
    przyciski->addWidget(btnPolityka);
    przyciski->addStretch(1);
    przyciski->addWidget(btnWyslij);
    przyciski->addWidget(btnZamknj2);

    connect(btnPolityka, &TVevavuButton::OnClick, this, [this] { btnPolitykaClick(); });
    connect(cbZgoda, &QCheckBox::clicked, this, [this] { cbZgodaClick(); });
    new KlikEtykiety(lblZgoda, [this] { lblZgodaClick(); });
    connect(btnWyslij, &TVevavuButton::OnClick, this, [this] { btnWyslijClick(); });
    connect(btnZamknj2, &TVevavuButton::OnClick, this, [this] { btnZamknj2Click(); });
    // All of btnClose's existing connections are dropped and replaced, so closing through it asks
    // the same question as Zamknij.
    if (btnClose) {
        disconnect(btnClose, nullptr, nullptr, nullptr);
        connect(btnClose, &TVevavuButton::OnClick, this, [this] { btnZamknj2Click(); });
    }

    if (TekstOknaPotwierdzenia)
        memoBlad->setPlainText(TekstOknaPotwierdzenia());
    // The current e-declaration record; with the table not open (no
    // e-declaration in hand) the texts stay empty.
    if (dmBazaDanych && dmBazaDanych->tblEDek.active()) {
        deklaracjaTmp = dmBazaDanych->tblEDek.text(QStringLiteral("TRESC_PODPISANA"));
        daneAutTmp = dmBazaDanych->tblEDek.text(QStringLiteral("DANE_AUT"));
    }
    // Shown from memory: the authorising data never go to a file.
    wbPrzedWysylkaMaila->setPlainText(deklaracjaTmp);
    wbPrzedWysylkaMailaDaneAut->setPlainText(daneAutTmp);
}

void TfrmWyslijDaneDoProducenta::btnPolitykaClick()
{
    // The flag is set before the modal policy window opens, so later clicks on the consent box no
    // longer open it by themselves.
    czyOtwieranoPolitykePrywatnosci = true;
    TfrmPolitykaPrywatnosciShow okno(this);
    okno.ShowModal();
}

void TfrmWyslijDaneDoProducenta::cbZgodaClick()
{
    // Opens the policy only when it was not opened before. The tick state stays as the click left
    // it.
    if (!czyOtwieranoPolitykePrywatnosci)
        btnPolitykaClick();
}

void TfrmWyslijDaneDoProducenta::lblZgodaClick()
{
    // A plain QLabel does not toggle the box, so the label does it here and then takes the same
    // path as a click on the box. setChecked does not emit clicked, so cbZgodaClick runs only
    // once.
    cbZgoda->setChecked(!cbZgoda->isChecked());
    cbZgodaClick();
}

void TfrmWyslijDaneDoProducenta::btnZamknj2Click()
{
    // On No the window stays open with everything entered.
    if (PytanieTakNie(QStringLiteral("Czy chcesz zrezygnować z wysyłki danych?")))
        done(QDialog::Rejected);
}

// Esc and other reject paths lead here, so every way out without sending goes through the same
// question.
void TfrmWyslijDaneDoProducenta::reject() { btnZamknj2Click(); }

QString TfrmWyslijDaneDoProducenta::TrescMaila() const
{
    // The body is a fixed sequence of labelled sections. The declaration and authorising data come
    // from the copies taken at construction, not from the edit fields.
    const QStringList linie = {QStringLiteral("WERSJA: ") + WersjaProgramu,
                               QStringLiteral("METODA: ") + metodaKreatora(),
                               QStringLiteral("DODATKOWE:"),
                               edDodatkoweInformacje->toPlainText(),
                               QStringLiteral("TREŚĆ:"),
                               memoBlad->toPlainText(),
                               QStringLiteral("XML:"),
                               deklaracjaTmp,
                               QStringLiteral("Dane AUT:"),
                               daneAutTmp};
    // Line breaks of every kind become CR LF.
    QString tekst = linie.join(QStringLiteral("\r\n"));
    // Line ends are first collapsed to LF: CR LF first, then lone CR. Then each LF becomes CR LF.
    // Example: "a\r\nb\rc\nd" becomes "a\nb\nc\nd" and then "a\r\nb\r\nc\r\nd". Without the first
    // step, an existing CR LF would end up as CR CR LF.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The whole body is mapped from table row 1 to row 2 before sending, and the mail is then
    // marked as Windows-1250.
    return ZamienPolskieZnaki(tekst, 1, 2);
}

QString TfrmWyslijDaneDoProducenta::TematMaila() const
{
    // The fields are joined with " # " and used as typed. The trimming done by the checks in
    // btnWyslijClick is not applied here.
    return QStringLiteral("E-Deklaracje PIT Vevavu ") + QString::number(RokPodatkowy) + QStringLiteral(" # ") + edNazwsko->text() +
           QStringLiteral(" # ") + edTelefon->text() + QStringLiteral(" # ") + edMail->text();
}

void TfrmWyslijDaneDoProducenta::btnWyslijClick()
{
    // A trimmed name must be longer than four characters: "abcd" is refused, "abcde" passes.
    if (edNazwsko->text().trimmed().size() <= 4)
        return odmowa(QStringLiteral("Proszę podac imię i nazwisko"), edNazwsko);
    // Hyphens and blanks are removed, a leading 0 is dropped from a ten-digit number, and exactly
    // nine digits must remain. For example, "012-345-67-89" gives "0123456789" and then
    // "123456789", which passes.
    QString telefon = UsunZnak(UsunZnak(edTelefon->text().trimmed(), QLatin1Char('-')), QLatin1Char(' '));
    if (telefon.size() == 10 && telefon.startsWith(QLatin1Char('0')))
        telefon.remove(0, 1);
    if (telefon.size() != 9)
        return odmowa(QStringLiteral("Niepoprawny numer telefonu"), edTelefon);
    const QString email = edMail->text().trimmed();
    if (email.isEmpty())
        return odmowa(QStringLiteral("Proszę podać adres e-mail"), edMail);
    if (SprawdzEmail(email) != 0)
        return odmowa(QStringLiteral("Niepoprawny adres e-mail"), edMail);
    if (!cbZgoda->isChecked())
        return odmowa(QStringLiteral("Przed wysłaniem e-maila należy zapoznać się z polityką prywatności i w oświadczeniu "
                                     "zaznaczyć wyrażenie zgody na wysyłkę."),
                      cbZgoda);

    // The wait cursor is set only after all checks pass, so the early returns above never leave it
    // in place.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString konto = OpcjaZPlikuOpcji(QStringLiteral("mailKonto"), QString());
    SmtpServer serwer;
    serwer.url = QUrl(OpcjaZPlikuOpcji(QStringLiteral("mailSerwer"), QString()));
    serwer.user = konto;
    serwer.password = OpcjaZPlikuOpcji(QStringLiteral("mailHaslo"), QString());
    MailMessage mail;
    mail.from = konto;
    // The recipients are a comma-separated option. Each entry is trimmed, and blank entries are
    // skipped.
    for (const QString& adres : OpcjaZPlikuOpcji(QStringLiteral("mailOdbiorcy"), QString()).split(QLatin1Char(',')))
        if (!adres.trimmed().isEmpty())
            mail.to << adres.trimmed();
    mail.subject = TematMaila();
    mail.body = TrescMaila();
    mail.encoding = TextEncoding::Windows1250;
    // A send is tried only with a valid server URL, a non-empty account and at least one
    // recipient. When any is missing, or the send fails, the user gets the retry message and the
    // window stays open with the data entered.
    const bool wyslano = serwer.url.isValid() && !konto.isEmpty() && !mail.to.isEmpty() && http_.sendMail(serwer, mail).ok;
    QApplication::restoreOverrideCursor();
    if (!wyslano) {
        KomunikatOK(QStringLiteral("Wiadomości nie udało się wysłać. Spróbuj ponownie."));
        return;
    }
    KomunikatOK(QStringLiteral("Wysłano dane do sprawdzenia.\r\nSkontakujemy się tak szybko jak to będzie możliwe."));
    // The window closes as Accepted only after a successful send.
    done(QDialog::Accepted);
}

} // namespace davevo
