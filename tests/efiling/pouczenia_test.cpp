// Instruction acceptance: the instruction of each form, the dialog, and the
// acceptance kept per taxpayer and form only when the box is ticked.

#include "data/zaszyfrowane_ini.h"
#include "efiling/frm_akceptuje_pouczenie.h"
#include "efiling/pouczenia.h"
#include "tests/support/fake_services.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

TEST(Pouczenia, texts_by_form_kind)
{
    EXPECT_TRUE(TekstPouczenia(dPIT37).startsWith("Jeśli nie wpłacisz podatku do zapłaty"));
    EXPECT_TRUE(TekstPouczenia(dPIT37).endsWith("(art. 3a § 1 pkt 1).\r\n \r\nZa podanie nieprawdy lub zatajenie prawdy i przez "
                                                "to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w "
                                                "Kodeksie karnym skarbowym."));
    EXPECT_EQ(TekstPouczenia(dPIT11), TekstPouczenia(dPIT16A));
    EXPECT_EQ(TekstPouczenia(dPIT11), TekstPouczenia(dPIT19A));
    EXPECT_EQ(TekstPouczenia(dPITDZ), "Za naruszenie obowiązków podatkowych grozi odpowiedzialność przewidziana w Kodeksie "
                                      "karnym skarbowym.") << "no closing sentence";
    EXPECT_TRUE(TekstPouczenia(dDSF1).endsWith("w Kodeksie karnym skarbowym.") && TekstPouczenia(dDSF1).contains("\r\n \r\n"));
    int z = 0;
    for (int k = 0; k < LiczbaDeklaracji; ++k)
        z += CzyWymagaPouczenia(TDeklaracja(k));
    EXPECT_EQ(z, 21);
    for (TDeklaracja k : {dPITCSR, dPITCSRS, dPITRB, dPITRBS, dPITO})
        EXPECT_FALSE(CzyWymagaPouczenia(k));
}

TEST(Pouczenia, the_dialog_is_prepared_for_the_form)
{
    FakeServices services;
    TfrmAkceptujePouczenDeklaracji okno;
    okno.UstawRodzajDeklaracjiRocznej(dPIT38);
    EXPECT_EQ(okno.cbZapamietaj->text(), "zapamiętaj dla PIT-38");
    EXPECT_EQ(okno.windowTitle(), " PIT-38");
    EXPECT_TRUE(okno.lblPouczenie->text().startsWith("W przypadku niewpłacenia w obowiązujących terminach podatku z poz. 51"));
    EXPECT_EQ(okno.FDeklaracjaRoczna, dPIT38);
}

class Akceptacja : public ::testing::Test {
protected:
    // The dialog answers with the box ticked or not; "Nie" when refuse.
    void answer(bool remember, bool refuse = false)
    {
        services.modal.handlers[QStringLiteral("frmAkceptujePouczenDeklaracji")] = [=, this](QDialog& d) {
            ++shown;
            auto& okno = static_cast<TfrmAkceptujePouczenDeklaracji&>(d);
            lastTitle = okno.windowTitle();
            okno.cbZapamietaj->setChecked(remember);
            return refuse ? int(mrCancel) : int(mrOk);
        };
    }
    FakeServices services;
    TempProgramFolder folder;
    int shown = 0;
    QString lastTitle;
};

TEST_F(Akceptacja, remembered_per_taxpayer_and_form_only_with_the_box)
{
    answer(false);
    EXPECT_TRUE(AkceptujPouczenie(QStringLiteral("80051712345"), dPIT37));
    EXPECT_TRUE(AkceptujPouczenie(QStringLiteral("80051712345"), dPIT37));
    EXPECT_EQ(shown, 2) << "accepted without the box: asked again";
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("poucz.ini"))));

    answer(true);
    EXPECT_TRUE(AkceptujPouczenie(QStringLiteral("80051712345"), dPIT37));
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(AkceptujPouczenie(QStringLiteral("80051712345"), dPIT37));
    EXPECT_EQ(shown, 3) << "remembered";
    EXPECT_TRUE(AkceptujPouczenie(QStringLiteral("82020112345"), dPIT37));
    EXPECT_TRUE(AkceptujPouczenie(QStringLiteral("80051712345"), dPIT38));
    EXPECT_EQ(shown, 5) << "another taxpayer or another form is asked";
    EXPECT_EQ(lastTitle, " PIT-38");

    QFile plik(folder.file(QStringLiteral("poucz.ini")));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray zaszyfrowany = plik.readAll();
    EXPECT_FALSE(zaszyfrowany.contains("80051712345")) << "kept enciphered";
    const QString jawny = OdszyfrujTekstIni(zaszyfrowany);
    EXPECT_TRUE(jawny.contains("80051712345_PIT-37=1")) << jawny.toStdString();
    EXPECT_TRUE(jawny.contains("[pouczenia]")) << jawny.toStdString();
}

TEST_F(Akceptacja, refusing_stops_the_send_and_forms_without_an_instruction_pass)
{
    answer(true, true);
    EXPECT_FALSE(AkceptujPouczenie(QStringLiteral("80051712345"), dPIT36));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("poucz.ini"))));
    EXPECT_TRUE(AkceptujPouczenie(QStringLiteral("80051712345"), dPITCSR));
    EXPECT_EQ(shown, 1);
}

} // namespace
