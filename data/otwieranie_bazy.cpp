/*
 * A fixed-size dialog with a bold caption and two label-and-bar pairs, one for tables and one for
 * rows, that implements the loader's progress interface. The loader resets a bar with its maximum,
 * then advances it step by step. Each step and Pokaz pump the event queue, so the window repaints
 * while the caller keeps the thread busy with loading.
 */
#include "data/otwieranie_bazy.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace davevo {

namespace {

// Advances the bar by ile, clamped at its maximum, so surplus steps leave it full. For example,
// with maximum 10 and value 8, a step of 5 gives 10. Returns the value after the step.
int krok(QLabel* etykieta, QProgressBar* pasek, const QString& opis, int ile)
{
    etykieta->setText(opis);
    pasek->setValue(std::min(pasek->maximum(), pasek->value() + ile));
    // Without processing events here, the label and bar would repaint only after the caller's
    // loading loop returns.
    QCoreApplication::processEvents();
    return pasek->value();
}

} // namespace

TfrmOtwieranieBazy::TfrmOtwieranieBazy(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmOtwieranieBazy"));
    setWindowTitle(QStringLiteral("Otwieranie bazy"));
    setFixedSize(514, 165);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral(
        "QWidget#frmOtwieranieBazy { background: #E9F2F9; }"
        "QLabel { color: #132852; }"
        "QProgressBar { border: 1px solid #3782BF; background: white; height: 14px; }"
        "QProgressBar::chunk { background: #1B325F; }"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 12, 16, 12);
    lblOpisOkna = new QLabel(this);
    lblOpisOkna->setObjectName(QStringLiteral("lblOpisOkna"));
    QFont pogrubiona = lblOpisOkna->font();
    pogrubiona.setBold(true);
    lblOpisOkna->setFont(pogrubiona);
    lblOpisTabeli = new QLabel(this);
    lblOpisTabeli->setObjectName(QStringLiteral("lblOpisTabeli"));
    prgsTabele = new QProgressBar(this);
    prgsTabele->setObjectName(QStringLiteral("prgsTabele"));
    lblOpisWiersza = new QLabel(this);
    lblOpisWiersza->setObjectName(QStringLiteral("lblOpisWiersza"));
    prgsWiersze = new QProgressBar(this);
    prgsWiersze->setObjectName(QStringLiteral("prgsWiersze"));
    for (QProgressBar* pasek : {prgsTabele, prgsWiersze}) {
        pasek->setTextVisible(false);
        // A range of 0 to 1 with value 0 shows an empty bar until a Reset sets the real maximum.
        pasek->setRange(0, 1);
        pasek->setValue(0);
    }
    uklad->addWidget(lblOpisOkna);
    uklad->addWidget(lblOpisTabeli);
    uklad->addWidget(prgsTabele);
    uklad->addWidget(lblOpisWiersza);
    uklad->addWidget(prgsWiersze);
}

QString TfrmOtwieranieBazy::OpisOkna() const
{
    return lblOpisOkna->text();
}

void TfrmOtwieranieBazy::UstawOpisOkna(const QString& opis)
{
    lblOpisOkna->setText(opis);
}

int TfrmOtwieranieBazy::KrokTabela(const QString& AOpis, int AKrok)
{
    return krok(lblOpisTabeli, prgsTabele, AOpis, AKrok);
}

int TfrmOtwieranieBazy::KrokWiersza(const QString& AOpis, int AKrok)
{
    return krok(lblOpisWiersza, prgsWiersze, AOpis, AKrok);
}

void TfrmOtwieranieBazy::ResetTabele(int AMax)
{
    // A negative maximum is clamped to 0, so the range is never inverted.
    prgsTabele->setRange(0, std::max(AMax, 0));
    prgsTabele->setValue(0);
}

void TfrmOtwieranieBazy::ResetWiersze(int AMax)
{
    prgsWiersze->setRange(0, std::max(AMax, 0));
    prgsWiersze->setValue(0);
    // The row label is cleared as well, so no text from the previous run of rows stays shown.
    lblOpisWiersza->clear();
}

void TfrmOtwieranieBazy::Pokaz()
{
    show();
    QCoreApplication::processEvents();
}

} // namespace davevo
