// The first start builds "Dane.db" whole: a start stopped at any step leaves
// nothing that passes for a database, and the next start builds it again with
// every dictionary; a file that is not a database is named and left alone.

#include "data/baza_danych.h"
#include "tests/data/slowniki_fixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace davevo;
using namespace davevo::test;

namespace {

constexpr int kodZatrzymania = 9;

// The small dictionaries, each with at least one record, so a dictionary left
// empty shows.
class Slowniki {
public:
    Slowniki()
    {
        zapiszMaleSlowniki(folder.path());
        const auto& o = OpisySlownikow();
        zapiszSlownik(folder.path(), 7, dokument(o[7], "<KodSFP><Kod>1</Kod><Nazwa>SFP</Nazwa></KodSFP>"));
        zapiszSlownik(folder.path(), 8, dokument(o[8], "<KodRR><Kod>2</Kod><Nazwa>RR</Nazwa></KodRR>"));
        zapiszSlownik(folder.path(), 9, dokument(o[9], "<KodOR><Kod>3</Kod><Nazwa>OR</Nazwa></KodOR>"));
    }
    QTemporaryDir folder;
};

std::unique_ptr<TdmBazaDanych> modul(const QString& plik, const Slowniki& slowniki)
{
    auto m = std::make_unique<TdmBazaDanych>(plik);
    m->folderSlownikow = slowniki.folder.path();
    m->fabrykaPostepu = nullptr;
    return m;
}

// Rows of every dictionary table of a file, by table.
QMap<QString, int> wierszeSlownikow(const QString& plik)
{
    db::SqlConnection c;
    c.open(plik, db::SqlConnection::Mode::ReadOnly);
    QMap<QString, int> wiersze;
    for (const OpisSlownika& opis : OpisySlownikow()) {
        QSqlQuery q = c.exec(QStringLiteral("SELECT count(*) FROM ") + opis.tabela);
        q.next();
        wiersze[opis.tabela] = q.value(0).toInt();
    }
    return wiersze;
}

QByteArray bajty(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void zapisz(const QString& plik, const QByteArray& dane)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dane);
}

// Shows the progress of the build and ends the process, as a kill would, while
// the rows of one dictionary are being written.
class StopWTrakcie final : public PostepWczytywania {
public:
    explicit StopWTrakcie(QString etykieta) : etykieta_(std::move(etykieta)) {}
    void UstawOpisOkna(const QString&) override {}
    int KrokTabela(const QString& opis, int) override
    {
        biezaca_ = opis;
        return 0;
    }
    int KrokWiersza(const QString& opis, int) override
    {
        if (biezaca_ == etykieta_ && opis == QStringLiteral("Pozostało wierszy: 0"))
            std::_Exit(kodZatrzymania);
        return 0;
    }
    void ResetTabele(int) override {}
    void ResetWiersze(int) override {}
    void Pokaz() override {}

private:
    QString etykieta_;
    QString biezaca_;
};

// Where a start is stopped: after a finished step, or within a dictionary.
struct Zatrzymanie {
    QString poKroku;
    QString wTrakcie;
};

// Runs a start on the folder that ends the process where asked (the child
// process of the death test; nothing of the start's own clean-up runs).
void startZatrzymany(const QString& plik, const Slowniki& slowniki, const Zatrzymanie& z)
{
    auto m = modul(plik, slowniki);
    if (!z.poKroku.isEmpty())
        m->poKrokuTworzenia = [&z](const QString& krok) {
            if (krok == z.poKroku)
                std::_Exit(kodZatrzymania);
        };
    else
        m->fabrykaPostepu = [&z] { return std::make_unique<StopWTrakcie>(z.wTrakcie); };
    m->DataModuleCreate();
}

