#pragma once

// The tests of the registers and the dictionary lists: a database module on a
// fresh program folder, the messages it shows, a folder for the files a test
// writes, and optionally a main window installed for the test's length.

#include "data/okno_glowne.h"
#include "tests/data/slowniki_fixture.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace davevo::test {

class RejestrTest : public ::testing::Test {
protected:
    void SetUp() override { komunikaty.shown.clear(); }

    // The first column of every row the query gives, as text.
    QStringList kolumna(const QString& sql)
    {
        QStringList w;
        QSqlQuery q = baza.modul->conPolaczenie.exec(sql);
        while (q.next())
            w << q.value(0).toString();
        return w;
    }
    // The last message shown; empty when none was.
    QString ostatni() const { return komunikaty.shown.empty() ? QString() : komunikaty.shown.back().text; }
    QString plik(const char* nazwa) const { return QDir(katalog.path()).filePath(QLatin1String(nazwa)); }

    ModulBazy baza;
    ScriptedMessages& komunikaty = baza.services.messages;
    QTemporaryDir katalog;
};

// The same with `glowna` as the program's main window.
template <class Glowna = OknoGlowneProste>
class RejestrZOknemTest : public RejestrTest {
protected:
    void SetUp() override
    {
        RejestrTest::SetUp();
        InstalujGlowna(&glowna);
    }
    void TearDown() override { InstalujGlowna(nullptr); }

    Glowna glowna;
};

} // namespace davevo::test
