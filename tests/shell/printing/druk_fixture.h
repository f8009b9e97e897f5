/*
 * Test doubles for the print dialogs: an in-memory settings store, a printer that records each
 * dialog call and each job instead of printing, an environment that installs both for one test and
 * puts the earlier ones back, and builders of small report layouts. SrodowiskoDruku moves each
 * double into its setter and keeps a raw pointer, so tests reach them as env.ustawienia and
 * env.drukarka while env is alive. ukladStron writes the layout XML and raportStron loads it into
 * a TVXTReport.
 */
#pragma once

// Fixtures of the print dialogs' tests: settings in memory, a printer that
// records its jobs, and small layouts whose pages name themselves.

#include "data/window_settings.h"
#include "forms/vxt_report.h"
#include "shell/printing/drukarka_druku.h"
#include "tests/support/fake_services.h"
#include "tests/support/qt_printers.h"

#include <QMap>
#include <QStringList>

#include <memory>
#include <vector>

namespace davevo::test {

// Keys are lowercased on write and on read, so "Klucz" and "klucz" are one entry;
// SrodowiskoDruku::ustawienie follows the same rule.
class PamiecUstawien final : public WindowSettingsStore {
public:
    QString Odczytaj(const QString& klucz, const QString& domyslnie) override
    {
        // An empty stored value counts as missing: after Zapisz("a", "") the call Odczytaj("A",
        // "x") returns "x".
        const QString v = wartosci.value(klucz.toLower());
        return v.isEmpty() ? domyslnie : v;
    }
    void Zapisz(const QString& klucz, const QString& wartosc) override { wartosci[klucz.toLower()] = wartosc; }
    // Public so tests can seed or inspect values directly; its keys are already lowercase.
    QMap<QString, QString> wartosci;
};

// Each printed page as the text it draws first ("" for a blank sheet).
class DrukarkaNagrywajaca final : public DrukarkaDruku {
public:
    // One recorded job; the lists after strony run parallel to it, entry i describing page
    // strony[i].
    struct Zadanie {
        QList<int> strony;
        QStringList teksty;
        bool dwustronnieWDrukarce = false;
        QList<QSizeF> rozmiary; // paper in millimetres
        QList<double> lewe;     // left margins
        QList<double> prawe;
        QList<double> gorne;
    };
    bool PokazDialogDruku(OpcjeDialoguDruku& opcje, QWidget*) override
    {
        // Recorded as passed in, before the overrides below, so tests see what the dialog offered.
        dialogi.push_back(opcje);
        // With anuluj set the call reports a cancelled dialog and leaves opcje untouched.
        if (anuluj)
            return false;
        // A positive odStrony replaces both ends of the range as if the user had typed them; 0
        // keeps the dialog's range.
        if (odStrony > 0) {
            opcje.odStrony = odStrony;
            opcje.doStrony = doStrony;
        }
        return true;
    }
    void Drukuj(const report::PreparedReport& strony, const ZadanieDruku& zadanie) override
    {
        Zadanie z;
        z.strony = zadanie.strony;
        z.dwustronnieWDrukarce = zadanie.dwustronnieWDrukarce;
        // Page numbers in the job are 1-based, hence page(n - 1).
        for (int n : zadanie.strony) {
            const report::ReportPage& s = *strony.page(n - 1);
            const auto teksty = report::drawnTexts(s, report::DrawTarget::Printer);
            z.teksty << (teksty.empty() ? QString() : teksty.front().text);
            z.rozmiary << QSizeF(s.paperWidth, s.paperHeight);
            z.lewe << s.leftMargin;
            z.prawe << s.rightMargin;
            z.gorne << s.topMargin;
        }
        zadania.push_back(z);
    }
    std::vector<OpcjeDialoguDruku> dialogi;
    std::vector<Zadanie> zadania;
    // Knobs read by PokazDialogDruku; set them before the print is triggered.
    bool anuluj = false;
    int odStrony = 0;
    int doStrony = 0;
};

// Settings in memory, the recording printer and the fake services for one test.
struct SrodowiskoDruku {
    FakeServices fakes;
    PamiecUstawien* ustawienia;
    DrukarkaNagrywajaca* drukarka;
    std::unique_ptr<WindowSettingsStore> poprzednieUstawienia;
    std::unique_ptr<DrukarkaDruku> poprzedniaDrukarka;

