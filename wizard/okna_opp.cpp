/*
 * Builds the small windows of the 1.5% choice and the helpers they share. The choice window
 * creates a fixed column of item frames in a scroll area when it is constructed. It fills them
 * once, on first show, from the order KolejnoscWyboruKRS computes from the options; that call
 * moves the options' openings counter, which is why filling runs a single time. Choosing an item
 * stores its number in fWybranyKRS and closes with mrOk, but a free item without a number goes to
 * the free-entry window first, and an accepted number there is padded and kept in the options.
 * Clicks and focus entries reach lambdas through a small event filter owned by each watched
 * widget.
 */
#include "wizard/okna_opp.h"

#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "data/rotacja_krs.h"
#include "forms/look.h"
#include "forms/vevavu_combo.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"
#include "wizard/jeden_procent.h"
#include "wizard/wzory_wygladu.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace davevo {

namespace {

// Runs an action when the widget it watches gets one type of event. It is parented to that widget
// and installs itself there, so it is destroyed with it. `zjada` decides whether the event stops
// at the filter.
class FiltrZdarzenia final : public QObject {
public:
    FiltrZdarzenia(QWidget* kontrolka, QEvent::Type typ, std::function<void()> akcja, bool zjada)
        : QObject(kontrolka), FTyp(typ), FAkcja(std::move(akcja)), FZjada(zjada)
    {
        kontrolka->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only events of the chosen type that are sent to the parent widget run the action; with
        // an empty action every event goes on as usual.
        if (event->type() == FTyp && watched == parent() && FAkcja) {
            FAkcja();
            return FZjada;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type FTyp;
    std::function<void()> FAkcja;
    bool FZjada;
};

// The links of an item end at the right edge of its description, under it.
const int PrawaKrawedzOpisu = 660;
// Links sit on one row just under the description. The description label starts at y 24 and is 42
// high, so 24 + 42 = 66. It runs from x 90 over 570, so 90 + 570 = 660, the edge that links are
// right-aligned to.
const int WierszLinkow = 66;

// A label in the 12 size; setGeometry then fixes both its place and its size, so wrapping and
// alignment work inside a known box.
QLabel* etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y, int w, int h, bool gruba = false)
{
    QLabel* l = EtykietaOkna(rodzic, QLatin1String(nazwa), tekst, 12, gruba, QPoint(x, y));
    l->setGeometry(x, y, w, h);
    return l;
}

// The size of a link label follows its text, because JakOdnosnik calls adjustSize. Callers
// therefore right-align it by its width after any change of text.
QLabel* odnosnik(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y)
{
    QLabel* l = EtykietaOkna(rodzic, QLatin1String(nazwa), tekst, 12, false, QPoint(x, y));
    JakOdnosnik(l);
    return l;
}

// The built-in pictures of the items: the free organisation and the mark of
// the chosen one.
QPixmap obrazekSwobodny()
{
    // A pattern picture is used when it exists. Otherwise a 70 by 70 picture, the size of imgOPP,
    // is drawn: a pale square with a blue border and KRS with a question mark.
    const QImage wzor = ObrazekWzoru(QStringLiteral("imgOPPSwobodnaLista"));
    if (!wzor.isNull())
        return QPixmap::fromImage(wzor);
    QPixmap p(70, 70);
    p.fill(QColor(0xEE, 0xF3, 0xFA));
    QPainter m(&p);
    m.setPen(QPen(QColor(0x37, 0x82, 0xBF), 2));
    m.drawRect(2, 2, 66, 66);
    m.setFont(CzcionkaPiksele(RodzinaTahoma(), 15, true));
    m.drawText(QRect(0, 0, 70, 70), Qt::AlignCenter, QStringLiteral("KRS\n?"));
    return p;
}

QPixmap obrazekWybrano()
{
    // The picture is 90 by 23, the rectangle of bWybierz, so the mark takes the button's place
    // when the item is the chosen one.
    QPixmap p(90, 23);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(0x2E, 0x8B, 0x3A), 3));
    m.drawPolyline(QPolygon({QPoint(8, 12), QPoint(14, 18), QPoint(24, 5)}));
    m.setFont(CzcionkaPiksele(RodzinaTahoma(), 12, true));
    m.drawText(QRect(30, 0, 60, 23), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("wybrano"));
    return p;
}


} // namespace

