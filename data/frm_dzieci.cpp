/*
 * Holds the children register's window and its editor dialog. The list window opens the editor
 * modally for Dodaj and Edytuj, then copies the editor's fields into the current tblDzieci row.
 * The editor's SprawdzDane decides whether the typed data may be accepted. The caller fills
 * IdPodatnika and IdMalzonka before showing the list. Those ids decide which person check boxes
 * appear, what text the filter receives, and which persons a new child is tagged with.
 */
#include "data/frm_dzieci.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/weryfikacja.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace davevo {

// --- editor ---

TfrmDzieciEdytor::TfrmDzieciEdytor(QWidget* owner) : TwzEdytor(owner)
{
    setObjectName(QStringLiteral("frmDzieciEdytor"));
    setWindowTitle(QStringLiteral("Dane dziecka"));
    resize(484, 24 + 140 + 40 + 2);
    QWidget* p = pnlZawartosc;
    OpisPola(p, QStringLiteral("Pierwsze imię:"), 12);
    edtImie = EdycjaPola(p, QStringLiteral("edtImie"), 12, 20);
    OpisPola(p, QStringLiteral("Nazwisko:"), 42);
    edtNazwisko = EdycjaPola(p, QStringLiteral("edtNazwisko"), 42, 30);
    OpisPola(p, QStringLiteral("PESEL*"), 72);
    edtPesel = EdycjaPola(p, QStringLiteral("edtPesel"), 72, 11, 150);
    OpisPola(p, QStringLiteral("Data urodzenia:"), 102);
    edDataUr_d = ListaPola(p, QStringLiteral("edDataUr_d"), 102, true, 50);
    edDataUr_m = ListaPola(p, QStringLiteral("edDataUr_m"), 102, true, 50, kPolePola + 56);
    edDataUr_r = ListaPola(p, QStringLiteral("edDataUr_r"), 102, true, 70, kPolePola + 112);
    OpisPola(p, QStringLiteral("(dd-mm-rrrr)"), 102, kPolePola + 190);
    WypelnijPolaDaty(edDataUr_d, edDataUr_m, edDataUr_r);
    // Names take only letters, space and hyphen, and the PESEL takes only digits.
    FiltrujKlawisze(edtImie, Litery(u" -"));
    FiltrujKlawisze(edtNazwisko, Litery(u" -"));
    FiltrujKlawisze(edtPesel, [](QChar c) { return ZnakCyfra(c); });
    // Leaving the PESEL field fills the three date boxes from it.
    connect(edtPesel, &QLineEdit::editingFinished, this, [this] { edtPeselExit(); });
    KolorWylaczonychPol(this);
}

void TfrmDzieciEdytor::showEvent(QShowEvent* event)
{
    TwzEdytor::showEvent(event);
    // Non-spontaneous shows are the ones the program itself starts, so the font size is applied
    // when the dialog is opened, not when the window system re-exposes it.
    if (!event->spontaneous())
        RozmiarCzcionkiPol(this, 11);
}

void TfrmDzieciEdytor::keyPressEvent(QKeyEvent* event)
{
    // A key is passed to the base class only when KlawiszEdytora reports that it did not handle
    // it.
    if (!KlawiszEdytora(*this, event))
        TwzEdytor::keyPressEvent(event);
}

void TfrmDzieciEdytor::edtPeselExit() { DataZPeselDoPol(edtPesel->text().trimmed(), edDataUr_d, edDataUr_m, edDataUr_r); }

