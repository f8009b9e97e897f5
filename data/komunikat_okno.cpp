/*
 * Runs the message window and the presenter behind the message seam. Przygotuj fills the window
 * from a MessageRequest (picture, title, text, button captions, default and cancel buttons,
 * optional phrase edit) and lays it out through FormShow, which runs again on each show. The
 * presenter runs the window modally and turns its closing result into a button number 1..4, or 0,
 * together with the text typed into the phrase edit. ZainstalujOknoKomunikatow installs that
 * presenter.
 */
#include "data/komunikat_okno.h"

#include "data/komunikat.h"
#include "forms/vxt_preview.h"

#include "forms/look.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace davevo {

namespace {

// Fixed height of the title strip, fixed height of the button strip, and width of the side and
// bottom borders; FormShow adds the text area's height to the two heights.
constexpr int kWysokoscTytulu = 24;
constexpr int kWysokoscPrzyciskow = 34;
constexpr int kRamka = 2;

// The action that hides the help window, set through UstawUkrywanieOknaPomocy and called at the
// start of every FormShow when it has been set.
std::function<void()>& ukrywaniePomocy()
{
    static std::function<void()> hide;
    return hide;
}

QLabel* etykieta(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// Accepts backspace (0x08), the ASCII letters and the Polish letters in both cases; digits, spaces
// and punctuation are refused, so a phrase containing them cannot be typed from the keyboard.
bool CzyZnakFrazy(QChar znak)
{
    if (znak == QChar(0x08))
        return true;
    const char16_t c = znak.unicode();
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return true;
    static const QString polskie = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    return polskie.contains(znak);
}

void TfrmKomunikat::UstawUkrywanieOknaPomocy(std::function<void()> hide) { ukrywaniePomocy() = std::move(hide); }

TfrmKomunikat::TfrmKomunikat(QWidget* owner)
    : TwzForma(owner)
{
    setObjectName(QStringLiteral("frmKomunikat"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    panTop = new PasekTytulu(this);
    labTytulOkna = panTop->labTytulOkna;
    btnClose = panTop->btnClose;
    // The close button ends the window without a button's result.
    connect(btnClose, &TVevavuButton::OnClick, this, [this] { done(mrCancel); });

    pnlRysunek = new PanelKoloru(kolory::Tlo, this);
    pnlRysunek->setObjectName(QStringLiteral("pnlRysunek"));
    // All ten pictures are made and hidden up front; Przygotuj shows only the one for the
    // request's kind.
    for (int i = 0; i < 10; ++i) {
        rys[i] = etykieta(pnlRysunek, QStringLiteral("rys%1").arg(i));
        rys[i]->setPixmap(QPixmap::fromImage(ObrazekKomunikatu(i)));
        rys[i]->adjustSize();
        rys[i]->hide();
    }

    pnlTekst = new PanelKoloru(kolory::Tlo, this);
    pnlTekst->setObjectName(QStringLiteral("pnlTekst"));
    Label1 = etykieta(pnlTekst, QStringLiteral("Label1"));
    Label1->setFont(CzcionkaPiksele(RodzinaTahoma(), 13));
    Label1->setTextFormat(Qt::PlainText);
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, kolory::Etykieta);
    Label1->setPalette(lp);
    edHaslo = new QLineEdit(pnlTekst);
    edHaslo->setObjectName(QStringLiteral("edHaslo"));
    edHaslo->setFont(CzcionkaPiksele(RodzinaTahoma(), 13));
    edHaslo->resize(180, 22);
    edHaslo->hide();
    edHaslo->installEventFilter(this);

    pnlButton = new PanelKoloru(kolory::PasekPrzyciskow, this);
    pnlButton->setObjectName(QStringLiteral("pnlButton"));
    CaptionButton** buttons[4] = {&btn1, &btn2, &btn3, &btn4};
    // Buttons 1..4 close the window with these results, which present maps back to 1..4; any other
    // result, such as the close button's mrCancel, becomes 0.
    const int results[4] = {mrOk, mrAbort, mrRetry, mrIgnore};
    for (int i = 0; i < 4; ++i) {
        auto* b = new CaptionButton(pnlButton);
        b->setObjectName(QStringLiteral("btn%1").arg(i + 1));
        b->resize(72, 25);
        b->SetModalResult(results[i]);
        *buttons[i] = b;
    }
    btn1->SetDefault(true);
    // btn2 is always a cancel button; Przygotuj may mark one more, so two buttons can be cancel
    // buttons at once.
    btn2->SetCancel(true);

    panLeft = new PanelKoloru(kolory::Ramka, this);
    panLeft->setObjectName(QStringLiteral("panLeft"));
    panRight = new PanelKoloru(kolory::Ramka, this);
    panRight->setObjectName(QStringLiteral("panRight"));
    panBottom = new PanelKoloru(kolory::Ramka, this);
    panBottom->setObjectName(QStringLiteral("panBottom"));
}

CaptionButton* TfrmKomunikat::Przycisk(int numer) const
{
    switch (numer) {
    case 1:
        return btn1;
    case 2:
        return btn2;
    case 3:
        return btn3;
    case 4:
        return btn4;
    default:
        return nullptr;
    }
}

void TfrmKomunikat::Przygotuj(const MessageRequest& request)
{
    // An unknown kind shows no picture and leaves a 10-pixel strip for the picture panel; a known
    // one widens the panel to the picture's width plus 20.
    FRodzaj = (request.kind >= 0 && request.kind <= 9) ? request.kind : -1;
    int szerokoscRysunku = 10;
    if (FRodzaj >= 0) {
        rys[FRodzaj]->move(0, 0);
        rys[FRodzaj]->show();
        szerokoscRysunku = rys[FRodzaj]->width() + 20;
    }
    pnlRysunek->resize(szerokoscRysunku, pnlRysunek->height());
    if (request.monospace)
        Label1->setFont(CzcionkaPiksele(RodzinaStalaSzerokosc(), 13));
    setWindowTitle(request.title);
    labTytulOkna->setText(request.title);
    QString text = request.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Label1->setText(text);
    for (int i = 1; i <= 4; ++i)
        Przycisk(i)->setText(request.captions[i - 1]);
    // A default outside 1..4 falls back to button 1; a cancel number outside 1..4 marks no extra
    // cancel button.
    FDomyslny = (request.defaultButton >= 1 && request.defaultButton <= 4) ? request.defaultButton : 1;
    if (CaptionButton* cancel = Przycisk(request.cancelButton))
        cancel->SetCancel(true);
    edHaslo->setVisible(!request.phrase.isEmpty());
    FormShow();
}

void TfrmKomunikat::UstawDzialaniaKlawiszy()
{
    // Button 1 is shown even with an empty caption; buttons 2 to 4 only when they have one.
    btn1->show();
    for (int i = 2; i <= 4; ++i)
        Przycisk(i)->setVisible(!Przycisk(i)->text().isEmpty());
}

// Lays the visible buttons out from right to left (button 4 leftmost), starting at x = 4 with 4
// pixels between them. A button whose width is less than its caption plus 15 is widened to caption
// plus 35; for example, a 60-pixel caption in a 72-pixel button gives 95. A row wider than
// clientWidth widens the window instead; a narrower row is shifted right by half the spare width
// to centre it.
void TfrmKomunikat::UstawSzerokoscKlawiszy(int& clientWidth)
{
    int x = 4;
    for (int i = 4; i >= 1; --i) {
        CaptionButton* b = Przycisk(i);
        if (b->isHidden())
            continue;
        const int tekst = QFontMetrics(b->font()).horizontalAdvance(b->text());
        if (b->width() < tekst + 15)
            b->resize(tekst + 35, b->height());
        b->move(x, (kWysokoscPrzyciskow - b->height()) / 2);
        x += b->width() + 4;
    }
    const int row = x;
    if (row > clientWidth) {
        clientWidth = row;
        return;
    }
    const int shift = (clientWidth - row) / 2;
    for (int i = 1; i <= 4; ++i)
        Przycisk(i)->move(Przycisk(i)->x() + shift, Przycisk(i)->y());
}

void TfrmKomunikat::FormShow()
{
    if (ukrywaniePomocy())
        ukrywaniePomocy()();

    Label1->adjustSize();
    const QSize tekst = Label1->sizeHint();
    // The width is the picture panel plus the text plus 20, at least 300 pixels, and grows further
    // only when the button row needs more.
    int szerokosc = std::max(300, pnlRysunek->width() + tekst.width() + 20);
    UstawDzialaniaKlawiszy();
    UstawSzerokoscKlawiszy(szerokosc);

    // Text under 50 pixels high gets a fixed 70-pixel area, taller text its height plus 20; a
    // visible phrase edit adds its height plus 40.
    const int obszarTekstu = tekst.height() < 50 ? 70 : tekst.height() + 20;
    const int haslo = edHaslo->isHidden() ? 0 : edHaslo->height() + 40;
    const int srodek = obszarTekstu + haslo;
    const int wysokosc = srodek + kWysokoscTytulu + kWysokoscPrzyciskow;
    resize(szerokosc, wysokosc);

    panTop->setGeometry(0, 0, szerokosc, kWysokoscTytulu);
    labTytulOkna->adjustSize();
    labTytulOkna->move(11, (kWysokoscTytulu - labTytulOkna->height()) / 2);
    panTop->UstawPrzyciskZamknij();
    pnlRysunek->setGeometry(kRamka, kWysokoscTytulu, pnlRysunek->width(), srodek);
    pnlTekst->setGeometry(pnlRysunek->geometry().right() + 1, kWysokoscTytulu,
                          szerokosc - kRamka - pnlRysunek->geometry().right() - 1, srodek);
    pnlButton->setGeometry(0, kWysokoscTytulu + srodek, szerokosc, kWysokoscPrzyciskow);
    panLeft->setGeometry(0, kWysokoscTytulu, kRamka, wysokosc - kWysokoscTytulu);
    panRight->setGeometry(szerokosc - kRamka, kWysokoscTytulu, kRamka, wysokosc - kWysokoscTytulu);
    panBottom->setGeometry(0, wysokosc - kRamka, szerokosc, kRamka);

    // The text sits at the left of its panel, centred on its height, with the
    // phrase edit 10 pixels below it.
    const int blok = tekst.height() + (edHaslo->isHidden() ? 0 : 10 + edHaslo->height());
    const int gora = std::max(0, (srodek - blok) / 2);
    Label1->setGeometry(0, gora, tekst.width(), tekst.height());
    edHaslo->move(0, gora + tekst.height() + 10);

    // The round pictures fill the panel (centred); the others stay at its top left.
    for (int i : {1, 2, 3, 8})
        rys[i]->setGeometry(0, 0, pnlRysunek->width(), srodek);
    for (QLabel* r : rys)
        r->setAlignment(Qt::AlignCenter);
    // These labels are exactly the size of their picture, so centring changes nothing and the
    // picture stays 10 pixels in from the panel's top left.
    for (int i : {0, 4, 5, 6, 7, 9})
        rys[i]->setGeometry(10, 10, rys[i]->pixmap().width(), rys[i]->pixmap().height());

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(szerokosc / 2, wysokosc / 2));
    }
    // Focus goes to the default button only while it is shown; for example, a default of 3 with an
    // empty third caption leaves focus where it was.
    if (CaptionButton* active = Przycisk(FDomyslny); active && !active->isHidden())
        active->setFocus(Qt::OtherFocusReason);
}

void TfrmKomunikat::showEvent(QShowEvent* event)
{
    FormShow();
    TwzForma::showEvent(event);
}

bool TfrmKomunikat::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The pointer goes to the button that Enter would press.
        if (QWidget* active = focusWidget(); active && active != edHaslo)
            QCursor::setPos(active->mapToGlobal(active->rect().center()));
    }
    return TwzForma::event(event);
}