    SrodowiskoDruku()
    {
        // Each double is handed to its setter; the raw pointer stays for the test and the setter's
        // return value is kept for the destructor.
        auto u = std::make_unique<PamiecUstawien>();
        ustawienia = u.get();
        poprzednieUstawienia = UstawUstawieniaOkien(std::move(u));
        auto d = std::make_unique<DrukarkaNagrywajaca>();
        drukarka = d.get();
        poprzedniaDrukarka = UstawDrukarkeDruku(std::move(d));
        // These two are globals; resetting them keeps one test from inheriting another's preview
        // or print type.
        VXTInPreview = false;
        VXTCurrentPrintType = ptNormal;
    }
    ~SrodowiskoDruku()
    {
        // Hands back what the constructor received, so the next test starts from the same store
        // and printer.
        UstawUstawieniaOkien(std::move(poprzednieUstawienia));
        UstawDrukarkeDruku(std::move(poprzedniaDrukarka));
    }
    // The raw stored value with no default, so a missing key gives an empty string.
    QString ustawienie(const QString& klucz) const { return ustawienia->wartosci.value(klucz.toLower()); }
};

// A layout of `stron` A4 pages; page n shows the text "<nazwa>-<n>" and a
// money cell "kwota". `opis` is the report's description.
inline QString ukladStron(const QString& nazwa, int stron, const QString& opis = QString(),
                          const QStringList& nazwyStron = {}, const QString& dodatki = QString())
{
    QString strony;
    for (int n = 1; n <= stron; ++n) {
        // Names from nazwyStron are used in order and later pages are called PageN: one name and
        // stron 3 give that name, Page2, Page3.
        const QString nazwaStrony = n <= nazwyStron.size() ? nazwyStron[n - 1] : QStringLiteral("Page%1").arg(n);
        // Each .arg fills every copy of the lowest remaining marker: %1 the page name, %2 the page
        // number, %3 nazwa, %4 the money cell plus dodatki, which only page 1 gets.
        strony += QStringLiteral("<TfrxReportPage Name=\"%1\" PaperWidth=\"210\" PaperHeight=\"297\" PaperSize=\"9\" "
                                 "LeftMargin=\"5\" RightMargin=\"5\" TopMargin=\"5\" BottomMargin=\"5\">"
                                 "<TfrxMasterData Name=\"Band%2\" Top=\"0\" Width=\"718\" Height=\"300\">"
                                 "<TfrxMemoView Name=\"Opis%2\" Left=\"10\" Top=\"10\" Width=\"300\" Height=\"30\" "
                                 "Text=\"%3-%2\"/>%4"
                                 "</TfrxMasterData></TfrxReportPage>")
                      .arg(nazwaStrony)
                      .arg(n)
                      .arg(nazwa)
                      .arg(n == 1 ? QStringLiteral("<TVXTCellMoney Name=\"kwota\" Left=\"10\" Top=\"60\" Width=\"200\" "
                                                   "Height=\"30\" CellType=\"etEditable\"/>")
                                        + dodatki
                                  : QString());
    }
    // The description attribute is written only for a non-empty opis.
    const QString atrybut =
        opis.isEmpty() ? QString() : QStringLiteral(" ReportOptions.Description.Text=\"%1\"").arg(opis);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport%1>%2</TfrxReport>").arg(atrybut, strony);
}

// Takes the same arguments as ukladStron and also sets ReportName to nazwa.
inline std::unique_ptr<TVXTReport> raportStron(const QString& nazwa, int stron, const QString& opis = QString(),
                                               const QStringList& nazwyStron = {}, const QString& dodatki = QString())
{
    auto r = std::make_unique<TVXTReport>();
    r->ReportName = nazwa;
    r->SetScript(ukladStron(nazwa, stron, opis, nazwyStron, dodatki));
    return r;
}

} // namespace davevo::test
