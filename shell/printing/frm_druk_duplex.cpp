/*
 * Builds the two-sided printing settings window and keeps its controls consistent. Pokaz loads the
 * stored printer flag, runs the window modally and stores the flag again, whichever button closed
 * it. cbDuplexStosujClick is the single enabling rule. It runs on showing, on a click on either
 * checkbox and on a click on the link label. The help button goes through one handler shared by
 * all instances.
 */
#include "shell/printing/frm_druk_duplex.h"

#include "forms/look.h"
#include "shell/printing/wz_druk.h"

#include <QEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace davevo {

namespace {
std::function<void(const QString&)>& pokazPomoc()
{
    // Empty until UstawPokazPomoc is called; SCButton1Click checks it first, so an unset handler
    // just does nothing.
    static std::function<void(const QString&)> p;
    return p;
}

} // namespace

void TfrmDrukDuplex::UstawPokazPomoc(std::function<void(const QString&)> pokaz) { pokazPomoc() = std::move(pokaz); }

TfrmDrukDuplex::TfrmDrukDuplex(QWidget* owner)
    : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmDrukDuplex"));
    setWindowTitle(QStringLiteral("Wydruk dwustronny"));
    labTytulOkna->setText(QStringLiteral("Druk dwustronny"));
    labTytulOkna->adjustSize();
    resize(526 + 4, 248 + 24 + 2);

    auto* uklad = new QVBoxLayout(pnlZawartosc);
    uklad->setContentsMargins(12, 8, 12, 6);
    cbDuplexStosuj = new QCheckBox(QStringLiteral("Stosuj druk dwustronny"), pnlZawartosc);
    cbDuplexStosuj->setObjectName(QStringLiteral("cbDuplexStosuj"));
    cbZDrukarki = new QCheckBox(QStringLiteral("Moja drukarka obsługuje druk dwustronny DUPLEX"), pnlZawartosc);
    cbZDrukarki->setObjectName(QStringLiteral("cbZDrukarki"));
    rgDuplexStronaZadruku = new TGrupaRadiowa(QStringLiteral("Strona zadruku"),
                                              {QStringLiteral("nieparzyste"), QStringLiteral("parzyste")}, pnlZawartosc);
    rgDuplexStronaZadruku->setObjectName(QStringLiteral("rgDuplexStronaZadruku"));
    rgDuplexKolejnosc = new TGrupaRadiowa(QStringLiteral("Kolejność ułożenia stron po wydruku"),
                                          {QStringLiteral("od początku"), QStringLiteral("od końca")}, pnlZawartosc);
    rgDuplexKolejnosc->setObjectName(QStringLiteral("rgDuplexKolejnosc"));
    auto* grupy = new QHBoxLayout;
    grupy->addWidget(rgDuplexStronaZadruku);
    grupy->addWidget(rgDuplexKolejnosc);
    SCCheckbox1 = new QLabel(QStringLiteral("<u>Więcej informacji o ustawieniu parametrów wydruku dwustronnego</u>"),
                             pnlZawartosc);
    SCCheckbox1->setObjectName(QStringLiteral("SCCheckbox1"));
    SCCheckbox1->setStyleSheet(QStringLiteral("color: #3782BF;"));
    SCCheckbox1->setCursor(Qt::PointingHandCursor);
    // The filter turns a mouse release on this label into a run of the enabling rule.
    SCCheckbox1->installEventFilter(this);
    SCButton1 = PrzyciskZNapisem(pnlZawartosc, QStringLiteral("SCButton1"), QStringLiteral("?"), nullptr, 20, 20);
    SCButton1->setFixedSize(20, 20);
    auto* link = new QHBoxLayout;
    link->addWidget(SCButton1);
    link->addWidget(SCCheckbox1, 1);
    uklad->addWidget(cbDuplexStosuj);
    uklad->addWidget(cbZDrukarki);
    uklad->addLayout(grupy);
    uklad->addLayout(link);

    actZatwierdz = new QAction(QStringLiteral("Zatwierdź"), alAkcje);
    actZatwierdz->setObjectName(QStringLiteral("actZatwierdz"));
    actAnuluj = new QAction(QStringLiteral("Anuluj"), alAkcje);
    actAnuluj->setObjectName(QStringLiteral("actAnuluj"));
    connect(actZatwierdz, &QAction::triggered, this, [this] { actZatwierdzExecute(); });
    connect(actAnuluj, &QAction::triggered, this, [this] { actAnulujExecute(); });
    btnZamknij->hide();
    btnZatwierdz = PrzyciskZNapisem(pnlPrzyciski, QStringLiteral("btnZatwierdz"), QStringLiteral("Zatwierdź"), actZatwierdz);
    btnZatwierdz->setGeometry(526 - 196, 8, 90, 23);
    btnZatwierdz->SetDefault(true);
    btnAnuluj = PrzyciskZNapisem(pnlPrzyciski, QStringLiteral("btnAnuluj"), QStringLiteral("Anuluj"), actAnuluj);
    btnAnuluj->setGeometry(526 - 98, 8, 90, 23);
    btnAnuluj->SetCancel(true);
    // btnClose triggers the same cancel action as Anuluj.
    btnClose->SetAction(actAnuluj);

    for (QCheckBox* c : {cbDuplexStosuj, cbZDrukarki})
        connect(c, &QCheckBox::clicked, this, [this] { cbDuplexStosujClick(); });
    connect(SCButton1, &TVevavuButton::OnClick, this, [this] { SCButton1Click(); });
    UstawPrzyciskZamknij();
}

