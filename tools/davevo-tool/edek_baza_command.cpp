// davevo-tool edek store | list | send --id | upo --id: the stored
// e-declarations of the program folder's database, created from a set as
// the e-filing window creates them, sent through the same gates and stored
// the same way, their receipts fetched and explained.

#include "tools/davevo-tool/edek_command.h"

#include "calc/zestaw_obliczeniowy.h"
#include "data/baza_danych.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "edeclaration/vxt_report_source.h"
#include "efiling/bramka.h"
#include "efiling/dane_autoryzujace.h"
#include "efiling/edek_wysylka.h"
#include "efiling/pouczenia.h"
#include "efiling/upo.h"
#include "forms/vxt_report.h"
#include "platform/shell/services.h"
#include "platform/sign/certificate.h"
#include "platform/sign/xades.h"
#include "tools/davevo-tool/baza_robocza.h"

#include <QTextStream>

namespace davevo::tool {

namespace {

// Exit code 1 marks a refusal by the program's own checks, which is a finding and not a usage or
// input error. The reason goes to stderr as a bare line.
int refused(const QString& why)
{
    QTextStream(stderr) << why << "\n";
    return 1;
}

// Exit code 2, with the subcommand named in the message.
int error(const QString& command, const QString& why)
{
    QTextStream(stderr) << "davevo-tool edek " << command << ": " << why << "\n";
    return 2;
}

// A set without a person of its own stores the party of its document.
void uzupelnijOsobe(db::Dataset& t)
{
    // Any one of the three fields being filled counts as having a person, and then nothing is
    // changed.
    if (!t.text(QStringLiteral("IMIE1")).isEmpty() || !t.text(QStringLiteral("NAZWISKO")).isEmpty() ||
        !t.text(QStringLiteral("PESEL_NIP")).isEmpty())
        return;
    // The party is read from the stored signed content. When none is found, the record stays as it
    // is.
    const DaneStrony s = ZnajdzDaneStrony(t.text(QStringLiteral("TRESC_PODPISANA")));
    if (!s.znaleziono)
        return;
    t.edit();
    t.setValue(QStringLiteral("IMIE1"), s.imie);
    t.setValue(QStringLiteral("NAZWISKO"), s.nazwisko);
    t.setValue(QStringLiteral("PESEL_NIP"), s.identyfikator);
    t.setValue(QStringLiteral("DATA_UR"), s.dataUrodzenia);
    // PESEL is filled only when the identifier found is a PESEL; the other four fields are written
    // in any case.
    if (s.czyPESEL)
        t.setValue(QStringLiteral("PESEL"), s.identyfikator);
    // After the post, the table is refreshed by OdswiezZachowujacWiersz, as is done after every
    // edit in this file.
    t.post();
    OdswiezZachowujacWiersz(t);
}

// Builds, fills and recalculates the set in the same order as the calc command. Only the first
// report of the set is turned into an e-declaration.
int store(const QStringList& arguments)
{
    try {
        const OpisZestawu opis = ParsujOpisZestawu(arguments);
        OpcjeDomyslne().wartosci = OpcjeBezOkien();
        const BazaProgramu baza;
        ZestawObliczeniowy zestaw(opis.setFile);
        zestaw.Zbuduj(opis);
        for (const QString& plik : opis.inputFiles)
            zestaw.UstawZPliku(plik);
        zestaw.PrzeliczListe();
        const std::vector<TVXTReport*> raporty = zestaw.Raporty();
        if (raporty.empty())
            return error(QStringLiteral("store"), QStringLiteral("the set holds no report"));
        QStringList slowa;
        // UtworzEDeklaracje reports through slowa. An empty list means the form has no
        // e-declaration, and its last word is printed as the outcome.
        UtworzEDeklaracje(*raporty.front(), &zestaw.dane, &slowa);
        if (slowa.isEmpty())
            return error(QStringLiteral("store"), QStringLiteral("%1 has no e-declaration").arg(raporty.front()->ReportName));
        db::Dataset& t = dmBazaDanych->tblEDek;
        // When the last word is "EXIST", the person data is left untouched.
        if (slowa.last() != QLatin1String("EXIST"))
            uzupelnijOsobe(t);
        // Prints the ID of the e-declaration table's current record after creation, with the
        // outcome word.
        QTextStream(stdout) << "EDEK\t" << t.text(QStringLiteral("ID")) << "\t" << slowa.last() << "\n";
        // The set is saved only after the record is stored. A failed write exits with 2 but leaves
        // the stored record in place.
        if (!opis.saveFile.isEmpty() && !zestaw.ZapiszDoPliku(opis.saveFile))
            return error(QStringLiteral("store"), QStringLiteral("cannot write \"%1\"").arg(opis.saveFile));
        return 0;
    } catch (const ZestawError& e) {
        return error(QStringLiteral("store"), e.message());
    } catch (const std::exception& e) {
        return error(QStringLiteral("store"), QString::fromUtf8(e.what()));
    }
}

// Prints one tab-separated line per stored record, always with these nine columns in this order.
// An empty table prints nothing and exits with 0.
int list(const QStringList&)
{
    try {
        const BazaProgramu baza;
        db::Dataset& t = dmBazaDanych->tblEDek;
        if (!t.active())
            t.open();
        QTextStream out(stdout);
        for (t.first(); !t.eof(); t.next()) {
            QStringList pola;
            for (const char* k : {"ID", "DEKL_GL", "IMIE_NAZW_PESEL_NIP", "DATA_WYS", "NR_REF", "KOD_BLEDU",
                                  "NR_REF_UPO", "UPO_JEST", "CZY_TESTOWY"})
                pola << t.text(QString::fromLatin1(k));
            out << pola.join(QLatin1Char('\t')) << "\n";
        }
        return 0;
    } catch (const std::exception& e) {
        return error(QStringLiteral("list"), QString::fromUtf8(e.what()));
    }
}

// The record of "--id N" made current; false when there is none.
bool wiersz(const QStringList& arguments, db::Dataset& t)
{
    bool ok = false;
    // A missing or non-numeric --id gives ok == false, because toInt of an empty string fails.
    const int id = optionValue(arguments, QStringLiteral("--id")).toInt(&ok);
    if (!ok)
        throw UsageError("--id needs a record number");
    if (!t.active())
        t.open();
    // locate both tests for the ID and makes the matching record current for the caller.
    return t.locate(QStringLiteral("ID"), id);
}

// Only CRLF pairs become a space. For example, "a\r\nb" becomes "a b", and a lone "\n" stays.
QString jednaLinia(QString tekst) { return tekst.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); }

// Requests the receipt of the current record, stores and prints it.
int pobierzUPO(const KanalBramki& bramka, db::Dataset& t)
{
    const QString numer = t.text(QStringLiteral("NR_REF")).trimmed();
    // A record without a reference number was never sent, so there is no receipt to ask for; this
    // is a refusal with exit 1.
    if (numer.isEmpty())
        return refused(QStringLiteral("Wybrana deklaracja nie została wysłana."));
    // The test flag comes from the record itself: CZY_TESTOWY equal to 1.
    const WynikUPO w = PobierzIOdczytajUPO(bramka, numer, t.asInt(QStringLiteral("CZY_TESTOWY")) == 1);
    // The result is stored first, so the KOD_BLEDU and UPO_JEST lines below show the record as
    // updated.
    ZapiszWynikUPO(t, w);
    QTextStream out(stdout);
    out << "KOD_BLEDU\t" << t.text(QStringLiteral("KOD_BLEDU")) << "\n";
    out << "UPO_JEST\t" << t.text(QStringLiteral("UPO_JEST")) << "\n";
    if (w.jestUPO) {
        const DaneUPO& u = w.upo;
        const std::pair<const char*, QString> pola[] = {
            {"nr_ref_upo", u.nr_ref_upo},     {"nazwa_pod", u.nazwa_pod},   {"skrot_dok", u.skrot_dok},
            {"skrot_zl_dok", u.skrot_zl_dok}, {"nazwa_stru", u.nazwa_stru}, {"data_wplywu", u.data_wplywu},
            {"stempel_czasu", u.stempel_czasu}, {"nip1", u.nip1},         {"nip2", u.nip2},
            {"kodUrzedu", u.kodUrzedu}};
        // With a receipt, ten NAME<TAB>VALUE lines follow. Without one, the gateway's status
        // explanation is printed line by line as TEKST.
        for (const auto& [nazwa, wartosc] : pola)
            out << nazwa << "\t" << jednaLinia(wartosc) << "\n";
    } else {
        for (const QString& linia : WyjasnijStatus(w.odpowiedz, false, KontaktyZOpcji()).tekst())
            out << "TEKST\t" << jednaLinia(linia) << "\n";
    }
    return 0;
}

} // namespace

