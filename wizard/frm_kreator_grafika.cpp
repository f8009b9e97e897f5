/*
 * Builds a hidden widget that holds one template control for each kind of wizard field, two
 * picture buttons and a map of named pictures, and then registers itself as the wizard's source of
 * looks. The constructor creates and names the templates and loads every picture through
 * ObrazekWzoru. Next it gives four of the templates the disabled colour. Only after that does it
 * set the global pointer and hand UstawWzoryWygladu two callbacks: Obrazek answers picture
 * requests and KopiujWyglad copies looks onto a control. UtworzKreatorGrafika creates an instance
 * only while the global is null, and the destructor undoes the registration only for the
 * registered instance.
 */
#include "wizard/frm_kreator_grafika.h"

#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vevavu_sc_panel.h"
#include "wizard/kontrolki_kroku.h"
#include "wizard/wzory_wygladu.h"

namespace davevo {

// Points at the registered instance. The constructor sets it as its last step before registering
// the callbacks, and the destructor clears it.
TfrmKreatorGrafika* frmKreatorGrafika = nullptr;

// Light grey (216, 216, 216), used only as the Base colour of the Disabled palette group.
const QColor TfrmKreatorGrafika::KolorNieaktywny(0xD8, 0xD8, 0xD8);

namespace {

// The base colour a disabled field shows.
void UstawKolorNieaktywny(QWidget* w, const QColor& kolor)
{
    QPalette p = w->palette();
    // Only the Disabled group's Base role changes, so the enabled look of the field is untouched.
    p.setColor(QPalette::Disabled, QPalette::Base, kolor);
    w->setPalette(p);
}

// The template's colours and the check box template's font; colours or a
// font the step gave the control itself stay, it only takes the disabled
// colour then.
void KopiujKoloryICzcionke(QWidget* cel, const QWidget* wzor, const QWidget* czcionka)
{
    // Qt sets WA_SetPalette once setPalette was called on the widget itself, which separates a
    // step's own colours from inherited ones.
    if (cel->testAttribute(Qt::WA_SetPalette)) {
        QPalette p = cel->palette();
        p.setColor(QPalette::Disabled, QPalette::Base, wzor->palette().color(QPalette::Disabled, QPalette::Base));
        cel->setPalette(p);
    } else {
        cel->setPalette(wzor->palette());
    }
    // The font source is a separate argument, so every class can take the check box template's
    // font while taking colours from its own template.
    if (!cel->testAttribute(Qt::WA_SetFont))
        cel->setFont(czcionka->font());
}

// A combo's drop button picture, when the template has one.
void KopiujPrzycisk(TVevavuCombo* cel, const TVevavuCombo* wzor)
{
    // The colour is copied in every case, but the glyph is copied only when the template has one;
    // otherwise the control keeps its own glyph.
    cel->SetColor(wzor->Color());
    if (!wzor->ButtonGlyph().isNull())
        cel->SetButtonGlyph(wzor->ButtonGlyph());
}

// These ten standalone pictures are loaded once into FObrazki. Obrazek falls back to this map when
// no picture button has the requested name.
const char* const kNazwyObrazkow[] = {
    "imgLinkEnabled",       "imgLinkOver",       "imgInfoEnabled",    "imgInfoOver",      "imgWykrzyknikEnabled",
    "imgWykrzyknikOver",    "imgPytanieEnabled", "imgPytanieOver",    "imgParagrafEnabled", "imgParagrafOver",
};

} // namespace

TfrmKreatorGrafika::TfrmKreatorGrafika(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("frmKreatorGrafika"));
    // The window holds only templates, so it is kept off the screen even if it is shown.
    setAttribute(Qt::WA_DontShowOnScreen);
    // Object names matter here: Obrazek finds the picture buttons by name with findChild, and
    // those names are also passed to ObrazekWzoru.
    auto nazwij = [](QWidget* w, const char* nazwa) {
        w->setObjectName(QLatin1String(nazwa));
        return w;
    };
    // Besides being the check box template, this control's font is the font KopiujWyglad gives to
    // every class of control.
    cheb_wzorPoleCzekowe = new TSCCheckbox(QStringLiteral("przychody zagraniczne"), this);
    nazwij(cheb_wzorPoleCzekowe, "cheb_wzorPoleCzekowe");
    rb_wzorPoleRadiowe_0 = new TSCRadioButton(this);
    rb_wzorPoleRadiowe_0->setText(QStringLiteral("indywidualnie"));
    nazwij(rb_wzorPoleRadiowe_0, "rb_wzorPoleRadiowe_0");
    ed_wzorPoleTekstowe_0 = new TSCMaskEdit(this);
    nazwij(ed_wzorPoleTekstowe_0, "ed_wzorPoleTekstowe_0");
    pcalc_wzorPoleKwotowe_0 = new TSCPopupCalculator(this);
    nazwij(pcalc_wzorPoleKwotowe_0, "pcalc_wzorPoleKwotowe_0");
    ise_wzorPoleLiczbowe_0 = new TSCIntSpinEdit(this);
    nazwij(ise_wzorPoleLiczbowe_0, "ise_wzorPoleLiczbowe_0");
    comb_wzorPoleWyboru = new TSCCombobox(this);
    nazwij(comb_wzorPoleWyboru, "comb_wzorPoleWyboru");
    pcalc_wzorPoleKwotowe12wartosci_0 = new TVevavuComboFloat(this);
    nazwij(pcalc_wzorPoleKwotowe12wartosci_0, "pcalc_wzorPoleKwotowe12wartosci_0");
    comb_wzorListaOpp = new TVevavuComboString(this);
    nazwij(comb_wzorListaOpp, "comb_wzorListaOpp");
    btnWzorDalej = new TVevavuSCPanel(this);
    nazwij(btnWzorDalej, "btnWzorDalej");
    btnWzorZloz = new TVevavuSCPanel(this);
    nazwij(btnWzorZloz, "btnWzorZloz");

