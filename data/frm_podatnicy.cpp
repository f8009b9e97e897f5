/*
 * Holds the window of the register of persons. A persons row and its address row are written and
 * read together: each persons row points to its address through ID_ADRES. The kPolaOsoby table
 * maps text columns to editor fields; ZapiszOsobe writes through it, and Edytuj reads through it.
 * Adding and copying both end in ZapiszNowa, which posts the address row first so its ID can be
 * stored in the new persons row. The mode flags, set before the window is shown, choose the title,
 * the resident controls and the deletion check. AktualizujKopiuj enables the copy and
 * micro-account links only while a current row exists.
 */
#include "data/frm_podatnicy.h"

#include "data/baza_danych.h"
#include "data/import_osob.h"
#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "data/szukaj_userow.h"
#include "platform/db/sql_connection.h"

#include <QComboBox>
#include <QDate>
#include <QMouseEvent>
#include <QShowEvent>

namespace davevo {

namespace {

// The person columns the editor gives, trimmed on add and copy, as typed on
// edit.
struct PoleOsoby {
    const char* kolumna;
    // Pointer to the editor member holding the line edit, so one table can serve any editor
    // object.
    QLineEdit* TfrmPodatnicyEdytor::*pole;
};

const PoleOsoby kPolaOsoby[] = {
    {"NAZWISKO", &TfrmPodatnicyEdytor::edtNazwisko},
    {"IMIE1", &TfrmPodatnicyEdytor::edtImie},
    {"IMIE_OJCA", &TfrmPodatnicyEdytor::edtImieOjca},
    {"IMIE_MATKI", &TfrmPodatnicyEdytor::edtImieMatki},
    {"MIEJSCE_UR", &TfrmPodatnicyEdytor::edtMiejsceUrodzenia},
    {"NIP", &TfrmPodatnicyEdytor::edtNIP},
    {"PESEL", &TfrmPodatnicyEdytor::edtPesel},
    {"PESEL_NIP", &TfrmPodatnicyEdytor::edtPeselNip},
    {"TELEFON", &TfrmPodatnicyEdytor::edtTelefon},
    {"EMAIL", &TfrmPodatnicyEdytor::edtEmail},
};

void ZapiszOsobe(const TfrmPodatnicyEdytor& e, db::Dataset& osoby, bool nowa)
{
    for (const PoleOsoby& p : kPolaOsoby) {
        const QString v = (e.*p.pole)->text();
        // Phone and email are in the table, so they are written here, too.
        osoby.setValue(QLatin1String(p.kolumna), nowa ? v.trimmed() : v);
    }
    // In employee mode, CZY_REZYDENT follows the radio buttons. A new person in other modes gets
    // 1. Editing in other modes leaves the stored value as it is.
    if (e.fCzyPracownikEdit || nowa)
        osoby.setValue(QStringLiteral("CZY_REZYDENT"),
                       e.fCzyPracownikEdit ? (e.rbRezydentTak->isChecked() ? 1 : 0) : 1);
    // The resident identity columns are written only in employee mode.
    if (e.fCzyPracownikEdit) {
        osoby.setValue(QStringLiteral("REZYDENT_IDENT"), e.edtRezydentIdent->text().trimmed());
        osoby.setValue(QStringLiteral("REZYDENT_RODZAJ"), e.edtRezydentRodzajIdent->currentText().trimmed());
        osoby.setValue(QStringLiteral("REZYDENT_KRAJ"), e.edtRezydentKrajIdent->Value().trimmed());
    }
    osoby.setValue(QStringLiteral("DATA_UR"), DataZPolDaty(e.edDataUr_d, e.edDataUr_m, e.edDataUr_r));
    const QString urzad = e.edtUrzadSkarbowy->Value();
    osoby.setValue(QStringLiteral("URZAD_SK"), nowa ? urzad.trimmed() : urzad);
    osoby.setValue(QStringLiteral("CZY_RACHUNEK"), e.cbDaneCzyKonto->isChecked() ? 1 : 0);
    QString rachunek = e.edtNrKontaBank->text();
    // Spaces are dropped from the account number, so "12 3456" is stored as "123456".
    rachunek.remove(QLatin1Char(' '));
    osoby.setValue(QStringLiteral("RACHUNEK"), rachunek);
    osoby.setValue(QStringLiteral("CZY_TELEFON_EMAIL"), e.cbDaneCzyTelefonEmail->isChecked() ? 1 : 0);
}

} // namespace

TfrmPodatnicyBrow::TfrmPodatnicyBrow(QWidget* owner) : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmPodatnicyBrow"));
    setWindowTitle(QStringLiteral("Podatnicy"));
    resize(670, 24 + 444 + 2);

