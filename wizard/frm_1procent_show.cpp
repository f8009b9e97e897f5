/*
 * Runs the dialog where the user picks the organisation, by KRS number, that receives 1,5% of the
 * tax, a specific goal and consent to share data. The constructor fills the fields from the wizard
 * set's stored choice or from the program options, then lays out fixed-height panels whose heights
 * set the window height. Focus entering the number field records the previous value in
 * dotychczasowyKRS, and leaving it, or confirming with OK, validates the new number, restoring or
 * replacing it when needed. UstawNazweOrganizacji, UstawCel, UstawFrazeCelu and UstawTekstZgody
 * then bring the name, goal and consent text in line with the number. PokazTfrm1procentShow shows
 * the dialog modally and returns the choice only on OK.
 */
#include "wizard/frm_1procent_show.h"

#include "data/kreator_dane.h"
#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "data/rotacja_krs.h"
#include "forms/look.h"
#include "forms/vevavu_combo.h"
#include "wizard/jeden_procent.h"
#include "wizard/kontrolki_kroku.h"
#include "wizard/okna_opp.h"
#include "wizard/okno_kreatora.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace davevo {

namespace {

QLabel* etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y, bool gruba = false)
{
    // Labels are 12 pixels tall, in bold when asked.
    return EtykietaOkna(rodzic, QLatin1String(nazwa), tekst, 12, gruba, QPoint(x, y));
}

QWidget* panel(QWidget* rodzic, QVBoxLayout* uklad, const char* nazwa, int wysokosc)
{
    // Each panel is a fixed-height strip added to the vertical layout, so the order of these calls
    // is the top-to-bottom order on screen.
    auto* p = new QWidget(rodzic);
    p->setObjectName(QLatin1String(nazwa));
    p->setFixedHeight(wysokosc);
    uklad->addWidget(p);
    return p;
}

QLabel* odnosnik(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y)
{
    QLabel* l = etykieta(rodzic, nazwa, tekst, x, y);
    // Clicks on these labels are wired with PodlaczKlik in the constructor.
    JakOdnosnik(l);
    return l;
}

// The full width of the number and goal fields; UstawFrazeCelu narrows the goal field from it when
// a phrase is shown.
const int SzerokoscPola = 505;
// The x of the fields, which is also where the goal phrase label starts.
const int LewaKolumna = 150;

} // namespace

