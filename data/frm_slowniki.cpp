/*
 * Provides the pick-lists for dictionary fields: countries (all, without Poland, EU, or returning
 * the short code), postal codes, tax offices, and a set of simple dictionaries described by
 * constant descriptors. Each list binds a dataset in UstawBrowser, sets its grid columns, filters
 * through FiltrujKolumny and returns the chosen value as a string from the current row via
 * WartoscBiezaca. The tax-office list can open narrowed to a proposed filter, with excluded office
 * codes, until the user asks for all offices. The public-benefit organisation list switches
 * between an option-driven KRS list and a random list, starts on a preset or random row, can
 * return an empty KRS on request, and may allow adding and editing rows through a small editor.
 */
#include "data/frm_slowniki.h"

#include "data/baza_danych.h"
#include "data/klasa_obliczen.h"
#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/pola_edytora.h"
#include "data/procedury_wspolne.h"
#include "platform/shell/services.h"

#include <QMouseEvent>
#include <QShowEvent>

namespace davevo {

namespace {

// Returns an empty string when the list has no active dataset or no rows, so callers never read
// from an empty set.
QString WartoscBiezaca(const TwzBrowser& b, const QString& kolumna)
{
    return b.DataSetActive() && !b.srcDane()->isEmpty() ? b.srcDane()->text(kolumna) : QString();
}

} // namespace

// --- countries ---

TfrmKrajeBrow::TfrmKrajeBrow(QWidget* owner) : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmKrajeBrow"));
    setWindowTitle(QStringLiteral("Lista krajów"));
    FormCreate();
}

db::Dataset& TfrmKrajeBrow::Kraje() { return dmBazaDanych->tblKraje; }

void TfrmKrajeBrow::UstawBrowser()
{
    if (dmBazaDanych == nullptr)
        return;
    UstawZbiorDanych(&Kraje());
    grdDane->ClearColumns();
    grdDane->AddColumn(QStringLiteral("NAZWA"), QStringLiteral("NAZWA"), 450);
    grdDane->AddColumn(QStringLiteral("SKROT"), QStringLiteral("SKRÓT"), 120);
    // Country lists only allow filtering; no adding, editing or deleting.
    SetDozwoloneAkcje({baFiltrowanie});
}

void TfrmKrajeBrow::Filtruj(const QString& ATresc) { FiltrujKolumny(ATresc, {QStringLiteral("NAZWA")}); }

QString TfrmKrajeBrow::GetWybranaAsString() { return WartoscBiezaca(*this, QStringLiteral("NAZWA")); }

TfrmKrajeBezPLBrow::TfrmKrajeBezPLBrow(QWidget* owner) : TfrmKrajeBrow(owner)
{
    // During the base constructor, virtual calls resolve to the base, so the second call binds
    // this class's own Kraje set.
    setObjectName(QStringLiteral("frmKrajeBezPLBrow"));
    // The constructor of the base set the list of every country.
    UstawBrowser();
}

db::Dataset& TfrmKrajeBezPLBrow::Kraje() { return dmBazaDanych->qKrajeBezPL; }

TfrmKrajeUEBrow::TfrmKrajeUEBrow(QWidget* owner) : TfrmKrajeBrow(owner)
{
    setObjectName(QStringLiteral("frmKrajeUEBrow"));
    // Same reason as the list without Poland: binds the EU set instead of the one chosen during
    // base construction.
    UstawBrowser();
}

db::Dataset& TfrmKrajeUEBrow::Kraje() { return dmBazaDanych->qKrajuUe; }

TfrmKrajeWymusSkrotBrow::TfrmKrajeWymusSkrotBrow(QWidget* owner) : TfrmKrajeBrow(owner)
{
    // This class uses the base's dataset, so no second UstawBrowser call is needed.
    setObjectName(QStringLiteral("frmKrajeWymusSkrotBrow"));
}

void TfrmKrajeWymusSkrotBrow::Filtruj(const QString& ATresc)
{
    TfrmKrajeBrow::Filtruj(ATresc);
    FiltrujKolumny(ATresc, {QStringLiteral("SKROT"), QStringLiteral("NAZWA")});
}

// Returns the short code instead of the name.
QString TfrmKrajeWymusSkrotBrow::GetWybranaAsString() { return WartoscBiezaca(*this, QStringLiteral("SKROT")); }

// --- postal codes ---

TfrmKodyPocztBrow::TfrmKodyPocztBrow(QWidget* owner) : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmKodyPocztBrow"));
    setWindowTitle(QStringLiteral("Kody pocztowe"));
    FormCreate();
}