bool TfrmDrukDuplex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SCCheckbox1 && event->type() == QEvent::MouseButtonRelease) {
        cbDuplexStosujClick();
        // The release is consumed, so the base filter never sees it.
        return true;
    }
    return TwzShow::eventFilter(watched, event);
}

int TfrmDrukDuplex::Pokaz()
{
    FormShow();
    const int wynik = ShowModal();
    // FormClose runs after both Zatwierdź and Anuluj, so the printer flag is stored even when the
    // window is cancelled.
    FormClose();
    return wynik;
}

void TfrmDrukDuplex::FormShow()
{
    // Stored as "1" or "0"; a missing value defaults to "0", and anything other than "1" reads as
    // unchecked.
    cbZDrukarki->setChecked(OdczytajUstawienie(QStringLiteral("frmDrukDuplex_cbZDrukarki"), QStringLiteral("0"))
                            == QLatin1String("1"));
    // Run after loading so the enabled states match the loaded flag.
    cbDuplexStosujClick();
}

void TfrmDrukDuplex::FormClose()
{
    ZapiszUstawienie(QStringLiteral("frmDrukDuplex_cbZDrukarki"),
                     cbZDrukarki->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TfrmDrukDuplex::cbDuplexStosujClick()
{
    const bool stosuj = cbDuplexStosuj->isChecked();
    cbZDrukarki->setEnabled(stosuj);
    // Turning two-sided printing off also clears the printer flag, so FormClose then stores "0".
    if (!stosuj)
        cbZDrukarki->setChecked(false);
    // The side and order groups only matter for two passes by hand: off disables both, on with a
    // duplex printer disables both, on without one enables both.
    const bool dwaPrzebiegi = stosuj && !cbZDrukarki->isChecked();
    rgDuplexStronaZadruku->setEnabled(dwaPrzebiegi);
    rgDuplexKolejnosc->setEnabled(dwaPrzebiegi);
}

void TfrmDrukDuplex::SCButton1Click()
{
    if (pokazPomoc())
        pokazPomoc()(QStringLiteral("wydruk_dwustronny"));
}

void TfrmDrukDuplex::actZatwierdzExecute()
{
    // Acceptance is recorded both in modalWynik and in the dialog result, for callers reading
    // either.
    modalWynik = 1;
    done(mrOk);
}

void TfrmDrukDuplex::actAnulujExecute()
{
    modalWynik = 0;
    done(mrCancel);
}

} // namespace davevo
