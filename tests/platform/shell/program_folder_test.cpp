/*
 * Tests how the program folder is chosen: an option beats the environment, and an empty result
 * stands for the default. Also tested: a temporary test folder replaces the folder for its
 * lifetime only. The Services seam is checked with FakeServices: only web links are passed to the
 * browser, scripted message answers are played back in order, and random byte requests return the
 * asked length.
 */
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

using namespace davevo;

// Both option forms are accepted: the value as the next argument and the value after "=".
TEST(ProgramFolder, OptionBeatsEnvironmentWhichBeatsDefault)
{
    const QStringList noOption{QStringLiteral("davevo")};
    EXPECT_EQ(ProgramFolder::fromArguments(noOption, QString()), QString());
    EXPECT_EQ(ProgramFolder::fromArguments(noOption, QStringLiteral("/env")), QStringLiteral("/env"));
    EXPECT_EQ(ProgramFolder::fromArguments({QStringLiteral("davevo"), QStringLiteral("--program-dir"), QStringLiteral("/opt")},
                                           QStringLiteral("/env")),
              QStringLiteral("/opt"));
    EXPECT_EQ(ProgramFolder::fromArguments({QStringLiteral("davevo"), QStringLiteral("--program-dir=/eq")}, QStringLiteral("/env")),
              QStringLiteral("/eq"));
}

TEST(ProgramFolder, TemporaryFolderIsUsedAndRestored)
{
    const QString before = ProgramFolder::path();
    {
        test::TempProgramFolder folder;
        EXPECT_EQ(ProgramFolder::path(), folder.path());
        EXPECT_EQ(ProgramFolder::file(QStringLiteral("opcje.ini")), folder.path() + QStringLiteral("/opcje.ini"));
    }
    EXPECT_EQ(ProgramFolder::path(), before);
}

// Only http and https reach the fake; refused file and script links are never recorded, so exactly
// two are opened.
TEST(Services, OnlyWebLinksReachTheBrowser)
{
    test::FakeServices fakes;
    EXPECT_TRUE(Services::urls().openUrl(QUrl(QStringLiteral("https://example.org/a"))));
    EXPECT_TRUE(Services::urls().openUrl(QUrl(QStringLiteral("http://example.org/"))));
    EXPECT_FALSE(Services::urls().openUrl(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(Services::urls().openUrl(QUrl(QStringLiteral("javascript:alert(1)"))));
    ASSERT_EQ(fakes.urls.opened.size(), 2u);
}

// The single scripted answer is used first; once the script is exhausted the fake answers 2, and
// both requests are recorded as shown.
TEST(Services, ScriptedAnswersComeInOrderThenCancel)
{
    test::FakeServices fakes;
    fakes.messages.answers.push_back({1, {}});
    MessageRequest question;
    question.captions[0] = QStringLiteral("Tak");
    question.captions[1] = QStringLiteral("Nie");
    EXPECT_EQ(Services::messages().present(question).button, 1);
    EXPECT_EQ(Services::messages().present(question).button, 2);
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
}

// No FakeServices is set up in this test.
TEST(Services, CryptoBytesHaveTheAskedLength)
{
    auto bytes = Services::random().cryptoBytes(32);
    EXPECT_EQ(bytes.size(), 32);
}