int sendStored(const QStringList& arguments)
{
    // Options are checked before the try, so their UsageError reaches the edek dispatcher, which
    // prints it and exits with 2.
    const Gateway gateway(arguments);
    const bool test = arguments.contains(QStringLiteral("--test"));
    const bool tak = arguments.contains(QStringLiteral("--yes"));
    const QString kwota = optionValue(arguments, QStringLiteral("--amount"));
    const QString p12 = optionValue(arguments, QStringLiteral("--p12"));
    // Exactly one authorisation is allowed: giving both --amount and --p12, or neither, is a usage
    // error.
    if (kwota.isEmpty() == p12.isEmpty())
        throw UsageError("give --amount A or --p12 FILE --password-env VAR");
    const QString zmienna = optionValue(arguments, QStringLiteral("--password-env"));
    if (!p12.isEmpty() && zmienna.isEmpty())
        throw UsageError("--p12 needs --password-env VAR");
    const QString send = QStringLiteral("send");
    try {
        const BazaProgramu baza;
        db::Dataset& t = dmBazaDanych->tblEDek;
        if (!wiersz(arguments, t))
            return error(send, QStringLiteral("no stored e-declaration has that ID"));
        // The gates of the send command, as the e-filing window runs them.
        if (Glowna().opcje().opcje_CZY_PROGRAM_DO_TESTOW)
            return refused(QStringLiteral("PROGRAM przeznaczony do TESTÓW, bez wysyłki e-Deklaracji."));
        const QString nazwa = t.text(QStringLiteral("DEKL_GL"));
        const TDeklaracja rodzaj = TypDeklaracjiZNazwy(nazwa);
        if (!CzyEDeklarowalna(rodzaj))
            return refused(TekstBrakuEdeklaracji(rodzaj));
        // Any Odmowa gate refuses even with --yes. Every other gate refuses without --yes and
        // names the button that --yes stands for.
        for (const BramkaWysylki& b : BramkiWysylki(StanEDeklaracji::zRekordu(t), RokPodatkowy)) {
            if (b.rodzaj == BramkaWysylki::Rodzaj::Odmowa)
                return refused(b.tekst);
            if (!tak)
                return refused(b.tekst + QStringLiteral("\n(--yes answers \"") + b.przyciskDalej + QStringLiteral("\")"));
        }
        if (!tak && !CzyPouczenieZapamietane(t.text(QStringLiteral("PESEL_NIP")), rodzaj))
            return refused(TekstPouczenia(rodzaj) + QStringLiteral("\n(--yes accepts the instruction)"));

        const QString dokument = t.text(QStringLiteral("TRESC_PODPISANA"));
        const bool bezPodpisu = !kwota.isEmpty();
        QByteArray doWyslania;
        if (bezPodpisu) {
            // Authorisation by amount is refused for forms that can only be signed.
            if (CzyTylkoPodpis(nazwa))
                return refused(nazwa + QStringLiteral(" can only be signed with a qualified signature (--p12)"));
            if (const QString odmowa = OdmowaAutoryzacjiKwota(dokument); !odmowa.isEmpty())
                return refused(odmowa);
            bool ok = false;
            // A decimal comma is accepted: "1234,56" is read as 1234.56. A negative or unreadable
            // amount is a usage error.
            const double k = QString(kwota).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok || k < 0)
                throw UsageError("--amount needs an amount");
            const DaneStrony s = ZnajdzDaneStrony(dokument);
            const QString element =
                DaneAutoryzacyjne(s.identyfikator, s.czyPESEL, s.imie, s.nazwisko, s.dataUrodzenia, KwotaAutoryzacji(k));
            const QString podpisana = DokumentZDanymiAutoryzujacymi(dokument, nazwa, element);
            if (podpisana.isEmpty())
                return error(send, QStringLiteral("the stored document has no root to add the authorising data to"));
            doWyslania = podpisana.toUtf8();
            // The authorising data is written to DANE_AUT before the final send question below is
            // asked.
            t.edit();
            t.setValue(QStringLiteral("DANE_AUT"), element);
            t.post();
            OdswiezZachowujacWiersz(t);
        } else {
            // A signed send needs a tax office on the record; when it is blank, the declaration
            // must be created again.
            if (t.text(QStringLiteral("US")).isEmpty())
                return refused(QStringLiteral("Wybrana deklaracja musi zostać utworzona jeszcze raz z uwagi na niezgodność nazwy Urzędu Skarbowego z poprzednia wersją lub brak wybranego Urzędu Skarbowego."));
            const QByteArray zmiennaLokalna = zmienna.toLocal8Bit();
            // An unset variable is an error, and its name is given in the message. A set but empty
            // variable is passed on as the password.
            if (!qEnvironmentVariableIsSet(zmiennaLokalna.constData()))
                return error(send, QStringLiteral("the variable %1 is not set").arg(zmienna));
            const sign::SigningCertificate certyfikat =
                sign::SigningCertificate::fromPkcs12(p12, qEnvironmentVariable(zmiennaLokalna.constData()));
            // The signature time comes from the service clock, not from the record.
            doWyslania = sign::signEnveloped(dokument.toUtf8(), certyfikat, Services::clock().now());
        }
        const QString pytanie = PytanieOWysylke(test, bezPodpisu, NazwaUrzeduZDokumentu(dokument));
        if (!tak)
            return refused(pytanie + QStringLiteral("\n(--yes answers \"Wyślij\")"));

        const KanalBramki bramka = BramkaPodAdresem(gateway.url, gateway.client.get());
        // The third argument is true for a signed document and false for one with authorising
        // data.
        const WynikWysylki w = WyslijEDeklaracje(bramka, test, !bezPodpisu, doWyslania);
        if (!w.wyslano)
            return refused(w.komunikat);
        ZapiszWysylke(t, w.nrRef, test);
        TyknijStatyEDeklaracji(t, stzWysylkaEdeklaracji);
        QTextStream out(stdout);
        out << "NR_REF\t" << t.text(QStringLiteral("NR_REF")) << "\n";
        out << "DATA_WYS\t" << t.text(QStringLiteral("DATA_WYS")) << "\n";
        out << "CZY_TESTOWY\t" << t.text(QStringLiteral("CZY_TESTOWY")) << "\n";
        out << "STATUS\t" << w.status << "\t" << w.statusOpis << "\n";
        // The flush puts the send lines on stdout before the receipt lines that pobierzUPO writes
        // through its own stream.
        out.flush();
        // The receipt is asked for at once, as after a send in the window.
        return pobierzUPO(bramka, t);
    } catch (const BladBramki& e) {
        return error(send, e.komunikat());
    } catch (const sign::SignError& e) {
        return error(send, e.message());
    } catch (const UsageError&) {
        // A usage error, such as a bad --amount, goes back to the dispatcher instead of becoming
        // exit 2 here.
        throw;
    } catch (const std::exception& e) {
        return error(send, QString::fromUtf8(e.what()));
    }
}

int upoStored(const QStringList& arguments)
{
    // The gateway is read before the database is opened, so a missing --gateway is reported first.
    const Gateway gateway(arguments);
    try {
        const BazaProgramu baza;
        db::Dataset& t = dmBazaDanych->tblEDek;
        if (!wiersz(arguments, t))
            return error(QStringLiteral("upo"), QStringLiteral("no stored e-declaration has that ID"));
        // Prints only the receipt, with no send, for the record chosen by --id.
        return pobierzUPO(BramkaPodAdresem(gateway.url, gateway.client.get()), t);
    } catch (const BladBramki& e) {
        return error(QStringLiteral("upo"), e.komunikat());
    } catch (const UsageError&) {
        throw;
    } catch (const std::exception& e) {
        return error(QStringLiteral("upo"), QString::fromUtf8(e.what()));
    }
}

namespace {

// Only store and list are registered here. The --id forms of send and upo are reached through the
// send and upo subcommands.
const EdekSubcommand storeCommand(
    "store",
    "store --form KIND [--spouse] [--attach KIND[:P|M[:N]]]... [--input VALUES.tsv] [--set SET.xml] [--save SET.xml]",
    store);
const EdekSubcommand listCommand("list", "list", list);

} // namespace

} // namespace davevo::tool
