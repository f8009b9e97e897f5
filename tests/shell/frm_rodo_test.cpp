// Logins: stored passwords, the login window, the administrator's
// activation with a mailed code, and the management of users, driven with
// scripted answers and a recording HTTP client.

#include "shell/frm_rodo.h"

#include "data/skroty.h"
#include "data/zaszyfrowane_ini.h"
#include "forms/vevavu_button.h"
#include "platform/ini/ini_file.h"
#include "platform/net/fake_http_client.h"
#include "shell/frm_glowna.h"
#include "shell/loginy_rodo.h"
#include "tests/support/fake_services.h"

#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Activation word written into the options; the expected activation code in the tests is derived
// from it.
const QString Slowo = QStringLiteral("kdrv");

// A program folder with the account service and the activation word in its
// options, a recording client, and the login state of a fresh start.
struct Loginy {
    test::FakeServices services;
    test::TempProgramFolder folder;
    FakeHttpClient http;

    // Writes an encrypted options file naming the account host and the activation word.
    // initAdminExist then refreshes TfrmRodoAdmin's static administrator flag, which would
    // otherwise carry over between tests.
    Loginy()
    {
        QFile opcje(folder.file(QStringLiteral("opcje.ini")));
        EXPECT_TRUE(opcje.open(QIODevice::WriteOnly));
        opcje.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\nhostKonta=https://konta.example\r\nslowoAktywacji=") + Slowo +
                                      QStringLiteral("\r\n")));
        TfrmRodoAdmin::initAdminExist();
    }
    // A fresh IniFile over the login file on each call, so reads see what the code under test has
    // just written.
    IniFile ini() const { return IniFile(PlikLoginow()); }
    QString wpis(const QString& login) const { return ini().readString(QStringLiteral("rodo_users"), login); }
    QStringList teksty() const
    {
        QStringList t;
        // Texts of every message box shown so far, in order, so a test can check the first or the
        // last one.
        for (const MessageRequest& m : services.messages.shown)
            t << m.text;
        return t;
    }
    // Queues one scripted answer for a coming message box: the button number and, optionally, the
    // typed text. Answers are consumed in the order they were queued.
    void odpowiedz(int przycisk, const QString& wpisane = QString())
    {
        MessageAnswer a;
        a.button = przycisk;
        a.typed = wpisane;
        services.messages.answers.push_back(a);
    }
    // The login window's handler: types a password for a login and presses
    // the button; every later call runs `dalej` when given.
    void zaloguj(const QString& login, const QString& haslo)
    {
        // The handler is keyed by the dialog's object name and replaces any earlier one. It
        // returns the dialog's result after the click, so a successful login reads as accepted.
        services.modal.handlers[QStringLiteral("frmRodoAdmin")] = [login, haslo](QDialog& d) {
            auto& o = static_cast<TfrmRodoAdmin&>(d);
            o.cbUserslogin->setCurrentText(login);
            o.meHaslo->setText(haslo);
            o.btnZaloguj->Click();
            return o.result();
        };
    }
    // The user editor answers with a password (and a login when it may be typed).
    void edytor(const QString& login, const QString& haslo, const QString& haslo2 = QString())
    {
        // The login is typed only when its field is editable, as when adding a user rather than
        // changing one. Only a null haslo2 repeats haslo; an empty one is typed as it is.
        services.modal.handlers[QStringLiteral("frmRodoUserEdit")] = [=](QDialog& d) {
            auto& e = static_cast<TfrmRodoUserEdit&>(d);
            if (!e.edLogin->isReadOnly())
                e.edLogin->setText(login);
            e.edHaslo->setText(haslo);
            e.edHaslo2->setText(haslo2.isNull() ? haslo : haslo2);
            e.btnOK->Click();
            return e.result();
        };
    }
};

} // namespace