    actKopiuj = new QAction(QStringLiteral("Kopiuj dane wskazanego podatnika"), alAkcje);
    actKopiuj->setObjectName(QStringLiteral("actKopiuj"));
    actPokazIRB = new QAction(QStringLiteral("Pokaż Indywidualny Rachunek Bankowy"), alAkcje);
    actPokazIRB->setObjectName(QStringLiteral("actPokazIRB"));
    connect(actKopiuj, &QAction::triggered, this, [this] { actKopiujExecute(); });
    connect(actPokazIRB, &QAction::triggered, this, [this] { actPokazIRBExecute(); });
    // These labels act as links: eventFilter below runs their actions when the mouse button is
    // released over them.
    labKopijDane = OdnosnikOkna(pnlAkcje, QStringLiteral("labKopijDane"), actKopiuj->text(), QPoint(316, 2), this);
    Label1 = OdnosnikOkna(pnlAkcje, QStringLiteral("Label1"), actPokazIRB->text(), QPoint(316, 17), this);
    labImportuj = OdnosnikOkna(pnlPrzyciskiWybor, QStringLiteral("labImportuj"),
                               QStringLiteral("Pobierz dane z ubiegłych lat"), QPoint(12, 12), this);
    btnZatwierdz->move(386, 8);
    btnAnuluj->move(506, 8);
    FormCreate();
}

void TfrmPodatnicyBrow::UstawBrowser()
{
    FEdytor = [](QWidget* owner) -> TwzEdytor* { return new TfrmPodatnicyEdytor(owner); };
    if (dmBazaDanych != nullptr)
        UstawZbiorDanych(&dmBazaDanych->tblPodatnicy);
    grdDane->ClearColumns();
    grdDane->AddColumn(QStringLiteral("IMIE1"), QStringLiteral("Imię"), 150);
    grdDane->AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 176);
    grdDane->AddColumn(QStringLiteral("PESEL_NIP"), QStringLiteral("PESEL / NIP"), 210);
    // PESEL and NIP are kept as grid columns but not shown.
    grdDane->AddColumn(QStringLiteral("PESEL"), QString(), 0)->Visible = false;
    grdDane->AddColumn(QStringLiteral("NIP"), QString(), 0)->Visible = false;
    SetDozwoloneAkcje({baDodawanie, baEdycja, baUsuwanie, baFiltrowanie});
}

void TfrmPodatnicyBrow::DataSetOpen()
{
    TwzBrowser::DataSetOpen();
    // The address table is opened with the person table, so address rows can be located.
    if (dmBazaDanych != nullptr && !dmBazaDanych->tblAdresy.active())
        dmBazaDanych->tblAdresy.open();
}

void TfrmPodatnicyBrow::showEvent(QShowEvent* event)
{
    TwzBrowser::showEvent(event);
    if (event->spontaneous())
        return;
    labTytulOkna->setText(fCzyPracownikBrow ? QStringLiteral("Pracownicy") : QStringLiteral("Podatnicy"));
    labTytulOkna->adjustSize();
    AktualizujKopiuj();
    // Last year's data is offered only when the register is open and has no rows.
    if (DataSetActive() && srcDane()->isEmpty())
        ZaproponujDaneZeszlyRok();
}

