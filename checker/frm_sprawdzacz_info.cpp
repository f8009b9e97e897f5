/*
 * Builds the notice window shown after a check: an explanation with coloured words above a copy of
 * the check's messages, and two buttons that end the dialog with mrOk to go on or mrCancel to go
 * back. PokazInformacjeSprawdzacza fills a fresh window from a checker form's messages, shows it
 * modally and returns whether the user chose to go on. The static UkryjPomoc hook, once set, runs
 * each time the window is shown.
 */
#include "checker/frm_sprawdzacz_info.h"

#include "checker/sprawdzacz.h"
#include "forms/look.h"
#include "forms/modal_result.h"
#include "forms/vevavu_button.h"
#include "forms/vxt_message_list.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace davevo {

// Stays empty until it is assigned; showEvent calls it only when it is set.
std::function<void()> TfrmSprawdzaczInfo::UkryjPomoc;

namespace {

// One line of the explanation: "Informacje", the coloured word, the rest.
QWidget* wiersz(QWidget* rodzic, QLabel* slowo, const QString& reszta)
{
    auto* w = new QWidget(rodzic);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(new QLabel(QStringLiteral("Informacje"), w));
    l->addWidget(slowo);
    // The rest of the text gets stretch 1, so it takes the spare width while the two words keep
    // their size.
    l->addWidget(new QLabel(reszta, w), 1);
    return w;
}

QLabel* kolorowe(QWidget* rodzic, const char* nazwa, const QString& tekst, const QColor& kolor)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    // The colour is set through the palette's text role, and the bold comes from a copy of the
    // label's own font.
    p.setColor(QPalette::WindowText, kolor);
    l->setPalette(p);
    return l;
}

} // namespace

TfrmSprawdzaczInfo::TfrmSprawdzaczInfo(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmSprawdzaczInfo"));
    setWindowTitle(QStringLiteral("Informacja po sprawdzeniu deklaracji"));
    resize(944, 262 + 24 + 2);

    auto* tresc = new QVBoxLayout(pnlZawartosc);
    tresc->setContentsMargins(8, 6, 8, 6);
    tresc->setSpacing(2);

    Label6 = new QWidget(pnlZawartosc);
    Label6->setObjectName(QStringLiteral("Label6"));
    auto* objasnienie = new QVBoxLayout(Label6);
    objasnienie->setContentsMargins(0, 0, 0, 0);
    objasnienie->setSpacing(0);
    objasnienie->addWidget(
        new QLabel(QStringLiteral("W deklaracji wskazane zostały miejsca, które można dodatkowo skontrolować."), Label6));
    Label1 = kolorowe(Label6, "Label1", QStringLiteral("ZIELONE"), QColor(0, 128, 0));
    Label2 = kolorowe(Label6, "Label2", QStringLiteral("CZERWONE"), QColor(255, 0, 0));
    objasnienie->addWidget(wiersz(
        Label6, Label1, QStringLiteral("opisują sytuacje formalnie dopuszczalne, ale warto sprawdzić, czy nie jest to pomyłka.")));
    objasnienie->addWidget(wiersz(Label6, Label2,
                                  QStringLiteral("wskazują na sytuację formalnie nieprawidłową, którą należy poprawić albo "
                                                 "zignorować w przypadku nietypowej sytuacji podatkowej.")));
    // Only the red word is hidden; the "Informacje" label and the rest of its line stay shown.
    Label2->hide();
    tresc->addWidget(Label6);

    mlInformacje = new TVevavuMessagesList(pnlZawartosc);
    mlInformacje->setObjectName(QStringLiteral("mlInformacje"));
    mlInformacje->SetRowSelect(true);
    mlInformacje->SetShowColumnHeaders(false);
    // Stretch 1 gives the list all the spare height of the content panel.
    tresc->addWidget(mlInformacje, 1);

    // The buttons replace the base window's single close button.
    btnZamknij->hide();
    bWyslijBezPodpisu = PrzyciskZNapisem(pnlPrzyciski, "bWyslijBezPodpisu", QStringLiteral("Kontynuuj"), 90);
    bWyslijBezPodpisu->SetDefault(true);
    bWyslijBezPodpisu->SetModalResult(mrOk);
    bZamknijUruchom = PrzyciskZNapisem(pnlPrzyciski, "bZamknijUruchom", QStringLiteral("Wróć, aby skontrolować"), 180);
    bZamknijUruchom->SetCancel(true);
    bZamknijUruchom->SetModalResult(mrCancel);
    auto* przyciski = new QHBoxLayout(pnlPrzyciski);
    przyciski->setContentsMargins(8, 8, 8, 8);
    przyciski->addStretch(1);
    przyciski->addWidget(bWyslijBezPodpisu);
    przyciski->addWidget(bZamknijUruchom);
    // Going back is a cancel: the modal result stays mrCancel however the
    // window closes.
    connect(bWyslijBezPodpisu, &TVevavuButton::OnClick, this, [this] { done(mrOk); });
    connect(bZamknijUruchom, &TVevavuButton::OnClick, this, [this] { done(mrCancel); });
    // The base window's close action is cut from this window's slots first, so only the handler
    // below runs for it.
    disconnect(actZamknij, nullptr, this, nullptr);
    connect(actZamknij, &QAction::triggered, this, [this] { done(mrCancel); });
}

void TfrmSprawdzaczInfo::showEvent(QShowEvent* event)
{
    // The hook runs before the base class handles the show.
    if (UkryjPomoc)
        UkryjPomoc();
    TwzShow::showEvent(event);
}

bool PokazInformacjeSprawdzacza(const CheckerForm& podglad)
{
    // A new window is built on each call, and the unique_ptr destroys it on return.
    auto okno = std::make_unique<TfrmSprawdzaczInfo>();
    okno->mlInformacje->Clear();
    // Two or more sub-items give the second, one gives that one, none gives an empty text; a
    // collected message has one sub-item, its content.
    for (const TVevavuMessageItemView& item : podglad.Messages()) {
        // The whole text of a long message is its second line.
        const QString tresc = item.subItems.size() >= 2 ? item.subItems[1]
            : item.subItems.isEmpty()                   ? QString()
                                                        : item.subItems[0];
        okno->mlInformacje->AddMessage(item.kind, item.caption, tresc);
    }
    // Only Kontynuuj gives true; going back, Escape or closing the window gives false.
    return okno->ShowModal() == mrOk;
}

} // namespace davevo
