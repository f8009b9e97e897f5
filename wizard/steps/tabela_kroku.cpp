/*
 * Implements the table helpers: month names, the twelve-month grid, arrow-only spin edits and the
 * enabled look of an entry.
 */
#include "wizard/steps/tabela_kroku.h"

#include "forms/vevavu_combo.h"

#include <QColor>
#include <QLineEdit>
#include <QPainter>

namespace davevo {

const char* NazwaMiesiaca(int m)
{
    static const char* const kMiesiace[] = {"styczeń", "luty",     "marzec",   "kwiecień", "maj",      "czerwiec",
                                            "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
    // m must be 1 to 12; it indexes the array as m − 1.
    return kMiesiace[m - 1];
}

int DodajMiesiace(TabelaKroku& t, const std::string& panel, const std::string& przed, const std::string& po, int dec,
                  int top, bool wielka)
{
    static const char* const kKwartaly[] = {"I kwartał", "II kwartał", "III kwartał", "IV kwartał"};
    for (int q = 0; q < 4; ++q) {
        // Quarter columns are 186 px apart starting at x = 16. Month j of quarter q is m = q·3 + j
        // + 1; for example, q 1 and j 2 give June (czerwiec) at top + 24 + 56.
        const int left = 16 + q * 186;
        t.Dodaj(panel + "_lab_kw" + std::to_string(q + 1), kLabel, panel, kKwartaly[q], left, top, 170, 20, "bold");
        for (int j = 0; j < 3; ++j) {
            const int m = q * 3 + j + 1;
            const int y = top + 24 + j * 28;
            QString miesiac = QString::fromUtf8(NazwaMiesiaca(m));
            if (wielka)
                miesiac = miesiac.left(1).toUpper() + miesiac.mid(1) + QLatin1Char(':');
            t.Dodaj(panel + "_lab_m" + std::to_string(m), kLabel, panel, miesiac.toStdString(), left, y + 2, 80, 20);
            // Each field's tab order is its month number.
            t.Dodaj(przed + std::to_string(m) + po, kComboFloat, panel, "", left + 80, y, 96, 24,
                    "dec=" + std::to_string(dec) + ";tab=" + std::to_string(m));
        }
    }
    // A heading row of 24 plus three month rows of 28: 108.
    return 24 + 3 * 28;
}

void TylkoStrzalki(TwzfmKreatorKrok& krok, const QString& poczatekNazwy)
{
    for (TSCIntSpinEdit* s : krok.findChildren<TSCIntSpinEdit*>())
        if (s->objectName().startsWith(poczatekNazwy))
            if (auto* pole = s->findChild<QLineEdit*>())
                pole->setReadOnly(true);
}

void UstawDostepnosc(QWidget* kontrolka, bool wlaczona)
{
    // A null control is ignored; only TVevavuCombo controls also get the white or grey background.
    if (!kontrolka)
        return;
    kontrolka->setEnabled(wlaczona);
    if (auto* combo = qobject_cast<TVevavuCombo*>(kontrolka)) {
        // The colour holds red in the low byte, then green, then blue: 14211288 is 0xD8D8D8, i.e.
        // (216, 216, 216).
        const unsigned c = KolorWylaczonej;
        combo->SetColor(wlaczona ? QColor(Qt::white) : QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff));
    }
}

} // namespace davevo
