/*
 * Defines the payer editor and the payer list. The editor stacks three fixed-height panels:
 * personal data, tax office and address. The last two are shown only when the mode flags copied
 * from the list are set, and the window height is recomputed from whichever panels are visible.
 * Dodaj and Edytuj fill a fresh editor, show it modally and, on confirmation, write the payer row
 * and its address row inside one ZapiszOsobeWTransakcji call. Deletion is refused while a saved
 * declaration points at the payer. Payers can also be imported from another year's data file,
 * either offered automatically or picked by the user.
 */
#include "data/frm_pracodawcy.h"

#include "data/baza_danych.h"
#include "data/dane_gus.h"
#include "data/frm_slowniki.h"
#include "data/import_osob.h"
#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "data/szukaj_userow.h"
#include "data/weryfikacja.h"
#include "platform/shell/services.h"

#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

namespace davevo {

namespace {

// The payer columns of the editor, always trimmed.
void ZapiszPracodawce(const TfrmPracodawcyEdytor& e, db::Dataset& p)
{
    p.setValue(QStringLiteral("PESEL_NIP"), e.edtPeselNip->text().trimmed());
    // Stored as 1 or 0; Edytuj treats only 1 as a natural person, so any other stored value opens
    // as a company.
    p.setValue(QStringLiteral("CZY_OS_FIZ"), e.rbOsobaFiz->isChecked() ? 1 : 0);
    p.setValue(QStringLiteral("NAZWA"), e.edtNazwa->text().trimmed());
    p.setValue(QStringLiteral("NAZWISKO"), e.edtNazwisko->text().trimmed());
    p.setValue(QStringLiteral("IMIE1"), e.edtImie->text().trimmed());
    // The three date combos are joined into one value here and split back by UstawPolaDaty in
    // Edytuj.
    p.setValue(QStringLiteral("DATA_UR"), DataZPolDaty(e.edDataUr_d, e.edDataUr_m, e.edDataUr_r));
    // With the tax-office mode off the column is not written, so editing a payer then keeps
    // whatever office was already stored.
    if (e.fCzyWybieramyUSEdit)
        p.setValue(QStringLiteral("URZAD_SK"), e.edtUrzadSkarbowy->Value().trimmed());
}

} // namespace

// --- editor ---

TfrmPracodawcyEdytor::TfrmPracodawcyEdytor(QWidget* owner) : TwzEdytor(owner)
{
    setObjectName(QStringLiteral("frmPracodawcyEdytor"));
    setWindowTitle(QStringLiteral("Dane pracodawcy"));
    resize(484, 600);
    // Zero margins and spacing let showEvent compute the window height as the plain sum of the
    // visible panel heights.
    auto* stos = new QVBoxLayout(pnlZawartosc);
    stos->setContentsMargins(0, 0, 0, 0);
    stos->setSpacing(0);

    // The panel heights 240, 38 and 248 are fixed and are exactly what showEvent adds up.
    QWidget* p = panDaneOsobowe = PanelPol(pnlZawartosc, QStringLiteral("panDaneOsobowe"), 240);
    stos->addWidget(p);
    OpisPola(p, QStringLiteral("NIP:"), 8);
    edtPeselNip = EdycjaPola(p, QStringLiteral("edtPeselNip"), 8, 10, 150);
    rbOsobaFiz = new QRadioButton(QStringLiteral("osoba fizyczna"), p);
    rbOsobaFiz->setObjectName(QStringLiteral("rbOsobaFiz"));
    rbOsobaFiz->setGeometry(kPolePola, 36, 280, 20);
    rbOsobaNieFiz = new QRadioButton(QStringLiteral("płatnik niebędący osobą fizyczną"), p);
    rbOsobaNieFiz->setObjectName(QStringLiteral("rbOsobaNieFiz"));
    rbOsobaNieFiz->setGeometry(kPolePola, 58, 280, 20);
    Image1 = new QLabel(p);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kPolePola - 24, 46, 16, 16);
    Image1->installEventFilter(this);
    OpisPola(p, QStringLiteral("Pierwsze imię:"), 88);
    edtImie = EdycjaPola(p, QStringLiteral("edtImie"), 88, 20);
    OpisPola(p, QStringLiteral("Nazwisko:"), 118);
    edtNazwisko = EdycjaPola(p, QStringLiteral("edtNazwisko"), 118, 30);
    OpisPola(p, QStringLiteral("Data urodzenia:"), 148);
    edDataUr_d = ListaPola(p, QStringLiteral("edDataUr_d"), 148, true, 50);
    edDataUr_m = ListaPola(p, QStringLiteral("edDataUr_m"), 148, true, 50, kPolePola + 56);
    edDataUr_r = ListaPola(p, QStringLiteral("edDataUr_r"), 148, true, 70, kPolePola + 112);
    OpisPola(p, QStringLiteral("(dd-mm-rrrr)"), 148, kPolePola + 190);
    // Filled only after all three combos exist, since the helper takes all three at once.
    WypelnijPolaDaty(edDataUr_d, edDataUr_m, edDataUr_r);
    OpisPola(p, QStringLiteral("Nazwa firmy:"), 178);
    edtNazwa = EdycjaPola(p, QStringLiteral("edtNazwa"), 178, 100);
    btnPobierzGus = PrzyciskOkna(p, QStringLiteral("btnPobierzGus"), QStringLiteral("Pobierz dane z GUS"),
                                 QRect(kPolePola, 208, 150, 23));

