/*
 * Implements three dialogs over the login store. TfrmRodoAdmin switches between login, activation
 * and user management, driven by static login state that lasts the whole run. TfrmRodoUserEdit
 * checks a login and password pair, and TfrmRodoEmail checks an address. The static entry points
 * create a modal TfrmRodoAdmin in a block, let it close, then read the statics it left behind.
 * Each write to the password file goes through zapisOk, which turns an IniError into a message and
 * a false result, so the step that follows the write is skipped. Activation sends a random code by
 * HTTP, stores it as pending and later takes it in place of a password.
 */
#include "shell/frm_rodo.h"

#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "data/weryfikacja.h"
#include "forms/look.h"
#include "forms/vevavu_button.h"
#include "platform/net/http_client.h"
#include "platform/ini/ini_document.h"
#include "shell/loginy_rodo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <functional>

namespace davevo {

// Until initAdminExist runs, the run starts with no administrator and nobody logged in.
bool TfrmRodoAdmin::czyAdminIstnieje = false;
QString TfrmRodoAdmin::zalogowanyUzytkownik;
int TfrmRodoAdmin::stanLogowania = slNikt;

namespace {

// Counted on the trimmed text, for both password fields in btnOKClick.
constexpr int MinimalnaDlugoscHasla = 6;

// Builds a line edit with a length cap. A non-empty znaki adds a validator "[znaki]*":
// "A-Za-z0-9_\-" accepts "jan_1" and rejects "jan 1". An empty znaki adds no validator, as for
// meHaslo.
QLineEdit* pole(QWidget* rodzic, const char* nazwa, int dlugosc, const QString& znaki, bool haslo)
{
    auto* p = new QLineEdit(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setMaxLength(dlugosc);
    if (!znaki.isEmpty())
        p->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[%1]*").arg(znaki)), p));
    if (haslo)
        p->setEchoMode(QLineEdit::Password);
    return p;
}

// The stretch goes in first, so the buttons the callers add afterwards sit at the right edge.
QHBoxLayout* przyciskiOkna(QWidget* panel)
{
    auto* uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins(8, 8, 8, 8);
    uklad->addStretch(1);
    return uklad;
}

// A failed check: the message, then the field to correct takes the focus.
void odmowa(const QString& tekst, QWidget* pole)
{
    // Callers write "return odmowa(...)", so the first failed check ends the handler.
    KomunikatOK(tekst);
    if (pole)
        pole->setFocus();
}

// A file that cannot be written: the change is not made and the user hears why.
bool zapisOk(const std::function<void()>& zapis)
{
    // Only IniError is caught here. Any other exception leaves the helper.
    try {
        zapis();
        return true;
    } catch (const IniError& blad) {
        KomunikatOK(QStringLiteral("Nie można zapisać pliku haseł: ") + QString::fromUtf8(blad.what()), 3);
        return false;
    }
}

// The button's caption drawn anew on its faces (the button serves two modes).
void napisPrzycisku(TVevavuButton* przycisk, const QString& napis)
{
    // The faces are drawn at the button's current size, so it should already be sized before this
    // is called.
    const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(napis, przycisk->width(), przycisk->height());
    przycisk->SetPictureOff(twarze.wylaczony);
    przycisk->SetPictureOn(twarze.wlaczony);
    przycisk->SetPictureDisabled(twarze.nieaktywny);
    przycisk->setAccessibleName(napis);
}

} // namespace

// --- TfrmRodoUserEdit -------------------------------------------------------

TfrmRodoUserEdit::TfrmRodoUserEdit(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmRodoUserEdit"));
    setWindowTitle(QStringLiteral("Edytuj użytkownika"));
    resize(360, 230);
    auto* tresc = new QVBoxLayout(pnlZawartosc);
    tresc->setContentsMargins(14, 10, 14, 10);
    // A login is at most 20 characters: letters, digits, "_" and "-".
    edLogin = pole(pnlZawartosc, "edLogin", 20, QStringLiteral("A-Za-z0-9_\\-"), false);
    // The "-" is escaped so the validator's character class reads it literally and not as a range.
    const QString znakiHasla = QStringLiteral("A-Za-z0-9!#$%&()*+,\\-.:;<=>@^_");
    edHaslo = pole(pnlZawartosc, "edHaslo", 20, znakiHasla, true);
    edHaslo2 = pole(pnlZawartosc, "edHaslo2", 20, znakiHasla, true);
    tresc->addWidget(new QLabel(QStringLiteral("Login:"), pnlZawartosc));
    tresc->addWidget(edLogin);
    tresc->addWidget(new QLabel(QStringLiteral("Hasło:"), pnlZawartosc));
    tresc->addWidget(edHaslo);
    tresc->addWidget(new QLabel(QStringLiteral("Powtórz hasło:"), pnlZawartosc));
    tresc->addWidget(edHaslo2);
    lblUwaga = new QLabel(QStringLiteral("Hasło musi zawierać min. 6 znaków"), pnlZawartosc);
    tresc->addWidget(lblUwaga);
    tresc->addStretch(1);

    // The base window's close button gives way to OK and Anuluj in the button strip.
    btnZamknij->hide();
    btnOK = PrzyciskZNapisem(pnlPrzyciski, "btnOK", QStringLiteral("OK"), 90);
    btnOK->SetDefault(true);
    btnAnuluj = PrzyciskZNapisem(pnlPrzyciski, "btnAnuluj", QStringLiteral("Anuluj"), 90);
    btnAnuluj->SetCancel(true);
    auto* przyciski = przyciskiOkna(pnlPrzyciski);
    przyciski->addWidget(btnOK);
    przyciski->addWidget(btnAnuluj);
    // OK closes the dialog only through btnOKClick's final accept. A failed check leaves it open.
    connect(btnOK, &TVevavuButton::OnClick, this, [this] { btnOKClick(); });
    connect(btnAnuluj, &TVevavuButton::OnClick, this, [this] { reject(); });
}

void TfrmRodoUserEdit::btnOKClick()
{
    const QString login = edLogin->text().trimmed();
    const QString haslo = edHaslo->text().trimmed();
    const QString haslo2 = edHaslo2->text().trimmed();
    // A disabled field skips its checks. ZmienHaslo makes the login read-only, not disabled, so
    // its login is still checked.
    if (edLogin->isEnabled() && login.isEmpty())
        return odmowa(QStringLiteral("Login użytkownika nie może być pusty."), edLogin);
    if (edHaslo->isEnabled()) {
        if (haslo.isEmpty())
            return odmowa(QStringLiteral("Hasło użytkownika nie może być puste."), edHaslo);
        if (haslo.size() < MinimalnaDlugoscHasla)
            return odmowa(QStringLiteral("Hasło użytkownika musi zawierać min 6 znaków."), edHaslo);
    }
    if (edHaslo2->isEnabled()) {
        if (haslo2.isEmpty())
            return odmowa(QStringLiteral("Hasło powt. użytkownika nie może być puste."), edHaslo2);
        if (haslo2.size() < MinimalnaDlugoscHasla)
            return odmowa(QStringLiteral("Hasło użytkownika musi zawierać min 6 znaków."), edHaslo2);
    }
    // Compares the trimmed texts, so "haslo1 " and "haslo1" count as the same.
    if (haslo != haslo2)
        return odmowa(QStringLiteral("Oba hasła muszą być identyczne."), edHaslo2);
    // Callers test wynik and not the dialog result, so it must be set before accept.
    wynik = 1;
    accept();
}

// --- TfrmRodoEmail ----------------------------------------------------------

TfrmRodoEmail::TfrmRodoEmail(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmRodoEmail"));
    setWindowTitle(QStringLiteral("Nowe hasło administratora"));
    resize(400, 150);
    auto* tresc = new QVBoxLayout(pnlZawartosc);
    tresc->setContentsMargins(14, 10, 14, 10);
    tresc->addWidget(new QLabel(QStringLiteral("Podaj e-mail do otrzymania kodu aktywacyjnego:"), pnlZawartosc));
    edEmail = new QLineEdit(pnlZawartosc);
    edEmail->setObjectName(QStringLiteral("edEmail"));
    tresc->addWidget(edEmail);
    tresc->addStretch(1);

    btnZamknij->hide();
    btnWyslij = PrzyciskZNapisem(pnlPrzyciski, "btnWyslij", QStringLiteral("Wyślij"), 90);
    btnWyslij->SetDefault(true);
    btnAnuluj = PrzyciskZNapisem(pnlPrzyciski, "btnAnuluj", QStringLiteral("Anuluj"), 90);
    btnAnuluj->SetCancel(true);
    auto* przyciski = przyciskiOkna(pnlPrzyciski);
    przyciski->addWidget(btnWyslij);
    przyciski->addWidget(btnAnuluj);
    connect(btnWyslij, &TVevavuButton::OnClick, this, [this] { btnWyslijClick(); });
    connect(btnAnuluj, &TVevavuButton::OnClick, this, [this] { reject(); });
}

void TfrmRodoEmail::btnWyslijClick()
{
    const QString email = edEmail->text().trimmed();
    if (email.isEmpty())
        return odmowa(QStringLiteral("Email nie może być pusty."), edEmail);
    // The address goes into a request and a file: one plain address only.
    if (SprawdzEmail(email) != 0 || !isPlainMailAddress(email))
        return odmowa(QStringLiteral("Niepoprawny adres e-mail."), edEmail);
    // Set only on success, so Anuluj or closing the window leaves it empty, and
    // lblUzyskajHasloClick then stops.
    wyslanyEmail = email;
    accept();
}

// --- TfrmRodoAdmin ----------------------------------------------------------

TfrmRodoAdmin::TfrmRodoAdmin(HttpClient& http, QWidget* owner) : TwzShow(owner), http_(http)
{
    setObjectName(QStringLiteral("frmRodoAdmin"));
    resize(420, 300);
    auto* tresc = new QVBoxLayout(pnlZawartosc);
    tresc->setContentsMargins(10, 8, 10, 8);

    gbAdmin = new QGroupBox(pnlZawartosc);
    gbAdmin->setObjectName(QStringLiteral("gbAdmin"));
    auto* admin = new QVBoxLayout(gbAdmin);
    lblPodajHaslo = new QLabel(gbAdmin);
    lblPodajHaslo->setObjectName(QStringLiteral("lblPodajHaslo"));
    lblPodajHaslo->setWordWrap(true);
    cbUserslogin = new QComboBox(gbAdmin);
    cbUserslogin->setObjectName(QStringLiteral("cbUserslogin"));
    cbUserslogin->setEditable(false);
    meHaslo = pole(gbAdmin, "meHaslo", 40, QString(), true);
    btnZaloguj = PrzyciskZNapisem(gbAdmin, "btnZaloguj", QStringLiteral("Zaloguj"), 100);
    btnZaloguj->SetDefault(true);
    lblUzyskajHaslo = new QLabel(QStringLiteral("<a href=\"#\">Uzyskaj nowe hasło administratora</a>"), gbAdmin);
    lblUzyskajHaslo->setObjectName(QStringLiteral("lblUzyskajHaslo"));
    lblUzyskajHaslo->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblPodajHasloSPAM = new QLabel(QStringLiteral("Jeżeli nie widzisz wiadomości od nas sprawdź SPAM"), gbAdmin);
    lblPodajHasloSPAM->setObjectName(QStringLiteral("lblPodajHasloSPAM"));
    admin->addWidget(lblPodajHaslo);
    admin->addWidget(cbUserslogin);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(meHaslo, 1);
    wiersz->addWidget(btnZaloguj);
    admin->addLayout(wiersz);
    admin->addWidget(lblUzyskajHaslo);
    admin->addWidget(lblPodajHasloSPAM);
    tresc->addWidget(gbAdmin);

    gbUsers = new QGroupBox(QStringLiteral("Użytkownicy"), pnlZawartosc);
    gbUsers->setObjectName(QStringLiteral("gbUsers"));
    auto* users = new QHBoxLayout(gbUsers);
    lbUsers = new QListWidget(gbUsers);
    lbUsers->setObjectName(QStringLiteral("lbUsers"));
    users->addWidget(lbUsers, 1);
    auto* kolumna = new QVBoxLayout;
    btnDodaj = PrzyciskZNapisem(gbUsers, "btnDodaj", QStringLiteral("Dodaj"), 100);
    btnUsun = PrzyciskZNapisem(gbUsers, "btnUsun", QStringLiteral("Usuń"), 100);
    btnZmien = PrzyciskZNapisem(gbUsers, "btnZmien", QStringLiteral("Zmień hasło"), 100);
    kolumna->addWidget(btnDodaj);
    kolumna->addWidget(btnUsun);
    kolumna->addWidget(btnZmien);
    kolumna->addStretch(1);
    users->addLayout(kolumna);
    tresc->addWidget(gbUsers);

    connect(btnZaloguj, &TVevavuButton::OnClick, this, [this] { btnZalogujClick(); });
    connect(lblUzyskajHaslo, &QLabel::linkActivated, this, [this] { lblUzyskajHasloClick(); });
    connect(btnDodaj, &TVevavuButton::OnClick, this, [this] { btnDodajClick(); });
    connect(btnUsun, &TVevavuButton::OnClick, this, [this] { btnUsunClick(); });
    connect(btnZmien, &TVevavuButton::OnClick, this, [this] { btnZmienClick(); });
    connect(lbUsers, &QListWidget::currentRowChanged, this, [this] { UstawPrzyciski(); });

    // Fills the lists and picks the mode before the first show. showEvent picks the mode again.
    WczytajUzytkownikow();
    UstawTryb();
}

void TfrmRodoAdmin::initAdminExist()
{
    // Rereading also logs everybody out. btnUsunClick relies on this after it deletes the
    // administrator.
    czyAdminIstnieje = CzyAdministratorIstnieje();
    zalogowanyUzytkownik.clear();
    stanLogowania = slNikt;
}

bool TfrmRodoAdmin::showLoginWindow(HttpClient& http, QWidget* owner)
{
    initAdminExist();
    // With no administrator the program runs without a login and no window opens.
    if (!czyAdminIstnieje)
        return true;
    {
        // The block destroys the window before the statics it set are read.
        TfrmRodoAdmin okno(http, owner);
        okno.ShowModal();
    }
    // Only a successful login in btnZalogujClick moves the state away from slNikt.
    if (stanLogowania == slNikt)
        return false;
    KomunikatOK(QStringLiteral("Witaj w programie: ") + zalogowanyUzytkownik);
    return true;
}

bool TfrmRodoAdmin::showAdminWindow(HttpClient& http, QWidget* owner)
{
    // Answers true here as well, so a refusal does not count as a failed login for the caller.
    if (czyAdminIstnieje && stanLogowania != slAdministrator) {
        KomunikatOK(QStringLiteral("Tylko dla administratora."));
        return true;
    }
    {
        TfrmRodoAdmin okno(http, owner);
        okno.ShowModal();
    }
    // The window does not update czyAdminIstnieje after an activation, so this path runs.
    // showLoginWindow rereads it: after an activation the new administrator is asked to log in,
    // and otherwise true comes back with no window.
    if (!czyAdminIstnieje)
        return showLoginWindow(http, owner);
    return true;
}

void TfrmRodoAdmin::hideShowLogoutButton(QAction* item)
{
    if (item)
        item->setVisible(!zalogowanyUzytkownik.isEmpty());
}

void TfrmRodoAdmin::Wyloguj()
{
    zalogowanyUzytkownik.clear();
    stanLogowania = slNikt;
}

void TfrmRodoAdmin::showEvent(QShowEvent* event)
{
    TwzShow::showEvent(event);
    // Hides the guide window so it cannot cover the login.
    Glowna().UkryjOknoPomocy();
    UstawTryb();
}

void TfrmRodoAdmin::UstawTryb()
{
    // Everything optional is hidden first, and each mode then shows its own parts.
    gbAdmin->hide();
    gbUsers->hide();
    cbUserslogin->hide();
    btnZaloguj->hide();
    lblPodajHasloSPAM->hide();
    lblUzyskajHaslo->show();
    QString tytul;
    // Login mode needs an administrator and nobody logged in. Management is an administrator with
    // someone logged in, which showAdminWindow limits to the administrator. Activation is no
    // administrator at all.
    if (czyAdminIstnieje && stanLogowania == slNikt) {
        tytul = QStringLiteral("Logowanie");
        gbAdmin->show();
        lblPodajHaslo->setText(QStringLiteral("Podaj hasło dla:"));
        cbUserslogin->show();
        napisPrzycisku(btnZaloguj, QStringLiteral("Zaloguj"));
        btnZaloguj->show();
        // A code requested for a new administrator password is typed here, for "admin".
        lblPodajHasloSPAM->setVisible(CzyAktywacjaOczekuje());
    } else if (czyAdminIstnieje) {
        tytul = QStringLiteral("Zarządzanie hasłami logowania");
        gbUsers->show();
    } else {
        tytul = QStringLiteral("Nadanie hasła administratora");
        napisPrzycisku(btnZaloguj, QStringLiteral("Wprowadź"));
        lblPodajHaslo->setText(QStringLiteral("Podaj kod z e-mail'a do aktywacji konta administratora:"));
        lblPodajHasloSPAM->show();
        gbAdmin->show();
        btnZaloguj->show();
    }
    setWindowTitle(tytul);
    // The base title label may be absent.
    if (labTytulOkna)
        labTytulOkna->setText(tytul);
    // The window shrinks or grows to fit whichever group boxes the mode left visible.
    adjustSize();
}

void TfrmRodoAdmin::WczytajUzytkownikow()
{
    const QStringList loginy = LoginyUzytkownikow();
    cbUserslogin->clear();
    // Both widgets get the same list. The combo starts on the first login, and the list starts
    // with no selection.
    cbUserslogin->addItems(loginy);
    if (!loginy.isEmpty())
        cbUserslogin->setCurrentIndex(0);
    lbUsers->clear();
    lbUsers->addItems(loginy);
    UstawPrzyciski();
}

void TfrmRodoAdmin::UstawPrzyciski()
{
    const QListWidgetItem* wybrany = lbUsers->currentItem();
    // Usuń and Zmień hasło are usable only with a row selected.
    btnUsun->setEnabled(wybrany);
    btnZmien->setEnabled(wybrany);
    // The administrator's own row never shows Zmień hasło.
    btnZmien->setVisible(wybrany && wybrany->text() != LoginAdministratora);
}

void TfrmRodoAdmin::btnZalogujClick()
{
    const QString wpisane = meHaslo->text().trimmed();
    // In activation mode the field holds the mailed code, and Aktywuj shows its own messages.
    if (!czyAdminIstnieje) {
        if (wpisane.isEmpty())
            return odmowa(QStringLiteral("Nie wprowadziłeś kodu aktywującego."), meHaslo);
        if (Aktywuj(wpisane))
            accept();
        return;
    }
    if (wpisane.isEmpty())
        return odmowa(QStringLiteral("Nie wprowadziłeś hasła."), meHaslo);
    const QString login = cbUserslogin->currentText();
    // An empty combo, with no logins stored, falls through to the checks below.
    if (!login.isEmpty() && ZalogujUzytkownika(login, wpisane)) {
        zalogowanyUzytkownik = login;
        stanLogowania = login == LoginAdministratora ? slAdministrator : slUzytkownik;
        accept();
        return;
    }
    // The code of a pending request sets a new administrator password; the
    // user then logs in with it.
    if (login == LoginAdministratora && CzyAktywacjaOczekuje() && wpisane == OczekiwanyKodAktywacji()) {
        // The state stays logged-out, so UstawTryb keeps login mode and the reloaded combo lets
        // the user log in with the new password.
        if (Aktywuj(wpisane)) {
            meHaslo->clear();
            WczytajUzytkownikow();
            UstawTryb();
        }
        return;
    }
    odmowa(QStringLiteral("Błędne hasło. Spróbuj ponownie."), meHaslo);
}

bool TfrmRodoAdmin::Aktywuj(const QString& kod)
{
    const QString oczekiwany = OczekiwanyKodAktywacji();
    // A missing pending code rejects every input, so no empty code can match.
    if (oczekiwany.isEmpty() || kod != oczekiwany) {
        odmowa(QStringLiteral("Nieprawidłowy kod aktywujący. Sprawdź e-mail."), meHaslo);
        return false;
    }
    KomunikatOK(QStringLiteral("Kod poprawny. Wprowadź nowe hasło administratora."));
    // Empty when the editor was cancelled or the write failed. The pending request then stays, and
    // the same code works again.
    const QString haslo = ZmienHaslo(LoginAdministratora);
    if (haslo.isEmpty())
        return false;
    // The pending request ends only after the new password has been stored.
    if (!zapisOk([] { ZakonczAktywacje(); }))
        return false;
    KomunikatOK(QStringLiteral("Pomyślnie aktywowano konto administratora."));
    return true;
}

void TfrmRodoAdmin::lblUzyskajHasloClick()
{
    // The account stays until a new administrator password is set with the
    // mailed code: a request alone takes nobody's access away.
    if (czyAdminIstnieje &&
        PytanieFraza(QStringLiteral("Administrator już istnieje.\r\nJeśli chcesz ustanowić nowego administratora musisz usunąć "
                                    "dotychczasowe konto.\r\n\r\nAby to zrobić wpisz TAK."),
                     QStringLiteral("TAK")) != 1)
        return;
    // Someone already logged in cannot start a request, and nothing is shown to them.
    if (stanLogowania != slNikt)
        return;
    QString email;
    {
        TfrmRodoEmail okno(this);
        okno.ShowModal();
        // Read inside the block, before the dialog is destroyed.
        email = okno.wyslanyEmail;
    }
    if (email.isEmpty())
        return;
    // The wait cursor covers only the code draw and the request, and is restored before any
    // message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString kod = WylosujKodAktywacji();
    const bool wyslano = WyslijProsbeOKod(http_, email, kod);
    QApplication::restoreOverrideCursor();
    if (!wyslano) {
        KomunikatOK(QStringLiteral("Nieudane zapytanie. Spróbuj ponownie."));
        return;
    }
    // The code is stored as pending only after the request succeeded, so a failed send leaves no
    // code that could be accepted.
    if (!zapisOk([&] { ZapiszOczekujacaAktywacje(email, kod); }))
        return;
    KomunikatOK(QStringLiteral("Rozpoczęto proces pozyskiwania nowego hasła administratora.\r\n\r\nOczekuj wiadomości e-mail pod "
                               "adresem: ") +
                email);
    // Login mode now shows the SPAM hint, because CzyAktywacjaOczekuje has turned true.
    UstawTryb();
}

QString TfrmRodoAdmin::ZmienHaslo(const QString& login)
{
    TfrmRodoUserEdit okno(this);
    okno.setWindowTitle(QStringLiteral("Zmiana hasła użytkownika"));
    if (okno.labTytulOkna)
        okno.labTytulOkna->setText(okno.windowTitle());
    okno.edLogin->setText(login);
    // Read-only, not disabled, so btnOKClick still checks that the login is not empty.
    okno.edLogin->setReadOnly(true);
    okno.ShowModal();
    if (okno.wynik != 1)
        return QString();
    const QString haslo = okno.edHaslo->text().trimmed();
    // Stored under the login passed in, not the text of the edit field.
    if (!zapisOk([&] { ZapiszUzytkownika(login, haslo); }))
        return QString();
    KomunikatOK(QStringLiteral("Zmieniono hasło użytkownika: ") + login);
    // Reloads so the lists reflect the file after the write.
    WczytajUzytkownikow();
    return haslo;
}

void TfrmRodoAdmin::btnDodajClick()
{
    TfrmRodoUserEdit okno(this);
    okno.setWindowTitle(QStringLiteral("Nowy użytkownik"));
    if (okno.labTytulOkna)
        okno.labTytulOkna->setText(okno.windowTitle());
    okno.ShowModal();
    if (okno.wynik != 1)
        return;
    const QString login = okno.edLogin->text().trimmed();
    for (const QString& istniejacy : LoginyUzytkownikow()) {
        // Matches regardless of case: adding "Jan" when "jan" exists is refused.
        if (istniejacy.compare(login, Qt::CaseInsensitive) == 0) {
            KomunikatOK(QStringLiteral("Użytkownik: ") + login + QStringLiteral("\r\n\r\n") + QStringLiteral("już istnieje."));
            return;
        }
    }
    const QString haslo = okno.edHaslo->text().trimmed();
    if (!zapisOk([&] { ZapiszUzytkownika(login, haslo); }))
        return;
    KomunikatOK(QStringLiteral("Dodano użytkownika: ") + login);
    WczytajUzytkownikow();
}

void TfrmRodoAdmin::btnUsunClick()
{
    const QListWidgetItem* wybrany = lbUsers->currentItem();
    if (!wybrany)
        return;
    const QString login = wybrany->text();
    if (!PytanieTakNie(QStringLiteral("Czy na pewno chcesz usunąć użytkownika: ") + login))
        return;
    const bool admin = login == LoginAdministratora;
    if (admin) {
        const int odpowiedz = PytanieFraza(QStringLiteral("Aby usunąć konto administratora wpisz: USUŃ"), QStringLiteral("USUŃ"));
        // A result of 4 means a wrong phrase and gets a message. Any other result except 1 cancels
        // quietly.
        if (odpowiedz == 4) {
            KomunikatOK(QStringLiteral("Błędna fraza, nie usunięto użytkownika"));
            return;
        }
        if (odpowiedz != 1)
            return;
    }
    if (!zapisOk([&] { UsunUzytkownika(login); }))
        return;
    KomunikatOK(QStringLiteral("Usunięto użytkownika: ") + login);
    WczytajUzytkownikow();
    // After deleting the administrator the window closes, and the rereading leaves no
    // administrator and nobody logged in, so showAdminWindow moves on to showLoginWindow.
    if (admin) {
        accept();
        initAdminExist();
    }
}

void TfrmRodoAdmin::btnZmienClick()
{
    // Does nothing without a selection, although UstawPrzyciski already disables the button then.
    if (const QListWidgetItem* wybrany = lbUsers->currentItem())
        ZmienHaslo(wybrany->text());
}

} // namespace davevo
