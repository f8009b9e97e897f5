/*
 * Builds a window that mirrors a wizard step's layout. A scroll box filling the content panel
 * receives copies of the step's panels and scroll boxes with the same geometry. Each visible input
 * control turns into a small label carrying its object name, placed at the control's position. The
 * window filters those labels' mouse releases and copies the clicked name to the clipboard. The
 * window stays empty until inicjuj is called.
 */
#include "wizard/frm_labele_kreatora.h"

#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "wizard/kontrolki_kroku.h"
#include "wizard/krok_kreatora.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace davevo {

namespace {

bool jestPolem(QWidget* w)
{
    // Only these field classes get a label. Panels and scroll boxes are recursed into, and any
    // other widget is skipped.
    return qobject_cast<TSCCheckbox*>(w) || qobject_cast<TSCRadioButton*>(w) || qobject_cast<TSCMaskEdit*>(w) ||
           qobject_cast<TSCPopupCalculator*>(w) || qobject_cast<TSCIntSpinEdit*>(w) || qobject_cast<TSCCombobox*>(w) ||
           qobject_cast<TVevavuComboFloat*>(w) || qobject_cast<TVevavuComboInteger*>(w) ||
           qobject_cast<TVevavuComboString*>(w);
}

// The controls of a container in their order (a scroll box: those of its area).
QList<QWidget*> dzieci(QWidget* kontener)
{
    // A scroll box keeps its controls in its content area, not among its own direct children.
    if (auto* s = qobject_cast<TSCScrollbox*>(kontener))
        kontener = s->Zawartosc();
    return kontener->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TfrmLabeleKreatora::TfrmLabeleKreatora(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmLabeleKreatora"));
    setWindowTitle(QStringLiteral("Labele kroku"));
    resize(820, 640);
    boxZawartosc = new TSCScrollbox(pnlZawartosc);
    boxZawartosc->setObjectName(QStringLiteral("boxZawartosc"));
    auto* uklad = new QVBoxLayout(pnlZawartosc);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(boxZawartosc);
}

void TfrmLabeleKreatora::inicjuj(TwzfmKreatorKrok& krok) { odbij(krok.scrollZawartosc, boxZawartosc); }

void TfrmLabeleKreatora::odbij(QWidget* zrodlo, QWidget* rodzic)
{
    if (auto* s = qobject_cast<TSCScrollbox*>(rodzic))
        rodzic = s->Zawartosc();
    // Scroll boxes are mirrored as scroll boxes and every other container as a panel, so nested
    // areas keep their scrolling.
    QWidget* lustro = qobject_cast<TSCScrollbox*>(zrodlo) ? static_cast<QWidget*>(new TSCScrollbox(rodzic))
                                                         : static_cast<QWidget*>(new TSCPanel(rodzic));
    lustro->setObjectName(zrodlo->objectName());
    lustro->setGeometry(zrodlo->geometry());
    lustro->show();
    // A hidden container still gets a mirror with its geometry, but nothing is placed inside it.
    if (zrodlo->isHidden())
        return;
    QWidget* cel = qobject_cast<TSCScrollbox*>(lustro) ? static_cast<TSCScrollbox*>(lustro)->Zawartosc() : lustro;
    for (QWidget* w : dzieci(zrodlo)) {
        if (qobject_cast<TSCPanel*>(w) || qobject_cast<TSCScrollbox*>(w)) {
            // Recursing with the mirror as parent keeps each control's position relative to the
            // same container in both trees.
            odbij(w, lustro);
        } else if (jestPolem(w) && !w->isHidden()) {
            auto* etykieta = new TSCLabel(cel);
            etykieta->setObjectName(QStringLiteral("lab_") + w->objectName());
            etykieta->setText(w->objectName());
            QFont f = etykieta->font();
            f.setPointSize(8);
            etykieta->setFont(f);
            etykieta->adjustSize();
            // pos() is in parent coordinates, and the mirror has the source container's geometry,
            // so the label lands where the control is.
            etykieta->move(w->pos());
            etykieta->setCursor(Qt::PointingHandCursor);
            etykieta->installEventFilter(this);
            etykieta->show();
        }
    }
    // Realign runs once all children are placed, so the scroll area can account for them.
    if (auto* s = qobject_cast<TSCScrollbox*>(lustro))
        s->Realign();
}

bool TfrmLabeleKreatora::eventFilter(QObject* watched, QEvent* event)
{
    // A release on any label copies its name and consumes the event; every other event goes to the
    // base class filter.
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* l = qobject_cast<TSCLabel*>(watched)) {
            QGuiApplication::clipboard()->setText(l->text());
            return true;
        }
    return TwzShow::eventFilter(watched, event);
}

} // namespace davevo