void TfrmPodatnicyBrow::UstawOpisFiltra()
{
    TwzBrowser::UstawOpisFiltra();
    lblPolaFiltrowane->setText(QStringLiteral("(nazwisko, imię)"));
}

void TfrmPodatnicyBrow::Filtruj(const QString& ATresc)
{
    FiltrujKolumny(ATresc, {QStringLiteral("NAZWISKO"), QStringLiteral("IMIE1")});
    AktualizujKopiuj();
}

void TfrmPodatnicyBrow::AktualizujKopiuj()
{
    // The links require an editor factory, an open set and a current row. AktualizujKopiuj is
    // recalled after filtering, adding, deleting and importing, since each can change whether a
    // row is current.
    const bool wiersz = bool(FEdytor) && DataSetActive() && !srcDane()->isEmpty();
    actKopiuj->setEnabled(wiersz);
    actPokazIRB->setEnabled(wiersz);
    labKopijDane->setEnabled(wiersz);
    Label1->setEnabled(wiersz);
}

bool TfrmPodatnicyBrow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == labKopijDane || watched == Label1) {
            // The state is refreshed before the action is triggered, so a link over an empty set
            // does nothing. The release is consumed even then, so the base class never sees it.
            AktualizujKopiuj();
            QAction* akcja = watched == labKopijDane ? actKopiuj : actPokazIRB;
            if (akcja->isEnabled())
                akcja->trigger();
            return true;
        }
        if (watched == labImportuj) {
            btnImportujClick();
            return true;
        }
    }
    return TwzBrowser::eventFilter(watched, event);
}

std::unique_ptr<TfrmPodatnicyEdytor> TfrmPodatnicyBrow::NowyEdytor(bool malzonek)
{
    // The editor takes its modes from the window, except the spouse flag, which the caller
    // chooses. Copying always passes false.
    auto e = std::make_unique<TfrmPodatnicyEdytor>(this);
    e->fCzyMalzonekEdit = malzonek;
    e->fCzyPracownikEdit = fCzyPracownikBrow;
    e->fCzyNierezydentIFTEdit = fCzyNierezydentIFTBrow;
    return e;
}

void TfrmPodatnicyBrow::WypelnijRezydenta(TfrmPodatnicyEdytor& e)
{
    const db::Dataset& osoba = *srcDane();
    // In the IFT non-resident mode the editor always shows "no", whatever CZY_REZYDENT holds.
    const bool rezydent = !fCzyNierezydentIFTBrow && osoba.asInt(QStringLiteral("CZY_REZYDENT")) == 1;
    e.rbRezydentTak->setChecked(rezydent);
    e.rbRezydentNie->setChecked(!rezydent);
    e.edtRezydentIdent->setText(osoba.text(QStringLiteral("REZYDENT_IDENT")).trimmed());
    WybierzPozycje(e.edtRezydentRodzajIdent, osoba.text(QStringLiteral("REZYDENT_RODZAJ")).trimmed());
    e.edtRezydentKrajIdent->SetValue(osoba.text(QStringLiteral("REZYDENT_KRAJ")).trimmed());
}

void TfrmPodatnicyBrow::WypelnijAdres(TfrmPodatnicyEdytor& e)
{
    db::Dataset& adresy = dmBazaDanych->tblAdresy;
    if (!adresy.active())
        adresy.open();
    // When no address has the person's ID_ADRES, the address fields keep the editor's initial
    // values.
    if (adresy.locate(QStringLiteral("ID"), srcDane()->value(QStringLiteral("ID_ADRES"))))
        WczytajAdres(e.Adres(), adresy, false);
}

