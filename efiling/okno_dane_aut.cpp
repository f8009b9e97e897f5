/*
 * A dialog where the user checks the identity data and enters the previous year's income amount
 * that authorises an e-declaration. Inicjuj passes in the main declaration, the document and the
 * wizard data. On the first show, PrzygotujPokazanie fills the identity fields, and a zero-delay
 * timer then runs Aktywuj. Aktywuj offers the amount saved at login, or failing that an amount
 * found in last year's database. The buttons set wynik to 1 or 0 and close the dialog through
 * done, which stores the identity and the amount in daneAutoryzacyjne.
 */
#include "efiling/okno_dane_aut.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "platform/shell/program_folder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace davevo {

// Optional hook that returns a database path picked by the user. While it is unset, the disk
// button stays hidden and a manual search does nothing.
std::function<QString()> TFOknoEPodpis_dane_aut::SzukajNaDysku;

namespace {

QLabel* etykieta(QWidget* rodzic, const QString& tekst, const char* nazwa = nullptr, bool zawijaj = false)
{
    auto* l = new QLabel(tekst, rodzic);
    if (nazwa)
        l->setObjectName(QString::fromLatin1(nazwa));
    l->setWordWrap(zawijaj);
    return l;
}

// Uses CRLF line ends and leading spaces that line up in a fixed-width font; naEkran turns CRLF
// into LF before the text is shown.
const QString ListaPozycji = QStringLiteral(
    "Pit-37 (30) poz. 83 (lub 42, lub 44, lub 46, lub 48) \r\n                  lub poz. 118 (lub 43, lub 45, lub 47, lub 49)\r\n"
    "Pit-36 (31) poz. 131 (lub 67, lub 69, lub 71, lub 73, lub 75)\r\n                  lub poz. 189 (lub 68, lub 70, lub 72, "
    "lub 74, lub 76)\r\nPit-28 (26) poz. 62\r\nPit-36L (20) poz. 28 lub poz. 33\r\nPit-38 (16) poz. 24\r\nPit-39 (12) poz. "
    "20\r\nPit-40A (21) poz. 36");

QString naEkran(QString tekst) { return tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

} // namespace

TFOknoEPodpis_dane_aut::TFOknoEPodpis_dane_aut(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("FOknoEPodpis_dane_aut"));
    setWindowTitle(QStringLiteral("E-Deklaracje - Dane autoryzujące"));
    resize(640, 560);

    auto* tresc = new QVBoxLayout(pnlZawartosc);
    tresc->setContentsMargins(14, 8, 14, 8);
    QLabel* tytul = etykieta(pnlZawartosc, QStringLiteral("Dane Autoryzujące"), "lTytul");
    QFont duza = tytul->font();
    duza.setBold(true);
    duza.setPixelSize(18);
    tytul->setFont(duza);
    tresc->addWidget(tytul);
    tresc->addWidget(etykieta(pnlZawartosc, QStringLiteral("E-Deklaracja zostanie opisana danymi autoryzującymi.")));

