/*
 * Tests the query that asks the maker's server for the newest version and for run options. It
 * covers the option-list parser, the word-by-word version comparison, the program's built-in
 * version, how a reply's fields land in RunState, and the whole path through VersionQuery. Most
 * cases use the Query fixture, which wires a FakeHttpClient, a fixed server address and a RunState
 * into one VersionQuery and records update downloads instead of running them. Replies are queued
 * on the fake before SprawdzWersjeIOpcje runs. The assertions then read the recorded requests, the
 * state, the shown messages and the downloads.
 */
#include "shell/version_query.h"

#include "platform/net/fake_http_client.h"
#include "tests/support/fake_services.h"
#include "tests/support/loopback_http_server.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Server options that return one fixed address; an empty string gives an empty QUrl, which the
// tests use as "no server configured".
class FixedServer final : public ServerOptions {
public:
    explicit FixedServer(QString url) : url_(std::move(url)) {}
    QUrl serwerKomunikacji() const override { return QUrl(url_); }

private:
    QString url_;
};

// A query against the fake, with the program at version 2025.2.0.0.
struct Query {
    test::FakeServices services;
    FakeHttpClient http;
    FixedServer server{QStringLiteral("https://kom.example/")};
    RunState state;
    // The query is built from http, server and state, so those three are declared above it and are
    // already constructed when it is.
    VersionQuery query{http, server, state};
    // One entry per update download, holding its four arguments in call order: address, size,
    // version and checksum, as the accepted-offer test shows.
    std::vector<QStringList> downloads;

    Query() {
        query.wersjaProgramu = QStringLiteral("2025.2.0.0");
        query.rokPodatkowy = 2025;
        // Replaces the real download with a recorder that reports success, so accepting an offer
        // never touches the network.
        query.pobierzAktualizacje = [this](const QString& a, const QString& s, const QString& w, const QString& h) {
            downloads.push_back({a, s, w, h});
            return true;
        };
    }
    // Queues one reply on the fake client; status defaults to 200, and other codes let a test
    // check failed replies.
    void reply(const QByteArray& body, int status = 200) {
        http.replies.push_back(FakeHttpClient::okReply(body, status));
    }
};

} // namespace

// Items split at every '|' and each item at its first '#' only, so "c#d#e" gives c and "d#e".
// Spaces are kept and empty items vanish. The return is false when some item lacked the '#', yet
// that item still appears with a blank value. A repeated name in any letter case overwrites the
// earlier value without moving it.
TEST(ParsujListeOpcji, SplitsItemsLiterallyAndMarksEmptyValuesWithABlank) {
    struct Case {
        const char* text;
        QList<QPair<QString, QString>> expected;
        bool complete = true;   // every item held the value separator
    };
    const Case cases[] = {
        {"printLink#|pdfLink#x", {{"printLink", " "}, {"pdfLink", "x"}}},
        {"", {}},
        {"||", {}},
        {"samaNazwa", {{"samaNazwa", " "}}, false},
        {"a#1|samaNazwa|b#2", {{"a", "1"}, {"samaNazwa", " "}, {"b", "2"}}, false},
        {" a # b |c#d#e", {{" a ", " b "}, {"c", "d#e"}}},
        // A later pair replaces the earlier one in its place (names in any letter case).
        {"a#1|b#2|A#3", {{"a", "3"}, {"b", "2"}}},
    };
    for (const Case& c : cases) {
        ListaOpcji lista;
        // Seeds an old pair; since no expected list contains it, parsing must replace the whole
        // list rather than append to it.
        lista.ustaw(QStringLiteral("stare"), QStringLiteral("x"));
        EXPECT_EQ(ParsujListeOpcji(QString::fromUtf8(c.text), lista, QLatin1Char('|'), QLatin1Char('#')), c.complete)
            << c.text;
        EXPECT_EQ(lista.pary(), c.expected) << c.text;
    }
}