    p = panDaneUrzad = PanelPol(pnlZawartosc, QStringLiteral("panDaneUrzad"), 38);
    stos->addWidget(p);
    OpisPola(p, QStringLiteral("Urząd skarbowy:"), 8);
    edtUrzadSkarbowy = ComboSlownika(p, QStringLiteral("edtUrzadSkarbowy"), 8);

    p = panDaneAdres = PanelPol(pnlZawartosc, QStringLiteral("panDaneAdres"), 248);
    stos->addWidget(p);
    OpisPola(p, QStringLiteral("Kraj:"), 8);
    edtKraj = ComboSlownika(p, QStringLiteral("edtKraj"), 8);
    OpisPola(p, QStringLiteral("Kod pocztowy:"), 38);
    edtKodPocztowy = EdycjaPola(p, QStringLiteral("edtKodPocztowy"), 38, 6, 90);
    OpisPola(p, QStringLiteral("Miejscowość:"), 68);
    edtMiejscowosc = EdycjaPola(p, QStringLiteral("edtMiejscowosc"), 68, 30);
    OpisPola(p, QStringLiteral("Ulica:"), 98);
    edtUlica = EdycjaPola(p, QStringLiteral("edtUlica"), 98, 35);
    OpisPola(p, QStringLiteral("Nr domu/lokalu:"), 128);
    edtNrDomu = EdycjaPola(p, QStringLiteral("edtNrDomu"), 128, 10, 70);
    OpisPola(p, QStringLiteral("/"), 128, kPolePola + 76);
    edtNrLokalu = EdycjaPola(p, QStringLiteral("edtNrLokalu"), 128, 7, 70, kPolePola + 88);
    OpisPola(p, QStringLiteral("Województwo:"), 158);
    edtWojewodztwo = ListaPola(p, QStringLiteral("edtWojewodztwo"), 158, false);
    edtWojewodztwo->addItems(Wojewodztwa());
    OpisPola(p, QStringLiteral("Powiat:"), 188);
    edtPowiat = EdycjaPola(p, QStringLiteral("edtPowiat"), 188, 30);
    OpisPola(p, QStringLiteral("Gmina:"), 218);
    edtGmina = EdycjaPola(p, QStringLiteral("edtGmina"), 218, 30);
    stos->addStretch(1);

    btnZatwierdz->move(210, 8);
    btnAnuluj->move(330, 8);

    FiltrujKlawisze(edtPeselNip, Litery(u"", true, false));
    FiltrujKlawisze(edtImie, Litery(u" -"));
    FiltrujKlawisze(edtNazwisko, Litery(u" -"));
    FiltrujKlawisze(edtNazwa, Litery(u" !$&+,-.@", true));
    // The address key filters go through the same Adres bundle used for loading, saving and
    // checking the address.
    FiltrujKlawiszeAdresu(Adres());