    auto* siatka = new QGridLayout;
    tresc->addLayout(siatka);
    siatka->addWidget(etykieta(pnlZawartosc, QStringLiteral("Dane identyfikacyjne:")), 0, 0);
    lOpisNipPesel = etykieta(pnlZawartosc, QStringLiteral("NIP"), "lOpisNipPesel");
    edNIP_PESEL = new QLineEdit(pnlZawartosc);
    edNIP_PESEL->setObjectName(QStringLiteral("edNIP_PESEL"));
    // Typed keys other than digits (and backspace) are dropped.
    edNIP_PESEL->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edNIP_PESEL));
    auto* id = new QHBoxLayout;
    id->addWidget(lOpisNipPesel);
    id->addWidget(edNIP_PESEL, 1);
    siatka->addLayout(id, 0, 1);
    siatka->addWidget(etykieta(pnlZawartosc, QStringLiteral("Imię (pierwsze):")), 1, 0);
    lImie = etykieta(pnlZawartosc, QString(), "lImie");
    siatka->addWidget(lImie, 1, 1);
    siatka->addWidget(etykieta(pnlZawartosc, QStringLiteral("Nazwisko:")), 2, 0);
    lNazwisko = etykieta(pnlZawartosc, QString(), "lNazwisko");
    siatka->addWidget(lNazwisko, 2, 1);
    siatka->addWidget(etykieta(pnlZawartosc, QStringLiteral("Data urodzenia:")), 3, 0);
    lDataUr = etykieta(pnlZawartosc, QString(), "lDataUr");
    siatka->addWidget(lDataUr, 3, 1);
    lblRokUbiegly = etykieta(pnlZawartosc, QString(), "lblRokUbiegly");
    siatka->addWidget(lblRokUbiegly, 4, 0);
    seKwota = new QDoubleSpinBox(pnlZawartosc);
    seKwota->setObjectName(QStringLiteral("seKwota"));
    seKwota->setDecimals(2);
    // The range lets negative amounts be typed, so bDalejClick has to reject them itself.
    seKwota->setRange(-1e13, 1e13);
    seKwota->setButtonSymbols(QAbstractSpinBox::NoButtons);
    seKwota->setGroupSeparatorShown(false);
    btnWyszukaj = PrzyciskZNapisem(pnlZawartosc, "btnWyszukaj", QStringLiteral("Pobierz z dysku"), 120);
    // Hidden until PrzygotujPokazanie finds everything a manual search needs.
    btnWyszukaj->hide();
    auto* kwota = new QHBoxLayout;
    kwota->addWidget(etykieta(pnlZawartosc, QStringLiteral("Podaj kwotę:")));
    kwota->addWidget(seKwota, 1);
    kwota->addWidget(btnWyszukaj);
    siatka->addLayout(kwota, 4, 1);
    siatka->setColumnStretch(1, 1);

    tresc->addWidget(etykieta(pnlZawartosc,
                              naEkran(QStringLiteral("Gdy dane identyfikujące lub kwota przychodu nie będą się zgadzać z "
                                                     "posiadanymi przez urząd skarbowy, poskutkuje to odrzuceniem e-Deklaracji i "
                                                     "otrzymaniem komunikatu o treści:\r\n414 – Weryfikacja negatywna – błąd "
                                                     "danych identyfikujących.\r\n")),
                              nullptr, true));
    tresc->addWidget(etykieta(pnlZawartosc,
                              QStringLiteral("W przypadku, gdy za rok 2024 nie zostało złożone żadne zeznanie należy wpisać "
                                             "wartość \"0\" (zero). "),
                              nullptr, true));
    tresc->addWidget(etykieta(pnlZawartosc,
                              QStringLiteral("W przypadku, gdy za rok 2024 było złożone którekolwiek z zeznań, niezależnie od "
                                             "składanego zeznania, należy wpisać kwotę przychodu ze złożonego zeznania. "),
                              nullptr, true));
    // Set in a fixed-width font so the indented continuation lines stay lined up under their
    // positions.
    QLabel* pozycje = etykieta(pnlZawartosc, naEkran(ListaPozycji), "lPozycje");
    QFont stala(QStringLiteral("Liberation Mono"));
    stala.setPixelSize(11);
    pozycje->setFont(stala);
    tresc->addWidget(pozycje);
    tresc->addStretch(1);
    tresc->addWidget(etykieta(pnlZawartosc, QStringLiteral("Jeśli dane autoryzujące zgadzają się, kliknij [Wstaw dane autoryzujące]"),
                              "lPomoc"));

    // The base window's close button is replaced by the two buttons below, each of which sets
    // wynik before closing.
    btnZamknij->hide();
    bDalej = PrzyciskZNapisem(pnlPrzyciski, "bDalej", QStringLiteral("Wstaw dane autoryzujące"), 180);
    bDalej->SetDefault(true);
    bAnuluj = PrzyciskZNapisem(pnlPrzyciski, "bAnuluj", QStringLiteral("Anuluj"), 90);
    bAnuluj->SetCancel(true);
    auto* przyciski = new QHBoxLayout(pnlPrzyciski);
    przyciski->setContentsMargins(8, 8, 8, 8);
    przyciski->addStretch(1);
    przyciski->addWidget(bDalej);
    przyciski->addWidget(bAnuluj);
    connect(bDalej, &TVevavuButton::OnClick, this, [this] { bDalejClick(); });
    connect(bAnuluj, &TVevavuButton::OnClick, this, [this] { bAnulujClick(); });
    // false selects a manual search, which reports its failures; the automatic search stays
    // silent.
    connect(btnWyszukaj, &TVevavuButton::OnClick, this, [this] { SzukajKwotyZeszlyRok(false); });
}

