/*
 * Tests the message functions against the fake presenter. Each call takes the next answer queued
 * in fakes.messages.answers (a button and any typed text), and each request shown is recorded in
 * fakes.messages.shown for inspection.
 */
#include "data/komunikat.h"
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

using namespace davevo;

TEST(Komunikat, YesNoIsTrueOnlyForTheFirstButton)
{
    test::FakeServices fakes;
    // Button 0, an answer with no button, counts as no, just like the second button.
    struct Case { int button; bool expected; } cases[] = {{1, true}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        fakes.messages.answers.push_back({c.button, {}});
        EXPECT_EQ(PytanieTakNie(QStringLiteral("Na pewno?")), c.expected) << c.button;
    }
    // Only the last request is inspected; all three calls build the same request.
    const MessageRequest& shown = fakes.messages.shown.back();
    EXPECT_EQ(shown.captions[0], QStringLiteral("Tak"));
    EXPECT_EQ(shown.captions[1], QStringLiteral("Nie"));
    EXPECT_EQ(shown.kind, 2);
}

TEST(Komunikat, PhraseMustBeTypedExactly)
{
    test::FakeServices fakes;
    // A phrase that is empty or in the wrong letter case, confirmed with button 1, answers 4.
    // Button 0 answers 2, the same as Cancel.
    struct Case { int button; const char* typed; int expected; } cases[] = {
        {1, "USUŃ", 1}, {1, "usuń", 4}, {1, "", 4}, {2, "USUŃ", 2}, {0, "USUŃ", 2}};
    for (const auto& c : cases) {
        fakes.messages.answers.push_back({c.button, QString::fromUtf8(c.typed)});
        EXPECT_EQ(PytanieFraza(QStringLiteral("Aby usunąć wpisz: USUŃ"), QStringLiteral("USUŃ")), c.expected)
            << c.button << " " << c.typed;
    }
}

TEST(Komunikat, WarningUsesPictureFourAndOneButton)
{
    test::FakeServices fakes;
    KomunikatOstrzezenie(QStringLiteral("Uwaga"));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].kind, 4);
    EXPECT_EQ(fakes.messages.shown[0].captions[0], QStringLiteral("OK"));
    // An empty second caption is how a single-button request is expressed.
    EXPECT_TRUE(fakes.messages.shown[0].captions[1].isEmpty());
}