void TfrmKodyPocztBrow::UstawBrowser()
{
    if (dmBazaDanych == nullptr)
        return;
    db::Dataset& kody = dmBazaDanych->tblKodyPoczt;
    // The postal-code table is opened on demand before binding, unlike the country sets.
    if (!kody.active())
        kody.open();
    UstawZbiorDanych(&kody);
    grdDane->ClearColumns();
    const std::pair<const char*, const char*> kolumny[] = {
        {"PNA", "KOD"},         {"MIEJSCOWOSC", "Miejscowość"}, {"ULICA", "Ulica"},       {"NUMERY", "Numery"},
        {"GMINA", "Gmina"},     {"POWIAT", "Powiat"},           {"WOJEWODZTWO", "Województwo"}};
    // All seven columns get the same width of 100.
    for (const auto& [pole, tytul] : kolumny)
        grdDane->AddColumn(QLatin1String(pole), QString::fromUtf8(tytul), 100);
    SetDozwoloneAkcje({baFiltrowanie});
}

void TfrmKodyPocztBrow::Filtruj(const QString& ATresc)
{
    FiltrujKolumny(ATresc, {QStringLiteral("PNA"), QStringLiteral("MIEJSCOWOSC")});
}

// The selection is the row's ID, not a displayed code.
QString TfrmKodyPocztBrow::GetWybranaAsString() { return WartoscBiezaca(*this, QStringLiteral("ID")); }

void TfrmKodyPocztBrow::showEvent(QShowEvent* event)
{
    TwzBrowser::showEvent(event);
    // Each programmatic show starts with an empty filter.
    if (!event->spontaneous())
        edtFiltr->clear();
}

// --- tax offices ---

TfrmUrzedySkarboweBrow::TfrmUrzedySkarboweBrow(QWidget* owner) : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmUrzedySkarboweBrow"));
    setWindowTitle(QStringLiteral("Lista Urzędów Skarbowych"));
    lblPokazWszystkieUS = OdnosnikOkna(pnlFiltr, QStringLiteral("lblPokazWszystkieUS"),
                                       QStringLiteral("Pokaż wszysztkie Urzędy Skarbowe"), QPoint(12, 8), this);
    // The "show all" link stays hidden until showEvent decides to propose a filter.
    lblPokazWszystkieUS->hide();
    FormCreate();
}

void TfrmUrzedySkarboweBrow::UstawBrowser()
{
    if (dmBazaDanych == nullptr)
        return;
    UstawZbiorDanych(&dmBazaDanych->qUSOgraniczona);
    grdDane->ClearColumns();
    grdDane->AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 420);
    grdDane->AddColumn(QStringLiteral("MIASTO"), QStringLiteral("Miejscowość"), 200);
    SetDozwoloneAkcje({baFiltrowanie});
}

void TfrmUrzedySkarboweBrow::ZbudujZapytanieUS()
{
    if (dmBazaDanych == nullptr)
        return;
    db::Dataset& urzedy = dmBazaDanych->qUSOgraniczona;
    const OpcjeProgramu& o = Glowna().opcje();
    QVariantList wykluczone;
    // Codes are excluded only while a proposed filter is configured and the filter field is
    // hidden; with the field visible the query lists every office.
    if (!o.opcje_proponowanyUSFiltr.isEmpty() && edtFiltr->isHidden())
        for (const QString& kod : o.opcje_listaKodyUSKtorychMaNiebycGdyNiewidocznyFiltr)
            wykluczone << kod;
    // The query is closed, given its new condition (or none) and reopened, so the condition takes
    // effect.
    urzedy.close();
    urzedy.setCondition(wykluczone.isEmpty() ? db::Filter() : db::Filter::notIn(QStringLiteral("EDEKL_NUMER"), wykluczone));
    urzedy.open();
}

void TfrmUrzedySkarboweBrow::showEvent(QShowEvent* event)
{
    TwzBrowser::showEvent(event);
    if (event->spontaneous())
        return;
    const QString proponowany = Glowna().opcje().opcje_proponowanyUSFiltr;
    // A proposal is made only when the option is set and the user has not typed a filter yet.
    const bool propozycja = !proponowany.isEmpty() && edtFiltr->text().isEmpty();
    lblFiltr->setVisible(!propozycja);
    edtFiltr->setVisible(!propozycja);
    lblPokazWszystkieUS->setVisible(propozycja);
    if (propozycja) {
        // The query is rebuilt after the filter field was hidden, so the exclusions apply; the
        // proposed text is set only after that.
        ZbudujZapytanieUS();
        edtFiltr->setText(proponowany);
    }
}

