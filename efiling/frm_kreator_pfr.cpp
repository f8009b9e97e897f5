/*
 * A modal window that imports tax data into a TKreatorDane over three pages: an introduction, a
 * list of the declarations found in the data, and a summary of each party's personal data.
 * btnDalejClick acts on the page in fActiveFrame. From the introduction it reads the data through
 * ZrodloDanych and builds the list's check boxes. From the list it parses the checked declarations
 * into the wizard data and may loop back once to read the spouse's data. From the summary it
 * checks the required fields, stores each party through ZapiszOsobe and closes with OK.
 * ZrodloDanych and ZapiszOsobe are replaceable static function objects, so both the data source
 * and the storing step can be swapped. PokazOknoKreatorPFR reports whether the window ended by
 * inserting the data or by going on to the wizard without it.
 */
#include "efiling/frm_kreator_pfr.h"

#include "data/baza_danych.h"
#include "data/frm_podatnicy_edytor.h"
#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "data/pola_edytora.h"
#include "forms/look.h"
#include "platform/shell/services.h"
#include "platform/text/date_text.h"
#include "wizard/wybor_osoby.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include <stdexcept>

namespace davevo {

namespace {

// Window title, set once in the constructor.
const QString PrzewodnikTytul = QStringLiteral("Pobieranie danych z Twój e-PIT");
// Height of the header strip with the step title; PokazRamke also counts it in the window height
// and centres the title within it.
constexpr int WysokoscNaglowka = 44;
constexpr int SzerokoscStrony = 560;
// Width of one party's column on the summary; the summary is twice this wide only when both
// parties are shown.
constexpr int SzerokoscOsoby = 450;

// Passes the action key to the main window's dopiszStatySciezkaKlik; each import step calls it
// with its own key.
void stan(const QString& akcja) { Glowna().dopiszStatySciezkaKlik(akcja); }

// The label is parented to rodzic, so Qt deletes it with its parent; the object name lets it be
// found by name.
QLabel* etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst = QString())
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

// A size of zero keeps the current font size and only makes it bold.
void pogrub(QWidget* w, int piksele = 0)
{
    QFont f = w->font();
    f.setBold(true);
    if (piksele > 0)
        f.setPixelSize(piksele);
    w->setFont(f);
}

// A button's pictures drawn with a new caption.
void napis(TVevavuButton* b, const QString& tekst)
{
    // The pictures are drawn at the button's current size, so the button must already have its
    // final size; the caption is also kept in the "caption" property.
    const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(tekst, b->width(), b->height());
    b->SetPictureOff(twarze.wylaczony);
    b->SetPictureOn(twarze.wlaczony);
    b->SetPictureDisabled(twarze.nieaktywny);
    b->setProperty("caption", tekst);
}

// Sets the text colour through the palette; the summary uses it to switch a caption between
// KolorOpisu and KolorBraku.
void kolor(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// Delegates to pfr::KluczOsoby, which gives the taxpayer's or the spouse's variant of a
// wizard-data key.
QString klucz(bool malzonek, const char* k) { return pfr::KluczOsoby(malzonek, k); }

// The reply file the user picks.
QString plikOdpowiedzi(bool malzonek)
{
    // A non-native dialog that accepts only an existing file. A cancel or an empty selection
    // returns an empty string, which DalejWstep takes as "stay on this page"; an exception thrown
    // while reading the file is caught there as std::exception.
    QFileDialog dialog;
    dialog.setObjectName(QStringLiteral("dlgPlikPFR"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowTitle(malzonek ? QStringLiteral("Dane z Twój e-PIT – małżonek")
                                   : QStringLiteral("Dane z Twój e-PIT – podatnik"));
    dialog.setNameFilter(QStringLiteral("Dane z Twój e-PIT (*.json);;Wszystkie pliki (*)"));
    if (Services::modal().run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return pfr::WczytajPlikOdpowiedzi(dialog.selectedFiles().constFirst());
}

// The party stored in the register of persons: over the person of the same
// PESEL/NIP when there is one (whatever the register shows), else as a new
// one.
bool zapiszWRejestrze(TKreatorDane& dane, bool malzonek)
{
    // Without a database the party cannot be stored; false keeps the summary open.
    if (!dmBazaDanych) {
        KomunikatOK(QStringLiteral("Nie można zapisać danych osoby w bazie podatników."), 3);
        return false;
    }
    db::Dataset& osoby = dmBazaDanych->tblPodatnicy;
    // The register is opened if needed and unfiltered, so locate searches every row and not only
    // those a filter would show.
    if (!osoby.active())
        osoby.open();
    osoby.setFiltered(false);
    TKreatorDaneNode& g = dane.Globalne();
    // The identifier is trimmed; an empty one skips the lookup, so such a party is always added as
    // a new record.
    const QString identyfikator = g.GetWartoscAsString(klucz(malzonek, "PESEL_NIP")).trimmed();
    if (!identyfikator.isEmpty() && osoby.locate(QStringLiteral("PESEL_NIP"), identyfikator)) {
        // The found row's ID goes into the party's DBID key before the edit, so the edit works on
        // that row.
        g.SetWartoscAsInteger(klucz(malzonek, "DBID"), osoby.asInt(QStringLiteral("ID")));
        return EdytujDaneWBaziePodatnikowZGlobalnych(dane, malzonek);
    }
    return DodajDaneDoBazyPodatnikowZGlobalnych(dane, malzonek);
}

} // namespace

// Defaults. If ZrodloDanych is emptied, DalejWstep gets an empty string and does nothing; if
// ZapiszOsobe is emptied, DalejPodsumowanie shows an error and stays open.
std::function<QString(bool)> TfrmKreatorPFR::ZrodloDanych = plikOdpowiedzi;
std::function<bool(TKreatorDane&, bool)> TfrmKreatorPFR::ZapiszOsobe = zapiszWRejestrze;

// KolorOpisu is the normal caption colour; KolorBraku marks a required value that is missing.
const QColor TfrmKreatorPFR_podsumowanie::KolorOpisu(0x13, 0x28, 0x52);
const QColor TfrmKreatorPFR_podsumowanie::KolorBraku(0xFF, 0x00, 0x00);

// --- the introduction page -----------------------------------------------------

TfrmKreatorPFR_wstep::TfrmKreatorPFR_wstep(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmKreatorPfrWstep"));
    resize(SzerokoscStrony, 170);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(24, 16, 24, 16);
    lblOpis = etykieta(this, "lblOpis",
                       QStringLiteral("Wybrałeś wypełnienie deklaracji podatkowych z pomocą danych pobranych z Ministerstwa "
                                      "Finansów.\n\nPobierzesz dane z MF z PIT-11, PIT-40A/11A, PIT-8C, dopiszesz ewentualne "
                                      "ulgi i odliczenia. Następnie wyślesz gotową e-deklarację do urzędu."));
    lblOpis->setWordWrap(true);
    lblDalej = etykieta(this, "lblDalej", QStringLiteral("Aby kontynuować naciśnij DALEJ."));
    pogrub(lblDalej);
    uklad->addWidget(lblOpis);
    uklad->addStretch(1);
    uklad->addWidget(lblDalej);
}

// --- the list page -------------------------------------------------------------

TfrmKreatorPFR_deklaracje::TfrmKreatorPFR_deklaracje(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmKreatorPfrDeklaracje"));
    resize(SzerokoscStrony, 160);
    lblPobrano = etykieta(this, "lblPobrano");
    pogrub(lblPobrano);
    lblDalej = etykieta(this, "lblDalej");
    pnlDeklaracje = new QWidget(this);
    pnlDeklaracje->setObjectName(QStringLiteral("pnlDeklaracje"));
}

// Old boxes are destroyed first, so a second pass (the spouse's) does not stack on the first. An
// error from pfr::ZbudujListe is returned at once and the page is left empty.
QString TfrmKreatorPFR_deklaracje::Inicjuj(const QString& dane)
{
    Niszcz();
    std::vector<pfr::PoleListy> lista;
    const QString blad = pfr::ZbudujListe(dane, lista);
    if (!blad.isEmpty())
        return blad;
    int y = 0;
    for (const pfr::PoleListy& p : lista) {
        auto* box = new QCheckBox(p.nazwa, pnlDeklaracje);
        // The object name is the name without hyphens, e.g. "PIT-11" gives "cbPIT11".
        box->setObjectName(QStringLiteral("cb") + QString(p.nazwa).remove(QLatin1Char('-')));
        pogrub(box);
        box->adjustSize();
        box->move(0, y);
        box->show();
        listaDeklaracji.push_back(box);
        // y runs down the panel: each box, then its detail labels indented by 10 pixels, with 5
        // pixels between items.
        y += box->height() + 5;
        for (const QString& tekst : p.etykiety) {
            auto* l = new QLabel(tekst, pnlDeklaracje);
            QFont f = l->font();
            f.setPointSize(7);
            l->setFont(f);
            l->adjustSize();
            l->move(10, y);
            l->show();
            listaLabeli.push_back(l);
            y += l->height() + 5;
        }
    }
    // With no boxes the panel keeps a height of 20 and the page says that nothing was found.
    int wysokosc = 20;
    if (!listaDeklaracji.empty()) {
        stan(QStringLiteral("akcja_pfr_sa_dane_do_pobrania"));
        lblPobrano->setText(QStringLiteral("Pobrano dane następujących deklaracji:"));
        lblDalej->setText(QStringLiteral("Wybierz formularze do rozliczenia i naciśnij DALEJ."));
        wysokosc = y;
    } else {
        stan(QStringLiteral("akcja_pfr_brak_danych_do_pobrania"));
        lblPobrano->setText(QStringLiteral("Brak deklaracji pobranych z Twój e-PIT."));
        lblDalej->setText(QStringLiteral("Aby kontynuować naciśnij DALEJ."));
    }
    lblPobrano->adjustSize();
    lblDalej->adjustSize();
    // The boxes in the middle, the heading above them, the hint at the foot.
    const int wysokoscStrony = wysokosc + 70 + lblPobrano->height() + lblDalej->height();
    resize(SzerokoscStrony, wysokoscStrony);
    const int gora = (wysokoscStrony - wysokosc) / 2;
    pnlDeklaracje->setGeometry(40, gora, SzerokoscStrony - 80, wysokosc);
    lblPobrano->move(24, gora - lblPobrano->height() - 10);
    lblDalej->move(24, wysokoscStrony - lblDalej->height() - 10);
    return QString();
}

// Returns 1 when at least one box is checked and -1 otherwise; DalejDeklaracje treats -1 as
// "nothing chosen".
int TfrmKreatorPFR_deklaracje::SprawdzKrok() const
{
    for (const QCheckBox* b : listaDeklaracji)
        if (b->isChecked())
            return 1;
    return -1;
}

// The captions of the checked boxes, which are the names that came from pfr::ZbudujListe.
QStringList TfrmKreatorPFR_deklaracje::Zaznaczone() const
{
    QStringList z;
    for (const QCheckBox* b : listaDeklaracji)
        if (b->isChecked())
            z << b->text();
    return z;
}

bool TfrmKreatorPFR_deklaracje::CzyWybranoFormularz(const QString& nazwa) const
{
    return pfr::CzyWybranoFormularz(Zaznaczone(), nazwa);
}

// Only the checked declarations are parsed, for the party chosen by czyMalzonek.
QString TfrmKreatorPFR_deklaracje::ParsujWybraneDeklaracje(TKreatorDane& dane, const QString& odpowiedz,
                                                           bool czyMalzonek)
{
    return pfr::ParsujWybraneDeklaracje(dane, odpowiedz, Zaznaczone(), czyMalzonek);
}

// Deletes only the widgets Inicjuj created and empties both lists; it runs before each rebuild and
// from the window's destructor.
void TfrmKreatorPFR_deklaracje::Niszcz()
{
    for (QLabel* l : listaLabeli)
        delete l;
    for (QCheckBox* b : listaDeklaracji)
        delete b;
    listaLabeli.clear();
    listaDeklaracji.clear();
}

// --- one party's data ----------------------------------------------------------

TfrmKreatorPFRWczytaneDane::TfrmKreatorPFRWczytaneDane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmKreatorPFRWczytaneDane"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 10, 16, 10);
    labWczytaneDane = etykieta(this, "labWczytaneDane");
    pogrub(labWczytaneDane, 14);
    uklad->addWidget(labWczytaneDane);
    auto* siatka = new QGridLayout;
    siatka->setHorizontalSpacing(10);
    siatka->setVerticalSpacing(3);
    uklad->addLayout(siatka);
    // Each row pairs a caption with a value label and points at the members to fill, so one loop
    // creates, names, colours and places all fourteen rows.
    const struct {
        QLabel** opis;
        const char* nazwaOpisu;
        const char* tekst;
        QLabel** wartosc;
        const char* nazwaWartosci;
    } wiersze[] = {
        {&labNipPesel_opis, "labNipPesel_opis", "Identyfikator NIP/PESEL:", &labNipPesel, "labNipPesel"},
        {&labImie_opis, "labImie_opis", "Pierwsze imię:", &labImie, "labImie"},
        {&labNazwisko_opis, "labNazwisko_opis", "Nazwisko:", &labNazwisko, "labNazwisko"},
        {&labDataUr_opis, "labDataUr_opis", "Data urodzenia:", &labDataUr, "labDataUr"},
        {&LabUS_opis, "LabUS_opis", "Urząd skarbowy:", &LabUS, "LabUS"},
        {&labKraj_opis, "labKraj_opis", "Kraj:", &labKraj, "labKraj"},
        {&labWojewodztwo_opis, "labWojewodztwo_opis", "Województwo:", &labWojewodztwo, "labWojewodztwo"},
        {&labPowiat_opis, "labPowiat_opis", "Powiat:", &labPowiat, "labPowiat"},
        {&labGmina_opis, "labGmina_opis", "Gmina:", &labGmina, "labGmina"},
        {&labMiejscowosc_opis, "labMiejscowosc_opis", "Miejscowość:", &labMiejscowosc, "labMiejscowosc"},
        {&labKodPocztowy_opis, "labKodPocztowy_opis", "Kod pocztowy:", &labKodPocztowy, "labKodPocztowy"},
        {&labUlica_opis, "labUlica_opis", "Ulica:", &labUlica, "labUlica"},
        {&labNrDomu_opis, "labNrDomu_opis", "Nr domu:", &labNrDomu, "labNrDomu"},
        {&LabNrLokalu_opis, "LabNrLokalu_opis", "Nr lokalu:", &LabNrLokalu, "LabNrLokalu"},
    };
    // Captions go right-aligned in column 0 and values in column 1, which takes all the spare
    // width.
    int wiersz = 0;
    for (const auto& w : wiersze) {
        *w.opis = etykieta(this, w.nazwaOpisu, QString::fromUtf8(w.tekst));
        *w.wartosc = etykieta(this, w.nazwaWartosci);
        pogrub(*w.wartosc);
        kolor(*w.opis, TfrmKreatorPFR_podsumowanie::KolorOpisu);
        siatka->addWidget(*w.opis, wiersz, 0, Qt::AlignRight);
        siatka->addWidget(*w.wartosc, wiersz, 1);
        ++wiersz;
    }
    siatka->setColumnStretch(1, 1);
    uklad->addStretch(1);
    btnUzupelnijDane = PrzyciskOkna(this, QStringLiteral("btnUzupelnijDane"), QStringLiteral("Zmień lub uzupełnij dane"),
                                    QRect(0, 0, 180, 23));
    btnUzupelnijDane->setFixedSize(180, 23);
    uklad->addWidget(btnUzupelnijDane, 0, Qt::AlignHCenter);
}

// --- the summary ---------------------------------------------------------------

TfrmKreatorPFR_podsumowanie::TfrmKreatorPFR_podsumowanie(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmKreatorPfrPodsumowanie"));
    // Starts at the width for both parties; Inicjuj narrows it when only one is shown.
    resize(2 * SzerokoscOsoby, 400);
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    panDanePodatnika = new QWidget(this);
    panDanePodatnika->setObjectName(QStringLiteral("panDanePodatnika"));
    panDaneMalzonka = new QWidget(this);
    panDaneMalzonka->setObjectName(QStringLiteral("panDaneMalzonka"));
    // Each panel gets its own layout so that Inicjuj can add a party's frame through
    // panel->layout().
    for (QWidget* p : {panDanePodatnika, panDaneMalzonka}) {
        auto* u = new QVBoxLayout(p);
        u->setContentsMargins(0, 0, 0, 0);
        uklad->addWidget(p, 1);
    }
}

// Earlier frames are destroyed and the data pointer is kept for the later edits, so the data must
// outlive this page. A frame is built only for a party whose flag is set, and ramka returns null
// for the other.
void TfrmKreatorPFR_podsumowanie::Inicjuj(TKreatorDane& dane)
{
    Niszcz();
    dane_ = &dane;
    TKreatorDaneNode& g = dane.Globalne();
    const bool podatnik = g.GetWartoscAsBoolean(pfr::CzyPodatnik);
    const bool malzonek = g.GetWartoscAsBoolean(pfr::CzyMalzonek);
    const auto utworz = [this](QWidget* panel, const QString& naglowek, bool czyMalzonek) {
        auto* r = new TfrmKreatorPFRWczytaneDane(panel);
        panel->layout()->addWidget(r);
        r->labWczytaneDane->setText(naglowek);
        // Each frame's button edits its own party, which the lambda captures.
        connect(r->btnUzupelnijDane, &TVevavuButton::OnClick, this, [this, czyMalzonek] { EdytujDaneOsoby(czyMalzonek); });
        r->show();
        return r;
    };
    if (podatnik)
        frmPodatnik = utworz(panDanePodatnika, QStringLiteral("Wczytane dane Podatnika"), false);
    if (malzonek)
        frmMalzonek = utworz(panDaneMalzonka, QStringLiteral("Wczytane dane Małżonka"), true);
    // Both frames are filled and then marked; a missing frame is skipped.
    for (bool m : {false, true}) {
        if (!ramka(m))
            continue;
        PokazDaneOsoby(m);
        OznaczBrakujaceDane(m);
    }
    panDanePodatnika->setVisible(podatnik);
    panDaneMalzonka->setVisible(malzonek);
    resize(podatnik && malzonek ? 2 * SzerokoscOsoby : SzerokoscOsoby, height());
}

// Copies the party's values into its labels, reading each value under that party's key.
void TfrmKreatorPFR_podsumowanie::PokazDaneOsoby(bool malzonek)
{
    TfrmKreatorPFRWczytaneDane* r = ramka(malzonek);
    if (!r || !dane_)
        return;
    TKreatorDaneNode& g = dane_->Globalne();
    const auto t = [&](const char* k) { return g.GetWartoscAsString(klucz(malzonek, k)); };
    r->labNipPesel->setText(t("PESEL_NIP"));
    r->labNazwisko->setText(t("Nazwisko"));
    r->labImie->setText(t("Imie1"));
    double dzien = 0;
    // A failed date conversion leaves 0, and 0 is shown as an empty field.
    try {
        dzien = g.GetWartoscAsDate(klucz(malzonek, "dataur"));
    } catch (const ConversionError&) {
    }
    r->labDataUr->setText(dzien == 0 ? QString() : formatDate(shortDatePattern(), dateFromDayCount(dzien)));
    r->labKraj->setText(t("kraj"));
    r->labWojewodztwo->setText(t("wojewodztwo"));
    r->labPowiat->setText(t("powiat"));
    r->labGmina->setText(t("gmina"));
    r->labUlica->setText(t("ulica"));
    r->labNrDomu->setText(t("nrdomu"));
    r->LabNrLokalu->setText(t("nrlokalu"));
    r->labMiejscowosc->setText(t("miejscowosc"));
    r->labKodPocztowy->setText(t("kodpocztowy"));
    r->LabUS->setText(t("urzad_skarbowy"));
}

namespace {

// The required values of a party: caption and value, and whether the
// value is required only for an address at home.
struct Wymagane {
    QLabel* opis;
    QLabel* wartosc;
    bool tylkoKraj;
};

// Country, house number, town and postcode are always required; province, county and commune only
// when the address is not abroad.
std::vector<Wymagane> wymagane(const TfrmKreatorPFRWczytaneDane& r)
{
    return {{r.labKraj_opis, r.labKraj, false},         {r.labWojewodztwo_opis, r.labWojewodztwo, true},
            {r.labPowiat_opis, r.labPowiat, true},      {r.labGmina_opis, r.labGmina, true},
            {r.labNrDomu_opis, r.labNrDomu, false},     {r.labMiejscowosc_opis, r.labMiejscowosc, false},
            {r.labKodPocztowy_opis, r.labKodPocztowy, false}};
}

// An empty country counts as home, and "Polska" in any letter case is home; any other country is
// abroad.
bool zagraniczny(const TfrmKreatorPFRWczytaneDane& r)
{
    const QString kraj = r.labKraj->text().trimmed();
    return !kraj.isEmpty() && kraj.compare(QStringLiteral("POLSKA"), Qt::CaseInsensitive) != 0;
}

bool pusta(const QLabel* l) { return l->text().trimmed().isEmpty(); }

} // namespace

// E.g. a spouse abroad with an empty county keeps a normal caption, while an empty town turns red.
// The tax-office caption is recoloured in both present frames each time.
void TfrmKreatorPFR_podsumowanie::OznaczBrakujaceDane(bool malzonek)
{
    TfrmKreatorPFRWczytaneDane* r = ramka(malzonek);
    if (!r)
        return;
    // The tax office of every present party, the address of the given one.
    for (TfrmKreatorPFRWczytaneDane* p : {frmPodatnik, frmMalzonek})
        if (p)
            kolor(p->LabUS_opis, pusta(p->LabUS) ? KolorBraku : KolorOpisu);
    const bool zagr = zagraniczny(*r);
    for (const Wymagane& w : wymagane(*r))
        kolor(w.opis, pusta(w.wartosc) && !(w.tylkoKraj && zagr) ? KolorBraku : KolorOpisu);
}

// Expects the party's frame to exist; sprawdzKrok calls it only then. Returns at the first gap,
// with the tax office checked first.
bool TfrmKreatorPFR_podsumowanie::brakujeDanych(bool malzonek) const
{
    const TfrmKreatorPFRWczytaneDane* r = ramka(malzonek);
    if (pusta(r->LabUS))
        return true;
    const bool zagr = zagraniczny(*r);
    for (const Wymagane& w : wymagane(*r))
        if (pusta(w.wartosc) && !(w.tylkoKraj && zagr))
            return true;
    return false;
}

// The taxpayer is checked before the spouse; the first party with a gap is marked, told about it,
// and stops the step.
bool TfrmKreatorPFR_podsumowanie::sprawdzKrok()
{
    for (bool m : {false, true}) {
        if (!ramka(m) || !brakujeDanych(m))
            continue;
        OznaczBrakujaceDane(m);
        KomunikatOK(m ? QStringLiteral("Uzupełnij wymagane informacje o małżonku.")
                      : QStringLiteral("Uzupełnij wymagane informacje o podatniku."));
        return false;
    }
    return true;
}

// Fills the register editor from the party's values, runs it modally and, only on OK, writes every
// field back and refreshes the frame and its marks.
void TfrmKreatorPFR_podsumowanie::EdytujDaneOsoby(bool malzonek)
{
    if (!dane_)
        return;
    TKreatorDaneNode& g = dane_->Globalne();
    const auto t = [&](const char* k) { return g.GetWartoscAsString(klucz(malzonek, k)).trimmed(); };
    TfrmPodatnicyEdytor e(this);
    e.fCzyMalzonekEdit = malzonek;
    e.edtNazwisko->setText(t("Nazwisko"));
    e.edtImie->setText(t("Imie1"));
    e.edtPeselNip->setText(t("PESEL_NIP"));
    double dzien = 0;
    try {
        dzien = g.GetWartoscAsDate(klucz(malzonek, "dataur"));
    } catch (const ConversionError&) {
    }
    // No date (0) gives an empty QDate, so the date fields start blank.
    UstawPolaDaty(e.edDataUr_d, e.edDataUr_m, e.edDataUr_r, dzien == 0 ? QDate() : dateFromDayCount(dzien));
    e.edtUrzadSkarbowy->SetValue(t("urzad_skarbowy"));
    e.edtTelefon->setText(t("telefon"));
    e.edtEmail->setText(t("email"));
    e.edtKraj->SetValue(t("kraj"));
    // The province list holds the names in small letters.
    WybierzPozycje(e.edtWojewodztwo, t("wojewodztwo").toLower());
    WybierzPozycje(e.edtPowiat, t("powiat"));
    WybierzPozycje(e.edtGmina, t("gmina"));
    WybierzPozycje(e.edtUlica, t("ulica"));
    e.edtNrDomu->setText(t("nrdomu"));
    e.edtNrLokalu->setText(t("nrlokalu"));
    WybierzPozycje(e.edtMiejscowosc, t("miejscowosc"));
    e.edtKodPocztowy->setText(t("kodpocztowy"));
    e.edtNrKontaBank->setText(t("rachunek"));
    e.ShowModal();
    // On cancel the wizard data keeps its earlier values.
    if (!e.EdytorIsOK())
        return;
    const auto w = [&](const char* k, const QString& v) { g.SetWartoscAsString(klucz(malzonek, k), v); };
    w("Nazwisko", e.edtNazwisko->text());
    w("Imie1", e.edtImie->text());
    w("PESEL_NIP", e.edtPeselNip->text());
    const QDate data = DataZPolDaty(e.edDataUr_d, e.edDataUr_m, e.edDataUr_r);
    // Empty date fields come back as dayCountZero and are stored as 0, the same "no date" that
    // PokazDaneOsoby shows as blank.
    g.SetWartoscAsDate(klucz(malzonek, "dataur"), data == dayCountZero() ? 0 : dayCountFromDate(data));
    w("urzad_skarbowy", e.edtUrzadSkarbowy->Value());
    w("telefon", e.edtTelefon->text());
    w("email", e.edtEmail->text());
    w("kraj", e.edtKraj->Value());
    w("wojewodztwo", e.edtWojewodztwo->currentText());
    w("powiat", e.edtPowiat->currentText());
    w("gmina", e.edtGmina->currentText());
    w("ulica", e.edtUlica->currentText());
    w("nrdomu", e.edtNrDomu->text());
    w("nrlokalu", e.edtNrLokalu->text());
    w("miejscowosc", e.edtMiejscowosc->currentText());
    w("kodpocztowy", e.edtKodPocztowy->text());
    w("rachunek", e.edtNrKontaBank->text());
    // The taxpayer's tax office is also written under the key without a party prefix.
    if (!malzonek)
        g.SetWartoscAsString(QStringLiteral("urzad_skarbowy"), e.edtUrzadSkarbowy->Value());
    PokazDaneOsoby(malzonek);
    OznaczBrakujaceDane(malzonek);
}

// The pointers are reset so that ramka returns null and Inicjuj can run again.
void TfrmKreatorPFR_podsumowanie::Niszcz()
{
    delete frmMalzonek;
    delete frmPodatnik;
    frmMalzonek = nullptr;
    frmPodatnik = nullptr;
}

// --- the window ----------------------------------------------------------------

TfrmKreatorPFR::TfrmKreatorPFR(TKreatorDane& dane, QWidget* owner) : TwzShow(owner), dane_(dane)
{
    // Builds the header (step title and help button), a container for the pages, and the Dalej and
    // Anuluj buttons, then creates the three pages hidden and sets the data's starting values.
    setObjectName(QStringLiteral("frmKreatorPFR"));
    setWindowTitle(PrzewodnikTytul);

    auto* zawartosc = new QVBoxLayout(pnlZawartosc);
    zawartosc->setContentsMargins(0, 0, 0, 0);
    zawartosc->setSpacing(0);
    pnlNaglowek = new QWidget(pnlZawartosc);
    pnlNaglowek->setObjectName(QStringLiteral("pnlNaglowek"));
    pnlNaglowek->setFixedHeight(WysokoscNaglowka);
    zawartosc->addWidget(pnlNaglowek);
    panTytulKroku = new QWidget(pnlNaglowek);
    panTytulKroku->setObjectName(QStringLiteral("panTytulKroku"));
    auto* tytul = new QHBoxLayout(panTytulKroku);
    tytul->setContentsMargins(0, 0, 0, 0);
    lTytulKroku = etykieta(panTytulKroku, "lTytulKroku",
                           QStringLiteral("Pobierz dane z Twój e-PIT za rok ") + QString::number(RokPodatkowy));
    pogrub(lTytulKroku, 16);
    tytul->addWidget(lTytulKroku);
    btnParPfr = PrzyciskOkna(panTytulKroku, QStringLiteral("btnParPfr"), QStringLiteral("?"), QRect(0, 0, 23, 23));
    btnParPfr->setFixedSize(23, 23);
    tytul->addWidget(btnParPfr);
    auto* strony = new QWidget(pnlZawartosc);
    strony->setObjectName(QStringLiteral("pnlStrony"));
    zawartosc->addWidget(strony, 1);

    // The window's own close button is hidden; this window is closed through Anuluj and the next
    // button.
    btnZamknij->hide();
    btnDalej = PrzyciskOkna(pnlPrzyciski, QStringLiteral("btnDalej"), QStringLiteral("Pobierz dane z Twój e-PIT"),
                            QRect(0, 8, 180, 23));
    btnDalej->SetDefault(true);
    btnAnuluj = PrzyciskOkna(pnlPrzyciski, QStringLiteral("btnAnuluj"), QStringLiteral("Anuluj"), QRect(0, 8, 90, 23));
    btnAnuluj->SetCancel(true);
    connect(btnDalej, &TVevavuButton::OnClick, this, [this] { btnDalejClick(); });
    connect(btnAnuluj, &TVevavuButton::OnClick, this, [this] { btnAnulujClick(); });
    connect(btnParPfr, &TVevavuButton::OnClick, this, [this] { btnParPfrClick(); });

    frmKreatorPfrWstep = new TfrmKreatorPFR_wstep(strony);
    frmKreatorPfrPodsumowanie = new TfrmKreatorPFR_podsumowanie(strony);
    frmKreatorPfrDeklaracje = new TfrmKreatorPFR_deklaracje(strony);
    // All pages start hidden; the first showEvent shows the introduction.
    for (QWidget* s : std::initializer_list<QWidget*>{frmKreatorPfrWstep, frmKreatorPfrPodsumowanie, frmKreatorPfrDeklaracje})
        s->hide();

    // pfr::WartosciPoczatkowe sets the starting values in the global node before any page runs.
    pfr::WartosciPoczatkowe(dane_.Globalne());
}

// Deletes the widgets the pages created at run time.
TfrmKreatorPFR::~TfrmKreatorPFR()
{
    frmKreatorPfrDeklaracje->Niszcz();
    frmKreatorPfrPodsumowanie->Niszcz();
}

void TfrmKreatorPFR::showEvent(QShowEvent* event)
{
    TwzShow::showEvent(event);
    // Only the first show opens the introduction, so showing the window again does not reset the
    // page.
    if (pokazano_)
        return;
    pokazano_ = true;
    PokazRamke(frmKreatorPfrWstep);
}

// E.g. a panel 400 wide with buttons 90 and 180 wide: w = 270, so Anuluj goes to x = 65 and Dalej
// to 65 + 100 = 165.
void TfrmKreatorPFR::WysrodkujPrzyciski()
{
    int w = 0;
    for (TVevavuButton* b : {btnAnuluj, btnDalej})
        if (!b->isHidden())
            w += b->width();
    int x = 0;
    for (TVevavuButton* b : {btnAnuluj, btnDalej}) {
        if (b->isHidden())
            continue;
        b->move((pnlPrzyciski->width() - w) / 2 + x, b->y());
        x += b->width() + 10;
    }
}

// Hides the previous page, sets the captions for the new one, sizes the window to the page,
// centres it over the parent's window and then lays out the header and the buttons. The list page
// keeps the captions set for the page before it.
void TfrmKreatorPFR::PokazRamke(QWidget* strona)
{
    if (fActiveFrame)
        fActiveFrame->hide();
    fActiveFrame = strona;
    if (strona == frmKreatorPfrWstep) {
        napis(btnDalej, QStringLiteral("Dalej"));
    } else if (strona == frmKreatorPfrPodsumowanie) {
        napis(btnAnuluj, QStringLiteral("Anuluj"));
        napis(btnDalej, dane_.Metoda() == kmKreator ? QStringLiteral("Wstaw do kreatora")
                                                    : QStringLiteral("Wstaw do aktywnych"));
    }
    // E.g. with no panTop and a page 170 high: 24 + 4 + 44 + 40 + 170 = 282.
    const int wysokosc = (panTop ? panTop->height() : 24) + 4 + WysokoscNaglowka + 40 + strona->height();
    resize(strona->width() + 4, wysokosc);
    if (QWidget* glowne = parentWidget() ? parentWidget()->window() : nullptr)
        move(glowne->x() + (glowne->width() - width()) / 2, glowne->y() + (glowne->height() - height()) / 2);
    if (layout())
        layout()->activate();
    pnlZawartosc->layout()->activate();
    // The page is placed at the top-left of its container at its own size.
    strona->setGeometry(0, 0, strona->width(), strona->height());
    panTytulKroku->adjustSize();
    panTytulKroku->move((width() - panTytulKroku->width()) / 2, (WysokoscNaglowka - panTytulKroku->height()) / 2);
    WysrodkujPrzyciski();
    UstawPrzyciskZamknij();
    strona->show();
}

// The next button's action depends on which page is showing.
void TfrmKreatorPFR::btnDalejClick()
{
    if (fActiveFrame == frmKreatorPfrWstep)
        DalejWstep();
    else if (fActiveFrame == frmKreatorPfrDeklaracje)
        DalejDeklaracje();
    else if (fActiveFrame == frmKreatorPfrPodsumowanie)
        DalejPodsumowanie();
}

void TfrmKreatorPFR::DalejWstep()
{
    // Nothing needs to be downloaded before the documents can be fetched.
    if (!czyDodawanieMalzonka && !Glowna().CzyDostepneDllChromium()) {
        // If the library is missing, the page stays put; even after a successful download the user
        // must press the button again. The spouse's pass skips this check.
        if (Glowna().ZapytajIPobierzDllChromium())
            KomunikatOK(QStringLiteral("Pobranie biblioteki zakończyło się sukcesem. Kontynuj pobieranie danych z Twój "
                                       "e-PIT."));
        return;
    }
    stan(QStringLiteral("akcja_pfr_logowanie_epuap"));
    try {
        // An empty source function gives an empty string, so the step ends silently.
        danePodatkowe = ZrodloDanych ? ZrodloDanych(czyDodawanieMalzonka) : QString();
    } catch (const std::exception& e) {
        KomunikatOK(QString::fromStdString(e.what()), 3);
        return;
    }
    // An empty result, e.g. a cancelled file dialog, leaves the introduction showing.
    if (danePodatkowe.isEmpty())
        return;
    stan(QStringLiteral("akcja_pfr_udane_logowanie"));
    // An error while building the list is shown, and the introduction stays.
    const QString blad = frmKreatorPfrDeklaracje->Inicjuj(danePodatkowe);
    if (!blad.isEmpty()) {
        KomunikatOK(blad);
        return;
    }
    PokazRamke(frmKreatorPfrDeklaracje);
}

void TfrmKreatorPFR::PokazPodsumowanie()
{
    frmKreatorPfrPodsumowanie->Inicjuj(dane_);
    PokazRamke(frmKreatorPfrPodsumowanie);
}

void TfrmKreatorPFR::DalejDeklaracje()
{
    // With nothing checked, the spouse's pass can fall back to the taxpayer's data alone;
    // otherwise the user may leave for the wizard, which closes with OK and fCzyUcieczkaDoKreatora
    // set.
    if (frmKreatorPfrDeklaracje->SprawdzKrok() == -1) {
        if (czyDodawanieMalzonka) {
            if (PytanieTakNie(QStringLiteral("Brak wybranej deklaracji. Czy chcesz kontynuować z danymi podatnika?"))) {
                czyDodawanieMalzonka = false;
                PokazPodsumowanie();
            }
        } else if (PytanieTakNie(QStringLiteral("Brak wybranej deklaracji. Czy chcesz przejść do Kreatora deklaracji?"))) {
            fCzyUcieczkaDoKreatora = true;
            // zamykanie_ makes done skip FormCloseQuery, so no close question is asked here.
            zamykanie_ = true;
            done(mrOk);
        }
        return;
    }
    // The checked declarations are parsed into dane_ for the party of the current pass; a parse
    // error keeps the list page.
    const QString blad = frmKreatorPfrDeklaracje->ParsujWybraneDeklaracje(dane_, danePodatkowe, czyDodawanieMalzonka);
    if (!blad.isEmpty()) {
        KomunikatOK(blad);
        return;
    }
    TKreatorDaneNode& g = dane_.Globalne();
    // The spouse's pass sets both spouse flags and ends the pass; DalejPodsumowanie stores the
    // spouse only when MalzonekWybrany is set.
    if (czyDodawanieMalzonka) {
        g.SetWartoscAsBoolean(pfr::CzyMalzonek, true);
        KomunikatOK(QStringLiteral("Dodano dane podatkowe małżonka."));
        g.SetWartoscAsBoolean(pfr::MalzonekWybrany, true);
        czyDodawanieMalzonka = false;
        PokazPodsumowanie();
        return;
    }
    g.SetWartoscAsBoolean(pfr::CzyPodatnik, true);
    KomunikatOK(QStringLiteral("Dodano dane podatkowe podatnika."));
    if (PytanieTakNie(QStringLiteral("Czy chcesz pobrać z ePUAP dane małżonka?\r\n(Jeśli nie, nadal będzie można dodać "
                                     "rozliczenie z małżonkiem w kreatorze)"))) {
        // The spouse's pass starts on the introduction and calls DalejWstep at once, so the source
        // is asked again immediately; if that gives nothing, the introduction stays with the pass
        // still on.
        czyDodawanieMalzonka = true;
        PokazRamke(frmKreatorPfrWstep);
        DalejWstep();
        return;
    }
    PokazPodsumowanie();
}

void TfrmKreatorPFR::DalejPodsumowanie()
{
    // The summary's check marks missing data and stops here until it is complete.
    if (!frmKreatorPfrPodsumowanie->sprawdzKrok())
        return;
    TKreatorDaneNode& g = dane_.Globalne();
    const auto zapisz = [&](bool malzonek) {
        if (!ZapiszOsobe) {
            KomunikatOK(QStringLiteral("Nie można zapisać danych osoby w bazie podatników."), 3);
            return false;
        }
        return ZapiszOsobe(dane_, malzonek);
    };
    // Each person is stored whole or not at all; a second try finds the
    // one stored before by its identifier and stores over it.
    if (g.GetWartoscAsBoolean(pfr::CzyPodatnik) && !zapisz(false))
        return;
    // A failure leaves the window open; the taxpayer may already be stored, and a retry stores
    // over that record.
    if (g.GetWartoscAsBoolean(pfr::MalzonekWybrany) && !zapisz(true))
        return;
    // Read by PokazOknoKreatorPFR as the result; zamykanie_ lets done close without asking.
    fButtonWstawClickied = true;
    zamykanie_ = true;
    done(mrOk);
}

// Goes through done, so FormCloseQuery may still keep the window open.
void TfrmKreatorPFR::btnAnulujClick() { done(mrCancel); }

void TfrmKreatorPFR::btnParPfrClick() { Glowna().ShowHelpWithParameter(QStringLiteral("Wstep_twoj_epit")); }

// Returns true to let the window close. After an insert or an escape to the wizard it closes. In
// the spouse's pass on the list page, "no" closes and "yes" ends the pass and shows the summary.
// Otherwise the user must confirm the abort.
bool TfrmKreatorPFR::FormCloseQuery()
{
    if (fButtonWstawClickied || fCzyUcieczkaDoKreatora)
        return true;
    if (czyDodawanieMalzonka && fActiveFrame == frmKreatorPfrDeklaracje) {
        if (!PytanieTakNie(QStringLiteral("Czy chcesz zrezygnować z pobierania danych małżonka i przejść do kreatora?")))
            return true;
        czyDodawanieMalzonka = false;
        PokazPodsumowanie();
        return false;
    }
    if (!PytanieTakNie(QStringLiteral("Czy na pewno chcesz przerwać pobieranie danych z Twój e-PIT?")))
        return false;
    stan(QStringLiteral("akcja_pfr_anulowano_epuap"));
    return true;
}

void TfrmKreatorPFR::done(int result)
{
    // A close started by this window's own steps has zamykanie_ set and is not questioned; setting
    // it afterwards keeps a second call from asking again.
    if (!zamykanie_ && !FormCloseQuery())
        return;
    zamykanie_ = true;
    TwzShow::done(result);
}

// Runs the window modally on the stack and returns its two flags; both stay false when it is
// cancelled.
WynikImportuPFR PokazOknoKreatorPFR(QWidget* wlasciciel, TKreatorDane& dane)
{
    TfrmKreatorPFR okno(dane, wlasciciel);
    okno.ShowModal();
    return {okno.fButtonWstawClickied, okno.fCzyUcieczkaDoKreatora};
}

} // namespace davevo
