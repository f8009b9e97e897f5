// The opening step of the guided method: a greeting, the legal notice, and
// the first steps of every guided path (the taxation method, the taxpayer and
// the income sources) put after it.

#include "data/parametry_podatkowe.h"
#include "forms/look.h"
#include "wizard/kreator_lista.h"
#include "wizard/krok_kreatora.h"

#include <QPainter>
#include <QPainterPath>

namespace davevo {

namespace {

const KontrolkaKroku kKontrolki[] = {
    // name                       class    parent                  caption  left top  w    h    options
    {"kre_Kreator_pan_1", kPanel, "", "", 0, 0, 760, 330, "top;tab=0"},
    {"lbl_wzorTytulKroku_0", kLabel, "kre_Kreator_pan_1", "KREATOR", 16, 8, 400, 24, "bold;font=16"},
    {"lbl_wzorOpisBloku_0", kLabel, "kre_Kreator_pan_1",
     "Wybrałeś wypełnianie deklaracji podatkowych za pomocą kreatora.\r\nDzięki niemu bez większych trudności "
     "wypełnisz rozmaite formularze PIT.",
     16, 44, 500, 44, "wrap"},
    {"lbl_wzorOpisKontrolki_0", kLabel, "kre_Kreator_pan_1", "Aby kontynuować, naciśnij klawisz Dalej.", 16, 100,
     500, 20, "bold"},
    {"imgObrazekStartu", kLabel, "kre_Kreator_pan_1", "", 540, 8, 180, 180, ""},
    {"kre_Koniec_lab_info1", kLabel, "kre_Kreator_pan_1", "", 16, 214, 660, 60, "wrap"},
    {"kre_Kreator_imginfo_1", kButton, "kre_Kreator_pan_1", "", 690, 216, 20, 20, ""},
};

// The steps the opening step puts after itself, in their order, with the
// person each is for.
struct Nastepny {
    const char* ramka;
    TTypPodatnika osoba;
};
const Nastepny Nastepne[] = {
    {"fmKreatorKrok_SposobOpodatkowania", tpNieznany},
    {"fmKreatorKrok_WyborPodatnika", tpNieznany},
    {"fmKreatorKrok_ZrodlaPrzychodow", tpPodatnik},
};

// The start picture: a sheet of a return with a pen over it.
QImage obrazekStartu()
{
    QImage obraz = PrzezroczystyObrazek(180, 180);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x52, 0x28, 0x13), 2));
    p.setBrush(QColor(0xFF, 0xFB, 0xF0));
    p.drawRoundedRect(QRectF(30, 14, 110, 150), 6, 6);
    p.setPen(QPen(QColor(0xB0, 0x9A, 0x80), 2));
    for (int y = 44; y <= 134; y += 18)
        p.drawLine(46, y, y == 134 ? 90 : 124, y);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x37, 0x82, 0xBF));
    QPainterPath pioro;
    pioro.moveTo(112, 150);
    pioro.lineTo(162, 90);
    pioro.lineTo(172, 100);
    pioro.lineTo(122, 160);
    pioro.lineTo(108, 164);
    pioro.closeSubpath();
    p.drawPath(pioro);
    p.setFont(CzcionkaPiksele(RodzinaArial(), 18, true));
    p.setPen(QColor(0x52, 0x28, 0x13));
    p.drawText(QRectF(30, 16, 110, 26), Qt::AlignCenter, QStringLiteral("PIT"));
    return obraz;
}

} // namespace

class TfmKreatorKrok_Kreator final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_Kreator(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolki);
        K<TSCLabel>(QStringLiteral("imgObrazekStartu"))->setPixmap(QPixmap::fromImage(obrazekStartu()));
    }

    QString GetNazwa() override { return QStringLiteral("Start"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        K<TSCLabel>(QStringLiteral("kre_Koniec_lab_info1"))
            ->setText(QStringLiteral("Ilekroć w programie mowa jest o artykule z ustawy - oznacza to Ustawę o "
                                     "Podatku dochodowym od osób fizycznych z dnia 26 lipca 1991 r.\r\n")
                      + PodstawaPrawna.toString());
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        // Each at the next place; a step not built yet takes no place.
        int poz = ListIndex() + 1;
        int dodane = 0;
        for (const Nastepny& n : Nastepne) {
            const KlasaKroku* klasa = KlasaKroku::Ramka(QLatin1String(n.ramka));
            if (!klasa)
                continue;
            if (Kroki().InsertSingleton(poz, klasa, n.osoba, dNieznana, 0, -1))
                ++dodane;
            ++poz;
        }
        // The income-source step goes on with its own steps; a path whose
        // income step is not there goes no further.
        if (czyRekursywnie) {
            const KlasaKroku* zrodla = KlasaKroku::Ramka(QLatin1String(Nastepne[2].ramka));
            const int z = zrodla ? Kroki().IndexOf(zrodla, tpPodatnik, dNieznana, 0) : -1;
            if (z >= 0)
                Kroki().GetFrame(z)->NastepnyKrok(true);
        }
        return dodane;
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        for (const Nastepny& n : Nastepne)
            Kroki().DeleteByNazwa(QLatin1String(n.ramka));
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_Kreator)
