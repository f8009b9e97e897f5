/*
 * Runs the three-step window that signs an e-declaration and sends it to the tax gateway. Inicjuj
 * reads the current e-declaration record and writes its content to tmp.xml in the working folder.
 * From the start page the user either signs with a device (tmp2.xml, page 1) or adds authorising
 * data from the TFOknoEPodpis_dane_aut dialog (tmp3.xml, page 3). WyslijDoBramki then sends
 * podpisanaBajty and moves to the summary page 2. The shared fields deklaracja, podpisana,
 * podpisanaBajty, czyBezPodpisu and upo carry the document between the steps, and bDalejClick
 * picks its action from the current page. The file also holds the free functions that stamp UPO
 * data on reports and print the reference-number summary.
 */
#include "efiling/okno_epodpis.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "efiling/frm_xml_show.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "data/weryfikacja.h"
#include "data/zaszyfrowane_ini.h"
#include "edeclaration/zapis_edeklaracji.h"
#include "efiling/dane_autoryzujace.h"
#include "efiling/edek_wysylka.h"
#include "efiling/gate_service.h"
#include "efiling/frm_edeklaracje_okno.h"
#include "efiling/okno_dane_aut.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "edeclaration/vxt_report_source.h"
#include "platform/report/report_objects.h"
#include "platform/shell/installation_id.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"
#include "platform/sign/signer.h"
#include "platform/xml/document.h"
#include "resources/layout_resources.h"
#include "shell/printing/frm_druk_deklaracja.h"
#include "wizard/okno_kreatora.h"

#include "forms/look.h"

#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QHBoxLayout>
#include <QSettings>
#include <QVBoxLayout>

namespace davevo {

namespace {

// Builds a word-wrapped label owned by rodzic; the object name is set only when nazwa is given.
QLabel* etykieta(QWidget* rodzic, const QString& tekst, const char* nazwa = nullptr)
{
    auto* l = new QLabel(tekst, rodzic);
    if (nazwa)
        l->setObjectName(QString::fromLatin1(nazwa));
    l->setWordWrap(true);
    return l;
}

// The texts are written with CRLF breaks; they are converted to plain LF before a label shows
// them.
QString naEkran(QString tekst) { return tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Scoped wait cursor: the destructor restores the cursor on normal exit and also while an
// exception unwinds, so a failing send or upload cannot leave the cursor stuck.
struct KursorOczekiwania {
    KursorOczekiwania() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~KursorOczekiwania() { QGuiApplication::restoreOverrideCursor(); }
};

// Shared opening of both start-page descriptions; the closing double CRLF leaves a blank line
// before the sentence appended to it.
const QString PierwszyAkapit = QStringLiteral(
    "Przy pomocy tego kreatora, w trzech prostych krokach zweryfikujesz poprawność wysyłanych e-Deklaracji oraz wyślesz "
    "je do Urzędu Skarbowego. Zostanie to potwierdzone UPO – Urzędowym Poświadczeniem Odbioru.\r\n\r\n");

// Shorthand for the e-declaration table; it dereferences dmBazaDanych without a check, so callers
// that may run without the database test it first.
db::Dataset& edek() { return dmBazaDanych->tblEDek; }

// The open set's wizard window: the e-filing window's, else the program's.
OknoKreatora* kreatorZestawu()
{
    // Can return null when neither window has a wizard; each caller checks the pointer before
    // using it.
    if (frmEDeklaracje_okno && frmEDeklaracje_okno->FAktualnyKreator)
        return frmEDeklaracje_okno->FAktualnyKreator;
    return frmKreator;
}

} // namespace

// Builds the title strip, the help label, four stacked pages and the navigation strip, then loads
// the record and restores the mobile-signature option saved by zapiszStanKontrolek.
TFOknoEPodpis::TFOknoEPodpis(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("FOknoEPodpis"));
    const QString tytul = QStringLiteral("E-Deklaracje - Podpisz i wyślij Swój dokument!");
    setWindowTitle(tytul);
    labTytulOkna->setText(tytul);
    labTytulOkna->adjustSize();
    resize(720, 560);
    if (btnZamknij)
        btnZamknij->hide();

    auto* tresc = new QVBoxLayout(pnlZawartosc);
    tresc->setContentsMargins(14, 8, 14, 8);
    auto* tytulKroku = new QWidget(pnlZawartosc);
    tytulKroku->setFixedHeight(30);
    // The same title is drawn twice: the grey back label is later placed one pixel right and down
    // of the blue one (see wysrodkujTytul), giving a shadow.
    lTytulKrokuBack = etykieta(tytulKroku, QString(), "lTytulKrokuBack");
    lTytulKroku = etykieta(tytulKroku, QString(), "lTytulKroku");
    for (QLabel* l : {lTytulKrokuBack, lTytulKroku}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPixelSize(18);
        l->setFont(f);
        l->setWordWrap(false);
    }
    lTytulKrokuBack->setStyleSheet(QStringLiteral("color: #c0c0c0"));
    lTytulKroku->setStyleSheet(QStringLiteral("color: #1f4e8c"));
    tresc->addWidget(tytulKroku);
    lPomoc = etykieta(pnlZawartosc, QString(), "lPomoc");
    tresc->addWidget(lPomoc);