bool TfrmDzieciEdytor::SprawdzDane()
{
    // When a PESEL is present, it alone decides the result and the names are not checked. Any
    // length other than 11 is refused. An 11-character number that SprawdzPESEL rejects with -1 is
    // accepted only through the answer to the correction question.
    const QString pesel = edtPesel->text().trimmed();
    if (!pesel.isEmpty()) {
        if (pesel.size() != 11)
            return BladPola(QStringLiteral("Pole PESEL zawiera za mało znaków."), edtPesel);
        return SprawdzPESEL(pesel) != -1 || PytaniePoprawic(QStringLiteral("Numer PESEL jest niepoprawny."), edtPesel);
    }
    // Without a PESEL, both names are required, trimmed, with at least two characters each. For
    // example, "A" is refused and "Al" passes.
    const QString imie = edtImie->text().trimmed();
    if (imie.isEmpty())
        return BladPola(QStringLiteral("Przy braku numeru PESEL pole \"Pierwsze imię\" nie może być puste."), edtImie);
    if (imie.size() < 2)
        return BladPola(QStringLiteral("Pole \"Pierwsze imię\" musi mieć conajmniej 2 znaki."), edtImie);
    const QString nazwisko = edtNazwisko->text().trimmed();
    if (nazwisko.isEmpty())
        return BladPola(QStringLiteral("Przy braku numeru PESEL pole \"Nazwisko\" nie może być puste."), edtNazwisko);
    if (nazwisko.size() < 2)
        return BladPola(QStringLiteral("Pole \"Nazwisko\" musi mieć conajmniej 2 znaki."), edtNazwisko);
    return true;
}

// --- list ---

TfrmDzieciBrow::TfrmDzieciBrow(QWidget* owner) : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmDzieciBrow"));
    setWindowTitle(QStringLiteral("Dzieci"));
    cbPodatnik = new QCheckBox(pnlFiltr);
    cbPodatnik->setObjectName(QStringLiteral("cbPodatnik"));
    cbMalzonek = new QCheckBox(pnlFiltr);
    cbMalzonek->setObjectName(QStringLiteral("cbMalzonek"));
    // The two person boxes stand beside a shorter filter line.
    edtFiltr->setFixedWidth(180);
    // The boxes stay hidden until showEvent places the ones whose person id is set. Ticking either
    // box reruns the filter so the person's id is added to it.
    for (QCheckBox* c : {cbPodatnik, cbMalzonek}) {
        c->hide();
        connect(c, &QCheckBox::clicked, this, [this] { edtFiltrChange(); });
    }
    FormCreate();
}

void TfrmDzieciBrow::UstawBrowser()
{
    // The grid shows tblDzieci only once the database module exists. Add and edit build their
    // editor through FEdytor.
    FEdytor = [](QWidget* owner) -> TwzEdytor* { return new TfrmDzieciEdytor(owner); };
    if (dmBazaDanych != nullptr)
        UstawZbiorDanych(&dmBazaDanych->tblDzieci);
    grdDane->ClearColumns();
    grdDane->AddColumn(QStringLiteral("PESEL"), QStringLiteral("PESEL"), 130);
    grdDane->AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"), 150);
    grdDane->AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 180);
    grdDane->AddColumn(QStringLiteral("DATA_UR"), QStringLiteral("Data urodzenia"), 120)->GetText =
        [](const QVariant& v) {
            // The zero date stands for none.
            const QDate data = v.toDateTime().date();
            return data.isValid() && data != QDate(1899, 12, 30) ? data.toString(QStringLiteral("yyyy-MM-dd")) : QString();
        };
    SetDozwoloneAkcje({baDodawanie, baEdycja, baUsuwanie, baFiltrowanie});
}

void TfrmDzieciBrow::UstawOpisFiltra()
{
    TwzBrowser::UstawOpisFiltra();
    // The list of filtered columns is hidden here, because Filtruj searches five columns,
    // including the person ids.
    lblPolaFiltrowane->hide();
}

void TfrmDzieciBrow::showEvent(QShowEvent* event)
{
    TwzBrowser::showEvent(event);
    if (event->spontaneous())
        return;
    // Boxes are laid out left to right from x = 250, with a 12-pixel gap. A person without an id
    // gets no box. For example, with both ids set and a taxpayer box 150 pixels wide, the spouse
    // box lands at 412. With only the spouse id set, it lands at 250.
    cbPodatnik->hide();
    cbMalzonek->hide();
    int x = 250;
    const std::pair<QCheckBox*, QString> osoby[] = {
        {cbPodatnik, IdPodatnika.isEmpty() ? QString() : QStringLiteral("dzieci podatnika (") + IdPodatnika + QLatin1Char(')')},
        {cbMalzonek, IdMalzonka.isEmpty() ? QString() : QStringLiteral("dzieci małżonka (") + IdMalzonka + QLatin1Char(')')}};
    for (const auto& [c, napis] : osoby) {
        if (napis.isEmpty())
            continue;
        c->setText(napis);
        c->adjustSize();
        c->move(x, 5);
        c->show();
        x += c->width() + 12;
    }
}