void TfrmPodatnicyBrow::ZapiszNowa(TfrmPodatnicyEdytor& e)
{
    TdmBazaDanych& baza = *dmBazaDanych;
    db::Dataset& adresy = baza.tblAdresy;
    db::Dataset& osoby = baza.tblPodatnicy;
    if (!adresy.active())
        adresy.open();
    // The address row is appended and posted first, because the person's ID_ADRES must take the
    // address ID that was just posted.
    ZapiszOsobeWTransakcji(baza, [&] {
        adresy.append();
        ZapiszAdres(e.Adres(), adresy, true);
        adresy.post();
        osoby.append();
        ZapiszOsobe(e, osoby, true);
        osoby.setValue(QStringLiteral("ID_ADRES"), adresy.value(QStringLiteral("ID")));
        osoby.post();
    });
    Glowna().tyknijPierwszeUruchomienieMocniejsze();
    Glowna().dopiszStatySciezkaKlik(QStringLiteral("akcja_dodano_podatnika"));
}

void TfrmPodatnicyBrow::Dodaj()
{
    // The base Dodaj runs before the check of the data set.
    TwzBrowser::Dodaj();
    if (!DataSetActive())
        return;
    auto e = NowyEdytor(fCzyMalzonekBrowse);
    e->czyNowy = true;
    // An employee's resident radio starts from the IFT mode, and the identity fields start empty.
    if (fCzyPracownikBrow) {
        e->rbRezydentNie->setChecked(fCzyNierezydentIFTBrow);
        e->rbRezydentTak->setChecked(!fCzyNierezydentIFTBrow);
        e->edtRezydentIdent->clear();
        e->edtRezydentRodzajIdent->setCurrentIndex(-1);
        e->edtRezydentKrajIdent->SetValue(QString());
    }
    e->edtKraj->SetValue(QStringLiteral("POLSKA"));
    for (QComboBox* c : {e->edDataUr_r, e->edDataUr_m, e->edDataUr_d, e->edtWojewodztwo})
        c->setCurrentIndex(0);
    const OpcjeProgramu& o = Glowna().opcje();
    // Non-empty program options override the default voivodeship, district and commune.
    if (!o.opcje_jedyneSluszneWojewodztwo.isEmpty())
        WybierzPozycje(e->edtWojewodztwo, o.opcje_jedyneSluszneWojewodztwo);
    if (!o.opcje_jedynySlusznyPowiat.isEmpty())
        e->edtPowiat->setEditText(o.opcje_jedynySlusznyPowiat);
    if (!o.opcje_jedynaSlusznaGmina.isEmpty())
        e->edtGmina->setEditText(o.opcje_jedynaSlusznaGmina);
    e->ShowModal();
    if (!e->EdytorIsOK())
        return;
    ZapiszNowa(*e);
    AktualizujKopiuj();
}