void TfrmUrzedySkarboweBrow::lblPokazWszystkieUSClick()
{
    lblFiltr->show();
    edtFiltr->show();
    lblPokazWszystkieUS->hide();
    // The filter field is shown before rebuilding, so the rebuilt query has no exclusions;
    // clearing the text then widens the list to every office.
    ZbudujZapytanieUS();
    edtFiltr->clear();
}

bool TfrmUrzedySkarboweBrow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblPokazWszystkieUS && event->type() == QEvent::MouseButtonRelease) {
        lblPokazWszystkieUSClick();
        // A release on the link is consumed so the base filter never sees it.
        return true;
    }
    return TwzBrowser::eventFilter(watched, event);
}

void TfrmUrzedySkarboweBrow::Filtruj(const QString& ATresc)
{
    FiltrujKolumny(ATresc, {QStringLiteral("NAZWA"), QStringLiteral("PELNA_NAZ1"), QStringLiteral("MIASTO")});
}

QString TfrmUrzedySkarboweBrow::GetWybranaAsString() { return WartoscBiezaca(*this, QStringLiteral("NAZWA")); }

// --- the simple dictionaries ---

namespace {

using B = TdmBazaDanych;
const QString kNazwa = QStringLiteral("NAZWA");
const QString kKod = QStringLiteral("KOD");

// The values in each descriptor are, in order: window name, title, dataset member of
// TdmBazaDanych, grid columns (field and title), filtered columns, the column returned on
// selection, and whether the set is opened during setup.
const OpisPrzegladarkiSlownika kNaczelnicy = {"frmNaczelinicyUrzedySkarboweBrow", "Naczelnicy Urzędów Skarbowych",
                                  &B::tblNaczelnicyUS, {{"NAZWA", "Naczelnik Urzędu Skarbowego"}}, {kNazwa},
                                  "NAZWA", true};
const OpisPrzegladarkiSlownika kDzialyRolne = {"frmDzialyRolneBrow",
                                   "Działy specjalne produkcji rolnej",
                                   &B::tblDzialyRolne,
                                   {{"NUMER", "Numer"}, {"NAZWA", "Nazwa działu"}, {"JEDNOSTKA", "Jednostka"}},
                                   {kNazwa, QStringLiteral("NUMER")},
                                   "NUMER",
                                   true};
const OpisPrzegladarkiSlownika kWaluty = {"frmWalutyBrow", "Lista walut", &B::tblWaluty, {{"KRAJ", "KRAJ"}, {"KOD", "WALUTA"}},
                              {QStringLiteral("KRAJ")}, "KOD", false};
const OpisPrzegladarkiSlownika kKodyEkd = {"frmKodyEkdBrow", "Lista kodów PKD", &B::tblKodyEkd, {{"NAZWA", "NAZWA"}, {"KOD", "KOD"}},
                               {kNazwa, kKod}, "KOD", false};
const OpisPrzegladarkiSlownika kKodyOR = {"frmKodyORBrow", "Lista kodów organów rejestrowych", &B::tblKodyOR,
                              {{"NAZWA", "NAZWA"}, {"KOD", "KOD"}}, {kNazwa, kKod}, "KOD", false};
const OpisPrzegladarkiSlownika kKodyRR = {"frmKodyRRBrow", "Lista kodów rodzajów rejestrów", &B::tblKodyRR,
                              {{"NAZWA", "NAZWA"}, {"KOD", "KOD"}}, {kNazwa, kKod}, "KOD", false};

} // namespace

TfrmSlownikBrow::TfrmSlownikBrow(QWidget* owner, const OpisPrzegladarkiSlownika& opis) : TwzBrowser(owner), opis_(opis)
{
    setObjectName(QLatin1String(opis.nazwaOkna));
    setWindowTitle(QString::fromUtf8(opis.tytul));
    FormCreate();
}

void TfrmSlownikBrow::UstawBrowser()
{
    if (dmBazaDanych == nullptr)
        return;
    // opis_.zbior is a pointer to a dataset member, applied to the current database module.
    db::Dataset& zbior = dmBazaDanych->*(opis_.zbior);
    if (opis_.otwierany && !zbior.active())
        zbior.open();
    UstawZbiorDanych(&zbior);
    grdDane->ClearColumns();
    // The 570-pixel width is split evenly among the columns, for example 3 columns give 190 each
    // and 2 give 285.
    const int szerokosc = 570 / int(opis_.kolumny.size());
    for (const auto& [pole, tytul] : opis_.kolumny)
        grdDane->AddColumn(QLatin1String(pole), QString::fromUtf8(tytul), szerokosc);
    SetDozwoloneAkcje({baFiltrowanie});
}