// ---------------------------------------------------------------- helpers

QPixmap ObrazekOPP(const QString& nazwaPliku)
{
    // A blank name gives a null picture before any path is built.
    if (nazwaPliku.trimmed().isEmpty())
        return {};
    const QDir folder(ProgramFolder::file(QStringLiteral("img")));
    const QFileInfo plik(folder.filePath(nazwaPliku));
    const QString korzen = folder.canonicalPath();
    const QString sciezka = plik.canonicalFilePath();
    // Both paths are canonical, so '..' parts and symbolic links are resolved first; either path
    // is empty when the folder or the file does not exist. Requiring the root plus '/' as a prefix
    // also rejects a sibling folder whose name merely starts with the same letters. isFile rejects
    // folders.
    if (korzen.isEmpty() || sciezka.isEmpty() || !sciezka.startsWith(korzen + QLatin1Char('/')) || !plik.isFile())
        return {};
    return QPixmap(sciezka);
}

void JakOdnosnik(QLabel* etykieta)
{
    // Wrapping is off, so adjustSize below gives the one-line width that callers use to
    // right-align the link.
    etykieta->setWordWrap(false);
    QFont f = etykieta->font();
    f.setUnderline(true);
    etykieta->setFont(f);
    etykieta->setCursor(Qt::PointingHandCursor);
    QPalette p = etykieta->palette();
    p.setColor(QPalette::WindowText, QColor(0x1F, 0x5F, 0xB0));
    etykieta->setPalette(p);
    etykieta->adjustSize();
}

void PodlaczKlik(QWidget* kontrolka, std::function<void()> akcja, bool podwojny)
{
    // The filter watches the release, not the press, and eats it. A null widget gets no filter.
    if (kontrolka)
        new FiltrZdarzenia(kontrolka, podwojny ? QEvent::MouseButtonDblClick : QEvent::MouseButtonRelease,
                           std::move(akcja), true);
}

void PodlaczWejscie(QWidget* kontrolka, std::function<void()> akcja)
{
    if (!kontrolka)
        return;
    // For a combo the focus goes into its line edit, so the filter is put on that edit when there
    // is one. The event is not eaten, so the focus still arrives.
    QWidget* pole = kontrolka->findChild<QLineEdit*>();
    new FiltrZdarzenia(pole ? pole : kontrolka, QEvent::FocusIn, std::move(akcja), false);
}

