/*
 * Keeps one shared set of look templates and answers picture requests by name. The installed
 * picture function is asked first, and if it returns a null image the built-in round signs and
 * labelled buttons drawn here are used. Installing replaces only the members that are given, while
 * removing resets both, so that control looks are then left untouched.
 */
#include "wizard/wzory_wygladu.h"

#include "forms/look.h"

#include <QPainter>

namespace davevo {

namespace {

WzoryWygladu& wzory()
{
    // Function-local static, created on first use and shared by every call in this file.
    static WzoryWygladu w;
    return w;
}

// A round sign with one character: the built-in help and picture buttons.
QImage znak(const QString& tekst, const QColor& kolor)
{
    QImage obraz = PrzezroczystyObrazek(20, 20);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    p.drawEllipse(1, 1, 18, 18);
    p.setPen(Qt::white);
    p.setFont(CzcionkaPiksele(RodzinaArial(), 13, true));
    p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, tekst);
    return obraz;
}

QImage wbudowany(const QString& nazwa, int indeks)
{
    // Either an "Over" suffix or index 1 selects the first colour, so "imgLinkEnabled" with index
    // 1 still gets it.
    const bool nad = nazwa.endsWith(QLatin1String("Over")) || indeks == 1;
    const QColor niebieski = nad ? QColor(0x2F, 0x6F, 0xB5) : QColor(0x52, 0x28, 0x13);
    if (nazwa.startsWith(QLatin1String("imgParagraf")))
        return znak(QStringLiteral("§"), niebieski);
    if (nazwa.startsWith(QLatin1String("imgLink")))
        return znak(QStringLiteral("»"), niebieski);
    if (nazwa.startsWith(QLatin1String("imgWykrzyknik")))
        return znak(QStringLiteral("!"), QColor(0xC0, 0x30, 0x20));
    if (nazwa.startsWith(QLatin1String("imgPytanie")))
        return znak(QStringLiteral("?"), niebieski);
    if (nazwa.startsWith(QLatin1String("imgInfo")))
        return znak(QStringLiteral("i"), QColor(0x37, 0x82, 0xBF));
    // Index 1 gives the enabled button picture and any other index the disabled one.
    if (nazwa == QLatin1String("btnWzorDalej"))
        return indeks == 1 ? RysujPrzyciskZNapisem(QStringLiteral("Dalej")).wlaczony
                           : RysujPrzyciskZNapisem(QStringLiteral("Dalej")).wylaczony;
    if (nazwa == QLatin1String("btnWzorZloz"))
        return indeks == 1 ? RysujPrzyciskZNapisem(QStringLiteral("Złóż")).wlaczony
                           : RysujPrzyciskZNapisem(QStringLiteral("Złóż")).wylaczony;
    // An unknown name gives a null image.
    return {};
}

} // namespace

void UstawWzoryWygladu(WzoryWygladu w)
{
    // Empty members leave the previously installed function in place.
    if (w.obrazek)
        wzory().obrazek = std::move(w.obrazek);
    if (w.wyglad)
        wzory().wyglad = std::move(w.wyglad);
}

void UsunWzoryWygladu() { wzory() = WzoryWygladu{}; }

QImage ObrazekWzoru(const QString& nazwa, int indeks)
{
    if (wzory().obrazek) {
        QImage obraz = wzory().obrazek(nazwa, indeks);
        // A null image from the installed function falls through to the built-in picture.
        if (!obraz.isNull())
            return obraz;
    }
    return wbudowany(nazwa, indeks);
}

void UstawWygladKontrolki(QWidget* kontrolka)
{
    if (wzory().wyglad)
        wzory().wyglad(kontrolka);
}

} // namespace davevo