void TfrmSlownikBrow::Filtruj(const QString& ATresc) { FiltrujKolumny(ATresc, opis_.filtrowane); }

QString TfrmSlownikBrow::Wartosc(const char* kolumna) const { return WartoscBiezaca(*this, QLatin1String(kolumna)); }

QString TfrmSlownikBrow::GetWybranaAsString() { return Wartosc(opis_.wybrana); }

TfrmNaczelinicyUrzedySkarboweBrow::TfrmNaczelinicyUrzedySkarboweBrow(QWidget* owner) : TfrmSlownikBrow(owner, kNaczelnicy)
{
}

TfrmDzialyRolneBrow::TfrmDzialyRolneBrow(QWidget* owner) : TfrmSlownikBrow(owner, kDzialyRolne) {}

QString TfrmDzialyRolneBrow::GetWybranaAsString()
{
    // The wizard method gets the division's name; any other method, or no wizard data at all, gets
    // its number.
    const bool kreator = AktualneDaneKreatora != nullptr && AktualneDaneKreatora->Metoda() == kmKreator;
    return Wartosc(kreator ? "NAZWA" : "NUMER");
}

TfrmWalutyBrow::TfrmWalutyBrow(QWidget* owner) : TfrmSlownikBrow(owner, kWaluty) {}
TfrmKodyEkdBrow::TfrmKodyEkdBrow(QWidget* owner) : TfrmSlownikBrow(owner, kKodyEkd) {}
TfrmKodyORBrow::TfrmKodyORBrow(QWidget* owner) : TfrmSlownikBrow(owner, kKodyOR) {}
TfrmKodyRRBrow::TfrmKodyRRBrow(QWidget* owner) : TfrmSlownikBrow(owner, kKodyRR) {}

// --- public-benefit organisations ---

TfrmOPPEdytor::TfrmOPPEdytor(QWidget* owner) : TwzEdytor(owner)
{
    setObjectName(QStringLiteral("frmOPPEdytor"));
    setWindowTitle(QStringLiteral("Dane OPP"));
    resize(484, 24 + 80 + 40 + 2);
    OpisPola(pnlZawartosc, QStringLiteral("Nazwa:"), 12);
    edtNazwa = EdycjaPola(pnlZawartosc, QStringLiteral("edtNazwa"), 12, 128);
    OpisPola(pnlZawartosc, QStringLiteral("KRS:"), 44);
    edtKRS = EdycjaPola(pnlZawartosc, QStringLiteral("edtKRS"), 44, 10, 120);
    // Only digits can be typed into the KRS field.
    FiltrujKlawisze(edtKRS, [](QChar c) { return ZnakCyfra(c); });
}

bool TfrmOPPEdytor::CzyMoznaZatwierdzic()
{
    // Confirmation is enabled only when both fields hold something other than spaces.
    return !edtNazwa->text().trimmed().isEmpty() && !edtKRS->text().trimmed().isEmpty();
}

bool TfrmOPPEdytor::SprawdzDane()
{
    const std::pair<QLineEdit*, const char*> pola[] = {{edtNazwa, "Pole \"Nazwa\" nie może być puste."},
                                                        {edtKRS, "Pole \"KRS\" nie może być puste."}};
    // Fields are checked in order; the first empty one gets the message and the focus.
    for (const auto& [pole, tekst] : pola) {
        if (pole->text().trimmed().isEmpty()) {
            KomunikatOK(QString::fromUtf8(tekst), 1);
            pole->setFocus();
            return false;
        }
    }
    return true;
}

TfrmOPPBrow::TfrmOPPBrow(QWidget* owner) : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmOPPBrow"));
    setWindowTitle(QStringLiteral("Lista Organizacji Pożytku Publicznego"));
    resize(700, 500);
    lblBrakOPP = EtykietaOkna(pnlAkcje, QStringLiteral("lblBrakOPP"),
                              QStringLiteral("W przypadku braku wybranej organizacji na liście skorzystaj z funkcji DODAJ."),
                              11, false, QPoint(250, 8));
    labPozostawPusty = OdnosnikOkna(pnlPrzyciskiWybor, QStringLiteral("labPozostawPusty"),
                                    QStringLiteral("Pomiń wybór KRS i pozostaw pole puste"), QPoint(12, 12), this);
    labPozostawPusty->hide();
    FormCreate();
}