    noteMain = new QStackedWidget(pnlZawartosc);
    noteMain->setObjectName(QStringLiteral("noteMain"));
    // Pages get their stack index in creation order, so the numbers 0 to 3 used by UstawStrone,
    // bDalejClick and PokazDokument depend on the order of the calls below.
    const auto strona = [&](const char* nazwa) {
        auto* s = new QWidget(noteMain);
        s->setObjectName(QString::fromLatin1(nazwa));
        noteMain->addWidget(s);
        return s;
    };
    // Each page built with this gets a view button and a hidden read-only text box stored at
    // przegladarki[indeks]; the click loads that page's working file through PokazDokument. Page 2
    // is not given one.
    const auto przegladarka = [&](QWidget* s, QVBoxLayout* uklad, int indeks) {
        TVevavuButton* b = PrzyciskZNapisem(s, "btnZobacz", QStringLiteral("Zobacz dokument (format xml)"), 235);
        uklad->addWidget(b);
        auto* p = new QPlainTextEdit(s);
        p->setObjectName(QStringLiteral("przegladarka%1").arg(indeks));
        p->setReadOnly(true);
        p->hide();
        uklad->addWidget(p, 1);
        przegladarki[indeks] = p;
        connect(b, &TVevavuButton::OnClick, this, [this, indeks] { PokazDokument(indeks); });
    };

    // Page 0: the declaration and how to sign it.
    QWidget* s0 = strona("pg_witamy");
    auto* u0 = new QVBoxLayout(s0);
    auto* wybrana = new QHBoxLayout;
    wybrana->addWidget(etykieta(s0, QStringLiteral("Wybrana deklaracja:")));
    lblNazwaDeklaracji = etykieta(s0, QString(), "lblNazwaDeklaracji");
    QFont gruba = lblNazwaDeklaracji->font();
    gruba.setBold(true);
    lblNazwaDeklaracji->setFont(gruba);
    wybrana->addWidget(lblNazwaDeklaracji, 1);
    u0->addLayout(wybrana);
    auto* zal = new QHBoxLayout;
    zal->addWidget(etykieta(s0, QStringLiteral("Wybrane załączniki:")));
    lblNazwyZalacznikow = etykieta(s0, QString(), "lblNazwyZalacznikow");
    lblNazwyZalacznikow->setFont(gruba);
    zal->addWidget(lblNazwyZalacznikow, 1);
    u0->addLayout(zal);
    // Both descriptions are built here; UstawStrone(0) shows exactly one of them, chosen by
    // CzyTylkoPodpis for the declaration name.
    labWitamyOpisTylkoPodpis = etykieta(s0, naEkran(PierwszyAkapit + QStringLiteral(
        "Do wysłania e-Deklaracji niezbędny będzie bezpieczny podpis elektroniczny.\r\n")), "labWitamyOpisTylkoPodpis");
    labWitamyOpisPodpis = etykieta(s0, naEkran(PierwszyAkapit + QStringLiteral(
        "Do wysłania e-Deklaracji niezbędna będzie kwota przychodu z ubiegłego roku podatkowego, która posłuży do "
        "potwierdzenia tożsamości podatnika lub bezpieczny podpis elektroniczny w przypadku biur rachunkowych.\r\n")),
                                   "labWitamyOpisPodpis");
    u0->addWidget(labWitamyOpisTylkoPodpis);
    u0->addWidget(labWitamyOpisPodpis);
    u0->addWidget(etykieta(s0, QStringLiteral("Przed wysłaniem e-Deklaracji możesz zapoznać się z jej treścią.")));
    przegladarka(s0, u0, 0);
    u0->addStretch(1);

    // Page 1: signed with a device.
    QWidget* s1 = strona("pg_po_podpisie");
    auto* u1 = new QVBoxLayout(s1);
    u1->addWidget(etykieta(s1, QStringLiteral("E-deklaracja została podpisana przy pomocy podpisu elektronicznego.")));
    przegladarka(s1, u1, 1);
    u1->addStretch(1);