// Only stores the inputs, which are read when the window is first shown. A null dane turns off the
// login amount offer.
void TFOknoEPodpis_dane_aut::Inicjuj(const QString& ADeklaracjaGlowna, const QString& dokument, TKreatorDane* dane)
{
    fDeklaracjaGlowna = ADeklaracjaGlowna;
    fDokument = dokument;
    fDane = dane;
}

void TFOknoEPodpis_dane_aut::PrzygotujPokazanie()
{
    Glowna().dopiszStatySciezkaKlik(QStringLiteral("edeklaracje_wysylka_podpis"));
    // Read-only: the identifier comes from the document, not from the user, and feeds both the
    // search and the stored data.
    edNIP_PESEL->setReadOnly(true);
    edNIP_PESEL->clear();
    strona = ZnajdzDaneStrony(fDokument);
    czyPESEL = strona.czyPESEL;
    lOpisNipPesel->setText(czyPESEL ? QStringLiteral("PESEL") : QStringLiteral("NIP"));
    edNIP_PESEL->setText(strona.identyfikator);
    lImie->setText(strona.imie);
    lNazwisko->setText(strona.nazwisko);
    lDataUr->setText(strona.dataUrodzenia);
    // A manual search needs a main declaration to search in, an identifier to look for and the
    // disk hook.
    btnWyszukaj->setVisible(!fDeklaracjaGlowna.isEmpty() && !strona.identyfikator.isEmpty() && bool(SzukajNaDysku));
    lblRokUbiegly->setText(QStringLiteral("Kwota przychodu za rok %1:").arg(RokPodatkowy - 1));
}

// aktywowano_ makes this run once, so showing the window again neither refills the fields nor
// repeats the questions.
void TFOknoEPodpis_dane_aut::Aktywuj()
{
    if (aktywowano_)
        return;
    aktywowano_ = true;
    // The database is searched only when the login amount was not inserted, whether it was absent,
    // declined or not converted.
    if (!WstawKwoteZPFR())
        SzukajKwotyZeszlyRok(true);
}

void TFOknoEPodpis_dane_aut::showEvent(QShowEvent* event)
{
    TwzShow::showEvent(event);
    // After the first activation, later shows keep whatever the user typed.
    if (aktywowano_)
        return;
    PrzygotujPokazanie();
    // The questions about an amount come once the window is on screen.
    QTimer::singleShot(0, this, [this] { Aktywuj(); });
}

// Offers the amount given at the Twój e-PIT login. Returns true only when the user accepts and the
// value converts, and a true result skips the database search.
bool TFOknoEPodpis_dane_aut::WstawKwoteZPFR()
{
    if (fDane == nullptr)
        return false;
    TKreatorDaneNode& g = fDane->Globalne();
    const QString kwota = g.GetWartoscAsString(QStringLiteral("pfr_kwota_aut"));
    // Nothing is offered unless the person is marked as the taxpayer and a non-empty amount was
    // saved.
    if (!g.GetWartoscAsBoolean(QStringLiteral("pfr_CzyPodatnik")) || kwota.isEmpty())
        return false;
    if (!PytanieDwaPrzyciski(QStringLiteral("Przy logowaniu do usługi Twój e-PIT podano kwotę: ") + kwota
                                 + QStringLiteral("\r\n\r\nCzy chcesz ją wstawić?"),
                             QStringLiteral("Tak"), QStringLiteral("Nie"), 1))
        return false;
    double wartosc = 0;
    // When the conversion fails, the field keeps its value and the database search follows.
    if (!KwotaZTekstu(seKwota->text(), kwota, wartosc))
        return false;
    seKwota->setValue(wartosc);
    return true;
}