    // Both radio buttons re-run UstawRodzajPlatnika, so the enabled fields follow whichever kind
    // is picked.
    connect(rbOsobaFiz, &QRadioButton::clicked, this, [this] { UstawRodzajPlatnika(); });
    connect(rbOsobaNieFiz, &QRadioButton::clicked, this, [this] { UstawRodzajPlatnika(); });
    // Country rules are applied again each time focus leaves the country combo.
    connect(edtKraj, &TVevavuCombo::OnExitControl, this, [this] { UstawKraj(); });
    connect(btnPobierzGus, &TVevavuButton::OnClick, this, [this] { btnPobierzGusClick(); });

    KolorWylaczonychPol(this);
    rbOsobaFiz->setEnabled(true);
    // Attaches the tax-office and country dictionary lists as pickers for their combos.
    PodlaczSlownik<TfrmUrzedySkarboweBrow>(this, edtUrzadSkarbowy);
    PodlaczSlownik<TfrmKrajeBrow>(this, edtKraj);
}

PolaAdresu TfrmPracodawcyEdytor::Adres() const
{
    // Nine address widgets in a fixed order, handed to the shared address helpers (key filters,
    // GUS fill, sample data, load, save, check).
    return {edtKraj, edtKodPocztowy, edtMiejscowosc, edtUlica, edtNrDomu, edtNrLokalu, edtWojewodztwo, edtPowiat, edtGmina};
}

void TfrmPracodawcyEdytor::showEvent(QShowEvent* event)
{
    TwzEdytor::showEvent(event);
    // Spontaneous shows, such as the system restoring the window, skip the relayout; only
    // programmatic shows set it up.
    if (event->spontaneous())
        return;
    // Runs first so the enabled fields match the radio state the list set before ShowModal.
    UstawRodzajPlatnika();
    panDaneUrzad->setVisible(fCzyWybieramyUSEdit);
    panDaneAdres->setVisible(fCzyPlatnikIFTEdit);
    btnPobierzGus->setVisible(czyNowy);
    // Example: with the tax office hidden and the address shown, the height is top + buttons +
    // bottom + 240 + 248. The window is then centred vertically: y = (available height − height) /
    // 2, and x is kept.
    int wysokosc = panTop->height() + pnlPrzyciski->height() + panBottom->height();
    for (QWidget* p : {panDaneOsobowe, panDaneUrzad, panDaneAdres})
        if (!p->isHidden())
            wysokosc += p->height();
    setFixedHeight(wysokosc);
    if (const QScreen* ekran = screen())
        move(x(), (ekran->availableGeometry().height() - wysokosc) / 2);
    RozmiarCzcionkiPol(this, 11);
    // Runs last so the country rules also cover a country loaded by Edytuj.
    UstawKraj();
}

void TfrmPracodawcyEdytor::keyPressEvent(QKeyEvent* event)
{
    // KlawiszEdytora gets the key first; only keys it leaves unhandled reach the base editor.
    if (!KlawiszEdytora(*this, event))
        TwzEdytor::keyPressEvent(event);
}

bool TfrmPracodawcyEdytor::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not consumed and still goes on to the base filter.
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick)
        Image1DblClick();
    return TwzEdytor::eventFilter(watched, event);
}

void TfrmPracodawcyEdytor::UstawRodzajPlatnika()
{
    const bool fizyczna = rbOsobaFiz->isChecked();
    // The explicit initializer_list type is needed because a braced list mixing QLineEdit* and
    // QComboBox* cannot deduce one element type.
    for (QWidget* w : std::initializer_list<QWidget*>{edtImie, edtNazwisko, edDataUr_d, edDataUr_m, edDataUr_r})
        w->setEnabled(fizyczna);
    edtNazwa->setEnabled(!fizyczna);
}

void TfrmPracodawcyEdytor::UstawKraj() { UstawKrajAdresu(Adres()); }

void TfrmPracodawcyEdytor::btnPobierzGusClick()
{
    // The lookup uses the trimmed NIP; a non-empty blad means the lookup failed, so the message is
    // shown and no field is touched.
    const DaneGUS dane = PobierzDaneGUS(edtPeselNip->text().trimmed());
    if (!dane.blad.isEmpty()) {
        KomunikatOK(dane.blad, 1);
        return;
    }
    WstawNiepuste(edtImie, dane.imie);
    WstawNiepuste(edtNazwisko, dane.nazwisko);
    WstawNiepuste(edtNazwa, dane.nazwa);
    // The address part of the GUS data is used only when the address panel is in use.
    if (fCzyPlatnikIFTEdit)
        WstawAdresGUS(Adres(), dane);
}