db::Dataset& TfrmOPPBrow::ListaWUzyciu() const
{
    const OpcjeProgramu& o = Glowna().opcje();
    // The option KRS list is used when several KRS numbers are allowed and listed, or when the
    // weighted random-list choice is set; otherwise the random list is used.
    const bool lista = (o.opcje_oppRodzajKRS == QLatin1String("wiele") && o.opcje_oppCzyListaKRS)
                       || o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy;
    return lista ? dmBazaDanych->qOpcjeListaKRS : dmBazaDanych->qOPPLosowaLista;
}

void TfrmOPPBrow::UstawBrowser()
{
    if (dmBazaDanych == nullptr)
        return;
    const OpcjeProgramu& o = Glowna().opcje();
    FEdytor = [](QWidget* owner) -> TwzEdytor* { return new TfrmOPPEdytor(owner); };
    UstawZbiorDanych(&ListaWUzyciu());
    grdDane->ClearColumns();
    grdDane->AddColumn(QStringLiteral("KRS"), QStringLiteral("Numer KRS"), 110);
    grdDane->AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 400);
    grdDane->AddColumn(QStringLiteral("MIASTO"), QStringLiteral("Miasto"), 150);
    // Adding and editing are allowed only when the options permit editing the list, and the hint
    // about DODAJ is shown only then too.
    if (o.opcje_czyEdycjaListyOPP)
        SetDozwoloneAkcje({baDodawanie, baEdycja, baFiltrowanie});
    else
        SetDozwoloneAkcje({baFiltrowanie});
    lblBrakOPP->setVisible(o.opcje_czyEdycjaListyOPP);
    // Names are overridden only when the KRS-name option is set.
    if (!o.opcje_oppKRSNazwy.isEmpty())
        UstawNazwyOPP();
}

void TfrmOPPBrow::UstawNazwyOPP()
{
    db::Dataset& opp = dmBazaDanych->tblOPP;
    if (!opp.active())
        opp.open();
    for (const QString& para : Glowna().opcje().opcje_oppListaSamychKRSDlaListyNazw) {
        // Each entry has the form KRS=name and is split at its first '=', so a name may itself
        // contain '='. For example "0000123456=Fundacja" sets NAZWA to "Fundacja" on the row with
        // that KRS; entries with no '=' or an unknown KRS are skipped.
        const qsizetype rowna = para.indexOf(QLatin1Char('='));
        if (rowna < 0 || !opp.locate(QStringLiteral("KRS"), para.left(rowna)))
            continue;
        opp.edit();
        opp.setValue(QStringLiteral("NAZWA"), para.mid(rowna + 1));
        opp.post();
    }
}

void TfrmOPPBrow::Filtruj(const QString& ATresc)
{
    if (dmBazaDanych == nullptr)
        return;
    if (ATresc.isEmpty()) {
        // An empty filter text turns filtering off on both lists, whichever one is shown.
        dmBazaDanych->qOpcjeListaKRS.setFiltered(false);
        dmBazaDanych->qOPPLosowaLista.setFiltered(false);
        return;
    }
    FiltrujKolumny(ATresc, {QStringLiteral("KRS"), QStringLiteral("NAZWA"), QStringLiteral("MIASTO")});
}

namespace {

void LosowyWiersz(db::Dataset& lista)
{
    // An empty list is left alone, so a random bound of zero is never drawn.
    if (lista.isEmpty())
        return;
    const int n = int(Services::random().bounded(quint32(lista.recordCount())));
    lista.first();
    // The random offset counts from the first row, so with 5 rows the cursor lands on one of rows
    // 1 to 5.
    lista.moveBy(n);
}

} // namespace

