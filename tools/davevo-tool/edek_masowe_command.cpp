// davevo-tool edek send --ticked | upo --ticked [--pdf] | report 1|2|3|4 OUT.csv:
// the bulk e-filing window's batches on the program folder's database,
// without windows. Console lines go to stdout as KIND<TAB>TEXT, then the
// group caption as CAPTION<TAB>TEXT; message texts go to stderr.

#include "tools/davevo-tool/edek_command.h"

#include "data/baza_danych.h"
#include "data/okno_glowne.h"
#include "efiling/edek_masowe.h"
#include "efiling/edek_raporty.h"
#include "efiling/edek_wysylka.h"
#include "platform/shell/services.h"
#include "platform/sign/certificate.h"
#include "platform/sign/pkcs12_signer.h"
#include "platform/sign/signer.h"
#include "tools/davevo-tool/baza_robocza.h"

#include <QTextStream>

namespace davevo::tool {

namespace {

// Puts each console line on stdout as KIND<TAB>TEXT, with line breaks in the text replaced by
// spaces, so that each entry stays one line.
class KonsolaNaWyjsciu final : public OdbiorcaKonsoli {
public:
    void DopiszDoKonsoli(const QString& linia, int rodzaj) override
    {
        QTextStream(stdout) << rodzaj << "\t" << QString(linia).replace(QLatin1Char('\n'), QLatin1Char(' ')) << "\n";
    }
};

// Messages of a batch are printed, never asked: the first button answers.
class KomunikatyNaStderr final : public MessagePresenter {
public:
    // Prints the text and counts it in pokazane. The answer is always button 1, with the request's
    // own phrase.
    MessageAnswer present(const MessageRequest& request) override
    {
        QTextStream(stderr) << request.text << "\n";
        ++pokazane;
        return {1, request.phrase};
    }
    int pokazane = 0;
};

// The chosen certificate of a device signing: one PKCS#12 file, unlocked once.
class SygnatariuszPliku final : public sign::Signer {
public:
    explicit SygnatariuszPliku(sign::SigningCertificate c) : certyfikat_(std::move(c)) {}
    // Reports signing as available, so a batch does not stop at a framework check.
    int CheckMinFrameworkInstalled() override { return sign::Signed; }
    // No certificate is chosen interactively here; the batch settings carry the certificate's
    // serial and subject.
    QString SelectX509Certificate() override { return {}; }
    int DoSignXMLFile(const QString& in, const QString& out, bool mobile) override
    {
        return DoSignXMLFile_WithSerial(in, out, std::nullopt, mobile);
    }
    // The serial and the mobile flag are ignored: every file is signed with the one certificate
    // loaded from the PKCS#12 file.
    int DoSignXMLFile_WithSerial(const QString& in, const QString& out, const std::optional<QString>&, bool) override
    {
        sign::Pkcs12Signer::signFile(in, out, certyfikat_);
        return sign::Signed;
    }

private:
    sign::SigningCertificate certyfikat_;
};

// What every bulk command shares: the database, the console, the messages,
// the rows ticked and filtered as asked.
struct Partia {
    // setMessages hands back the previous presenter, which the destructor puts back. komunikaty
    // keeps a raw pointer to the new presenter, which Services now owns.
    explicit Partia(const QStringList& arguments)
        : poprzednieKomunikaty(Services::setMessages(std::unique_ptr<MessagePresenter>(komunikaty = new KomunikatyNaStderr))),
          konsola(wyjscie, LogKonsoli(QStringLiteral("edekSendLogFile.ini"), QStringLiteral("net"))),
          masowe(dmBazaDanych->tblEDek, konsola)
    {
        db::Dataset& t = dmBazaDanych->tblEDek;
        // The table is opened before ticking and filtering, which work on its rows.
        if (!t.active())
            t.open();
        const QString zaznacz = optionValue(arguments, QStringLiteral("--tick"));
        if (!zaznacz.isEmpty()) {
            QList<int> id;
            // Empty parts are skipped and each part is trimmed. For example, "3, 7,,9" ticks 3, 7
            // and 9, while any non-number is a usage error. Without --tick, the rows stay ticked
            // as stored.
            for (const QString& s : zaznacz.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                id << s.trimmed().toInt(&ok);
                if (!ok)
                    throw UsageError("--tick needs record numbers: ID,ID,...");
            }
            masowe.ZaznaczTylko(id);
        }
        // The filter is applied only when --filter is given; optionValue throws if it has no
        // value.
        if (arguments.contains(QStringLiteral("--filter")))
            masowe.UstawFiltr(true, optionValue(arguments, QStringLiteral("--filter")));
    }
    ~Partia() { Services::setMessages(std::move(poprzednieKomunikaty)); }

    int koniec(const WynikPartii& w)
    {
        if (!w.naglowek.isEmpty())
            QTextStream(stdout) << "CAPTION\t" << w.naglowek << "\n";
        // An interrupted batch, a batch with no caption or one with zero ticked rows exits with 1.
        // Otherwise it exits with 0.
        return w.przerwano || w.naglowek.isEmpty() || w.zaznaczonych == 0 ? 1 : 0;
    }