void TfrmPracodawcyEdytor::Image1DblClick()
{
    edtNazwisko->setText(QStringLiteral("Nowak"));
    edtImie->setText(QStringLiteral("Anna"));
    edtNazwa->setText(QStringLiteral("Przykładowa Firma Sp. z o.o."));
    edtUrzadSkarbowy->SetValue(QStringLiteral("Urząd Skarbowy w Bolesławcu"));
    RandomSource& los = Services::random();
    // A number of the right length; its check digit is left as it falls.
    edtPeselNip->setText(QString::number(1 + los.bounded(9)) + QString::number(10000 + los.bounded(90000))
                         + QString::number(1000 + los.bounded(9000)));
    // Index 0 of each date combo, whatever WypelnijPolaDaty put there first.
    for (QComboBox* c : {edDataUr_d, edDataUr_m, edDataUr_r})
        c->setCurrentIndex(0);
    if (fCzyPlatnikIFTEdit)
        WstawPrzykladowyAdres(Adres());
}

bool TfrmPracodawcyEdytor::SprawdzDane()
{
    const QString nip = edtPeselNip->text().trimmed();
    if (nip.isEmpty())
        return BladPola(QStringLiteral("Pole \"NIP\" nie może być puste."), edtPeselNip);
    // Any length other than 10, shorter or longer, is rejected with this message.
    if (nip.size() != 10)
        return BladPola(QStringLiteral("Pole \"NIP\" zawiera za mało znaków."), edtPeselNip);
    // A failed checksum stops saving only when PytaniePoprawic returns false; otherwise validation
    // goes on with the number as typed.
    if (SprawdzNIP(nip) == -1 && !PytaniePoprawic(QStringLiteral("Numer NIP jest niepoprawny."), edtPeselNip))
        return false;
    // The payer kind decides what is required: a company name, or both first name and surname.
    if (!rbOsobaFiz->isChecked()) {
        if (!NazwaPola(edtNazwa, QStringLiteral("Nazwa firmy")))
            return false;
    } else if (!NazwaPola(edtImie, QStringLiteral("Pierwsze imię")) || !NazwaPola(edtNazwisko, QStringLiteral("Nazwisko"))) {
        return false;
    }
    // The tax office is required only while its panel is visible, which follows
    // fCzyWybieramyUSEdit.
    if (!panDaneUrzad->isHidden() && edtUrzadSkarbowy->Value().trimmed().isEmpty())
        return BladPola(QStringLiteral("Pole wyboru \"Urząd skarbowy\" nie może być puste."), edtUrzadSkarbowy);
    // The address is checked only in address mode; otherwise validation succeeds here.
    return !fCzyPlatnikIFTEdit || SprawdzAdres(Adres());
}

// --- list ---

TfrmPracodawcyBrow::TfrmPracodawcyBrow(QWidget* owner) : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmPracodawcyBrow"));
    setWindowTitle(QStringLiteral("Pracodawcy"));
    resize(670, 24 + 444 + 2);
    labImportuj = OdnosnikOkna(pnlPrzyciskiWybor, QStringLiteral("labImportuj"),
                               QStringLiteral("Pobierz dane z ubiegłych lat"), QPoint(12, 12), this);
    btnZatwierdz->move(386, 8);
    btnAnuluj->move(506, 8);
    // Runs after the import link and the buttons are placed.
    FormCreate();
}

void TfrmPracodawcyBrow::UstawBrowser()
{
    FEdytor = [](QWidget* owner) -> TwzEdytor* { return new TfrmPracodawcyEdytor(owner); };
    // Without the database module no dataset is bound and the list stays inactive.
    if (dmBazaDanych != nullptr)
        UstawZbiorDanych(&dmBazaDanych->tblPracodawcy);
    grdDane->ClearColumns();
    grdDane->AddColumn(QStringLiteral("NAZWA_WYP"), QStringLiteral("Nazwa"), 380);
    grdDane->AddColumn(QStringLiteral("PESEL_NIP"), QStringLiteral("NIP"), 160);
    SetDozwoloneAkcje({baDodawanie, baEdycja, baUsuwanie});
}