void TfrmPodatnicyBrow::Edytuj()
{
    TwzBrowser::Edytuj();
    if (!DataSetActive() || srcDane()->isEmpty())
        return;
    db::Dataset& osoba = *srcDane();
    auto e = NowyEdytor(fCzyMalzonekBrowse);
    if (fCzyPracownikBrow)
        WypelnijRezydenta(*e);
    for (const PoleOsoby& p : kPolaOsoby) {
        // Phone and email are left out here and set below untrimmed.
        if (QLatin1String(p.kolumna) != QLatin1String("TELEFON") && QLatin1String(p.kolumna) != QLatin1String("EMAIL"))
            ((*e).*p.pole)->setText(osoba.text(QLatin1String(p.kolumna)).trimmed());
    }
    // Older rows are completed on their next save.
    if (e->edtPeselNip->text().isEmpty())
        e->edtPeselNip->setText(!e->edtPesel->text().isEmpty() ? e->edtPesel->text() : e->edtNIP->text());
    const QDate urodzenie = osoba.asDateTime(QStringLiteral("DATA_UR")).date();
    WybierzPozycje(e->edDataUr_r, urodzenie.isValid() ? QString::number(urodzenie.year()) : QString());
    WybierzPozycje(e->edDataUr_m, urodzenie.isValid() ? QString::number(urodzenie.month()) : QString());
    WybierzPozycje(e->edDataUr_d, urodzenie.isValid() ? QString::number(urodzenie.day()) : QString());
    // Each date box's index is moved to the item whose text matches its current text, or to -1
    // when no item matches.
    for (QComboBox* c : {e->edDataUr_r, e->edDataUr_m, e->edDataUr_d})
        c->setCurrentIndex(c->findText(c->currentText()));
    e->edtUrzadSkarbowy->SetValue(osoba.text(QStringLiteral("URZAD_SK")));
    e->cbDaneCzyKonto->setChecked(osoba.asInt(QStringLiteral("CZY_RACHUNEK")) == 1);
    e->edtNrKontaBank->setText(osoba.text(QStringLiteral("RACHUNEK")));
    e->cbDaneCzyTelefonEmail->setChecked(osoba.asInt(QStringLiteral("CZY_TELEFON_EMAIL")) == 1);
    e->edtTelefon->setText(osoba.text(QStringLiteral("TELEFON")));
    e->edtEmail->setText(osoba.text(QStringLiteral("EMAIL")));
    WypelnijAdres(*e);
    // The panels are laid out after all fields are filled, just before the dialog is shown.
    e->UlozPanele();
    e->ShowModal();
    if (!e->EdytorIsOK())
        return;

    TdmBazaDanych& baza = *dmBazaDanych;
    db::Dataset& adresy = baza.tblAdresy;
    ZapiszOsobeWTransakcji(baza, [&] {
        // The persons row is posted before its address row is looked up, using the ID_ADRES the
        // persons row holds.
        osoba.edit();
        ZapiszOsobe(*e, osoba, false);
        osoba.post();
        if (adresy.locate(QStringLiteral("ID"), osoba.value(QStringLiteral("ID_ADRES")))) {
            adresy.edit();
            ZapiszAdres(e->Adres(), adresy, false);
            adresy.post();
        } else {
            // A person left without an address row gets one of its own.
            adresy.append();
            ZapiszAdres(e->Adres(), adresy, false);
            adresy.post();
            osoba.edit();
            osoba.setValue(QStringLiteral("ID_ADRES"), adresy.value(QStringLiteral("ID")));
            osoba.post();
        }
    });
}

void TfrmPodatnicyBrow::actKopiujExecute()
{
    if (!DataSetActive() || srcDane()->isEmpty())
        return;
    db::Dataset& osoba = *srcDane();
    // The copy starts as a new person with an empty birth date. It takes only the tax office,
    // phone, email and address, plus the resident data in employee mode; names and identifiers
    // start empty.
    auto e = NowyEdytor(false);
    e->czyNowy = true;
    if (fCzyPracownikBrow)
        WypelnijRezydenta(*e);
    for (QComboBox* c : {e->edDataUr_r, e->edDataUr_m, e->edDataUr_d})
        c->setCurrentIndex(0);
    e->edtUrzadSkarbowy->SetValue(osoba.text(QStringLiteral("URZAD_SK")).trimmed());
    e->edtTelefon->setText(osoba.text(QStringLiteral("TELEFON")).trimmed());
    e->edtEmail->setText(osoba.text(QStringLiteral("EMAIL")).trimmed());
    WypelnijAdres(*e);
    // The copied address fields are trimmed in the editor, so the copy saves them trimmed.
    for (const auto& kolumna : KolumnyAdresu(e->Adres()))
        UstawTekstPola(kolumna.second, TekstPola(kolumna.second).trimmed());
    e->ShowModal();
    if (!e->EdytorIsOK())
        return;
    ZapiszNowa(*e);
}