    // Page 2: the summary.
    QWidget* s2 = strona("pg_pobierz_upo");
    auto* u2 = new QVBoxLayout(s2);
    auto* numer = new QHBoxLayout;
    numer->addWidget(etykieta(s2, QStringLiteral("Numer referencyjny:")));
    lblNumerReferencyjny = etykieta(s2, QString(), "lblNumerReferencyjny");
    lblNumerReferencyjny->setFont(gruba);
    lblNumerReferencyjny->setTextInteractionFlags(Qt::TextSelectableByMouse);
    numer->addWidget(lblNumerReferencyjny);
    btnDrukujRef = PrzyciskZNapisem(s2, "btnDrukujRef", QStringLiteral("DRUKUJ"), 80);
    numer->addWidget(btnDrukujRef);
    numer->addStretch(1);
    u2->addLayout(numer);
    auto* status = new QHBoxLayout;
    status->addWidget(etykieta(s2, QStringLiteral("Status dokumentu:")));
    lblStatusDokumentu = etykieta(s2, QString(), "lblStatusDokumentu");
    status->addWidget(lblStatusDokumentu, 1);
    u2->addLayout(status);
    lbl_pg_pobierz_upo = etykieta(s2, QString(), "lbl_pg_pobierz_upo");
    lbl_pg_pobierz_upo->setFont(gruba);
    lbl_pg_pobierz_upo1 = etykieta(s2, QString(), "lbl_pg_pobierz_upo1");
    u2->addWidget(lbl_pg_pobierz_upo);
    u2->addWidget(lbl_pg_pobierz_upo1);
    u2->addWidget(etykieta(s2, QStringLiteral(
        "UWAGA: dokument może być przetwarzany przez system e-Deklaracji w czasie od kilku minut do kilku godzin. W "
        "przypadku nie otrzymania prawidłowego UPO lub otrzymania komunikatu z błędem zostanie wyświetlona informacja z "
        "opisem dalszego postępowania.")));
    // The e-mail panel is hidden or shown by UstawPanelEmail on each show, not here.
    pnlWyslijEmail = new QGroupBox(s2);
    pnlWyslijEmail->setObjectName(QStringLiteral("pnlWyslijEmail"));
    auto* ue = new QVBoxLayout(pnlWyslijEmail);
    ue->addWidget(etykieta(pnlWyslijEmail, QStringLiteral("Wpisz swój adres e-mail, a wyślemy Ci Twoją deklarację i UPO na maila.")));
    ue->addWidget(etykieta(pnlWyslijEmail, QStringLiteral("Zapisz się zaznaczając pole po lewej i wpisując adres e-mail.")));
    auto* mail = new QHBoxLayout;
    mail->addWidget(etykieta(pnlWyslijEmail, QStringLiteral("E-mail:")));
    edMail = new QLineEdit(pnlWyslijEmail);
    edMail->setObjectName(QStringLiteral("edMail"));
    edMail->setMaxLength(50);
    mail->addWidget(edMail, 1);
    btnWyslijDeklaracje = PrzyciskZNapisem(pnlWyslijEmail, "btnWyslijDeklaracje", QStringLiteral("WYŚLIJ DEKLARACJĘ"), 170);
    mail->addWidget(btnWyslijDeklaracje);
    ue->addLayout(mail);
    cbZgodaWysylkaEmail = new QCheckBox(
        QStringLiteral("Wyrażam zgodę na jednorazowe przesłanie przez Vadedivu sp. z o.o. mojej deklaracji w formacie PDF "
                       "oraz Urzędowego Potwierdzenia Odbioru (UPO) na podany przeze mnie adres e-mail. *"),
        pnlWyslijEmail);
    cbZgodaWysylkaEmail->setObjectName(QStringLiteral("cbZgodaWysylkaEmail"));
    cbZgodaNoweWerjse = new QCheckBox(
        QStringLiteral("Wyrażam zgodę na przesyłanie przez Vadedivu sp. z o.o. informacji o aktualizacjach programu PIT "
                       "Vevavu i jego nowych wersjach w kolejnych latach na podany przeze mnie adres e-mail."),
        pnlWyslijEmail);
    cbZgodaNoweWerjse->setObjectName(QStringLiteral("cbZgodaNoweWerjse"));
    for (QCheckBox* c : {cbZgodaWysylkaEmail, cbZgodaNoweWerjse}) {
        c->setStyleSheet(QStringLiteral("QCheckBox { font-size: 11px; }"));
        ue->addWidget(c);
    }
    u2->addWidget(pnlWyslijEmail);
    u2->addStretch(1);

    // Page 3: authorising data added.
    QWidget* s3 = strona("pg_bez_podpisu");
    auto* u3 = new QVBoxLayout(s3);
    u3->addWidget(etykieta(s3, QStringLiteral("Wpisane dane autoryzacyjne zostały dodane do e-Deklaracji.")));
    przegladarka(s3, u3, 3);
    u3->addStretch(1);
    tresc->addWidget(noteMain, 1);

    // The navigation strip.
    auto* pasek = new QHBoxLayout(pnlPrzyciski);
    pasek->setContentsMargins(8, 6, 8, 6);
    // Holds the mobile-signature checkbox, whose state is passed to the signer in podpiszPlik;
    // pages 1 to 3 hide it.
    pnlOpcjeBiura = new QWidget(pnlPrzyciski);
    pnlOpcjeBiura->setObjectName(QStringLiteral("pnlOpcjeBiura"));
    auto* opcje = new QHBoxLayout(pnlOpcjeBiura);
    opcje->setContentsMargins(0, 0, 0, 0);
    cbCzyUzywajMobilnego =
        new QCheckBox(QStringLiteral("Używam podpisu mobilnego, podpisu SZAFIR, lub nowej wersji podpisu"), pnlOpcjeBiura);
    cbCzyUzywajMobilnego->setObjectName(QStringLiteral("cbCzyUzywajMobilnego"));
    cbCzyUzywajMobilnego->setStyleSheet(QStringLiteral("QCheckBox { font-size: 10px; }"));
    opcje->addWidget(cbCzyUzywajMobilnego);
    pasek->addWidget(pnlOpcjeBiura, 1);
    panNavi = new QWidget(pnlPrzyciski);
    panNavi->setObjectName(QStringLiteral("panNavi"));
    auto* nawigacja = new QHBoxLayout(panNavi);
    nawigacja->setContentsMargins(0, 0, 0, 0);
    bWyslijBezPodpisu = PrzyciskZNapisem(panNavi, "bWyslijBezPodpisu", QStringLiteral("Podpisz kwotą przychodu"), 190);
    bDalej = PrzyciskZNapisem(panNavi, "bDalej", QStringLiteral("Podpisz urządzeniem"), 170);
    bAnuluj = PrzyciskZNapisem(panNavi, "bAnuluj", QStringLiteral("Anuluj"), 90);
    for (TVevavuButton* b : {bWyslijBezPodpisu, bDalej, bAnuluj})
        nawigacja->addWidget(b);
    pasek->addWidget(panNavi);

    // One button serves every page: bDalejClick looks at the current page to decide whether it
    // signs, sends or closes.
    connect(bDalej, &TVevavuButton::OnClick, this, [this] { bDalejClick(); });
    connect(bWyslijBezPodpisu, &TVevavuButton::OnClick, this, [this] { bWyslijBezPodpisuClick(); });
    // reject goes through done, so cancelling asks for confirmation on every page except the
    // summary.
    connect(bAnuluj, &TVevavuButton::OnClick, this, [this] { reject(); });
    connect(btnDrukujRef, &TVevavuButton::OnClick, this, [this] {
        DrukujNumerReferencyjny(upo, nazwaDeklaracji, nipPeselAutoryzujace, imieAutoryzujace, nazwiskoAutoryzujace,
                                datUrAutoryzujace);
    });
    connect(btnWyslijDeklaracje, &TVevavuButton::OnClick, this, [this] { btnWyslijDeklaracjeClick(); });