TEST(TworzenieBazyTest, a_start_stopped_while_building_leaves_no_database_and_the_next_start_builds_it_whole)
{
    FakeServices services;
    Slowniki slowniki;
    QMap<QString, int> pelne;
    {
        TempProgramFolder folder;
        modul(folder.file("Dane.db"), slowniki)->DataModuleCreate();
        pelne = wierszeSlownikow(folder.file("Dane.db"));
    }
    for (auto it = pelne.begin(); it != pelne.end(); ++it)
        ASSERT_GT(it.value(), 0) << it.key().toStdString();

    std::vector<Zatrzymanie> zatrzymania = {{"tabele", ""}};
    for (int indeks : KolejnoscPelnegoWczytania())
        zatrzymania.push_back({OpisySlownikow().at(indeks).tabela, ""});
    zatrzymania.push_back({"", OpisySlownikow().at(5).etykieta}); // within the postal codes

    for (const bool pustyPlik : {false, true}) {
        for (const Zatrzymanie& z : zatrzymania) {
            SCOPED_TRACE((pustyPlik ? "an empty Dane.db, stopped " : "no Dane.db, stopped ")
                         + (z.poKroku.isEmpty() ? "within " + z.wTrakcie : "after " + z.poKroku).toStdString());
            TempProgramFolder folder;
            const QString plik = folder.file("Dane.db");
            if (pustyPlik)
                zapisz(plik, {});

            EXPECT_EXIT(startZatrzymany(plik, slowniki, z), ::testing::ExitedWithCode(kodZatrzymania), "");
            EXPECT_EQ(QFileInfo::exists(plik), pustyPlik) << "nothing was put in place";
            EXPECT_EQ(QFileInfo(plik).size(), 0);
            EXPECT_TRUE(QFileInfo::exists(PlikTworzonejBazy(plik))) << "the half-built file, as a stop leaves it";
            EXPECT_TRUE(QFileInfo::exists(plik + ".lock")) << "and the lock of the stopped start";

            auto m = modul(plik, slowniki);
            m->DataModuleCreate();
            EXPECT_TRUE(m->utworzonoPlik());
            EXPECT_EQ(wierszeSlownikow(plik), pelne);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Dane.db"})
                << "the leftover is gone";
        }
    }
}

TEST(TworzenieBazyTest, an_empty_file_is_built_whole_and_a_file_with_data_is_never_refilled)
{
    FakeServices services;
    Slowniki slowniki;
    TempProgramFolder folder;
    const QString plik = folder.file("Dane.db");
    zapisz(plik, {});
    // A journal beside the empty file belongs to no database.
    zapisz(plik + "-journal", QByteArray(512, 'j'));
    {
        auto m = modul(plik, slowniki);
        m->DataModuleCreate();
        EXPECT_TRUE(m->utworzonoPlik());
        EXPECT_EQ(wierszeSlownikow(plik).value("SLOW_KODYPOCZT"), 2);
        m->conPolaczenie.exec("DELETE FROM SLOW_KODYPOCZT");
        m->ZapiszKonfiguracje("moje", "dane");
    }
    EXPECT_FALSE(QFileInfo::exists(plik + "-journal"));

    auto m = modul(plik, slowniki);
    m->DataModuleCreate();
    EXPECT_FALSE(m->utworzonoPlik());
    EXPECT_EQ(wierszeSlownikow(plik).value("SLOW_KODYPOCZT"), 0) << "the user's file is upgraded, not refilled";
    EXPECT_EQ(m->OdczytajKonfiguracje("moje"), "dane");
}

TEST(TworzenieBazyTest, a_file_that_is_not_a_database_is_named_and_left_byte_for_byte)
{
    FakeServices services;
    Slowniki slowniki;
    QRandomGenerator losowe(59);
    QByteArray przypadkowe(8192, '\0');
    for (char& b : przypadkowe)
        b = char(losowe.bounded(256));
    QByteArray zNaglowkiem = przypadkowe;
    zNaglowkiem.replace(0, 16, QByteArray("SQLite format 3", 16));
    struct Przypadek {
        const char* co;
        QByteArray dane;
    } przypadki[] = {
        {"random bytes", przypadkowe},
        {"random bytes behind the header of a database", zNaglowkiem},
        {"a text", QByteArray("Dane podatnika: Jan Kowalski\n")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        TempProgramFolder folder;
        const QString plik = folder.file("Dane.db");
        zapisz(plik, p.dane);
        auto m = modul(plik, slowniki);
        try {
            m->DataModuleCreate();
            ADD_FAILURE() << "opened";
        } catch (const db::DbError& blad) {
            EXPECT_EQ(blad.message(), KomunikatUszkodzonejBazy(plik));
            EXPECT_TRUE(blad.message().contains(QDir::toNativeSeparators(plik)));
        }
        EXPECT_EQ(bajty(plik), p.dane);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Dane.db"}) << "nothing made beside it";
        EXPECT_FALSE(m->conPolaczenie.isOpen());
    }
}

} // namespace