Tfrm1procentShow::Tfrm1procentShow(OpcjeProgramu& opcje, const RunState& stan, OknoKreatora* kreator, QWidget* owner)
    : TwzShow(owner), FOpcje(opcje)
{
    setObjectName(QStringLiteral("frm1procentShow"));
    setWindowTitle(QStringLiteral("Przekaż 1,5% podatku"));
    auto* uklad = new QVBoxLayout(pnlZawartosc);
    // With no margins or spacing, the window height is just the sum of the panel heights, which
    // UstawOpisIWysokosc relies on.
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    panKrsCel = panel(pnlZawartosc, uklad, "panKrsCel", 112);
    etykieta(panKrsCel, "labNaglowek", QStringLiteral("Organizacja, której przekazujesz 1,5%:"), 16, 10, true);
    etykieta(panKrsCel, "labOrganizacja", QStringLiteral("Organizacja:"), 16, 44);
    frm1procentShow_organizacja = new TVevavuComboString(panKrsCel);
    frm1procentShow_organizacja->setObjectName(QStringLiteral("frm1procentShow_organizacja"));
    frm1procentShow_organizacja->setGeometry(LewaKolumna, 40, SzerokoscPola, 24);
    etykieta(panKrsCel, "labCel", QStringLiteral("Cel szczegółowy:"), 16, 80);
    labCelFraza = etykieta(panKrsCel, "labCelFraza", QString(), LewaKolumna, 80, true);
    frm1procentShow_cel = new TSCMaskEdit(panKrsCel);
    frm1procentShow_cel->setObjectName(QStringLiteral("frm1procentShow_cel"));
    frm1procentShow_cel->setGeometry(LewaKolumna, 76, SzerokoscPola, 24);

    panNazwa = panel(pnlZawartosc, uklad, "panNazwa", 36);
    etykieta(panNazwa, "labNazwa", QStringLiteral("Nazwa organizacji:"), 16, 8);
    lblfrm1procentShow_nazwa_organizacji = etykieta(panNazwa, "lblfrm1procentShow_nazwa_organizacji", QString(),
                                                    LewaKolumna, 8, true);
    lblfrm1procentShow_nazwa_organizacji->setWordWrap(true);
    // The name panel stays hidden until UstawNazweOrganizacji finds a known organisation.
    panNazwa->hide();

    panZgoda = panel(pnlZawartosc, uklad, "panZgoda", 40);
    frm1procentShow_zgoda = new QCheckBox(QString::fromUtf8(TekstZgodyOPP), panZgoda);
    frm1procentShow_zgoda->setObjectName(QStringLiteral("frm1procentShow_zgoda"));
    frm1procentShow_zgoda->setFont(CzcionkaPiksele(RodzinaTahoma(), 12, false));
    frm1procentShow_zgoda->move(16, 10);
    frm1procentShow_zgoda->adjustSize();
    lTutajVerdalia = odnosnik(panZgoda, "lTutajVerdalia", QStringLiteral("tutaj"), 400, 12);
    // Shown only for a highlighted number, by UstawTekstZgody.
    lTutajVerdalia->hide();

    panOpis = panel(pnlZawartosc, uklad, "panOpis", 100);
    imgLogo = new QLabel(panOpis);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(16, 8, 84, 84);
    imgLogo->setScaledContents(true);
    lblOpis = etykieta(panOpis, "lblOpis", QString(), 112, 8);
    lblOpis->setWordWrap(true);
    lblOpis->setFixedWidth(540);
    lblWiecej = odnosnik(panOpis, "lblWiecej", QStringLiteral("więcej"), 112, 76);

    panSfinansowano = panel(pnlZawartosc, uklad, "panSfinansowano", 48);
    etykieta(panSfinansowano, "labSfinansowano", QStringLiteral("Sfinansowano z 1,5% podatku."), 16, 6);
    etykieta(panSfinansowano, "labRozporzadzenie",
             QStringLiteral("Za Rozporządzeniem Komitetu do Spraw Pożytku Publicznego z dnia 20.12.2022 "
                            "(Dz.U.2022 poz.2756)."),
             16, 26);
    // The stretch takes up any spare height below the panels.
    uklad->addStretch(1);

    btnZamknij->hide();
    btnZatwierdz = PrzyciskOkna(pnlPrzyciski, QStringLiteral("btnZatwierdz"), QStringLiteral("Zatwierdź"),
                                QRect(480, 8, 90, 23));
    btnZatwierdz->SetDefault(true);
    btnAnuluj = PrzyciskOkna(pnlPrzyciski, QStringLiteral("btnAnuluj"), QStringLiteral("Anuluj"), QRect(580, 8, 90, 23));
    // OK validates the number field first, so a number typed but not yet left is checked, and
    // possibly restored, before the dialog closes.
    connect(btnZatwierdz, &TVevavuButton::OnClick, this, [this] {
        OrganizacjaWyjscie();
        done(mrOk);
    });
    connect(btnAnuluj, &TVevavuButton::OnClick, this, [this] { done(mrCancel); });
    // The title bar's close button leaves the set unchanged, as Cancel does.
    if (btnClose) {
        // The close button may be missing; when present, its existing wiring and action are
        // dropped, so it only cancels.
        disconnect(btnClose, nullptr, nullptr, nullptr);
        btnClose->SetAction(nullptr);
        connect(btnClose, &TVevavuButton::OnClick, this, [this] { done(mrCancel); });
    }
    PodlaczWejscie(frm1procentShow_organizacja, [this] { OrganizacjaWejscie(); });
    connect(frm1procentShow_organizacja, &TVevavuCombo::OnExit, this, [this] { OrganizacjaWyjscie(); });
    PodlaczKlik(lblWiecej, [this] { OtworzAdresOPP(FOpcje.opcje_oppLinkPrzyciskuWiecej); });
    PodlaczKlik(lTutajVerdalia, [this] {
        TfrmPolitykaPrywatnosciVerdaliaShow okno(FOpcje.opcje_oppPolitykaPrywatnosciWyroznionej, this);
        okno.ShowModal();
    });

    // 1. Creation: the set's stored choice, or the options' proposal.
    frm1procentShow_organizacja->SetButtonVisible(false);
    // Without a button or auto drop-down, the combo acts as a plain typed field.
    frm1procentShow_organizacja->SetAutoDropDown(false);
    // The stored choice is used only when the state flag is set and a wizard window is given. A
    // leading phrase plus space is cut off: with phrase "Na cel" and stored "Na cel szkoła",
    // mid(7) leaves "szkoła".
    if (stan.global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz && kreator) {
        TKreatorDaneNode& globalne = kreator->Dane().Globalne();
        const QString krs = globalne.GetWartoscAsString(QLatin1String(KluczKRS1Procent));
        frm1procentShow_organizacja->SetValue(krs);
        QString cel = globalne.GetWartoscAsString(QLatin1String(KluczCelu1Procent));
        const QString fraza = FOpcje.opcje_oppCelFraza + QLatin1Char(' ');
        if (!FOpcje.opcje_oppCelFraza.isEmpty()
            && (TenSamKRS(krs, FOpcje.opcje_oppNrKRS) || FOpcje.opcje_oppCzyFrazaDlaWszystkich) && cel.startsWith(fraza))
            cel = cel.mid(fraza.size());
        frm1procentShow_cel->SetText(cel);
        frm1procentShow_zgoda->setChecked(globalne.GetWartoscAsBoolean(QLatin1String(KluczZgody1Procent)));
    } else {
        if (!FOpcje.opcje_oppNrKRS.trimmed().isEmpty())
            frm1procentShow_organizacja->SetValue(FOpcje.opcje_oppNrKRS);
        frm1procentShow_zgoda->setChecked(FOpcje.opcje_oppCzyZgoda);
    }
    // The number cannot be changed when the options allow only one organisation ("jedna").
    frm1procentShow_organizacja->setEnabled(FOpcje.opcje_oppRodzajKRS != QLatin1String("jedna"));
    // The starting value becomes the previous number for the first validation.
    dotychczasowyKRS = frm1procentShow_organizacja->Value();
    UstawNazweOrganizacji();
    UstawTekstZgody();

    // 2. Showing.
    lblWiecej->hide();
    // The "more" link appears only when an address is configured; a custom caption is
    // right-aligned to the description's right edge.
    if (!FOpcje.opcje_oppLinkPrzyciskuWiecej.isEmpty())
        lblWiecej->show();
    if (!FOpcje.opcje_oppNazwaPrzyciskuWiecej.isEmpty()) {
        lblWiecej->setText(FOpcje.opcje_oppNazwaPrzyciskuWiecej);
        lblWiecej->adjustSize();
        lblWiecej->move(lblOpis->x() + lblOpis->width() - lblWiecej->width(), lblWiecej->y());
    }
    // The goal and phrase are set before the height, because UstawOpisIWysokosc measures the
    // panels they affect.
    UstawCel();
    UstawFrazeCelu();
    UstawOpisIWysokosc();
}

