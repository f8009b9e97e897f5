// The login window in its three modes with the user editor and the address
// window, the exchange-rate window after a fetched rate and a conversion, and
// the support mail window filled in with its privacy window.

#include "tools/screenshots-main/okna_pomocnicze.h"

#include "data/zaszyfrowane_ini.h"
#include "efiling/frm_wyslij_dane_do_producenta.h"
#include "platform/net/fake_http_client.h"
#include "platform/shell/program_folder.h"
#include "shell/frm_glowna.h"
#include "shell/frm_kursy_walut.h"
#include "shell/frm_rodo.h"
#include "shell/loginy_rodo.h"
#include "shell/start_programu.h"
#include "tools/support/picture_files.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace davevo::tools {

namespace {

// Draws the login window in three states. The window reads shared static login state, so the order
// of the calls below matters.
bool oknaLogowania(HttpClient& http, const QString& folder)
{
    // Grabs a window and saves it under the given name in the output folder.
    auto zapisz = [&](QWidget& okno, const QString& nazwa) { return savePicture(grabWidget(okno), folder, nazwa); };
    bool ok = true;

    // No administrator yet: the activation with a mailed code.
    TfrmRodoAdmin::initAdminExist();
    {
        // Drawn while no users have been saved yet.
        TfrmRodoAdmin okno(http);
        ok = zapisz(okno, QStringLiteral("logowanie_aktywacja.png")) && ok;
    }

    // The administrator and two users: the login, then the management.
    ZapiszUzytkownika(LoginAdministratora, QStringLiteral("Admin#2025"));
    ZapiszUzytkownika(QStringLiteral("anna_k"), QStringLiteral("anna2025"));
    ZapiszUzytkownika(QStringLiteral("biuro-1"), QStringLiteral("biuro2025"));
    // Called again after saving the users so the shared flag now sees the administrator, and the
    // window opens on login.
    TfrmRodoAdmin::initAdminExist();
    {
        TfrmRodoAdmin okno(http);
        // The user and password fields are filled in as typed, before the grab.
        okno.cbUserslogin->setCurrentText(QStringLiteral("anna_k"));
        okno.meHaslo->setText(QStringLiteral("anna2025"));
        ok = zapisz(okno, QStringLiteral("logowanie.png")) && ok;
    }
    // The static state is set to a logged-in administrator so the window opens on user management.
    // Wyloguj afterwards clears it again for the windows that follow.
    TfrmRodoAdmin::stanLogowania = slAdministrator;
    TfrmRodoAdmin::zalogowanyUzytkownik = LoginAdministratora;
    {
        TfrmRodoAdmin okno(http);
        // Row 1 is the second entry in the user list. UstawPrzyciski updates the buttons for that
        // selection.
        okno.lbUsers->setCurrentRow(1);
        okno.UstawPrzyciski();
        ok = zapisz(okno, QStringLiteral("logowanie_zarzadzanie.png")) && ok;
    }
    TfrmRodoAdmin::Wyloguj();

    TfrmRodoUserEdit edytor;
    edytor.setWindowTitle(QStringLiteral("Nowy użytkownik"));
    edytor.edLogin->setText(QStringLiteral("jan_nowak"));
    edytor.edHaslo->setText(QStringLiteral("haslo1"));
    edytor.edHaslo2->setText(QStringLiteral("haslo1"));
    ok = zapisz(edytor, QStringLiteral("logowanie_uzytkownik.png")) && ok;
    TfrmRodoEmail email;
    email.edEmail->setText(QStringLiteral("admin@biuro-rachunkowe.pl"));
    ok = zapisz(email, QStringLiteral("logowanie_email.png")) && ok;
    return ok;
}

// The fake reply is stored under the path the window itself builds for EUR on that day. After
// that, fetching, typing 1000 and converting run the window's own handlers.
bool oknoKursow(FakeHttpClient& http, const QString& folder)
{
    TfrmKursyWalut okno(http);
    const QDate dzien(2025, 12, 31);
    http.repliesByPath.insert(okno.AdresKursu(QStringLiteral("EUR"), dzien).path(),
                              FakeHttpClient::okReply("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                                      "<ExchangeRatesSeries><Table>A</Table><Currency>euro</Currency>"
                                                      "<Code>EUR</Code><Rates><Rate><No>253/A/NBP/2025</No>"
                                                      "<EffectiveDate>2025-12-31</EffectiveDate><Mid>4.2718</Mid>"
                                                      "</Rate></Rates></ExchangeRatesSeries>"));
    okno.edtData->setDate(dzien);
    okno.btnPobierzClick();
    okno.edtKwota->setText(QStringLiteral("1000"));
    okno.btnPrzeliczClick();
    return savePicture(grabWidget(okno), folder, QStringLiteral("kursy_walut.png"));
}

// Fills the support mail window with an error, the declaration and its authorisation data, shown
// in the two preview boxes, plus contact details and a ticked consent. The privacy window is then
// drawn as a second picture.
bool oknoPoczty(HttpClient& http, const QString& folder)
{
    TfrmWyslijDaneDoProducenta okno(http);
    okno.memoBlad->setPlainText(QStringLiteral("Status 413: Dokument z niepoprawnym podpisem."));
    okno.deklaracjaTmp = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2025/11/20/14089/\">\n"
        "  <Naglowek>\n    <KodFormularza kodSystemowy=\"PIT-37 (31)\">PIT-37</KodFormularza>\n"
        "    <Rok>2025</Rok>\n  </Naglowek>\n</Deklaracja>");
    okno.daneAutTmp = QStringLiteral("<DaneAutoryzujace>\n  <NIP>1234563218</NIP>\n  <Kwota>52340.00</Kwota>\n"
                                     "</DaneAutoryzujace>");
    okno.wbPrzedWysylkaMaila->setPlainText(okno.deklaracjaTmp);
    okno.wbPrzedWysylkaMailaDaneAut->setPlainText(okno.daneAutTmp);
    okno.edNazwsko->setText(QStringLiteral("Jan Kowalski"));
    okno.edTelefon->setText(QStringLiteral("601 234 567"));
    okno.edMail->setText(QStringLiteral("jan.kowalski@example.pl"));
    okno.edDodatkoweInformacje->setPlainText(QStringLiteral("Wysyłka odrzucona dwa razy, podpis kwotą przychodu."));
    okno.cbZgoda->setChecked(true);
    // The privacy picture is saved even if this one failed, and the two results are combined.
    bool ok = savePicture(grabWidget(okno), folder, QStringLiteral("wyslij_dane.png"));
    TfrmPolitykaPrywatnosciShow polityka;
    return savePicture(grabWidget(polityka), folder, QStringLiteral("polityka_prywatnosci.png")) && ok;
}

} // namespace

// Temporary program folder with the default options copied as stored, still encrypted. If the copy
// or the program start fails, it returns false and draws nothing.
bool oknaPomocnicze(const QString& folder)
{
    QTemporaryDir programFolder;
    ProgramFolder::set(programFolder.path());
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/opcje.ini"),
                     programFolder.filePath(QStringLiteral("opcje.ini"))))
        return false;
    FakeHttpClient http;
    StartProgramu start(http);
    if (!start.Uruchom())
        return false;
    // The three groups share one fake client and one started program. Each group runs whatever the
    // earlier ones returned.
    bool ok = oknaLogowania(http, folder);
    ok = oknoKursow(http, folder) && ok;
    ok = oknoPoczty(http, folder) && ok;
    return ok;
}

} // namespace davevo::tools