// Words are compared left to right and the first one that differs decides, so "2025.3" beats
// "2025.2.0.0", and "2026..0" wins at its first word before the empty one matters. Surrounding
// spaces are ignored. Blank input, a word "x", a twenty-digit number and a fifth word after four
// equal ones all count as not newer.
TEST(CzyNowszaWersja, TheFirstDifferingWordDecides) {
    struct Case {
        const char* version;
        bool newer;
    };
    const Case cases[] = {
        {"2025.2.0.1", true},   {"2025.3", true},        {"2026..0", true},       {" 2025.2.1.0 ", true},
        {"2025.2.0.0", false},  {"2025.1.5.0", false},   {"2024.9.9.9", false},   {"", false},
        {"   ", false},         {"2025.x.9.9", false},   {"2025.2.0.0.7", false}, {"99999999999999999999", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CzyNowszaWersja(QString::fromLatin1(c.version), QStringLiteral("2025.2.0.0")), c.newer) << c.version;
}

TEST(WersjaPliku, TheProgramsOwnVersionIsTheBuiltInProjectVersion) {
    QFile cmake(test::sourceDir() + QStringLiteral("/CMakeLists.txt"));
    ASSERT_TRUE(cmake.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch project =
        QRegularExpression(QStringLiteral("project\\(davevo VERSION (\\d+\\.\\d+\\.\\d+)\\b")).match(QString::fromUtf8(cmake.readAll()));
    ASSERT_TRUE(project.hasMatch());
    const QString own = WersjaPliku(QString(), QStringLiteral("%d.%d.%d.%d"));
    EXPECT_EQ(own, project.captured(1) + QStringLiteral(".0"));
    // The format decides how many parts appear: "v%d.%d" takes only the first two.
    EXPECT_EQ(WersjaPliku(QString(), QStringLiteral("v%d.%d")), QStringLiteral("v") + own.section(QLatin1Char('.'), 0, 1));
    // Only "%d" is filled in, at most four times.
    EXPECT_EQ(WersjaPliku(QString(), QStringLiteral("%s|%d|%d|%d|%d|%d")), QStringLiteral("%s|") + own.split(QLatin1Char('.')).join(QLatin1Char('|')) + QStringLiteral("|%d"));
    // A file without version data of this kind gives an empty string.
    EXPECT_TRUE(WersjaPliku(QStringLiteral("/usr/bin/env"), QStringLiteral("%d.%d.%d.%d")).isEmpty());
    // With one argument the comparison is against the program's own version: a far larger first
    // word is newer, the same version is not.
    EXPECT_TRUE(CzyNowszaWersja(QStringLiteral("99999.0.0.0")));
    EXPECT_FALSE(CzyNowszaWersja(own));
}

TEST(ZastosujOdpowiedzSerwera, SetsTheRunStateFieldsTheReplyNames) {
    RunState state;
    // Fields are separated by '^' or by line breaks of either kind, and each splits at its first
    // '=', so "edeclarationLink#e=1" keeps "e=1" whole. List values go through the option parser
    // and are trimmed, and a blank value ends as an empty string. The Chromium path is stored
    // untrimmed. In the loyalty list "1" sets a flag and "tak" does not.
    const OfertaAktualizacji oferta = ZastosujOdpowiedzSerwera(
        QStringLiteral("CZYPFR=1^czySendDeclaration=2^czyPfr=7^czyReklamaRovex=1\r\n"
                       "opcjeBlokady=printLink#|pdfLink# https://x.example/pdf |edeclarationLink#e=1\n"
                       "opcjeLojalki=newYearButton#1|showReadButton#tak|thanksAfterSytuation# https://t.example/a |"
                       "thanksAtTheEnd#https://t.example/b|closeWithEmail#1\n"
                       "dllChromium= https://d.example/dll.zip \n"
                       "nr_wersji=2025.3.0.0^adres_url=https://u.example/duriv.cab^wielkosc=120"),
        state);
    EXPECT_EQ(state.global_pfrTryb, 1);
    EXPECT_EQ(state.global_sendDeclarationTryb, 2);
    EXPECT_EQ(state.global_reklamaRovexTryb, 1);
    EXPECT_EQ(state.global_opcjeBlokady_wydrukLink, QString());
    EXPECT_EQ(state.global_opcjeBlokady_pdfLink, QStringLiteral("https://x.example/pdf"));
    EXPECT_EQ(state.global_opcjeBlokady_edeklaracjeLink, QStringLiteral("e=1"));
    EXPECT_TRUE(state.global_opcjeLojalki_przyciskNowyRok);
    EXPECT_FALSE(state.global_opcjeLojalki_przyciskNowyRokKolor);
    EXPECT_EQ(state.global_opcjeLojalki_podziekowanieInstantLink, QStringLiteral("https://t.example/a"));
    EXPECT_EQ(state.global_opcjeLojalki_podziekowanieKoniecLink, QStringLiteral("https://t.example/b"));
    EXPECT_TRUE(state.global_opcjeLojalki_zamknijEmailem);
    EXPECT_EQ(state.global_sciezka_dll_chromium, QStringLiteral(" https://d.example/dll.zip "));
    EXPECT_EQ(oferta.nr_wersji, QStringLiteral("2025.3.0.0"));
    EXPECT_EQ(oferta.adres_url, QStringLiteral("https://u.example/duriv.cab"));
    EXPECT_EQ(oferta.wielkosc, QStringLiteral("120"));

    // A later reply changes only what it names; a list present sets all its fields.
    ZastosujOdpowiedzSerwera(QStringLiteral("czyPfr=^czySendDeclaration=nie^opcjeLojalki=closeWithEmail#0^dllChromium="),
                             state);
    EXPECT_EQ(state.global_pfrTryb, 1);
    EXPECT_EQ(state.global_sendDeclarationTryb, 2);
    EXPECT_EQ(state.global_opcjeBlokady_pdfLink, QStringLiteral("https://x.example/pdf"));
    EXPECT_FALSE(state.global_opcjeLojalki_przyciskNowyRok);
    EXPECT_FALSE(state.global_opcjeLojalki_zamknijEmailem);
    EXPECT_TRUE(state.global_opcjeLojalki_podziekowanieKoniecLink.isEmpty());
    EXPECT_EQ(state.global_sciezka_dll_chromium, QStringLiteral(" https://d.example/dll.zip "));
}

TEST(VersionQuery, AsksTheConfiguredServerWithTheProgramVersionAndYear) {
    Query q;
    q.reply("czyPfr=1\r\nnr_wersji=1.0.0.0\r\nadres_url=\r\n");
    // The first flag asks for a notice when nothing newer exists, and the second forces the offer,
    // as the later tests show. Here both are off, so the older version in the reply is passed over
    // quietly while its options are still applied.
    q.query.SprawdzWersjeIOpcje(false, false);
    ASSERT_EQ(q.http.requests.size(), 1u);
    EXPECT_EQ(q.http.requests[0].method, HttpRequest::Method::Get);
    EXPECT_EQ(q.http.requests[0].url.toEncoded(),
              "https://kom.example/duriv/?wer=2025.2.0.0&rodz=duriv2025&rok_podatkowy=2025&wymus=0");
    EXPECT_EQ(q.state.global_pfrTryb, 1);
    EXPECT_TRUE(q.services.messages.shown.empty());
    EXPECT_TRUE(q.downloads.empty());
}

TEST(VersionQuery, AFailedQueryIsSilentAndChangesNothing) {
    // Status 0 queues no reply at all; 404 and 500 return error replies. In each case exactly one
    // request is made, no option is applied and the run still counts as up to date.
    for (int status : {0, 404, 500}) {
        Query q;
        if (status)
            q.reply("czyPfr=1", status);
        q.query.SprawdzWersjeIOpcje(true, true);
        EXPECT_EQ(q.http.requests.size(), 1u);
        EXPECT_EQ(q.state.global_pfrTryb, 0) << status;
        EXPECT_TRUE(q.state.global_czyPosiadamAktualnaWersje);
        EXPECT_TRUE(q.services.messages.shown.empty()) << status;
    }

    // Asked without the silent flag, the user hears of it.
    Query loud;
    QString reply = QStringLiteral("stare");
    // Called directly with an empty first argument and both flags false, a failed query returns
    // false, empties the reply string it was handed and shows one connection message.
    EXPECT_FALSE(loud.query.ZapytajSerwerWersji({}, reply, false, false));
    EXPECT_TRUE(reply.isEmpty());
    ASSERT_EQ(loud.services.messages.shown.size(), 1u);
    EXPECT_TRUE(loud.services.messages.shown[0].text.startsWith(
        QStringLiteral("Nie można nawiązać połączenia z Centrum Serwisowym ON-LINE.\r\n")));

    // No server configured: no request at all.
    Query none;
    FixedServer empty{QString()};
    VersionQuery query(none.http, empty, none.state);
    none.query.SprawdzWersjeIOpcje(false, false);
    // The fixture's query sends one request. The second query shares the same fake but has an
    // empty address and adds none, so the count stays at one.
    query.SprawdzWersjeIOpcje(false, false);
    EXPECT_EQ(none.http.requests.size(), 1u);
}

TEST(VersionQuery, ANewerVersionIsOfferedAndDecliningMarksTheRunOutOfDate) {
    const QByteArray newer = "nr_wersji=2025.3.0.0^adres_url=https://u.example/duriv.cab^wielkosc=120^sha256= ab12 ";

    // With no answer queued the offer is declined, and the run is marked out of date.
    Query declined;
    declined.reply(newer);
    declined.query.SprawdzWersjeIOpcje(false, false);
    ASSERT_EQ(declined.services.messages.shown.size(), 1u);
    EXPECT_EQ(declined.services.messages.shown[0].text,
              QStringLiteral("Pojawiła się nowa wersja programu  (2025.3.0.0).\r\n\r\n"
                             "Pamiętaj, że jedynie aktualny program \r\nzapewnia pracę zgodną z bieżącymi przepisami."
                             "\r\n\r\nCzy chcesz teraz pobrać aktualizację?"));
    EXPECT_FALSE(declined.state.global_czyPosiadamAktualnaWersje);
    EXPECT_TRUE(declined.downloads.empty());

    Query accepted;
    accepted.reply(newer);
    // Queues answer 1 for the next message box, which the query takes as consent. The download
    // then gets the checksum trimmed of its spaces, and the run counts as up to date.
    accepted.services.messages.answers.push_back({1, {}});
    accepted.query.SprawdzWersjeIOpcje(false, false);
    ASSERT_EQ(accepted.downloads.size(), 1u);
    EXPECT_EQ(accepted.downloads[0],
              QStringList({QStringLiteral("https://u.example/duriv.cab"), QStringLiteral("120"), QStringLiteral("2025.3.0.0"),
                           QStringLiteral("ab12")}));
    EXPECT_TRUE(accepted.state.global_czyPosiadamAktualnaWersje);

    // Forcing offers the update whatever the versions, even without an address.
    Query forced;
    // The reply's version is older than the program's and carries no address. Forcing still shows
    // the offer with that version in it, and the request ends with wymus=1.
    forced.reply("nr_wersji=2025.1.0.0");
    forced.query.SprawdzWersjeIOpcje(false, true);
    EXPECT_TRUE(forced.http.requests[0].url.toEncoded().endsWith("&wymus=1"));
    ASSERT_EQ(forced.services.messages.shown.size(), 1u);
    EXPECT_TRUE(forced.services.messages.shown[0].text.contains(QStringLiteral("(2025.1.0.0)")));
}

TEST(VersionQuery, WithTheMessageFlagTheUserHearsThatNoNewerVersionExists) {
    // An offer whose address is only a space, and a version equal to the program's, both count as
    // nothing newer. With the message flag on, one notice says so, with an empty second caption.
    for (const QByteArray& body : {QByteArray("nr_wersji=2025.3.0.0^adres_url= "), QByteArray("nr_wersji=2025.2.0.0^adres_url=x")}) {
        Query q;
        q.reply(body);
        q.query.SprawdzWersjeIOpcje(true, false);
        ASSERT_EQ(q.services.messages.shown.size(), 1u) << body.toStdString();
        EXPECT_EQ(q.services.messages.shown[0].text, QStringLiteral("Nie wykryto nowszej wersji programu."));
        EXPECT_EQ(q.services.messages.shown[0].captions[1], QString());
    }
}

TEST(VersionQuery, AnUnreachableServerAtStartIsSilentAndTheWaitIsBounded) {
    // A listener is opened and closed at once to get a loopback port that nothing listens on. The
    // real curl client then fails to connect, and the start-up query stays silent and changes no
    // state.
    quint16 closedPort;
    {
        test::LoopbackListener listener;
        closedPort = listener.port();
    }
    test::FakeServices services;
    CurlHttpClient http;
    FixedServer server{QStringLiteral("http://127.0.0.1:%1").arg(closedPort)};
    RunState state;
    VersionQuery query(http, server, state);
    query.SprawdzWersjeIOpcje(false, false);
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(state.global_pfrTryb, 0);
    EXPECT_TRUE(state.global_czyPosiadamAktualnaWersje);

    // A server that accepts and never answers holds the start up only briefly.
    Query q;
    // With no reply queued, the fixture's request is read only for its limits: a positive timeout
    // of at most ten seconds and a positive cap on the reply's size.
    q.query.SprawdzWersjeIOpcje(false, false);
    ASSERT_EQ(q.http.requests.size(), 1u);
    EXPECT_GT(q.http.requests[0].timeoutMs, 0);
    EXPECT_LE(q.http.requests[0].timeoutMs, 10000);
    EXPECT_GT(q.http.requests[0].maxReplyBytes, 0);
}