Wybor1Procent Tfrm1procentShow::Wybor() const
{
    // The goal text returned is the field alone, without the phrase shown in the label beside it.
    return {frm1procentShow_organizacja->Value(), frm1procentShow_cel->Text(), frm1procentShow_zgoda->isChecked()};
}

void Tfrm1procentShow::UstawNazweOrganizacji()
{
    const QString krs = frm1procentShow_organizacja->Value();
    // An empty number hides the name; an unknown one leaves the name panel as it was.
    if (krs.trimmed().isEmpty()) {
        panNazwa->hide();
    } else if (const std::optional<QString> nazwa = NazwaOrganizacji(krs)) {
        // The configured display name replaces the looked-up one only for the configured number.
        const bool skonfigurowana = !FOpcje.opcje_oppKRSNazwaWyswietlana.trimmed().isEmpty()
                                    && TenSamKRS(krs, FOpcje.opcje_oppNrKRS);
        QLabel* l = lblfrm1procentShow_nazwa_organizacji;
        l->setText(skonfigurowana ? FOpcje.opcje_oppKRSNazwaWyswietlana : *nazwa);
        l->setFixedWidth(500);
        // The height comes from heightForWidth at 500 pixels, falling back to the size hint when
        // that gives 0 or less; the panel adds 16 pixels of padding.
        l->setFixedHeight(l->heightForWidth(500) > 0 ? l->heightForWidth(500) : l->sizeHint().height());
        panNazwa->setFixedHeight(l->height() + 16);
        panNazwa->show();
        UstawOpisIWysokosc();
    }
    UstawCel();
    UstawFrazeCelu();
}

