#pragma once

// The login windows: TfrmRodoAdmin logs a user in, activates the
// administrator account with a mailed code, and lets the administrator add
// users, change their passwords and delete them; TfrmRodoUserEdit takes one
// login and password; TfrmRodoEmail the address the code is mailed to.
// The logins themselves are in shell/loginy_rodo.h.
//
// The login state lasts from start to exit. The main window asks for a
// login when it is first shown and after a log-out (showLoginWindow), opens
// the administration from "Hasła dostępu" (showAdminWindow) and shows its
// "Wyloguj" item while someone is logged in (hideShowLogoutButton).

#include "data/wz_forma.h"

#include <QString>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace davevo {

class HttpClient;
class TVevavuButton;

// 0 the administrator is logged in, 1 another user, 2 nobody.
enum TStanLogowania { slAdministrator = 0, slUzytkownik = 1, slNikt = 2 };

class TfrmRodoUserEdit : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmRodoUserEdit(QWidget* owner = nullptr);

    QLineEdit* edLogin;
    QLineEdit* edHaslo;
    QLineEdit* edHaslo2;
    QLabel* lblUwaga;
    TVevavuButton* btnOK;
    TVevavuButton* btnAnuluj;
    // 1 after a valid confirmation.
    int wynik = 0;

    // The checks of the confirmation, in order; the first failure is shown
    // and its field takes the focus.
    void btnOKClick();
};

class TfrmRodoEmail : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmRodoEmail(QWidget* owner = nullptr);

    QLineEdit* edEmail;
    TVevavuButton* btnWyslij;
    TVevavuButton* btnAnuluj;
    // The trimmed address after "Wyślij", else empty.
    QString wyslanyEmail;

    void btnWyslijClick();
};

class TfrmRodoAdmin : public TwzShow {
    Q_OBJECT
public:
    TfrmRodoAdmin(HttpClient& http, QWidget* owner = nullptr);

    // The login state of the run.
    static bool czyAdminIstnieje;
    static QString zalogowanyUzytkownik;
    static int stanLogowania;

    // Reads whether the administrator exists; nobody is logged in then.
    static void initAdminExist();
    // With an administrator, the login window; false when it was closed
    // without a login (the program then ends). With a login: "Witaj w
    // programie: " and the login.
    static bool showLoginWindow(HttpClient& http, QWidget* owner);
    // "Hasła dostępu": the administration (or the activation while there is
    // no administrator); only the administrator may open it. A freshly
    // activated administrator logs in at once; false when that login window
    // was closed without a login.
    static bool showAdminWindow(HttpClient& http, QWidget* owner);
    // The "Wyloguj" item is visible exactly while someone is logged in.
    static void hideShowLogoutButton(QAction* item);
    static void Wyloguj();

    QGroupBox* gbAdmin;
    QLabel* lblPodajHaslo;
    QComboBox* cbUserslogin;
    QLineEdit* meHaslo;
    TVevavuButton* btnZaloguj;
    QLabel* lblUzyskajHaslo; // a link
    QLabel* lblPodajHasloSPAM;
    QGroupBox* gbUsers;
    QListWidget* lbUsers;
    TVevavuButton* btnDodaj;
    TVevavuButton* btnUsun;
    TVevavuButton* btnZmien;

    // The window's mode from the login state: login, management or activation.
    void UstawTryb();
    void WczytajUzytkownikow();
    void UstawPrzyciski();
    // "Zaloguj" (login mode) or "Wprowadź" (activation mode).
    void btnZalogujClick();
    void lblUzyskajHasloClick();
    void btnDodajClick();
    void btnUsunClick();
    void btnZmienClick();
    // A new password for the login; the trimmed password, empty when cancelled.
    QString ZmienHaslo(const QString& login);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The code matches the pending request: the new administrator password
    // is asked and stored. True when the account was activated.
    bool Aktywuj(const QString& kod);

    HttpClient& http_;
};

} // namespace davevo