bool TfrmPodatnicyBrow::CzyMoznaUsunac()
{
    db::Dataset& zestawy = dmBazaDanych->tblDeklaracje;
    if (!zestawy.active())
        zestawy.open();
    const QVariant id = srcDane()->value(QStringLiteral("ID"));
    // Employees are checked only against ID_MALZONEK of the saved declaration sets. Other persons
    // are checked against both the taxpayer and the spouse column. Only after these checks pass
    // does the base class get its say.
    if (fCzyPracownikBrow) {
        if (zestawy.locate(QStringLiteral("ID_MALZONEK"), id)) {
            KomunikatOK(QStringLiteral("Dane pracownika są używane przez zapisane deklaracje.\r\nNie można usunąć."), 3);
            return false;
        }
    } else if (zestawy.locate(QStringLiteral("ID_PODATNIK"), id) || zestawy.locate(QStringLiteral("ID_MALZONEK"), id)) {
        KomunikatOK(QStringLiteral("Dane podatnika są używane przez zapisane deklaracje.\r\nNie można usunąć."), 3);
        return false;
    }
    return TwzBrowser::CzyMoznaUsunac();
}

void TfrmPodatnicyBrow::UsunRekord()
{
    if (!DataSetActive() || srcDane()->isEmpty())
        return;
    const QString pytanie = fCzyPracownikBrow ? QStringLiteral("Czy na pewno usunąć tego pracownika?")
                                              : QStringLiteral("Czy na pewno usunąć tego podatnika?");
    if (CzyMoznaUsunac() && PytanieTakNie(pytanie, 2)) {
        srcDane()->remove();
        Odswiez();
    }
    // Runs whether or not a row was removed, so the links match the set afterwards.
    AktualizujKopiuj();
}

void TfrmPodatnicyBrow::actPokazIRBExecute()
{
    if (DataSetActive() && !srcDane()->isEmpty())
        Glowna().OtworzRachunekIRB(srcDane()->text(QStringLiteral("PESEL_NIP")));
}

void TfrmPodatnicyBrow::ImportujOsoby(const QString& APlik, bool ACzyPlikUsers)
{
    // The free import function is given the employee mode. Afterwards the grid is refreshed and
    // the links are recomputed for the new rows.
    davevo::ImportujOsoby(APlik, ACzyPlikUsers, fCzyPracownikBrow);
    Odswiez();
    AktualizujKopiuj();
}

void TfrmPodatnicyBrow::ZaproponujDaneZeszlyRok()
{
    const QString plik = PlikDanychZUbieglegoRoku();
    // An empty path means no older data file is at hand, and nothing is asked.
    if (plik.isEmpty())
        return;
    const QString rodzaj = fCzyPracownikBrow ? QStringLiteral("pracowników") : QStringLiteral("podatników");
    if (PytanieDwaPrzyciski(QStringLiteral("Znaleziono dane ") + rodzaj
                                + QStringLiteral(" z poprzedniego roku. Czy chcesz je przeszukać?"),
                            QStringLiteral("Tak"), QStringLiteral("Nie"), 1))
        ImportujOsoby(plik, false);
}

void TfrmPodatnicyBrow::btnImportujClick()
{
    std::unique_ptr<TfrmSzukajUserowShow> wlasne;
    // The shared search window is used when it exists. Otherwise a temporary one is created here
    // and freed on return.
    TfrmSzukajUserowShow* szukaj = frmSzukajUserowShow;
    if (szukaj == nullptr) {
        wlasne = std::make_unique<TfrmSzukajUserowShow>(this);
        szukaj = wlasne.get();
    }
    szukaj->pnlRodzajDanych->setVisible(true);
    szukaj->ShowModal();
    // An empty result means nothing was chosen. ACzyPlikUsers is true whenever any item but the
    // first is picked in the version box.
    if (!szukaj->wynik.isEmpty())
        ImportujOsoby(szukaj->wynik, szukaj->cbWersjaProgramu->currentIndex() != 0);
}

} // namespace davevo