// When automatycznie is set, the path comes from SciezkaBazyZeszlyRok for the program folder and
// RokPodatkowy, and failures stay silent. Otherwise the path comes from SzukajNaDysku and failures
// are shown.
void TFOknoEPodpis_dane_aut::SzukajKwotyZeszlyRok(bool automatycznie)
{
    QString sciezkaBazy;
    if (automatycznie)
        sciezkaBazy = SciezkaBazyZeszlyRok(ProgramFolder::path(), RokPodatkowy);
    else if (SzukajNaDysku)
        sciezkaBazy = SzukajNaDysku();
    // An empty path or no database object ends the search quietly in both modes.
    if (sciezkaBazy.isEmpty() || dmBazaDanych == nullptr)
        return;
    QString kwota, deklaracja;
    const int kod = dmBazaDanych->wyszukajKwotePrzychoduZeszlyRok(sciezkaBazy, fDeklaracjaGlowna, edNIP_PESEL->text(),
                                                                   kwota, deklaracja);
    // Code 1 means an amount was found. Below, -2 and -3 get their own messages, and any other
    // code gets the general one.
    if (kod == 1) {
        const QString pytanie = QStringLiteral("W pliku danych: ") + sciezkaBazy + QStringLiteral("\r\n\r\n")
                                + QStringLiteral("w e-Deklaracji ") + deklaracja + QStringLiteral(" z poprzedniego roku dla nr ")
                                + lOpisNipPesel->text() + QStringLiteral(": ") + edNIP_PESEL->text()
                                + QStringLiteral("\r\n\r\n") + QStringLiteral("znaleziono kwotę przychodu: ") + kwota
                                + QStringLiteral("\r\n\r\n") + QStringLiteral("Czy chcesz ją wstawić?");
        if (PytanieDwaPrzyciski(pytanie, QStringLiteral("Tak"), QStringLiteral("Nie"), 1)) {
            double wartosc = 0;
            if (KwotaZTekstu(seKwota->text(), kwota, wartosc)) {
                seKwota->setValue(wartosc);
                // The statistic is recorded only after the value was actually set.
                Glowna().dopiszStatySciezkaKlik(QStringLiteral("akcja_pobrano_kwote_aut"));
            }
        }
        return;
    }
    // An automatic search never shows failure messages.
    if (automatycznie)
        return;
    if (kod == -2)
        KomunikatOK(QStringLiteral("Wystąpił błąd przy wczytywaniu danych z poprzedniego roku."), 1);
    else if (kod == -3)
        KomunikatOK(QStringLiteral("W znalezionych danych brak wysłanej e-Deklaracji z podatnikiem o podanym NIP/PESEL."), 1);
    else
        KomunikatOK(QStringLiteral("Wystąpił nieokreślony błąd."), 1);
}

void TFOknoEPodpis_dane_aut::bDalejClick()
{
    const double kwota = seKwota->value();
    // A negative amount is refused, and the dialog stays open with wynik 0.
    if (kwota < 0) {
        KomunikatOK(QStringLiteral("Kwota przychodu nie może być mniejsza od zera."), 1);
        seKwota->setFocus();
        wynik = 0;
        return;
    }
    // A zero amount needs confirmation: when the question returns true, the dialog stays open for
    // correction; otherwise the amount 0 is accepted.
    if (kwota == 0
        && PytanieDwaPrzyciski(QStringLiteral("Wprowadzono kwotę 0,00 zł. Czy jesteś pewien że chcesz autoryzować "
                                              "e-Deklarację kwotą zerową?"),
                               QStringLiteral("Poprawię"), QStringLiteral("Autoryzuję kwotą 0.0 zł"), 1)) {
        seKwota->setFocus();
        wynik = 0;
        return;
    }
    wynik = 1;
    done(mrOk);
}

void TFOknoEPodpis_dane_aut::bAnulujClick()
{
    wynik = 0;
    done(mrCancel);
}

// Runs on every close made through done, cancel included. daneAutoryzacyjne therefore holds the
// shown identity and amount even when wynik is 0.
void TFOknoEPodpis_dane_aut::done(int result)
{
    daneAutoryzacyjne = DaneAutoryzacyjne(edNIP_PESEL->text(), czyPESEL, lImie->text(), lNazwisko->text(), lDataUr->text(),
                                          KwotaAutoryzacji(seKwota->value()));
    TwzShow::done(result);
}

} // namespace davevo