void TfrmOPPBrow::UstawPozycjeStartowa()
{
    const OpcjeProgramu& o = Glowna().opcje();
    db::Dataset& lista = dmBazaDanych->qOpcjeListaKRS;
    db::Dataset& losowa = dmBazaDanych->qOPPLosowaLista;
    // When a default KRS is forced, the option KRS list is opened and positioned on that number,
    // and no random row is chosen.
    if (o.opcje_oppListaKRSCzyDomyslnaWymuszaZaznaczenieNaLiscie && !o.opcje_oppNrKRS.isEmpty()) {
        if (!lista.active())
            lista.open();
        edtFiltr->clear();
        lista.locate(QStringLiteral("KRS"), o.opcje_oppNrKRS);
        return;
    }
    // Picks the set by comparing addresses with what ListaWUzyciu returns.
    db::Dataset& wUzyciu = &ListaWUzyciu() == &losowa ? losowa : lista;
    if (!wUzyciu.active())
        wUzyciu.open();
    edtFiltr->clear();
    // The random list is re-queried only when the option asks for a cleared filter and a general
    // condition is configured.
    if (&wUzyciu == &losowa && o.opcje_oppCzyKRSListaLosowaCzyszczonyFiltr && !o.opcje_oppKRSFiltrOgolny.isEmpty()) {
        // Only a simple readable condition narrows the list; anything else
        // leaves the whole dictionary.
        const auto warunek = db::Filter::parseCondition(o.opcje_oppKRSFiltrOgolny,
                                                        dmBazaDanych->conPolaczenie.columns(QStringLiteral("SLOW_OPP")));
        losowa.close();
        // If the condition cannot be parsed against the SLOW_OPP columns, the random list is
        // reopened with no condition.
        losowa.setCondition(warunek ? *warunek : db::Filter());
        losowa.open();
    }
    LosowyWiersz(wUzyciu);
}

void TfrmOPPBrow::showEvent(QShowEvent* event)
{
    TwzBrowser::showEvent(event);
    if (event->spontaneous() || dmBazaDanych == nullptr)
        return;
    const OpcjeProgramu& o = Glowna().opcje();
    UstawPozycjeStartowa();
    // The city column is hidden or shown per option only when the grid actually has it.
    if (const int miasto = grdDane->ColumnIndex(QStringLiteral("MIASTO")); miasto >= 0) {
        grdDane->Column(miasto)->Visible = !o.opcje_czyOkrycKolumneMiastoNaLiscieOPP;
        grdDane->update();
    }
    // Reset on every show, so a previous "leave empty" choice does not carry over.
    fCzyPustyKRS = false;
    labPozostawPusty->setVisible(o.opcje_oppKRSPominWyborPozostawPusty);
}

void TfrmOPPBrow::labPozostawPustyClick()
{
    // The flag is set before the confirm action fires, so GetWybranaAsString already returns an
    // empty KRS.
    fCzyPustyKRS = true;
    actWyborZatwierdz->trigger();
}

bool TfrmOPPBrow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == labPozostawPusty && event->type() == QEvent::MouseButtonRelease) {
        labPozostawPustyClick();
        return true;
    }
    return TwzBrowser::eventFilter(watched, event);
}

QString TfrmOPPBrow::GetWybranaAsString()
{
    // An empty string means the field is left without a KRS.
    if (fCzyPustyKRS || dmBazaDanych == nullptr)
        return QString();
    db::Dataset& lista = ListaWUzyciu();
    return lista.active() && !lista.isEmpty() ? lista.text(QStringLiteral("KRS")) : QString();
}

void TfrmOPPBrow::Dodaj()
{
    if (!DataSetActive())
        return;
    auto e = std::make_unique<TfrmOPPEdytor>(this);
    e->czyNowy = true;
    e->ShowModal();
    if (!e->EdytorIsOK())
        return;
    db::Dataset& lista = ListaWUzyciu();
    lista.append();
    lista.setValue(QStringLiteral("NAZWA"), e->edtNazwa->text());
    // The KRS is trimmed and padded on the left with zeros to ten characters, for example "12345"
    // becomes "0000012345".
    lista.setValue(QStringLiteral("KRS"), DopelnijZLewej(e->edtKRS->text().trimmed(), QLatin1Char('0'), 10));
    lista.post();
}

void TfrmOPPBrow::Edytuj()
{
    if (!DataSetActive() || srcDane()->isEmpty())
        return;
    // The edited row is the current row of the list in use, chosen again by the same options.
    db::Dataset& lista = ListaWUzyciu();
    auto e = std::make_unique<TfrmOPPEdytor>(this);
    e->edtNazwa->setText(lista.text(QStringLiteral("NAZWA")));
    e->edtKRS->setText(lista.text(QStringLiteral("KRS")));
    e->ShowModal();
    if (!e->EdytorIsOK())
        return;
    lista.edit();
    lista.setValue(QStringLiteral("NAZWA"), e->edtNazwa->text());
    lista.setValue(QStringLiteral("KRS"), e->edtKRS->text());
    lista.post();
}

} // namespace davevo