void TfrmPracodawcyBrow::DataSetOpen()
{
    TwzBrowser::DataSetOpen();
    // The address table is opened together with the payers because Dodaj and Edytuj read and write
    // it.
    if (dmBazaDanych != nullptr && !dmBazaDanych->tblAdresy.active())
        dmBazaDanych->tblAdresy.open();
}

void TfrmPracodawcyBrow::showEvent(QShowEvent* event)
{
    TwzBrowser::showEvent(event);
    // Only on a programmatic show of an empty register is last year's data offered.
    if (!event->spontaneous() && DataSetActive() && srcDane()->isEmpty())
        ZaproponujDaneZeszlyRok();
}

bool TfrmPracodawcyBrow::eventFilter(QObject* watched, QEvent* event)
{
    // A release on the import link is consumed so the base filter never sees it.
    if (watched == labImportuj && event->type() == QEvent::MouseButtonRelease) {
        labImportujClick();
        return true;
    }
    return TwzBrowser::eventFilter(watched, event);
}

std::unique_ptr<TfrmPracodawcyEdytor> TfrmPracodawcyBrow::NowyEdytor()
{
    auto e = std::make_unique<TfrmPracodawcyEdytor>(this);
    // Each editor gets the list's current modes, so flags changed on the list take effect from the
    // next editor.
    e->fCzyWybieramyUSEdit = fCzyWybieramyUSBrow;
    e->fCzyPlatnikIFTEdit = fCzyPlatnikIFTBrow;
    return e;
}

void TfrmPracodawcyBrow::Dodaj()
{
    if (!DataSetActive())
        return;
    auto e = NowyEdytor();
    // Marks the editor as new, which makes showEvent show the GUS button.
    e->czyNowy = true;
    e->rbOsobaFiz->setChecked(true);
    for (QComboBox* c : {e->edDataUr_d, e->edDataUr_m, e->edDataUr_r, e->edtWojewodztwo})
        c->setCurrentIndex(0);
    // A new payer defaults to a natural person in Poland, with date and province combos at their
    // first item.
    e->edtKraj->SetValue(QStringLiteral("POLSKA"));
    e->ShowModal();
    if (!e->EdytorIsOK())
        return;
    TdmBazaDanych& baza = *dmBazaDanych;
    db::Dataset& adresy = baza.tblAdresy;
    db::Dataset& pracodawcy = baza.tblPracodawcy;
    if (!adresy.active())
        adresy.open();
    // The address row is written also when the address was not shown, so
    // that every payer has one.
    ZapiszOsobeWTransakcji(baza, [&] {
        adresy.append();
        // The address row is appended and posted first because its ID is then copied into the
        // payer's ID_ADRES; reversing the order would link the payer to no address.
        ZapiszAdres(e->Adres(), adresy, true);
        adresy.post();
        pracodawcy.append();
        ZapiszPracodawce(*e, pracodawcy);
        pracodawcy.setValue(QStringLiteral("ID_ADRES"), adresy.value(QStringLiteral("ID")));
        pracodawcy.post();
    });
    Glowna().tyknijPierwszeUruchomienieMocniejsze();
    Glowna().dopiszStatySciezkaKlik(QStringLiteral("akcja_dodano_pracodawce"));
}