    // The pictures are the program's own drawings, taken before this window
    // stands for the templates.
    for (TVevavuSCPanel* b : {btnWzorDalej, btnWzorZloz}) {
        // Index 0 becomes the off picture and index 1 the on picture, which matches how Obrazek
        // maps indeks 1 to PictureOn.
        b->SetPictureOff(ObrazekWzoru(b->objectName(), 0));
        b->SetPictureOn(ObrazekWzoru(b->objectName(), 1));
    }
    for (const char* n : kNazwyObrazkow)
        FObrazki.insert(QLatin1String(n), ObrazekWzoru(QLatin1String(n)));

    // Only these four templates get the grey disabled Base colour. The check box, radio button and
    // both combo templates keep whatever their palettes already have.
    for (QWidget* w : std::initializer_list<QWidget*>{ed_wzorPoleTekstowe_0, pcalc_wzorPoleKwotowe_0,
                                                      ise_wzorPoleLiczbowe_0, comb_wzorPoleWyboru})
        UstawKolorNieaktywny(w, KolorNieaktywny);

    // Both callbacks capture this, which is why the destructor has to unregister them before the
    // object goes away.
    frmKreatorGrafika = this;
    UstawWzoryWygladu({[this](const QString& nazwa, int indeks) { return Obrazek(nazwa, indeks); },
                       [this](QWidget* kontrolka) { KopiujWyglad(kontrolka); }});
}

void UtworzKreatorGrafika()
{
    // A call made while an instance exists does nothing. No owner is passed, so the window is
    // top-level and lives until ZwolnijKreatorGrafika deletes it.
    if (!frmKreatorGrafika)
        new TfrmKreatorGrafika;
}

// Deleting a null pointer does nothing, and the destructor resets the global, so a second call is
// harmless.
void ZwolnijKreatorGrafika() { delete frmKreatorGrafika; }

TfrmKreatorGrafika::~TfrmKreatorGrafika()
{
    // Only the registered instance clears the global and removes the templates, so destroying any
    // other instance leaves the registration in place.
    if (frmKreatorGrafika == this) {
        frmKreatorGrafika = nullptr;
        UsunWzoryWygladu();
    }
}

QImage TfrmKreatorGrafika::Obrazek(const QString& nazwa, int indeks) const
{
    // The picture buttons are direct children, so the search stops at that level. Any index other
    // than 1 gives the off picture, for example indeks 0 or 2.
    if (const auto* b = findChild<TVevavuSCPanel*>(nazwa, Qt::FindDirectChildrenOnly))
        return indeks == 1 ? b->PictureOn() : b->PictureOff();
    // QMap::value returns a default, null QImage for an unknown name.
    return FObrazki.value(nazwa);
}

void TfrmKreatorGrafika::KopiujWyglad(QWidget* k) const
{
    // Every branch passes this same font source, so all the step controls share the check box
    // template's font.
    const QWidget* czcionka = cheb_wzorPoleCzekowe;
    if (auto* c = qobject_cast<TSCCheckbox*>(k)) {
        KopiujKoloryICzcionke(c, cheb_wzorPoleCzekowe, czcionka);
        c->SetStyle(cheb_wzorPoleCzekowe->Style());
    } else if (auto* r = qobject_cast<TSCRadioButton*>(k)) {
        KopiujKoloryICzcionke(r, rb_wzorPoleRadiowe_0, czcionka);
    } else if (auto* e = qobject_cast<TSCMaskEdit*>(k)) {
        KopiujKoloryICzcionke(e, ed_wzorPoleTekstowe_0, czcionka);
        e->setFrame(ed_wzorPoleTekstowe_0->hasFrame());
    } else if (auto* p = qobject_cast<TSCPopupCalculator*>(k)) {
        KopiujKoloryICzcionke(p, pcalc_wzorPoleKwotowe_0, czcionka);
        p->setAlignment(pcalc_wzorPoleKwotowe_0->alignment());
    } else if (auto* s = qobject_cast<TSCIntSpinEdit*>(k)) {
        KopiujKoloryICzcionke(s, ise_wzorPoleLiczbowe_0, czcionka);
        s->setButtonSymbols(ise_wzorPoleLiczbowe_0->buttonSymbols());
    } else if (auto* cb = qobject_cast<TSCCombobox*>(k)) {
        KopiujKoloryICzcionke(cb, comb_wzorPoleWyboru, czcionka);
    } else if (auto* n = qobject_cast<TVevavuComboNumber*>(k)) {
        KopiujKoloryICzcionke(n, pcalc_wzorPoleKwotowe12wartosci_0, czcionka);
        KopiujPrzycisk(n, pcalc_wzorPoleKwotowe12wartosci_0);
        n->SetAlignment(pcalc_wzorPoleKwotowe_0->alignment());
    } else if (auto* t = qobject_cast<TVevavuComboString*>(k)) {
        KopiujKoloryICzcionke(t, comb_wzorListaOpp, czcionka);
        KopiujPrzycisk(t, comb_wzorListaOpp);
    }
}

} // namespace davevo