TEST(LoginyRodo, PasswordsAreSaltedAndALegacyDigestIsReplacedAtItsNextLogin)
{
    Loginy l;
    // A stored entry names the scheme and 100000 iterations. Two entries for the same password
    // differ, so each gets its own salt.
    const QString zapis = ZapisHasla(QStringLiteral("tajne1"));
    EXPECT_TRUE(zapis.startsWith(QStringLiteral("pbkdf2-sha256$100000$"))) << zapis.toStdString();
    EXPECT_NE(zapis, ZapisHasla(QStringLiteral("tajne1"))) << "every entry has its own salt";
    EXPECT_TRUE(HasloPasuje(zapis, QStringLiteral("tajne1")));
    EXPECT_FALSE(HasloPasuje(zapis, QStringLiteral("tajne2")));
    // An entry not in the form ZapisHasla produces never matches, and neither does an empty entry
    // with an empty password.
    EXPECT_FALSE(HasloPasuje(QStringLiteral("pbkdf2-sha256$1$zz$00"), QStringLiteral("tajne1")));
    EXPECT_FALSE(HasloPasuje(QString(), QString()));

    // An entry of an earlier version: the SHA-1 digest of the password.
    l.ini().writeString(QStringLiteral("rodo_users"), QStringLiteral("jan"), SkrotSHA1(QStringLiteral("stare12")).toUpper());
    EXPECT_FALSE(ZalogujUzytkownika(QStringLiteral("jan"), QStringLiteral("stare13")));
    EXPECT_EQ(l.wpis(QStringLiteral("jan")), SkrotSHA1(QStringLiteral("stare12")).toUpper()) << "a failed login changes nothing";
    EXPECT_TRUE(ZalogujUzytkownika(QStringLiteral("jan"), QStringLiteral("stare12")));
    EXPECT_TRUE(l.wpis(QStringLiteral("jan")).startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_TRUE(ZalogujUzytkownika(QStringLiteral("jan"), QStringLiteral("stare12")));
}

TEST(LoginyRodo, WithoutAnAdministratorNobodyLogsInAndWithOneTheLoginWindowDecides)
{
    Loginy l;
    // With no administrator, showLoginWindow lets the program run without showing a dialog or
    // creating the login file.
    EXPECT_TRUE(TfrmRodoAdmin::showLoginWindow(l.http, nullptr));
    EXPECT_TRUE(l.services.modal.ran.empty());
    EXPECT_FALSE(QFile::exists(PlikLoginow()));

    ZapiszUzytkownika(QStringLiteral("admin"), QStringLiteral("admin1"));
    ZapiszUzytkownika(QStringLiteral("jan"), QStringLiteral("janek1"));
    // Closed without a login: the program ends.
    QString tytul;
    QStringList loginy;
    // The handler records the title and the offered logins, checks the 40-character password limit
    // and the hidden users group, and then rejects. A rejection returns false with nobody logged
    // in.
    l.services.modal.handlers[QStringLiteral("frmRodoAdmin")] = [&](QDialog& d) {
        auto& o = static_cast<TfrmRodoAdmin&>(d);
        tytul = o.windowTitle();
        for (int i = 0; i < o.cbUserslogin->count(); ++i)
            loginy << o.cbUserslogin->itemText(i);
        EXPECT_EQ(o.meHaslo->maxLength(), 40);
        EXPECT_TRUE(o.gbUsers->isHidden());
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(TfrmRodoAdmin::showLoginWindow(l.http, nullptr));
    EXPECT_EQ(tytul, QStringLiteral("Logowanie"));
    EXPECT_EQ(loginy, (QStringList{"admin", "jan"}));
    EXPECT_EQ(TfrmRodoAdmin::stanLogowania, slNikt);

    // Each attempt runs a fresh login window, and only the first message is checked. " janek1 "
    // still logs jan in, so surrounding spaces do not count. admin gets the administrator state.
    struct Proba {
        const char* login;
        const char* haslo;
        bool zalogowany;
        int stan;
        const char* komunikat;
    } proby[] = {{"jan", "", false, slNikt, "Nie wprowadziłeś hasła."},
                 {"jan", "admin1", false, slNikt, "Błędne hasło. Spróbuj ponownie."},
                 {"jan", " janek1 ", true, slUzytkownik, "Witaj w programie: jan"},
                 {"admin", "admin1", true, slAdministrator, "Witaj w programie: admin"}};
    for (const Proba& p : proby) {
        SCOPED_TRACE(p.login + std::string(" ") + p.haslo);
        l.services.messages.shown.clear();
        l.zaloguj(QString::fromUtf8(p.login), QString::fromUtf8(p.haslo));
        EXPECT_EQ(TfrmRodoAdmin::showLoginWindow(l.http, nullptr), p.zalogowany);
        EXPECT_EQ(TfrmRodoAdmin::stanLogowania, p.stan);
        EXPECT_EQ(l.teksty().value(0), QString::fromUtf8(p.komunikat));
    }
    // The last successful login wins; Wyloguj clears both the name and the state.
    EXPECT_EQ(TfrmRodoAdmin::zalogowanyUzytkownik, QStringLiteral("admin"));
    TfrmRodoAdmin::Wyloguj();
    EXPECT_EQ(TfrmRodoAdmin::zalogowanyUzytkownik, QString());
    EXPECT_EQ(TfrmRodoAdmin::stanLogowania, slNikt);
}

TEST(LoginyRodo, ACodeRequestKeepsTheAdministratorUntilTheMailedCodeSetsANewPassword)
{
    Loginy l;
    ZapiszUzytkownika(QStringLiteral("admin"), QStringLiteral("admin1"));
    TfrmRodoAdmin::initAdminExist();
    const QString stareHaslo = l.wpis(QStringLiteral("admin"));
    // The scripted random values, read from index 0, produce the eight-character code abcdefg0.
    // That code appears in the request body, and its SHA-1 is stored.
    l.services.random.values = {0, 1, 2, 3, 4, 5, 6, 31};
    l.services.random.next = 0;
    // Only this path answers OK; the client records every request it gets.
    l.http.repliesByPath.insert(QStringLiteral("/common/create_password"), FakeHttpClient::okReply("OK"));
    // The e-mail dialog types an address with spaces around it. The address is trimmed and
    // form-encoded, so + and @ become %2B and %40 in the body.
    l.services.modal.handlers[QStringLiteral("frmRodoEmail")] = [](QDialog& d) {
        auto& e = static_cast<TfrmRodoEmail&>(d);
        e.edEmail->setText(QStringLiteral(" jan+pit@example.pl "));
        e.btnWyslij->Click();
        return e.result();
    };

    TfrmRodoAdmin okno(l.http);
    okno.UstawTryb();
    // The phrase must be typed as asked.
    l.odpowiedz(1, QStringLiteral("tak"));
    okno.lblUzyskajHasloClick();
    EXPECT_TRUE(l.http.requests.empty());
    l.odpowiedz(1, QStringLiteral("TAK"));
    okno.lblUzyskajHasloClick();

    ASSERT_EQ(l.http.requests.size(), 1u);
    const HttpRequest& r = l.http.requests[0];
    EXPECT_EQ(r.url, QUrl(QStringLiteral("https://konta.example/common/create_password")));
    EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(r.body, "prog=duriv&email=jan%2Bpit%40example.pl&code=abcdefg0&rok=2025");
    // The request keeps the current administrator entry and stores the address and the digest of
    // the code as temporary values under rodo_admin.
    EXPECT_EQ(l.wpis(QStringLiteral("admin")), stareHaslo) << "the administrator stays";
    EXPECT_EQ(l.ini().readString(QStringLiteral("rodo_admin"), QStringLiteral("email_tymczasowy")),
              QStringLiteral("jan+pit@example.pl"));
    EXPECT_EQ(l.ini().readString(QStringLiteral("rodo_admin"), QStringLiteral("haslo_tymczasowe")), SkrotSHA1(QStringLiteral("abcdefg0")));
    EXPECT_EQ(l.teksty().last(), QStringLiteral("Rozpoczęto proces pozyskiwania nowego hasła administratora.\r\n\r\nOczekuj "
                                                "wiadomości e-mail pod adresem: jan+pit@example.pl"));
    // The expected activation code is the SHA-1 of the address, the code's SHA-1 and the
    // activation word, joined in that order.
    const QString kod = SkrotSHA1(QStringLiteral("jan+pit@example.pl") + SkrotSHA1(QStringLiteral("abcdefg0")) + Slowo);
    EXPECT_EQ(OczekiwanyKodAktywacji(), kod);
    EXPECT_FALSE(okno.lblPodajHasloSPAM->isHidden()) << "the login window now takes the code";

    // The old password still logs in; the code sets a new one for "admin".
    l.edytor(QStringLiteral("admin"), QStringLiteral("nowe123"));
    okno.cbUserslogin->setCurrentText(QStringLiteral("admin"));
    okno.meHaslo->setText(kod);
    okno.btnZaloguj->Click();
    EXPECT_EQ(TfrmRodoAdmin::stanLogowania, slNikt) << "the new password is used to log in";
    EXPECT_TRUE(HasloPasuje(l.wpis(QStringLiteral("admin")), QStringLiteral("nowe123")));
    EXPECT_EQ(l.ini().readString(QStringLiteral("rodo_admin"), QStringLiteral("email")), QStringLiteral("jan+pit@example.pl"));
    EXPECT_FALSE(CzyAktywacjaOczekuje());
    EXPECT_TRUE(l.teksty().contains(QStringLiteral("Pomyślnie aktywowano konto administratora.")));

    // A failed request changes nothing.
    const QByteArray przed = [] {
        QFile f(PlikLoginow());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // With the replies cleared, the next request fails, as the message shows.
    l.http.repliesByPath.clear();
    l.odpowiedz(1, QStringLiteral("TAK"));
    okno.lblUzyskajHasloClick();
    EXPECT_EQ(l.teksty().last(), QStringLiteral("Nieudane zapytanie. Spróbuj ponownie."));
    QFile f(PlikLoginow());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), przed);
}

TEST(LoginyRodo, AnActivationWithoutAnAdministratorAsksForTheLoginAtOnce)
{
    Loginy l;
    // A pending activation is stored while no administrator exists, so showAdminWindow opens the
    // login window straight in activation mode.
    ZapiszOczekujacaAktywacje(QStringLiteral("ola@example.pl"), QStringLiteral("kod12345"));
    const QString kod = OczekiwanyKodAktywacji();
    QStringList tryby;
    int wywolanie = 0;
    l.edytor(QStringLiteral("admin"), QStringLiteral("admin7"));
    l.services.modal.handlers[QStringLiteral("frmRodoAdmin")] = [&](QDialog& d) {
        auto& o = static_cast<TfrmRodoAdmin&>(d);
        tryby << o.windowTitle();
        // On the first showing, an empty code and then a wrong one each give a message and keep
        // the window open. The right code opens the editor, which sets admin7. The second showing
        // is the ordinary login with that password.
        if (wywolanie++ == 0) {
            EXPECT_EQ(o.lblPodajHaslo->text(), QStringLiteral("Podaj kod z e-mail'a do aktywacji konta administratora:"));
            EXPECT_EQ(o.btnZaloguj->accessibleName(), QStringLiteral("Wprowadź"));
            o.btnZaloguj->Click();
            o.meHaslo->setText(QStringLiteral("zly"));
            o.btnZaloguj->Click();
            o.meHaslo->setText(kod);
        } else {
            o.meHaslo->setText(QStringLiteral("admin7"));
        }
        o.btnZaloguj->Click();
        return o.result();
    };
    EXPECT_TRUE(TfrmRodoAdmin::showAdminWindow(l.http, nullptr));
    // Two windows ran: activation first, then login.
    EXPECT_EQ(tryby, (QStringList{"Nadanie hasła administratora", "Logowanie"}));
    EXPECT_EQ(l.teksty().mid(0, 3), (QStringList{"Nie wprowadziłeś kodu aktywującego.", "Nieprawidłowy kod aktywujący. Sprawdź e-mail.",
                                                  "Kod poprawny. Wprowadź nowe hasło administratora."}));
    EXPECT_EQ(l.teksty().last(), QStringLiteral("Witaj w programie: admin"));
    EXPECT_EQ(TfrmRodoAdmin::stanLogowania, slAdministrator);
}

TEST(LoginyRodo, TheAdministratorManagesUsersWithTheEditorsChecks)
{
    Loginy l;
    ZapiszUzytkownika(QStringLiteral("admin"), QStringLiteral("admin1"));
    ZapiszUzytkownika(QStringLiteral("Jan"), QStringLiteral("janek1"));
    TfrmRodoAdmin::initAdminExist();
    // The static login state is set directly as if admin had logged in, so UstawTryb enters the
    // management mode.
    TfrmRodoAdmin::zalogowanyUzytkownik = QStringLiteral("admin");
    TfrmRodoAdmin::stanLogowania = slAdministrator;
    TfrmRodoAdmin okno(l.http);
    okno.UstawTryb();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Zarządzanie hasłami logowania"));
    // In management mode, the administrator activation group is hidden.
    EXPECT_TRUE(okno.gbAdmin->isHidden());

    // The editor's checks, in order.
    struct Edycja {
        const char* login;
        const char* haslo;
        const char* haslo2;
        const char* komunikat;
    } edycje[] = {{"", "abcdef", "abcdef", "Login użytkownika nie może być pusty."},
                  {"ewa", "", "abcdef", "Hasło użytkownika nie może być puste."},
                  {"ewa", "abcde", "abcde", "Hasło użytkownika musi zawierać min 6 znaków."},
                  {"ewa", "abcdef", "", "Hasło powt. użytkownika nie może być puste."},
                  {"ewa", "abcdef", "abcdeg", "Oba hasła muszą być identyczne."},
                  {"JAN", "abcdef", "abcdef", "Użytkownik: JAN\r\n\r\njuż istnieje."},
                  {"ewa", "abcdef", "abcdef", "Dodano użytkownika: ewa"}};
    // Each row runs the editor once, and only the first failed check reports. The checks run in
    // this order: empty login, empty password, under six characters, empty repeat, mismatch,
    // existing login. The existing-login check ignores case, so JAN collides with Jan.
    for (const Edycja& e : edycje) {
        l.services.messages.shown.clear();
        l.edytor(QString::fromUtf8(e.login), QString::fromUtf8(e.haslo), QString::fromUtf8(e.haslo2));
        okno.btnDodajClick();
        EXPECT_EQ(l.teksty().value(0), QString::fromUtf8(e.komunikat));
    }
    // Logins come back alphabetical without regard to case; plain character order would put Jan
    // first.
    EXPECT_EQ(LoginyUzytkownikow(), (QStringList{"admin", "ewa", "Jan"}));

    // No password change is offered for the administrator.
    okno.lbUsers->setCurrentRow(0);
    EXPECT_TRUE(okno.btnZmien->isHidden());
    EXPECT_TRUE(okno.btnUsun->isEnabled());
    okno.lbUsers->setCurrentRow(1);
    EXPECT_FALSE(okno.btnZmien->isHidden());
    // For a change, the login field is read-only, so only the passwords are typed.
    l.edytor(QString(), QStringLiteral("ewa2025"));
    okno.btnZmienClick();
    EXPECT_TRUE(HasloPasuje(l.wpis(QStringLiteral("ewa")), QStringLiteral("ewa2025")));

    // Deleting the administrator needs the phrase.
    okno.lbUsers->setCurrentRow(0);
    l.services.messages.shown.clear();
    // Each delete of the administrator takes two answers, a confirmation and then the typed
    // phrase. USUN without the diacritic is refused, while USUŃ deletes.
    l.odpowiedz(1);
    l.odpowiedz(1, QStringLiteral("USUN"));
    okno.btnUsunClick();
    EXPECT_EQ(l.teksty().last(), QStringLiteral("Błędna fraza, nie usunięto użytkownika"));
    EXPECT_TRUE(CzyAdministratorIstnieje());
    l.odpowiedz(1);
    l.odpowiedz(1, QStringLiteral("USUŃ"));
    okno.btnUsunClick();
    // Deleting the administrator also clears the static flag and logs the session out.
    EXPECT_FALSE(CzyAdministratorIstnieje());
    EXPECT_FALSE(TfrmRodoAdmin::czyAdminIstnieje);
    EXPECT_EQ(TfrmRodoAdmin::stanLogowania, slNikt);
}

TEST(LoginyRodo, TheMainWindowAsksForALoginShowsTheUserAndEndsWithoutOne)
{
    Loginy l;
    ZapiszUzytkownika(QStringLiteral("admin"), QStringLiteral("admin1"));
    ZapiszUzytkownika(QStringLiteral("jan"), QStringLiteral("janek1"));
    TfrmGlowna g(l.http);
    QAction* hasla = nullptr;
    // The password-management entry is found by its text in the help menu.
    for (QAction* a : g.acPomoc->actions())
        if (a->text() == QStringLiteral("Hasła dostępu"))
            hasla = a;
    ASSERT_NE(hasla, nullptr);
    const QString uzytkownik = QStringLiteral(" (uż. ");

    // The first showing asks for the login; the header names the user.
    l.zaloguj(QStringLiteral("jan"), QStringLiteral("janek1"));
    // Showing the window runs the login window exactly once. The header then ends with " (uż.
    // jan)" and the logout entry appears.
    g.show();
    EXPECT_EQ(l.services.modal.ran, (std::vector<QString>{QStringLiteral("frmRodoAdmin")}));
    EXPECT_TRUE(g.lblNaglowek->text().endsWith(uzytkownik + QStringLiteral("jan)"))) << g.lblNaglowek->text().toStdString();
    EXPECT_TRUE(g.mnuWyloguj->isVisible());
    // A plain user who triggers management gets a refusal message, and no dialog runs.
    hasla->trigger();
    EXPECT_EQ(l.teksty().last(), QStringLiteral("Tylko dla administratora."));
    EXPECT_EQ(l.services.modal.ran.size(), 1u);

    // Logged out, the administrator logs in and gets the management.
    l.zaloguj(QStringLiteral("admin"), QStringLiteral("admin1"));
    // Logging out shows the login window again at once, answered by the handler set just before.
    g.mnuWyloguj->trigger();
    EXPECT_TRUE(g.lblNaglowek->text().endsWith(uzytkownik + QStringLiteral("admin)")));
    QString tytul;
    // Management now opens for admin, and rejecting it keeps admin logged in.
    l.services.modal.handlers[QStringLiteral("frmRodoAdmin")] = [&](QDialog& d) {
        tytul = d.windowTitle();
        return int(QDialog::Rejected);
    };
    hasla->trigger();
    EXPECT_EQ(tytul, QStringLiteral("Zarządzanie hasłami logowania"));
    EXPECT_EQ(TfrmRodoAdmin::zalogowanyUzytkownik, QStringLiteral("admin"));

    // Logged out, the login window closed without a login: the program ends.
    tytul.clear();
    // A login rejected after logout leaves no user, no logout entry and a header without the user
    // part.
    g.mnuWyloguj->trigger();
    EXPECT_EQ(tytul, QStringLiteral("Logowanie"));
    EXPECT_FALSE(g.mnuWyloguj->isVisible());
    EXPECT_FALSE(g.lblNaglowek->text().contains(uzytkownik));
    QEventLoop petla;
    // The request to end shows up as this loop returning 0 before the 10-second timer would make
    // it return 7.
    QTimer::singleShot(10000, &petla, [&] { petla.exit(7); });
    EXPECT_EQ(petla.exec(), 0) << "the program was told to end";
    g.hide();
}