bool TfrmKomunikat::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edHaslo && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (key->key() == Qt::Key_Backspace)
            return false;
        // Keys that type nothing (arrows, Delete, Enter, Escape, Tab) keep their
        // usual work; of the typing keys only letters go through.
        const bool types = !text.isEmpty() && key->key() != Qt::Key_Delete && key->key() != Qt::Key_Return
                           && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Escape
                           && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        // Returning true swallows the key, so a digit, a space or a multi-character input never
        // reaches the edit.
        if (types && !(text.size() == 1 && CzyZnakFrazy(text.at(0))))
            return true;
    }
    return TwzForma::eventFilter(watched, event);
}

MessageAnswer KomunikatPresenter::present(const MessageRequest& request)
{
    TfrmKomunikat okno;
    okno.Przygotuj(request);
    // The window lives on the stack for the modal run, so its phrase text is read after the run
    // and before it is destroyed.
    const int result = Services::modal().run(okno);
    MessageAnswer answer;
    switch (result) {
    case mrOk:
        answer.button = 1;
        break;
    case mrAbort:
        answer.button = 2;
        break;
    case mrRetry:
        answer.button = 3;
        break;
    case mrIgnore:
        answer.button = 4;
        break;
    default:
        answer.button = 0;
        break;
    }
    // The typed text is returned with every result; PokazKomunikat compares it only when button 1
    // was pressed and a phrase was required.
    answer.typed = okno.edHaslo->text();
    return answer;
}

void ZainstalujOknoKomunikatow()
{
    Services::setMessages(std::make_unique<KomunikatPresenter>());
    // The on-screen form's own message goes through the same window, with the
    // program's title.
    SetVXTPreviewMessageHook([](const QString& text) { KomunikatOK(text); });
}

} // namespace davevo
