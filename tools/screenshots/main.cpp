// Draws the program's own windows and controls offscreen and writes them as
// PNG files, so their look can be checked without a display.

#include "data/baza_danych.h"
#include "data/frm_dzieci.h"
#include "data/frm_podatnicy.h"
#include "data/frm_pracodawcy.h"
#include "data/frm_slowniki.h"
#include "data/frm_podatnicy_edytor.h"
#include "data/frm_zestawy.h"
#include "data/komunikat_okno.h"
#include "data/wz_forma.h"
#include "forms/look.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vevavu_sc_panel.h"
#include "tools/support/picture_files.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

using namespace davevo;

namespace {

// Output folder for every picture, set once in main from startPictures before any drawing function
// runs; main stops with 2 if it comes back empty, so zapisz never sees an empty folder.
QString folder;

// Writes into folder. Callers combine the result with &=, so one failed file does not stop the
// later pictures but still makes main return 1.
bool zapisz(const QImage& image, const QString& name)
{
    return tools::savePicture(image, folder, name);
}

// A fresh database in a folder of its own, the program's module while it lives.
struct BazaPrzykladowa {
    // Publishes the module through the global dmBazaDanych only after DataModuleCreate, so any
    // form built later in the same scope finds a ready database.
    BazaPrzykladowa()
    {
        baza.DataModuleCreate();
        dmBazaDanych = &baza;
    }
    // The destructor body runs before the members are destroyed, so the global is cleared while
    // baza still exists and never points at a destroyed module.
    ~BazaPrzykladowa() { dmBazaDanych = nullptr; }
    // Copies are forbidden because the global points at this instance's own baza.
    BazaPrzykladowa(const BazaPrzykladowa&) = delete;
    BazaPrzykladowa& operator=(const BazaPrzykladowa&) = delete;