void TfrmDzieciBrow::Filtruj(const QString& ATresc)
{
    QString tekst = ATresc;
    // The taxpayer box wins when both are ticked. For example, typed "Kowal" with the taxpayer box
    // ticked and id "X" gives the filter text "KowalX".
    if (cbPodatnik->isChecked() && !IdPodatnika.isEmpty())
        tekst += IdPodatnika;
    else if (cbMalzonek->isChecked() && !IdMalzonka.isEmpty())
        tekst += IdMalzonka;
    FiltrujKolumny(tekst, {QStringLiteral("PESEL"), QStringLiteral("IMIE"), QStringLiteral("NAZWISKO"),
                           QStringLiteral("PESEL_NIP_PODATNIKA"), QStringLiteral("PESEL_NIP_MALZONKA")});
}

void TfrmDzieciBrow::Dodaj()
{
    if (!DataSetActive())
        return;
    auto e = std::make_unique<TfrmDzieciEdytor>(this);
    e->czyNowy = true;
    // A new child starts with the first item in each date box.
    for (QComboBox* c : {e->edDataUr_d, e->edDataUr_m, e->edDataUr_r})
        c->setCurrentIndex(0);
    e->ShowModal();
    if (!e->EdytorIsOK())
        return;
    db::Dataset& dzieci = *srcDane();
    // The new row is tagged with both persons as the caller set them. Edytuj never changes these
    // tags.
    dzieci.append();
    dzieci.setValue(QStringLiteral("NAZWISKO"), e->edtNazwisko->text().trimmed());
    dzieci.setValue(QStringLiteral("IMIE"), e->edtImie->text().trimmed());
    dzieci.setValue(QStringLiteral("PESEL"), e->edtPesel->text().trimmed());
    dzieci.setValue(QStringLiteral("DATA_UR"), DataZPolDaty(e->edDataUr_d, e->edDataUr_m, e->edDataUr_r));
    dzieci.setValue(QStringLiteral("PESEL_NIP_PODATNIKA"), IdPodatnika);
    dzieci.setValue(QStringLiteral("PESEL_NIP_MALZONKA"), IdMalzonka);
    dzieci.post();
}

void TfrmDzieciBrow::Edytuj()
{
    // Edytuj and UsunRekord act on the current row, so they do nothing on an inactive or empty
    // set.
    if (!DataSetActive() || srcDane()->isEmpty())
        return;
    db::Dataset& dziecko = *srcDane();
    auto e = std::make_unique<TfrmDzieciEdytor>(this);
    e->edtNazwisko->setText(dziecko.text(QStringLiteral("NAZWISKO")).trimmed());
    e->edtImie->setText(dziecko.text(QStringLiteral("IMIE")).trimmed());
    e->edtPesel->setText(dziecko.text(QStringLiteral("PESEL")).trimmed());
    UstawPolaDaty(e->edDataUr_d, e->edDataUr_m, e->edDataUr_r, dziecko.asDateTime(QStringLiteral("DATA_UR")).date());
    e->ShowModal();
    if (!e->EdytorIsOK())
        return;
    dziecko.edit();
    // Edits are stored as typed, without the trimming that Dodaj applies.
    dziecko.setValue(QStringLiteral("NAZWISKO"), e->edtNazwisko->text());
    dziecko.setValue(QStringLiteral("IMIE"), e->edtImie->text());
    dziecko.setValue(QStringLiteral("PESEL"), e->edtPesel->text());
    dziecko.setValue(QStringLiteral("DATA_UR"), DataZPolDaty(e->edDataUr_d, e->edDataUr_m, e->edDataUr_r));
    dziecko.post();
}

void TfrmDzieciBrow::UsunRekord()
{
    if (!DataSetActive() || srcDane()->isEmpty())
        return;
    // The deletion veto of CzyMoznaUsunac is asked before the confirmation question. The grid is
    // refreshed after the row is removed.
    if (CzyMoznaUsunac() && PytanieTakNie(QStringLiteral("Czy na pewno usunąć tą pozycję?"), 2)) {
        srcDane()->remove();
        Odswiez();
    }
}

} // namespace davevo