    // Declaration order is construction order: baza comes before masowe, which takes
    // dmBazaDanych->tblEDek, and wyjscie comes before the konsola that writes to it.
    BazaProgramu baza;
    KomunikatyNaStderr* komunikaty = nullptr;
    std::unique_ptr<MessagePresenter> poprzednieKomunikaty;
    KonsolaNaWyjsciu wyjscie;
    Konsola konsola;
    TEdekMasowe masowe;
};

int error(const QString& command, const QString& why)
{
    QTextStream(stderr) << "davevo-tool edek " << command << ": " << why << "\n";
    return 2;
}

// UsageError is passed on to the edek dispatcher. Gateway, signing and other errors become exit 2
// with the subcommand named.
template <class F>
int uruchom(const QString& polecenie, F&& f)
{
    try {
        return f();
    } catch (const UsageError&) {
        throw;
    } catch (const BladBramki& e) {
        return error(polecenie, e.komunikat());
    } catch (const sign::SignError& e) {
        return error(polecenie, e.message());
    } catch (const std::exception& e) {
        return error(polecenie, QString::fromUtf8(e.what()));
    }
}

} // namespace

int sendTicked(const QStringList& arguments)
{
    // The gateway and the p12 options are checked before the batch, so a usage error opens no
    // database.
    const Gateway gateway(arguments);
    const QString p12 = optionValue(arguments, QStringLiteral("--p12"));
    const QString zmienna = optionValue(arguments, QStringLiteral("--password-env"));
    if (!p12.isEmpty() && zmienna.isEmpty())
        throw UsageError("--p12 needs --password-env VAR");
    return uruchom(QStringLiteral("send"), [&] {
        Partia p(arguments);
        UstawieniaPartii u;
        u.testowa = arguments.contains(QStringLiteral("--test"));
        // The test-program option is handed to the batch in its settings rather than refused here.
        u.programDoTestow = Glowna().opcje().opcje_CZY_PROGRAM_DO_TESTOW;
        std::unique_ptr<sign::Signer> poprzedni;
        if (!p12.isEmpty()) {
            const QByteArray nazwa = zmienna.toLocal8Bit();
            if (!qEnvironmentVariableIsSet(nazwa.constData()))
                return error(QStringLiteral("send"), QStringLiteral("the variable %1 is not set").arg(zmienna));
            auto c = sign::SigningCertificate::fromPkcs12(p12, qEnvironmentVariable(nazwa.constData()));
            // With a certificate file, authorisation by amount is turned off, and the certificate
            // is selected by its serial and subject.
            u.podpisKwota = false;
            u.automatycznyCertyfikat = true;
            u.certSerial = c.serialHex();
            u.certNazwa = c.subject();
            // setSigner returns the signer it replaces, and that signer is kept so it can be put
            // back.
            poprzedni = sign::setSigner(std::make_unique<SygnatariuszPliku>(std::move(c)));
        }
        // The destructor puts the previous signer back on every way out of the lambda, thrown
        // exceptions included, but only when one was replaced.
        struct Przywroc {
            std::unique_ptr<sign::Signer>& s;
            ~Przywroc() { if (s) sign::setSigner(std::move(s)); }
        } przywroc{poprzedni};
        return p.koniec(p.masowe.WyslijZaznaczone(BramkaPodAdresem(gateway.url, gateway.client.get()), u));
    });
}

int upoTicked(const QStringList& arguments)
{
    const Gateway gateway(arguments);
    return uruchom(QStringLiteral("upo"), [&] {
        Partia p(arguments);
        UstawieniaPartii u;
        // --pdf asks the batch to save each fetched receipt as a PDF.
        u.zapiszUpoDoPdf = arguments.contains(QStringLiteral("--pdf"));
        return p.koniec(p.masowe.PobierzUpoZaznaczone(BramkaPodAdresem(gateway.url, gateway.client.get()), u));
    });
}

namespace {

int report(const QStringList& arguments)
{
    // Collects the arguments that are not options and skips the values of --tick, --filter and
    // --program-dir. For example, "2 out.csv --tick 3,4" gives ["2", "out.csv"].
    const QStringList wolne = [&] {
        QStringList w;
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            if (arguments[i] == QLatin1String("--tick") || arguments[i] == QLatin1String("--filter") ||
                arguments[i] == QLatin1String("--program-dir"))
                ++i;
            else if (!arguments[i].startsWith(QLatin1String("--")))
                w << arguments[i];
        }
        return w;
    }();
    bool ok = false;
    const int numer = wolne.value(0).toInt(&ok);
    // Exactly a report number from 1 to 4 and one output path are allowed.
    if (wolne.size() != 2 || !ok || numer < 1 || numer > 4)
        throw UsageError("report needs 1|2|3|4 and the output file");
    return uruchom(QStringLiteral("report"), [&] {
        Partia p(arguments);
        if (p.masowe.IleZaznaczonych() == 0) {
            ZapiszRaport(p.masowe, numer, wolne[1]); // says that nothing is ticked
            // The file is still written, but nothing ticked exits with 1.
            return 1;
        }
        ZapiszRaport(p.masowe, numer, wolne[1]);
        return 0;
    });
}

// Registered beside send and upo, so "davevo-tool edek report" reaches it.
const EdekSubcommand reportCommand("report", "report 1|2|3|4 OUT.csv [--tick ID,...] [--filter TEXT]", report);

} // namespace

} // namespace davevo::tool
