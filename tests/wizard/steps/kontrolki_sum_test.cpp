// The names the cross-step sums read: each step that owns them carries them
// under the class its table gives (or one the readers take alike).

#include "tests/wizard/steps/kroki_sum.h"

#include <QSet>

using namespace davevo;
using namespace davevo::test;

namespace {

// Controls a reader takes alike: an amount combo or a calculator, a radio
// button or a check box, any panel.
bool Zgodna(const QWidget* w, KlasaKontrolki klasa)
{
    switch (klasa) {
    case kComboFloat:
    case kCalculator:
        return qobject_cast<const TVevavuComboFloat*>(w) || qobject_cast<const TSCPopupCalculator*>(w);
    case kRadio:
    case kCheckbox:
        return qobject_cast<const QAbstractButton*>(w);
    default:
        return w != nullptr;
    }
}

class KontrolkiSumTest : public OknoKrokowTest {};

} // namespace

TEST_F(KontrolkiSumTest, EveryNameIsTheStepsOwnAndNoneIsDoubled)
{
    // Names that are not "kre_" + the step's short name, as the steps carry them.
    const QMap<QString, QStringList> inne = {
        {QStringLiteral("fmKreatorKrok_Pit40A_11A"), {QStringLiteral("kom_pit36_37_")}},
        {QStringLiteral("fmKreatorKrok_Pit8C_czE"), {QStringLiteral("kre_Pit8C_kom_pit38_czE_")}},
        {QStringLiteral("fmKreatorKrok_Pit11_czG"), {QStringLiteral("kre_Pit11_kre_Pit11_czG_")}},
    };
    QSet<QString> ramki;
    for (const NazwyKlasyKroku& k : KlasyCzytanePrzezSumy()) {
        const QString ramka = QLatin1String(k.ramka);
        EXPECT_FALSE(ramki.contains(ramka)) << k.ramka;
        ramki.insert(ramka);
        const QStringList przedrostki = QStringList{QStringLiteral("kre_") + ramka.mid(14) + QLatin1Char('_')} +
                                        inne.value(ramka);
        QSet<QString> nazwy;
        auto sprawdz = [&](const char* nazwa) {
            const QString n = QLatin1String(nazwa);
            EXPECT_FALSE(nazwy.contains(n)) << nazwa;
            nazwy.insert(n);
            EXPECT_TRUE(std::any_of(przedrostki.begin(), przedrostki.end(), [&](const QString& p) {
                return n.startsWith(p);
            })) << nazwa;
        };
        for (const NazwaKontrolki& n : k.pojedyncze)
            sprawdz(n.nazwa);
        for (const NazwyMiesiecy& n : k.miesieczne) {
            for (int m = 1; m <= 12; ++m) {
                sprawdz(n[m]);
                EXPECT_TRUE(QLatin1String(n[m]).contains(QLatin1Char('_') + QString::number(m))) << n[m];
            }
        }
    }
}

TEST_F(KontrolkiSumTest, BuiltStepsCarryTheNamesTheSumsRead)
{
    for (const NazwyKlasyKroku& k : KlasyCzytanePrzezSumy()) {
        if (!KrokZbudowany(k.ramka))
            continue; // unregistered by a stand-in of the sums' tests
        const int i = okno->Kroki().Add(KlasaKroku::Ramka(QLatin1String(k.ramka)), tpPodatnik, dPIT36, 0, -1);
        ASSERT_GE(i, 0) << k.ramka;
        TwzfmKreatorKrok* krok = okno->Kroki().GetFrame(i);
        auto sprawdz = [&](const char* nazwa, KlasaKontrolki klasa) {
            const QWidget* w = krok->findChild<QWidget*>(QLatin1String(nazwa));
            EXPECT_NE(w, nullptr) << k.ramka << ": " << nazwa;
            if (w) {
                EXPECT_TRUE(Zgodna(w, klasa)) << k.ramka << ": " << nazwa << " is a " << w->metaObject()->className();
            }
        };
        for (const NazwaKontrolki& n : k.pojedyncze)
            sprawdz(n.nazwa, n.klasa);
        for (const NazwyMiesiecy& n : k.miesieczne)
            for (const char* nazwa : n.nazwy)
                sprawdz(nazwa, n.klasa);
    }
}