void TfrmPracodawcyBrow::Edytuj()
{
    if (!DataSetActive() || srcDane()->isEmpty())
        return;
    db::Dataset& p = *srcDane();
    db::Dataset& adresy = dmBazaDanych->tblAdresy;
    auto e = NowyEdytor();
    e->edtPeselNip->setText(p.text(QStringLiteral("PESEL_NIP")));
    e->edtNazwa->setText(p.text(QStringLiteral("NAZWA")).trimmed());
    e->edtNazwisko->setText(p.text(QStringLiteral("NAZWISKO")).trimmed());
    e->edtImie->setText(p.text(QStringLiteral("IMIE1")).trimmed());
    // Both radios are set explicitly so exactly one is checked, whatever the stored value.
    const bool fizyczna = p.asInt(QStringLiteral("CZY_OS_FIZ")) == 1;
    e->rbOsobaFiz->setChecked(fizyczna);
    e->rbOsobaNieFiz->setChecked(!fizyczna);
    UstawPolaDaty(e->edDataUr_d, e->edDataUr_m, e->edDataUr_r, p.asDateTime(QStringLiteral("DATA_UR")).date());
    if (fCzyWybieramyUSBrow)
        e->edtUrzadSkarbowy->SetValue(p.text(QStringLiteral("URZAD_SK")));
    if (fCzyPlatnikIFTBrow) {
        if (!adresy.active())
            adresy.open();
        // The address is loaded only when the row named by ID_ADRES is found; otherwise the
        // address fields stay empty.
        if (adresy.locate(QStringLiteral("ID"), p.value(QStringLiteral("ID_ADRES"))))
            WczytajAdres(e->Adres(), adresy, true);
    }
    e->ShowModal();
    if (!e->EdytorIsOK())
        return;
    ZapiszOsobeWTransakcji(*dmBazaDanych, [&] {
        // The payer row is saved before the address; both writes run inside the same
        // ZapiszOsobeWTransakcji call.
        p.edit();
        ZapiszPracodawce(*e, p);
        p.post();
        // The stored address is touched only where it was shown.
        if (fCzyPlatnikIFTBrow && adresy.locate(QStringLiteral("ID"), p.value(QStringLiteral("ID_ADRES")))) {
            adresy.edit();
            ZapiszAdres(e->Adres(), adresy, false);
            adresy.post();
        }
    });
}

bool TfrmPracodawcyBrow::CzyMoznaUsunac()
{
    db::Dataset& zestawy = dmBazaDanych->tblDeklaracje;
    if (!zestawy.active())
        zestawy.open();
    // The sets keep a payer in the person column of the set.
    if (zestawy.locate(QStringLiteral("ID_PODATNIK"), srcDane()->value(QStringLiteral("ID")))) {
        KomunikatOK(QStringLiteral("Dane pracodawcy są używane przez zapisane deklaracje.\r\nNie można usunąć."), 3);
        return false;
    }
    // Only when no declaration matches does the base class get its say.
    return TwzBrowser::CzyMoznaUsunac();
}

void TfrmPracodawcyBrow::UsunRekord()
{
    if (!DataSetActive() || srcDane()->isEmpty())
        return;
    // The usage check runs before the question, so a payer in use is never offered for deletion;
    // only the payer row is removed here.
    if (CzyMoznaUsunac() && PytanieTakNie(QStringLiteral("Czy na pewno usunąć tego pracodawcę?"), 2)) {
        srcDane()->remove();
        Odswiez();
    }
}

void TfrmPracodawcyBrow::ImportujPracodawcow(const QString& APlik)
{
    // Calls the namespace-level function of the same name, not this method, then refreshes the
    // list.
    davevo::ImportujPracodawcow(APlik);
    Odswiez();
}

void TfrmPracodawcyBrow::ZaproponujDaneZeszlyRok()
{
    const QString plik = PlikDanychZUbieglegoRoku();
    // An empty path means no earlier data file was found, so nothing is asked.
    if (plik.isEmpty())
        return;
    if (PytanieDwaPrzyciski(QStringLiteral("Znaleziono dane pracodawców z poprzedniego roku. Czy chcesz je przeszukać?"),
                            QStringLiteral("Tak"), QStringLiteral("Nie"), 1))
        ImportujPracodawcow(plik);
}

void TfrmPracodawcyBrow::labImportujClick()
{
    std::unique_ptr<TfrmSzukajUserowShow> wlasne;
    // A shared search window is reused when one exists; otherwise a private one is created and
    // destroyed by the unique_ptr when this method returns.
    TfrmSzukajUserowShow* szukaj = frmSzukajUserowShow;
    if (szukaj == nullptr) {
        wlasne = std::make_unique<TfrmSzukajUserowShow>(this);
        szukaj = wlasne.get();
    }
    // The data-kind panel is hidden so the search is used only to pick a file.
    szukaj->pnlRodzajDanych->setVisible(false);
    szukaj->ShowModal();
    // An empty result imports nothing.
    if (!szukaj->wynik.isEmpty())
        ImportujPracodawcow(szukaj->wynik);
}

} // namespace davevo