    QTemporaryDir dir;
    // Members are built in declaration order, so dir exists before its path is used here; in
    // reverse, baza is destroyed before dir removes its folder.
    TdmBazaDanych baza{dir.filePath(QStringLiteral("Dane.db"))};
};

bool komunikaty()
{
    // One message per kind, 0 to 9, each used once, so the file names komunikat_0.png to
    // komunikat_9.png never collide; phrase is set only for the last one.
    struct Przyklad {
        int kind;
        const char* text;
        QStringList captions;
        QString phrase;
    } przyklady[] = {
        {0, "Wskazówka: kwoty można wklejać wprost z arkusza.", {"OK"}, {}},
        {1, "Dane zostały zapisane.", {"OK"}, {}},
        {2, "Czy chcesz dołączyć załącznik PIT/O?", {"Tak", "Nie"}, {}},
        {3, "Dane podatnika są używane przez zapisane deklaracje.\r\nNie można usunąć.", {"OK"}, {}},
        {4, "Numer NIP ma niepoprawną cyfrę kontrolną.", {"Poprawię", "Zapisz jak jest"}, {}},
        {5, "Deklaracja została wysłana.", {"OK"}, {}},
        {6, "Utworzono plik PDF z deklaracją.", {"OK", "Otwórz"}, {}},
        {7, "Wysłać urzędowe poświadczenie odbioru na adres e-mail?", {"Wyślij", "Przerwij"}, {}},
        {8, "Na pewno zakończyć działanie programu?", {"Tak", "Nie"}, {}},
        {9, "Aby usunąć wskazane e-Deklaracje wpisz: USUŃ", {"OK", "Anuluj"}, QStringLiteral("USUŃ")},
    };
    bool ok = true;
    for (const auto& p : przyklady) {
        MessageRequest r;
        r.kind = p.kind;
        r.title = QStringLiteral("davevo 2025");
        r.text = QString::fromUtf8(p.text);
        // Captions fill r.captions by index from slot 0; these examples use at most two slots,
        // while cztery below uses four.
        for (int i = 0; i < p.captions.size(); ++i)
            r.captions[i] = p.captions[i];
        r.defaultButton = 1;
        // Two captions, as {"Tak", "Nie"}, give cancel 2, the second button; a single caption such
        // as {"OK"} makes button 1 both default and cancel.
        r.cancelButton = p.captions.size() > 1 ? 2 : 1;
        r.phrase = p.phrase;
        TfrmKomunikat okno;
        okno.Przygotuj(r);
        // Only the kind-9 example has a phrase; its field gets a prefix of it rather than the
        // whole phrase, so the picture shows the field part-way filled.
        if (!p.phrase.isEmpty())
            okno.edHaslo->setText(QStringLiteral("USU"));
        ok &= zapisz(tools::grabWidget(okno), QStringLiteral("komunikat_%1.png").arg(p.kind));
    }

    // Four captions, and defaultButton and cancelButton are left at whatever MessageRequest starts
    // with.
    MessageRequest cztery;
    cztery.kind = 2;
    cztery.title = QStringLiteral("davevo 2025");
    cztery.text = QStringLiteral(
        "W bazie są dane z poprzedniego roku.\r\nCo zrobić z danymi osób, które już istnieją w tym roku?");
    cztery.captions[0] = QStringLiteral("Zastąp");
    cztery.captions[1] = QStringLiteral("Pomiń");
    cztery.captions[2] = QStringLiteral("Zastąp wszystkie");
    cztery.captions[3] = QStringLiteral("Pomiń wszystkie");
    TfrmKomunikat okno;
    okno.Przygotuj(cztery);
    ok &= zapisz(tools::grabWidget(okno), QStringLiteral("komunikat_cztery_przyciski.png"));

    MessageRequest kolumny;
    kolumny.kind = 1;
    kolumny.title = QStringLiteral("davevo 2025");
    // The text below lines its columns up with spaces, which only works in a fixed-pitch font.
    kolumny.monospace = true;
    kolumny.text = QStringLiteral("Formularz   Poz.  Kwota\r\nPIT-37      29    12 345,00\r\nPIT/O       47       250,00");
    kolumny.captions[0] = QStringLiteral("OK");
    TfrmKomunikat kol;
    kol.Przygotuj(kolumny);
    ok &= zapisz(tools::grabWidget(kol), QStringLiteral("komunikat_czcionka_stala.png"));
    return ok;
}

// A list window that serves as a combo's drop-down.
class ListaKrajow : public TwzForma {
public:
    // A one-pixel layout margin lets the Window colour set below, kolory::Ramka, show as a frame
    // around the list.
    explicit ListaKrajow(QWidget* owner)
        : TwzForma(owner)
    {
        resize(220, 150);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(1, 1, 1, 1);
        lista = new QListWidget(this);
        lista->addItems({QStringLiteral("Austria"), QStringLiteral("Belgia"), QStringLiteral("Czechy"),
                         QStringLiteral("Niemcy"), QStringLiteral("Polska"), QStringLiteral("Słowacja")});
        // Row 4 is "Polska", the same value oknoZKombi gives the combo this list drops down from.
        lista->setCurrentRow(4);
        layout->addWidget(lista);
        QPalette p = palette();
        p.setColor(QPalette::Window, kolory::Ramka);
        setPalette(p);
    }
    QListWidget* lista;
};

// The caller owns the returned window; every control hangs from form, which is a child of
// pnlZawartosc, so deleting the window frees them all. kraj is set to the string combo so okna can
// attach a drop-down to it.
TwzShow* oknoZKombi(TVevavuComboString*& kraj)
{
    auto* show = new TwzShow;
    show->setObjectName(QStringLiteral("frmPrzyklad"));
    show->setWindowTitle(QStringLiteral("Dane podatnika"));
    auto* form = new QWidget(show->pnlZawartosc);
    form->setGeometry(16, 16, 540, 300);
    QPalette lp = form->palette();
    lp.setColor(QPalette::WindowText, kolory::Etykieta);
    form->setPalette(lp);
    // Labels sit at x 0, 3 pixels below their row's y, beside 21-pixel-high controls at x 180;
    // rows are 36 pixels apart.
    const auto etykieta = [&](const QString& text, int y) {
        auto* l = new QLabel(text, form);
        l->move(0, y + 3);
    };
    etykieta(QStringLiteral("Kraj zamieszkania:"), 0);
    kraj = new TVevavuComboString(form);
    kraj->setGeometry(180, 0, 200, 21);
    kraj->SetValue(QStringLiteral("Polska"));

    etykieta(QStringLiteral("Przychód (kwota):"), 36);
    auto* kwota = new TVevavuComboFloat(form);
    kwota->setGeometry(180, 36, 200, 21);
    kwota->SetDecimalPlaces(2);
    kwota->SetValue(12345.67);
    // Value and restricted value are equal here, 12345.67.
    kwota->SetRestrictedValue(12345.67);

    etykieta(QStringLiteral("Ulga (ponad limit):"), 72);
    auto* ulga = new TVevavuComboFloat(form);
    ulga->setGeometry(180, 72, 200, 21);
    ulga->SetDecimalPlaces(2);
    ulga->SetValue(15000);
    // Unlike the field above, the value 15000 is larger than the restricted 9637.2, and
    // AdditionalShow is switched on.
    ulga->SetRestrictedValue(9637.2);
    ulga->SetAdditionalShow(true);

    etykieta(QStringLiteral("Liczba dzieci:"), 108);
    auto* dzieci = new TVevavuComboInteger(form);
    dzieci->setGeometry(180, 108, 80, 21);
    dzieci->SetRestrictedValue(2);
    dzieci->SetValue(2);

    auto* dwustronny = new TVevavuSCCheckButton(form);
    dwustronny->setText(QStringLiteral("Druk dwustronny"));
    dwustronny->setGeometry(180, 150, 160, 26);
    dwustronny->SetChecked(true);
    dwustronny->Invalidate();

    auto* panel = new TVevavuSCPanel(form);
    panel->setGeometry(0, 196, 260, 60);
    panel->SetBorders(1, 0, 0);
    panel->SetPictureOff(ObrazekKomunikatu(6));
    panel->SetCaption(QStringLiteral("Nowa deklaracja"));
    panel->SetDescription(QStringLiteral("Kreator poprowadzi przez kolejne pytania"));
    // Loaded is called only after the borders, picture, caption and description have been set.
    panel->Loaded();

    auto* wylaczony = new TVevavuSCPanel(form);
    wylaczony->setGeometry(272, 196, 260, 60);
    wylaczony->SetBorders(1, 0, 0);
    wylaczony->SetPictureOff(ObrazekKomunikatu(7));
    wylaczony->SetCaption(QStringLiteral("Wyślij e-Deklarację"));
    wylaczony->SetDescription(QStringLiteral("Niedostępne przed sprawdzeniem"));
    // Disabled before Loaded, so the pair shows one enabled and one disabled panel side by side.
    wylaczony->setEnabled(false);
    wylaczony->Loaded();
    return show;
}

bool okna()
{
    bool ok = true;
    TVevavuComboString* kraj = nullptr;
    // Owns the window until okna returns, along with the menu, which is its child.
    std::unique_ptr<TwzShow> show(oknoZKombi(kraj));
    ok &= zapisz(tools::grabWidget(*show), QStringLiteral("okno_bazowe.png"));

    // The drop-down drawn where the combo puts it, over its window.
    std::unique_ptr<ListaKrajow> lista(TwzForma::CreateForCombo<ListaKrajow>(show.get(), kraj, QString()));
    kraj->AssignDropDownControl(lista.get());
    // Top-left corner of the combo in the window's coordinates; because the combo sits inside
    // form, inside pnlZawartosc, that point includes form's offset of (16, 16) and the panel's own
    // position.
    const QPoint origin = kraj->mapTo(show.get(), QPoint(0, 0));
    // place is in the same coordinates as origin, so the list's picture can be painted straight
    // onto the window's picture.
    const QPoint place =
        PolozenieRozwijanej(cpBottomRight, origin, kraj->size(), lista->size(), kraj->InnerButton()->width(), true, 10000);
    QImage image = tools::grabWidget(*show);
    // The list is grabbed on its own and then drawn over the window's image at place.
    const QImage drop = tools::grabWidget(*lista);
    {
        // The painter lives in its own block, so it finishes painting before the image is saved.
        QPainter p(&image);
        p.drawImage(place, drop);
    }
    ok &= zapisz(image, QStringLiteral("combo_rozwijana.png"));

    // A popup menu in the program's colours.
    auto* menu = new QMenu(show.get());
    menu->addAction(QStringLiteral("Edytuj\tCtrl+E"));
    QAction* hint = menu->addAction(QStringLiteral("Usuń"));
    hint->setStatusTip(QStringLiteral("Usuwa zaznaczoną osobę z bazy"));
    menu->addSeparator();
    QAction* checked = menu->addAction(QStringLiteral("Pokaż ukryte"));
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction* off = menu->addAction(QStringLiteral("Importuj z pliku"));
    off->setEnabled(false);
    menu->addMenu(QStringLiteral("Sortuj"))->addAction(QStringLiteral("Nazwisko"));
    // Called once the menu exists and is filled, and before it is grabbed.
    show->fdmLadnePopupMenu->Loaded();
    // Highlights "Usuń", so the picture shows one active row.
    menu->setActiveAction(hint);
    ok &= zapisz(tools::grabWidget(*menu), QStringLiteral("menu.png"));
    // grabWidget showed the menu, so it is hidden again before okna returns.
    menu->hide();
    return ok;
}

// The saved sets' list over a few sets, sorted by method and then by name,
// the current row first with its description, and the set editor.
bool zestawy()
{
    // The forms below live in inner blocks, so they are destroyed before this database at the end
    // of the function.
    BazaPrzykladowa przyklad;
    TdmBazaDanych& baza = przyklad.baza;
    const struct {
        const char* nazwa;
        int metoda;
        const char* opis;
    } zestawyPrzykladowe[] = {
        {"Kowalski Jan PIT-37 za rok 2025 - 2026-3-9", 1, "Rozliczenie wspólne z żoną, ulga na dwoje dzieci."},
        {"Nowak Anna PIT-38 za rok 2025 - 2026-3-12", 1, ""},
        {"Zakład Stolarski PIT-11 dla Wiśniewski Piotr za rok 2025 - 2026-2-20", 3, ""},
        {"Kowalski Jan PIT-37 PIT/O za rok 2025 - 2026-4-1", 2, ""},
        {"Ćwik Ewa PIT-36 za rok 2025 - 2026-4-20", 2, "Działalność gospodarcza, korekta."},
    };
    // Every set gets ID_PODATNIK 0 and empty DANE; the placeholders are bound in order: name,
    // method, note.
    for (const auto& z : zestawyPrzykladowe)
        baza.conPolaczenie.exec(
            QStringLiteral("INSERT INTO DEKLARACJA (ID_PODATNIK, NAZWA, METODA, NOTATKA, DANE) VALUES (0, ?, ?, ?, '')"),
            {QString::fromUtf8(z.nazwa), z.metoda, QString::fromUtf8(z.opis)});

    bool ok = true;
    {
        TfrmZestawyBrow lista;
        lista.show();
        // The order of these two calls matters: column 1 is sorted first, then column 0 with the
        // flag true.
        lista.grdDane->SortByColumn(lista.grdDane->Column(1));
        lista.grdDane->SortByColumn(lista.grdDane->Column(0), true);
        // Makes the first row after sorting the current one before its details are shown.
        lista.srcDane()->first();
        lista.PokazSzczegoly();
        ok &= zapisz(tools::grabWidget(lista), QStringLiteral("zestawy_lista.png"));
    }
    {
        TfrmZestawyEdytor edytor;
        edytor.edtNazwa->setText(QStringLiteral("Kowalski Jan PIT-37 za rok 2025 - 2026-3-9"));
        edytor.edtOpis->setPlainText(QStringLiteral("Rozliczenie wspólne z żoną, ulga na dwoje dzieci."));
        edytor.show();
        ok &= zapisz(tools::grabWidget(edytor), QStringLiteral("zestawy_zapis.png"));
    }
    return ok;
}

// The register of persons with three persons, and the person editor in its
// three modes: a new taxpayer, an employee, a non-resident employee.
bool podatnicy()
{
    BazaPrzykladowa przyklad;
    TdmBazaDanych& baza = przyklad.baza;
    const char* osoby[][3] = {{"Jan", "Kowalski", "44051401359"},
                              {"Anna", "Nowak", "02070803628"},
                              {"Żaneta", "Wiśniewska", "5260250274"}};
    for (const auto& o : osoby) {
        // Each person gets an ADRES row of its own, linked through the id that this insert has
        // just produced.
        QSqlQuery a = baza.conPolaczenie.exec(QStringLiteral("INSERT INTO ADRES (KRAJ) VALUES ('POLSKA')"));
        baza.conPolaczenie.exec(
            QStringLiteral("INSERT INTO PODATNIK (IMIE1, NAZWISKO, PESEL_NIP, ID_ADRES) VALUES (?, ?, ?, ?)"),
            {QString::fromUtf8(o[0]), QString::fromUtf8(o[1]), QString::fromUtf8(o[2]), a.lastInsertId()});
    }
    bool ok = true;
    {
        TfrmPodatnicyBrow lista;
        lista.show();
        ok &= zapisz(tools::grabWidget(lista), QStringLiteral("podatnicy_lista.png"));
    }
    const struct {
        bool pracownik, nierezydent;
        const char* plik;
    } tryby[] = {{false, false, "podatnik_nowy.png"}, {true, false, "podatnik_pracownik.png"},
                 {true, true, "podatnik_nierezydent.png"}};
    // A new editor for each mode; the flags, the country and the resident button are set before
    // show(), the name and address fields only after it.
    for (const auto& t : tryby) {
        TfrmPodatnicyEdytor e;
        e.czyNowy = true;
        e.fCzyPracownikEdit = t.pracownik;
        e.fCzyNierezydentIFTEdit = t.nierezydent;
        e.edtKraj->SetValue(QStringLiteral("POLSKA"));
        e.rbRezydentNie->setChecked(t.nierezydent);
        e.show();
        e.edtImie->setText(QStringLiteral("Jan"));
        e.edtNazwisko->setText(QStringLiteral("Kowalski"));
        // The non-resident mode leaves PESEL/NIP empty.
        if (!t.nierezydent)
            e.edtPeselNip->setText(QStringLiteral("44051401359"));
        e.edtKodPocztowy->setText(QStringLiteral("00-001"));
        e.edtMiejscowosc->setEditText(QStringLiteral("Warszawa"));
        e.edtNrDomu->setText(QStringLiteral("1"));
        ok &= zapisz(tools::grabWidget(e), QString::fromUtf8(t.plik));
    }
    return ok;
}

// The employer editor for a PIT-11 (no office, no address) and for an IFT
// form (both), the employers, the children and the organisations' list.
bool rejestry()
{
    BazaPrzykladowa przyklad;
    TdmBazaDanych& baza = przyklad.baza;
    const char* pracodawcy[][4] = {{"1234563218", "0", "Zakład Stolarski Sp. z o.o.", ""},
                                   {"5260250274", "1", "Piotr", "Wiśniewski"}};
    for (const auto& p : pracodawcy) {
        QSqlQuery a = baza.conPolaczenie.exec(QStringLiteral("INSERT INTO ADRES (KRAJ) VALUES ('POLSKA')"));
        // With "1" in the second column, p[2] becomes IMIE1 and NAZWA stays empty; otherwise p[2]
        // goes to NAZWA. For example, {"5260250274", "1", "Piotr", "Wiśniewski"} gives IMIE1
        // "Piotr", NAZWISKO "Wiśniewski" and no NAZWA.
        const bool fizyczna = QLatin1String(p[1]) == QLatin1String("1");
        baza.conPolaczenie.exec(
            QStringLiteral("INSERT INTO PRACODAWCA (PESEL_NIP, CZY_OS_FIZ, NAZWA, IMIE1, NAZWISKO, ID_ADRES) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {QString::fromUtf8(p[0]), fizyczna ? 1 : 0, fizyczna ? QString() : QString::fromUtf8(p[2]),
             fizyczna ? QString::fromUtf8(p[2]) : QString(), QString::fromUtf8(p[3]), a.lastInsertId()});
    }
    // The child is tied to the taxpayer only through PESEL_NIP_PODATNIKA, the same number given to
    // IdPodatnika below; this database holds no PODATNIK row.
    baza.conPolaczenie.exec(QStringLiteral("INSERT INTO DZIECKO (NAZWISKO, IMIE, PESEL, DATA_UR, PESEL_NIP_PODATNIKA) "
                                           "VALUES ('Kowalska', 'Ala', '15230112340', '2015-03-01 00:00:00', "
                                           "'44051401359')"));
    bool ok = true;
    {
        TfrmPracodawcyBrow lista;
        lista.show();
        ok &= zapisz(tools::grabWidget(lista), QStringLiteral("pracodawcy_lista.png"));
    }
    // Both flags change together: false draws the PIT-11 editor, true the IFT one, and only the
    // true pass fills in the office and the address.
    for (const bool ift : {false, true}) {
        TfrmPracodawcyEdytor e;
        e.czyNowy = true;
        e.fCzyWybieramyUSEdit = ift;
        e.fCzyPlatnikIFTEdit = ift;
        e.rbOsobaNieFiz->setChecked(true);
        e.edtKraj->SetValue(QStringLiteral("POLSKA"));
        e.edtWojewodztwo->setCurrentIndex(0);
        e.show();
        e.edtPeselNip->setText(QStringLiteral("1234563218"));
        e.edtNazwa->setText(QStringLiteral("Zakład Stolarski Sp. z o.o."));
        if (ift) {
            e.edtUrzadSkarbowy->SetValue(QStringLiteral("Urząd Skarbowy w Bolesławcu"));
            e.edtKodPocztowy->setText(QStringLiteral("59-700"));
            e.edtMiejscowosc->setText(QStringLiteral("Bolesławiec"));
            e.edtNrDomu->setText(QStringLiteral("12"));
        }
        ok &= zapisz(tools::grabWidget(e), ift ? QStringLiteral("pracodawca_ift.png") : QStringLiteral("pracodawca_pit11.png"));
    }
    {
        TfrmDzieciBrow lista;
        // Both ids are set before show().
        lista.IdPodatnika = QStringLiteral("44051401359");
        lista.IdMalzonka = QStringLiteral("02070803628");
        lista.show();
        ok &= zapisz(tools::grabWidget(lista), QStringLiteral("dzieci_lista.png"));
    }
    {
        TfrmOPPBrow lista;
        lista.show();
        ok &= zapisz(tools::grabWidget(lista), QStringLiteral("opp_lista.png"));
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is built, because the platform is read when it is created.
    tools::drawOffscreenUnlessAsked();
    QApplication app(argc, argv);
    folder = tools::startPictures(argc, argv);
    // Exit code 2 means no folder; 1 means some picture failed.
    if (folder.isEmpty())
        return 2;
    // && stops at the first group that returns false, so the groups after it are not drawn at all.
    const bool ok = komunikaty() && okna() && zestawy() && podatnicy() && rejestry();
    return ok ? 0 : 1;
}
