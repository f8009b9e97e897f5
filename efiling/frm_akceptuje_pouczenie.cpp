/*
 * Builds the instruction dialog. The text label fills the upper panel, and the button bar holds
 * the remember box with "Tak" (OK) and "Nie" (cancel) in place of the base window's close buttons.
 * The label stays empty until UstawRodzajDeklaracjiRocznej fills the text, title and box caption
 * for a form.
 */
#include "efiling/frm_akceptuje_pouczenie.h"

#include "efiling/pouczenia.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace davevo {

TfrmAkceptujePouczenDeklaracji::TfrmAkceptujePouczenDeklaracji(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmAkceptujePouczenDeklaracji"));
    setWindowTitle(QStringLiteral("Pouczenie"));
    resize(575, 300);

    auto* tresc = new QVBoxLayout(pnlZawartosc);
    tresc->setContentsMargins(12, 10, 12, 8);
    lblPouczenie = new QLabel(pnlZawartosc);
    lblPouczenie->setObjectName(QStringLiteral("lblPouczenie"));
    lblPouczenie->setWordWrap(true);
    lblPouczenie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stretch 1 lets the instruction take the spare height and keeps "Akceptujesz?" at the bottom.
    tresc->addWidget(lblPouczenie, 1);
    lblAkceptujesz = new QLabel(QStringLiteral("Akceptujesz?"), pnlZawartosc);
    lblAkceptujesz->setObjectName(QStringLiteral("lblAkceptujesz"));
    QFont pogrubiona = lblAkceptujesz->font();
    pogrubiona.setBold(true);
    lblAkceptujesz->setFont(pogrubiona);
    tresc->addWidget(lblAkceptujesz);

    // "Tak" and "Nie" replace the base window's close buttons.
    btnZamknij->hide();
    btnClose->hide();
    cbZapamietaj = new QCheckBox(QStringLiteral("zapamiętaj dla PIT-37"), pnlPrzyciski);
    cbZapamietaj->setObjectName(QStringLiteral("cbZapamietaj"));
    bDalej = PrzyciskZNapisem(pnlPrzyciski, "bDalej", QStringLiteral("Tak"), 90);
    // "Tak" is the default button and "Nie" the cancel button.
    bDalej->SetDefault(true);
    bDalej->SetModalResult(mrOk);
    bNie = PrzyciskZNapisem(pnlPrzyciski, "bNie", QStringLiteral("Nie"), 90);
    bNie->SetCancel(true);
    bNie->SetModalResult(mrCancel);
    auto* przyciski = new QHBoxLayout(pnlPrzyciski);
    przyciski->setContentsMargins(12, 8, 8, 8);
    przyciski->addWidget(cbZapamietaj);
    przyciski->addStretch(1);
    przyciski->addWidget(bDalej);
    przyciski->addWidget(bNie);
    // The clicks close the dialog with their results directly.
    connect(bDalej, &TVevavuButton::OnClick, this, [this] { done(mrOk); });
    connect(bNie, &TVevavuButton::OnClick, this, [this] { done(mrCancel); });
    // Every connection from the base window's close action to this dialog is removed, so closing
    // by that action returns mrCancel.
    disconnect(actZamknij, nullptr, this, nullptr);
    connect(actZamknij, &QAction::triggered, this, [this] { done(mrCancel); });
}

void TfrmAkceptujePouczenDeklaracji::UstawRodzajDeklaracjiRocznej(TDeklaracja ADeklaracjaRoczna)
{
    FDeklaracjaRoczna = ADeklaracjaRoczna;
    const QString nazwa = NazwaDeklaracji(ADeklaracjaRoczna);
    cbZapamietaj->setText(QStringLiteral("zapamiętaj dla ") + nazwa);
    setWindowTitle(QLatin1Char(' ') + nazwa);
    labTytulOkna->setText(QStringLiteral("Pouczenie"));
    // The instruction text comes with CR LF; it is turned into "\n" for the label.
    lblPouczenie->setText(TekstPouczenia(ADeklaracjaRoczna).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // NIP-7 gets a taller window; processEvents lets the new size take effect before the caller
    // goes on.
    if (ADeklaracjaRoczna == dNIP7) {
        resize(width(), 400);
        QApplication::processEvents();
    }
}

} // namespace davevo