void Tfrm1procentShow::UstawCel()
{
    const QString krs = frm1procentShow_organizacja->Value();
    const bool skonfigurowana = TenSamKRS(krs, FOpcje.opcje_oppNrKRS);
    // In list mode, the goal is looked up for the trimmed number, whatever the other options say.
    if (FOpcje.opcje_oppCzyListaKRS) {
        frm1procentShow_cel->SetText(opcje_zwrocCelDlaListaKRS(FOpcje, krs.trimmed()));
    } else if (FOpcje.opcje_oppRodzajKRS == QLatin1String("wiele") && FOpcje.opcje_oppRodzajCel == QLatin1String("staly")) {
        // With many organisations and a fixed goal, the configured organisation gets the fixed
        // goal and a locked field, and any other gets an empty, editable one.
        frm1procentShow_cel->SetText(skonfigurowana ? FOpcje.opcje_oppCel : QString());
        frm1procentShow_cel->setEnabled(!skonfigurowana);
    } else if (FOpcje.opcje_oppRodzajKRS == QLatin1String("jedna")) {
        const bool staly = FOpcje.opcje_oppRodzajCel == QLatin1String("staly");
        // With one organisation, the fixed goal is filled only when it is non-empty and matches
        // the number, but the field is locked whenever the goal kind is "staly".
        if (staly && skonfigurowana && !FOpcje.opcje_oppCel.trimmed().isEmpty())
            frm1procentShow_cel->SetText(FOpcje.opcje_oppCel);
        frm1procentShow_cel->setEnabled(!staly);
    }
}

void Tfrm1procentShow::UstawFrazeCelu()
{
    // Everything is reset to full width with the phrase hidden, so a number that no longer
    // qualifies loses the phrase.
    frm1procentShow_organizacja->setFixedWidth(SzerokoscPola);
    frm1procentShow_cel->setFixedWidth(SzerokoscPola);
    frm1procentShow_cel->move(labCelFraza->x(), frm1procentShow_cel->y());
    labCelFraza->clear();
    labCelFraza->hide();
    if (FOpcje.opcje_oppCelFraza.isEmpty()
        || !(TenSamKRS(frm1procentShow_organizacja->Value(), FOpcje.opcje_oppNrKRS) || FOpcje.opcje_oppCzyFrazaDlaWszystkich))
        return;
    labCelFraza->setText(FOpcje.opcje_oppCelFraza);
    labCelFraza->adjustSize();
    labCelFraza->show();
    // The field moves right and narrows by the label width plus 10: a 60-pixel phrase puts the
    // field at x 220 with width 505 − 70 = 435.
    frm1procentShow_cel->setFixedWidth(SzerokoscPola - labCelFraza->width() - 10);
    frm1procentShow_cel->move(labCelFraza->x() + labCelFraza->width() + 10, frm1procentShow_cel->y());
}

void Tfrm1procentShow::UstawOpisIWysokosc()
{
    panOpis->hide();
    // The description panel shows when either a description or a picture is configured; a picture
    // that fails to load keeps the previous logo.
    if (!FOpcje.opcje_oppPojedynczyOpisKRS.isEmpty()) {
        lblOpis->setText(FOpcje.opcje_oppPojedynczyOpisKRS);
        lblOpis->setFixedHeight(lblOpis->heightForWidth(lblOpis->width()));
        panOpis->show();
    }
    if (!FOpcje.opcje_oppPojedynczyObrazekKRS.isEmpty()) {
        const QPixmap obrazek = ObrazekOPP(FOpcje.opcje_oppPojedynczyObrazekKRS);
        if (!obrazek.isNull())
            imgLogo->setPixmap(obrazek);
        panOpis->show();
    }
    panSfinansowano->setVisible(FOpcje.opcje_czyInformacjaProgramWspolfinansowanoKreator);
    // The description is centred on the logo: with the logo at y 8, 84 high, and a 40-pixel label,
    // y = 8 + (84 − 40) / 2 = 30.
    lblOpis->move(lblOpis->x(), imgLogo->y() + (imgLogo->height() - lblOpis->height()) / 2);
    // The height is the title bar (24 when panTop is missing) + 4 + the button panel + each panel
    // not hidden. isHidden is used because, before the dialog is first shown, isVisible is false
    // for every panel.
    int wysokosc = (panTop ? panTop->height() : 24) + 4 + pnlPrzyciski->height();
    for (QWidget* p : {panKrsCel, panNazwa, panOpis, panSfinansowano, panZgoda})
        if (!p->isHidden())
            wysokosc += p->height();
    resize(690, wysokosc);
}