void OtworzAdresOPP(const QString& adres)
{
    // The trimmed text is parsed strictly. Anything invalid, or with a scheme other than http or
    // https, is dropped without a message.
    const QUrl url(adres.trimmed(), QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        Services::urls().openUrl(url);
}

bool TenSamKRS(const QString& a, const QString& b)
{
    // Blankness is tested first: two blank values match, and a blank value never matches a number.
    // For example, '' and '  ' give true, while '' and '123' give false. Only two numbers reach
    // NormalizujKRS.
    const bool pustyA = a.trimmed().isEmpty(), pustyB = b.trimmed().isEmpty();
    if (pustyA || pustyB)
        return pustyA && pustyB;
    return NormalizujKRS(a) == NormalizujKRS(b);
}

QString SkrotNazwyOPP(const QString& nazwa)
{
    return nazwa.length() > 55 ? nazwa.left(55) + QStringLiteral("...") : nazwa;
}

bool CzyKRSWyrozniony(const QString& krs)
{
    // The two blank checks come first because TenSamKRS alone would report two blanks as the same;
    // with them, an unset featured number never matches.
    return !KRSWyrozniony.trimmed().isEmpty() && !krs.trimmed().isEmpty() && TenSamKRS(krs, KRSWyrozniony);
}

QStringList KolejnoscWyboruKRS(OpcjeProgramu& o, int najwiecej)
{
    // A number counts as on the list only when its trimmed form exactly matches a configured entry
    // as stored.
    const QStringList& lista = o.opcje_oppListaKRS;
    auto naLiscie = [&](const QString& krs) { return lista.contains(krs.trimmed()); };
    QStringList wynik;
    auto dodaj = [&](const QString& krs) {
        // Numbers off the list, repeats and anything past `najwiecej` are skipped.
        if (naLiscie(krs) && !wynik.contains(krs.trimmed()) && wynik.size() < najwiecej)
            wynik << krs.trimmed();
    };
    // Only the first n configured entries take part in the rotation, with n cut to the length of
    // the list.
    const int n = std::clamp(o.opcje_oppListaKRSIlePierwszychNiepowtarzalnych, 0, int(lista.size()));
    QStringList& przesuniecia = o.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru;
    // A fixed order wins outright: the rotation and the first organisation are not used, yet the
    // counter below still moves.
    if (!o.opcje_oppListaKRSWymuszonaKolejnosc.isEmpty()) {
        for (const QString& krs : o.opcje_oppListaKRSWymuszonaKolejnosc)
            dodaj(krs);
    } else {
        const QString pierwszy = o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce.trimmed();
        dodaj(pierwszy);
        // indexOf gives -1 for a number that is not on the list, and max turns that into 0.
        int start = std::max(0, int(lista.indexOf(pierwszy)));
        if (!przesuniecia.isEmpty()) {
            // The counter is clamped into the range of the offsets. The offset text is read as a
            // number, and toInt gives 0 for text that is not one.
            const int licznik = std::clamp(o.opcje_oppMorowyKRSLicznikUruchomienOknaWyboru, 0, int(przesuniecia.size()) - 1);
            start = przesuniecia.at(licznik).trimmed().toInt();
        }
        for (int i = 0; i < n; ++i) {
            // The index wraps into 0..n-1, negative starts included. With n 4 and start 6 the loop
            // visits entries 2, 3, 0, 1; with start -1 it visits 3, 0, 1, 2. With n 0 the loop
            // does not run, so there is no division by zero.
            const QString& krs = lista.at(((start + i) % n + n) % n);
            // The first organisation was already added and keeps its place at the top.
            if (krs != pierwszy)
                dodaj(krs);
        }
    }
    // The counter moves on each call and wraps: with three offsets it goes 0, 1, 2, 0. Without
    // offsets it stays as it is.
    if (!przesuniecia.isEmpty())
        o.opcje_oppMorowyKRSLicznikUruchomienOknaWyboru =
            (o.opcje_oppMorowyKRSLicznikUruchomienOknaWyboru + 1) % int(przesuniecia.size());
    return wynik;
}

// ---------------------------------------------------------------- item frame

TfrmMorowyItem::TfrmMorowyItem(QWidget* parent) : QFrame(parent)
{
    // Each item is 83 high; with the column's spacing of 1 a row takes 84, the unit the window's
    // height is reckoned in.
    setFixedSize(900, 83);
    panPasek = new QWidget(this);
    panPasek->setObjectName(QStringLiteral("panPasek"));
    panPasek->setGeometry(0, 0, 900, 83);
    panPasek->setAutoFillBackground(true);
    QPalette p = panPasek->palette();
    p.setColor(QPalette::Window, Qt::white);
    panPasek->setPalette(p);
    imgOPP = new QLabel(panPasek);
    imgOPP->setObjectName(QStringLiteral("imgOPP"));
    imgOPP->setGeometry(8, 6, 70, 70);
    // Pictures are scaled into 70 by 70, whatever their own size.
    imgOPP->setScaledContents(true);
    lNazwaOPP = etykieta(panPasek, "lNazwaOPP", QStringLiteral("Organizacja Pożytku Publicznego"), 90, 6, 560, 18, true);
    lOpis = etykieta(panPasek, "lOpis", QString(), 90, 24, 570, 42);
    lOpis->setWordWrap(true);
    lOpis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lOpis->setFont(CzcionkaPiksele(RodzinaTahoma(), 11, false));
    lNrKRS = etykieta(panPasek, "lNrKRS", QStringLiteral("KRS: "), 680, 6, 200, 18, true);
    // Both links start at the same place and hidden. The window sets their texts, places and
    // visibility when it fills the item.
    lWiecej = odnosnik(panPasek, "lWiecej", QStringLiteral("FB"), PrawaKrawedzOpisu, WierszLinkow);
    lWiecejDodatkowy = odnosnik(panPasek, "lWiecejDodatkowy", QStringLiteral("www"), PrawaKrawedzOpisu, WierszLinkow);
    lWiecej->hide();
    lWiecejDodatkowy->hide();
    // The button and the chosen mark share one rectangle, and the window shows one or the other.
    bWybierz = PrzyciskOkna(panPasek, QStringLiteral("bWybierz"), QStringLiteral("Wybierz"), QRect(780, 46, 90, 23));
    imgWybrano = new QLabel(panPasek);
    imgWybrano->setObjectName(QStringLiteral("imgWybrano"));
    imgWybrano->setGeometry(780, 46, 90, 23);
    imgWybrano->setPixmap(obrazekWybrano());
    imgWybrano->hide();
    // On the free item the first link means changing the number, so it signals Zmien; on other
    // items it opens the item's address.
    PodlaczKlik(lWiecej, [this] {
        if (fSwobodny)
            Q_EMIT Zmien(this);
        else
            OtworzAdresOPP(fLink);
    });
    PodlaczKlik(lWiecejDodatkowy, [this] { OtworzAdresOPP(fLinkDodatkowy); });
    // The item passes itself to the window, which reads its number.
    connect(bWybierz, &TVevavuButton::OnClick, this, [this] { Q_EMIT Wybrano(this); });
}

// ---------------------------------------------------------------- choice window

TfrmMorowyWyborKRS::TfrmMorowyWyborKRS(OpcjeProgramu& opcje, QWidget* owner) : TwzShow(owner), FOpcje(opcje)
{
    setObjectName(QStringLiteral("frmMorowyWyborKRS"));
    setWindowTitle(QStringLiteral("Wybór Organizacji Pożytku Publicznego"));
    scrollZawartosc = new QScrollArea(pnlZawartosc);
    scrollZawartosc->setObjectName(QStringLiteral("scrollZawartosc"));
    scrollZawartosc->setFrameShape(QFrame::NoFrame);
    // Horizontal scrolling is off, so only the column of items scrolls.
    scrollZawartosc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* uklad = new QVBoxLayout(pnlZawartosc);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(scrollZawartosc);
    auto* lista = new QWidget;
    auto* kolumna = new QVBoxLayout(lista);
    kolumna->setContentsMargins(0, 0, 0, 0);
    kolumna->setSpacing(1);
    scrollZawartosc->setWidget(lista);
    scrollZawartosc->setWidgetResizable(true);

    // Items 0..N-1 show organisations, item N is the free one; fourteen at most.
    const bool swobodny = FOpcje.opcje_oppMorowyKRSCzyDodatkowaPozycjaSwobodna;
    // The configured count is clamped so that there are never more than fourteen items: 1..13 plus
    // one with the free item, 1..14 without it. For example, 20 configured with the free item
    // gives 13 + 1. The order may still give fewer numbers, and Przygotuj hides the rest.
    FIleOrganizacji = std::clamp(FOpcje.opcje_oppListaKRSIlePierwszychNiepowtarzalnych, 1, swobodny ? 13 : 14);
    const int ile = FIleOrganizacji + (swobodny ? 1 : 0);
    for (int i = 0; i < ile; ++i) {
        auto* item = new TfrmMorowyItem(lista);
        item->setObjectName(QStringLiteral("morowy") + QString::number(i));
        kolumna->addWidget(item);
        itemyOPP.push_back(item);
        // Every item's choice goes to Wybierz, the free item's too.
        connect(item, &TfrmMorowyItem::Wybrano, this, [this](TfrmMorowyItem* it) { Wybierz(it); });
    }
    // The stretch keeps a short column at the top of the view.
    kolumna->addStretch(1);
    if (swobodny) {
        // When there is a free item, it is the last one built.
        FSwobodny = itemyOPP.back();
        FSwobodny->fSwobodny = true;
        FSwobodny->lWiecej->setText(QStringLiteral("zmień"));
        FSwobodny->lWiecej->adjustSize();
        // The link now reads 'zmień', so it is sized again and right-aligned at the description
        // edge.
        FSwobodny->lWiecej->move(PrawaKrawedzOpisu - FSwobodny->lWiecej->width(), WierszLinkow);
        FSwobodny->lWiecej->show();
        FSwobodny->imgOPP->setPixmap(obrazekSwobodny());
        FSwobodny->lOpis->setText(QStringLiteral(
            "Program ten nie ogranicza wyboru i pozwala na samodzielne wpisanie nr KRS organizacji, której chcesz "
            "przekazać 1,5%. Jeśli znasz nr KRS, kliknij w przycisk Zmień i wpisz ręcznie poprawny KRS dowolnej\r\n"
            "Organizacji Pożytku Publicznego."));
        connect(FSwobodny, &TfrmMorowyItem::Zmien, this, [this] { WpiszKRSSwobodny(); });
    }
    btnZamknij->hide();
    // A starting height with room for three rows of 84; Przygotuj sets the height for the real
    // count.
    resize(906, 24 + 84 * 3 + 40 + 4);
}

void TfrmMorowyWyborKRS::showEvent(QShowEvent* event)
{
    // The items are filled before the base show, so the first paint already shows them in order.
    // Przygotuj returns at once on later shows.
    Przygotuj();
    TwzShow::showEvent(event);
}

void TfrmMorowyWyborKRS::Przygotuj()
{
    // Filling runs only once: the ordering moves the options' openings counter, so filling again
    // would rotate the list and count an extra opening.
    if (FPrzygotowane)
        return;
    FPrzygotowane = true;
    const QStringList kolejnosc = KolejnoscWyboruKRS(FOpcje, FIleOrganizacji);
    for (size_t i = 0; i < itemyOPP.size(); ++i) {
        TfrmMorowyItem* item = itemyOPP[i];
        if (item == FSwobodny)
            continue;
        // Items past the computed order stay hidden. The order can be shorter than
        // FIleOrganizacji, for example when numbers are off the list or the list is shorter.
        if (int(i) >= kolejnosc.size()) {
            item->hide();
            continue;
        }
        const QString krs = kolejnosc.at(int(i));
        item->fNrKRS = krs;
        const std::optional<QString> nazwa = NazwaOrganizacji(krs);
        // An item whose number the dictionary does not know keeps its built texts, yet it carries
        // the number and can be chosen.
        if (!nazwa)
            continue;
        const int j = int(FOpcje.opcje_oppListaKRS.indexOf(krs));
        // The options keep lists parallel to the configured list, with the same indexes. An entry
        // missing from a shorter list reads as empty.
        auto wpis = [j](const QStringList& l) { return j >= 0 && j < l.size() ? l.at(j) : QString(); };
        const QString nazwaOpcji = opcje_zwrocNazwaDlaKRS(FOpcje, krs);
        // A name from the options wins over the dictionary's name.
        item->lNazwaOPP->setText(nazwaOpcji.isEmpty() ? *nazwa : nazwaOpcji);
        item->lNrKRS->setText(QStringLiteral("KRS: ") + krs);
        item->lOpis->setText(wpis(FOpcje.opcje_oppListaKRSOpisy));
        item->fLink = wpis(FOpcje.opcje_oppListaKRSLinki);
        item->lWiecej->hide();
        item->lWiecejDodatkowy->hide();
        const QString dodatkowy = wpis(FOpcje.opcje_oppListaKRSLinkiDodatkowe);
        // The main link is right-aligned at the description edge whether it is shown or not, so
        // the extra link can be placed to its left.
        item->lWiecej->move(PrawaKrawedzOpisu - item->lWiecej->width(), WierszLinkow);
        if (!dodatkowy.isEmpty()) {
            item->fLinkDodatkowy = dodatkowy;
            // The extra link shows its own address as its text.
            item->lWiecejDodatkowy->setText(dodatkowy);
            item->lWiecejDodatkowy->adjustSize();
            item->lWiecejDodatkowy->show();
            if (!item->fLink.isEmpty()) {
                item->lWiecej->show();
                // With both links shown, the extra one sits 20 px left of the main one. When it is
                // alone, it takes the main link's place at the edge.
                item->lWiecejDodatkowy->move(item->lWiecej->x() - 20 - item->lWiecejDodatkowy->width(), WierszLinkow);
            } else {
                item->lWiecejDodatkowy->move(PrawaKrawedzOpisu - item->lWiecejDodatkowy->width(), WierszLinkow);
            }
        } else if (!item->fLink.isEmpty()) {
            item->lWiecej->show();
        }
        const QString obrazek = wpis(FOpcje.opcje_oppListaKRSObrazki);
        // The file name is 'lista' + entry + '.bmp', so entry 3 gives lista3.bmp. The picture is
        // used only when the entry is given and the file loads; otherwise imgOPP stays empty.
        const QPixmap p = ObrazekOPP(QStringLiteral("lista") + obrazek + QStringLiteral(".bmp"));
        if (!obrazek.isEmpty() && !p.isNull())
            item->imgOPP->setPixmap(p);
    }
    if (FSwobodny)
        WypelnijSwobodny();
    // All marks are reset first, so only the match below shows as chosen.
    for (TfrmMorowyItem* item : itemyOPP) {
        item->imgWybrano->hide();
        item->bWybierz->show();
    }
    // Only the shown organisation items are compared with fWybranyKRS; the free item never gets
    // the chosen mark.
    for (size_t i = 0; i < itemyOPP.size() && int(i) < kolejnosc.size(); ++i)
        if (itemyOPP[i] != FSwobodny && TenSamKRS(itemyOPP[i]->fNrKRS, fWybranyKRS)) {
            itemyOPP[i]->bWybierz->hide();
            itemyOPP[i]->imgWybrano->show();
        }
    // The rows shown are the ordered items plus the free one, at least 1 and at most 6; any more
    // items scroll. For example, 3 organisations and the free item give 84 * 4 + 68 = 404.
    const int widoczne = std::min<int>(int(kolejnosc.size()) + (FSwobodny ? 1 : 0), 6);
    resize(906, 84 * std::max(widoczne, 1) + 24 + 40 + 4);
}

void TfrmMorowyWyborKRS::WypelnijSwobodny()
{
    // The free number is read from the options each time, so a number accepted in WpiszKRSSwobodny
    // shows after this call.
    const QString& numer = FOpcje.opcje_oppMorowyKRSSwobodny;
    FSwobodny->fNrKRS = numer;
    // With no number yet, placeholder texts are shown while fNrKRS stays empty; Wybierz then asks
    // for a number instead of closing.
    if (numer.isEmpty()) {
        FSwobodny->lNazwaOPP->setText(QStringLiteral("DOWOLNA ORGANIZACJA"));
        FSwobodny->lNrKRS->setText(QStringLiteral("KRS: 0000000000"));
        return;
    }
    FSwobodny->lNrKRS->setText(QStringLiteral("KRS: ") + numer);
    // A number the dictionary does not know is shown, but the name label keeps its earlier text.
    if (const std::optional<QString> nazwa = NazwaOrganizacji(numer))
        FSwobodny->lNazwaOPP->setText(SkrotNazwyOPP(*nazwa));
}

void TfrmMorowyWyborKRS::Wybierz(TfrmMorowyItem* item)
{
    // A free item without a number opens the entry instead of closing. After a number is accepted
    // the window stays open, and the item must be chosen again.
    if (item == FSwobodny && FOpcje.opcje_oppMorowyKRSSwobodny.isEmpty()) {
        WpiszKRSSwobodny();
        return;
    }
    // The item's number becomes the result, and mrOk tells the opener to read fWybranyKRS.
    fWybranyKRS = item->fNrKRS;
    done(mrOk);
}

void TfrmMorowyWyborKRS::WpiszKRSSwobodny()
{
    // The entry window opens with the current free number, so its field starts with it.
    TfrmWyborKrsSwobodnyShow okno(FOpcje.opcje_oppMorowyKRSSwobodny, this);
    if (okno.ShowModal() != mrOk)
        return;
    const QString numer = okno.frm1procentShow_organizacja->Value().trimmed();
    // An empty value is ignored. The entry window empties an unknown number before accepting, so
    // only a known number gets past this point.
    if (numer.isEmpty() || !FSwobodny)
        return;
    // The number is stored padded with leading zeros to ten digits, so 12345 becomes 0000012345;
    // the free item is then refilled from the options.
    FOpcje.opcje_oppMorowyKRSSwobodny = DopelnijZLewej(numer, QLatin1Char('0'), 10);
    WypelnijSwobodny();
}

// ---------------------------------------------------------------- free entry

TfrmWyborKrsSwobodnyShow::TfrmWyborKrsSwobodnyShow(const QString& numer, QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmWyborKrsSwobodnyShow"));
    setWindowTitle(QStringLiteral("Przekaż 1,5% podatku"));
    etykieta(pnlZawartosc, "labTekst", QStringLiteral("Wybierz nr KRS Organizacji, której chcesz przekazać 1,5%:"), 16,
             14, 480, 20, true);
    etykieta(pnlZawartosc, "labOrganizacja", QStringLiteral("Organizacja:"), 16, 50, 100, 20);
    frm1procentShow_organizacja = new TVevavuComboString(pnlZawartosc);
    frm1procentShow_organizacja->setObjectName(QStringLiteral("frm1procentShow_organizacja"));
    frm1procentShow_organizacja->setGeometry(120, 46, 200, 24);
    // With no drop button and no drop-down, the combo works as a plain text field.
    frm1procentShow_organizacja->SetButtonVisible(false);
    frm1procentShow_organizacja->SetAutoDropDown(false);
    frm1procentShow_organizacja->SetValue(numer);
    btnZamknij->hide();
    btnZatwierdz = PrzyciskOkna(pnlPrzyciski, QStringLiteral("btnZatwierdz"), QStringLiteral("Zatwierdź"),
                                QRect(280, 8, 90, 23));
    btnAnuluj = PrzyciskOkna(pnlPrzyciski, QStringLiteral("btnAnuluj"), QStringLiteral("Anuluj"), QRect(380, 8, 90, 23));
    // Checking runs before closing, so an unknown number is already cleared when the opener reads
    // the value.
    connect(btnZatwierdz, &TVevavuButton::OnClick, this, [this] {
        OrganizacjaWyjscie();
        done(mrOk);
    });
    connect(btnAnuluj, &TVevavuButton::OnClick, this, [this] { done(mrCancel); });
    connect(frm1procentShow_organizacja, &TVevavuCombo::OnExit, this, [this] { OrganizacjaWyjscie(); });
    // Entering the field records its number, so leaving it can tell whether it changed.
    PodlaczWejscie(frm1procentShow_organizacja, [this] { OrganizacjaWejscie(); });
    resize(480, 24 + 90 + 40 + 4);
    // The starting number counts as already known, so leaving it unchanged shows no message.
    dotychczasowyKRS = numer.trimmed();
}

void TfrmWyborKrsSwobodnyShow::OrganizacjaWejscie() { dotychczasowyKRS = frm1procentShow_organizacja->Value().trimmed(); }

void TfrmWyborKrsSwobodnyShow::OrganizacjaWyjscie()
{
    const QString numer = frm1procentShow_organizacja->Value().trimmed();
    // Checked as typed: the dictionary holds ten-digit numbers.
    const std::optional<QString> nazwa = OrganizacjaPodanegoKRS(numer);
    // A number the dictionary lacks empties the field and leaves the remembered number as it was.
    if (!nazwa) {
        frm1procentShow_organizacja->SetValue(QString());
        return;
    }
    // The message comes only on a change. Remembering the number afterwards stops a second check
    // of the same number, such as leaving the field and then confirming, from showing it again.
    if (numer != dotychczasowyKRS)
        KomunikatOK(QStringLiteral("Zmieniono organizację na: ") + *nazwa, 1);
    dotychczasowyKRS = numer;
}

// ---------------------------------------------------------------- change of the default

TfrmKomunikatZmianaKRSShow::TfrmKomunikatZmianaKRSShow(const QString& adres, QWidget* owner)
    : TwzShow(owner), FAdres(adres)
{
    setObjectName(QStringLiteral("frmKomunikatZmianaKRSShow"));
    setWindowTitle(QStringLiteral("Zmiana KRS"));
    QLabel* tekst = etykieta(pnlZawartosc, "lblTresc",
                             QStringLiteral("Zmieniasz organizację, której przekazujesz 1,5% podatku.\r\n"
                                            "Informacja o zmianie została otwarta w przeglądarce internetowej."),
                             16, 14, 500, 44);
    tekst->setWordWrap(true);
    QLabel* link = odnosnik(pnlZawartosc, "lblAdres", QStringLiteral("Otwórz informację ponownie"), 16, 66);
    PodlaczKlik(link, [this] { OtworzAdresOPP(FAdres); });
    btnZamknij->hide();
    bTakZmien = PrzyciskOkna(pnlPrzyciski, QStringLiteral("bTakZmien"), QStringLiteral("Pozostawiam KRS wpisany przeze mnie"),
                             QRect(16, 8, 250, 23));
    // Keeping the typed number is the default button.
    bTakZmien->SetDefault(true);
    bNieZostanPrzyDomyslnym = PrzyciskOkna(pnlPrzyciski, QStringLiteral("bNieZostanPrzyDomyslnym"),
                                           QStringLiteral("Powracam do domyślnego KRS"), QRect(276, 8, 250, 23));
    // Both buttons close with mrOk, so the answer is in wynik, which stays 0 when the window is
    // closed any other way.
    connect(bTakZmien, &TVevavuButton::OnClick, this, [this] {
        wynik = 1;
        done(mrOk);
    });
    connect(bNieZostanPrzyDomyslnym, &TVevavuButton::OnClick, this, [this] {
        wynik = 0;
        done(mrOk);
    });
    resize(545, 24 + 100 + 40 + 4);
}

void TfrmKomunikatZmianaKRSShow::showEvent(QShowEvent* event)
{
    TwzShow::showEvent(event);
    // The address opens once, after the window is shown. Later shows do not open it again, and the
    // link reopens it on demand.
    if (!FOtwarto) {
        FOtwarto = true;
        OtworzAdresOPP(FAdres);
    }
}

int PokazZmianeKRS(const QString& adres)
{
    // The window has no owner and runs modally. Its wynik is returned whatever the modal result.
    TfrmKomunikatZmianaKRSShow okno(adres);
    okno.ShowModal();
    return okno.wynik;
}

// ---------------------------------------------------------------- information windows

TfrmKomunikat1ProcWiecejShow::TfrmKomunikat1ProcWiecejShow(const QString& adres, QWidget* owner)
    : TwzShow(owner), FAdres(adres)
{
    setObjectName(QStringLiteral("frmKomunikat1ProcWiecejShow"));
    setWindowTitle(QStringLiteral("Informacja"));
    QLabel* tekst = etykieta(pnlZawartosc, "lblTresc",
                             QStringLiteral("Informacja o organizacji została otwarta w przeglądarce internetowej."),
                             16, 14, 500, 40);
    tekst->setWordWrap(true);
    QLabel* link = odnosnik(pnlZawartosc, "lblAdres", QStringLiteral("Otwórz informację ponownie"), 16, 60);
    PodlaczKlik(link, [this] { OtworzAdresOPP(FAdres); });
    resize(545, 24 + 100 + 40 + 4);
}

void TfrmKomunikat1ProcWiecejShow::showEvent(QShowEvent* event)
{
    TwzShow::showEvent(event);
    // As in the change window, the address opens only on the first show.
    if (!FOtwarto) {
        FOtwarto = true;
        OtworzAdresOPP(FAdres);
    }
}

TfrmPolitykaPrywatnosciVerdaliaShow::TfrmPolitykaPrywatnosciVerdaliaShow(const QString& tresc, QWidget* owner)
    : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmPolitykaPrywatnosciVerdaliaShow"));
    setWindowTitle(QStringLiteral("Polityka prywatności"));
    lTresc = etykieta(pnlZawartosc, "lTresc", tresc, 16, 12, 560, 280);
    // The text wraps from the top left within a 560 by 280 box.
    lTresc->setWordWrap(true);
    lTresc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resize(600, 24 + 300 + 40 + 4);
}

} // namespace davevo