    // Called only after every button above exists.
    UtrwalRozmiaryPrzyciskow(this);
    // Must run after the labels and the page stack exist, because it fills them and switches to
    // page 0.
    Inicjuj();
    // The option lives in esfsf.ini in the program folder under the key also written by
    // zapiszStanKontrolek; a missing key gives unchecked.
    QSettings stan(ProgramFolder::file(QStringLiteral("esfsf.ini")), QSettings::IniFormat);
    cbCzyUzywajMobilnego->setChecked(stan.value(QStringLiteral("TFOknoEPodpis/cbCzyUzywajMobilnego"), false).toBool());
}

// Every working file (tmp.xml, tmp2.xml, tmp3.xml, declaration.pdf) is placed in folder_.
QString TFOknoEPodpis::PlikRoboczy(const QString& nazwa) const { return folder_.filePath(nazwa); }

// Truncates any earlier copy and limits the file to the owner. Returns false when the file cannot
// be opened or fewer bytes than given were written; the callers here ignore the result.
bool TFOknoEPodpis::zapiszPlik(const QString& nazwa, const QByteArray& bajty) const
{
    QFile f(PlikRoboczy(nazwa));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.write(bajty) == bajty.size();
}

// Resets the sent flag and reloads name, content and tax office from the current record; with no
// active or non-empty record the earlier values stay. Annex names are the local names of the
// children of the root's Zalaczniki element with their first 10 characters dropped, so a
// 13-character name shows its last 3. Any parse failure leaves the annex label empty.
void TFOknoEPodpis::Inicjuj()
{
    CzyWyslanoEdeklaracje = false;
    if (dmBazaDanych && edek().active() && !edek().isEmpty()) {
        nazwaDeklaracji = edek().text(QStringLiteral("DEKL_GL"));
        deklaracja = edek().text(QStringLiteral("TRESC_PODPISANA"));
        urzadSkarbowy = edek().text(QStringLiteral("US"));
    }
    QStringList nazwy;
    try {
        const xml::Document doc = xml::Document::parse(deklaracja.toUtf8());
        for (const xml::Element& z : doc.root().firstChild(QStringLiteral("Zalaczniki")).children())
            nazwy << z.localName().mid(10);
    } catch (...) {
    }
    lblNazwyZalacznikow->setText(nazwy.join(QStringLiteral(",  ")));
    // tmp.xml is the unsigned document that podpiszPlik signs and that page 0's viewer shows.
    zapiszPlik(QStringLiteral("tmp.xml"), deklaracja.toUtf8());
    UstawStrone(0);
}

// Switches the stack and hides every viewer, so a document appears again only after its button is
// clicked. Each page then sets its title, help text, visible buttons and a statistics path entry.
void TFOknoEPodpis::UstawStrone(int strona)
{
    noteMain->setCurrentIndex(strona);
    for (QPlainTextEdit* p : przegladarki)
        if (p)
            p->hide();
    QString tytul;
    switch (strona) {
    case 0: {
        // Anything from the "_#" marker on is cut off, e.g. "PIT-37_#2" is shown as "PIT-37";
        // without the marker the whole name is shown.
        const qsizetype znak = nazwaDeklaracji.indexOf(QStringLiteral("_#"));
        lblNazwaDeklaracji->setText(znak < 0 ? nazwaDeklaracji : nazwaDeklaracji.left(znak));
        const bool tylkoPodpis = CzyTylkoPodpis(nazwaDeklaracji);
        labWitamyOpisTylkoPodpis->setVisible(tylkoPodpis);
        labWitamyOpisPodpis->setVisible(!tylkoPodpis);
        tytul = QStringLiteral("Krok 1 - Sprawdzanie i podpisywanie dokumentu");
        lPomoc->setText(QStringLiteral("Jeśli będziesz gotów wciśnij [Podpisz kwotą przychodu] lub [Podpisz urządzeniem] w "
                                       "przypadku podpisu kwalifikowanego."));
        bDalej->setVisible(true);
        pnlOpcjeBiura->setVisible(true);
        // The income-amount route is hidden for declarations that may only be signed.
        bWyslijBezPodpisu->setVisible(!tylkoPodpis);
        Glowna().dopiszStatySciezkaKlik(QStringLiteral("edeklaracje_wysylka_start"));
        break;
    }
    case 1:
    case 3: {
        // Both faces of bDalej are redrawn with the send caption and tinted; multiply mode keeps
        // dark text dark while light areas take the colour. Face 0 is the disabled image and face
        // 1 the enabled one.
        const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(QStringLiteral("Wyślij do Urzędu"), 170, 23);
        // The send button is green (hex 33C745).
        for (int i = 0; i < 2; ++i) {
            QImage obraz = i == 0 ? twarze.wylaczony : twarze.wlaczony;
            QPainter p(&obraz);
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
            p.fillRect(obraz.rect(), QColor(0x33, 0xC7, 0x45));
            p.end();
            bDalej->SetPicture(i, obraz);
        }
        bDalej->setProperty("napis", QStringLiteral("Wyślij do Urzędu"));
        bDalej->setVisible(true);
        pnlOpcjeBiura->setVisible(false);
        bWyslijBezPodpisu->setVisible(false);
        tytul = QStringLiteral("Krok 2 - Wysyłanie dokumentu do urzędu");
        lPomoc->setText(QStringLiteral("Upewnij się, że masz dostęp do intenetu. Aby wysłać dokument do Urzędu Skarbowego "
                                       "wybierz [Wyślij do Urzędu]") +
                        (strona == 3 ? QStringLiteral(".") : QString()));
        Glowna().dopiszStatySciezkaKlik(QStringLiteral("edeklaracje_wysylka_po_podpisie"));
        break;
    }
    // Anuluj is hidden on the summary, so the remaining bDalej, which accepts on this page, closes
    // the window without the done confirmation.
    case 2: {
        const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(QStringLiteral("Zakończ i pobierz UPO"), 170, 23);
        bDalej->SetPictureOff(twarze.wylaczony);
        bDalej->SetPictureOn(twarze.wlaczony);
        bDalej->setProperty("napis", QStringLiteral("Zakończ i pobierz UPO"));
        bAnuluj->setVisible(false);
        pnlOpcjeBiura->setVisible(false);
        bWyslijBezPodpisu->setVisible(false);
        tytul = QStringLiteral("Krok 3 - Podsumowanie wysyłki");
        lPomoc->setText(QString());
        Glowna().dopiszStatySciezkaKlik(QStringLiteral("wypelnienie_wysylka"));
        break;
    }
    default:
        break;
    }
    lTytulKroku->setText(tytul);
    lTytulKrokuBack->setText(tytul);
    wysrodkujTytul();
}

// Centres the title in its 30-pixel strip and clamps to 0 when the title is wider. For a 700-pixel
// strip and a 300-pixel label the title goes to x 200 and its shadow to 201,1. It runs after each
// title change and on show and resize, when the width can change.
void TFOknoEPodpis::wysrodkujTytul()
{
    lTytulKroku->adjustSize();
    lTytulKrokuBack->adjustSize();
    const int lewo = std::max(0, (lTytulKroku->parentWidget()->width() - lTytulKroku->width()) / 2);
    lTytulKroku->move(lewo, 0);
    lTytulKrokuBack->move(lewo + 1, 1);
}

// The summary texts are set before the dispatch so that page 2 already holds them if the send
// succeeds.
void TFOknoEPodpis::bDalejClick()
{
    lbl_pg_pobierz_upo->setText(QStringLiteral("E-Deklaracja została przesłana do MINISTERSTWA FINANSÓW."));
    lbl_pg_pobierz_upo1->setText(QStringLiteral(
        "Teraz e-Deklaracja zostanie sprawdzona i odesłane będzie Urzędowe Poświadczenie Odbioru (UPO). UPO jest "
        "potwierdzeniem o przyjęciu deklaracji przez URZĄD SKARBOWY."));
    switch (Strona()) {
    case 0:
        PodpiszUrzadzeniem();
        break;
    case 1:
    case 3:
        WyslijDoBramki();
        break;
    case 2:
        accept();
        break;
    default:
        break;
    }
}

// Signs tmp.xml into tmp2.xml only when the runtime check reports Signed. Any failure returns an
// empty string; only the missing-runtime and no-certificate cases show a message here. On success
// podpisanaBajty is also set to the bytes returned.
QString TFOknoEPodpis::podpiszPlik()
{
    sign::Signer& s = sign::signer();
    int kod = s.CheckMinFrameworkInstalled();
    if (kod == sign::Signed)
        kod = s.DoSignXMLFile(PlikRoboczy(QStringLiteral("tmp.xml")), PlikRoboczy(QStringLiteral("tmp2.xml")),
                              cbCzyUzywajMobilnego->isChecked());
    if (kod == sign::RuntimeMissing) {
        KomunikatOK(QStringLiteral("Brak zainstalowanej wymaganej wersji Microsoft .NET Framework 4.0"), 1);
        return {};
    }
    if (kod == sign::NoCertificateChosen) {
        KomunikatOK(QStringLiteral("Nie wybrano certyfikatu.\r\n\r\nDeklaracja nie została opatrzona podpisem."), 1);
        return {};
    }
    if (kod != sign::Signed)
        return {};
    QFile f(PlikRoboczy(QStringLiteral("tmp2.xml")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Only the first line is the signed document.
    QByteArray bajty = f.readAll();
    const qsizetype koniec = bajty.indexOf('\n');
    // Keeps the text before the first newline and drops a CR just before it: for "abc\r\ndef" the
    // newline is at 4, index 3 holds the CR, so "abc" remains. A file with no newline is kept
    // whole.
    if (koniec >= 0)
        bajty.truncate(koniec > 0 && bajty.at(koniec - 1) == '\r' ? koniec - 1 : koniec);
    podpisanaBajty = bajty;
    return QString::fromUtf8(bajty);
}

// Refuses when the record names no tax office. czyBezPodpisu is cleared here, which makes
// WyslijDoBramki send the document as signed.
void TFOknoEPodpis::PodpiszUrzadzeniem()
{
    if (urzadSkarbowy.isEmpty()) {
        KomunikatOK(QStringLiteral("Wybrana deklaracja musi zostać utworzona jeszcze raz z uwagi na niezgodność nazwy "
                                   "Urzędu Skarbowego z poprzednia wersją lub brak wybranego Urzędu Skarbowego."),
                    1);
        return;
    }
    czyBezPodpisu = false;
    // In this mode the first line of tmp2.xml is used as it is, and an empty result returns
    // silently after any message podpiszPlik gave.
    if (CzyPodpisBiblioteka) {
        const QString tekst = podpiszPlik();
        if (tekst.isEmpty())
            return;
        podpisana = tekst;
        UstawStrone(1);
        return;
    }
    // The control's way: the same signer, the signed text cut after the
    // document's own root and written back.
    const QString tekst = podpiszPlik();
    if (tekst.isEmpty()) {
        KomunikatOK(QStringLiteral("Deklaracja nie została opatrzona podpisem.\r\nUpewnij się, że posiadasz urządzenie "
                                   "do składania podpisu oraz ważny certyfikat."),
                    2);
        return;
    }
    KomunikatOK(QStringLiteral("Deklaracja została opatrzona bezpiecznym podpisem elektronicznym."), 1);
    podpisana = ObetnijPoKorzeniu(tekst);
    podpisanaBajty = podpisana.toUtf8();
    zapiszPlik(QStringLiteral("tmp2.xml"), podpisanaBajty);
    UstawStrone(1);
}

// A non-empty refusal from OdmowaAutoryzacjiKwota stops this route before the dialog opens.
// czyBezPodpisu is set before the dialog; only PodpiszUrzadzeniem clears it again.
void TFOknoEPodpis::bWyslijBezPodpisuClick()
{
    if (const QString odmowa = OdmowaAutoryzacjiKwota(deklaracja); !odmowa.isEmpty()) {
        KomunikatOK(odmowa, 1);
        return;
    }
    czyBezPodpisu = true;
    TFOknoEPodpis_dane_aut dlg(this);
    OknoKreatora* kreator = kreatorZestawu();
    // The wizard data lets the dialog offer the prefilled amount; without a wizard it gets null.
    dlg.Inicjuj(nazwaDeklaracji, deklaracja, kreator ? &kreator->Dane() : nullptr);
    dlg.ShowModal();
    // Only wynik 1 means the dialog built authorising data; any other value leaves the window on
    // its current page.
    if (dlg.wynik != 1)
        return;
    const QString nowa = DokumentZDanymiAutoryzujacymi(deklaracja, nazwaDeklaracji, dlg.daneAutoryzacyjne);
    if (nowa.isEmpty()) {
        KomunikatOK(QStringLiteral("Deklaracja nie została wysłana. Spróbuj ponownie."), 1);
        return;
    }
    // The identifier and the party's name and birth date are kept for the reference-number
    // printout on the summary page.
    nipPeselAutoryzujace = dlg.edNIP_PESEL->text();
    imieAutoryzujace = dlg.strona.imie;
    nazwiskoAutoryzujace = dlg.strona.nazwisko;
    datUrAutoryzujace = dlg.strona.dataUrodzenia;
    // The page is switched before PokazDokument(3), because UstawStrone hides every viewer and
    // would hide the document shown first.
    UstawStrone(3);
    podpisana = nowa;
    podpisanaBajty = nowa.toUtf8();
    // tmp3.xml has to exist before PokazDokument reads it.
    zapiszPlik(QStringLiteral("tmp3.xml"), podpisanaBajty);
    PokazDokument(3);
    // The authorising data is stored in DANE_AUT. On failure the edit is cancelled and the
    // exception swallowed, so the window stays on page 3 ready to send.
    try {
        edek().edit();
        edek().setValue(QStringLiteral("DANE_AUT"), dlg.daneAutoryzacyjne);
        edek().post();
    } catch (...) {
        edek().cancel();
    }
}

// Maps pages to working files: 0 tmp.xml, 1 tmp2.xml, 3 tmp3.xml. Page 2, out-of-range pages and
// pages without a viewer do nothing. A file that cannot be opened shows an empty text.
void TFOknoEPodpis::PokazDokument(int strona)
{
    static const char* const pliki[4] = {"tmp.xml", "tmp2.xml", nullptr, "tmp3.xml"};
    if (strona < 0 || strona > 3 || !pliki[strona] || !przegladarki[strona])
        return;
    if (strona == 0)
        Glowna().dopiszStatySciezkaKlik(QStringLiteral("edeklaracje_wysylka_podglad"));
    QFile f(PlikRoboczy(QString::fromLatin1(pliki[strona])));
    przegladarki[strona]->setPlainText(f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
    przegladarki[strona]->show();
}

void TFOknoEPodpis::WyslijDoBramki()
{
    // wysylanie_ blocks a second send while one is running.
    if (wysylanie_)
        return;
    // The question includes test mode, the signing route and the tax office named in the document;
    // declining returns with nothing sent.
    const QString pytanie = PytanieOWysylke(czyWysylkaTestowa, czyBezPodpisu, NazwaUrzeduZDokumentu(deklaracja));
    if (!PytanieWyslijPrzerwij(pytanie, 3))
        return;
    upo.clear();
    WynikWysylki w;
    wysylanie_ = true;
    try {
        const KursorOczekiwania kursor;
        // The signed flag is the inverse of czyBezPodpisu, and the bytes are those prepared by the
        // signing or authorising step.
        w = WyslijEDeklaracje(BramkaZUstawien(), czyWysylkaTestowa, !czyBezPodpisu, podpisanaBajty);
    } catch (const BladBramki& e) {
        wysylanie_ = false;
        KomunikatOK(e.komunikat(), 2);
        return;
    }
    wysylanie_ = false;
    // The gateway answered but did not accept the document: its message is shown and the page
    // stays.
    if (!w.wyslano) {
        KomunikatOK(w.komunikat, 1);
        return;
    }
    // upo keeps the reference number for the print button and the e-mail upload. The record is
    // then updated with the number and test flag, a statistic is added, and CzyWyslanoEdeklaracje
    // becomes true.
    upo = w.nrRef;
    lblNumerReferencyjny->setText(upo);
    lblStatusDokumentu->setText(w.statusOpis);
    UstawStrone(2);
    ZapiszWysylke(edek(), lblNumerReferencyjny->text(), czyWysylkaTestowa);
    TyknijStatyEDeklaracji(edek(), stzWysylkaEdeklaracji);
    CzyWyslanoEdeklaracje = true;
}

// Runs on each show. It first clears both consents and hides the panel; only with
// global_sendDeclarationTryb equal to 1 is the panel shown with both consents checked. The address
// prefers pod_email, then mal_email, else keeps what edMail had.
void TFOknoEPodpis::UstawPanelEmail()
{
    cbZgodaWysylkaEmail->setChecked(false);
    cbZgodaNoweWerjse->setChecked(false);
    pnlWyslijEmail->hide();
    if (Glowna().stan().global_sendDeclarationTryb != 1)
        return;
    if (OknoKreatora* kreator = kreatorZestawu()) {
        TKreatorDaneNode& g = kreator->Dane().Globalne();
        const QString pod = g.GetWartoscAsString(QStringLiteral("pod_email"));
        const QString mal = g.GetWartoscAsString(QStringLiteral("mal_email"));
        if (!pod.isEmpty())
            edMail->setText(pod);
        else if (!mal.isEmpty())
            edMail->setText(mal);
    }
    cbZgodaWysylkaEmail->setChecked(true);
    cbZgodaNoweWerjse->setChecked(true);
    pnlWyslijEmail->show();
}

QUrl AdresWysylkiDeklaracji()
{
    QString host = OpcjaZPlikuOpcji(KluczHostaWysylkiDeklaracji.toString(), QStringLiteral("https://api.pitvevavu.pl"));
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return QUrl(host + QStringLiteral("/send-declaration"));
}

// Removes any earlier declaration.pdf and builds the report from the current record. The UPO
// header is stamped on the main report and on each annex, frames 5 to 9 are hidden, and a common
// margin is used only when there are annexes. The export is limited to the owner and its path
// returned.
QString TFOknoEPodpis::ZapiszPDFDeklaracji()
{
    const QString plik = PlikRoboczy(QStringLiteral("declaration.pdf"));
    QFile::remove(plik);
    TVXTReport raport;
    WczytajDeklaracjeZRekordu(raport, edek());
    PodstawDaneUPO(raport, edek());
    TfrmDrukDeklaracja dlg(this);
    for (int i : {5, 6, 7, 8, 9})
        dlg.SetVisibleRamka(i, false);
    dlg.DodajRaportEdeklaracjia(raport.Report());
    for (int i = 0; i < raport.AnnexList().Count(); ++i) {
        TVXTReport* z = raport.AnnexList().GetAnnex(i);
        PodstawDaneUPO(*z, edek());
        dlg.DodajRaportEdeklaracjia(z->Report());
    }
    if (raport.AnnexList().Count() > 0)
        dlg.SetWspolnyMargines(true);
    dlg.DrukEksportDoPDFa(plik, false, false);
    QFile::setPermissions(plik, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return plik;
}

// Checks in order a non-empty address, SprawdzEmail returning 0, and the one-time consent,
// focusing the field at fault. It then uploads the PDF with "key;value" fields. Any response other
// than exactly "success", including an exception's text, is shown as an error. On success the
// address is stored by zapiszEmailFormularzaPodziekowan.
void TFOknoEPodpis::btnWyslijDeklaracjeClick()
{
    const QString email = edMail->text().trimmed();
    if (email.isEmpty()) {
        KomunikatOK(QStringLiteral("Proszę podać adres e-mail"), 1);
        edMail->setFocus();
        return;
    }
    if (SprawdzEmail(email) != 0) {
        KomunikatOK(QStringLiteral("Niepoprawny adres e-mail"), 1);
        edMail->setFocus();
        return;
    }
    if (!cbZgodaWysylkaEmail->isChecked()) {
        KomunikatOK(QStringLiteral("Przed wysłaniem e-maila należy zaznaczyć zgodę na jednorazową wysyłkę deklaracji."), 1);
        cbZgodaWysylkaEmail->setFocus();
        return;
    }
    QString odpowiedz;
    try {
        const KursorOczekiwania kursor;
        const QString pdf = ZapiszPDFDeklaracji();
        const QStringList pola = {
            QStringLiteral("email;") + email,
            QStringLiteral("refNumber;") + upo,
            QStringLiteral("marketingAgreement;") + (cbZgodaNoweWerjse->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
            QStringLiteral("computerId;") + IdentyfikatorKomputera(),
            QStringLiteral("name;") + edek().text(QStringLiteral("IMIE1")),
            QStringLiteral("surname;") + edek().text(QStringLiteral("NAZWISKO")),
            QStringLiteral("declarationType;") + edek().text(QStringLiteral("DEKL_GL")),
            QStringLiteral("taxYear;") + QString::number(RokPodatkowy),
        };
        odpowiedz = WyslijPlikPost(AdresWysylkiDeklaracji(), QStringLiteral("declaration"), pdf, pola);
        // The PDF is removed only after a completed post; an exception skips this line.
        QFile::remove(pdf);
    } catch (const std::exception& e) {
        odpowiedz = QString::fromUtf8(e.what());
    }
    if (odpowiedz != QLatin1String("success")) {
        KomunikatOK(QStringLiteral("Błąd wysyłki: ") + odpowiedz, 1);
        return;
    }
    KomunikatOK(QStringLiteral("Deklaracja ") + edek().text(QStringLiteral("DEKL_GL")) +
                    QStringLiteral(" wraz z Numerem Referencyjnym \r\nzostała wysłana na adres ") + edMail->text() +
                    QStringLiteral("\r\n\r\nSprawdź swoją skrzynkę. W przypadku braku wiadomości, \r\nzweryfikuj "
                                   "poprawność podanego adresu email i wyślij ponownie."),
                1);
    Glowna().zapiszEmailFormularzaPodziekowan(email);
}

// The panel is set before the base show so it appears in its final state; the title is centred
// after it, when the strip has its width.
void TFOknoEPodpis::showEvent(QShowEvent* event)
{
    UstawPanelEmail();
    TwzShow::showEvent(event);
    wysrodkujTytul();
}

void TFOknoEPodpis::resizeEvent(QResizeEvent* event)
{
    TwzShow::resizeEvent(event);
    wysrodkujTytul();
}

void TFOknoEPodpis::zapiszStanKontrolek()
{
    QSettings stan(ProgramFolder::file(QStringLiteral("esfsf.ini")), QSettings::IniFormat);
    stan.setValue(QStringLiteral("TFOknoEPodpis/cbCzyUzywajMobilnego"), cbCzyUzywajMobilnego->isChecked());
}

// Outside the summary page a "no" keeps the window open; the mobile-signature option is saved on
// both paths.
void TFOknoEPodpis::done(int result)
{
    if (Strona() != 2 && !PytanieTakNie(QStringLiteral("Czy na pewno chcesz przerwać wysyłkę e-Deklaracji?"), 2)) {
        zapiszStanKontrolek();
        return;
    }
    zapiszStanKontrolek();
    TwzShow::done(result);
}

// Stamps the report's lblNazwaDeklaracji cell and does nothing when the layout has no such cell.
// With both DATA_WYS and NR_REF it reads "E-Deklaracja - wysłano <date> / Nr ref.: <ref>"; if
// either is empty it shows the creation date from DATA.
void PodstawDaneUPO(TVXTReport& ADeklaracja, const db::Dataset& t)
{
    report::MemoView* memo = ADeklaracja.GetFastReportCell(QStringLiteral("lblNazwaDeklaracji"));
    if (!memo)
        return;
    memo->font.height = -13; // 10 points
    const QString dataWys = t.text(QStringLiteral("DATA_WYS"));
    const QString nrRef = t.text(QStringLiteral("NR_REF"));
    memo->text = QStringLiteral("E-Deklaracja ") +
                 (!dataWys.isEmpty() && !nrRef.isEmpty()
                      ? QStringLiteral("- wysłano ") + dataWys + QStringLiteral(" / Nr ref.: ") + nrRef
                      : QStringLiteral("- utworzono ") + t.text(QStringLiteral("DATA")));
}

// Parts from the record are left blank when there is no active non-empty record. The date is not
// zero-padded, so month 3 day 5 gives "-3-5".
QString NazwaPdfNumeruReferencyjnego()
{
    const QDate dzis = Services::clock().now().date();
    const bool jest = dmBazaDanych && edek().active() && !edek().isEmpty();
    return QStringLiteral("NR REF dla ") + (jest ? edek().text(QStringLiteral("IMIE_NAZW_PESEL_NIP")) : QString()) +
           QStringLiteral(" dekl. ") + (jest ? edek().text(QStringLiteral("DEKL_GL")) : QString()) +
           QStringLiteral(" za rok ") + QString::number(RokPodatkowy) + QStringLiteral(" - ") +
           QStringLiteral("%1-%2-%3").arg(dzis.year()).arg(dzis.month()).arg(dzis.day());
}

// Throws report::ReportError when the VXT_EDEKL_PODSUMOWANIE layout is blank. The identifier label
// becomes "PESEL:" for 11 trimmed characters or "NIP:" for 10; other lengths keep the layout's
// text. The caller owns the report.
std::unique_ptr<TVXTReport> RaportNumeruReferencyjnego(const QString& nrRef, const QString& deklaracja,
                                                      const QString& identyfikator, const QString& imie,
                                                      const QString& nazwisko, const QString& dataUr)
{
    auto raport = std::make_unique<TVXTReport>();
    const QByteArray uklad = resources::layoutResource(QStringLiteral("VXT_EDEKL_PODSUMOWANIE"));
    if (uklad.trimmed().isEmpty())
        throw report::ReportError(QStringLiteral("Brak układu VXT_EDEKL_PODSUMOWANIE."));
    raport->SetScript(QString::fromUtf8(uklad));
    raport->GetCell(QStringLiteral("kom_wybrana_deklaracja"))->SetAsString(deklaracja);
    raport->GetCell(QStringLiteral("kom_dane_nip_pesel"))->SetAsString(identyfikator);
    if (report::MemoView* etykieta = raport->GetFastReportCell(QStringLiteral("kom_dane_nip_pesel_lab"))) {
        const qsizetype dlugosc = identyfikator.trimmed().size();
        if (dlugosc == 11)
            etykieta->text = QStringLiteral("PESEL:");
        else if (dlugosc == 10)
            etykieta->text = QStringLiteral("NIP:");
    }
    raport->GetCell(QStringLiteral("kom_dane_imie"))->SetAsString(imie);
    raport->GetCell(QStringLiteral("kom_dane_nazwisko"))->SetAsString(nazwisko);
    raport->GetCell(QStringLiteral("kom_dane_data_ur"))->SetAsString(dataUr);
    raport->GetCell(QStringLiteral("kom_nr_referencyjny"))->SetAsString(nrRef);
    const QString nazwa = NazwaPdfNumeruReferencyjnego();
    raport->ReportName = nazwa;
    raport->ReportOptions().Description = QStringList{nazwa};
    return raport;
}

// The report is built inside WykonajZKomunikatem so an error such as a missing layout goes through
// that wrapper. The print window hides frame 0 and uses the report name as its PDF name.
void DrukujNumerReferencyjny(const QString& nrRef, const QString& deklaracja, const QString& identyfikator,
                             const QString& imie, const QString& nazwisko, const QString& dataUr)
{
    WykonajZKomunikatem([&] {
        const std::unique_ptr<TVXTReport> raport =
            RaportNumeruReferencyjnego(nrRef, deklaracja, identyfikator, imie, nazwisko, dataUr);
        TfrmDrukDeklaracja dlg(nullptr);
        dlg.SetAlternatywnaNazwaPdf(raport->ReportName);
        dlg.SetVisibleRamka(0, false);
        dlg.DodajRaport(*raport);
        dlg.Pokaz();
    });
}

} // namespace davevo