void Tfrm1procentShow::UstawTekstZgody()
{
    // The consent text depends on whether the number is highlighted, and so does the "tutaj" link,
    // placed 2 pixels right of the resized checkbox.
    const bool wyrozniona = CzyKRSWyrozniony(frm1procentShow_organizacja->Value());
    frm1procentShow_zgoda->setText(QString::fromUtf8(wyrozniona ? TekstZgodyWyroznionej : TekstZgodyOPP));
    frm1procentShow_zgoda->adjustSize();
    lTutajVerdalia->move(frm1procentShow_zgoda->x() + frm1procentShow_zgoda->width() + 2, lTutajVerdalia->y());
    lTutajVerdalia->setVisible(wyrozniona);
}

// Records the number on entry, so OrganizacjaWyjscie can restore it.
void Tfrm1procentShow::OrganizacjaWejscie() { dotychczasowyKRS = frm1procentShow_organizacja->Value(); }

void Tfrm1procentShow::OrganizacjaWyjscie()
{
    TVevavuComboString* pole = frm1procentShow_organizacja;
    const QString wpisany = pole->Value().trimmed();
    const QString poprzedni = dotychczasowyKRS.trimmed();
    if (wpisany.isEmpty()) {
        // An empty number is restored only when the options call it invalid; otherwise it stays
        // empty and dotychczasowyKRS keeps the old value.
        if (FOpcje.opcje_oppCzyKRSPustyNieprawidlowy) {
            KomunikatOK(QStringLiteral("Nie podano numeru KRS.\r\n\r\nZostanie przywrócony poprzedni."), 1);
            pole->SetValue(poprzedni);
        }
    } else if (const std::optional<QString> nazwa = NazwaOrganizacji(wpisany); !nazwa) {
        KomunikatOK(QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony poprzedni."), 1);
        pole->SetValue(poprzedni);
    } else if (TenSamKRS(wpisany, poprzedni)
               || FOpcje.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkrytaKomunikat.isEmpty()) {
        // The same number (compared by TenSamKRS), or any valid change when no change message is
        // configured, is normalised and accepted.
        pole->SetValue(NormalizujKRS(wpisany));
        dotychczasowyKRS = pole->Value();
    } else {
        // Otherwise the change needs OknoZmianyKRS to return 1. Anything else, including a missing
        // OknoZmianyKRS, puts back the configured number rather than the previous one.
        if (OknoZmianyKRS
            && OknoZmianyKRS(FOpcje.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkrytaKomunikat, NormalizujKRS(wpisany)) == 1) {
            pole->SetValue(NormalizujKRS(wpisany));
            if (!TenSamKRS(wpisany, poprzedni))
                KomunikatOK(QStringLiteral("Zmieniono organizację na: ") + *nazwa, 1);
        } else {
            pole->SetValue(FOpcje.opcje_oppNrKRS);
        }
        dotychczasowyKRS = pole->Value();
    }
    // The name and consent text are refreshed on every path, including restores.
    UstawNazweOrganizacji();
    UstawTekstZgody();
}

std::optional<Wybor1Procent> PokazTfrm1procentShow(QWidget* owner, OknoKreatora& kreator)
{
    // The dialog is built on the stack from the main window's options and state, and the choice is
    // read before it is destroyed.
    Tfrm1procentShow okno(Glowna().opcje(), Glowna().stan(), &kreator, owner);
    // Anything but OK, including the close button, returns no choice.
    if (okno.ShowModal() != mrOk)
        return std::nullopt;
    return okno.Wybor();
}

} // namespace davevo
